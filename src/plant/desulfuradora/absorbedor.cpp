// The desulphurisation step's second half: the absorber's water and slurry, how well
// they match the firing, the gypsum it makes, the stack SO2 with its tolerance and
// trip, and the gypsum truck.

#include "alarms/alarmas.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "plant/comun/entregas.h"
#include "plant/comun/equipo.h"
#include "plant/comun/kit.h"
#include "plant/desulfuradora/desulfuradora.h"
#include "plant/desulfuradora/pasos_desulfuradora.h"
#include "plant/disparos/disparos.h"
#include "store/planta.h"

#include <algorithm>
#include <cmath>

namespace brasalia {

namespace {

// The water the absorber asks for stands this far above the firing load.
constexpr double Exceso_Agua = 7;
// A water flow this far off the demand spoils the absorption.
constexpr double Desvio_Maximo = 6;
constexpr float Densidad_Minima = 20;
constexpr float Densidad_Produccion = 70;

// Per tick, a share 100 / (segundos x P).
double Por_Tick(const Planta& p, double segundos) {
    return 100.0 / (segundos * std::max<int16_t>(p.Pasos_Por_Segundo, 1));
}

int16_t Entero(double x) {
    return static_cast<int16_t>(std::clamp(Int(x), -32768.0, 32767.0));
}

// The dust that passes the precipitators needs its share of slurry.
double Polvo(const Planta& p) {
    return 2.6 * static_cast<double>(p.Polvo_Residual);
}

// Step 10.
void Agua(Planta& p, double carga) {
    p.Agua_Demandada() = CSng(carga + Exceso_Agua);
    int16_t& agua = p.Agua_Absorbedor();
    if (p.Ctr_Agua_Absorbedor.Automatico != 0 && p.Ctr_Agua_Absorbedor.Averiado == 0) {
        agua = Entero(static_cast<double>(p.Agua_Demandada()));
    }
    agua = std::clamp<int16_t>(agua, 0, 100);
}

// Step 11: the controller keeps the sump between 60 and 90 %.
void Mezcla(Planta& p, double carga) {
    if (p.Ctr_Mezcla.Automatico == 0 || p.Ctr_Mezcla.Averiado != 0) {
        return;
    }
    if (Alarma_Activa(p, alarma::Ninguna_Bomba_Caliza)) {
        p.Mezcla_Caliza() = 0;
        return;
    }
    const float nivel = p.Pozo_Absorbedor;
    float& objetivo = p.Mezcla_Objetivo();
    if (nivel < 50) {
        objetivo = 100;
    } else if (nivel <= 55) {
        objetivo = CSng(carga + 14 + Polvo(p));
    } else if (nivel <= 60) {
        objetivo = CSng(carga + 8 + Polvo(p));
    } else if (nivel <= 70) {
        objetivo = CSng(carga + 7 + Polvo(p));
    } else if (nivel > 90) {
        objetivo = CSng(carga);
    }
    p.Mezcla_Caliza() = std::clamp<int16_t>(Entero(static_cast<double>(objetivo)), 0, 100);
}

// Step 12: water from the raw-water tank, slurry from its tank into the sump.
void Consumos(Planta& p) {
    if (!Alarma_Activa(p, alarma::Ninguna_Bomba_Agua_Dulce)) {
        const double agua = p.Agua_Absorbedor() * Por_Tick(p, 18000) / 100.0;
        p.Tanque_Agua_Bruta = std::max(CSng(static_cast<double>(p.Tanque_Agua_Bruta) - agua), 0.0f);
    }
    if (!Alarma_Activa(p, alarma::Ninguna_Bomba_Caliza)) {
        const double f = p.Mezcla_Caliza() * Por_Tick(p, 300) / 100.0;
        p.Tanque_Caliza = std::max(CSng(static_cast<double>(p.Tanque_Caliza) - f), 0.0f);
        p.Pozo_Absorbedor = CSng(static_cast<double>(p.Pozo_Absorbedor) + f);
    }
    p.Variables[var::Nivel_Tanque_Caliza].Valor = p.Tanque_Caliza;
    if (p.Pozo_Absorbedor >= 100) {
        p.Pozo_Absorbedor = 100;
        for (Equipo& b : p.Bombas_Caliza) {
            Para_Equipo(b);
        }
    }
}

// Step 13: while the boiler fires, SO2 follows how far the water is off the demand;
// without water, heat exchangers, oxidation air or recirculation nothing is absorbed.
void Absorcion(Planta& p, double carga) {
    if (!(p.Variables[var::Temperatura_Caldera].Valor > 90)) {
        p.SO2_Objetivo = 0;
        p.Densidad_Yeso = Densidad_Minima;
    } else if (std::abs((p.Agua_Absorbedor() - Exceso_Agua) - carga) >= Desvio_Maximo ||
               Alarma_Activa(p, alarma::Ninguna_Bomba_Agua_Dulce) ||
               Alarma_Activa(p, alarma::Parado_Cambiador_Calor) ||
               Alarma_Activa(p, alarma::Parado_Sistema_Aire_Oxidacion) ||
               Alarma_Activa(p, alarma::Ninguna_Bomba_Recirculacion)) {
        p.Densidad_Yeso = std::max(p.Densidad_Yeso - p.Paso_Inercia, Densidad_Minima);
        p.SO2_Objetivo = 100;
    } else {
        if (Alarma_Activa(p, alarma::Alto_Nivel_S02)) {
            p.Densidad_Yeso = Densidad_Minima;
        } else {
            p.Densidad_Yeso = std::min(p.Densidad_Yeso + p.Paso_Inercia, 100.0f);
        }
        p.Desvio_Agua_Absorbedor = CSng(std::abs(carga + Exceso_Agua - p.Agua_Absorbedor()));
        p.SO2_Objetivo = std::min(p.Desvio_Agua_Absorbedor + 10.0f, 100.0f);
    }
    p.Variables[var::Densidad_Salida_Bombas_Yeso].Valor = p.Densidad_Yeso;
}

// Step 14: dense slurry pumped out of the sump fills the gypsum silo.
void Yeso(Planta& p, double carga) {
    p.Produciendo_Yeso = Booleano(p.Densidad_Yeso > Densidad_Produccion &&
                                  !Alarma_Activa(p, alarma::Ninguna_Bomba_Yeso) &&
                                  !Alarma_Activa(p, alarma::Ninguna_Bomba_Recirculacion));
    if (p.Produciendo_Yeso == 0) {
        return;
    }
    p.Silo_Yeso =
        std::max(CSng(static_cast<double>(p.Silo_Yeso) + carga * Por_Tick(p, 3000) / 100.0), 0.0f);
    if (p.Silo_Yeso >= 100) {
        p.Silo_Yeso = 100;
        for (Equipo& b : p.Bombas_Yeso) {
            Para_Equipo(b);
        }
    }
    const double salida = (carga + Exceso_Agua + Polvo(p)) * Por_Tick(p, 300) / 100.0;
    p.Pozo_Absorbedor = std::max(CSng(static_cast<double>(p.Pozo_Absorbedor) - salida), 0.0f);
}

// Step 15: SO2 above its limit for the whole tolerance trips the boiler.
void SO2(Planta& p) {
    p.SO2_Salida = Acerca(p.SO2_Salida, p.SO2_Objetivo, p.Paso_Inercia);
    p.Variables[var::Cantidad_So2_Salida].Valor = p.SO2_Salida;
    if (p.SO2_Salida > Limite_SO2) {
        p.Tolerancia_SO2 = static_cast<int16_t>(std::max(p.Tolerancia_SO2 - 1, 0));
        Cuenta_Alarma(p, alarma::Alto_Nivel_S02);
    } else {
        p.Tolerancia_SO2 = p.Tolerancia_Base;
        Quita_Alarma(p, alarma::Alto_Nivel_S02);
    }
    Vigila_Disparo_SO2(p);
}

} // namespace

void Simula_Absorbedor(Planta& p, float carga) {
    const double b = carga;
    Agua(p, b);
    Mezcla(p, b);
    Consumos(p);
    Absorcion(p, b);
    Yeso(p, b);
    SO2(p);
    Ciclo_Recogida(p, Recogida_Yeso(p), Perfil_Recogida_Yeso,
                   {p.Silo_Yeso, p.Venta_Yeso, p.Precio_Pedido_Yeso, Llegada_Camion_Yeso},
                   p.Espera_Camion);
    p.Variables[var::Nivel_Silo_Yeso].Valor = p.Silo_Yeso;
    p.Variables[var::Nivel_Pozo_Yeso_Caliza].Valor = p.Pozo_Absorbedor;
    Alarma_Si(p, alarma::Bajo_Nivel_Tanque_Mezcla_Caliza, p.Tanque_Caliza < 20);
    Alarma_Si(p, alarma::Alto_Nivel_Silo_Yeso, p.Silo_Yeso > 60);
}

} // namespace brasalia
