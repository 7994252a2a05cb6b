// The coal yard's controls on F_Carboneo, its start values and its registration.

#include "base/area.h"
#include "base/comando.h"
#include "base/numerico.h"
#include "plant/carbones/carbones.h"
#include "plant/comun/kit.h"
#include "store/planta.h"

#include <algorithm>
#include <array>

namespace brasalia {

namespace {

// Screen and help topic under which every command of the yard registers.
constexpr std::string_view Pantalla = "F_Carboneo";
constexpr int16_t Ayuda_Carboneo = 26;

// Tripper positions over bunkers A..D. Each lies where Reparto_Tolvas gives that bunker 100%; for
// example, 112 returns {0, 100, 0, 0}.
constexpr std::array<int16_t, Numero_Tolvas> Posiciones_Tolvas = {23, 112, 201, 290};
// Bounds of the fill target, kept both by the +/- buttons and by Sanea.
constexpr int16_t Llenado_Minimo = 10;
constexpr int16_t Llenado_Maximo = 90;

// Plain clicks: only the left button acts.
Permiso Izquierdo(const Clic& clic) {
    return clic.Boton_Raton == Boton::Izquierdo ? Permitir : Rehusar();
}

// The checks run in order, so the refusal names the first failure: a running conveyor reports
// CINTA EN MARCHA even when its permission is also gone. The chain grants Lista only while the
// next conveyor runs.
Permiso Permiso_Arranque(const Clic& clic, int16_t marcha, int16_t lista) {
    if (const Permiso boton = Izquierdo(clic); !boton.Permitido) {
        return boton;
    }
    if (marcha != 0) {
        return Rehusar("CINTA EN MARCHA");
    }
    if (lista == 0) {
        return Rehusar("CINTA SIGUIENTE PARADA");
    }
    return Permitir;
}

// A conveyor is only ever started here; stops come from the chain or the reset.
Permiso Permiso_Cinta(const Planta& p, const Clic& clic) {
    // clic.Indice is the conveyor 0..8, one button per C1..C9, as registered with Numero_Cintas.
    const Cinta& c = p.Cintas[static_cast<size_t>(clic.Indice)];
    return Permiso_Arranque(clic, c.Marcha, c.Lista);
}

void C_Cinta_Click(Planta& p, Plataforma&, const Clic& clic) {
    // Starting relies on the permission check. If the next conveyor stops, the chain clears this
    // again on the next tick.
    p.Cintas[static_cast<size_t>(clic.Indice)].Marcha = Verdadero;
}

Permiso Permiso_CT(const Planta& p, const Clic& clic) {
    return Permiso_Arranque(clic, p.Cinta_CT_Marcha, p.Cinta_CT_Lista);
}

void C_CT_Click(Planta& p, Plataforma&, const Clic&) {
    p.Cinta_CT_Marcha = Verdadero;
}

Permiso Permiso_Izquierdo(const Planta&, const Clic& clic) {
    return Izquierdo(clic);
}

// Every conveyor stops; the start permissions of C1..C9 stay as they are.
void C_Reseteo_Click(Planta& p, Plataforma&, const Clic&) {
    for (Cinta& c : p.Cintas) {
        c.Marcha = Falso;
    }
    // CT also loses its permission, and in the C1 paths the chain gives it back once C1 runs
    // again. Both flow flags are cleared, so no coal moves until a delivery sets them.
    p.Cinta_CT_Marcha = Falso;
    p.Cinta_CT_Lista = Falso;
    p.Carbon_A_Tolvas = Falso;
    p.Carbon_A_Pila = Falso;
}

// The option buttons set from a loaded game must not act.
Permiso Permiso_Modo(const Planta& p, const Clic& clic) {
    if (const Permiso boton = Izquierdo(clic); !boton.Permitido) {
        return boton;
    }
    // Both option handlers stop every conveyor, so they are held off while Cargando_Datos is set.
    return p.Cargando_Datos != 0 ? Rehusar() : Permitir;
}

void Op_Rotopala_Click(Planta& p, Plataforma&, const Clic& clic) {
    // Parar_Cintas arms the last conveyor of the old mode, since Apilar changes only after it. The
    // next lines re-arm for the new mode: C3 when stacking (Indice 0), and C9 through Invierte
    // otherwise.
    Parar_Cintas(p);
    p.Apilar = Booleano(clic.Indice == 0);
    p.Cintas[Cinta_C3].Lista = p.Apilar;
    p.Cintas[Cinta_C9].Lista = Invierte(p.Apilar);
    p.Carbon_A_Tolvas = Falso;
    p.Carbon_A_Pila = Falso;
}

// The admission frame is shown only when filling the bunkers.
Permiso Permiso_Admision(const Planta& p, const Clic& clic) {
    if (const Permiso modo = Permiso_Modo(p, clic); !modo.Permitido) {
        return modo;
    }
    return p.Apilar != 0 ? Rehusar() : Permitir;
}

void Op_Admision_Click(Planta& p, Plataforma&, const Clic& clic) {
    // This is reached only when not stacking, so Parar_Cintas arms C9, the end of both filling
    // paths. Indice 0 picks C1-CT and 1 the bucket wheel.
    Parar_Cintas(p);
    p.Carbon_A_Tolvas = Falso;
    p.Carbon_A_Pila = Falso;
    p.Admision_C1_CT = Booleano(clic.Indice == 0);
}

void Op_Tripper_Click(Planta& p, Plataforma&, const Clic& clic) {
    // Indice 0 is manual and 1 is automatic, and automatic ends any sweep. Going to manual keeps
    // the last direction, so the tripper runs on until an end stops it or a button changes it.
    if (clic.Indice == 0) {
        p.Tripper_Automatico = Falso;
    } else {
        p.Tripper_Automatico = Verdadero;
        p.Tripper_Barrido = Falso;
    }
}

void Mueve_Tripper_Manual(Planta& p, int16_t sentido) {
    // Every manual button cancels the sweep, but the direction changes only in manual.
    p.Tripper_Barrido = Falso;
    if (p.Tripper_Automatico == 0) {
        p.Tripper_Sentido = sentido;
    }
}

void C_Tripper_I_Click(Planta& p, Plataforma&, const Clic&) {
    Mueve_Tripper_Manual(p, -1);
}

void C_Tripper_Parar_Click(Planta& p, Plataforma&, const Clic&) {
    Mueve_Tripper_Manual(p, 0);
}

void C_Tripper_D_Click(Planta& p, Plataforma&, const Clic&) {
    Mueve_Tripper_Manual(p, 1);
}

// In automatic the sweep is refused, but the tripper still starts right until the
// automatic takes it back in the next tick.
void C_Barrido_Click(Planta& p, Plataforma&, const Clic&) {
    if (p.Tripper_Automatico == 0) {
        p.Tripper_Barrido = Verdadero;
    }
    p.Tripper_Sentido = 1;
}

void C_Molino_Llenar_Click(Planta& p, Plataforma&, const Clic& clic) {
    // Toggles bunker Indice 0..3. Llena clears it again once the level passes the fill target.
    int16_t& seleccionada = p.Tolva_Seleccionada[static_cast<size_t>(clic.Indice)];
    seleccionada = Invierte(seleccionada);
}

void Mueve_Llenado(Planta& p, const Clic& clic, int signo) {
    // Paso_Teclas sets the step size. The result is clamped, so a target of 88 raised by a step of
    // 5 becomes 90.
    const int nuevo = p.Llenado_Objetivo + signo * Paso_Teclas(clic);
    p.Llenado_Objetivo =
        static_cast<int16_t>(std::clamp<int>(nuevo, Llenado_Minimo, Llenado_Maximo));
}

void C_Llena_Ma_MouseDown(Planta& p, Plataforma&, const Clic& clic) {
    Mueve_Llenado(p, clic, 1);
}

void C_LLena_Me_MouseDown(Planta& p, Plataforma&, const Clic& clic) {
    Mueve_Llenado(p, clic, -1);
}

// A hidden button refuses its click.
Permiso Permiso_Descarga_C(const Planta& p, const Clic& clic) {
    if (const Permiso boton = Izquierdo(clic); !boton.Permitido) {
        return boton;
    }
    return p.C_Descarga_C_Visible != 0 ? Permitir : Rehusar();
}

Permiso Permiso_Descarga_T(const Planta& p, const Clic& clic) {
    if (const Permiso boton = Izquierdo(clic); !boton.Permitido) {
        return boton;
    }
    return p.C_Descarga_T_Visible != 0 ? Permitir : Rehusar();
}

void C_Descarga_C_Click(Planta& p, Plataforma&, const Clic&) {
    // Descarga_Convoy works on the yard's truck fields as gathered by Convoy_Carbon, and
    // Permiso_Descarga_C admits the click only while the button is visible.
    Descarga_Convoy(Convoy_Carbon(p));
}

void C_Descarga_T_Click(Planta& p, Plataforma&, const Clic&) {
    Descarga_Tren(Tren_Carbon(p));
}

// The third field matches the count of indexed buttons read back as clic.Indice: 9 conveyors, 2
// options and 4 bunkers. The fill +/- entries give no permission function.
constexpr std::array Comandos{
    Comando{Pantalla, "C_Cinta", Numero_Cintas, Ayuda_Carboneo, C_Cinta_Click, Permiso_Cinta},
    Comando{Pantalla, "C_CT", 0, Ayuda_Carboneo, C_CT_Click, Permiso_CT},
    Comando{Pantalla, "C_Reseteo", 0, Ayuda_Carboneo, C_Reseteo_Click, Permiso_Izquierdo},
    Comando{Pantalla, "Op_Rotopala", 2, Ayuda_Carboneo, Op_Rotopala_Click, Permiso_Modo},
    Comando{Pantalla, "Op_Admision", 2, Ayuda_Carboneo, Op_Admision_Click, Permiso_Admision},
    Comando{Pantalla, "Op_Tripper", 2, Ayuda_Carboneo, Op_Tripper_Click, Permiso_Izquierdo},
    Comando{Pantalla, "C_Tripper_I", 0, Ayuda_Carboneo, C_Tripper_I_Click, Permiso_Izquierdo},
    Comando{Pantalla, "C_Tripper_Parar", 0, Ayuda_Carboneo, C_Tripper_Parar_Click,
            Permiso_Izquierdo},
    Comando{Pantalla, "C_Tripper_D", 0, Ayuda_Carboneo, C_Tripper_D_Click, Permiso_Izquierdo},
    Comando{Pantalla, "C_Barrido", 0, Ayuda_Carboneo, C_Barrido_Click, Permiso_Izquierdo},
    Comando{Pantalla, "C_Molino_Llenar", Numero_Tolvas, Ayuda_Carboneo, C_Molino_Llenar_Click,
            Permiso_Izquierdo},
    Comando{Pantalla, "C_Llena_Ma", 0, Ayuda_Carboneo, C_Llena_Ma_MouseDown},
    Comando{Pantalla, "C_LLena_Me", 0, Ayuda_Carboneo, C_LLena_Me_MouseDown},
    Comando{Pantalla, "C_Descarga_C", 0, Ayuda_Carboneo, C_Descarga_C_Click, Permiso_Descarga_C},
    Comando{Pantalla, "C_Descarga_T", 0, Ayuda_Carboneo, C_Descarga_T_Click, Permiso_Descarga_T},
};

constexpr Paso Pasos_Tick[] = {
    {"carbones", Simula_Carbones},
};

void Inicio(Planta& p, Fase_Inicio fase) {
    const int64_t pps = p.Pasos_Por_Segundo;
    switch (fase) {
    case Fase_Inicio::Transitorios:
        p.Espera_Pedido_Carbon = 0;
        p.Carbon_A_Tolvas = Falso;
        p.Carbon_A_Pila = Falso;
        break;
    case Fase_Inicio::Constantes:
        // Periods are in ticks: 600 s for the conveyor trip and 1200 s as the tripper's base,
        // which at 10 steps per second is 6000 and 12000. Satura16 caps the trip period at 32767,
        // a cap reached from 55 steps per second.
        p.Periodo_Disparo_Cintas = Satura16(pps * 600);
        p.Tripper_Base = Satura32(pps * 1200);
        break;
    case Fase_Inicio::Segun_Modo: {
        // Modo_Inicio 1 starts with 20% on the pile and every bunker at 60%; any other mode starts
        // empty.
        const bool acoplar = p.Modo_Inicio == 1;
        p.Nivel_Pila = acoplar ? 20.0f : 0.0f;
        p.Nivel_Tolva.fill(acoplar ? 60.0f : 0.0f);
        break;
    }
    case Fase_Inicio::Comun:
        // No coal on its way: the train and the trucks wait off screen.
        Cancela_Convoy(Convoy_Carbon(p), Perfil_Camiones_Carbon);
        Cancela_Tren(Tren_Carbon(p), Perfil_Tren_Carbon);
        p.Pedido_Carbon = Falso;
        p.Espera_Descarga = 0;
        p.Carbon_Esperando = Falso;
        // The first life is drawn like a repaired tripper's, as 1.5 times a draw from
        // Tripper_Base.
        p.Tripper_Vida = CLng(Int(Sorteo(p, p.Tripper_Base) * 1.5));
        p.Tripper_Reparacion = 0;
        // The yard starts filling the bunkers from the pile, every conveyor stopped and
        // C9 armed; the tripper stands over bunker A in manual.
        p.Apilar = Falso;
        p.Admision_C1_CT = Falso;
        Parar_Cintas(p);
        // A zero counter makes the first tick draw a period and trip one conveyor while all are
        // still stopped.
        p.Cuenta_Disparo_Cintas = 0;
        p.Posicion_Tolva = Posiciones_Tolvas;
        p.Tripper_Posicion = Posiciones_Tolvas[0];
        p.Tripper_Sentido = 0;
        p.Tripper_Barrido = Falso;
        p.Tripper_Automatico = Falso;
        p.Tolva_Seleccionada.fill(Falso);
        p.Tolva_Objetivo = 0;
        // The fill target starts at its 90% maximum.
        p.Llenado_Objetivo = Llenado_Maximo;
        break;
    default:
        break;
    }
}

// Back in range after a scenario set or a load.
void Sanea(Planta& p) {
    // The bounds follow the step's own ranges: tripper 1..312 as in Mueve_Tripper, target 0..3 as
    // used modulo 4, and levels 0..100.
    Acota(p.Tripper_Posicion, 1, Tripper_Maximo);
    Acota(p.Tripper_Sentido, -1, 1);
    Acota(p.Tolva_Objetivo, 0, Numero_Tolvas - 1);
    Acota(p.Llenado_Objetivo, Llenado_Minimo, Llenado_Maximo);
    for (int16_t& posicion : p.Posicion_Tolva) {
        Acota(posicion, 1, Tripper_Maximo);
    }
    for (float& nivel : p.Nivel_Tolva) {
        Acota(nivel, 0, 100);
    }
    Acota(p.Nivel_Pila, 0, 100);
    // The upper bound is the int16_t maximum, the same cap Satura16 applies in Inicio.
    Acota(p.Periodo_Disparo_Cintas, 1, 32767);
    Acota(p.Tripper_Base, 1, 100000000);
    Acota(p.Tripper_Reparacion, 0, 100000000);
    if (p.Tripper_Vida < 1 && p.Tripper_Reparacion < 1) {
        // No life left and no repair under way: the repair ends in the next tick.
        p.Tripper_Vida = 0;
        p.Tripper_Reparacion = 1;
    }
    Acota(p.Estado_Camion, 0, Numero_Estados_Convoy - 1);
    Acota(p.Estado_Tren, 0, Numero_Estados_Tren - 1);
    Acota(p.Velocidad_Camion, -5, 5);
    Acota(p.Velocidad_Tren, -5, 5);
    Acota(p.Carga_Camion, 0, 100);
    Acota(p.Dibujo_Camion, 0, 1);
    // Up to 21 trucks, the most Pide_Carbon orders (9 + 12).
    Acota(p.Numero_Camiones, 0, 21);
    Acota(p.Camiones_Descargados, 0, 22);
    for (float& vagon : p.Vagones) {
        Acota(vagon, 0, 100);
    }
    // Wagon index 0..19 for the 20 wagons.
    Acota(p.Vagon_Actual, 0, Numero_Vagones - 1);
}

} // namespace

// Ties the yard's name, start phases, single tick step, commands and Sanea into one static record
// for Estado_Carbones.
template <> const Registro_Area& Registro_De<Estado_Carbones>() {
    static constexpr Registro_Area registro{
        .Nombre = "carbones",
        .Inicio = Inicio,
        .Tick = Pasos_Tick,
        .Comandos = Comandos,
        .Sanea = Sanea,
    };
    return registro;
}

} // namespace brasalia
