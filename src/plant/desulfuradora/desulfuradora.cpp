// The desulphurisation step's first half: the units and their interlocks and alarms,
// the limestone truck, hopper and silo, and the grinding into the slurry tank. The
// telephone's limestone and gypsum requests.

#include "plant/desulfuradora/desulfuradora.h"

#include "alarms/alarmas.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "plant/comun/entregas.h"
#include "plant/comun/equipo.h"
#include "plant/comun/kit.h"
#include "plant/desulfuradora/pasos_desulfuradora.h"
#include "store/planta.h"

#include <algorithm>

namespace brasalia {

namespace {

// Reply codes returned to the telephone by Pide_Caliza and Pide_Camion_Yeso.
constexpr int16_t Respuesta_Ya_Pedido = 39;
constexpr int16_t Respuesta_Pedido_Aceptado = 40;
constexpr int16_t Respuesta_Por_Encima_45 = 41;
constexpr int16_t Respuesta_Suministro_Vetado = 42;
constexpr int16_t Respuesta_Ya_Solicitado = 43;
constexpr int16_t Respuesta_Transporte_En_Camino = 44;

// A hopper that starts at 100 takes 250 ticks to empty. Only ticks that leave it above 0 add to
// the silo, so one truckload raises the silo by about 10 points.
constexpr float Paso_Tolva = 0.4f; // hopper points per tick lifted to the silo
constexpr float Paso_Silo = 0.04f; // silo points they make
// Elevator wheel angle step. It wraps past Vuelta_Rueda: 360 stays at 360, and 365 becomes 5.
constexpr int16_t Paso_Rueda = 5;  // degrees per tick of the elevator wheel
constexpr int16_t Vuelta_Rueda = 360;

// Ticks P of a second: the rates below are "full in so many seconds".
double Por_Tick(const Planta& p, double segundos) {
    // P is raised to at least 1 so the divisor is never 0. With 130 seconds at P = 10, each tick
    // adds 100 / 1300, about 0.077, filling 100 in 130 s.
    return 100.0 / (segundos * std::max<int16_t>(p.Pasos_Por_Segundo, 1));
}

void Suma(float& nivel, double cambio, float minimo = 0, float maximo = 100) {
    // Adds the change and clamps the result into minimo..maximo, by default 0..100.
    nivel = std::clamp(CSng(static_cast<double>(nivel) + cambio), minimo, maximo);
}

Destino_Entrega Tolva_Caliza(Planta& p) {
    // Builds the delivery destination from the hopper level, the limestone spend and the ordered
    // price.
    return {p.Tolva_Caliza, p.Gasto_Caliza, p.Precio_Pedido_Caliza};
}

// Step 2: each unit's cycle, unit by unit in the order of the kinds, then its
// interlocks on the sump and the slurry tank.
void Unidades(Planta& p) {
    // Both units of each kind, index 0 then 1. The interlocks run after the cycles, so a pump that
    // is running this tick is stopped in the same tick if its level is too low.
    for (int i = 0; i < 2; ++i) {
        const auto u = static_cast<size_t>(i);
        Equipo& intercambiador = p.Intercambiadores[u];
        Ciclo_Equipo(p, intercambiador, Perfil_Intercambiador, i);
        if (intercambiador.Marcha == 0) {
            intercambiador.Valor = 0;
        }
        Ciclo_Equipo(p, p.Bombas_Recirculacion[u], Perfil_Bomba_Recirculacion, i);
        Ciclo_Equipo(p, p.Bombas_Yeso[u], Perfil_Bomba_Yeso, i);
        Ciclo_Equipo(p, p.Bombas_Caliza[u], Perfil_Bomba_Caliza, i);
        Ciclo_Equipo(p, p.Elevadores_Caliza[u], Perfil_Elevador_Caliza, i);
        Ciclo_Equipo(p, p.Molinos_Caliza[u], Perfil_Molienda_Caliza, i);
        Ciclo_Equipo(p, p.Soplantes_Oxidacion[u], Perfil_Soplante_Oxidacion, i);
        if (p.Pozo_Absorbedor < Pozo_Minimo_Recirculacion) {
            Para_Equipo(p.Bombas_Recirculacion[u]);
        }
        if (p.Pozo_Absorbedor < Pozo_Minimo_Yeso) {
            Para_Equipo(p.Bombas_Yeso[u]);
        }
        // An almost empty slurry tank also zeroes the slurry flow setting, not only the pumps.
        if (p.Tanque_Caliza <= Tanque_Minimo_Caliza) {
            Para_Equipo(p.Bombas_Caliza[u]);
            p.Mezcla_Caliza() = 0;
        }
    }
}

float Variable(const Planta& p, int n) {
    return p.Variables[static_cast<size_t>(n)].Valor;
}

// Step 3.
void Alarmas_Unidades(Planta& p) {
    Alarma_Si(p, alarma::Vibraciones_B_Recirculacion,
              Variable(p, var::Vibraciones_Bomba_Recirculacion_1) > 50 ||
                  Variable(p, var::Vibraciones_Bomba_Recirculacion_2) > 50);
    Alarma_Si(p, alarma::Ninguna_Bomba_Recirculacion, Pareja_Parada(p.Bombas_Recirculacion));
    Alarma_Si(p, alarma::Ninguna_Bomba_Yeso, Pareja_Parada(p.Bombas_Yeso));
    Alarma_Si(p, alarma::Ninguna_Bomba_Caliza, Pareja_Parada(p.Bombas_Caliza));
    Alarma_Si(p, alarma::Parado_Sistema_Molienda_Caliza, Pareja_Parada(p.Molinos_Caliza));
    Alarma_Si(p, alarma::Parado_Sistema_Aire_Oxidacion, Pareja_Parada(p.Soplantes_Oxidacion));
    Alarma_Si(p, alarma::Parado_Cambiador_Calor, Pareja_Parada(p.Intercambiadores));
    Alarma_Si(p, alarma::Vibraciones_Cambiador_Calor,
              Variable(p, var::Vibraciones_Motor_1_Intercambiador) > 50 ||
                  Variable(p, var::Vibraciones_Motor_2_Intercambiador) > 50);
    // The wheel turns 5° per tick while either elevator runs. With both stopped, the alarm is
    // counted only while a truck is present; otherwise the alarm is left as it was.
    if (!Pareja_Parada(p.Elevadores_Caliza)) {
        int16_t& angulo = p.Elevadores_Caliza[0].Estado;
        angulo = static_cast<int16_t>(angulo + Paso_Rueda);
        if (angulo > Vuelta_Rueda) {
            angulo = static_cast<int16_t>(angulo - Vuelta_Rueda);
        }
        Quita_Alarma(p, alarma::Parados_Elevadores_Caliza);
    } else if (p.Camion_Caliza != 0) {
        Cuenta_Alarma(p, alarma::Parados_Elevadores_Caliza);
    }
}

// Step 5: the elevators lift the hopper into the silo; a truckload makes 10 %. A full
// silo sends the truck away for good.
void Tolva_A_Silo(Planta& p) {
    // Nothing is lifted with an empty hopper or while the elevator alarm set in Alarmas_Unidades
    // is active.
    if (!(p.Tolva_Caliza > 0) || Alarma_Activa(p, alarma::Parados_Elevadores_Caliza)) {
        return;
    }
    const float antes = p.Silo_Caliza;
    p.Tolva_Caliza -= Paso_Tolva;
    if (p.Tolva_Caliza > 0) {
        p.Silo_Caliza += Paso_Silo;
    } else {
        p.Tolva_Caliza = 0;
    }
    if (p.Silo_Caliza >= 100) {
        p.Silo_Caliza = 100;
        // Once, as it fills: the rest of the hopper then goes into the full silo.
        if (antes < 100) {
            p.Carga_Camion_Caliza = 0;
            p.Camion_Caliza_Sale = Verdadero;
            p.Descargando_Caliza = Falso;
            p.Aviso_Descarga_Fin = Verdadero;
        }
    }
}

// Step 8: the silo feeds the grinding tank with fresh water while a mill system runs.
void Molienda(Planta& p) {
    // Grinding needs a mill system and a raw-water pump; the alarms set earlier this tick decide.
    if (Alarma_Activa(p, alarma::Parado_Sistema_Molienda_Caliza) ||
        Alarma_Activa(p, alarma::Ninguna_Bomba_Agua_Dulce)) {
        return;
    }
    // While grinding, the grinding tank fills in 130 s, the silo empties in 6000 s and raw water
    // drains in 18000 s. An empty silo stops the mills.
    if (p.Silo_Caliza > 0 && p.Moliendo_Caliza != 0) {
        p.Tanque_Molienda = CSng(static_cast<double>(p.Tanque_Molienda) + Por_Tick(p, 130));
        if (p.Tanque_Molienda >= 100) {
            p.Tanque_Molienda = 100;
            p.Moliendo_Caliza = Falso;
        }
        p.Silo_Caliza = CSng(static_cast<double>(p.Silo_Caliza) - Por_Tick(p, 6000));
        if (p.Silo_Caliza <= 0) {
            p.Silo_Caliza = 0;
            p.Moliendo_Caliza = Falso;
            for (Equipo& m : p.Molinos_Caliza) {
                Para_Equipo(m);
            }
        }
        Suma(p.Tanque_Agua_Bruta, -Por_Tick(p, 18000));
    }
    // This is a hysteresis band: grinding restarts once the tank falls below 30 with stone in the
    // silo, and it stops when the tank reaches 100.
    if (!(p.Silo_Caliza > 0)) {
        p.Moliendo_Caliza = Falso;
    } else if (p.Tanque_Molienda < 30) {
        p.Moliendo_Caliza = Verdadero;
    }
}

// Step 9: the ground slurry goes on to the slurry tank at the operator's flow.
void Trasvase(Planta& p) {
    // A slurry tank above 95 stops the mills and both flags. The band below can still restart the
    // transfer in the same tick if the grinding tank is above 90.
    if (p.Tanque_Caliza > 95) {
        for (Equipo& m : p.Molinos_Caliza) {
            Para_Equipo(m);
        }
        p.Trasvase_Molienda = Falso;
        p.Moliendo_Caliza = Falso;
    }
    // Transfer starts above 90 and stops below 10; between the two it keeps its last state.
    if (p.Tanque_Molienda < 10) {
        p.Trasvase_Molienda = Falso;
    } else if (p.Tanque_Molienda > 90) {
        p.Trasvase_Molienda = Verdadero;
    }
    if (p.Trasvase_Molienda != 0) {
        // Caudal_Molienda scales both rates. At 100 the grinding tank empties in 120 s and the
        // slurry tank fills in 290 s; at 50 each takes twice as long.
        const double caudal = p.Caudal_Molienda;
        Suma(p.Tanque_Molienda, -caudal * Por_Tick(p, 120) / 100.0);
        Suma(p.Tanque_Caliza, caudal * Por_Tick(p, 290) / 100.0);
    }
    p.Variables[var::Nivel_Tanque_Molienda].Valor = p.Tanque_Molienda;
}

} // namespace

bool Pareja_Parada(const std::array<Equipo, 2>& par) {
    // True only when both units of the pair are stopped.
    return par[0].Marcha == 0 && par[1].Marcha == 0;
}

Camion_Entrega Entrega_Caliza(Planta& p) {
    // Gathers the limestone truck's fields for the shared delivery routines; only the emptying
    // flag is passed by address.
    return {p.Descargando_Caliza,        p.Camion_Caliza,          p.Camion_Caliza_Llegado,
            p.Posicion_Camion_Caliza,    p.Carga_Camion_Caliza,    p.Marcha_Camion_Caliza,
            p.Espera_Camion_Caliza,      p.Espera_Descarga_Caliza, p.Camion_Caliza_Sale,
            p.C_Descarga_Caliza_Visible, &p.Vaciando_Camion_Caliza};
}

Camion_Recogida Recogida_Yeso(Planta& p) {
    return {p.Cargando_Camion_Yeso,   p.Camion_Yeso,
            p.Camion_Yeso_Llegado,    p.Camion_Yeso_Sale,
            p.Posicion_Camion_Yeso,   p.Carga_Camion_Yeso,
            p.Marcha_Camion_Yeso,     p.Espera_Camion_Yeso,
            p.Espera_Carga_Yeso,      p.Cuenta_Cargas_Yeso,
            p.C_Descarga_Yeso_Visible};
}

void Simula_Caliza(Planta& p) {
    // The order matters: Tolva_A_Silo and Molienda read alarms set by Alarmas_Unidades in this
    // same tick, and grinding runs after the silo has been filled.
    Unidades(p);
    Alarmas_Unidades(p);
    const Camion_Entrega camion = Entrega_Caliza(p);
    Mueve_Entrega(p, camion, Perfil_Entrega_Caliza, Tolva_Caliza(p), p.Espera_Camion,
                  p.Suministro_Permitido != 0);
    Tolva_A_Silo(p);
    Plazo_Entrega(p, camion, Perfil_Entrega_Caliza, Tolva_Caliza(p));
    if (p.Descargando_Caliza == 0) {
        p.Dibujo_Camion_Caliza = 0; // the truck picture tips only while unloading
    }
    Alarma_Si(p, alarma::Bajo_Nivel_Silo_Caliza, p.Silo_Caliza < 35);
    Molienda(p);
    Trasvase(p);
}

void Simula_Desulfuradora(Planta& p) {
    // The drum pressure value serves as the firing load handed to the absorber, read before the
    // limestone step runs.
    const float carga = p.Variables[var::Presion_Calderin].Valor;
    Simula_Caliza(p);
    Simula_Absorbedor(p, carga);
}

int16_t Pide_Caliza(Planta& p) {
    // Checks run in this order: supply veto, silo at 45 or more, then a truck already ordered.
    // Only then is the price fixed and the delivery started.
    if (p.Suministro_Permitido == 0) {
        return Respuesta_Suministro_Vetado;
    }
    if (p.Silo_Caliza >= 45) {
        return Respuesta_Por_Encima_45;
    }
    if (p.Camion_Caliza != 0) {
        return Respuesta_Ya_Pedido;
    }
    p.Precio_Pedido_Caliza = p.Precio_Caliza;
    Inicia_Entrega(Entrega_Caliza(p), Perfil_Entrega_Caliza, p.Espera_Camion);
    return Respuesta_Pedido_Aceptado;
}

int16_t Pide_Camion_Yeso(Planta& p) {
    // Only an existing truck refuses. The order price is recorded after the pickup has been
    // started.
    if (p.Camion_Yeso != 0) {
        return Respuesta_Ya_Solicitado;
    }
    Inicia_Recogida(Recogida_Yeso(p), Perfil_Recogida_Yeso,
                    Espera_Recogida(p, p.Cuenta_Cargas_Yeso));
    p.Precio_Pedido_Yeso = p.Precio_Yeso;
    return Respuesta_Transporte_En_Camino;
}

} // namespace brasalia
