// The precipitator fields: each field that is on takes 40 % of the dust entering its
// pair into its two hoppers. What leaves the last pair raises the opacity alarms and
// limits the load the unit may carry.

#include "alarms/alarmas.h"
#include "alarms/partes.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "economy/cuentas.h"
#include "economy/llamadas.h"
#include "plant/ceniza/ceniza.h"
#include "plant/ceniza/pasos_ceniza.h"
#include "plant/comun/equipo.h"
#include "plant/comun/kit.h"
#include "plant/disparos/disparos.h"
#include "store/planta.h"

#include <algorithm>
#include <string>

namespace brasalia {

// The life in ticks is base plus Int(base × Rnd()), with base = 1.5 × Vida_Base; e.g. Vida_Base
// 1000 and Rnd() 0.5 give 750 + 1500 = 2250.
int32_t Vida_Campo(Planta& p) {
    const double base = 1.5 * p.Vida_Base;
    return CLng(Int(base * static_cast<double>(p.Rnd())) + base);
}

// Switches field k off with reparacion ticks to count down. The message number is offset by k, so
// field messages sit in consecutive slots, while the part names the field 1-based.
void Averia_Campo(Planta& p, int k, int32_t reparacion) {
    Campo& c = p.Campos[static_cast<size_t>(k)];
    c.Reparacion = reparacion;
    c.Marcha = Falso;
    Recibe_Llamada(p, static_cast<int16_t>(Mensaje_Campo_Averiado + k));
    Anota_Parte(p, "REPARANDO CAMPO Nº" + std::to_string(k + 1), false, c.Reparacion);
}

namespace {

float& Amperaje(Planta& p, int k) {
    return p.Variables[static_cast<size_t>(var::Amperaje_Alambres_Campo_1 + k)].Valor;
}

// An off field shows zero needle and current and counts its repair down. A running field adds
// auxiliary cost, counts as in service and spends one tick of life, failing once that life drops
// below zero.
void Simula_Estado_Campos(Planta& p) {
    int en_servicio = 0;
    bool alto_amperaje = false;
    const int32_t fin_vida = int32_t{p.Pasos_Por_Segundo} * 1200;
    for (int k = 0; k < Numero_Campos; ++k) {
        Campo& c = p.Campos[static_cast<size_t>(k)];
        float& amperaje = Amperaje(p, k);
        if (c.Marcha == 0) {
            c.Aguja = 0;
            amperaje = 0;
            if (Cuenta_Reparacion(c.Reparacion)) {
                Recibe_Llamada(p, static_cast<int16_t>(Mensaje_Campo_Reparado + k));
                Anota_Parte(p, "REPARADO CAMPO Nº" + std::to_string(k + 1), true, 0);
            }
            continue;
        }
        p.Coste_Consumo_Auxiliar += Coste_Por_Tick(p, Clase_Coste::Aux_50);
        ++en_servicio;
        if (c.Vida < fin_vida) {
            // Over the last 20 minutes of life the wire current climbs from 50 to 100.
            c.Aguja = Aguja_Fin_Vida(p, c.Vida);
            // resto is the seconds already spent in the last 1200. E.g. at 10 steps per second,
            // Vida 6000 leaves 600 s, so resto is 600, w is 50 and the current is 75; at Vida 0, w
            // is 100 and the current is 100, so the alarm holds only past the midpoint.
            const double resto = 1200.0 - static_cast<double>(c.Vida) / p.Pasos_Por_Segundo;
            const int16_t w = CInt(resto / 12.0);
            amperaje = CSng(w / 2.0 + 50.0);
            alto_amperaje = alto_amperaje || w > 50;
        } else {
            c.Aguja = 50;
            amperaje = 50;
        }
        c.Vida -= 1;
        // The next life is drawn before the failure is reported. When Llena_Tolvas sets Vida to 0,
        // this branch fires on the following tick.
        if (c.Vida < 0) {
            c.Vida = Vida_Campo(p);
            Averia_Campo(p, k, Sorteo(p, p.Vida_Base));
        }
    }
    Alarma_Si(p, alarma::Algun_Campo_Quitado, en_servicio < Numero_Campos);
    Alarma_Si(p, alarma::Alto_Amperaje_Alambres_Campos, alto_amperaje);
}

// The maximum load the emissions allow at r % of the dust passing: Int(400 / r) x 3.6,
// at most 300. With nothing passing there is nothing to limit.
float Potencia_Permitida(double r) {
    if (!(r > 0)) {
        return 300;
    }
    // E.g. r 10: 400/10 = 40, × 3.6 = 144. r 30: Int(13.33) = 13, × 3.6 = 46.8, Int 46, below the
    // 50 that trips the boiler. r 2 gives 720, capped at 300.
    return CSng(std::min(Int(Int(400.0 / r) * 360.0 / 100.0), 300.0));
}

// The dust entering is the drum pressure capped at 100. Pairs run in order, each running field
// capturing 40 % of what entered its pair. With all eight on, 100 becomes 20, 4, 0.8 and 0.16; an
// off pair passes its input untouched.
void Simula_Polvo(Planta& p) {
    const float carga = std::min(p.Variables[var::Presion_Calderin].Valor, 100.0f);
    float entra = carga;
    for (int par = 0; par < Numero_Campos / 2; ++par) {
        float captado = 0;
        for (int k = 2 * par; k < 2 * par + 2; ++k) {
            Campo& c = p.Campos[static_cast<size_t>(k)];
            c.Captura = c.Marcha != 0 ? CSng(0.4 * static_cast<double>(entra)) : 0.0f;
            captado += c.Captura;
        }
        entra -= captado;
    }
    p.Polvo_Residual = entra;

    const float polvo = p.Polvo_Residual;
    // Each branch clears the other alarm, so at most one opacity alarm counts: 2..3.5 is high,
    // above 3.5 very high.
    if (polvo >= 2 && polvo <= 3.5f) {
        Quita_Alarma(p, alarma::Muy_Alta_Opacidad);
        Cuenta_Alarma(p, alarma::Alta_Opacidad);
    } else if (polvo > 3.5f) {
        Quita_Alarma(p, alarma::Alta_Opacidad);
        Cuenta_Alarma(p, alarma::Muy_Alta_Opacidad);
    } else {
        Quita_Alarma(p, alarma::Muy_Alta_Opacidad);
        Quita_Alarma(p, alarma::Alta_Opacidad);
    }

    // With no load the ratio below would divide by zero, so the allowed load is zeroed instead.
    if (!(carga > 0)) {
        p.Potencia_Emisiones = 0;
        return;
    }
    const double r = static_cast<double>(polvo) * 100.0 / static_cast<double>(carga);
    p.Potencia_Emisiones = Potencia_Permitida(r);
    // Only while coupled, and only ever lowering Potencia_Maxima; if demand then exceeds it,
    // Cuenta_Demanda gets 12 seconds of ticks.
    if (p.Acoplado != 0 && p.Potencia_Maxima > p.Potencia_Emisiones) {
        p.Potencia_Maxima = p.Potencia_Emisiones;
        if (p.Potencia_Maxima < p.Variables[var::Potencia_Demandada].Valor) {
            p.Cuenta_Demanda = Satura16(int64_t{p.Pasos_Por_Segundo} * 12);
        }
        if (p.Potencia_Maxima < 50) {
            Recibe_Llamada(p, Mensaje_Disparo_Opacidad);
            Disparar_Caldera(p, true);
        }
    }
}

// Hopper h sits under field h/2 and takes half its capture, scaled by 5 / (Llenado × steps per
// second). E.g. capture 40, Llenado 1000 and 10 steps per second add 20 / 10000 × 5 = 0.01 % per
// tick. Llenado is floored at 1 for the division.
void Llena_Tolvas(Planta& p) {
    float maximo = 0;
    for (int h = 0; h < Numero_Tolvas_Ceniza; ++h) {
        Tolva& t = p.Tolvas_Ceniza[static_cast<size_t>(h)];
        Campo& c = p.Campos[static_cast<size_t>(h / 2)];
        const double llenado = std::max<int16_t>(t.Llenado, 1);
        t.Nivel = CSng(static_cast<double>(t.Nivel) + static_cast<double>(c.Captura) / 2.0 /
                                                          (llenado * p.Pasos_Por_Segundo) * 5.0);
        if (t.Nivel > 100) {
            // An overfull hopper shorts its field: it fails in the next tick.
            t.Nivel = 100;
            c.Vida = 0;
        }
        maximo = std::max(maximo, t.Nivel);
    }
    // The highest hopper sets one of the three level alarms: service, high, very high.
    constexpr int16_t servicio = alarma::Nivel_Servicio_Tolvas_Ceniza;
    constexpr int16_t alto = alarma::Alto_Nivel_Tolvas_Ceniza;
    constexpr int16_t muy_alto = alarma::Muy_Alto_Nivel_Tolvas_Ceniza;
    if (maximo > 90) {
        Cuenta_Alarma(p, muy_alto);
        Quita_Alarma(p, alto);
        Quita_Alarma(p, servicio);
    } else if (maximo > 80) {
        Cuenta_Alarma(p, alto);
        Quita_Alarma(p, muy_alto);
        Quita_Alarma(p, servicio);
    } else if (maximo >= 50) {
        Cuenta_Alarma(p, servicio);
        Quita_Alarma(p, muy_alto);
        Quita_Alarma(p, alto);
    } else {
        Quita_Alarma(p, servicio);
        Quita_Alarma(p, alto);
        Quita_Alarma(p, muy_alto);
    }
}

} // namespace

// Order matters: Simula_Polvo reads this tick's Marcha, Llena_Tolvas reads the Captura just set,
// and a hopper's Vida 0 is acted on by the next tick's state step.
void Simula_Campos(Planta& p) {
    Simula_Estado_Campos(p);
    Simula_Polvo(p);
    Llena_Tolvas(p);
}

} // namespace brasalia
