// The coal yard: conveyor chains, the random trip, the tripper and the bunkers.

#include "cola_prueba.h"
#include "support.h"

#include "sim/asignacion.h"
#include "store/planta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace brasalia {
namespace {

using prueba::Juego;
using prueba::Veces_En_Cola;

// Mode 0 game: nothing is running, the pile and bunkers are empty, and only C9 has its start
// permission.
struct Parque : ::testing::Test {
    Juego j{0, 2024};
    Planta& p = j.p;

    // The yard's own step, so no other area draws from the generator in between.
    void Ticks(int n) {
        // Each call is one tick of the yard alone.
        for (int k = 0; k < n; ++k) {
            Simula_Carbones(p);
        }
    }

    // Indices are zero-based (index 8 is C9). The extra tick lets the start propagate before the
    // next press. The press result, not the tick, is returned.
    Resultado_Comando Arranca(int i) {
        const Resultado_Comando r = j.Pulsa("C_Cinta", static_cast<int16_t>(i));
        Ticks(1); // the next conveyor up the chain may start from the next tick
        return r;
    }

    // Starts a path from its last conveyor back to its first.
    void Arranca_Recorrido(std::initializer_list<int> cintas) {
        // A fatal assertion here only leaves this helper. The calling test goes on and must not
        // rely on the whole path being started.
        for (int i : cintas) {
            ASSERT_EQ(Arranca(i), Resultado_Comando::Ejecutado) << "C" << i + 1;
        }
    }

    // Coal flows C3 → C2 → C4 → … → C9 when reclaiming, so C2 is started before C3.
    void Reclamando() {
        // A new game fills the bunkers from the pile: C9 down to C4, then C2 and C3.
        Arranca_Recorrido({8, 7, 6, 5, 4, 3, 1, 2});
    }

    // Marcha means running. Lista is the permission to start, given when the conveyor it feeds
    // runs.
    bool Marcha(int i) const { return p.Cintas[static_cast<size_t>(i)].Marcha != 0; }
    bool Lista(int i) const { return p.Cintas[static_cast<size_t>(i)].Lista != 0; }

    // Both counters fall by at most one a tick, so a million keeps the tripper failure and the
    // random conveyor trip out of any test here.
    void Nunca_Falla_El_Tripper() {
        p.Tripper_Vida = 1000000;
        p.Cuenta_Disparo_Cintas = 1000000;
    }
};

// Apilar and Admision_C1_CT clear means reclaiming through C9. The tripper lives 18000 to 35999
// ticks.
TEST_F(Parque, NewGameStartsFillingFromThePileWithOnlyC9Armed) {
    for (int i = 0; i < Numero_Cintas; ++i) {
        EXPECT_FALSE(Marcha(i));
        EXPECT_EQ(Lista(i), i == Cinta_C9) << i;
    }
    EXPECT_EQ(p.Apilar, Falso);
    EXPECT_EQ(p.Admision_C1_CT, Falso);
    EXPECT_EQ(p.Llenado_Objetivo, 90);
    // Bunker positions along the tripper's travel. TheAutomaticTripperServesTheSelectedBunker
    // shows bunker B served at 112.
    EXPECT_EQ(p.Posicion_Tolva, (std::array<int16_t, 4>{23, 112, 201, 290}));
    EXPECT_GE(p.Tripper_Posicion, 1);
    EXPECT_LE(p.Tripper_Posicion, Tripper_Maximo);
    // Thirty to sixty minutes of C9 running.
    EXPECT_GE(p.Tripper_Vida, 18000);
    // 18000 ticks for thirty minutes puts ten ticks in a second.
    EXPECT_LT(p.Tripper_Vida, 36000);
    EXPECT_EQ(p.Tripper_Reparacion, 0);
    EXPECT_EQ(p.Periodo_Disparo_Cintas, 6000);
    EXPECT_EQ(p.Tripper_Base, 12000);
    EXPECT_EQ(p.Posicion_Camion, 600);
    EXPECT_EQ(p.Posicion_Tren, 600);
    EXPECT_EQ(p.Estado_Camion, Convoy_Libre);
    EXPECT_EQ(p.Estado_Tren, Tren_Libre);
}

TEST(ParqueInicio, TheStartModesFillPileAndBunkers) {
    // Mode 1 starts with the pile at 20 and each bunker at 60. Mode 0 starts with all of them at
    // 0.
    for (uint8_t modo : {0, 1}) {
        Juego j{modo, 7};
        const float tolva = modo == 1 ? 60.0f : 0.0f;
        EXPECT_EQ(j.p.Nivel_Pila, modo == 1 ? 20.0f : 0.0f);
        for (float nivel : j.p.Nivel_Tolva) {
            EXPECT_EQ(nivel, tolva);
        }
        j.Segundos(1);
        EXPECT_EQ(j.p.Variables[var::Nivel_Pila_Carbon].Valor, modo == 1 ? 20.0f : 0.0f);
        // Mill A runs from the start to couple and draws its bunker down.
        EXPECT_LE(j.p.Variables[var::Nivel_Tolva_Carbon_A].Valor, tolva);
        // Only mill A draws in the first second, so bunker D keeps its start level.
        EXPECT_EQ(j.p.Variables[var::Nivel_Tolva_Carbon_D].Valor, tolva);
    }
}

// C8 is refused until C9 runs. Each tick passes the permission one link further up. A click, left
// or right, never stops a running conveyor.
TEST_F(Parque, AConveyorStartsOnlyOnceTheOneItFeedsRuns) {
    Nunca_Falla_El_Tripper();
    EXPECT_EQ(j.Pulsa("C_Cinta", 7), Resultado_Comando::Rehusado) << "C8 before C9";
    EXPECT_EQ(Arranca(8), Resultado_Comando::Ejecutado);
    EXPECT_TRUE(Lista(7));
    EXPECT_FALSE(Lista(6)) << "one link per tick";
    EXPECT_EQ(j.Pulsa("C_Cinta", 8), Resultado_Comando::Rehusado) << "a click never stops it";
    EXPECT_TRUE(Marcha(8));
    EXPECT_EQ(j.Pulsa("C_Cinta", 8, Boton::Derecho), Resultado_Comando::Rehusado);
    // C1 is not on the path while reclaiming: it never gets its permission.
    p.Nivel_Pila = 50;
    Arranca_Recorrido({7, 6, 5, 4, 3, 1, 2});
    EXPECT_FALSE(Lista(Cinta_C1));
    EXPECT_EQ(j.Pulsa("C_CT"), Resultado_Comando::Rehusado);
}

// apilar selects stacking. admision without apilar routes coal through C1 and CT. With neither,
// the rotopala reclaims to C9.
struct Caso_Cadena {
    int16_t apilar;
    int16_t admision;
    std::vector<int> recorrido; // last conveyor first; 9 is CT
    int parada;                 // the conveyor stopped by hand
    std::vector<int> detras;    // what stops with it in the next tick
};

class Cadenas : public Parque, public ::testing::WithParamInterface<Caso_Cadena> {};

// Stopping a conveyor stops, in the next tick, every conveyor that feeds it, and takes
// their permission to start; those beyond it run on.
TEST_P(Cadenas, StoppingAConveyorStopsWhatFeedsIt) {
    const Caso_Cadena c = GetParam();
    Nunca_Falla_El_Tripper();
    p.Nivel_Pila = 50;
    // Index 0 selects stacking and index 1 reclaiming. For admission, index 0 turns routing
    // through C1 and CT on.
    ASSERT_EQ(j.Pulsa("Op_Rotopala", c.apilar != 0 ? 0 : 1), Resultado_Comando::Ejecutado);
    if (c.apilar == 0) {
        ASSERT_EQ(j.Pulsa("Op_Admision", c.admision != 0 ? 0 : 1), Resultado_Comando::Ejecutado);
    }
    for (int i : c.recorrido) {
        // CT is not among Cintas, so index 9 goes to its own command and flags.
        const auto r = i == 9 ? j.Pulsa("C_CT") : j.Pulsa("C_Cinta", static_cast<int16_t>(i));
        ASSERT_EQ(r, Resultado_Comando::Ejecutado) << i;
        Ticks(1);
    }
    // Clicks never stop a conveyor, so the stop is written directly.
    p.Cintas[static_cast<size_t>(c.parada)].Marcha = Falso;
    Ticks(1);
    for (int i : c.recorrido) {
        const bool detras = std::find(c.detras.begin(), c.detras.end(), i) != c.detras.end();
        const bool marcha = i == 9 ? p.Cinta_CT_Marcha != 0 : Marcha(i);
        const bool lista = i == 9 ? p.Cinta_CT_Lista != 0 : Lista(i);
        if (i == c.parada) {
            EXPECT_FALSE(marcha);
        } else {
            // Conveyors past the stopped one keep running and keep their permission.
            EXPECT_EQ(marcha, !detras) << "conveyor " << i;
            if (detras) {
                EXPECT_FALSE(lista) << "conveyor " << i;
            }
        }
    }
}

// Stacking runs C3 → C2 → C1 → CT. The admission path runs C9 … C4 → C1 → CT. So stopping C6 stops
// C5, C4, C1 and CT, stopping C1 stops CT alone, stopping C9 stops all eight, and stopping C4
// stops only C2 and C3.
INSTANTIATE_TEST_SUITE_P(
    Modos, Cadenas,
    ::testing::Values(Caso_Cadena{Verdadero, Falso, {2, 1, 0, 9}, 1, {0, 9}},
                      Caso_Cadena{Verdadero, Falso, {2, 1, 0, 9}, 2, {1, 0, 9}},
                      Caso_Cadena{Falso, Verdadero, {8, 7, 6, 5, 4, 3, 0, 9}, 5, {4, 3, 0, 9}},
                      Caso_Cadena{Falso, Verdadero, {8, 7, 6, 5, 4, 3, 0, 9}, 0, {9}},
                      Caso_Cadena{Falso, Falso, {8, 7, 6, 5, 4, 3, 1, 2}, 8, {7, 6, 5, 4, 3, 1, 2}},
                      Caso_Cadena{Falso, Falso, {8, 7, 6, 5, 4, 3, 1, 2}, 3, {1, 2}}),
    [](const ::testing::TestParamInfo<Caso_Cadena>& info) {
        const Caso_Cadena& c = info.param;
        // Names such as Apilar_ParaC2, numbered from 1 like the conveyors.
        const std::string modo = c.apilar != 0     ? "Apilar"
                                 : c.admision != 0 ? "PorC1CT"
                                                   : "Rotopala";
        return modo + "_ParaC" + std::to_string(c.parada + 1);
    });

// The stopped C6 keeps its permission because C7 still runs. Restarting it gives C5, which had
// lost its permission, the permission back in the next tick.
TEST_F(Parque, TheStoppedConveyorMayStartAgainWhileTheNextOneRuns) {
    Nunca_Falla_El_Tripper();
    p.Nivel_Pila = 50;
    Reclamando();
    p.Cintas[5].Marcha = Falso;
    Ticks(1);
    EXPECT_TRUE(Lista(5));
    EXPECT_EQ(Arranca(5), Resultado_Comando::Ejecutado);
    EXPECT_TRUE(Lista(4));
}

// All ten belts (C1 to C9 plus CT) are running and the countdown has expired, so this tick trips
// one.
TEST_F(Parque, TheRandomTripStopsOneConveyorAndDrawsTheNextOneTenToTwentyMinutesOn) {
    Nunca_Falla_El_Tripper();
    p.Cinta_CT_Marcha = Verdadero;
    for (Cinta& c : p.Cintas) {
        c.Marcha = Verdadero;
    }
    p.Cuenta_Disparo_Cintas = 0;
    const int16_t mensajes = p.Cola_Llamadas.cuenta;
    // Copying the generator lets the test replay the tick's draws without moving p.Azar. The first
    // draw sets the next countdown, and the second picks the victim.
    Aleatorio copia = p.Azar;
    const float r1 = copia.Rnd();
    const float r2 = copia.Rnd();
    Ticks(1);
    EXPECT_EQ(p.Cuenta_Disparo_Cintas, CLng(Int(6000.0 * static_cast<double>(r1)) + 6000));
    // The draw gives 0 to 9, where 9 is CT.
    const int victima = static_cast<int>(Int(r2 * 10.0f));
    for (int i = 0; i < Numero_Cintas; ++i) {
        EXPECT_EQ(Marcha(i), i != victima) << i;
    }
    EXPECT_EQ(p.Cinta_CT_Marcha != 0, victima != 9);
    EXPECT_EQ(p.Cola_Llamadas.cuenta, mensajes) << "no message";

    // Over many trips the countdown always falls within ten to twenty minutes.
    for (int k = 0; k < 500; ++k) {
        // Each expiry redraws 6000 to 11999 ticks, which is ten to twenty minutes at ten ticks a
        // second.
        p.Cuenta_Disparo_Cintas = 0;
        Ticks(1);
        ASSERT_GE(p.Cuenta_Disparo_Cintas, 6000);
        ASSERT_LT(p.Cuenta_Disparo_Cintas, 12000);
    }
}

// After reclaiming has started, a reset stops every conveyor and leaves each of C1 to C9 with the
// permission it had. It clears CT's permission and both destination flags.
TEST_F(Parque, ResetStopsEverythingButKeepsTheStartPermissionsOfC1ToC9) {
    Nunca_Falla_El_Tripper();
    p.Nivel_Pila = 50;
    Reclamando();
    std::array<int16_t, Numero_Cintas> listas{};
    for (int i = 0; i < Numero_Cintas; ++i) {
        listas[static_cast<size_t>(i)] = p.Cintas[static_cast<size_t>(i)].Lista;
    }
    // Armed by hand so that the reset visibly clears it.
    p.Cinta_CT_Lista = Verdadero;
    ASSERT_NE(p.Carbon_A_Tolvas, 0);
    EXPECT_EQ(j.Pulsa("C_Reseteo"), Resultado_Comando::Ejecutado);
    for (int i = 0; i < Numero_Cintas; ++i) {
        EXPECT_FALSE(Marcha(i));
        EXPECT_EQ(p.Cintas[static_cast<size_t>(i)].Lista, listas[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(p.Cinta_CT_Lista, Falso);
    EXPECT_EQ(p.Carbon_A_Tolvas, Falso);
    EXPECT_EQ(p.Carbon_A_Pila, Falso);
}

// Switching to stacking stops the whole yard and arms only C3, the last conveyor of the stacking
// path. Switching back arms only C9. While a save is loading, both option presses are refused and
// change nothing.
TEST_F(Parque, ChangingModeStopsTheYardAndArmsTheLastConveyorOfTheNewPath) {
    Nunca_Falla_El_Tripper();
    p.Nivel_Pila = 50;
    Reclamando();
    EXPECT_EQ(j.Pulsa("Op_Rotopala", 0), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Apilar, Verdadero);
    for (int i = 0; i < Numero_Cintas; ++i) {
        EXPECT_FALSE(Marcha(i));
        EXPECT_EQ(Lista(i), i == Cinta_C3) << i;
    }
    EXPECT_EQ(p.Carbon_A_Tolvas, Falso);
    // The admission frame is hidden while stacking.
    EXPECT_EQ(j.Pulsa("Op_Admision", 0), Resultado_Comando::Rehusado);
    EXPECT_EQ(j.Pulsa("Op_Rotopala", 1), Resultado_Comando::Ejecutado);
    for (int i = 0; i < Numero_Cintas; ++i) {
        EXPECT_EQ(Lista(i), i == Cinta_C9) << i;
    }
    EXPECT_EQ(j.Pulsa("Op_Admision", 0), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Admision_C1_CT, Verdadero);
    // Options set from a saved game being loaded do not act.
    p.Cargando_Datos = Verdadero;
    EXPECT_EQ(j.Pulsa("Op_Rotopala", 0), Resultado_Comando::Rehusado);
    EXPECT_EQ(j.Pulsa("Op_Admision", 1), Resultado_Comando::Rehusado);
    EXPECT_EQ(p.Apilar, Falso);
}

TEST_F(Parque, CostsFifteenUnitsPerTickForEveryRunningConveyorAndTheTripper) {
    Nunca_Falla_El_Tripper();
    // 0.125 is exact in binary, so 9 * 0.125 = 1.125 can be compared exactly.
    p.Coste_Aux_15 = 0.125;
    p.Nivel_Pila = 50;
    Reclamando();
    const double antes = p.Coste_Consumo_Auxiliar;
    // Reclaiming runs eight conveyors, and C9 also drives the tripper.
    Ticks(1);
    // Eight conveyors of the reclaim path and the tripper under C9.
    EXPECT_DOUBLE_EQ(p.Coste_Consumo_Auxiliar - antes, 9 * 0.125);
}

// Every yard command, whatever its index, shows help 26 instead of acting.
TEST_F(Parque, HelpModeShowsPicture26AndLeavesTheYardAlone) {
    p.Modo_Ayuda = Verdadero;
    for (const char* mando :
         {"C_Cinta", "C_Reseteo", "Op_Rotopala", "C_Descarga_T", "C_Llena_Ma"}) {
        // Clears the recorded helps so each press must add exactly one.
        j.plataforma.Olvida();
        EXPECT_EQ(j.Pulsa(mando, 0), Resultado_Comando::Ayuda_Mostrada) << mando;
        EXPECT_EQ(j.plataforma.Ayudas, std::vector<int>{26}) << mando;
    }
    EXPECT_FALSE(Marcha(0));
    EXPECT_EQ(p.Apilar, Falso);
    EXPECT_EQ(p.Llenado_Objetivo, 90);
}

struct Caso_Reparto {
    int posicion;
    std::array<int, 4> reparto;
};

class Reparto : public ::testing::TestWithParam<Caso_Reparto> {};

// Up to 46 all the coal goes to A, from 89 to 134 to B, from 179 to 223 to C, and from 267 to D.
// Between those ranges it is split between neighbours (67 gives 51/49, 150 gives 65/35), and every
// row sums to 100.
TEST_P(Reparto, TheTripperSplitsItsCoalByPosition) {
    EXPECT_EQ(Reparto_Tolvas(GetParam().posicion), GetParam().reparto);
}

INSTANTIATE_TEST_SUITE_P(
    Posiciones, Reparto,
    ::testing::Values(Caso_Reparto{1, {100, 0, 0, 0}}, Caso_Reparto{45, {100, 0, 0, 0}},
                      Caso_Reparto{46, {100, 0, 0, 0}}, Caso_Reparto{67, {51, 49, 0, 0}},
                      Caso_Reparto{88, {2, 98, 0, 0}}, Caso_Reparto{89, {0, 100, 0, 0}},
                      Caso_Reparto{112, {0, 100, 0, 0}}, Caso_Reparto{134, {0, 100, 0, 0}},
                      Caso_Reparto{150, {0, 65, 35, 0}}, Caso_Reparto{179, {0, 0, 100, 0}},
                      Caso_Reparto{223, {0, 0, 100, 0}}, Caso_Reparto{245, {0, 0, 51, 49}},
                      Caso_Reparto{267, {0, 0, 0, 100}}, Caso_Reparto{268, {0, 0, 0, 100}},
                      Caso_Reparto{312, {0, 0, 0, 100}}),
    [](const ::testing::TestParamInfo<Caso_Reparto>& info) {
        return "En" + std::to_string(info.param.posicion);
    });

// At 67 the tripper splits 51/49 between A and B. Over 100 ticks, A gains 1.275, B gains 1.225, C
// is untouched and the pile loses about 0.208.
TEST_F(Parque, ReclaimingFillsTheBunkersUnderTheTripperAndEmptiesThePile) {
    Nunca_Falla_El_Tripper();
    p.Nivel_Pila = 50;
    p.Tripper_Posicion = 67;
    Reclamando();
    const std::array<float, 4> antes = p.Nivel_Tolva;
    const float pila = p.Nivel_Pila;
    Ticks(100);
    // 0.025 % a tick: 51 % of it to A, 49 % to B; the pile loses 0.025 / 12 a tick.
    EXPECT_NEAR(p.Nivel_Tolva[0] - antes[0], 100 * 0.025 * 0.51, 1e-4);
    // The bunker and pile levels are also copied into Variables each tick.
    EXPECT_NEAR(p.Nivel_Tolva[1] - antes[1], 100 * 0.025 * 0.49, 1e-4);
    EXPECT_EQ(p.Nivel_Tolva[2], antes[2]);
    EXPECT_NEAR(pila - p.Nivel_Pila, 100 * 0.025 / 12, 1e-3);
    EXPECT_FLOAT_EQ(p.Variables[var::Nivel_Tolva_Carbon_A].Valor, p.Nivel_Tolva[0]);
    EXPECT_FLOAT_EQ(p.Variables[var::Nivel_Pila_Carbon].Valor, p.Nivel_Pila);
}

// At 0.025 / 12 a tick, 0.01 runs out in about five ticks. C9 then stops, everything feeding it
// stops in turn, message 242 is queued once, and the low-pile alarm is raised.
TEST_F(Parque, ReclaimingAnEmptyPileStopsC9AndSaysSoOnce) {
    Nunca_Falla_El_Tripper();
    p.Nivel_Pila = 0.01f;
    Reclamando();
    Ticks(20);
    EXPECT_EQ(p.Nivel_Pila, 0.0f);
    for (int i = 0; i < Numero_Cintas; ++i) {
        EXPECT_FALSE(Marcha(i)) << i;
    }
    EXPECT_EQ(Veces_En_Cola(p, 242), 1);
    EXPECT_EQ(p.Carbon_A_Tolvas, Falso);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Poco_Carbon_Apilado));
}

TEST_F(Parque, ABunkerPast100StopsTheNineConveyorsUntilTheMillsDrawItDown) {
    Nunca_Falla_El_Tripper();
    p.Nivel_Pila = 50;
    // Bunker A reaches 100 in one tick and is clamped there, which raises the tripper jam and
    // stops all nine conveyors.
    p.Nivel_Tolva[0] = 99.99f;
    Reclamando();
    Ticks(1);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Atasco_Tripper));
    EXPECT_EQ(p.Nivel_Tolva[0], 100.0f);
    for (int i = 0; i < Numero_Cintas; ++i) {
        EXPECT_FALSE(Marcha(i)) << i;
    }
    Ticks(10);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Atasco_Tripper)) << "held at 100";
    // The jam clears as soon as the level is below 100 again.
    p.Nivel_Tolva[0] = 99.5f;
    Ticks(1);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Atasco_Tripper));
}

// Only bunkers strictly above the target lose their selection: 50.0 at target 50 stays selected,
// while 50.5 and 90 are deselected.
TEST_F(Parque, ABunkerAboveTheFillTargetIsDeselected) {
    p.Tolva_Seleccionada = {Verdadero, Verdadero, Verdadero, Verdadero};
    p.Llenado_Objetivo = 50;
    p.Nivel_Tolva = {50.0f, 50.5f, 10.0f, 90.0f};
    Ticks(1);
    EXPECT_EQ(p.Tolva_Seleccionada, (std::array<int16_t, 4>{Verdadero, Falso, Verdadero, Falso}));
}

TEST_F(Parque, StackingFillsThePileUntilItIsFullAndC3Stops) {
    Nunca_Falla_El_Tripper();
    j.Pulsa("Op_Rotopala", 0);
    Arranca_Recorrido({2, 1, 0});
    // Set by hand, since it is not checked which step sets it on this path.
    p.Carbon_A_Pila = Verdadero;
    p.Nivel_Pila = 99.999f;
    // The pile is clamped at 100 and C3 stops. C2 stops with it in the next tick, and C1 the tick
    // after, since C1 feeds C3 only through C2.
    Ticks(1);
    EXPECT_EQ(p.Nivel_Pila, 100.0f);
    EXPECT_FALSE(Marcha(Cinta_C3));
    Ticks(1);
    EXPECT_FALSE(Marcha(Cinta_C1));
}

// 30 and 95 themselves raise nothing, while 29.9 or 95.1 in any bunker raise the alarm. The cases
// run in order without a reset.
TEST_F(Parque, BunkerAlarmWatchesThirtyToNinetyFive) {
    struct Caso {
        std::array<float, 4> niveles;
        bool alarma;
    };
    for (const Caso& c : {Caso{{30, 50, 95, 60}, false}, Caso{{29.9f, 50, 60, 60}, true},
                          Caso{{50, 50, 95.1f, 60}, true}}) {
        p.Nivel_Tolva = c.niveles;
        Ticks(1);
        EXPECT_EQ(Alarma_Activa(p, alarma::Alto_Bajo_Nivel_Tolvas_Carbon), c.alarma);
    }
}

TEST_F(Parque, InSweepTheTripperTurnsAtBothEndsAndInManualItStopsThere) {
    Nunca_Falla_El_Tripper();
    // Starting a sweep sets the direction to 1 (rising).
    EXPECT_EQ(j.Pulsa("C_Barrido"), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Tripper_Sentido, 1);
    p.Tripper_Posicion = 310;
    // From 310 it moves to 311 and 312, and the third tick only turns it. At the low end, 2 moves
    // to 1 and then turns.
    Ticks(3);
    EXPECT_EQ(p.Tripper_Posicion, 312);
    EXPECT_EQ(p.Tripper_Sentido, -1);
    Ticks(1);
    EXPECT_EQ(p.Tripper_Posicion, 311);
    p.Tripper_Posicion = 2;
    Ticks(2);
    EXPECT_EQ(p.Tripper_Posicion, 1);
    EXPECT_EQ(p.Tripper_Sentido, 1);

    // A manual move ends the sweep. The tripper moves one a tick and stops at 1 with direction 0.
    // Moving the other way for five ticks gives 6, and Parar holds it there.
    EXPECT_EQ(j.Pulsa("C_Tripper_I"), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Tripper_Barrido, Falso);
    Ticks(5);
    EXPECT_EQ(p.Tripper_Posicion, 1);
    EXPECT_EQ(p.Tripper_Sentido, 0);
    j.Pulsa("C_Tripper_D");
    Ticks(5);
    EXPECT_EQ(p.Tripper_Posicion, 6);
    j.Pulsa("C_Tripper_Parar");
    Ticks(5);
    EXPECT_EQ(p.Tripper_Posicion, 6);
}

// Turning the automatic on with no bunker selected raises the stopped-automatism alarm.
TEST_F(Parque, TheAutomaticTripperServesTheSelectedBunker) {
    Nunca_Falla_El_Tripper();
    p.Tripper_Posicion = 150;
    EXPECT_EQ(j.Pulsa("Op_Tripper", 1), Resultado_Comando::Ejecutado);
    Ticks(1);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Automatismo_Tripper_Parado));
    // With nothing selected the target walks through the bunkers and the tripper waits.
    std::array<int, 4> visitas{};
    // Tolva_Objetivo steps through all four bunkers, one per tick, so eight ticks visit each twice
    // while the tripper stays at 150.
    for (int k = 0; k < 8; ++k) {
        ++visitas[p.Tolva_Objetivo];
        Ticks(1);
    }
    EXPECT_EQ(visitas, (std::array<int, 4>{2, 2, 2, 2}));
    EXPECT_EQ(p.Tripper_Posicion, 150);

    // Selecting bunker B for filling moves the tripper 38 ticks to 112, where it stops and the
    // alarm clears.
    EXPECT_EQ(j.Pulsa("C_Molino_Llenar", 1), Resultado_Comando::Ejecutado);
    Ticks(100);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Automatismo_Tripper_Parado));
    EXPECT_EQ(p.Tolva_Objetivo, 1);
    EXPECT_EQ(p.Tripper_Posicion, 112);
    EXPECT_EQ(p.Tripper_Sentido, 0);
    // Manual buttons do not move it, though they end a sweep.
    j.Pulsa("C_Tripper_D");
    // C_Barrido ends the sweep instead of starting one, and the tripper stays at 112 while on
    // automatic.
    j.Pulsa("C_Barrido");
    EXPECT_EQ(p.Tripper_Barrido, Falso);
    Ticks(3);
    EXPECT_EQ(p.Tripper_Posicion, 112);
    j.Pulsa("Op_Tripper", 0);
    Ticks(1);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Automatismo_Tripper_Parado));
}

// Life wears one per tick while C9 runs, so 20 runs out within the 30 ticks. The repair starts at
// 12000 to 23999. The 40 of slack covers the ticks it has already counted down by the end of the
// 30.
TEST_F(Parque, TheTripperWearsWithC9RunningFailsAndIsRepaired) {
    p.Cuenta_Disparo_Cintas = 1000000;
    p.Nivel_Pila = 50;
    p.Tripper_Vida = 20;
    Arranca(8);
    Ticks(30);
    EXPECT_EQ(p.Tripper_Vida, 0);
    EXPECT_GE(p.Tripper_Reparacion, 12000 - 40);
    EXPECT_LT(p.Tripper_Reparacion, 24000);
    EXPECT_EQ(Veces_En_Cola(p, 241), 1);
    EXPECT_NE(p.Partes.back().find("REPARANDO TRIPPER"), std::string::npos);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Averia_Tripper));
    EXPECT_FALSE(Marcha(Cinta_C9));
    // Under repair C9 does not stay running, and the tripper does not move.
    j.Pulsa("C_Tripper_D");
    // During the repair C9 cannot keep running and the tripper does not move.
    const int16_t donde = p.Tripper_Posicion;
    j.Pulsa("C_Cinta", 8);
    Ticks(1);
    EXPECT_FALSE(Marcha(Cinta_C9));
    EXPECT_EQ(p.Tripper_Posicion, donde);

    // When the repair ends, a new life is drawn and message 240 is queued. The fault alarm clears
    // one tick after that.
    p.Tripper_Reparacion = 2;
    Ticks(2);
    EXPECT_EQ(p.Tripper_Reparacion, 0);
    EXPECT_GE(p.Tripper_Vida, 18000);
    EXPECT_LT(p.Tripper_Vida, 36000);
    EXPECT_EQ(Veces_En_Cola(p, 240), 1);
    EXPECT_NE(p.Partes.back().find("REPARADO TRIPPER"), std::string::npos);
    Ticks(1);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Averia_Tripper));
}

TEST_F(Parque, FillTargetStepsByOneOrTenAndStaysWithinTenAndNinety) {
    struct Caso {
        const char* mando;
        Boton boton;
        int16_t teclas;
        int16_t antes, despues;
    };
    for (const Caso& c : {Caso{"C_LLena_Me", Boton::Izquierdo, 0, 90, 89},
                          Caso{"C_LLena_Me", Boton::Derecho, Tecla_Mayus, 89, 79},
                          Caso{"C_LLena_Me", Boton::Izquierdo, Tecla_Control, 79, 79},
                          Caso{"C_LLena_Me", Boton::Izquierdo, Tecla_Mayus, 15, 10},
                          Caso{"C_LLena_Me", Boton::Izquierdo, 0, 10, 10},
                          Caso{"C_Llena_Ma", Boton::Izquierdo, 0, 10, 11},
                          Caso{"C_Llena_Ma", Boton::Derecho, Tecla_Mayus, 85, 90},
                          Caso{"C_Llena_Ma", Boton::Izquierdo, Tecla_Alt, 50, 50}}) {
        // Direction comes from the command, not the mouse button: Me lowers and Ma raises. Shift
        // makes the step 10, the result is clamped to 10..90, and Control or Alt leaves the target
        // alone.
        p.Llenado_Objetivo = c.antes;
        EXPECT_EQ(j.Pulsa(c.mando, 0, c.boton, c.teclas), Resultado_Comando::Ejecutado);
        EXPECT_EQ(p.Llenado_Objetivo, c.despues) << c.mando << " " << c.antes;
    }
}

TEST_F(Parque, ScenarioValuesOutOfRangeComeBackIntoRange) {
    for (const auto& [ruta, valor] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Tripper_Posicion", "9999"},
             {"Tripper_Sentido", "7"},
             {"Tolva_Objetivo", "200"},
             {"Llenado_Objetivo", "-4"},
             {"Estado_Camion", "99"},
             {"Estado_Tren", "50"},
             {"Vagon_Actual", "40"},
             {"Nivel_Tolva[2]", "250"},
             {"Nivel_Pila", "-3"},
             {"Vagones[3]", "500"},
             {"Tripper_Vida", "0"},
             {"Tripper_Reparacion", "0"},
             {"Periodo_Disparo_Cintas", "0"}}) {
        // Every value is accepted as written. Nothing is brought into range until Sanea_Planta.
        ASSERT_FALSE(Asigna_Estado(p, ruta, valor)) << ruta;
    }
    // Out-of-range values are pulled to the nearest bound: 9999 goes to Tripper_Maximo, direction
    // 7 to 1, 200 to bunker 3, -4 to 10, states to the last one, wagon 40 to 19, and levels to
    // 0..100. A period of 0 becomes 1.
    Sanea_Planta(p);
    EXPECT_EQ(p.Tripper_Posicion, Tripper_Maximo);
    EXPECT_EQ(p.Tripper_Sentido, 1);
    EXPECT_EQ(p.Tolva_Objetivo, 3);
    EXPECT_EQ(p.Llenado_Objetivo, 10);
    EXPECT_EQ(p.Estado_Camion, Numero_Estados_Convoy - 1);
    EXPECT_EQ(p.Estado_Tren, Numero_Estados_Tren - 1);
    EXPECT_EQ(p.Vagon_Actual, 19);
    EXPECT_EQ(p.Nivel_Tolva[2], 100.0f);
    EXPECT_EQ(p.Nivel_Pila, 0.0f);
    EXPECT_EQ(p.Vagones[3], 100.0f);
    EXPECT_EQ(p.Periodo_Disparo_Cintas, 1);
    // A tripper with neither life nor repair gets repaired rather than stuck for good.
    Ticks(1);
    // With both life and repair at 0, the next tick draws a new life.
    EXPECT_GE(p.Tripper_Vida, 18000);
}

} // namespace
} // namespace brasalia
