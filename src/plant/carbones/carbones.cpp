/*
 * Runs the coal yard each tick and takes coal orders. Simula_Carbones calls its steps in a fixed
 * order on the shared Planta: conveyor chaining and alarms, running costs, the random trip, the
 * automatic tripper's target, the tripper's move, wear and repair, bunker and pile filling, then
 * the published levels. After those steps it rebuilds the pile-to-bunker flow, runs the truck and
 * train cycles and lets their results switch the flow flags through Aplica_Flujo. A conveyor
 * stopped after Encadena_Cintas has run stops its feeders only on the next tick.
 */
#include "plant/carbones/carbones.h"

#include "alarms/alarmas.h"
#include "alarms/partes.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "economy/cuentas.h"
#include "economy/llamadas.h"
#include "plant/comun/kit.h"
#include "store/planta.h"

#include <algorithm>

namespace brasalia {

namespace {

// Message numbers handed to Recibe_Llamada for the tripper's repair, its breakdown and the empty
// pile.
constexpr int16_t Mensaje_Tripper_Reparado = 240;
constexpr int16_t Mensaje_Tripper_Averiado = 241;
constexpr int16_t Mensaje_Pila_Vacia = 242;

constexpr double Llenado_Tolvas = 0.025;         // % of bunker per tick from the tripper
// One twelfth of the bunker step, about 0.0021% of the pile per tick, used both when stacking and
// when reclaiming.
constexpr double Paso_Pila = 0.025 / 12.0;       // % of pile per tick stacked or reclaimed
constexpr int Vagones_Por_Tren = Numero_Vagones; // paid per train

bool En_Marcha(const Cinta& c) {
    return c.Marcha != 0;
}

// X feeds Y: when Y stops, X stops and may not start again; while Y runs a stopped X
// may start.
void Alimenta(int16_t& marcha, int16_t& lista, int16_t siguiente) {
    // A stopped next conveyor clears both running and permission. A running next conveyor gives a
    // stopped feeder its permission back and leaves a running feeder as it is.
    if (siguiente == 0) {
        marcha = Falso;
        lista = Falso;
    } else if (marcha == 0) {
        lista = Verdadero;
    }
}

void Alimenta(Cinta& x, const Cinta& y) {
    Alimenta(x.Marcha, x.Lista, y.Marcha);
}

// A delivery under way needs its entry conveyor running.
void Alarma_Entrada(Planta& p) {
    bool parada = false;
    if (p.Camiones != 0) {
        parada = !En_Marcha(p.Cintas[Cinta_C1]);
    }
    // This is checked after the trucks, so when both deliveries are flagged, the train's conveyor
    // CT alone decides the alarm.
    if (p.Tren != 0) {
        parada = p.Cinta_CT_Marcha == 0;
    }
    Alarma_Si(p, alarma::Parada_Cinta_Carbones, parada);
}

void Encadena_Cintas(Planta& p) {
    auto& c = p.Cintas;
    // Stacking path: CT feeds C1, C1 feeds C2 and C2 feeds C3. C3 is the last conveyor, and
    // Parar_Cintas arms it.
    if (p.Apilar != 0) {
        Alimenta(c[Cinta_C2], c[Cinta_C3]);
        Alimenta(c[Cinta_C1], c[Cinta_C2]);
        Alimenta(p.Cinta_CT_Marcha, p.Cinta_CT_Lista, c[Cinta_C1].Marcha);
        Alarma_Entrada(p);
        return;
    }
    // C8 feeds C9, C7 feeds C8 ... C4 feeds C5: downstream first, so a stop runs back
    // the whole chain in one tick.
    for (int y = Cinta_C9; y > Cinta_C4; --y) {
        Alimenta(c[static_cast<size_t>(y - 1)], c[static_cast<size_t>(y)]);
    }
    // Filling through C1 puts C1 ahead of C4 with CT behind it. Otherwise the reclaim path C3, C2,
    // C4 is used, and its alarm watches only C3.
    if (p.Admision_C1_CT != 0) {
        Alimenta(c[Cinta_C1], c[Cinta_C4]);
        Alimenta(p.Cinta_CT_Marcha, p.Cinta_CT_Lista, c[Cinta_C1].Marcha);
        Alarma_Entrada(p);
    } else {
        Alimenta(c[Cinta_C2], c[Cinta_C4]);
        Alimenta(c[Cinta_C3], c[Cinta_C2]);
        Alarma_Si(p, alarma::Parada_Cinta_Carbones, !En_Marcha(c[Cinta_C3]));
    }
}

void Coste_Cintas(Planta& p) {
    // Each running conveyor, CT included, adds one tick of the Aux_15 cost, so five running
    // conveyors add five times that cost.
    const double coste = Coste_Por_Tick(p, Clase_Coste::Aux_15);
    for (const Cinta& c : p.Cintas) {
        if (En_Marcha(c)) {
            p.Coste_Consumo_Auxiliar += coste;
        }
    }
    if (p.Cinta_CT_Marcha != 0) {
        p.Coste_Consumo_Auxiliar += coste;
    }
}

// From time to time a conveyor trips; the chain stops behind it in the next tick.
void Disparo_Aleatorio(Planta& p) {
    // Satura32 keeps the decrement from wrapping. The trip fires only once the counter falls below
    // zero, so a counter of 0 trips on the next call.
    p.Cuenta_Disparo_Cintas = Satura32(int64_t{p.Cuenta_Disparo_Cintas} - 1);
    if (p.Cuenta_Disparo_Cintas >= 0) {
        return;
    }
    p.Cuenta_Disparo_Cintas = Sorteo(p, p.Periodo_Disparo_Cintas);
    // Int(Rnd * 10) picks 0..9 for Rnd below 1, where 9 is CT. Dispara_Cinta ignores any other
    // value.
    Dispara_Cinta(p, static_cast<int>(Int(p.Rnd() * 10.0f)));
}

void Tripper_Automatico(Planta& p) {
    if (p.Tripper_Automatico == 0) {
        Quita_Alarma(p, alarma::Automatismo_Tripper_Parado);
        return;
    }
    // The modulo keeps a stale target inside 0..3. A selected target steers the tripper towards
    // its position and stops it there. An unselected target passes the turn to the next bunker and
    // stops the tripper, so targets are tried one per tick in the order A, B, C, D, A.
    const auto objetivo = static_cast<size_t>(p.Tolva_Objetivo % Numero_Tolvas);
    if (p.Tolva_Seleccionada[objetivo] != 0) {
        const int16_t destino = p.Posicion_Tolva[objetivo];
        p.Tripper_Sentido = p.Tripper_Posicion == destino  ? int16_t{0}
                            : destino < p.Tripper_Posicion ? int16_t{-1}
                                                           : int16_t{1};
    } else {
        p.Tolva_Objetivo = static_cast<uint8_t>((objetivo + 1) % Numero_Tolvas);
        p.Tripper_Sentido = 0;
    }
    // The alarm rises only in automatic with no bunker selected; manual mode clears it at the top.
    const bool ninguna = std::none_of(p.Tolva_Seleccionada.begin(), p.Tolva_Seleccionada.end(),
                                      [](int16_t s) { return s != 0; });
    Alarma_Si(p, alarma::Automatismo_Tripper_Parado, ninguna);
}

void Mueve_Tripper(Planta& p) {
    // A broken tripper, with life below 1, does not move, though its direction is kept.
    if (p.Tripper_Vida >= 1) {
        p.Tripper_Posicion = Satura16(int32_t{p.Tripper_Posicion} + p.Tripper_Sentido);
    }
    // At either end the position is pulled back into 1..312. A sweep reverses there; otherwise the
    // tripper stops.
    if (p.Tripper_Posicion <= 0) {
        p.Tripper_Posicion = 1;
        p.Tripper_Sentido = p.Tripper_Barrido != 0 ? int16_t{1} : int16_t{0};
    } else if (p.Tripper_Posicion > Tripper_Maximo) {
        p.Tripper_Posicion = Tripper_Maximo;
        p.Tripper_Sentido = p.Tripper_Barrido != 0 ? int16_t{-1} : int16_t{0};
    }
}

// The tripper wears only while C9 feeds it; under repair C9 may not run.
void Desgaste_Tripper(Planta& p) {
    Cinta& c9 = p.Cintas[Cinta_C9];
    // Holding C9 stopped on every tick while broken also stops, through the chain, the conveyors
    // that feed it on the next tick.
    if (p.Tripper_Vida < 1) {
        Cuenta_Alarma(p, alarma::Averia_Tripper);
        c9.Marcha = Falso;
    } else {
        Quita_Alarma(p, alarma::Averia_Tripper);
        // Each running tick of C9 costs one extra tick of Aux_15 and one unit of life. Reaching 0
        // draws the repair time and reports the breakdown.
        if (En_Marcha(c9) && p.Tripper_Vida > 0) {
            p.Coste_Consumo_Auxiliar += Coste_Por_Tick(p, Clase_Coste::Aux_15);
            p.Tripper_Vida -= 1;
            if (p.Tripper_Vida == 0) {
                p.Tripper_Reparacion = Sorteo(p, p.Tripper_Base);
                Recibe_Llamada(p, Mensaje_Tripper_Averiado);
                Anota_Parte(p, "REPARANDO TRIPPER ", false, p.Tripper_Reparacion);
            }
        }
    }
    if (p.Tripper_Reparacion > 0) {
        p.Tripper_Reparacion -= 1;
        if (p.Tripper_Reparacion == 0) {
            // The new life is one and a half times a fresh draw from the same base, truncated by
            // Int.
            p.Tripper_Vida = CLng(Int(Sorteo(p, p.Tripper_Base) * 1.5));
            Recibe_Llamada(p, Mensaje_Tripper_Reparado);
            Anota_Parte(p, "REPARADO TRIPPER ", true, 0);
        }
    }
}

void Para_Todas(Planta& p) {
    for (Cinta& c : p.Cintas) {
        c.Marcha = Falso;
    }
}

void Llena(Planta& p) {
    if (p.Apilar != 0) {
        // The pile grows only while a delivery flows to it. At 100% C3 stops, and the chain stops
        // its feeders in the next tick. The early return skips the bunker checks below while
        // stacking.
        if (p.Carbon_A_Pila != 0) {
            p.Nivel_Pila = CSng(static_cast<double>(p.Nivel_Pila) + Paso_Pila);
            if (p.Nivel_Pila >= 100) {
                p.Nivel_Pila = 100;
                p.Cintas[Cinta_C3].Marcha = Falso;
            }
        }
        return;
    }
    if (p.Carbon_A_Tolvas != 0) {
        // Each bunker gains Llenado_Tolvas times its share. At position 67 the split is 51/49, so
        // A gains 0.01275% and B 0.01225% per tick.
        const auto reparto = Reparto_Tolvas(p.Tripper_Posicion);
        for (size_t i = 0; i < Numero_Tolvas; ++i) {
            if (reparto[i] > 0) {
                p.Nivel_Tolva[i] = CSng(static_cast<double>(p.Nivel_Tolva[i]) +
                                        Llenado_Tolvas * reparto[i] / 100.0);
            }
        }
        if (p.Admision_C1_CT == 0) {
            p.Nivel_Pila = CSng(static_cast<double>(p.Nivel_Pila) - Paso_Pila);
            if (p.Nivel_Pila < 0) {
                p.Nivel_Pila = 0;
                p.Cintas[Cinta_C9].Marcha = Falso;
                Recibe_Llamada(p, Mensaje_Pila_Vacia);
            }
        }
    }
    for (size_t i = 0; i < Numero_Tolvas; ++i) {
        float& nivel = p.Nivel_Tolva[i];
        // A bunker over the fill target is deselected, which in automatic makes the tripper pass
        // on to the next selected bunker.
        if (nivel > p.Llenado_Objetivo) {
            p.Tolva_Seleccionada[i] = Falso;
        }
        if (nivel > 100) {
            // The tripper chokes: everything stops until the mills draw it down.
            nivel = 100;
            // Para_Todas stops C1..C9 but leaves CT and every start permission unchanged.
            Para_Todas(p);
            Cuenta_Alarma(p, alarma::Atasco_Tripper);
        }
    }
}

void Niveles(Planta& p) {
    bool atasco = false;
    bool fuera = false;
    for (size_t i = 0; i < Numero_Tolvas; ++i) {
        const float nivel = p.Nivel_Tolva[i];
        // Bunker variables are consecutive from Nivel_Tolva_Carbon_A, one per bunker A..D.
        p.Variables[static_cast<size_t>(var::Nivel_Tolva_Carbon_A) + i].Valor = nivel;
        atasco = atasco || nivel >= 100;
        fuera = fuera || nivel < 30 || nivel > 95;
    }
    p.Variables[var::Nivel_Pila_Carbon].Valor = p.Nivel_Pila;
    // The choke alarm is raised in Llena and cleared only here, once no bunker stands at 100% or
    // more.
    if (!atasco) {
        Quita_Alarma(p, alarma::Atasco_Tripper);
    }
    // Any bunker below 30% or above 95% raises the level alarm.
    Alarma_Si(p, alarma::Alto_Bajo_Nivel_Tolvas_Carbon, fuera);
}

// A delivery sets the flow onto its path; reclaiming from the pile has nothing to do
// with a train or trucks waiting at the hopper, which stay off its path.
void Aplica_Flujo(Planta& p, Flujo_Granel flujo) {
    if (flujo == Flujo_Granel::Sin_Cambio || !Entrada_En_Recorrido(p)) {
        return;
    }
    // Sin_Cambio leaves the flags alone. Otherwise the flag of the current mode (the pile when
    // stacking, the bunkers when not) follows whether the delivery reports Fluye.
    int16_t& destino = p.Apilar != 0 ? p.Carbon_A_Pila : p.Carbon_A_Tolvas;
    destino = Booleano(flujo == Flujo_Granel::Fluye);
}

} // namespace

Convoy_Camiones Convoy_Carbon(Planta& p) {
    return {p.Camiones,         p.Estado_Camion,        p.Posicion_Camion,
            p.Velocidad_Camion, p.Carga_Camion,         p.Dibujo_Camion,
            p.Numero_Camiones,  p.Camiones_Descargados, p.C_Descarga_C_Visible};
}

Tren_Vagones Tren_Carbon(Planta& p) {
    return {p.Tren,    p.Estado_Tren,  p.Posicion_Tren,       p.Velocidad_Tren,
            p.Vagones, p.Vagon_Actual, p.C_Descarga_T_Visible};
}

Espera_Granel Espera_Carbon(Planta& p) {
    return {p.Espera_Pedido_Carbon, p.Espera_Descarga, p.Carbon_Esperando};
}

std::array<int, Numero_Tolvas> Reparto_Tolvas(int posicion) {
    // Between two bunkers the split moves linearly over 43 positions.
    const auto entre = [](int tope, int p) {
        // Int((tope - 100*p)/43) falls from 100 to 0 across the 43 positions before the zone's
        // end. Position 67 gives Int(2200/43) = 51, so the result is {51, 49, 0, 0}, and clamping
        // covers the zone ends.
        const int u = static_cast<int>(Int((tope - 100.0 * p) / 43.0));
        return std::clamp(u, 0, 100);
    };
    // The range up to each bunker's own stretch gives that bunker 100; the ranges in between blend
    // two neighbours.
    if (posicion <= 45) {
        return {100, 0, 0, 0};
    }
    if (posicion <= 89) {
        const int u = entre(8900, posicion);
        return {u, 100 - u, 0, 0};
    }
    if (posicion <= 134) {
        return {0, 100, 0, 0};
    }
    if (posicion <= 178) {
        const int u = entre(17800, posicion);
        return {0, u, 100 - u, 0};
    }
    if (posicion <= 223) {
        return {0, 0, 100, 0};
    }
    if (posicion <= 267) {
        const int u = entre(26700, posicion);
        return {0, 0, u, 100 - u};
    }
    return {0, 0, 0, 100};
}

bool Entrada_En_Recorrido(const Planta& p) {
    return p.Apilar != 0 || p.Admision_C1_CT != 0;
}

void Parar_Cintas(Planta& p) {
    for (Cinta& c : p.Cintas) {
        c.Marcha = Falso;
        c.Lista = Falso;
    }
    p.Cinta_CT_Marcha = Falso;
    p.Cinta_CT_Lista = Falso;
    p.Cintas[p.Apilar != 0 ? Cinta_C3 : Cinta_C9].Lista = Verdadero;
}

void Dispara_Cinta(Planta& p, int victima) {
    // Any index other than 0..9 is ignored.
    if (victima >= 0 && victima < Numero_Cintas) {
        p.Cintas[static_cast<size_t>(victima)].Marcha = Falso;
    } else if (victima == Numero_Cintas) {
        p.Cinta_CT_Marcha = Falso;
    }
}

void Simula_Carbones(Planta& p) {
    Encadena_Cintas(p);
    Coste_Cintas(p);
    Disparo_Aleatorio(p);
    Tripper_Automatico(p);
    Mueve_Tripper(p);
    Desgaste_Tripper(p);
    Llena(p);
    Niveles(p);

    // An order stays under way only while a truck or train delivery is flagged; after that,
    // Pide_Carbon accepts a new one.
    if (p.Camiones == 0 && p.Tren == 0) {
        p.Pedido_Carbon = Falso;
    }
    if (!Entrada_En_Recorrido(p)) {
        // When reclaiming from the pile, coal reaches the bunkers only while C3 runs and the pile
        // still holds coal. Llena reads this value on the next tick.
        p.Carbon_A_Tolvas = Booleano(En_Marcha(p.Cintas[Cinta_C3]) && p.Nivel_Pila > 0);
    }

    const bool suministro = p.Suministro_Permitido != 0;
    // Both cycles share Espera_Carbon. The trucks unload onto C1 and the train onto CT, and the
    // train's result is applied last.
    Aplica_Flujo(p, Ciclo_Convoy(p, Convoy_Carbon(p), Espera_Carbon(p), Perfil_Camiones_Carbon,
                                 En_Marcha(p.Cintas[Cinta_C1]), suministro, p.Espera_Camion));
    Aplica_Flujo(p, Ciclo_Tren(p, Tren_Carbon(p), Espera_Carbon(p), Perfil_Tren_Carbon,
                               p.Cinta_CT_Marcha != 0, suministro, p.Espera_Camion));

    Alarma_Si(p, alarma::Poco_Carbon_Apilado, p.Nivel_Pila < 10);
}

int16_t Pide_Carbon(Planta& p) {
    if (p.Suministro_Permitido == 0) {
        return Mensaje_Suministro_Prohibido;
    }
    if (p.Pedido_Carbon != 0) {
        return Mensaje_Pedido_Repetido;
    }
    p.Pedido_Carbon = Verdadero;
    // Trucks and trains alike wait Espera_Camion ticks before arriving, and both unload buttons
    // stay hidden until then.
    p.Espera_Pedido_Carbon = p.Espera_Camion;
    p.C_Descarga_T_Visible = Falso;
    p.C_Descarga_C_Visible = Falso;
    p.Precio_Pedido_Carbon = p.Precio_Carbon;
    // Int(Rnd*10) below 5 picks trucks, about half the time. The truck count adds 12, so a draw of
    // 3 orders 15 trucks and charges 15 times the fixed price.
    if (Int(p.Rnd() * 10.0f) < 5) {
        p.Camiones = Verdadero;
        p.Tren = Falso;
        p.Estado_Camion = Convoy_Pedido;
        p.Numero_Camiones = static_cast<int16_t>(Int(p.Rnd() * 10.0f) + 12);
        p.Gasto_Carbon_Camion += p.Numero_Camiones * p.Precio_Pedido_Carbon;
    } else {
        p.Camiones = Falso;
        p.Tren = Verdadero;
        p.Estado_Tren = Tren_Pedido;
        p.Gasto_Carbon_Tren += Vagones_Por_Tren * p.Precio_Pedido_Carbon;
    }
    return Mensaje_Pedido_Aceptado;
}

} // namespace brasalia
