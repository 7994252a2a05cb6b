// The operator controls of the laboratory screen, its start values and its range check.

#include "alarms/alarmas.h"
#include "base/area.h"
#include "base/comando.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "plant/comun/entregas.h"
#include "plant/comun/equipo.h"
#include "plant/comun/kit.h"
#include "plant/laboratorio/laboratorio.h"
#include "store/planta.h"

#include <array>
#include <cstdint>

namespace brasalia {

namespace {

constexpr std::string_view Pantalla = "F_Laboratorio";
// Help topics: the unload button shares the fresh-water topic, and the filters share the
// filtered-water one.
constexpr int16_t Ayuda_Agua_Dulce = 29;
constexpr int16_t Ayuda_Agua_Filtrada = 30;
constexpr int16_t Ayuda_Desmineralizador = 31;

using Boton_Dulce = Boton_Equipo<&Estado_Laboratorio::Bombas_Agua_Dulce, Perfil_Bomba_Agua_Dulce>;
using Boton_Filtrada =
    Boton_Equipo<&Estado_Laboratorio::Bombas_Agua_Filtrada, Perfil_Bomba_Agua_Filtrada>;

// --- Pumps ------------------------------------------------------------------------

// A start on a nearly empty tank still acts (the pump becomes the duty one) but the
// pump stops again at once: the click says why.
template <class Boton>
Permiso Permiso_Bomba(const Planta& p, const Clic& clic, float tanque, std::string_view motivo) {
    // The unit's own rule comes first; its refusal or warning passes through unchanged.
    const Permiso unidad = Boton::Permiso_Clic(p, clic);
    if (!unidad.Permitido) {
        return unidad;
    }
    const bool arranque = Boton::Unidad(p, clic).Marcha == 0;
    // Only a start on a tank below 5 % warns; the tank never holds back a stop.
    return arranque && tanque < 5 ? Avisar(motivo) : Permitir;
}

template <class Boton>
void Clic_Bomba(Planta& p, Plataforma& plataforma, const Clic& clic, std::span<Equipo> bombas,
                const float& tanque) {
    Equipo& e = bombas[static_cast<size_t>(clic.Indice)];
    // Read before Accion, which changes Marcha, so it is still known after the click acts whether
    // the click was a start.
    const bool arranque = e.Marcha == 0;
    Boton::Accion(p, plataforma, clic);
    // The stop right after a start uses the same 5 % limit as the tick's pump step.
    if (arranque && tanque < 5) {
        Para_Equipo(e);
    }
}

Permiso Permiso_B_Dulce(const Planta& p, const Clic& clic) {
    return Permiso_Bomba<Boton_Dulce>(p, clic, p.Tanque_Agua_Bruta, "TANQUE DE AGUA DULCE VACIO");
}

void C_B_Dulce_Click(Planta& p, Plataforma& plataforma, const Clic& clic) {
    Clic_Bomba<Boton_Dulce>(p, plataforma, clic, p.Bombas_Agua_Dulce, p.Tanque_Agua_Bruta);
}

Permiso Permiso_B_Filtrada(const Planta& p, const Clic& clic) {
    return Permiso_Bomba<Boton_Filtrada>(p, clic, p.Tanque_Agua_Filtrada,
                                         "TANQUE DE AGUA FILTRADA VACIO");
}

void C_B_Filtrada_Click(Planta& p, Plataforma& plataforma, const Clic& clic) {
    Clic_Bomba<Boton_Filtrada>(p, plataforma, clic, p.Bombas_Agua_Filtrada, p.Tanque_Agua_Filtrada);
}

// --- Monovalve filters ------------------------------------------------------------

bool Lavado_Acabado(const Columna& f) {
    // The wash is done once the capacity is whole again, which Filtros ensures at the latest when
    // the bed runs dry.
    return f.Estado == Filtro_Lavando && f.Ciclos == f.Ciclos_Max;
}

// A washed filter returns to filtering; any other goes to washing, one filter at a time
// until all three filter again.
Permiso Permiso_Filt_Mono(const Planta& p, const Clic& clic) {
    if (clic.Boton_Raton != Boton::Izquierdo) {
        return Rehusar();
    }
    const Columna& f = p.Filtros_Monovalve[static_cast<size_t>(clic.Indice)];
    // After a washed filter returns to filtering, the lock stays set until the next tick's
    // Estado_General sees all three filtering, so any other filter is refused until then.
    if (Lavado_Acabado(f) || p.Lavando_Monovalve == 0) {
        return Permitir;
    }
    // A filter still washing gives its own reason; any other filter is refused because another one
    // holds the lock.
    return Rehusar(f.Estado == Filtro_Lavando ? "LAVANDO" : "OTRO FILTRO EN LAVADO");
}

void C_Filt_Mono_Click(Planta& p, Plataforma&, const Clic& clic) {
    Columna& f = p.Filtros_Monovalve[static_cast<size_t>(clic.Indice)];
    // Same branches as the permission; when neither holds, the click does nothing.
    if (Lavado_Acabado(f)) {
        f.Estado = Filtro_Filtrando;
    } else if (p.Lavando_Monovalve == 0) {
        f.Estado = Filtro_Lavando;
        p.Lavando_Monovalve = Verdadero;
    }
}

// --- Demineraliser ----------------------------------------------------------------

// Every click is charged, even one that changes nothing, so the rule never refuses a
// left click: it only says why it will not act.
Permiso Permiso_Desmineralizador(const Planta& p, const Clic& clic) {
    if (clic.Boton_Raton != Boton::Izquierdo) {
        return Rehusar();
    }
    // The checks run in the same order as in the click, so the reason shown matches what the click
    // skips. Regeneration blocks both start and stop, a running unit may always stop, and a start
    // needs capacity and a filtered-water pump.
    if (p.Regenerando != 0) {
        return Avisar("REGENERANDO");
    }
    if (p.Desmineralizador_Marcha != 0) {
        return Permitir;
    }
    if (p.Desmineralizador_Agotado != 0) {
        return Avisar("DESMINERALIZADOR AGOTADO");
    }
    if (Alarma_Activa(p, alarma::Ninguna_Bomba_Agua_Filtrada)) {
        return Avisar("SIN BOMBA DE AGUA FILTRADA");
    }
    return Permitir;
}

void Arranca_Desmineralizador(Planta& p) {
    p.Desmineralizador_Marcha = Verdadero;
    Cuenta_Alarma(p, alarma::Desmineralizador_Arrancado);
    // Every column goes into service whatever its level; the running branch of the tick refills an
    // empty column before it delivers.
    for (Columna& c : p.Columnas_Desmineralizador) {
        c.Estado = Columna_En_Servicio;
    }
}

// Stopping starts the regeneration of every column that holds water.
void Para_Desmineralizador(Planta& p) {
    p.Desmineralizador_Marcha = Falso;
    Quita_Alarma(p, alarma::Desmineralizador_Arrancado);
    for (Columna& c : p.Columnas_Desmineralizador) {
        // With every column stopped and the step flags cleared, the tick's regeneration drains the
        // lowest-numbered column that holds water and takes the others one step at a time.
        c.Estado = Columna_Parada;
    }
    p.Regenera_Drenaje = Falso;
    p.Regenera_Llenado = Falso;
    p.Regenera_Lavado = Falso;
}

void C_Desmineralizador_Click(Planta& p, Plataforma&, const Clic&) {
    // The order price is taken at the click and charged below, whether or not anything changed.
    p.Precio_Pedido_Laboratorio = p.Precio_Laboratorio;
    if (p.Regenerando == 0) {
        if (p.Desmineralizador_Marcha != 0) {
            Para_Desmineralizador(p);
        } else if (p.Desmineralizador_Agotado == 0 &&
                   !Alarma_Activa(p, alarma::Ninguna_Bomba_Agua_Filtrada)) {
            Arranca_Desmineralizador(p);
        }
    }
    p.Gasto_Laboratorio += p.Precio_Pedido_Laboratorio;
}

// --- Water truck ------------------------------------------------------------------

// A hidden button refuses its click.
Permiso Permiso_Descarga(const Planta& p, const Clic& clic) {
    if (clic.Boton_Raton != Boton::Izquierdo) {
        return Rehusar();
    }
    // Visibility is read from the water-truck state, so a left click acts only while the unload
    // button is shown.
    return p.C_Descarga_Agua_Visible != 0 ? Permitir : Rehusar();
}

void C_Descarga_Click(Planta& p, Plataforma&, const Clic&) {
    // Unloads through the shared delivery code on the water-truck fields.
    Descarga_Entrega(Entrega_Agua(p));
}

// The third field is each button's Elementos, the filter count for the indexed filters, or 0 for
// the single demineraliser and unload buttons.
constexpr std::array Comandos{
    Comando{Pantalla, "C_B_Dulce", Boton_Dulce::Elementos, Ayuda_Agua_Dulce, C_B_Dulce_Click,
            Permiso_B_Dulce},
    Comando{Pantalla, "C_B_Filtrada", Boton_Filtrada::Elementos, Ayuda_Agua_Filtrada,
            C_B_Filtrada_Click, Permiso_B_Filtrada},
    Comando{Pantalla, "C_Filt_Mono", Numero_Filtros_Monovalve, Ayuda_Agua_Filtrada,
            C_Filt_Mono_Click, Permiso_Filt_Mono},
    Comando{Pantalla, "C_Desmineralizador", 0, Ayuda_Desmineralizador, C_Desmineralizador_Click,
            Permiso_Desmineralizador},
    Comando{Pantalla, "C_Descarga", 0, Ayuda_Agua_Dulce, C_Descarga_Click, Permiso_Descarga},
};

// --- Start and range check --------------------------------------------------------

void Nueva_Columna(Planta& p, Columna& c, uint8_t estado) {
    // A fresh bed: empty, with a newly drawn capacity that starts full.
    c.Estado = estado;
    c.Nivel = 0;
    c.Ciclos_Max = Nueva_Capacidad(p);
    c.Ciclos = c.Ciclos_Max;
}

void Inicio(Planta& p, Fase_Inicio fase) {
    switch (fase) {
    case Fase_Inicio::Constantes:
        // 360 seconds of flow, for example 3600 ticks at 10 ticks a second; Nueva_Columna in the
        // Comun phase draws from this value.
        p.Ciclos_Base = int32_t{p.Pasos_Por_Segundo} * 360;
        break;
    case Fase_Inicio::Segun_Modo: {
        // Mode 1 starts with water in the raw tank, clarifier and filtered tank, and with the
        // pumps as Arranque_Segun_Modo sets them; any other mode starts dry.
        const bool acoplar = p.Modo_Inicio == 1;
        p.Tanque_Agua_Bruta = acoplar ? 50.0f : 0.0f;
        p.Decantador = acoplar ? 100.0f : 0.0f;
        p.Tanque_Agua_Filtrada = acoplar ? 60.0f : 0.0f;
        Arranque_Segun_Modo(p.Bombas_Agua_Dulce, acoplar);
        Arranque_Segun_Modo(p.Bombas_Agua_Filtrada, acoplar);
        break;
    }
    case Fase_Inicio::Comun:
        for (auto* bombas : {&p.Bombas_Agua_Dulce, &p.Bombas_Agua_Filtrada}) {
            for (Equipo& e : *bombas) {
                // Every pump is reset, and its vibration is cleared as well.
                Equipo_Nuevo(p, e);
                e.Vibracion = 0;
            }
        }
        // Any water delivery under way is cancelled.
        Cancela_Entrega(Entrega_Agua(p), Perfil_Entrega_Agua);
        // Filters start filtering with empty beds, so each needs 400 ticks before it delivers.
        // Columns start stopped at level 0, which the regeneration leaves alone.
        for (Columna& f : p.Filtros_Monovalve) {
            Nueva_Columna(p, f, Filtro_Filtrando);
        }
        for (Columna& c : p.Columnas_Desmineralizador) {
            Nueva_Columna(p, c, Columna_Parada);
        }
        p.Agua_Decantada = 0;
        p.Tanque_Efluentes = 0;
        // All activity flags and locks start clear, including the one-filter wash lock and the
        // regeneration steps.
        for (int16_t* bandera :
             {&p.Bombeando_Agua_Dulce, &p.Decantador_Rebosa, &p.Filtrando, &p.Lavado_Descarga,
              &p.Regeneracion_Descarga, &p.Lavando_Monovalve, &p.Desmineralizador_Marcha,
              &p.Desmineralizador_Agotado, &p.Regenera_Drenaje, &p.Regenera_Llenado,
              &p.Regenera_Lavado, &p.Regenerando, &p.Vaciando_Efluentes, &p.Reposicion_Rebosa}) {
            *bandera = Falso;
        }
        break;
    default:
        break;
    }
}

void Sanea(Planta& p) {
    // Keeps loaded values in the ranges the tick code relies on, starting with a base of at least
    // 1 for capacity draws.
    Acota(p.Ciclos_Base, 1, INT32_MAX);
    for (float* nivel : {&p.Tanque_Agua_Bruta, &p.Decantador, &p.Agua_Decantada,
                         &p.Tanque_Agua_Filtrada, &p.Tanque_Efluentes}) {
        Acota(*nivel, 0, 100);
    }
    for (auto* bombas : {&p.Bombas_Agua_Dulce, &p.Bombas_Agua_Filtrada}) {
        for (Equipo& e : *bombas) {
            Acota(e.Reparacion, 0, INT32_MAX);
        }
    }
    for (Columna& f : p.Filtros_Monovalve) {
        // Filter states are kept to filtering or washing, and column states to the five
        // regeneration states.
        Acota(f.Estado, Filtro_Filtrando, Filtro_Lavando);
    }
    for (Columna& c : p.Columnas_Desmineralizador) {
        Acota(c.Estado, Columna_Parada, Columna_Enjuagando);
    }
    for (auto* columnas : {&p.Filtros_Monovalve, &p.Columnas_Desmineralizador}) {
        for (Columna& c : *columnas) {
            Acota(c.Nivel, 0, 100);
            // Ciclos_Max is bounded first, so Ciclos is clamped against the corrected capacity.
            Acota(c.Ciclos_Max, 1, INT32_MAX);
            Acota(c.Ciclos, 0, c.Ciclos_Max);
        }
    }
    // The truck may stand one place past its stop.
    Acota(p.Posicion_Camion_Agua, Fuera_Camion_Agua, Llegada_Camion_Agua + 1);
    Acota(p.Marcha_Camion_Agua, -1, 1);
    Acota(p.Carga_Camion_Agua, 0, 100);
    Acota(p.Espera_Camion_Agua, 0, INT32_MAX);
    Acota(p.Espera_Descarga_Agua, 0, INT32_MAX);
}

constexpr Paso Pasos_Tick[] = {
    {"laboratorio", Simula_Laboratorio},
};

} // namespace

template <> const Registro_Area& Registro_De<Estado_Laboratorio>() {
    // Static, so the returned reference outlives the call; it ties the start, tick, controls and
    // range check to the area name.
    static constexpr Registro_Area registro{
        .Nombre = "laboratorio",
        .Inicio = Inicio,
        .Tick = Pasos_Tick,
        .Comandos = Comandos,
        .Sanea = Sanea,
    };
    return registro;
}

} // namespace brasalia
