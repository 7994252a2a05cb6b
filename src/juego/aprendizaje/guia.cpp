/*
 * Runs the start-up guide: two fixed step lists, one for a cold start and one for a start ready to
 * couple, each followed by the same three-step coupled routine. Each step carries a test that
 * reads the plant state, built from small checks on pumps, fans, burners, tanks, variables and
 * alarms. Pasos_Guia picks the list by start mode. Guia::Evalua re-runs every step's test on each
 * call and marks steps done, current or pending. It also remembers which steps were once met and
 * are now lost again.
 */
#include "juego/aprendizaje/guia.h"

#include "alarms/alarmas.h"
#include "base/nombres.h"
#include "plant/mecheros/estado_mecheros.h"
#include "store/planta.h"

#include <array>

namespace brasalia {

namespace {

// True as soon as any unit in the group is running; an empty group gives false.
template <size_t N> bool Alguno(const std::array<Equipo, N>& u) {
    for (const Equipo& e : u) {
        if (e.Marcha != 0) {
            return true;
        }
    }
    return false;
}

float Var(const Planta& p, int16_t n) {
    return p.Variables[n].Valor;
}

// True when any lit burner is burning the given fuel.
bool Mechero_Con(const Planta& p, uint8_t combustible) {
    for (const Mechero& m : p.Mecheros) {
        if (m.Encendido != 0 && m.Combustible == combustible) {
            return true;
        }
    }
    return false;
}

// Gas oil counts as ordered when the tank holds some or the truck field is non-zero; the fuel-oil
// check below works the same way.
bool Gasoil_Pedido(const Planta& p) {
    return p.Tanque_Gasoil > 0 || p.Camion_Gasoil != 0;
}
bool Fuel_Pedido(const Planta& p) {
    return p.Tanque_Fuel > 0 || p.Camion_Fuel != 0;
}
// Each of the three pump groups needs at least one pump running.
bool Refrigeracion(const Planta& p) {
    return Alguno(p.Bombas_Circulacion) && Alguno(p.Bombas_Refuerzo) && Alguno(p.Bombas_Refrig_Aux);
}
bool Reposicion(const Planta& p) {
    return Alguno(p.Bombas_Reposicion);
}
bool Calderin_Lleno(const Planta& p) {
    return Var(p, var::Nivel_Calderin) > 20;
}
bool Condensado_Alimentacion(const Planta& p) {
    return Alguno(p.Bombas_Condensado) && Alguno(p.Bombas_Alimentacion);
}
// Needs one of the first two fans and one of the last two running.
bool Tiro(const Planta& p) {
    const auto& v = p.Ventiladores;
    return (v[0].Marcha != 0 || v[1].Marcha != 0) && (v[2].Marcha != 0 || v[3].Marcha != 0);
}
bool Bomba_Gasoil(const Planta& p) {
    return Alguno(p.Bombas_Gasoil);
}
// Any lit burner counts, whatever its fuel.
bool Algun_Mechero(const Planta& p) {
    return Mechero_Con(p, Comb_Gasoil) || Mechero_Con(p, Comb_Fuel) || Mechero_Con(p, Comb_Carbon);
}
bool Presion(const Planta& p) {
    return Var(p, var::Presion_Calderin) > 10;
}
bool Fuel(const Planta& p) {
    return Alguno(p.Bombas_Fuel) && (Mechero_Con(p, Comb_Fuel) || Mechero_Con(p, Comb_Carbon));
}
// The first mill that is running with its feeder above 0 settles it, and then a lit coal burner is
// also needed. With no such mill the step is not met.
bool Carbon(const Planta& p) {
    for (const Molino& m : p.Molinos) {
        if (m.Marcha != 0 && m.Alimentador > 0) {
            return Mechero_Con(p, Comb_Carbon);
        }
    }
    return false;
}
bool Vacio(const Planta& p) {
    return Var(p, var::Vacio_Condensador) < 0;
}
bool Vapor_AP(const Planta& p) {
    return p.Vapor_AP != 0;
}
bool Vapor_MP(const Planta& p) {
    return p.Vapor_MP != 0;
}
bool Acoplado(const Planta& p) {
    return p.Acoplado != 0;
}
bool Eyector_Servicio(const Planta& p) {
    return p.Eyectores[0].Servicio != 0 || p.Eyectores[1].Servicio != 0;
}
bool Molienda_Caliza(const Planta& p) {
    return p.Moliendo_Caliza != 0 && Alguno(p.Molinos_Caliza) && Alguno(p.Bombas_Recirculacion);
}
// Every precipitator field must be running; an empty array would count as met.
bool Campos(const Planta& p) {
    for (const Campo& c : p.Campos) {
        if (c.Marcha == 0) {
            return false;
        }
    }
    return true;
}
// Coupled, with neither the active-power nor the reactive-power deviation alarm standing.
bool Sigue_Demanda(const Planta& p) {
    return p.Acoplado != 0 && !Alarma_Activa(p, alarma::Desvio_Potencia_Suministrada) &&
           !Alarma_Activa(p, alarma::Desvio_Potencia_Reactiva);
}
// Fuel and gas oil above 20 and the coal pile above 10, all at once.
bool Existencias(const Planta& p) {
    return p.Tanque_Fuel > 20 && p.Tanque_Gasoil > 20 && p.Nivel_Pila > 10;
}
bool Filtros(const Planta& p) {
    return !Alarma_Activa(p, alarma::Presion_Dif_Filtro_Aceite_Turbina) &&
           !Alarma_Activa(p, alarma::Presion_Dif_Filtro_Agua_Estator) &&
           !Alarma_Activa(p, alarma::Alta_Presion_Difer_Filtro_Ref_Pr) &&
           !Alarma_Activa(p, alarma::Temperatura_Aceite_Turbina) &&
           !Alarma_Activa(p, alarma::Temperatura_Agua_Estator);
}
bool Recogidas(const Planta& p) {
    return !Alarma_Activa(p, alarma::Alto_Nivel_Silo_Escorias) &&
           !Alarma_Activa(p, alarma::Alto_Nivel_Silo_Yeso) &&
           !Alarma_Activa(p, alarma::Alto_Nivel_Silo_Cenizas);
}

// The routine of a coupled shift, the same after either start.
constexpr std::array<Paso_Guia, 3> Rutina = {{
    {"PEDIR SUMINISTROS A TIEMPO",
     "Los camiones y trenes tardan minutos en llegar: pide fuel, gasoil y carbón antes de que "
     "se acaben.",
     -1, "C_Telefono", 0, Existencias},
    {"CAMBIAR FILTROS Y ENFRIADORES",
     "Un filtro de aceite o de agua del estátor colmatado, o su temperatura fuera de banda, "
     "dispara la turbina.",
     4, "C_F_AT", 0, Filtros},
    {"PEDIR LAS RECOGIDAS",
     "Los silos de escoria, yeso y ceniza se llenan: pide su recogida por teléfono cuando salte "
     "su alarma.",
     -1, "C_Telefono", 0, Recogidas},
}};

// Joins a start list and the routine at compile time, giving 16 + 3 = 19 steps for a cold start
// and 5 + 3 = 8 for a start ready to couple.
template <size_t N>
constexpr std::array<Paso_Guia, N + Rutina.size()> Con_Rutina(const std::array<Paso_Guia, N>& a) {
    std::array<Paso_Guia, N + Rutina.size()> r{};
    for (size_t i = 0; i < N; ++i) {
        r[i] = a[i];
    }
    for (size_t i = 0; i < Rutina.size(); ++i) {
        r[N + i] = Rutina[i];
    }
    return r;
}

// Evalua tests the steps in this order and makes the first unmet one current, so the order is the
// order the guide walks through.
constexpr std::array<Paso_Guia, 16> Arranque_En_Frio = {{
    {"PEDIR GASOIL Y FUEL",
     "Los tanques empiezan vacíos y el camión tarda minutos: sin gasoil no se enciende ningún "
     "mechero.",
     -1, "C_Telefono", 0, [](const Planta& p) { return Gasoil_Pedido(p) && Fuel_Pedido(p); }},
    {"REFRIGERACION PRINCIPAL Y AUXILIAR",
     "Las bombas de reposición se enfrían con el agua auxiliar, y ésta con el agua de "
     "circulación a través de una bomba de refuerzo.",
     3, "C_B_Refrig_Prin", 0, Refrigeracion},
    {"BOMBA DE REPOSICION", "Sin agua de reposición no se llenan el condensador ni el calderín.", 1,
     "C_B_Reposicion", 0, Reposicion},
    {"LLENAR EL CALDERIN",
     "El disparo de caldera no se borra hasta que el nivel del calderín pasa del 20 %.", 1,
     "C_V_Calde", 0, Calderin_Lleno},
    {"CONDENSADO Y ALIMENTACION",
     "Sin bomba de condensado o de alimentación, la caldera caliente y con presión dispara.", 1,
     "C_B_Condensado", 0, Condensado_Alimentacion},
    {"TIRO: VENTILADORES",
     "Sin un ventilador inducido y uno forzado no hay tiro para encender, y perderlos con "
     "presión dispara la caldera.",
     5, "C_Ventilador", 2, Tiro},
    {"BOMBA DE GASOIL", "Los mecheros de gasoil necesitan la presión de su bomba.", 0, "C_B_Gasoil",
     0, Bomba_Gasoil},
    {"PRIMER MECHERO DE GASOIL",
     "Con la caldera fría sólo arden dos mecheros de gasoil; el fuel no prende hasta 15 grados "
     "y el carbón hasta pasar de 90.",
     0, "C_Mechero", 2, Algun_Mechero},
    {"SUBIR LA PRESION",
     "Sin presión en el calderín la turbina no admite vapor de alta ni de media.", 0, "C_Mechero",
     3, Presion},
    {"FUEL-OIL",
     "Sin una bomba de fuel y otra de gasoil en marcha se apagan los pilotos y el apoyo de los "
     "mecheros de carbón.",
     0, "C_B_Fuel", 0, Fuel},
    {"MOLINOS Y CARBON",
     "El carbón sólo arde con la caldera por encima de 90 grados, un molino moliendo y un "
     "ventilador primario en marcha.",
     0, "C_Molino", 0, Carbon},
    {"VACIO", "Sin vacío en el condensador parte del vapor se queda sin condensar.", 2,
     "C_Eyect_Arr", 0, Vacio},
    {"VAPOR DE ALTA",
     "La turbina se calienta con vapor de alta antes de poder admitir el de media.", 2, "C_Vap_AP",
     0, Vapor_AP},
    {"VAPOR DE MEDIA",
     "Al dar vapor de media empieza el minuto para acoplar: tenlo todo listo antes.", 2, "C_Vap_MP",
     0, Vapor_MP},
    {"ACOPLAR EN EL MINUTO",
     "Si pasa un minuto desde el vapor de media sin acoplar, la turbina dispara.", 2, "C_Acoplar",
     0, Acoplado},
    {"VAPOR AL EYECTOR DE SERVICIO",
     "Al acoplar se quita el eyector de arranque: sin un eyector de servicio con vapor se "
     "pierde el vacío.",
     2, "C_Eyect_VAP", 0, Eyector_Servicio},
}};

// Begins at coupling; its first two steps are the same as the last two of the cold start.
constexpr std::array<Paso_Guia, 5> Arranque_Para_Acoplar = {{
    {"ACOPLAR EN EL MINUTO",
     "Si pasa un minuto desde el vapor de media sin acoplar, la turbina dispara.", 2, "C_Acoplar",
     0, Acoplado},
    {"VAPOR AL EYECTOR DE SERVICIO",
     "Al acoplar se quita el eyector de arranque: sin un eyector de servicio con vapor se "
     "pierde el vacío.",
     2, "C_Eyect_VAP", 0, Eyector_Servicio},
    {"MOLIENDA DE CALIZA",
     "Sin caliza molida ni recirculación el SO2 pasa de 25, y 150 s después dispara la caldera.", 6,
     "C_Molienda", 0, Molienda_Caliza},
    {"CAMPOS DEL PRECIPITADOR",
     "Con campos fuera, la opacidad recorta la potencia máxima; por debajo de 50 MW la caldera "
     "dispara.",
     7, "C_S_Campo", 0, Campos},
    {"SEGUIR LA DEMANDA Y EL COS FI",
     "Un desvío sostenido de potencia activa fuera de regulación dispara la caldera o la "
     "turbina.",
     -1, "C_Ma_Pot", 0, Sigue_Demanda},
}};

constexpr auto Desde_Cero = Con_Rutina(Arranque_En_Frio);
constexpr auto Para_Acoplar = Con_Rutina(Arranque_Para_Acoplar);

} // namespace

// Mode 1 gets the start-to-couple list; any other mode gets the cold-start list.
std::span<const Paso_Guia> Pasos_Guia(int modo) {
    if (modo == 1) {
        return Para_Acoplar;
    }
    return Desde_Cero;
}

void Guia::Evalua(const Planta& p) {
    const auto pasos = Pasos_Guia(p.Modo_Inicio);
    const int32_t ahora = p.Reloj.horas * 3600 + p.Reloj.minutos * 60 + p.Reloj.segundos;
    // Everything resets when the mode changes, when the game clock is earlier than at the last
    // call (a restart or an earlier game loaded), or when the sizes differ, as they do on the
    // first call. A reset drops the memory of steps once met.
    if (modo != p.Modo_Inicio || ahora < segundo_ || Estados.size() != pasos.size()) {
        modo = p.Modo_Inicio;
        Alcanzado.assign(pasos.size(), 0);
        De_Nuevo.assign(pasos.size(), 0);
        Estados.assign(pasos.size(), Estado_Paso::Pendiente);
    }
    segundo_ = ahora;
    bool actual = false;
    for (size_t i = 0; i < pasos.size(); ++i) {
        const bool hecho = pasos[i].Hecho(p);
        // Alcanzado stays set once a step has been met. De_Nuevo marks a step met before and lost
        // now: if the vacuum was reached and then lost, that step shows De_Nuevo and can become
        // the current step again.
        Alcanzado[i] = Alcanzado[i] != 0 || hecho;
        De_Nuevo[i] = Alcanzado[i] != 0 && !hecho;
        // Only the first unmet step is current, and steps met later in the list still show as
        // done. With steps 0, 1 and 3 met and step 2 not, the states read done, done, current,
        // done.
        if (hecho) {
            Estados[i] = Estado_Paso::Hecho;
        } else if (!actual) {
            Estados[i] = Estado_Paso::Actual;
            actual = true;
        } else {
            Estados[i] = Estado_Paso::Pendiente;
        }
    }
}

std::string_view Texto_Estado(Estado_Paso e) {
    switch (e) {
    case Estado_Paso::Hecho:
        return "hecho";
    case Estado_Paso::Actual:
        return "actual";
    case Estado_Paso::Pendiente:
        // An enum value outside the three named ones also reads "pendiente".
        break;
    }
    return "pendiente";
}

} // namespace brasalia
