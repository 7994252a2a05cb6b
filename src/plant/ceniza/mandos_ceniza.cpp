// The operator controls of the precipitator and ash screen.

#include "alarms/alarmas.h"
#include "base/comando.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "plant/ceniza/ceniza.h"
#include "plant/ceniza/pasos_ceniza.h"
#include "plant/comun/entregas.h"
#include "plant/comun/equipo.h"
#include "plant/comun/kit.h"
#include "store/planta.h"

#include <array>
#include <optional>

namespace brasalia {

namespace {

// Every command in the table below is bound to this form name; Ayuda_Extractor chooses between the
// last two help indices.
constexpr std::string_view Pantalla = "F_Electr";
constexpr int16_t Ayuda_Campos = 17;
constexpr int16_t Ayuda_Extraccion = 18;
constexpr int16_t Ayuda_Silo = 19;

// Accepts a left click and refuses any other button with no message.
Permiso Solo_Izquierdo(const Planta&, const Clic& clic) {
    return clic.Boton_Raton == Boton::Izquierdo ? Permitir : Rehusar();
}

// Indices 0 to 2 are the extractors and 3 and up are the compressors, as Es_Compresor splits them;
// the click index is used as given.
const Equipo& Unidad(const Planta& p, int u) {
    return p.Extractores_Ceniza[static_cast<size_t>(u)];
}

bool En_Marcha(const Planta& p, int u) {
    return Unidad(p, u).Marcha != 0;
}

// --- Extractors and compressors -------------------------------------------------

// Extractor 1 and 3 start unless the spare already runs in their place; the spare
// stands in for loop B only while extractor 3 is stopped; a compressor starts only
// when the cement works accepted the ash and no compressor runs.
Permiso Permiso_Arranque(const Planta& p, int u) {
    // The spare serves either loop A, beside extractor index 0, or loop B, beside extractor index
    // 2. Each case below blocks only the pair that shares a loop.
    const bool reserva_en_a = p.Reserva_En_A != 0;
    switch (u) {
    case 0:
        // Index 0 is refused only when the spare serves loop A and is already running.
        return !reserva_en_a || !En_Marcha(p, Unidad_Reserva) ? Permitir
                                                              : Rehusar("RESERVA EN MARCHA");
    case Unidad_Reserva:
        // The spare is refused only when it is on loop B and extractor index 2 runs.
        return reserva_en_a || !En_Marcha(p, 2) ? Permitir : Rehusar("EXTRACTOR 3 EN MARCHA");
    case 2:
        // This mirrors index 0: it is refused only when the spare serves loop B and runs.
        return reserva_en_a || !En_Marcha(p, Unidad_Reserva) ? Permitir
                                                             : Rehusar("RESERVA EN MARCHA");
    default:
        // A running compressor blocks starting the other one. The cement works must also have
        // accepted the ash.
        if (En_Marcha(p, 3) || En_Marcha(p, 4)) {
            return Rehusar("COMPRESOR EN MARCHA");
        }
        return p.Silo_Aceptado != 0 ? Permitir : Rehusar("CEMENTOS NO LO HAN PEDIDO");
    }
}

// Checks run in this order. A unit under repair refuses every click. A right click, which orders a
// repair, or a click on a running unit, which stops it, then always passes. Only a start reaches
// Permiso_Arranque.
Permiso Permiso_Extractor(const Planta& p, const Clic& clic) {
    const Equipo& e = Unidad(p, clic.Indice);
    if (e.Reparacion > 0) {
        return Rehusar("EN REPARACION");
    }
    if (clic.Boton_Raton == Boton::Derecho || e.Marcha != 0) {
        return Permitir;
    }
    return Permiso_Arranque(p, clic.Indice);
}

// Only the right click asks first. Its title and question come from the profile of the unit's
// kind.
std::optional<Confirmacion> Pregunta_Extractor(const Planta&, const Clic& clic) {
    if (clic.Boton_Raton != Boton::Derecho) {
        return std::nullopt;
    }
    const Perfil_Equipo& perfil = Perfil_Unidad_Ceniza(clic.Indice);
    return Confirmacion{perfil.Titulo_Reparar, perfil.Pregunta_Reparar};
}

// A started unit also becomes the preferred one; the click handler takes that flag from the unit
// it displaces.
void Arranca(Planta& p, int u) {
    Equipo& e = p.Extractores_Ceniza[static_cast<size_t>(u)];
    e.Marcha = Verdadero;
    e.Preferida = Verdadero;
}

void Quita_Preferida(Planta& p, int u) {
    p.Extractores_Ceniza[static_cast<size_t>(u)].Preferida = Falso;
}

void C_EXTR_CENIZA_Click(Planta& p, Plataforma&, const Clic& clic) {
    const int u = clic.Indice;
    Equipo& e = p.Extractores_Ceniza[static_cast<size_t>(u)];
    const bool compresor = Es_Compresor(u);
    if (clic.Boton_Raton == Boton::Derecho) {
        // The repair uses the profile of the unit's kind and its number within that kind. For
        // example, u = 4 gives the compressor profile and number 1.
        Ordena_Reparacion(p, e, Perfil_Unidad_Ceniza(u), Numero_En_Clase(u));
        if (compresor) {
            p.Transporte_Silo = Falso;
        }
        // A repair order counts this alarm for every unit, but a plain stop counts it only for
        // extractors.
        Cuenta_Alarma(p, alarma::Sistema_Sin_Extractor_Ceniza);
        return;
    }
    if (e.Marcha != 0) {
        Para_Equipo(e);
        if (compresor) {
            p.Transporte_Silo = Falso;
        } else {
            Cuenta_Alarma(p, alarma::Sistema_Sin_Extractor_Ceniza);
        }
        return;
    }
    // Both are read before Arranca, so they describe the plant before this start.
    const bool reserva_en_a = p.Reserva_En_A != 0;
    const bool reserva_parada = !En_Marcha(p, Unidad_Reserva);
    Arranca(p, u);
    switch (u) {
    case 0:
        // Index 0 takes the flag from the spare only when the spare serves loop A and is idle.
        if (reserva_en_a && reserva_parada) {
            Quita_Preferida(p, Unidad_Reserva);
        }
        break;
    case Unidad_Reserva:
        // The spare takes the flag from the extractor of its loop: index 0 on loop A, index 2 on
        // loop B.
        Quita_Preferida(p, reserva_en_a ? 0 : 2);
        break;
    case 2:
        if (!reserva_en_a && reserva_parada) {
            Quita_Preferida(p, Unidad_Reserva);
        }
        break;
    default:
        // A compressor start reopens the transfer to the cement works. The other compressor loses
        // the flag: 3 takes it from 4, and 4 from 3.
        p.Transporte_Silo = Verdadero;
        Quita_Preferida(p, u == 3 ? 4 : 3);
        break;
    }
}

int16_t Ayuda_Extractor(int16_t u) {
    return Es_Compresor(u) ? Ayuda_Silo : Ayuda_Extraccion;
}

// --- Fields -----------------------------------------------------------------------

Permiso Permiso_Campo(const Planta& p, const Clic& clic) {
    // A field under repair refuses every click; otherwise either button passes.
    return p.Campos[static_cast<size_t>(clic.Indice)].Reparacion > 0 ? Rehusar("EN REPARACION")
                                                                     : Permitir;
}

std::optional<Confirmacion> Pregunta_Campo(const Planta&, const Clic& clic) {
    if (clic.Boton_Raton != Boton::Derecho) {
        return std::nullopt;
    }
    return Confirmacion{"REPARACIONES EN EL CAMPO", "¿REALMENTE QUIERES REPARAR EL CAMPO?"};
}

// A left click switches the field on or off. A right click gives it a fresh life and takes it out
// of service for a repair sized from its own wire amperage.
void C_S_Campo_Click(Planta& p, Plataforma&, const Clic& clic) {
    const int k = clic.Indice;
    Campo& c = p.Campos[static_cast<size_t>(k)];
    if (clic.Boton_Raton == Boton::Izquierdo) {
        c.Marcha = Invierte(c.Marcha);
        return;
    }
    c.Vida = Vida_Campo(p);
    // The variable is found by offset, so k = 2 reads the variable two places after
    // Amperaje_Alambres_Campo_1.
    const float amperaje =
        p.Variables[static_cast<size_t>(var::Amperaje_Alambres_Campo_1 + k)].Valor;
    Averia_Campo(p, k, Reparacion_Ordenada(p, Base_Tiempo::Corta_0, amperaje));
}

// --- Loops ------------------------------------------------------------------------

void C_Bucle_A_Click(Planta& p, Plataforma&, const Clic&) {
    p.En_Bucle_A = Invierte(p.En_Bucle_A);
}

void C_Bucle_B_Click(Planta& p, Plataforma&, const Clic&) {
    p.En_Bucle_B = Invierte(p.En_Bucle_B);
}

// Advancing loop A's hopper needs a left click and a running loop.
Permiso Permiso_Indice_A(const Planta& p, const Clic& clic) {
    if (!Solo_Izquierdo(p, clic).Permitido) {
        return Rehusar();
    }
    return p.Bucle_A_Activo != 0 ? Permitir : Rehusar("BUCLE A PARADO");
}

Permiso Permiso_Indice_B(const Planta& p, const Clic& clic) {
    if (!Solo_Izquierdo(p, clic).Permitido) {
        return Rehusar();
    }
    return p.Bucle_B_Activo != 0 ? Permitir : Rehusar("BUCLE B PARADO");
}

// The loop leaves its hopper for the next one (a clogged one may then unclog).
void Cambia_Tolva(Planta& p, int16_t& actual, int16_t (*siguiente)(int16_t)) {
    actual = siguiente(actual);
    // siguiente() answers an index of its own loop, whatever it was given.
    p.Tolvas_Ceniza[static_cast<size_t>(actual)].Abierta = Verdadero;
}

// A hopper is closed only if its index lies inside loop A's range; Cambia_Tolva then opens the
// next hopper in every case.
void C_Indice_A_Click(Planta& p, Plataforma&, const Clic&) {
    if (p.Tolva_Actual_A >= Primera_Tolva_A && p.Tolva_Actual_A <= Ultima_Tolva_A) {
        p.Tolvas_Ceniza[static_cast<size_t>(p.Tolva_Actual_A)].Abierta = Falso;
    }
    Cambia_Tolva(p, p.Tolva_Actual_A, Siguiente_Tolva_A);
}

void C_Indice_B_Click(Planta& p, Plataforma&, const Clic&) {
    if (p.Tolva_Actual_B >= Primera_Tolva_B && p.Tolva_Actual_B <= Ultima_Tolva_B) {
        p.Tolvas_Ceniza[static_cast<size_t>(p.Tolva_Actual_B)].Abierta = Falso;
    }
    Cambia_Tolva(p, p.Tolva_Actual_B, Siguiente_Tolva_B);
}

// The spare changes loop only while extractors 0, 1 and 2 are all stopped.
Permiso Permiso_Extr_2(const Planta& p, const Clic& clic) {
    if (!Solo_Izquierdo(p, clic).Permitido) {
        return Rehusar();
    }
    return En_Marcha(p, 0) || En_Marcha(p, 1) || En_Marcha(p, 2) ? Rehusar("PARE LOS EXTRACTORES")
                                                                 : Permitir;
}

void C_Extr_2_Click(Planta& p, Plataforma&, const Clic&) {
    p.Reserva_En_A = Invierte(p.Reserva_En_A);
}

void Option_B_Tipo_Click(Planta& p, Plataforma&, const Clic& clic) {
    // Index 0 of the two option buttons sets one-cycle mode; index 1 clears it.
    p.B_Un_Ciclo = Booleano(clic.Indice == 0);
}

// --- Silo -------------------------------------------------------------------------

Permiso Permiso_Descarga_Tolva(const Planta& p, const Clic& clic) {
    // A part-filled vessel can still be sent once the silo is empty and nothing is left to fill
    // it.
    if (!Solo_Izquierdo(p, clic).Permitido) {
        return Rehusar();
    }
    if (p.Transporte_Silo == 0) {
        return Rehusar("SIN TRANSPORTE A CEMENTOS");
    }
    return p.Tolva_Silo == 100 || p.Nivel_Silo_Cenizas == 0 ? Permitir : Rehusar("TOLVA NO LLENA");
}

void C_Permiso_Descarga_Click(Planta& p, Plataforma&, const Clic&) {
    // This only raises the flag. The silo step then empties the vessel by 0.4 per tick while the
    // transfer is open and the vessel is not filling.
    p.Bombeando_Silo = Verdadero;
}

Permiso Permiso_Carga_Camion(const Planta& p, const Clic& clic) {
    if (!Solo_Izquierdo(p, clic).Permitido) {
        return Rehusar();
    }
    // The truck is loaded only while the unload button is shown.
    return p.C_Descarga_Ceniza_Visible != 0 ? Permitir : Rehusar();
}

void C_Descarga_Cuba_Click(Planta& p, Plataforma&, const Clic&) {
    Carga_Recogida(Recogida_Ceniza(p));
}

// Extractor, field and option buttons share one handler each, told apart by the click index. Only
// the extractor and field entries ask for confirmation.
constexpr std::array Comandos{
    Comando{Pantalla, "C_EXTR_CENIZA", Numero_Extractores_Ceniza, Ayuda_Extraccion,
            C_EXTR_CENIZA_Click, Permiso_Extractor, Pregunta_Extractor, Ayuda_Extractor},
    Comando{Pantalla, "C_S_Campo", Numero_Campos, Ayuda_Campos, C_S_Campo_Click, Permiso_Campo,
            Pregunta_Campo},
    Comando{Pantalla, "C_Bucle_A", 0, Ayuda_Extraccion, C_Bucle_A_Click, Solo_Izquierdo},
    Comando{Pantalla, "C_Bucle_B", 0, Ayuda_Extraccion, C_Bucle_B_Click, Solo_Izquierdo},
    Comando{Pantalla, "C_Indice_A", 0, Ayuda_Extraccion, C_Indice_A_Click, Permiso_Indice_A},
    Comando{Pantalla, "C_Indice_B", 0, Ayuda_Extraccion, C_Indice_B_Click, Permiso_Indice_B},
    Comando{Pantalla, "C_Extr_2", 0, Ayuda_Extraccion, C_Extr_2_Click, Permiso_Extr_2},
    Comando{Pantalla, "Option_B_Tipo", 2, Ayuda_Extraccion, Option_B_Tipo_Click, Solo_Izquierdo},
    Comando{Pantalla, "C_Permiso_Descarga", 0, Ayuda_Silo, C_Permiso_Descarga_Click,
            Permiso_Descarga_Tolva},
    Comando{Pantalla, "C_Descarga_Cuba", 0, Ayuda_Silo, C_Descarga_Cuba_Click,
            Permiso_Carga_Camion},
};

} // namespace

// The span views the static table.
std::span<const Comando> Comandos_Ceniza() {
    return Comandos;
}

} // namespace brasalia
