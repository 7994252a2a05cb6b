/*
 * The water paths of the condensate step: make-up from the tank into the condenser and the fill
 * paths, condensate from the condenser to the deaerator with part of it returned to the tank, the
 * automatic make-up, condensate and return valves, the level alarms, and the pump stops and trips
 * the levels cause. Every function reads and writes levels in Planta's variable table and fields
 * of Estado_Condensado. Condensado takes the net deaerator flow that Alimenta_Calderin computed
 * earlier in the tick. Sin_Caudal_Condensado reads the flow Condensado has just written, so it
 * must run after it. A valve is driven only while its controller is automatic and not failed;
 * otherwise the player's setting is used as it stands.
 */
#include "plant/condensado/pasos_condensado.h"

#include "alarms/alarmas.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "economy/llamadas.h"
#include "plant/comun/equipo.h"
#include "plant/comun/kit.h"
#include "plant/condensado/condensado.h"
#include "plant/disparos/disparos.h"
#include "store/planta.h"

#include <algorithm>
#include <array>

namespace brasalia {

namespace {

float& Var(Planta& p, int n) {
    return p.Variables[n].Valor;
}

// A failed controller counts as manual here, so its valve keeps the last setting instead of being
// driven.
bool Automatico(const Automatismo& ctr) {
    return ctr.Automatico != 0 && ctr.Averiado == 0;
}

// The automatic make-up valve opens a step a tick below 40 % of condenser level and
// closes a step above it, remembering where it was; at exactly 40 it settles midway.
void Controla_Reposicion(Planta& p) {
    const double nivel = p.Variables[var::Nivel_Condensador].Valor;
    int16_t& valvula = p.Valvula_Reposicion();
    Memoria_Valvula& memoria = p.Memoria_Reposicion;
    // Below 25 the valve is forced wide open without touching the memory, so the midpoint at 40
    // still uses the positions from the last slow opening and closing.
    if (nivel < 25) {
        valvula = 100;
    } else if (nivel <= 39.99) {
        valvula = Satura16(int64_t{valvula} + 1);
        memoria.abriendo = valvula;
    } else if (nivel == 40.0) {
        // Rounded by CInt: after opening to 60 and closing to 40, the valve settles at (60 - 40) /
        // 2 + 40 = 50.
        valvula =
            CInt((static_cast<double>(memoria.abriendo) - memoria.cerrando) / 2 + memoria.cerrando);
    } else if (nivel > 40) {
        valvula = Satura16(int64_t{valvula} - 1);
        memoria.cerrando = valvula;
    }
    Acota(valvula, 0, 100);
}

// Automatic condensate valve: the net feed plus a correction that holds the deaerator
// at 50..55 and the condenser at 40..50; wide open to drain a very full condenser.
float Valvula_Condensado_Automatica(Planta& p, float neto) {
    // A very full condenser is drained at 100 % unless the deaerator is also very full; in that
    // case the normal bands apply.
    if (Alarma_Activa(p, alarma::Muy_Alto_Nivel_Condensador) &&
        !Alarma_Activa(p, alarma::Muy_Alto_Nivel_Desgasificador)) {
        return 100;
    }
    const float d = Var(p, var::Nivel_Desgasificador);
    // neto is in level-% per tick; multiplying by Factor_Caudal turns it back into flow %, which
    // Int then truncates, so b is in the valve's units.
    const float b = Int(neto * Factor_Caudal(p));
    // The default b - 18 applies to a deaerator above 65. Example: b = 30, deaerator at 52 and
    // condenser at 55 give 30 + 5 = 35.
    float c = b - 18;
    if (d < 40) {
        c = b + 18;
    } else if (d <= 45) {
        c = b + 12;
    } else if (d <= 50) {
        c = b + 8;
    } else if (d <= 55) {
        c = b;
    } else if (d <= 60) {
        c = b - 8;
    } else if (d <= 65) {
        c = b - 12;
    }
    const float condensador = Var(p, var::Nivel_Condensador);
    if (condensador < 40) {
        c -= 5;
    }
    if (condensador > 50) {
        c += 5;
    }
    // In automatic the valve never shuts fully: at least 1 % keeps flowing.
    Acota(c, 1, 100);
    return c;
}

// Automatic return valve by the water held in condenser, deaerator and drum.
void Valvula_Retorno_Automatica(Planta& p, float inventario) {
    int16_t& v = p.Valvula_Retorno();
    const float t = inventario;
    if (Alarma_Activa(p, alarma::Alto_Bajo_Nivel_Desgasificador) ||
        Alarma_Activa(p, alarma::Muy_Bajo_Nivel_Desgasificador)) {
        v = 0;
    } else if (t <= 137) {
        v = 0;
    } else if (t >= 138 && t <= 142) {
        v = 10;
    } else if (t > 142 && t <= 152) {
        v = 40;
    } else if (t > 152 && t <= 167) {
        v = 50;
    } else if (t > 167 && t <= 177) {
        v = 60;
    } else if (t > 177 && t <= 197) {
        v = 80;
    } else if (t > 197 && t <= 217) {
        v = 95;
    } else if (t > 217) {
        v = 100;
    }
    Acota(v, 0, 100);
    // Checked last, so a very full condenser opens the return fully even when the deaerator alarms
    // closed it above.
    if (Alarma_Activa(p, alarma::Muy_Alto_Nivel_Condensador)) {
        v = 100;
    }
}

// Bands of a level: very low below muy_bajo; low up to bajo; normal above it up to
// alto; high up to muy_alto; very high above.
struct Bandas_Nivel {
    int16_t var;
    float muy_bajo, bajo, alto, muy_alto;
    // The high and low bands share alarma_alto_bajo; only the two extremes have alarms of their
    // own.
    int16_t alarma_muy_bajo, alarma_alto_bajo, alarma_muy_alto;
};

constexpr std::array<Bandas_Nivel, 3> Niveles = {{
    {var::Nivel_Condensador, 20, 35, 50, 60, alarma::Muy_Bajo_Nivel_Condensador,
     alarma::Alto_Bajo_Nivel_Condensador, alarma::Muy_Alto_Nivel_Condensador},
    {var::Nivel_Desgasificador, 20, 40, 70, 80, alarma::Muy_Bajo_Nivel_Desgasificador,
     alarma::Alto_Bajo_Nivel_Desgasificador, alarma::Muy_Alto_Nivel_Desgasificador},
    {var::Nivel_Calderin, 25, 35, 60, 65, alarma::Muy_Bajo_Nivel_Calderin,
     alarma::Alto_Bajo_Nivel_Calderin, alarma::Muy_Alto_Nivel_Calderin},
}};

} // namespace

// One make-up flow of 100 % a minute, shared by the open paths.
void Reposicion(Planta& p) {
    // With no make-up pump running nothing flows, but the tank is still clamped, its low alarm
    // checked and its variable published.
    if (!Alarma_Activa(p, alarma::Ninguna_Bomba_Reposicion)) {
        // The condenser path always counts, plus one for each open fill path, and r is split
        // evenly among them. With the drum fill valve open, each of the two paths gets half.
        const int caminos = 1 + (p.Llenar_Calderin != 0 ? 1 : 0) +
                            (p.Llenar_Desgasificador != 0 ? 1 : 0) +
                            (p.Aporte_Agua_Estator != 0 ? 1 : 0);
        // Example: with Pasos_Por_Segundo at 10 and two paths, r = 100 / 6000 / 2 ≈ 0.0083 level-%
        // per tick.
        const float r = CSng(100.0 / (p.Pasos_Por_Segundo * 600.0) / caminos);
        if (Automatico(p.Ctr_Reposicion)) {
            Controla_Reposicion(p);
        }
        // Only the condenser path passes through the make-up valve; each fill path takes the full
        // share r.
        const float q = static_cast<float>(p.Valvula_Reposicion()) * r / 100;
        float& condensador = Var(p, var::Nivel_Condensador);
        condensador = std::min(condensador + q, 100.0f);
        // The tank loses a quarter of what the vessels gain, and a tenth for the stator water.
        p.Tanque_Reposicion -= q / 4;
        if (p.Llenar_Desgasificador != 0) {
            float& nivel = Var(p, var::Nivel_Desgasificador);
            nivel += r;
            if (nivel > 100) {
                nivel = 100;
                // A full vessel closes its own fill valve, so on the next tick the make-up is
                // split over one path fewer.
                p.Llenar_Desgasificador = Falso;
            }
            p.Tanque_Reposicion -= r / 4;
        }
        if (p.Llenar_Calderin != 0) {
            float& nivel = Var(p, var::Nivel_Calderin);
            nivel += r;
            if (nivel > 100) {
                nivel = 100;
                p.Llenar_Calderin = Falso;
            }
            p.Tanque_Reposicion -= r / 4;
        }
        if (p.Aporte_Agua_Estator != 0) {
            float& nivel = Var(p, var::Nivel_Tanque_Agua_Estator);
            // The stator-water tank stops at 100, but its valve stays open and keeps taking its
            // share of r.
            nivel = std::min(nivel + r, 100.0f);
            p.Tanque_Reposicion -= r / 10;
        }
    }
    p.Tanque_Reposicion = std::max(p.Tanque_Reposicion, 0.0f);
    // The test is written as a negation, so a NaN tank level also raises the alarm.
    Alarma_Si(p, alarma::Bajo_Nivel_Tanque_Reposicion, !(p.Tanque_Reposicion >= 35));
    Var(p, var::Nivel_Tanque_Reposicion) = p.Tanque_Reposicion;
}

void Condensado(Planta& p, float neto) {
    if (!Alarma_Activa(p, alarma::Sin_Bomba_Condensado)) {
        const float k = Factor_Caudal(p);
        float c = p.Valvula_Condensado();
        if (Automatico(p.Ctr_Condensado)) {
            // The automatic opening is stored back into the setting, truncated to int16; the flow
            // uses the untruncated c.
            c = Valvula_Condensado_Automatica(p, neto);
            p.Valvula_Condensado() = static_cast<int16_t>(c);
        }
        float& condensador = Var(p, var::Nivel_Condensador);
        // y is the level-% drawn from the condenser this tick. Asking for more than the condenser
        // holds takes all of it and empties it.
        float y = c / k;
        if (y > condensador) {
            y = condensador;
            condensador = 0;
        } else {
            condensador = std::max(condensador - y, 0.0f);
        }
        if (Automatico(p.Ctr_Retorno)) {
            // The return valve is sized after the draw, so it sees the condenser level that
            // remains.
            Valvula_Retorno_Automatica(p, Var(p, var::Nivel_Desgasificador) + condensador +
                                              Var(p, var::Nivel_Calderin));
        }
        // At most half the drawn water returns. Example with k = 1200: c = 60 gives y = 0.05; a
        // return valve at 40 gives min(0.0167, 0.025) = 0.0167, so the condensate flow is (0.05 -
        // 0.0167) x 1200 = 40 %.
        const float retorno = std::min(static_cast<float>(p.Valvula_Retorno()) / k / 2, y / 2);
        p.Tanque_Reposicion += retorno / 4;
        Var(p, var::Caudal_Agua_Condensado) = std::max((y - retorno) * k, 0.0f);
        float& desgasificador = Var(p, var::Nivel_Desgasificador);
        desgasificador = std::clamp(desgasificador + y - retorno, 0.0f, 100.0f);
    }
    Alarma_Si(p, alarma::Abierta_Vrt_Rep_Exceso_Condensad, p.Valvula_Retorno() >= 1);
}

// Without condensate flow the LP heaters and the ejectors have nothing to work on.
void Sin_Caudal_Condensado(Planta& p) {
    // Caudal_Agua_Condensado is zeroed at the start of each tick, and only Condensado sets it.
    // This test therefore also catches a tick with no condensate pump.
    if (Var(p, var::Caudal_Agua_Condensado) > 0) {
        return;
    }
    // Only records 0 and 1 of Calentadores_BP are stopped; record 2 is left as it is.
    for (int i = 0; i < 2; ++i) {
        for (Equipo* e :
             {&p.Calentadores_BP[static_cast<size_t>(i)], &p.Eyectores[static_cast<size_t>(i)]}) {
            e->Marcha = Falso;
            e->Servicio = Falso;
        }
    }
}

void Alarmas_Nivel(Planta& p) {
    for (const Bandas_Nivel& b : Niveles) {
        const float nivel = Var(p, b.var);
        int16_t activa = 0;
        // A level exactly at bajo still counts as low, and one exactly at alto still counts as
        // normal. Example: a deaerator at 75 lies above 70 and up to 80, so alarma_alto_bajo is
        // raised.
        if (nivel < b.muy_bajo) {
            activa = b.alarma_muy_bajo;
        } else if (nivel <= b.bajo) {
            activa = b.alarma_alto_bajo;
        } else if (nivel <= b.alto) {
            activa = 0;
        } else if (nivel <= b.muy_alto) {
            activa = b.alarma_alto_bajo;
        } else {
            activa = b.alarma_muy_alto;
        }
        if (activa != 0) {
            Cuenta_Alarma(p, activa);
        }
        // The row's other alarms are cleared, so after each pass at most one of a vessel's three
        // alarms is set.
        for (int16_t n : {b.alarma_muy_bajo, b.alarma_alto_bajo, b.alarma_muy_alto}) {
            if (n != activa) {
                Quita_Alarma(p, n);
            }
        }
    }
}

void Protecciones(Planta& p) {
    const float condensador = Var(p, var::Nivel_Condensador);
    const float desgasificador = Var(p, var::Nivel_Desgasificador);
    const float calderin = Var(p, var::Nivel_Calderin);
    // Above 70 the make-up pumps stop; the turbine also trips, with its message, only while it is
    // coupled.
    if (condensador > 70) {
        Para_Equipo(p.Bombas_Reposicion[0]);
        Para_Equipo(p.Bombas_Reposicion[1]);
        if (p.Acoplado != 0) {
            Recibe_Llamada(p, Mensaje_Disparo_Nivel_Condensador);
            Disparar_Turbina(p, true);
        }
    }
    if (condensador < 10 || desgasificador > 90) {
        Para_Equipo(p.Bombas_Condensado[0]);
        Para_Equipo(p.Bombas_Condensado[1]);
    }
    if (desgasificador < 10 || calderin > 70) {
        Para_Equipo(p.Bombas_Alimentacion[0]);
        Para_Equipo(p.Bombas_Alimentacion[1]);
    }
    // The drum trip needs pressure in the drum and is issued only while Disparo_Caldera is not
    // active. The very-high-drum alarm is cleared before the trip is issued.
    if (p.Variables[var::Presion_Calderin].Valor > 0 && (calderin > 70 || calderin < 20) &&
        !Alarma_Activa(p, alarma::Disparo_Caldera)) {
        Recibe_Llamada(p, Mensaje_Disparo_Nivel_Calderin);
        Quita_Alarma(p, alarma::Muy_Alto_Nivel_Calderin);
        Disparar_Caldera(p, true);
    }
}

} // namespace brasalia
