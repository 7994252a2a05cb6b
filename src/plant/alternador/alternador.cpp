/*
 * Simulates the generator's auxiliaries on each tick: seal-oil and stator-water pumps, filters,
 * the stator water tank, hydrogen in the generator and in the tank's cushion, the hydrogen truck,
 * and reactive power. Simula_Alternador runs these in a fixed order. Inicio_Tick resets the oil
 * and stator-water pressures to their nominal values before Unidades subtracts filter losses. The
 * tank level that Unidades and Tanque_Agua_Estator change is then read by Hidrogeno for the
 * cushion pressure. Every trip goes through Dispara and is only taken while the generator is
 * coupled. Rates are given as a percent over some seconds and divided by Pasos_Por_Segundo, so
 * they do not depend on how many steps make up a second.
 */
#include "plant/alternador/alternador.h"

#include "alarms/alarmas.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "economy/llamadas.h"
#include "plant/alternador/perfiles_alternador.h"
#include "plant/comun/kit.h"
#include "plant/disparos/disparos.h"
#include "store/planta.h"

#include <algorithm>

namespace brasalia {

namespace {

// Messages of the turbine trips the generator's auxiliaries cause.

float& Var(Planta& p, int16_t n) {
    // Returns a reference so callers write straight back into the variable table.
    return p.Variables[n].Valor;
}

bool Alguna_En_Marcha(const std::array<Equipo, 2>& u) {
    return u[0].Marcha != 0 || u[1].Marcha != 0;
}

// The trip message is queued before the turbine trips.
void Dispara(Planta& p, int16_t mensaje) {
    Recibe_Llamada(p, mensaje);
    Disparar_Turbina(p, true);
}

// A share of 100 % spent over the given seconds, per tick.
double Por_Tick(const Planta& p, double cantidad, double segundos) {
    // If Pasos_Por_Segundo is 10, then 100 over 3600 s is 100/36000 ≈ 0.00278 per tick, so a full
    // 100 empties in one hour.
    return cantidad / (static_cast<double>(p.Pasos_Por_Segundo) * segundos);
}

float Resta_Hasta_Cero(float valor, double resta) {
    return std::max(0.0f, CSng(static_cast<double>(valor) - resta));
}

// A stopped seal-oil unit lets hydrogen out of the generator and of the stator
// water tank's cushion.
void Fuga_Hidrogeno(Planta& p) {
    // The generator loses 100 % per hour and the tank cushion 55 % per hour. This runs once per
    // stopped H2 pump and once more for a stopped vacuum pump, so with all three stopped the leak
    // is three times as fast.
    p.Hidrogeno_Alternador = Resta_Hasta_Cero(p.Hidrogeno_Alternador, Por_Tick(p, 100, 3600));
    p.Hidrogeno_Tanque_AE = Resta_Hasta_Cero(p.Hidrogeno_Tanque_AE, Por_Tick(p, 55, 3600));
}

void Inicio_Tick(Planta& p) {
    // With neither air-side pump running, the alarm counts every tick, and a coupled generator
    // trips the turbine.
    if (Alguna_En_Marcha(p.Bombas_Aceite_Aire)) {
        Quita_Alarma(p, alarma::Ninguna_Bomba_Aceite_Aire);
    } else {
        Cuenta_Alarma(p, alarma::Ninguna_Bomba_Aceite_Aire);
        if (p.Acoplado != 0) {
            Dispara(p, Mensaje_Disparo_Aceite_Sellado);
        }
    }
    // All three pumps must run; any one stopped raises the seal failure alarm, but does not trip.
    const bool cierres = p.Bombas_Aceite_H2[0].Marcha != 0 && p.Bombas_Aceite_H2[1].Marcha != 0 &&
                         p.Bomba_Aceite_Vacio != 0;
    Alarma_Si(p, alarma::Fallo_Bombas_Aceite_Cierres, !cierres);
    if (Alguna_En_Marcha(p.Bombas_Agua_Estator)) {
        Quita_Alarma(p, alarma::Ninguna_Bomba_Agua_Estator);
        // The pressure is set afresh each tick, so the filter losses Unidades subtracts never pile
        // up across ticks.
        p.Presion_Agua_Estator = 5;
    } else {
        Cuenta_Alarma(p, alarma::Ninguna_Bomba_Agua_Estator);
        p.Presion_Agua_Estator = 0;
        if (p.Acoplado != 0) {
            Dispara(p, Mensaje_Disparo_Bomba_Agua_Estator);
        }
    }
    p.Presion_Aceite_Turbina = 1.5f;
}

// Filters, seal-oil pumps and stator water pump of pair position i.
void Unidades(Planta& p, int i) {
    const auto u = static_cast<size_t>(i);
    // Ciclo_Filtro yields a value only on some ticks. That value becomes the differential-pressure
    // variable and takes 0.4 % of itself off the oil pressure, e.g. 50 takes 0.2 off 1.5, leaving
    // 1.3.
    if (const auto s =
            Ciclo_Filtro(p, p.Filtros_Aceite_Turbina[u], Perfil_Filtro_Aceite_Turbina, i)) {
        float& dif = Var(p, var::Presion_Dif_Filtro_Aceite_Turbina);
        dif = *s;
        p.Presion_Aceite_Turbina =
            Resta_Hasta_Cero(p.Presion_Aceite_Turbina, static_cast<double>(dif) * 0.4 / 100);
    }

    Equipo& aire = p.Bombas_Aceite_Aire[u];
    // Read before Ciclo_Equipo, so the decision follows how the pump entered the tick, not how the
    // cycle left it.
    const bool aire_parada = aire.Marcha == 0;
    Ciclo_Equipo(p, aire, Perfil_Aceite_Aire, i);
    if (aire_parada) {
        aire.Valor = 0;
    }

    Equipo& h2 = p.Bombas_Aceite_H2[u];
    const bool h2_parada = h2.Marcha == 0;
    Ciclo_Equipo(p, h2, Perfil_Aceite_H2, i);
    if (h2_parada) {
        Fuga_Hidrogeno(p);
    }

    // The stator water filter clogs only while water flows through it.
    Filtro& filtro_ae = p.Filtros_Agua_Estator[u];
    // The filter cycles when it is out of service, or when the no-stator-pump alarm is not active.
    if (filtro_ae.En_Servicio == 0 || !Alarma_Activa(p, alarma::Ninguna_Bomba_Agua_Estator)) {
        if (const auto s = Ciclo_Filtro(p, filtro_ae, Perfil_Filtro_Agua_Estator, i)) {
            float& dif = Var(p, var::Presion_Dif_Filtro_Agua_Estator);
            dif = *s;
            // E.g. a differential of 20 takes 0.2 off the nominal 5.
            p.Presion_Agua_Estator = std::max(0.0f, p.Presion_Agua_Estator - dif / 100.0f);
        }
    }

    Equipo& ae = p.Bombas_Agua_Estator[u];
    const bool ae_parada = ae.Marcha == 0;
    Ciclo_Equipo(p, ae, Perfil_Agua_Estator, i);
    float& tanque = Var(p, var::Nivel_Tanque_Agua_Estator);
    if (!ae_parada) {
        // Marcha is checked again because Ciclo_Equipo may already have stopped the pump; a
        // running pump is stopped once the tank falls below 5.
        if (ae.Marcha != 0 && tanque < 5) {
            Para_Equipo(ae);
        }
    } else {
        ae.Valor = 0;
        // A pump under repair is drained through the tank.
        if (ae.Reparacion > 0) {
            // Drains the tank at 100 % per hour for as long as the repair lasts.
            tanque = Resta_Hasta_Cero(tanque, Por_Tick(p, 100, 3600));
        }
    }
}

// The vacuum pump keeps its state in three fields of its own and runs the common cycle.
void Bomba_Vacio(Planta& p) {
    // Builds a temporary Equipo from the pump's own fields; fields not copied stay zero. The three
    // results are written back after the cycle.
    Equipo vacio{};
    vacio.Marcha = p.Bomba_Aceite_Vacio;
    vacio.Vida = p.Vida_Bomba_Vacio;
    vacio.Reparacion = p.Reparacion_Bomba_Vacio;
    const bool parada = vacio.Marcha == 0;
    Ciclo_Equipo(p, vacio, Perfil_Aceite_Vacio, 0);
    p.Bomba_Aceite_Vacio = vacio.Marcha;
    p.Vida_Bomba_Vacio = vacio.Vida;
    p.Reparacion_Bomba_Vacio = vacio.Reparacion;
    if (parada) {
        Fuga_Hidrogeno(p);
    }
}

void Alarma_Filtro(Planta& p, int16_t variable, int16_t alarma, int16_t mensaje) {
    const float suciedad = Var(p, variable);
    // Above 90 the alarm counts; the trip needs exactly 100 and a coupled generator, so 95 only
    // raises the alarm.
    if (suciedad > 90) {
        Cuenta_Alarma(p, alarma);
        if (suciedad == 100 && p.Acoplado != 0) {
            Dispara(p, mensaje);
        }
    } else {
        Quita_Alarma(p, alarma);
    }
}

void Tanque_Agua_Estator(Planta& p) {
    float& nivel = Var(p, var::Nivel_Tanque_Agua_Estator);
    // The level is capped at 100 before the purge, which empties a full tank in 300 s.
    nivel = std::min(nivel, 100.0f);
    if (p.Purga_Agua_Estator != 0) {
        nivel = Resta_Hasta_Cero(nivel, Por_Tick(p, 100, 300));
    }
    // One alarm per band; 40..50 is the normal band.
    int16_t banda = 0;
    // E.g. 35 gives the high/low alarm, 45 no alarm, and 70 the very-high alarm. One high/low
    // alarm covers both 30..40 and 50..60.
    if (nivel < 30) {
        banda = alarma::Muy_Bajo_Nivel_Tanque_A_Estator;
    } else if (nivel <= 40) {
        banda = alarma::Alto_Bajo_Nivel_Tanque_A_Estator;
    } else if (nivel <= 50) {
        banda = 0;
    } else if (nivel <= 60) {
        banda = alarma::Alto_Bajo_Nivel_Tanque_A_Estator;
    } else {
        banda = alarma::Muy_Alto_Nivel_Tanque_A_Estator;
    }
    // Each of the three alarms is set or cleared, so only the current band's alarm stays on; at 45
    // all three clear.
    for (int16_t a :
         {alarma::Muy_Bajo_Nivel_Tanque_A_Estator, alarma::Alto_Bajo_Nivel_Tanque_A_Estator,
          alarma::Muy_Alto_Nivel_Tanque_A_Estator}) {
        Alarma_Si(p, a, a == banda);
    }
    // A coupled generator trips outside 25..65, e.g. at a level of 22.
    if ((nivel > 65 || nivel < 25) && p.Acoplado != 0) {
        Dispara(p, Mensaje_Disparo_Tanque_Agua_Estator);
    }
}

// Hydrogen from the bottles: a full step while they hold one, otherwise what is left,
// `relacion` parts of gas per part of stock, as far as it fits below 100.
void Aporta_Hidrogeno(Planta& p, float& destino, double paso, double relacion) {
    const double stock = p.Botellas_H2;
    // With a step of 0.1 and relacion 5, a full step takes 0.02 of stock. If only 0.01 is left,
    // the gas given is min(0.05, room below 100) and the stock drops to 0 at most.
    if (paso / relacion < stock) {
        destino = CSng(static_cast<double>(destino) + paso);
        p.Botellas_H2 = CSng(stock - paso / relacion);
    } else {
        const double cabe = std::max(0.0, 100.0 - static_cast<double>(destino));
        const double dado = std::min(stock * relacion, cabe);
        destino = CSng(static_cast<double>(destino) + dado);
        p.Botellas_H2 = std::max(0.0f, CSng(stock - dado / relacion));
    }
    destino = std::min(destino, 100.0f);
}

void Hidrogeno(Planta& p) {
    // Written as a negation, so a NaN stock also raises the alarm.
    Alarma_Si(p, alarma::Baja_Presion_Botellas_H2, !(p.Botellas_H2 >= 35));

    // Feeding or purging the tank cushion moves 100 % in 3 minutes.
    const double r = Por_Tick(p, 100, 180);
    if (p.Aporte_H2_Tanque != 0) {
        Aporta_Hidrogeno(p, p.Hidrogeno_Tanque_AE, r, 5);
    }
    if (p.Purga_H2_Tanque != 0) {
        p.Hidrogeno_Tanque_AE = Resta_Hasta_Cero(p.Hidrogeno_Tanque_AE, r);
    }
    const double nivel = Var(p, var::Nivel_Tanque_Agua_Estator);
    float& presion_tanque = Var(p, var::Presion_H2_Tanque_Agua_Estator);
    // E.g. level 45 with 55 % hydrogen gives 1 × 0.45 × 1 = 0.45. A level below 22.5 holds the
    // level factor at 0.5.
    presion_tanque =
        CSng(std::max(0.5, nivel / 45) * 0.45 * static_cast<double>(p.Hidrogeno_Tanque_AE) / 55);
    const double pt = presion_tanque;
    // The alarm band is 0.3..0.6 exclusive; the trip band is wider, below 0.2 or above 0.7.
    Alarma_Si(p, alarma::Alta_Baja_Presion_A_Estator, !(pt > 0.3 && pt < 0.6));
    if ((pt > 0.7 || pt < 0.2) && p.Acoplado != 0) {
        Dispara(p, Mensaje_Disparo_Presion_H2_Tanque);
    }

    // The generator's feed or purge moves 100 % in 15 minutes, and one part of stock gives one
    // part of gas.
    const double v = Por_Tick(p, 100, 900);
    if (p.Aporte_H2_Alternador != 0) {
        Aporta_Hidrogeno(p, p.Hidrogeno_Alternador, v, 1);
    }
    if (p.Purga_H2_Alternador != 0) {
        p.Hidrogeno_Alternador = Resta_Hasta_Cero(p.Hidrogeno_Alternador, v);
    }
    float& presion = Var(p, var::Presion_Hidrogeno_Alternador);
    // 100 % hydrogen gives 5.04; uncoupled, no load correction or consumption follows.
    presion = CSng(static_cast<double>(p.Hidrogeno_Alternador) / 100 * 5.04);
    if (p.Acoplado == 0) {
        return;
    }
    // Below full load the gas is cooler and its pressure lower.
    const double carga = Var(p, var::Potencia_Suministrada);
    // No reduction at a load of 300; at 0 it takes 300/758 ≈ 0.40 off.
    presion = Resta_Hasta_Cero(presion, (300 - carga) / 758);
    const double ph = presion;
    Alarma_Si(p, alarma::Presion_H2_Alternador, !(ph > 2.5 && ph < 4.5));
    const double pps = p.Pasos_Por_Segundo;
    const double caldera = Var(p, var::Presion_Calderin);
    // Consumption follows drum pressure and doubles at 84 % hydrogen or more (18000 against
    // 36000); it triples when turbine oil is above 45.
    double consumo =
        p.Hidrogeno_Alternador >= 84 ? caldera / (pps * 18000) : caldera / (pps * 36000);
    if (Var(p, var::Temperatura_Aceite_Turbina) > 45) {
        consumo *= 3;
    }
    p.Hidrogeno_Alternador = Resta_Hasta_Cero(p.Hidrogeno_Alternador, consumo);
}

// A cosine of zero or below returns the active power unchanged rather than dividing by it.
float Aparente(float activa, float coseno) {
    return coseno > 0 ? activa / coseno : activa;
}

// Above 350 MVA the angle comes down a degree at a time until the apparent power fits
// or the angle is 0.
void Potencia_Reactiva(Planta& p) {
    if (p.Acoplado != 0) {
        // Each pass lowers the angle by one degree and recomputes. At angle 0 the cosine is 1, so
        // the apparent power equals the active power and the loop ends.
        while (p.Potencia_Aparente > Limite_Aparente && p.Angulo_Factor > 0) {
            p.Angulo_Factor = std::max(0.0f, p.Angulo_Factor - 1);
            p.Coseno_Fi = Coseno_Grados(p.Angulo_Factor);
            p.Potencia_Aparente = Aparente(p.Potencia_Generada, p.Coseno_Fi);
        }
    }
    // Always recomputed, so an uncoupled generator or one under the limit still gets this tick's
    // values.
    p.Coseno_Fi = Coseno_Grados(p.Angulo_Factor);
    p.Potencia_Aparente = Aparente(p.Potencia_Generada, p.Coseno_Fi);
    p.Reactiva_Generada = p.Potencia_Aparente * Seno_Grados(p.Angulo_Factor);
}

} // namespace

Camion_Entrega Entrega_H2(Planta& p) {
    return {p.Descargando_H2,       p.Camion_H2,         p.Camion_H2_Llegado,
            p.Posicion_Camion_H2,   p.Carga_Camion_H2,   p.Marcha_Camion_H2,
            p.Espera_Camion_H2,     p.Plazo_Descarga_H2, p.Camion_H2_Saliendo,
            p.C_Descarga_H2_Visible};
}

// The hydrogen order of the telephone's list; the stock it fills is Botellas_H2.
int16_t Pide_Hidrogeno(Planta& p) {
    return Pide_Entrega(p, Entrega_H2(p), Perfil_Entrega_H2, p.Botellas_H2,
                        p.Precio_Pedido_Hidrogeno, p.Precio_Hidrogeno);
}

void Simula_Alternador(Planta& p) {
    Inicio_Tick(p);
    // The two pair positions, 0 and 1.
    for (int i = 0; i < 2; ++i) {
        Unidades(p, i);
    }
    Alarma_Si(p, alarma::Vibraciones_Bomba_A_Estator,
              Var(p, var::Vibraciones_Bomba_Agua_Estator_1) > 50 ||
                  Var(p, var::Vibraciones_Bomba_Agua_Estator_2) > 50);
    Alarma_Si(p, alarma::Vibraciones_Bomba_Aceite_Aire,
              Var(p, var::Vibraciones_Bomba_Aceite_Aire_1) > 50 ||
                  Var(p, var::Vibraciones_Bomba_Aceite_Aire_2) > 50);
    Bomba_Vacio(p);
    Alarma_Filtro(p, var::Presion_Dif_Filtro_Aceite_Turbina,
                  alarma::Presion_Dif_Filtro_Aceite_Turbina, Mensaje_Disparo_Filtro_Aceite);
    Alarma_Filtro(p, var::Presion_Dif_Filtro_Agua_Estator, alarma::Presion_Dif_Filtro_Agua_Estator,
                  Mensaje_Disparo_Filtro_Agua_Estator);
    Tanque_Agua_Estator(p);
    Hidrogeno(p);
    // Delivery runs after this tick's consumption and feeds, and is allowed only while
    // Suministro_Permitido is set.
    Ciclo_Entrega(p, Entrega_H2(p), Perfil_Entrega_H2,
                  {p.Botellas_H2, p.Gasto_Hidrogeno, p.Precio_Pedido_Hidrogeno}, p.Espera_Camion,
                  p.Suministro_Permitido != 0);
    // Mirrors the stock into the variable table after delivery, so it shows this tick's final
    // value.
    Var(p, var::Botellas_Hidrogeno) = p.Botellas_H2;
    Potencia_Reactiva(p);
}

} // namespace brasalia
