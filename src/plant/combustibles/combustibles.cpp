/*
 * Simulates the fuel-oil and diesel supply: a heater driven by HP steam and a setpoint, two pumps
 * of each fuel with a fuel-oil filter per pair, a valve that sets fuel-oil pressure, and tanks
 * refilled by delivery trucks. Each tick, Suministro runs heating, then both pump indices, then
 * pressure, and Simula_Tanques_Combustible follows. All of them read and write the shared Planta;
 * pump index 0 resets the running flags that the pressure step then reads. Inicio prepares the
 * area in phases, and Registro_De ties these steps, the commands, the two controllers and Sanea
 * together.
 */
#include "plant/combustibles/combustibles.h"

#include "alarms/alarmas.h"
#include "alarms/partes.h"
#include "base/area.h"
#include "base/comando.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "economy/llamadas.h"
#include "plant/comun/equipo.h"
#include "plant/comun/filtro.h"
#include "plant/comun/kit.h"
#include "store/planta.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace brasalia {

namespace {

// Gasoil pumps name no vibration variable, unlike the fuel-oil profile below.
constexpr Perfil_Equipo Perfil_Bomba_Gasoil{
    .Texto_Reparando = "REPARANDO BOMBA DE GASOIL ",
    .Texto_Reparada = "REPARADA BOMBA DE GASOIL ",
    .Mensaje_Averia = 79,
    .Mensaje_Reparada = 69,
    .Coste = Clase_Coste::Aux_10,
    // A click inverts the pump without a question; there is no operator repair.
    .Titulo_Parar = {},
    .Pregunta_Parar = {},
    .Titulo_Reparar = {},
    .Pregunta_Reparar = {},
};

constexpr Perfil_Equipo Perfil_Bomba_Fuel{
    .Texto_Reparando = "REPARANDO BOMBA DE FUEL ",
    .Texto_Reparada = "REPARADA BOMBA DE FUEL ",
    .Mensaje_Averia = 77,
    .Mensaje_Reparada = 67,
    .Coste = Clase_Coste::Aux_15,
    .Variable_Vibracion = var::Vibraciones_Bomba_Fuel_1,
    .Titulo_Parar = "PARAR BOMBA FUEL",
    .Pregunta_Parar = "¿REALMENTE QUIERES PARAR LA BOMBA DE FUEL?",
    .Titulo_Reparar = "REPARACIONES EN LA BOMBA",
    .Pregunta_Reparar = "¿REALMENTE QUIERES REPARAR LA BOMBA DE FUEL?",
};

// Ciclo_Filtro uses this profile for both fuel-oil filters.
constexpr Perfil_Filtro Perfil_Filtro_Fuel{
    .Texto_Limpiando = "LIMPIANDO FILTRO DE FUEL ",
    .Texto_Limpio = "LIMPIO FILTRO DE FUEL ",
    .Mensaje_Limpiando = 81,
    .Mensaje_Limpio = 71,
};

// HP steam reaches the heater once it is admitted and the HP body has warmed.
bool Vapor_Al_Calentador(const Planta& p) {
    return p.Vapor_AP != 0 && p.Cuenta_AP < 1;
}

// Returns a reference, so callers can both read and write the plant variable.
float& Variable(Planta& p, int n) {
    return p.Variables[n].Valor;
}

// Overheated fuel-oil breaks a running pump like the end of its life.
void Averia_Bomba_Fuel(Planta& p, Equipo& e, int w) {
    // A failure follows this sequence: new life, repair time from the profile's failure base,
    // stop, then a message and a maintenance line for this pump. For example, w = 1 sends message
    // 78, and the text ends in "2".
    e.Vida = Nueva_Vida(p);
    e.Reparacion = Nueva_Reparacion(p, Perfil_Bomba_Fuel.Reparacion_Averia);
    Para_Equipo(e);
    Recibe_Llamada(p, static_cast<int16_t>(Perfil_Bomba_Fuel.Mensaje_Averia + w));
    Anota_Parte(p, std::string(Perfil_Bomba_Fuel.Texto_Reparando) + std::to_string(w + 1), false,
                e.Reparacion);
}

// Only pump indices 0 and 1 exist; Simula_Bombas_Combustible ignores any other.
bool Indice_Par(int i) {
    return i == 0 || i == 1;
}

} // namespace

// Gathers the fuel-oil truck's fields in the order Camion_Entrega takes them, so the shared
// delivery code serves both fuels.
Camion_Entrega Entrega_Fuel(Planta& p) {
    return {p.Descargando_Fuel,       p.Camion_Fuel,         p.Camion_Fuel_Llegado,
            p.Posicion_Camion_Fuel,   p.Carga_Camion_Fuel,   p.Marcha_Camion_Fuel,
            p.Espera_Camion_Fuel,     p.Plazo_Descarga_Fuel, p.Fuel_Servido,
            p.C_Descarga_Fuel_Visible};
}

Camion_Entrega Entrega_Gasoil(Planta& p) {
    return {p.Descargando_Gasoil,       p.Camion_Gasoil,         p.Camion_Gasoil_Llegado,
            p.Posicion_Camion_Gasoil,   p.Carga_Camion_Gasoil,   p.Marcha_Camion_Gasoil,
            p.Espera_Camion_Gasoil,     p.Plazo_Descarga_Gasoil, p.Gasoil_Servido,
            p.C_Descarga_Gasoil_Visible};
}

// Orders fuel-oil from the tank level and prices and returns Pide_Entrega's answer.
int16_t Pide_Fuel(Planta& p) {
    return Pide_Entrega(p, Entrega_Fuel(p), Perfil_Entrega_Fuel, p.Tanque_Fuel,
                        p.Precio_Pedido_Fuel, p.Precio_Fuel);
}

int16_t Pide_Gasoil(Planta& p) {
    return Pide_Entrega(p, Entrega_Gasoil(p), Perfil_Entrega_Gasoil, p.Tanque_Gasoil,
                        p.Precio_Pedido_Gasoil, p.Precio_Gasoil);
}

void Simula_Calentamiento_Fuel(Planta& p) {
    // Without steam the demand stays at 17. With steam it is 100 minus drum pressure, never below
    // 1: pressure 60 gives 40. The division below therefore never sees zero.
    float demandada = 17;
    if (Vapor_Al_Calentador(p)) {
        demandada = std::max(100.0f - Variable(p, var::Presion_Calderin), 1.0f);
    }
    p.Temp_Fuel_Demandada() = demandada;
    // A working automatic controller copies the demand into the setpoint, which makes the target
    // exactly 90.
    if (p.Ctr_Temp_Fuel.Automatico != 0 && p.Ctr_Temp_Fuel.Averiado == 0) {
        p.Consigna_Temp_Fuel() = static_cast<int16_t>(Int(demandada));
    }
    // For example, a manual setpoint of 20 with demand 40 gives 45. A setpoint of 1 with demand 17
    // gives about 5.3, which is raised to 16.
    p.Temp_Fuel_Objetivo = std::max(p.Consigna_Temp_Fuel() / demandada * 90.0f, 16.0f);

    float& temp = Variable(p, var::Temperatura_Fuel);
    // The temperature moves toward the target by at most Paso_Inercia per tick and never passes
    // it.
    if (temp < p.Temp_Fuel_Objetivo) {
        temp = std::min(temp + p.Paso_Inercia, p.Temp_Fuel_Objetivo);
    } else if (temp > p.Temp_Fuel_Objetivo) {
        temp = std::max(temp - p.Paso_Inercia, p.Temp_Fuel_Objetivo);
    }

    if (temp > 120) {
        Cuenta_Alarma(p, alarma::Alta_Temperatura_Fuel);
    } else {
        Quita_Alarma(p, alarma::Alta_Temperatura_Fuel);
    }
    // Above 140 the setpoint drops to its minimum of 1, which pulls later manual targets down to
    // the floor of 16.
    if (temp > 140) {
        p.Consigna_Temp_Fuel() = 1;
    }
}

// Runs once per pump index each tick, index 0 first, and handles both fuels' pumps of that index.
void Simula_Bombas_Combustible(Planta& p, int w) {
    if (!Indice_Par(w)) {
        return;
    }
    if (w == 0) {
        // A new tick: what runs is counted afresh.
        p.Presion_Gasoil = 0;
        p.Bomba_Gasoil_En_Marcha = Falso;
        p.Bomba_Fuel_En_Marcha = Falso;
    }

    // Flags and gasoil pressure come from the state before Ciclo_Equipo, so a pump that fails in
    // this cycle still counts as running this tick.
    Equipo& gasoil = p.Bombas_Gasoil[w];
    if (gasoil.Marcha != 0) {
        p.Presion_Gasoil = 8;
        p.Bomba_Gasoil_En_Marcha = Verdadero;
    }
    Ciclo_Equipo(p, gasoil, Perfil_Bomba_Gasoil, w);
    if (gasoil.Marcha != 0 && p.Tanque_Gasoil < 5) {
        Para_Equipo(gasoil);
    }

    Equipo& fuel = p.Bombas_Fuel[w];
    // Read before the cycle. Overheating fails only a pump that runs both before and after
    // Ciclo_Equipo, so a pump the cycle just stopped is not failed again.
    const bool fuel_en_marcha = fuel.Marcha != 0;
    if (fuel_en_marcha) {
        p.Bomba_Fuel_En_Marcha = Verdadero;
    }
    Ciclo_Equipo(p, fuel, Perfil_Bomba_Fuel, w);
    if (fuel_en_marcha && fuel.Marcha != 0 && Variable(p, var::Temperatura_Fuel) > 140) {
        Averia_Bomba_Fuel(p, fuel, w);
    }
    if (fuel.Marcha != 0 && p.Tanque_Fuel < 5) {
        Para_Equipo(fuel);
    }

    // The dirt reading is written only when Ciclo_Filtro returns a value; otherwise the variable
    // keeps its last value.
    if (const auto suciedad = Ciclo_Filtro(p, p.Filtros_Fuel[w], Perfil_Filtro_Fuel, w)) {
        Variable(p, var::Presion_Dif_Filtro_Fuel) = *suciedad;
    }
}

void Simula_Presion_Fuel(Planta& p) {
    const float temp = Variable(p, var::Temperatura_Fuel);
    const float suciedad = Variable(p, var::Presion_Dif_Filtro_Fuel);
    // Each 5 degrees away from 90 costs a point, and each 100 of filter dirt costs 13. For
    // example, 80 degrees with dirt 50 gives 18 - 2 - 6.5 = 9.5.
    if (p.Bomba_Fuel_En_Marcha != 0) {
        // Cold or overheated fuel-oil and a clogged filter both cost pressure.
        p.Presion_Bombas_Fuel =
            std::max(18.0f - std::fabs((90.0f - temp) / 5.0f) - suciedad * 13.0f / 100.0f, 0.0f);
    } else {
        p.Presion_Bombas_Fuel = 0;
    }

    int16_t& valvula = p.Valvula_Presion_Fuel();
    // The valve moves only when supplied and demanded power differ by at least 1: one step for a
    // gap up to 3, two steps beyond. Too little power closes the valve. Too much opens it, but
    // only while pressure is above 10.
    if (p.Ctr_Presion_Fuel.Automatico != 0 && p.Ctr_Presion_Fuel.Averiado == 0) {
        const float suministrada = Variable(p, var::Potencia_Suministrada);
        const float demandada = Variable(p, var::Potencia_Demandada);
        const float d = std::fabs(suministrada - demandada);
        if (d >= 1) {
            const int16_t paso = d <= 3 ? 1 : 2;
            if (suministrada < demandada) {
                valvula = static_cast<int16_t>(valvula - paso);
            } else if (p.Presion_Fuel > 10 && suministrada > demandada) {
                valvula = static_cast<int16_t>(valvula + paso);
            }
        }
    }
    // Both manual and automatic moves end within 0 to 100.
    valvula = std::clamp<int16_t>(valvula, 0, 100);
    // The valve removes up to half the pump pressure. For example, 9.5 from the pumps with the
    // valve at 40 gives 9.5 × 0.8 = 7.6.
    p.Presion_Fuel = std::max(p.Presion_Bombas_Fuel * (1.0f - valvula / 200.0f), 0.0f);

    // The alarm counts as soon as either fuel has no running pump.
    if (p.Bomba_Fuel_En_Marcha == 0 || p.Bomba_Gasoil_En_Marcha == 0) {
        Cuenta_Alarma(p, alarma::Fallo_Bombas_Combustible);
    } else {
        Quita_Alarma(p, alarma::Fallo_Bombas_Combustible);
    }

    if (p.Presion_Fuel < 8) {
        Cuenta_Alarma(p, alarma::Baja_Presion_Fuel);
        if (suciedad == 100) {
            // The filter in service is fully clogged.
            Para_Equipo(p.Bombas_Fuel[0]);
            Para_Equipo(p.Bombas_Fuel[1]);
        }
    } else {
        Quita_Alarma(p, alarma::Baja_Presion_Fuel);
    }

    // Either fuel-oil pump above 50 raises the vibration alarm.
    if (Variable(p, var::Vibraciones_Bomba_Fuel_1) > 50 ||
        Variable(p, var::Vibraciones_Bomba_Fuel_2) > 50) {
        Cuenta_Alarma(p, alarma::Vibraciones_Bomba_Fuel);
    } else {
        Quita_Alarma(p, alarma::Vibraciones_Bomba_Fuel);
    }
}

void Simula_Tanques_Combustible(Planta& p) {
    if (p.Tanque_Fuel < 35 || p.Tanque_Gasoil < 35) {
        Cuenta_Alarma(p, alarma::Bajo_Nivel_Tanque_Combustible);
    } else {
        Quita_Alarma(p, alarma::Bajo_Nivel_Tanque_Combustible);
    }
    const bool suministro = p.Suministro_Permitido != 0;
    // Both trucks share the truck wait and the supply permission; the tank, consumption and order
    // price are given per fuel.
    Ciclo_Entrega(p, Entrega_Fuel(p), Perfil_Entrega_Fuel,
                  {p.Tanque_Fuel, p.Gasto_Fuel, p.Precio_Pedido_Fuel}, p.Espera_Camion, suministro);
    Ciclo_Entrega(p, Entrega_Gasoil(p), Perfil_Entrega_Gasoil,
                  {p.Tanque_Gasoil, p.Gasto_Gasoil, p.Precio_Pedido_Gasoil}, p.Espera_Camion,
                  suministro);
    // The levels are copied after the deliveries have changed them.
    Variable(p, var::Nivel_Tanque_Fuel) = p.Tanque_Fuel;
    Variable(p, var::Nivel_Tanque_Gasoil) = p.Tanque_Gasoil;
}

namespace {

// Fuel-oil heater, both pump pairs with their filters, then the pressure valve.
void Suministro(Planta& p) {
    // Heating runs first, so the overheat check sees this tick's temperature. Pumps run before
    // pressure, so the running flags are fresh.
    Simula_Calentamiento_Fuel(p);
    for (int i = 0; i < 2; ++i) {
        Simula_Bombas_Combustible(p, i);
    }
    Simula_Presion_Fuel(p);
}

constexpr Paso Pasos_Tick[] = {
    {"suministro", Suministro},
    {"tanques", Simula_Tanques_Combustible},
};

// Transitorios zeroes the derived values. Segun_Modo with Modo_Inicio 1 fills both tanks to 50,
// runs pump 0 of each kind as the preferred pump and puts both controllers in automatic. Any other
// mode leaves the tanks empty, every pump stopped and both controllers in manual. Comun renews
// pump lives and filters, cancels deliveries and sets the setpoint and valve to their minimums.
void Inicio(Planta& p, Fase_Inicio fase) {
    switch (fase) {
    case Fase_Inicio::Transitorios:
        p.Temp_Fuel_Objetivo = 0;
        p.Presion_Fuel = 0;
        p.Presion_Bombas_Fuel = 0;
        p.Presion_Gasoil = 0;
        break;
    case Fase_Inicio::Segun_Modo: {
        const bool acoplar = p.Modo_Inicio == 1;
        p.Tanque_Fuel = acoplar ? 50.0f : 0.0f;
        p.Tanque_Gasoil = acoplar ? 50.0f : 0.0f;
        for (auto* par : {&p.Bombas_Gasoil, &p.Bombas_Fuel}) {
            for (int i = 0; i < 2; ++i) {
                (*par)[i].Marcha = Booleano(acoplar && i == 0);
                (*par)[i].Preferida = Booleano(acoplar && i == 0);
            }
        }
        p.Ctr_Temp_Fuel.Automatico = Booleano(acoplar);
        p.Ctr_Presion_Fuel.Automatico = Booleano(acoplar);
        break;
    }
    case Fase_Inicio::Comun:
        for (auto* par : {&p.Bombas_Gasoil, &p.Bombas_Fuel}) {
            for (Equipo& e : *par) {
                e.Vida = Nueva_Vida(p);
                e.Reparacion = 0;
            }
        }
        for (int i = 0; i < 2; ++i) {
            Filtro_Nuevo(p, p.Filtros_Fuel[i], p.Vida_Filtro, i == 0);
        }
        Cancela_Entrega(Entrega_Fuel(p), Perfil_Entrega_Fuel);
        Cancela_Entrega(Entrega_Gasoil(p), Perfil_Entrega_Gasoil);
        p.Consigna_Temp_Fuel() = 1;
        p.Valvula_Presion_Fuel() = 0;
        break;
    default:
        break;
    }
}

// No confirmation: a click inverts the pump; one started on a nearly empty tank stops
// again at once.
void C_B_Gasoil_Click(Planta& p, Plataforma& plataforma, const Clic& clic) {
    using Boton = Boton_Equipo<&Estado_Combustibles::Bombas_Gasoil, Perfil_Bomba_Gasoil>;
    // Read before Accion flips the pump; afterwards there is no way to tell a start from a stop.
    const bool arranque = p.Bombas_Gasoil[clic.Indice].Marcha == 0;
    Boton::Accion(p, plataforma, clic);
    if (arranque && p.Tanque_Gasoil < 5) {
        Para_Equipo(p.Bombas_Gasoil[clic.Indice]);
    }
}

Permiso Solo_Izquierdo(const Clic& clic) {
    return clic.Boton_Raton == Boton::Izquierdo ? Permitir : Rehusar();
}

using Boton_Fuel = Boton_Equipo<&Estado_Combustibles::Bombas_Fuel, Perfil_Bomba_Fuel>;

// A start on a nearly empty tank is still a start attempt (the pump becomes the duty
// one), but the pump stops again at once: the click acts and says why.
Permiso Arranque_Sin_Tanque(const Equipo& bomba, const Clic& clic, float tanque,
                            std::string_view motivo) {
    // A start is a left click on a stopped pump; right clicks and stops always pass.
    const bool arranque = clic.Boton_Raton == Boton::Izquierdo && bomba.Marcha == 0;
    return arranque && tanque < 5 ? Avisar(motivo) : Permitir;
}

// Checks run in this order: left click, then the shared equipment rules, then the empty-tank
// warning.
Permiso Permiso_B_Gasoil(const Planta& p, const Clic& clic) {
    const Permiso boton = Solo_Izquierdo(clic);
    if (!boton.Permitido) {
        return boton;
    }
    const Permiso unidad =
        Boton_Equipo<&Estado_Combustibles::Bombas_Gasoil, Perfil_Bomba_Gasoil>::Permiso_Clic(p,
                                                                                             clic);
    if (!unidad.Permitido) {
        return unidad;
    }
    return Arranque_Sin_Tanque(p.Bombas_Gasoil[clic.Indice], clic, p.Tanque_Gasoil,
                               "TANQUE DE GASOIL VACIO");
}

// Unlike gasoil, the fuel-oil button lets right clicks reach Boton_Fuel::Permiso_Clic.
Permiso Permiso_B_Fuel(const Planta& p, const Clic& clic) {
    const Permiso unidad = Boton_Fuel::Permiso_Clic(p, clic);
    if (!unidad.Permitido) {
        return unidad;
    }
    return Arranque_Sin_Tanque(p.Bombas_Fuel[clic.Indice], clic, p.Tanque_Fuel,
                               "TANQUE DE FUEL VACIO");
}

// A filter that is being cleaned refuses further clicks.
Permiso Permiso_Filtro_F(const Planta& p, const Clic& clic) {
    return p.Filtros_Fuel[clic.Indice].Limpiando != 0 ? Rehusar("FILTRO EN LIMPIEZA") : Permitir;
}

void C_Filtro_F_Click(Planta& p, Plataforma&, const Clic& clic) {
    Boton_Filtro(p.Filtros_Fuel, clic.Indice);
}

Permiso Permiso_Cal_Vapor(const Planta& p, const Clic& clic) {
    return Permiso_Mas_Menos(clic, p.Ctr_Temp_Fuel);
}

void C_Cal_Vapor_MouseDown(Planta& p, Plataforma&, const Clic& clic) {
    // Keeps the setpoint within 1 to 100, the same range Sanea enforces.
    Mueve_Ajuste(clic, p.Ctr_Temp_Fuel, p.Consigna_Temp_Fuel(), 1, 100);
}

Permiso Permiso_Pres_Fuel(const Planta& p, const Clic& clic) {
    return Permiso_Mas_Menos(clic, p.Ctr_Presion_Fuel);
}

// More valve, less pressure.
void C_Pres_Fuel_MouseDown(Planta& p, Plataforma&, const Clic& clic) {
    // Keeps the valve within 0 to 100, as Sanea does.
    Mueve_Ajuste(clic, p.Ctr_Presion_Fuel, p.Valvula_Presion_Fuel(), 0, 100);
}

void C_Descarga_Fuel_Click(Planta& p, Plataforma&, const Clic&) {
    Descarga_Entrega(Entrega_Fuel(p));
}

void C_Descarga_Gasoil_Click(Planta& p, Plataforma&, const Clic&) {
    Descarga_Entrega(Entrega_Gasoil(p));
}

// Every button of this form shares this help index.
constexpr int16_t Ayuda_Combustibles = 0;

constexpr std::array Comandos{
    Comando{"F_Combustibles", "C_B_Gasoil", 2, Ayuda_Combustibles, C_B_Gasoil_Click,
            Permiso_B_Gasoil},
    Comando{"F_Combustibles", "C_B_Fuel", Boton_Fuel::Elementos, Ayuda_Combustibles,
            Boton_Fuel::Accion, Permiso_B_Fuel, Boton_Fuel::Pregunta},
    Comando{"F_Combustibles", "C_Filtro_F", 2, Ayuda_Combustibles, C_Filtro_F_Click,
            Permiso_Filtro_F},
    Comando{"F_Combustibles", "C_Cal_Vapor", 0, Ayuda_Combustibles, C_Cal_Vapor_MouseDown,
            Permiso_Cal_Vapor},
    Comando{"F_Combustibles", "C_Pres_Fuel", 0, Ayuda_Combustibles, C_Pres_Fuel_MouseDown,
            Permiso_Pres_Fuel},
    // The unload buttons do nothing at all in help mode, not even show a picture.
    Comando{"F_Combustibles", "C_Descarga_Fuel", 0, Inactivo_En_Ayuda, C_Descarga_Fuel_Click},
    Comando{"F_Combustibles", "C_Descarga_Gasoil", 0, Inactivo_En_Ayuda, C_Descarga_Gasoil_Click},
};

// After a scenario "set", --set or a load: tank and truck levels and the valve within
// what a game can hold.
void Sanea(Planta& p) {
    for (float* nivel :
         {&p.Tanque_Fuel, &p.Tanque_Gasoil, &p.Carga_Camion_Fuel, &p.Carga_Camion_Gasoil}) {
        // Clamps each tank and truck level to 0 to 100.
        Acota(*nivel, 0, 100);
    }
    Acota(p.Valvula_Presion_Fuel(), 0, 100);
    Acota(p.Consigna_Temp_Fuel(), 1, 100);
}

} // namespace

// The registry and its controllers live in static storage, so the returned reference stays valid.
template <> const Registro_Area& Registro_De<Estado_Combustibles>() {
    static constexpr Controlador Automatismos[] = {
        Automatismo_De<&Estado_Combustibles::Ctr_Temp_Fuel>(13),
        Automatismo_De<&Estado_Combustibles::Ctr_Presion_Fuel>(14),
    };
    static constexpr Registro_Area registro{
        .Nombre = "combustibles",
        .Inicio = Inicio,
        .Tick = Pasos_Tick,
        .Comandos = Comandos,
        .Automatismos = Automatismos,
        .Sanea = Sanea,
    };
    return registro;
}

} // namespace brasalia
