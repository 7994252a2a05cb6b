/*
 * Advances the water laboratory by one tick. Pumps lift raw water into the clarifier, the three
 * monovalve filters turn clarified water into filtered water, and the demineraliser columns turn
 * filtered water into make-up water, or regenerate while the demineraliser is stopped.
 * Simula_Laboratorio fixes the order: pumps and the two no-pump alarms come first, because the
 * filter, demineraliser and cooling make-up steps read them, and the per-tick activity flags are
 * cleared before the steps that set them. Wash and regeneration water goes to the effluent tank,
 * which empties itself once full. Rates are given through Por_Tick as seconds to fill or empty a
 * whole tank, whatever the tick rate.
 */
#include "plant/laboratorio/laboratorio.h"

#include "alarms/alarmas.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "plant/comun/equipo.h"
#include "plant/comun/kit.h"
#include "store/planta.h"

#include <algorithm>

namespace brasalia {

namespace {

// The share of a tank that fills or empties in `segundos` seconds, per tick.
double Por_Tick(const Planta& p, double segundos) {
    // Example: at 10 ticks a second, 240 seconds gives 100 / 2400 ≈ 0.042 per tick. A tick rate of
    // 0 or below counts as 1, so the divisor is never a zero tick count.
    return 100.0 / (segundos * std::max<int16_t>(p.Pasos_Por_Segundo, 1));
}

void Suma(float& nivel, double q) {
    // No upper limit here: callers that must stop at 100 clamp afterwards, as the clarifier,
    // filtered and make-up tanks do.
    nivel = CSng(static_cast<double>(nivel) + q);
}

// Takes q from a level, not below 0.
void Resta(float& nivel, double q) {
    nivel = std::max(CSng(static_cast<double>(nivel) - q), 0.0f);
}

// Takes q into the effluent tank, at most full.
void A_Efluentes(Planta& p, double q) {
    Suma(p.Tanque_Efluentes, q);
    p.Tanque_Efluentes = std::min(p.Tanque_Efluentes, 100.0f);
}

// Washing a filter or rinsing a column gives back about 1/401 of the capacity a tick.
void Recupera_Capacidad(Columna& c) {
    // Example: Ciclos_Max 3600 adds about 3600 / 401 ≈ 9 a tick, so an emptied bed is whole again
    // after about 400 ticks, about as long as Paso_Lecho takes to drain a full bed.
    c.Ciclos = std::min(CLng(c.Ciclos_Max / 401.0 + c.Ciclos), c.Ciclos_Max);
}

// One tick of flow through a bed: a new capacity is drawn when it runs out.
void Gasta_Ciclo(Planta& p, Columna& c) {
    // Callers only spend a bed with at least one tick left, so Ciclos reaching 0 marks it
    // exhausted until washing or rinsing restores it.
    c.Ciclos -= 1;
    if (c.Ciclos < 0) {
        c.Ciclos = 0;
        c.Ciclos_Max = Nueva_Capacidad(p);
    }
}

// The fresh-water pumps lift raw water into the clarifier, whose overflow is the
// clarified water; the filtered-water pumps only run and wear here.
void Bombas(Planta& p) {
    // Cleared each tick so the mimic flags show only this tick's flow.
    p.Bombeando_Agua_Dulce = Falso;
    p.Decantador_Rebosa = Falso;
    for (int i = 0; i < 2; ++i) {
        Equipo& dulce = p.Bombas_Agua_Dulce[static_cast<size_t>(i)];
        if (dulce.Marcha != 0) {
            p.Bombeando_Agua_Dulce = Verdadero;
            // Flow stops once the clarified water is full; with both pumps running each adds its
            // own share, so the rates double.
            if (p.Agua_Decantada < 100) {
                // Per pump: a full raw tank lasts an hour, the clarifier fills in 240 s and, once
                // it overflows, clarified water fills in 24 s.
                Resta(p.Tanque_Agua_Bruta, Por_Tick(p, 3600));
                Suma(p.Decantador, Por_Tick(p, 240));
                if (p.Decantador > 100) {
                    p.Decantador = 100;
                    p.Decantador_Rebosa = Verdadero;
                    Suma(p.Agua_Decantada, Por_Tick(p, 24));
                    p.Agua_Decantada = std::min(p.Agua_Decantada, 100.0f);
                }
            }
        }
        // This tick's flow is counted before the unit cycle and the low-tank stop, so a pump
        // stopped here has still moved water in this tick.
        Ciclo_Equipo(p, dulce, Perfil_Bomba_Agua_Dulce, i);
        // Below 5 % the pump stops; the start buttons in the controls use the same 5 % limit.
        if (dulce.Marcha != 0 && p.Tanque_Agua_Bruta < 5) {
            Para_Equipo(dulce);
        }
        Equipo& filtrada = p.Bombas_Agua_Filtrada[static_cast<size_t>(i)];
        Ciclo_Equipo(p, filtrada, Perfil_Bomba_Agua_Filtrada, i);
        if (filtrada.Marcha != 0 && p.Tanque_Agua_Filtrada < 5) {
            Para_Equipo(filtrada);
        }
    }
}

struct Estado_Filtros {
    bool Agotado = false; // a filtering filter has no capacity left
    bool Vaciado = false; // a washing filter has drained its bed
};

Estado_Filtros Filtros(Planta& p) {
    Estado_Filtros r;
    // Each rate is a third: three filters together fill the filtered tank in 240 s and empty the
    // clarified water in 24 s.
    const double decantada = Por_Tick(p, 24) / 3;
    const double filtrada = Por_Tick(p, 240) / 3;
    const double lavado = Por_Tick(p, 48) / 3;
    for (Columna& f : p.Filtros_Monovalve) {
        if (f.Estado == Filtro_Filtrando) {
            // An exhausted filter passes no water and keeps the high-pressure alarm raised through
            // Estado_General until it is washed.
            if (f.Ciclos < 1) {
                r.Agotado = true;
                continue;
            }
            if (!(p.Agua_Decantada > 0)) {
                continue;
            }
            // The bed fills by Paso_Lecho a tick, 400 ticks from empty, taking clarified water but
            // delivering none until it is full.
            f.Nivel += Paso_Lecho;
            // A full bed over a full tank passes nothing.
            if (!(f.Nivel >= 100 && p.Tanque_Agua_Filtrada >= 100)) {
                Resta(p.Agua_Decantada, decantada);
            }
            if (f.Nivel >= 100) {
                f.Nivel = 100;
                p.Filtrando = Verdadero;
                Suma(p.Tanque_Agua_Filtrada, filtrada);
                // On overflow the tank is held at 100 and no capacity is spent, so a filter only
                // wears while it actually delivers.
                if (p.Tanque_Agua_Filtrada > 100) {
                    p.Tanque_Agua_Filtrada = 100;
                } else {
                    Gasta_Ciclo(p, f);
                }
            }
        } else if (f.Estado == Filtro_Lavando) {
            // Washing restores capacity while the bed drains into the effluent tank.
            Recupera_Capacidad(f);
            f.Nivel -= Paso_Lecho;
            if (f.Nivel > 0) {
                p.Lavado_Descarga = Verdadero;
                A_Efluentes(p, lavado);
            } else {
                // Once dry, the capacity is made whole at once. Vaciado is raised again on every
                // later tick, since 0 minus Paso_Lecho stays at or below 0, until the operator
                // returns the filter to filtering.
                f.Nivel = 0;
                f.Ciclos = f.Ciclos_Max;
                r.Vaciado = true;
            }
        }
    }
    return r;
}

// A column out of service regenerates step by step: drain, refill, rinse; each step
// takes one column at a time. The water comes from the filtered-water tank.
void Regenera(Planta& p, Columna& k, int c) {
    // Draining, refilling and rinsing all take filtered water at one third of the 240 s rate.
    const double filtrada = Por_Tick(p, 240) / 3;
    const double descarga = Por_Tick(p, 48) / 3;
    switch (k.Estado) {
    case Columna_Parada:
        // A column with no water, such as one just rinsed back to 0, stays stopped. A drain can
        // start while another column refills, but not while one drains or rinses.
        if (k.Nivel > 0 && p.Regenera_Drenaje == 0 && p.Regenera_Lavado == 0) {
            p.Regenera_Drenaje = Verdadero;
            k.Estado = Columna_Drenando;
        }
        break;
    case Columna_Drenando:
        k.Nivel -= Paso_Lecho;
        Resta(p.Tanque_Agua_Filtrada, filtrada);
        if (k.Nivel >= 0) {
            p.Regeneracion_Descarga = Verdadero;
            A_Efluentes(p, descarga);
        } else {
            k.Nivel = 0;
            // A drained column waits at 0 until the fill step is free; the hand-over frees the
            // drain step for the next column.
            if (p.Regenera_Llenado == 0) {
                p.Regenera_Drenaje = Falso;
                p.Regenera_Llenado = Verdadero;
                k.Estado = Columna_Llenando;
            }
        }
        break;
    case Columna_Llenando:
        k.Nivel += Paso_Lecho;
        Resta(p.Tanque_Agua_Filtrada, filtrada);
        if (k.Nivel >= 100) {
            k.Nivel = 100;
            // Likewise, a full column waits at 100 until the rinse step is free.
            if (p.Regenera_Lavado == 0) {
                p.Regenera_Llenado = Falso;
                p.Regenera_Lavado = Verdadero;
                k.Estado = Columna_Enjuagando;
            }
        }
        break;
    case Columna_Enjuagando:
        Recupera_Capacidad(k);
        k.Nivel -= Paso_Lecho;
        Resta(p.Tanque_Agua_Filtrada, filtrada);
        // From a full column the steps take 401 ticks draining (the level must go below 0), 400
        // filling and 401 rinsing.
        if (k.Nivel >= 0) {
            p.Regeneracion_Descarga = Verdadero;
            A_Efluentes(p, descarga);
        } else {
            k.Nivel = 0;
            k.Ciclos = k.Ciclos_Max;
            p.Regenera_Lavado = Falso;
            k.Estado = Columna_Parada;
            // The completion alarm is counted only when the column at the last index finishes its
            // rinse.
            if (c == Numero_Columnas - 1) {
                Cuenta_Alarma(p, alarma::Aviso_Finalizada_Regeneracion);
            }
        }
        break;
    default:
        break;
    }
}

// Only while a filtered-water pump runs. Returns the columns in service that are
// exhausted.
int Desmineralizador(Planta& p) {
    // The alarm is set earlier in Simula_Laboratorio this tick, so without a filtered-water pump
    // neither service nor regeneration advances.
    if (Alarma_Activa(p, alarma::Ninguna_Bomba_Agua_Filtrada)) {
        return 0;
    }
    const double filtrada = Por_Tick(p, 240) / 3;
    const double reposicion = Por_Tick(p, 1200) / 3;
    int agotadas = 0;
    for (int c = 0; c < Numero_Columnas; ++c) {
        Columna& k = p.Columnas_Desmineralizador[static_cast<size_t>(c)];
        if (p.Desmineralizador_Marcha == 0) {
            Regenera(p, k, c);
            continue;
        }
        // Exhausted columns deliver nothing; when all of them are exhausted, Estado_General raises
        // the exhausted alarm.
        if (k.Ciclos < 1) {
            ++agotadas;
            continue;
        }
        k.Nivel += Paso_Lecho;
        // Filtered water is drawn only while the make-up tank has room, but the column fills and
        // delivers either way; Tanque_Reposicion trims any excess after this step.
        if (p.Tanque_Reposicion < 100) {
            Resta(p.Tanque_Agua_Filtrada, filtrada);
        }
        if (k.Nivel >= 100) {
            k.Nivel = 100;
            // Example at 10 ticks a second: each full column adds 100 / 12000 / 3 ≈ 0.0028 a tick,
            // so three columns fill the make-up tank in 1200 s.
            Suma(p.Tanque_Reposicion, reposicion);
            Gasta_Ciclo(p, k);
        }
    }
    return agotadas;
}

void Tanque_Reposicion(Planta& p) {
    // Anything above 100 from this tick's columns is trimmed here and reported as overflow.
    const bool rebosa = p.Tanque_Reposicion > 100;
    if (rebosa) {
        p.Tanque_Reposicion = 100;
    }
    p.Reposicion_Rebosa = Booleano(rebosa);
    Alarma_Si(p, alarma::Rebosando_Tanque_Reposicion, rebosa);
    Alarma_Si(p, alarma::Alto_Nivel_Tanque_Reposicion, p.Tanque_Reposicion > 80);
}

void Estado_General(Planta& p, const Estado_Filtros& filtros, int columnas_agotadas) {
    // Recomputed from the three step flags; the demineraliser button reads this value on the next
    // click.
    p.Regenerando =
        Booleano(p.Regenera_Drenaje != 0 || p.Regenera_Llenado != 0 || p.Regenera_Lavado != 0);
    Alarma_Si(p, alarma::Alta_Presion_Filtro_Monovalve, filtros.Agotado);
    Alarma_Si(p, alarma::Filtro_Monovalve_Vaciado, filtros.Vaciado);
    // Exhausted only while running, and only with every column out of capacity.
    const bool agotado = p.Desmineralizador_Marcha != 0 && columnas_agotadas == Numero_Columnas;
    p.Desmineralizador_Agotado = Booleano(agotado);
    Alarma_Si(p, alarma::Alta_Presion_Desmineralizador, agotado);
    const bool filtran = std::all_of(p.Filtros_Monovalve.begin(), p.Filtros_Monovalve.end(),
                                     [](const Columna& f) { return f.Estado == Filtro_Filtrando; });
    // The one-filter-washing lock is released only when all three filters filter again.
    if (filtran) {
        p.Lavando_Monovalve = Falso;
    }
    Alarma_Si(p, alarma::Bajo_Nivel_Tanque_Agua_Dulce, p.Tanque_Agua_Bruta < 35);
    Alarma_Si(p, alarma::Bajo_Nivel_Tanque_Agua_Filtrada, p.Tanque_Agua_Filtrada < 10);
}

// A full effluent tank is pumped out to nothing.
void Efluentes(Planta& p) {
    // The exact comparisons hold because A_Efluentes caps at 100 and Resta floors at 0. Once
    // started, emptying runs until the tank is empty, which takes 48 s from full.
    if (p.Tanque_Efluentes == 100) {
        p.Vaciando_Efluentes = Verdadero;
    }
    if (p.Vaciando_Efluentes != 0) {
        Resta(p.Tanque_Efluentes, Por_Tick(p, 48));
        if (p.Tanque_Efluentes == 0) {
            p.Vaciando_Efluentes = Falso;
        }
    }
}

// The make-up valve of the auxiliary cooling tank takes filtered water.
void Aporte_Refrigeracion(Planta& p) {
    if (p.Tanque_Agua_Filtrada > 0 && p.Aporte_Refrig_Aux != 0 &&
        !Alarma_Activa(p, alarma::Ninguna_Bomba_Agua_Filtrada)) {
        // The cooling tank gains 100 in 600 s while the filtered tank loses a quarter of that.
        const double q = Por_Tick(p, 600);
        Suma(p.Variables[var::Nivel_Tanque_Refrig_Auxiliar].Valor, q);
        Resta(p.Tanque_Agua_Filtrada, q / 4);
    }
}

} // namespace

int32_t Nueva_Capacidad(Planta& p) {
    return Sorteo(p, p.Ciclos_Base);
}

double Lavado_Restante(const Columna& f) {
    // Washing ends when the capacity is whole again, at the latest when the bed is dry.
    const double paso_lecho = Paso_Lecho;
    // Example: level 50, Ciclos_Max 3600 and Ciclos 1800 give 200 ticks of bed and 1800 / 8.98 ≈
    // 200.5 ticks of capacity, so 200.
    const double lecho = std::max(static_cast<double>(f.Nivel), 0.0) / paso_lecho;
    const double paso = f.Ciclos_Max / 401.0;
    // A capacity of 0 or less makes the step 0 or negative, so only the bed counts.
    if (!(paso > 0)) {
        return lecho;
    }
    const double capacidad = std::max(f.Ciclos_Max - f.Ciclos, 0) / paso;
    return std::min(lecho, capacidad);
}

double Regeneracion_Restante(const Columna& c) {
    // Example: a column draining at 30 % has 120 ticks left; one filling at 30 % has 280.
    const double nivel = std::clamp(static_cast<double>(c.Nivel), 0.0, 100.0);
    const double paso = Paso_Lecho;
    switch (c.Estado) {
    case Columna_Drenando:
    case Columna_Enjuagando:
        return nivel / paso;
    case Columna_Llenando:
        return (100 - nivel) / paso;
    default:
        return 0;
    }
}

Camion_Entrega Entrega_Agua(Planta& p) {
    // The values follow the member order of Camion_Entrega.
    return {p.Descargando_Agua,       p.Camion_Agua,          p.Camion_Agua_Llegado,
            p.Posicion_Camion_Agua,   p.Carga_Camion_Agua,    p.Marcha_Camion_Agua,
            p.Espera_Camion_Agua,     p.Espera_Descarga_Agua, p.Camion_Agua_Sale,
            p.C_Descarga_Agua_Visible};
}

int16_t Pide_Agua(Planta& p) {
    // The shared order code judges the order by the raw-water tank level.
    return Pide_Entrega(p, Entrega_Agua(p), Perfil_Entrega_Agua, p.Tanque_Agua_Bruta,
                        p.Precio_Pedido_Agua, p.Precio_Agua);
}

void Simula_Laboratorio(Planta& p) {
    Bombas(p);
    const bool sin_dulce = p.Bombas_Agua_Dulce[0].Marcha == 0 && p.Bombas_Agua_Dulce[1].Marcha == 0;
    const bool sin_filtrada =
        p.Bombas_Agua_Filtrada[0].Marcha == 0 && p.Bombas_Agua_Filtrada[1].Marcha == 0;
    // These alarms must be set before Filtros, Desmineralizador and Aporte_Refrigeracion, which
    // read the filtered-water one.
    Alarma_Si(p, alarma::Ninguna_Bomba_Agua_Dulce, sin_dulce);
    Alarma_Si(p, alarma::Ninguna_Bomba_Agua_Filtrada, sin_filtrada);
    // Cleared before the steps that set them, so they show only this tick's activity.
    p.Filtrando = Falso;
    p.Lavado_Descarga = Falso;
    p.Regeneracion_Descarga = Falso;
    const Estado_Filtros filtros = Filtros(p);
    const int agotadas = Desmineralizador(p);
    // Runs after the demineraliser so it trims what the columns added.
    Tanque_Reposicion(p);
    Estado_General(p, filtros, agotadas);
    Efluentes(p);
    Aporte_Refrigeracion(p);
    // The truck step is given the raw tank, the water spending and order price, the shared truck
    // wait and whether supplies are allowed.
    Ciclo_Entrega(p, Entrega_Agua(p), Perfil_Entrega_Agua,
                  {p.Tanque_Agua_Bruta, p.Gasto_Agua, p.Precio_Pedido_Agua}, p.Espera_Camion,
                  p.Suministro_Permitido != 0);
    // Publishes both tank levels to the plant variables.
    p.Variables[var::Nivel_Tanque_Agua_Dulce].Valor = p.Tanque_Agua_Bruta;
    p.Variables[var::Nivel_Tanque_Agua_Filtrada].Valor = p.Tanque_Agua_Filtrada;
}

} // namespace brasalia
