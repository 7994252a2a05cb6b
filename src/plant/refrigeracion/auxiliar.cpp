// The auxiliary cooling: the temperatures the coolers hold (feedwater-pump oil, turbine
// oil, stator water, hydrogen) with their valve controllers and trips, the closed
// auxiliary circuit with its tank and pumps, and the fouling and cleaning of every cooler.

#include "alarms/alarmas.h"
#include "alarms/partes.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "economy/llamadas.h"
#include "plant/comun/equipo.h"
#include "plant/comun/filtro.h"
#include "plant/comun/kit.h"
#include "plant/disparos/disparos.h"
#include "plant/refrigeracion/pasos_refrigeracion.h"
#include "store/planta.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <span>
#include <string>

namespace brasalia {

namespace {

// Messages of the turbine trips on each temperature.
// Feedwater-pump failures on hot oil.
constexpr int16_t Mensaje_Averia_BAA = 99;
// Auxiliary pumps failing on hot water.
constexpr int16_t Mensaje_Averia_Refrig_Aux = 134;

float& Variable(Planta& p, int n) {
    return p.Variables[n].Valor;
}

bool Sin_Booster(const Planta& p) {
    return Alarma_Activa(p, alarma::Sin_Bomba_Refuerzo_Refr_Pr);
}

// A single-precision value from a wide computation, kept finite.
float Single(double x) {
    return CSng(std::clamp(x, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

// A fouled cooler cools less: the factor is 1 up to the given fouling, then grows.
double Factor_Suciedad(const Filtro& f, double umbral) {
    return std::max(1.0, static_cast<double>(Suciedad_Filtro(f)) / umbral);
}

// The cooler valve: an acting automatic follows the load within 1..100; otherwise the
// operator's setting stands, never below 1.
void Ajusta_Valvula(Automatismo& ctr) {
    if (ctr.Automatico != 0 && ctr.Averiado == 0) {
        ctr.Ajuste =
            static_cast<int16_t>(std::clamp(Int(static_cast<double>(ctr.Objetivo)), 1.0, 100.0));
    } else if (ctr.Ajuste < 1) {
        ctr.Ajuste = 1;
    }
}

// The target of a temperature held by a cooler pair and its valve: the load grows with
// the drum pressure and the fouling; the last cooler in service decides. With none in
// service the target stays as it was.
void Objetivo_Refrigerado(Planta& p, const std::array<Filtro, 2>& refrigerantes, Automatismo& ctr,
                          double factor, float& objetivo) {
    const double presion = Variable(p, var::Presion_Calderin);
    for (const Filtro& f : refrigerantes) {
        if (f.En_Servicio == 0) {
            continue;
        }
        const double k = Factor_Suciedad(f, 50.0);
        ctr.Objetivo = p.Vapor_AP != 0 ? Single(k * presion) : 11.11f;
        Ajusta_Valvula(ctr);
        objetivo = Single(static_cast<double>(ctr.Objetivo) / ctr.Ajuste * factor);
    }
}

void Dispara_Si(Planta& p, bool fuera, int16_t mensaje) {
    if (fuera && p.Acoplado != 0) {
        Recibe_Llamada(p, mensaje);
        Disparar_Turbina(p, true);
    }
}

void Aceite_Bombas_Alimentacion(Planta& p) {
    for (int i = 0; i < 2; ++i) {
        Equipo& bomba = p.Bombas_Alimentacion[static_cast<size_t>(i)];
        double objetivo = 30;
        if (bomba.Marcha != 0) {
            objetivo = 100.0 / 1.3;
            for (int q = 2 * i; q < 2 * i + 2; ++q) {
                const Filtro& f = p.Refrigerantes_BAA[static_cast<size_t>(q)];
                if (Sin_Booster(p)) {
                    objetivo = 100;
                } else if (f.En_Servicio != 0) {
                    objetivo = objetivo / 2.0 * Factor_Suciedad(f, 50.0);
                }
            }
        }
        // The pump's temperature field holds its oil's target.
        bomba.Temperatura = CSng(std::max(objetivo, 30.0));
        float& aceite = Variable(p, var::Temperatura_Aceite_Bomba_Aa_1 + i);
        aceite = Acerca(aceite, bomba.Temperatura, p.Paso_Inercia);
        if (aceite > 70 && bomba.Marcha != 0) {
            // Its life runs on: only a repair is drawn.
            bomba.Reparacion = Nueva_Reparacion(p, Base_Tiempo::Vida);
            Para_Equipo(bomba);
            Recibe_Llamada(p, static_cast<int16_t>(Mensaje_Averia_BAA + i));
            Anota_Parte(p, "REPARANDO BOMBA DE A. ALIMENT. " + std::to_string(i + 1), false,
                        bomba.Reparacion);
        }
    }
    Alarma_Si(p, alarma::Temperatura_Aceite_B_A_A,
              Variable(p, var::Temperatura_Aceite_Bomba_Aa_1) > 55 ||
                  Variable(p, var::Temperatura_Aceite_Bomba_Aa_2) > 55);
}

void Aceite_Turbina(Planta& p) {
    float& objetivo = p.Objetivo_Temp_Aceite;
    if (Variable(p, var::Temperatura_Caldera) > 50) {
        if (Sin_Booster(p)) {
            objetivo = 100;
        } else {
            Objetivo_Refrigerado(p, p.Refrigerantes_Aceite, p.Ctr_Temp_AT, 40.0, objetivo);
        }
    } else {
        objetivo = 25;
    }
    objetivo = std::max(objetivo, 20.0f);
    float& t = Variable(p, var::Temperatura_Aceite_Turbina);
    t = Acerca(t, objetivo, p.Paso_Inercia);
    Dispara_Si(p, t > 65 || t < 22, Mensaje_Disparo_Aceite_Turbina);
    Alarma_Si(p, alarma::Temperatura_Aceite_Turbina, t > 45 || t < 35);
}

void Agua_Estator(Planta& p) {
    float& objetivo = p.Objetivo_Temp_AE;
    if (Variable(p, var::Temperatura_Caldera) > 50) {
        if (Sin_Booster(p) || Alarma_Activa(p, alarma::Ninguna_Bomba_Agua_Estator)) {
            objetivo = 100;
        } else {
            Objetivo_Refrigerado(p, p.Refrigerantes_AE, p.Ctr_Temp_AE, 36.0, objetivo);
        }
    } else {
        objetivo = 25;
    }
    objetivo = std::max(objetivo, 15.0f);
    float& t = Variable(p, var::Temperatura_Agua_Estator);
    t = Acerca(t, objetivo, p.Paso_Inercia);
    Dispara_Si(p, t > 65 || t < 16, Mensaje_Disparo_Temp_Agua_Estator);
    Alarma_Si(p, alarma::Temperatura_Agua_Estator, t > 46 || t < 26);
}

// The hydrogen has no coolers of its own: its load grows with the square of the drum
// pressure and falls with the hydrogen in the generator.
void Hidrogeno(Planta& p) {
    float& objetivo = p.Objetivo_Temp_H2;
    if (Variable(p, var::Temperatura_Caldera) > 50) {
        if (Sin_Booster(p)) {
            objetivo = 100;
        } else {
            Automatismo& ctr = p.Ctr_Temp_H2;
            if (p.Vapor_AP != 0) {
                // An empty generator (or less than shows on the gauge) counts as 0.01 %,
                // so the load stays finite.
                const double h = std::max(static_cast<double>(p.Hidrogeno_Alternador), 0.01);
                const double presion = Variable(p, var::Presion_Calderin);
                ctr.Objetivo = Single(Int(presion * presion / h));
            } else {
                ctr.Objetivo = 11.11f;
            }
            // The load can be far beyond the valve's 16 bits: clamped before it is stored.
            Ajusta_Valvula(ctr);
            objetivo = Single(static_cast<double>(ctr.Objetivo) / ctr.Ajuste * 36.0);
        }
    } else {
        objetivo = 25;
    }
    objetivo = std::max(objetivo, 25.0f);
    float& t = Variable(p, var::Temperatura_Hidrogeno);
    t = Acerca(t, objetivo, p.Paso_Inercia);
    Dispara_Si(p, t > 65 || t < 16, Mensaje_Disparo_Hidrogeno);
    Alarma_Si(p, alarma::Temperatura_Hidrogeno, t > 55 || t < 26);
}

// An in-service cooler fouls one tick at a time while its water flows; out of service a
// dirty one is cleaned.
void Ciclo_Refrigerante(Planta& p, Filtro& f, bool ensucia, const Perfil_Filtro& perfil, int i,
                        int numero = 0) {
    if (f.En_Servicio != 0) {
        if (ensucia && f.Restante > 0) {
            f.Restante -= 1;
        }
        return;
    }
    Ciclo_Filtro(p, f, perfil, i, numero);
}

Permiso Permiso_Refrigerante(const Filtro& f, const Clic& clic) {
    if (clic.Boton_Raton != Boton::Izquierdo) {
        return Rehusar();
    }
    return f.Limpiando != 0 ? Rehusar("LIMPIANDO") : Permitir;
}

} // namespace

void Temperaturas_Refrigeradas(Planta& p) {
    Aceite_Bombas_Alimentacion(p);
    Aceite_Turbina(p);
    Agua_Estator(p);
    Hidrogeno(p);
}

void Circuito_Auxiliar(Planta& p) {
    float& tanque = Variable(p, var::Nivel_Tanque_Refrig_Auxiliar);
    const bool rebosa = tanque > 100;
    if (rebosa) {
        tanque = 100;
    }
    p.Rebosando_Refrig_Aux = Booleano(rebosa);
    Alarma_Si(p, alarma::Rebosando_Tanque_Agua_Refrig_Aux, rebosa);
    Alarma_Si(p, alarma::Bajo_Nivel_Tanque_Agua_Refrig_Aux, tanque < 35);

    const bool bombea = p.Bombas_Refrig_Aux[0].Marcha != 0 || p.Bombas_Refrig_Aux[1].Marcha != 0;
    Alarma_Si(p, alarma::Sin_Bomba_Refrig_Auxiliar, !bombea);
    double objetivo = 25;
    if (bombea) {
        if (Sin_Booster(p)) {
            objetivo = 90;
        } else {
            for (const Filtro& f : p.Refrigerantes_Aux) {
                if (f.En_Servicio != 0) {
                    objetivo *= Factor_Suciedad(f, 27.7);
                }
            }
        }
        tanque = std::max(tanque - p.Consumo_Refrig_Aux, 0.0f);
    }
    p.Objetivo_Temp_Aux = CSng(objetivo);
    float& agua = Variable(p, var::Temperatura_Agua_Refrig_Aux);
    agua = Acerca(agua, p.Objetivo_Temp_Aux, p.Paso_Inercia);
    if (agua > 78) {
        for (int i = 0; i < 2; ++i) {
            Equipo& e = p.Bombas_Refrig_Aux[static_cast<size_t>(i)];
            if (e.Marcha == 0) {
                continue;
            }
            e.Reparacion = Nueva_Reparacion(p, Base_Tiempo::Reparacion);
            Para_Equipo(e);
            Recibe_Llamada(p, static_cast<int16_t>(Mensaje_Averia_Refrig_Aux + i));
            Anota_Parte(p, "REPARANDO BOMBA REFRIG. AUXILIAR " + std::to_string(i + 1), false,
                        e.Reparacion);
        }
    }
    Alarma_Si(p, alarma::Temperatura_Agua_Refrig_Aux, agua > 65);
}

void Refrigerantes_Bombas_Alimentacion(Planta& p) {
    const bool sin_booster = Sin_Booster(p);
    for (int q = 0; q < 4; ++q) {
        const int bomba = q / 2;
        const bool ensucia =
            p.Bombas_Alimentacion[static_cast<size_t>(bomba)].Marcha != 0 && !sin_booster;
        // The lines name the pump, not the cooler.
        Ciclo_Refrigerante(p, p.Refrigerantes_BAA[static_cast<size_t>(q)], ensucia,
                           Perfil_Refrigerante_BAA, q, bomba + 1);
    }
}

void Refrigerantes_Unidad(Planta& p, int r) {
    const auto u = static_cast<size_t>(r);
    const bool ensucia = !Sin_Booster(p);
    Ciclo_Refrigerante(p, p.Refrigerantes_Aceite[u], ensucia, Perfil_Refrigerante_Aceite, r);
    Ciclo_Refrigerante(p, p.Refrigerantes_Aux[u], ensucia, Perfil_Refrigerante_Aux, r);
    Ciclo_Refrigerante(p, p.Refrigerantes_AE[u], ensucia, Perfil_Refrigerante_AE, r);
}

void Bomba_Auxiliar(Planta& p, int r) {
    // A pump that runs the tank dry breaks down.
    const bool seco = Variable(p, var::Nivel_Tanque_Refrig_Auxiliar) < 5;
    Ciclo_Equipo(p, p.Bombas_Refrig_Aux[static_cast<size_t>(r)], Perfil_Bomba_Refrig_Aux, r,
                 {.Averia = seco});
}

void C_B_RAUX_Click(Planta& p, Plataforma& plataforma, const Clic& clic) {
    Equipo& e = p.Bombas_Refrig_Aux[static_cast<size_t>(clic.Indice)];
    const bool arranque = e.Marcha == 0;
    Boton_Refrig_Aux::Accion(p, plataforma, clic);
    // Started on a nearly empty tank it stops again at once.
    if (arranque && Variable(p, var::Nivel_Tanque_Refrig_Auxiliar) < 5) {
        Para_Equipo(e);
    }
}

// Cooler i goes into service and its partner out; the partner then starts cleaning.
void C_R_BAA_Click(Planta& p, Plataforma&, const Clic& clic) {
    // Coolers 0 and 1 serve feed pump 1, 2 and 3 feed pump 2.
    const int pareja = clic.Indice / 2 * 2;
    Boton_Filtro(std::span(p.Refrigerantes_BAA).subspan(static_cast<size_t>(pareja), 2),
                 clic.Indice - pareja);
}

Permiso Permiso_R_BAA(const Planta& p, const Clic& clic) {
    return Permiso_Refrigerante(p.Refrigerantes_BAA[static_cast<size_t>(clic.Indice)], clic);
}

void C_R_AT_Click(Planta& p, Plataforma&, const Clic& clic) {
    Boton_Filtro(p.Refrigerantes_Aceite, clic.Indice);
}

Permiso Permiso_R_AT(const Planta& p, const Clic& clic) {
    return Permiso_Refrigerante(p.Refrigerantes_Aceite[static_cast<size_t>(clic.Indice)], clic);
}

void C_R_AE_Click(Planta& p, Plataforma&, const Clic& clic) {
    Boton_Filtro(p.Refrigerantes_AE, clic.Indice);
}

Permiso Permiso_R_AE(const Planta& p, const Clic& clic) {
    return Permiso_Refrigerante(p.Refrigerantes_AE[static_cast<size_t>(clic.Indice)], clic);
}

void C_F_Aux_Click(Planta& p, Plataforma&, const Clic& clic) {
    Boton_Filtro(p.Refrigerantes_Aux, clic.Indice);
}

Permiso Permiso_F_Aux(const Planta& p, const Clic& clic) {
    return Permiso_Refrigerante(p.Refrigerantes_Aux[static_cast<size_t>(clic.Indice)], clic);
}

void C_VAF_RA_Click(Planta& p, Plataforma&, const Clic&) {
    p.Aporte_Refrig_Aux = Invierte(p.Aporte_Refrig_Aux);
}

} // namespace brasalia
