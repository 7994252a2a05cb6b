/*
 * Simulates the grid side of the plant while the generator is coupled. Simula_Demanda counts down
 * to each new demand target, then ramps the demanded power toward it, and in regulation it steps
 * that target about a centre every even minute. Supervisa_Red turns the drum pressure into
 * generated power, compares it with the demand, and drains the active and reactive tolerances; an
 * exhausted tolerance ends regulation, trips the boiler or turbine, or holds back supplies.
 * Marca_Paso_Regulacion raises the even-minute flag once a second, and the demand step consumes
 * it, either as a regulated step or as a chance to offer regulation. The Pide_ functions answer
 * the operator's telephone requests with message numbers and change the same shared grid state.
 */
#include "plant/red/red.h"

#include "alarms/alarmas.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "economy/llamadas.h"
#include "plant/disparos/disparos.h"
#include "plant/vapor/vapor.h"
#include "store/planta.h"

#include <algorithm>
#include <cmath>

namespace brasalia {

namespace {

// Passed to Recibe_Llamada when regulation is offered.
constexpr int16_t Mensaje_Regulacion_Ofrecida = 293;

// Telephone answers.
constexpr int16_t Respuesta_Cambio_Aceptado = 1;
constexpr int16_t Respuesta_Demanda_Moviendose = 2;
constexpr int16_t Respuesta_No_Acoplado = 3;
constexpr int16_t Respuesta_Entra_Regulacion = 294;
constexpr int16_t Respuesta_No_Ofrecida = 295;
constexpr int16_t Respuesta_Deja_Regulacion = 297;
constexpr int16_t Respuesta_Regulacion_Ya = 298;

// Reactive deviation that eats the tolerance, MVAr.
constexpr float Umbral_Reactiva = 9;

// Returns a reference, so Supervisa_Red can write the uncoupled demand of 45 back into the
// variable table through it.
float& Demandada(Planta& p) {
    return p.Variables[var::Potencia_Demandada].Valor;
}

// 0.6 MW a second with slow inertia, 1.2 with fast, downwards when the demand already
// stands at or above the target.
float Rampa(const Planta& p, float demandada, float objetivo) {
    // The ramp is Factor_Inercia * 2.4 MW a second, split over the ticks of a second.
    // Factor_Inercia 25 gives 0.6 MW/s; with 4 ticks a second, that is 0.15 MW per tick.
    const double m = static_cast<double>(p.Factor_Inercia) * 240 / 100;
    const double paso = m / p.Pasos_Por_Segundo;
    return CSng(demandada >= objetivo ? -paso : paso);
}

// The demanded power factor: 1 where the draw gives 1 or more, or 0 over 0.
float Factor_Sorteado(float b, float divisor) {
    // The negated comparisons also send NaN to 1.
    if (!(b > 0) || !(divisor > 0)) {
        return 1;
    }
    const float f = b / divisor;
    return f > 0 && f < 1 ? f : 1.0f;
}

void Cambio_De_Demanda(Planta& p) {
    // Selling at the full price needs the full offer of 300 MW; any lower offer halves it.
    p.Precio_Venta = p.Potencia_Maxima == 300 ? p.Precio_Energia : p.Precio_Energia / 2;
    Quita_Alarma(p, alarma::Cambio_Carga_Demandada);
    p.Cuenta_Demanda = p.Periodo_Demanda;

    float objetivo = 0;
    if (p.Potencia_Maxima != 0) {
        // Seven draws in ten pick a random target from 51 up to the maximum, for example 51..200
        // for a maximum of 200. The rest take the maximum itself. The min caps a draw that lands
        // above a maximum under 51.
        if (Int(p.Rnd() * 10) >= 3) {
            objetivo = Int((p.Potencia_Maxima - 50) * p.Rnd()) + 51;
        } else {
            objetivo = p.Potencia_Maxima;
        }
        objetivo = std::min(objetivo, p.Potencia_Maxima);
    }
    p.Demanda_Objetivo = objetivo;

    const float suministrada = p.Variables[var::Potencia_Suministrada].Valor;
    const float b = suministrada >= objetivo ? suministrada : objetivo;
    // The divisor is b plus a random spread of up to 350 - (b + 23). For b = 200 it runs from 200
    // to 326, giving a factor from about 0.61 to 1. For b above 327, the divisor can fall below b,
    // and the factor becomes 1.
    const float divisor = Int(p.Rnd() * (350 - (b + 23))) + b;
    p.Factor_Potencia = Factor_Sorteado(b, divisor);
    p.Reactiva_Objetivo = Reactiva_De(objetivo, p.Factor_Potencia);

    p.Rampa_Demanda = Rampa(p, Demandada(p), objetivo);
    // The auxiliary cooling drains 100 over 6000 to 8999 seconds' worth of ticks.
    const double segundos = static_cast<double>(Int(p.Rnd() * 3000)) + 6000;
    p.Consumo_Refrig_Aux = CSng(100.0 / (segundos * p.Pasos_Por_Segundo));

    p.Regulacion = Falso;
    p.Regulacion_Ofrecida = Falso;
    p.Regulacion_Abandonada = Falso;
    // Each new demand ends any regulation and clears the abandonment. The regulated centre is the
    // target capped at 277.
    p.Base_Regulacion = std::min(objetivo, 277.0f);
    p.Precio_Venta_Regulada = p.Precio_Venta * 1.05;
}

// In the regulated market the demand steps about its centre every even minute.
void Paso_Regulado(Planta& p) {
    p.Regulacion_Ofrecida = Falso;
    // The amplitude is recomputed on every call. A centre of 277 gives Int(13 * 1.8) = 23 MW.
    p.Amplitud_Regulacion = CInt(Int(static_cast<double>(Int(p.Base_Regulacion / 20)) * 1.8));
    if (p.Paso_Regulacion == 0) {
        return;
    }
    p.Paso_Regulacion = Falso;
    p.Aviso_Cambio_Carga = Verdadero;
    // The step goes down or up with equal odds, by a random whole number of MW below the
    // amplitude.
    const bool baja = Int(p.Rnd() * 10) >= 5;
    const float salto = Int(static_cast<float>(p.Amplitud_Regulacion) * p.Rnd());
    p.Demanda_Objetivo = baja ? p.Base_Regulacion - salto : p.Base_Regulacion + salto;
    p.Rampa_Demanda = Rampa(p, Demandada(p), p.Demanda_Objetivo);
    p.Reactiva_Objetivo = Reactiva_De(p.Demanda_Objetivo, p.Factor_Potencia);
}

void Ofrece_Regulacion(Planta& p) {
    const float demandada = Demandada(p);
    // Regulation is offered only with the demand within 3 MW of its target, above 190 MW, not left
    // since the last change and not already in regulation.
    if (!(std::fabs(demandada - p.Demanda_Objetivo) < 3) || p.Regulacion_Abandonada != 0 ||
        !(demandada > 190) || p.Regulacion != 0) {
        return;
    }
    // The 40% draw succeeds only on an even-minute flag, and the flag is cleared whenever the
    // conditions hold. So there is at most one chance per even minute.
    const bool sorteo = Int(p.Rnd() * 100) < 40;
    if (sorteo && p.Regulacion_Ofrecida == 0 && p.Paso_Regulacion != 0) {
        p.Regulacion_Ofrecida = Verdadero;
        Recibe_Llamada(p, Mensaje_Regulacion_Ofrecida);
    }
    p.Paso_Regulacion = Falso;
}

void Supervisa_Reactiva(Planta& p) {
    // With an offer of 0 the reactive power is not watched, and the tolerance is kept full. The
    // alarm is cleared only by an error below the threshold, so unwatched it keeps its last state.
    p.Error_Reactiva = std::fabs(p.Reactiva_Generada - p.Reactiva_Demandada);
    const bool vigilada = p.Potencia_Maxima > 0;
    if (vigilada && p.Error_Reactiva >= Umbral_Reactiva) {
        p.Tolerancia_Reactiva =
            Satura16(int64_t{p.Tolerancia_Reactiva} - Perdida_Tolerancia_Reactiva);
        p.Desvio_Reactiva = Verdadero;
        // The alarm sounds once less than 120 seconds of tolerance remain.
        if (p.Tolerancia_Reactiva < int32_t{p.Pasos_Por_Segundo} * 120) {
            Cuenta_Alarma(p, alarma::Desvio_Potencia_Reactiva);
        }
    } else {
        p.Desvio_Reactiva = Falso;
        p.Tolerancia_Reactiva = p.Tolerancia_Base;
    }
    if (p.Error_Reactiva < Umbral_Reactiva) {
        Quita_Alarma(p, alarma::Desvio_Potencia_Reactiva);
    }
    if (vigilada && p.Tolerancia_Reactiva < 1) {
        // The suppliers hear of it: no deliveries for a while.
        p.Tolerancia_Reactiva = p.Tolerancia_Base;
        p.Espera_Suministro = p.Espera_Camion;
        p.Suministro_Permitido = Falso;
    }
}

// Ticks of active tolerance a deviation of d MW costs; -1 empties it at once.
int Perdida_Tolerancia(bool regulacion, float d) {
    // For example, a 20 MW deviation costs 12 ticks per tick in regulation and 6 outside it.
    // Deviations under 4 MW, or under 9 MW outside regulation, cost nothing.
    if (d > 35) {
        return -1;
    }
    if (regulacion) {
        return d > 25 ? 24 : d > 17 ? 12 : d > 10 ? 9 : d >= 4 ? 3 : 0;
    }
    return d > 25 ? 12 : d > 17 ? 6 : d >= 9 ? 1 : 0;
}

void Supervisa_Activa(Planta& p, float d) {
    const bool regulacion = p.Regulacion != 0;
    const int perdida = Perdida_Tolerancia(regulacion, d);
    if (perdida < 0) {
        p.Tolerancia_Activa = 0;
    } else {
        p.Tolerancia_Activa = Satura16(int64_t{p.Tolerancia_Activa} - perdida);
    }
    // The alarm threshold is 3 MW in regulation and 9 MW outside it. Below it the tolerance is
    // refilled, so only an unbroken deviation can exhaust it.
    if (d >= (regulacion ? 3.0f : 9.0f)) {
        p.Desvio_Activa = Verdadero;
        Cuenta_Alarma(p, alarma::Desvio_Potencia_Suministrada);
    } else {
        p.Desvio_Activa = Falso;
        p.Tolerancia_Activa = p.Tolerancia_Base;
        Quita_Alarma(p, alarma::Desvio_Potencia_Suministrada);
    }
    if (p.Tolerancia_Activa >= 1) {
        return;
    }
    // An exhausted tolerance is refilled, then costs the regulation. Outside regulation, it trips
    // the boiler if generation is above demand and the turbine otherwise.
    p.Tolerancia_Activa = p.Tolerancia_Base;
    if (regulacion) {
        p.Regulacion = Falso;
        p.Regulacion_Ofrecida = Falso;
        p.Regulacion_Abandonada = Verdadero;
        Recibe_Llamada(p, Mensaje_Regulacion_Perdida);
    } else if (p.Potencia_Generada > Demandada(p)) {
        Recibe_Llamada(p, Mensaje_Disparo_Sobrepresion);
        Disparar_Caldera(p, true);
    } else {
        Recibe_Llamada(p, Mensaje_Disparo_Potencia_Corta);
        Disparar_Turbina(p, true);
    }
}

} // namespace

// Gives other areas the per-tick cost of the present active deviation, from the same table that
// supervision uses.
int Perdida_Tolerancia_Activa(const Planta& p) {
    const float e = p.Potencia_Generada - p.Variables[var::Potencia_Demandada].Valor;
    return Perdida_Tolerancia(p.Regulacion != 0, std::fabs(e));
}

// Q = sqrt(S² − P²) with S = P / factor. For example, P = 100 and a factor of 0.8 give S = 125 and
// Q = 75. A factor outside (0,1) gives 0.
float Reactiva_De(float activa, float factor) {
    if (!(factor > 0 && factor < 1)) {
        return 0;
    }
    const double a = activa;
    const double aparente = a / static_cast<double>(factor);
    return CSng(std::sqrt(std::max(0.0, aparente * aparente - a * a)));
}

void Simula_Demanda(Planta& p) {
    if (p.Acoplado == 0) {
        p.Demanda_Objetivo = 0;
        p.Carga_Acoplamiento = 12.5f;
        return;
    }
    // The countdown alarm sounds under 11 seconds to the change. A negative count draws a new
    // demand.
    p.Cuenta_Demanda = Satura16(int64_t{p.Cuenta_Demanda} - 1);
    if (static_cast<double>(p.Cuenta_Demanda) / p.Pasos_Por_Segundo < 11) {
        Cuenta_Alarma(p, alarma::Cambio_Carga_Demandada);
    }
    if (p.Cuenta_Demanda < 0) {
        Cambio_De_Demanda(p);
    }
    if (p.Regulacion != 0) {
        Paso_Regulado(p);
    }
    float& demandada = Demandada(p);
    demandada += p.Rampa_Demanda;
    // The ramp's sign picks which side counts as overshooting, and the demand snaps to the target
    // there.
    if ((p.Rampa_Demanda >= 0 && demandada > p.Demanda_Objetivo) ||
        (p.Rampa_Demanda < 0 && demandada < p.Demanda_Objetivo)) {
        demandada = p.Demanda_Objetivo;
    }
    Ofrece_Regulacion(p);
    p.Reactiva_Demandada = Reactiva_De(demandada, p.Factor_Potencia);
}

void Supervisa_Carga(Planta& p) {
    p.C_Acoplar_Visible = Falso;
    p.Cuenta_Acoplar = 0;
    // Generated power is the drum pressure's percentage of 360 MW: a pressure of 50 gives 180 MW.
    // The needle turns 180 degrees for a 35 MW deviation.
    p.Potencia_Generada =
        CSng(static_cast<double>(p.Variables[var::Presion_Calderin].Valor) * 360 / 100);
    const float e = p.Potencia_Generada - Demandada(p);
    p.Aguja_Desvio = CInt(Int(static_cast<double>(e) * 180 / 35));
    Supervisa_Reactiva(p);
    Supervisa_Activa(p, std::fabs(e));
}

void Supervisa_Red(Planta& p) {
    if (p.Acoplado != 0) {
        Supervisa_Carga(p);
    } else {
        Quita_Alarma(p, alarma::Desvio_Potencia_Suministrada);
        Quita_Alarma(p, alarma::Desvio_Potencia_Reactiva);
        p.Desvio_Activa = Falso;
        p.Desvio_Reactiva = Falso;
        // Uncoupled, the grid holds no deviations, tries coupling, and shows a demand of 45 MW.
        Prueba_Acoplamiento(p);
        p.Potencia_Generada = 0;
        Demandada(p) = 45;
        p.Aguja_Desvio = 0;
    }
    p.Variables[var::Potencia_Suministrada].Valor = p.Potencia_Generada;
}

// Any offer under 300 MW raises the limited-load alarm and ends regulation with a call. It does
// not mark regulation as abandoned.
void Vigila_Carga_Maxima(Planta& p) {
    if (p.Potencia_Maxima >= 300) {
        Quita_Alarma(p, alarma::Carga_Maxima_Limitada);
        return;
    }
    Cuenta_Alarma(p, alarma::Carga_Maxima_Limitada);
    if (p.Regulacion != 0) {
        p.Regulacion = Falso;
        p.Regulacion_Ofrecida = Falso;
        Recibe_Llamada(p, Mensaje_Regulacion_Perdida);
    }
}

void Marca_Paso_Regulacion(Planta& p) {
    // The clock has just turned a minute when its seconds read 0.
    if (p.Reloj.segundos == 0 && p.Reloj.minutos % 2 == 0) {
        // The flag stays set until Paso_Regulado or Ofrece_Regulacion consumes it.
        p.Paso_Regulacion = Verdadero;
    }
}

void Acopla_Red(Planta& p) {
    p.Regulacion = Falso;
    p.Regulacion_Ofrecida = Falso;
    p.Regulacion_Abandonada = Falso;
    p.Demanda_Objetivo = 45;
    // The first demand after coupling is 45 MW, with reactive power set by the present angle. At
    // 33 degrees, that is about 29.2 MVAr and a factor of about 0.84.
    const double reactiva = 45 * std::tan(static_cast<double>(Radianes(p.Angulo_Factor)));
    p.Reactiva_Objetivo = CSng(reactiva);
    p.Factor_Potencia = CSng(45 / std::sqrt(45.0 * 45.0 + reactiva * reactiva));
    p.Cuenta_Demanda = p.Periodo_Demanda;
}

int16_t Pide_Cambio_Demanda(Planta& p) {
    if (p.Acoplado == 0) {
        return Respuesta_No_Acoplado;
    }
    // A change is accepted only once the demand has settled on its target. It then comes 12
    // seconds later.
    if (Demandada(p) != p.Demanda_Objetivo) {
        return Respuesta_Demanda_Moviendose;
    }
    p.Cuenta_Demanda = Satura16(int64_t{p.Pasos_Por_Segundo} * 12);
    return Respuesta_Cambio_Aceptado;
}

int16_t Pide_Entrar_Regulacion(Planta& p) {
    if (p.Acoplado == 0) {
        return Respuesta_No_Acoplado;
    }
    if (p.Regulacion != 0) {
        return Respuesta_Regulacion_Ya;
    }
    // Entry needs an offer still standing, and returns 294 when it succeeds.
    if (p.Regulacion_Ofrecida == 0) {
        return Respuesta_No_Ofrecida;
    }
    p.Regulacion = Verdadero;
    return Respuesta_Entra_Regulacion;
}

int16_t Pide_Dejar_Regulacion(Planta& p) {
    if (p.Acoplado == 0) {
        return Respuesta_No_Acoplado;
    }
    // The same answer code serves both "already in" and "not in" regulation. Leaving marks
    // regulation abandoned, which blocks new offers until the next demand change.
    if (p.Regulacion == 0) {
        return Respuesta_Regulacion_Ya;
    }
    p.Regulacion = Falso;
    p.Regulacion_Abandonada = Verdadero;
    return Respuesta_Deja_Regulacion;
}

} // namespace brasalia
