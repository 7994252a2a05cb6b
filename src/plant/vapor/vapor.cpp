/*
 * Simulates, each tick, the steam drawn from the drum. Simula_Vapor converts the steam flow into
 * level-% per tick and moves the condenser vacuum towards a target set by circulating flow,
 * ejectors and drained heaters. It then condenses the steam and returns it to the condenser and
 * deaerator, less leaks and a loss. Turbine start-up is a chain of counters: HP admission starts
 * Cuenta_AP, which holds Cuenta_MP full until it ends; Cuenta_MP then counts down to allow MP
 * steam. With MP steam in, the extractions fill the heaters and record each share in an
 * Extracciones value, which Drenajes reads in the same tick to drain them.
 */
#include "plant/vapor/vapor.h"

#include "alarms/alarmas.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "economy/llamadas.h"
#include "plant/comun/kit.h"
#include "plant/condensado/condensado.h"
#include "plant/disparos/disparos.h"
#include "store/planta.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brasalia {

namespace {

constexpr int16_t Mensaje_AP_Listo = 107;     // service-ejector steam available
constexpr int16_t Mensaje_MP_Permitido = 108; // MP steam may go in; one minute to couple
constexpr int16_t Mensaje_Eyector_Arranque = 109;

constexpr float Temperatura_Fria = 30;

float& Var(Planta& p, int n) {
    return p.Variables[n].Valor;
}

// Heater h: 0, 1 LP heaters 1-2; 2, 3 HP heaters 1-2. Its drain controller is h.
Equipo& Calentador(Planta& p, int h) {
    return h < 2 ? p.Calentadores_BP[static_cast<size_t>(h)]
                 : p.Calentadores_AP[static_cast<size_t>(h - 2)];
}

// What the extraction model leaves for the drains: each heater's extraction this tick
// in level-% per tick, and whether its valve was open to take it.
struct Extracciones {
    // e is zero and abierta false for any heater whose valve was shut this tick.
    std::array<float, 4> e{};
    std::array<bool, 4> abierta{};
};

void Objetivo_Vacio(Planta& p) {
    // The target is (50 − circulating flow)·2: flow 100 gives −100 (full vacuum), flow 50 gives 0,
    // and no flow gives 100.
    float objetivo = (50 - Var(p, var::Caudal_Agua_Circulacion)) * 2;
    // Without the start-up ejector, a worse (higher) ejector degradation replaces the flow-based
    // target.
    if (p.Eyector_Arranque == 0 && p.Degradacion_Eyectores > 0 &&
        p.Degradacion_Eyectores > objetivo) {
        objetivo = p.Degradacion_Eyectores;
    }
    // An empty heater with its drain open lets air into the condenser.
    for (int h = 0; h < 4; ++h) {
        // An empty heater with its drain open forces 100, overriding both earlier values.
        if (Calentador(p, h).Cuenta == 0 &&
            p.Drenajes_Calentadores[static_cast<size_t>(h)].Ajuste > 0) {
            objetivo = 100;
        }
    }
    Acota(objetivo, -100, 100);
    p.Objetivo_Vacio = objetivo;
}

// Under vacuum the steam condenses and what was held back is released; without it
// part of the steam stays uncondensed.
float Condensa(Planta& p, float s) {
    float c = s;
    // For s = 10 and Vacio = −60, l = 6: all 10 condenses plus up to 6 of the held steam. For
    // Vacio = 40, l = 4: c = 6 and 4 is added to Vapor_Retenido.
    const float l = std::fabs(s / 100 * p.Vacio);
    if (p.Vacio < 0) {
        if (p.Vapor_Retenido > 0) {
            const float liberado = std::min(l, p.Vapor_Retenido);
            c += liberado;
            p.Vapor_Retenido -= liberado;
        }
    } else {
        c = std::max(0.0f, c - l);
        p.Vapor_Retenido += s - c;
    }
    // 18 % of what condenses is sent straight to the deaerator.
    p.Condensado_Desgasificador = c * 18 / 100;
    return c;
}

void Eyector_De_Arranque(Planta& p) {
    // At drum pressure of 2.3 or less, or once coupled, the start-up ejector is shut and its
    // button hidden.
    if (static_cast<double>(Var(p, var::Presion_Calderin)) <= 2.3 || p.Acoplado != 0) {
        p.C_Eyect_Arr_Visible = Falso;
        p.Eyector_Arranque = Falso;
        return;
    }
    // Cuenta_AP still equals its full 120 s value only on the first tick after HP admission,
    // because Vapor_Turbina runs later in the tick. The reminder therefore comes once, and only if
    // the ejector is off.
    if (p.Cuenta_AP == int32_t{p.Pasos_Por_Segundo} * 120 && p.Eyector_Arranque == 0) {
        Recibe_Llamada(p, Mensaje_Eyector_Arranque);
    }
    p.C_Eyect_Arr_Visible = Booleano(p.Sirena_Valvulas == 0);
}

// The condensed steam returns to the condenser, less the boiler leaks and a constant
// loss; 18 % of it went straight to the deaerator.
void Retorno_Y_Fugas(Planta& p, float c) {
    // Parte_Fugas is read before the leak timer counts down. The alarm needs a share of at least 6
    // % while Soplando is 0.
    const int16_t parte = Parte_Fugas(p);
    p.Tiempo_Fugas = std::max(p.Tiempo_Fugas - 1, 0);
    Alarma_Si(p, alarma::Fugas_Caldera, !(parte < 6 || p.Soplando != 0));
    // Leak = pressure·share/100/1870. Pressure 100 with a 50 % share gives ≈ 0.0267 per tick,
    // above the 223/15000 ≈ 0.0149 excess-consumption limit.
    const float fuga = Var(p, var::Presion_Calderin) * static_cast<float>(parte) / 100 / 1870;
    c -= fuga;
    c = CSng(static_cast<double>(c) - 9.0 / 5000.0);
    c = std::max(c, 0.0f);
    float& condensador = Var(p, var::Nivel_Condensador);
    float& desgasificador = Var(p, var::Nivel_Desgasificador);
    // The deaerator share is taken off the condenser's gain and added to the deaerator; both
    // levels stay within 0..100.
    condensador = std::clamp(condensador + c - p.Condensado_Desgasificador, 0.0f, 100.0f);
    desgasificador = std::clamp(desgasificador + p.Condensado_Desgasificador, 0.0f, 100.0f);
    Alarma_Si(p, alarma::Consumo_Agua_Exceso, fuga > CSng(223.0 / 15000.0));
}

void Temperaturas_Frias(Planta& p) {
    p.Temperaturas_BP.fill(Temperatura_Fria);
    p.Temperaturas_AP.fill(Temperatura_Fria);
}

// The extraction valves close and their buttons go; with_eyectores the service
// ejectors' steam too.
void Cierra_Extracciones(Planta& p, bool eyectores) {
    // When eyectores is false, the service ejectors keep their steam; only the extraction valves
    // close.
    for (size_t i = 0; i < 2; ++i) {
        if (eyectores) {
            p.Eyectores[i].Servicio = Falso;
            p.C_Eyect_VAP_Visible[i] = Falso;
        }
        p.Calentadores_BP[i].Servicio = Falso;
        p.C_Cal_BP_VAP_Visible[i] = Falso;
        p.Calentadores_AP[i].Servicio = Falso;
        p.C_Cal_AP_VAP_Visible[i] = Falso;
    }
    // LP index 2, the deaerator steam, sits outside the loop because the other sets have only two
    // entries.
    p.Calentadores_BP[2].Servicio = Falso;
    p.C_Cal_BP_VAP_Visible[2] = Falso;
}

// A heater fills with its share of the steam; full, it closes its own extraction.
void Extrae(Planta& p, Extracciones& x, int h, float s, int16_t& visible) {
    Equipo& c = Calentador(p, h);
    if (c.Servicio == 0) {
        return;
    }
    // Each heater takes a share of the steam: LP1 2 %, LP2 4 %, HP1 8 %, HP2 10 %.
    const int porcentaje = h < 2 ? 2 * h + 2 : 2 * (h - 2) + 8;
    x.e[static_cast<size_t>(h)] = s * static_cast<float>(porcentaje) / 100;
    x.abierta[static_cast<size_t>(h)] = true;
    // The level rises ten times the extraction. For s = 5, HP2 takes 0.5 and gains 5.
    c.Cuenta += x.e[static_cast<size_t>(h)] * 10;
    // At 100 the heater closes its own valve and hides its button.
    if (c.Cuenta >= 100) {
        c.Cuenta = 100;
        c.Servicio = Falso;
        visible = Falso;
    }
}

// The extraction steam and the feedwater temperatures it gives along the heater train.
void Modelo_Extracciones(Planta& p, float s, Extracciones& x) {
    // Each heater in service adds its rise to the outlet before it. A heater out of service passes
    // that outlet on unchanged, and the chain starts from 30.
    const float k = Factor_Caudal(p);
    Extrae(p, x, 0, s, p.C_Cal_BP_VAP_Visible[0]);
    Extrae(p, x, 1, s, p.C_Cal_BP_VAP_Visible[1]);
    auto& bp = p.Temperaturas_BP;
    bp[0] = x.abierta[0] ? x.e[0] * k * 18 + 30 : 30.0f;
    bp[1] = x.abierta[1] ? k * x.e[1] * 10 + (x.abierta[0] ? bp[0] : 30.0f) : bp[0];
    bp[2] = bp[1];
    // The deaerator adds s·6 %·k·6 when its steam is in, and the HP temperatures build on its
    // outlet.
    if (p.Calentadores_BP[2].Servicio != 0) {
        bp[2] = bp[1] + s * 6 / 100 * k * 6;
    }
    Extrae(p, x, 2, s, p.C_Cal_AP_VAP_Visible[0]);
    Extrae(p, x, 3, s, p.C_Cal_AP_VAP_Visible[1]);
    auto& ap = p.Temperaturas_AP;
    ap[0] = x.abierta[2] ? x.e[2] * k * 6 + bp[2] : bp[2];
    ap[1] = x.abierta[3] ? k * x.e[3] * 5 + (x.abierta[2] ? ap[0] : bp[2]) : ap[0];
    // The economiser inlet takes the outlet of the last open HP heater, or the deaerator's if
    // neither is open.
    ap[2] = bp[2];
    if (x.abierta[2]) {
        ap[2] = ap[0];
    }
    if (x.abierta[3]) {
        ap[2] = ap[1];
    }
}

// HP admission, the HP warming count, the wait for MP, MP admission and extractions.
void Vapor_Turbina(Planta& p, float s, Extracciones& x) {
    const double presion = Var(p, var::Presion_Calderin);
    // With Potencia_Maxima 0 the turbine trips without a call; otherwise only a coupled unit
    // trips, with a call. Either way the buttons and extractions go and the targets return to
    // cold.
    if (presion <= 5.5 || Alarma_Activa(p, alarma::Disparo_Caldera)) {
        if (p.Potencia_Maxima == 0) {
            Disparar_Turbina(p, false);
        } else if (p.Acoplado != 0) {
            Recibe_Llamada(p, Mensaje_Disparo_Sin_Presion_AP);
            Disparar_Turbina(p, true);
        }
        p.C_Vap_AP_Visible = Falso;
        p.C_Vap_MP_Visible = Falso;
        Cierra_Extracciones(p, true);
        Temperaturas_Frias(p);
        return;
    }
    if (p.Vapor_AP == 0) {
        p.Vapor_MP = Falso;
        p.C_Vap_MP_Visible = Falso;
        Cierra_Extracciones(p, true);
        // Without HP steam the HP button blinks with Parpadeo, unless Sirena_Valvulas is set.
        p.C_Vap_AP_Visible = Booleano(p.Parpadeo != 0 && p.Sirena_Valvulas == 0);
        Temperaturas_Frias(p);
        return;
    }
    p.C_Vap_AP_Visible = Verdadero;
    // While Cuenta_AP runs, Cuenta_MP is refilled to 240 s each tick. At 10 steps per second that
    // is 1200 ticks of HP warming, then 2400 ticks of MP wait.
    if (p.Cuenta_AP >= 1) {
        p.Cuenta_AP -= 1;
        if (p.Cuenta_AP == 0) {
            Recibe_Llamada(p, Mensaje_AP_Listo);
        }
        // Held full while the HP body warms: the MP wait only starts after it.
        p.Cuenta_MP = Satura16(int64_t{p.Pasos_Por_Segundo} * 240);
    } else {
        // The service-ejector steam buttons appear once HP warming has ended.
        p.C_Eyect_VAP_Visible = {Verdadero, Verdadero};
    }
    if (p.Cuenta_AP < 1 && p.Cuenta_MP > 0) {
        p.Cuenta_MP -= 1;
        if (p.Cuenta_MP == 0) {
            Recibe_Llamada(p, Mensaje_MP_Permitido);
        }
    }
    // Below 9.2, or while MP still waits, neither branch runs, so the MP and extraction buttons
    // and the targets keep their earlier values.
    if (presion > 9.2 && p.Cuenta_MP == 0) {
        if (p.Vapor_MP != 0) {
            p.C_Vap_MP_Visible = Verdadero;
            p.C_Cal_BP_VAP_Visible.fill(Verdadero);
            p.C_Cal_AP_VAP_Visible.fill(Verdadero);
            Modelo_Extracciones(p, s, x);
        } else {
            p.C_Vap_MP_Visible = Booleano(p.Parpadeo != 0);
            Cierra_Extracciones(p, false);
            Temperaturas_Frias(p);
        }
    }
}

void Temperaturas(Planta& p) {
    for (size_t i = 0; i < 3; ++i) {
        float& bp = Var(p, var::Temperatura_Calentador_Bp_1 + static_cast<int>(i));
        float& ap = Var(p, var::Temperatura_Calentador_Ap_1 + static_cast<int>(i));
        // Each shown temperature moves towards its target through Acerca, with step Paso_Inercia,
        // and is never shown below 30.
        bp = std::max(Acerca(bp, p.Temperaturas_BP[i], p.Paso_Inercia), Temperatura_Fria);
        ap = std::max(Acerca(ap, p.Temperaturas_AP[i], p.Paso_Inercia), Temperatura_Fria);
    }
}

void Alarmas_Vapor(Planta& p) {
    Alarma_Si(p, alarma::Sin_Vapor_Cuerpo_Alta_P, p.Vapor_AP == 0);
    Alarma_Si(p, alarma::Sin_Vapor_Cuerpo_Media_P, p.Vapor_MP == 0);
    // The HP extraction alarm also covers the deaerator steam (LP index 2).
    Alarma_Si(p, alarma::Sin_Extraccion_Calentador_Ap,
              !(p.Calentadores_AP[0].Servicio != 0 && p.Calentadores_AP[1].Servicio != 0 &&
                p.Calentadores_BP[2].Servicio != 0));
    Alarma_Si(p, alarma::Sin_Extraccion_Calentador_Bp,
              !(p.Calentadores_BP[0].Servicio != 0 && p.Calentadores_BP[1].Servicio != 0));
    Alarma_Si(p, alarma::Sin_Extraccion_Eyector_Servicio,
              p.Eyectores[0].Servicio == 0 && p.Eyectores[1].Servicio == 0);
}

// The drain controllers hold each heater's level: shut below 5 %, half the extraction
// up to 30 %, all of it up to 50 % and one more above.
void Drenajes(Planta& p, const Extracciones& x) {
    const float k = Factor_Caudal(p);
    for (int h = 0; h < 4; ++h) {
        const auto u = static_cast<size_t>(h);
        Automatismo& d = p.Drenajes_Calentadores[u];
        float& nivel = Calentador(p, h).Cuenta;
        if (d.Automatico != 0 && d.Averiado == 0) {
            // extraido scales this tick's extraction: e = 0.6 and k = 1 give 6. At level 20 the
            // drain takes CInt(3) = 3, at level 40 it takes 6, and at level 60 it takes 7. A
            // heater whose valve was closed has e = 0, so above level 50 its automatic drain opens
            // to 1.
            const float extraido = x.e[u] * 10 * k;
            int16_t posicion = 0;
            if (nivel < 5) {
                posicion = 0;
            } else if (nivel <= 30) {
                posicion = CInt(extraido / 2);
            } else if (nivel <= 50) {
                posicion = CInt(extraido);
            } else {
                posicion = Satura16(int64_t{CInt(extraido)} + 1);
            }
            d.Ajuste = std::min<int16_t>(posicion, 100);
        }
        // Automatic or manual, the drain lowers the level by Ajuste/k and never below 0.
        const float drenado = static_cast<float>(d.Ajuste) / k;
        if (drenado >= nivel) {
            nivel = 0;
        } else {
            nivel -= drenado;
        }
        nivel = std::max(nivel, 0.0f);
    }
    Var(p, var::Nivel_Calentador_Bp_1) = p.Calentadores_BP[0].Cuenta;
    Var(p, var::Nivel_Calentador_Bp_2) = p.Calentadores_BP[1].Cuenta;
    Var(p, var::Nivel_Calentador_Ap_1) = p.Calentadores_AP[0].Cuenta;
    Var(p, var::Nivel_Calentador_Ap_2) = p.Calentadores_AP[1].Cuenta;
    Alarma_Si(p, alarma::Alto_Nivel_Calentador_Bp,
              std::max(p.Calentadores_BP[0].Cuenta, p.Calentadores_BP[1].Cuenta) >= 90);
    Alarma_Si(p, alarma::Alto_Nivel_Calentador_Ap,
              std::max(p.Calentadores_AP[0].Cuenta, p.Calentadores_AP[1].Cuenta) >= 90);
}

} // namespace

int16_t Parte_Fugas(const Planta& p) {
    // Leak share in percent: 100 with no time left, falling linearly to 0 at 2700 s worth of
    // ticks. At 10 steps per second with 13500 ticks left, it is 100 − 50 = 50; longer times clamp
    // to 0.
    const double base = static_cast<double>(p.Pasos_Por_Segundo) * 2700;
    return std::max<int16_t>(CInt(100 - static_cast<double>(p.Tiempo_Fugas) * 100 / base), 0);
}

void Simula_Vapor(Planta& p) {
    // s is the tick's steam in level-%. The drum loses it and Vapor_Por_Paso records it.
    const float s = p.Caudal_Vapor / Factor_Caudal(p);
    Objetivo_Vacio(p);
    p.Vacio = Acerca(p.Vacio, p.Objetivo_Vacio, 2 * p.Paso_Inercia);
    Var(p, var::Vacio_Condensador) = p.Vacio;
    const float c = Condensa(p, s);
    float& calderin = Var(p, var::Nivel_Calderin);
    calderin = std::max(calderin - s, 0.0f);
    p.Vapor_Por_Paso = s;
    Eyector_De_Arranque(p);
    // Condensate returns to the condenser only once the boiler has reached 50.
    if (Var(p, var::Temperatura_Caldera) >= 50) {
        Retorno_Y_Fugas(p, c);
    }
    Extracciones x;
    // Vapor_Turbina fills x, so Drenajes must come after it in the same tick.
    Vapor_Turbina(p, s, x);
    Temperaturas(p);
    Alarmas_Vapor(p);
    Drenajes(p, x);
    float& condensador = Var(p, var::Nivel_Condensador);
    condensador = std::min(condensador, 100.0f);
}

void Prueba_Acoplamiento(Planta& p) {
    const float presion = Var(p, var::Presion_Calderin);
    const float carga = p.Carga_Acoplamiento;
    // Ready while drum pressure is within 20 of the coupling load, the load is at least 11.1 and
    // both bodies are admitted.
    if (std::fabs(presion - carga) < 20 && static_cast<double>(carga) >= 11.1 && p.Vapor_AP != 0 &&
        p.Vapor_MP != 0) {
        p.Listo_Acoplar = Verdadero;
        p.C_Acoplar_Visible = Verdadero;
        // Each ready tick uses one tick of the window. Running out trips the turbine with a call.
        p.Cuenta_Acoplar -= 1;
        if (p.Cuenta_Acoplar < 1) {
            p.Cuenta_Acoplar = 0;
            Recibe_Llamada(p, Mensaje_Disparo_Acoplamiento);
            Disparar_Turbina(p, true);
        }
        return;
    }
    // The window pauses while the conditions do not hold.
    p.Listo_Acoplar = Falso;
    p.C_Acoplar_Visible = Falso;
}

} // namespace brasalia
