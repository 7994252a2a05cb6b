/*
 * Exercises the grid side of the plant: demand changes and ramps, the maximum-power and
 * power-factor buttons, the tolerance bands that punish active and reactive deviations, the
 * regulated market, the telephone requests, start-up values and range sanitising. Most tests use
 * the Red fixture, which couples a fresh Juego and then drives the Planta through free functions
 * such as Simula_Demanda and Supervisa_Red, or through button presses with j.Pulsa, before reading
 * its fields. Several tests copy p.Azar and replay its draws on the copy to predict what the next
 * call will choose, so they depend on the order in which that call consumes draws. A closing
 * monkey test presses random controls, advances the simulation and checks that every floating
 * field of the grid and generator state stays finite and within range.
 */
#include "cola_prueba.h"
#include "support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <type_traits>

namespace brasalia {
namespace {

using prueba::En_Cola;
using prueba::Juego;

// Returns a reference to the value of plant variable n, so a test can both read it and overwrite
// it before a call.
float& Variable(Planta& p, int16_t n) {
    return p.Variables[n].Valor;
}

// A game started to couple, coupled at 45 MW as the coupling button leaves it.
struct Red : ::testing::Test {
    // Every test gets a new game built with the same arguments, so the random sequence each test
    // sees repeats from run to run.
    Juego j{1, 777};
    // A reference into j. It is declared after j, so j is already built when the reference binds
    // to it.
    Planta& p = j.p;

    // The fixture couples in its constructor, so every TEST_F on Red starts coupled.
    Red() { Acopla(); }

    void Acopla() {
        p.Acoplado = Verdadero;
        Acopla_Red(p);
        Variable(p, var::Potencia_Demandada) = 45;
    }

    // The demand changes on the next demand step.
    void Cambio() {
        // A zero countdown makes the following Simula_Demanda take a demand step. The tests below
        // show that the step reloads the countdown, to Periodo_Demanda, so only one change
        // happens.
        p.Cuenta_Demanda = 0;
        Simula_Demanda(p);
    }

    // One grid block with the supplied power `generada` against the demand `demandada`,
    // no reactive error.
    void Bloque(float generada, float demandada) {
        // Generated power is pressure × 3.6, as the boiler-tick test checks, so this sets the
        // pressure that supplies `generada`. For example, 180 MW needs 180 × 100 / 360 = 50.
        Variable(p, var::Presion_Calderin) = generada * 100 / 360;
        Variable(p, var::Potencia_Demandada) = demandada;
        // Equal reactive generation and demand keep the reactive deviation at zero, so only the
        // active tolerance is affected.
        p.Reactiva_Generada = p.Reactiva_Demandada;
        Supervisa_Red(p);
    }
};

// Coupling sets a 45 MW target, a reactive target of 45·tan 33° and a factor of cos 33°, where 33
// is the initial Angulo_Factor. It also loads the countdown with 24000.
TEST_F(Red, CouplingDemands45MegawattsAtTheGeneratorsAngle) {
    EXPECT_EQ(p.Demanda_Objetivo, 45);
    EXPECT_NEAR(p.Reactiva_Objetivo, 45 * std::tan(33 * 3.1415926 / 180), 1e-3);
    EXPECT_NEAR(p.Factor_Potencia, std::cos(33 * 3.1415926 / 180), 1e-5);
    EXPECT_EQ(p.Cuenta_Demanda, 24000);
}

// Predicts each change by replaying its four draws in order: the choice, the target, the factor
// and the cooling loss.
TEST_F(Red, ADemandChangeDrawsTargetFactorAndCoolingLossInThatOrder) {
    Variable(p, var::Potencia_Suministrada) = 120;
    int al_azar_vistos = 0;
    for (int k = 0; k < 30; ++k) {
        // The copy starts at the same generator state as p.Azar, so its draws equal those Cambio
        // is about to make.
        Aleatorio copia = p.Azar;
        // 7 in 10 a second draw places the target; otherwise it is the maximum.
        const bool al_azar = Int(copia.Rnd() * 10) >= 3;
        // Int(250·r) + 51 gives a target from 51 to 300, the same range the next test asserts.
        const float objetivo = al_azar ? Int(250 * copia.Rnd()) + 51 : 300.0f;
        const float c = copia.Rnd();
        const float d = copia.Rnd();
        Cambio();
        al_azar_vistos += al_azar ? 1 : 0;
        ASSERT_EQ(p.Demanda_Objetivo, objetivo);
        // The base is the larger of the supplied power and the target. With 120 supplied and a
        // target of 300, the base is 300 and the spread is 350 − 323 = 27, so the divisor lies
        // from 300 to 326.
        const float base = std::max(120.0f, objetivo);
        const float divisor = Int(c * (350 - (base + 23))) + base;
        ASSERT_FLOAT_EQ(p.Factor_Potencia, base / divisor);
        // With d = 0 the loss is 100 / (6000 × 10) = 1/600. With d near 1 the divisor is nearly
        // 90000.
        ASSERT_FLOAT_EQ(p.Consumo_Refrig_Aux,
                        CSng(100.0 / ((Int(static_cast<double>(d) * 3000.0) + 6000) * 10)));
        ASSERT_EQ(p.Cuenta_Demanda, p.Periodo_Demanda);
        // The regulation base follows the target but is capped at 277.
        ASSERT_EQ(p.Base_Regulacion, std::min(objetivo, 277.0f));
    }
    // Over 30 changes, both the random branch and the maximum branch must each occur at least
    // once.
    EXPECT_GT(al_azar_vistos, 0);
    EXPECT_LT(al_azar_vistos, 30);
}

TEST_F(Red, SevenChangesInTenGoToARandomTargetTheRestToTheMaximum) {
    int al_maximo = 0;
    // 20000 samples keep the expected share of 0.3 + 0.7/250 ≈ 0.3028 well inside the 0.012
    // margin.
    constexpr int Cambios = 20000;
    for (int k = 0; k < Cambios; ++k) {
        Cambio();
        ASSERT_GE(p.Demanda_Objetivo, 51);
        ASSERT_LE(p.Demanda_Objetivo, 300);
        al_maximo += p.Demanda_Objetivo == 300 ? 1 : 0;
    }
    // 3 in 10 exactly at the maximum, plus the random draws that land on it (1 in 250).
    EXPECT_NEAR(al_maximo / double(Cambios), 0.3 + 0.7 / 250, 0.012);
}

TEST_F(Red, TheDemandRampsAtTheInertiasPace) {
    struct Caso {
        const char* inercia;
        float por_segundo;
    };
    for (const Caso c : {Caso{"Ine_Lenta", 0.6f}, Caso{"Ine_Rapida", 1.2f}}) {
        // The inertia button sets the ramp rate for the demand change that follows, so it is
        // pressed before Cambio.
        j.Pulsa(c.inercia);
        Variable(p, var::Potencia_Demandada) = 100;
        Cambio();
        // The start is read after the change, so the ten calls that follow are the only ramping
        // measured.
        const float inicio = Variable(p, var::Potencia_Demandada);
        const float sentido = p.Demanda_Objetivo > 100 ? 1.0f : -1.0f;
        // Ten calls are compared with a per-second rate, so each call ramps a tenth of a second's
        // worth.
        for (int k = 0; k < 10; ++k) {
            Simula_Demanda(p);
        }
        EXPECT_NEAR((Variable(p, var::Potencia_Demandada) - inicio) * sentido, c.por_segundo, 1e-3)
            << c.inercia;
    }
}

// One step from 99.97 at 0.06 would reach 100.03. The test expects the demand to stop exactly on
// the 100 MW target.
TEST_F(Red, TheRampStopsOnTheTarget) {
    p.Demanda_Objetivo = 100;
    p.Rampa_Demanda = 0.06f;
    Variable(p, var::Potencia_Demandada) = 99.97f;
    Simula_Demanda(p);
    EXPECT_EQ(Variable(p, var::Potencia_Demandada), 100);
}

// Starting from 111, the first call leaves 11.0 s with no alarm and the second leaves 10.9 s with
// the alarm on. The alarm therefore starts once fewer than 110 ticks remain.
TEST_F(Red, AlarmOneHundredSevenAnnouncesTheLastElevenSeconds) {
    p.Cuenta_Demanda = 111;
    Simula_Demanda(p);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Cambio_Carga_Demandada)) << "11.0 s left";
    Simula_Demanda(p);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Cambio_Carga_Demandada)) << "10.9 s left";
    // A zero countdown forces the change itself, which must clear the announcement alarm.
    p.Cuenta_Demanda = 0;
    Simula_Demanda(p);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Cambio_Carga_Demandada)) << "cleared by the change";
}

// With the maximum below 300 the sale price is half the energy price (8 → 4), and the regulated
// price is 5 % above that.
TEST_F(Red, TheSalePriceIsHalvedBelowThreeHundredAndFullAtIt) {
    p.Precio_Energia = 8;
    // A plain press with no keys lowers the maximum by 1, from 300 to 299.
    j.Pulsa("C_Me_Pot");
    ASSERT_EQ(p.Potencia_Maxima, 299);
    Cambio();
    EXPECT_EQ(p.Precio_Venta, 4);
    EXPECT_DOUBLE_EQ(p.Precio_Venta_Regulada, 4 * 1.05);
    j.Pulsa("C_Ma_Pot");
    ASSERT_EQ(p.Potencia_Maxima, 300);
    Cambio();
    EXPECT_EQ(p.Precio_Venta, 8);
}

TEST_F(Red, MaximumPowerStepsAndItsFloor) {
    struct Caso {
        const char* mando;
        float antes;
        int16_t teclas;
        float despues;
    };
    const Caso casos[] = {
        {"C_Me_Pot", 50, 0, 0},              // below 50 it is 0, not 49
        {"C_Me_Pot", 60, Tecla_Mayus, 50},   // 10 with Shift
        {"C_Me_Pot", 60, Tecla_Control, 60}, // any other key: no step
        {"C_Ma_Pot", 0, 0, 50},              // back up from 0 to at least 50
        {"C_Ma_Pot", 295, Tecla_Mayus, 300}, // never above 300
        {"C_Ma_Pot", 120, Tecla_Alt, 120},   // no step
        {"C_Bajar_150", 300, 0, 150},        // the emergency lowering
        {"C_Bajar_150", 100, 0, 100},        // never raises the maximum
        {"C_Bajar_150", 0, 0, 0},            // nor leaves the unloading
    };
    // Each case sets the maximum directly and then presses with the left button and the listed
    // keys.
    for (const Caso& c : casos) {
        p.Potencia_Maxima = c.antes;
        j.Pulsa(c.mando, 0, Boton::Izquierdo, c.teclas);
        EXPECT_EQ(p.Potencia_Maxima, c.despues) << c.mando << " from " << c.antes;
    }
}

// A lowered or raised maximum pulls the countdown in to 120 only when the current target no longer
// fits or the demand is still moving toward its target.
TEST_F(Red, ALowerMaximumBringsTheNextDemandTwelveSecondsLater) {
    p.Demanda_Objetivo = 250;
    Variable(p, var::Potencia_Demandada) = 250;
    p.Cuenta_Demanda = 5000;
    j.Pulsa("C_Me_Pot");
    EXPECT_EQ(p.Cuenta_Demanda, 5000) << "250 fits under 299 and is not rising";
    // 150 is now below the 250 target, so the next change must come sooner.
    j.Pulsa("C_Bajar_150");
    EXPECT_EQ(p.Cuenta_Demanda, 120);
    p.Cuenta_Demanda = 5000;
    p.Demanda_Objetivo = 140;
    Variable(p, var::Potencia_Demandada) = 100; // still rising
    // Raising the maximum also pulls the countdown in when the demand has not reached its target.
    j.Pulsa("C_Ma_Pot");
    EXPECT_EQ(p.Cuenta_Demanda, 120);
}

// In help mode each load control only shows help picture 33, and the maximum and angle checked
// afterwards must be unchanged.
TEST_F(Red, TheLoadControlsShowHelpPictureThirtyThreeInHelpMode) {
    p.Modo_Ayuda = Verdadero;
    for (const char* mando :
         {"C_Bajar_150", "C_Ma_Pot", "C_Me_Pot", "C_Ma_Factor", "C_Me_Factor"}) {
        EXPECT_EQ(j.Pulsa(mando), Resultado_Comando::Ayuda_Mostrada) << mando;
        EXPECT_EQ(j.plataforma.Ayudas.back(), 33);
    }
    EXPECT_EQ(p.Potencia_Maxima, 300);
    EXPECT_EQ(p.Angulo_Factor, 33);
}

TEST_F(Red, AWiderAngleIsRefusedAtThreeHundredFiftyMegavoltamperes) {
    p.Potencia_Generada = 300;
    p.Angulo_Factor = 30;
    // 300 / cos 30.25 = 347.3 MVA: allowed.
    EXPECT_EQ(j.Pulsa("C_Ma_Factor"), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Angulo_Factor, 30.25f);
    // 300 / cos 31.25 = 350.9 MVA: refused, the angle stays.
    EXPECT_EQ(j.Pulsa("C_Ma_Factor", 0, Boton::Izquierdo, Tecla_Mayus),
              Resultado_Comando::Rehusado);
    EXPECT_EQ(p.Angulo_Factor, 30.25f);
    // A right press with Shift lowers the angle by 1. The plain press above moved it by 0.25.
    EXPECT_EQ(j.Pulsa("C_Me_Factor", 0, Boton::Derecho, Tecla_Mayus), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Angulo_Factor, 29.25f);
}

TEST_F(Red, LoadButtonsKeepMaximumAndAngleInRangeWhateverTheKeys) {
    std::mt19937 azar(5);
    const char* mandos[] = {"C_Bajar_150", "C_Ma_Pot", "C_Me_Pot", "C_Ma_Factor", "C_Me_Factor"};
    for (int k = 0; k < 5000; ++k) {
        // Generated power from 0 to 399 MW means the apparent-power limit sometimes refuses a
        // wider angle.
        p.Potencia_Generada = static_cast<float>(azar() % 400);
        const Boton boton = azar() % 2 == 0 ? Boton::Izquierdo : Boton::Derecho;
        // Any button, any of the five controls and any key value from 0 to 7.
        j.Pulsa(mandos[azar() % 5], 0, boton, static_cast<int16_t>(azar() % 8));
        const float maxima = p.Potencia_Maxima;
        ASSERT_TRUE(maxima == 0 || (maxima >= 50 && maxima <= 300)) << maxima;
        ASSERT_GE(p.Angulo_Factor, 0);
        ASSERT_LE(p.Angulo_Factor, 89);
    }
}

// One row of the band table. desvio is the MW supplied above the demand, since the test supplies
// 180 against 180 − desvio.
struct Caso_Tolerancia {
    bool regulacion;
    float desvio;
    int perdida; // ticks of tolerance lost; -1: reset to full
    bool alarma;
};

// Inherits Red, so each parameter runs on a freshly coupled game.
class Tolerancias : public Red, public ::testing::WithParamInterface<Caso_Tolerancia> {};

TEST_P(Tolerancias, ADeviationEatsTheActiveToleranceByItsBand) {
    const Caso_Tolerancia c = GetParam();
    p.Regulacion = Booleano(c.regulacion);
    p.Tolerancia_Activa = 1000;
    // Tolerance starts at 1000, so a loss shows as 1000 − perdida and a reset shows as 1500.
    Bloque(180, 180 - c.desvio);
    EXPECT_EQ(p.Tolerancia_Activa, c.perdida < 0 ? 1500 : 1000 - c.perdida);
    EXPECT_EQ(Alarma_Activa(p, alarma::Desvio_Potencia_Suministrada), c.alarma);
    EXPECT_EQ(p.Desvio_Activa != 0, c.alarma);
    // The needle scales 35 MW to 180. For example, 17.5 MW gives Int(17.5 × 180 / 35) = 90.
    EXPECT_EQ(p.Aguja_Desvio, CInt(Int(static_cast<double>(c.desvio) * 180.0 / 35)));
    if (c.alarma) {
        // Checked only in alarm rows, where Perdida_Tolerancia_Activa must agree with the per-tick
        // loss just observed.
        EXPECT_EQ(Perdida_Tolerancia_Activa(p), c.perdida) << "what the panel's countdown uses";
    }
}

// The panel's countdown tells the tick the tolerance really runs out, whatever the
// rate: the call comes on the tick it predicted, and not before.
TEST_F(Red, TheCountdownsTicksAreTheTicksTheToleranceLasts) {
    // Each case gives the mode, the surplus, a starting tolerance to overwrite and the message
    // number expected when the tolerance runs out.
    const struct {
        bool regulacion;
        float desvio;
        int16_t tolerancia;
        int16_t mensaje;
    } casos[] = {{false, 30, 1000, 270}, {false, 20, 1500, 270}, {false, 9, 37, 270},
                 {true, 30, 1500, 296},  {true, 12, 700, 296},   {true, 5, 2, 296},
                 {false, 36, 1500, 270}};
    for (const auto& c : casos) {
        // A separate game per case, so its message queue holds nothing from an earlier case.
        Juego otro{1, 777};
        Planta& q = otro.p;
        q.Acoplado = Verdadero;
        Acopla_Red(q);
        q.Regulacion = Booleano(c.regulacion);
        const auto bloque = [&] {
            Variable(q, var::Presion_Calderin) = 180.0f * 100 / 360;
            Variable(q, var::Potencia_Demandada) = 180 - c.desvio;
            q.Reactiva_Generada = q.Reactiva_Demandada;
            Supervisa_Red(q);
        };
        // The first block sets the deviation state that Perdida_Tolerancia_Activa reads. Only
        // after it is the tolerance overwritten.
        bloque();
        q.Tolerancia_Activa = c.tolerancia;
        const int ticks = Ticks_Hasta_Agotar(q.Tolerancia_Activa, Perdida_Tolerancia_Activa(q));
        // Ticks 1 to ticks − 1 must not queue the message. The block after the loop is the
        // predicted tick and must queue it.
        for (int k = 1; k < ticks; ++k) {
            bloque();
            ASSERT_FALSE(En_Cola(q, c.mensaje)) << c.desvio << " MW, tick " << k;
        }
        bloque();
        EXPECT_TRUE(En_Cola(q, c.mensaje)) << c.desvio << " MW after " << ticks << " ticks";
    }
}

// Outside regulation: up to 8.5 MW resets the tolerance, 9 to 17 costs 1 per tick, 17.5 to 25
// costs 6 and 30 to 35 costs 12. In regulation: up to 2.5 resets, 3 raises the alarm at no cost, 4
// to 10 costs 3, 10.5 to 17 costs 9, 20 costs 12 and 30 costs 24.
INSTANTIATE_TEST_SUITE_P(
    Bandas, Tolerancias,
    ::testing::Values(Caso_Tolerancia{false, 8.5f, -1, false}, Caso_Tolerancia{false, 9, 1, true},
                      Caso_Tolerancia{false, 17, 1, true}, Caso_Tolerancia{false, 17.5f, 6, true},
                      Caso_Tolerancia{false, 25, 6, true}, Caso_Tolerancia{false, 30, 12, true},
                      Caso_Tolerancia{false, 35, 12, true}, Caso_Tolerancia{true, 2.5f, -1, false},
                      Caso_Tolerancia{true, 3, 0, true}, Caso_Tolerancia{true, 4, 3, true},
                      Caso_Tolerancia{true, 10, 3, true}, Caso_Tolerancia{true, 10.5f, 9, true},
                      Caso_Tolerancia{true, 17, 9, true}, Caso_Tolerancia{true, 20, 12, true},
                      Caso_Tolerancia{true, 30, 24, true}));

// 54 against 45 is 9 MW over, costing 1 per tick, so 1500 ticks empty the tolerance. Only the
// 1500th tick may trip, and the tolerance is then back at 1500.
TEST_F(Red, NineMegawattsOverTheDemandLastOneHundredFiftySecondsThenTripTheBoiler) {
    for (int k = 1; k < 1500; ++k) {
        Bloque(54, 45);
        ASSERT_NE(p.Acoplado, 0) << "tick " << k;
        ASSERT_FALSE(Alarma_Activa(p, alarma::Disparo_Caldera)) << "tick " << k;
    }
    Bloque(54, 45);
    EXPECT_TRUE(En_Cola(p, 270));
    EXPECT_TRUE(Alarma_Activa(p, alarma::Disparo_Caldera));
    EXPECT_EQ(p.Tolerancia_Activa, 1500);
}

// 40 MW short empties the tolerance at once. The test expects decoupling with message 280, and not
// message 270.
TEST_F(Red, FortyMegawattsShortTripTheTurbineInTheSameTick) {
    Bloque(140, 180);
    EXPECT_TRUE(En_Cola(p, 280));
    EXPECT_EQ(p.Acoplado, 0);
    EXPECT_FALSE(En_Cola(p, 270));
}

// The same shortfall in regulation drops the regulation and flags it abandoned, but keeps the unit
// coupled and the boiler untripped.
TEST_F(Red, InRegulationAnExhaustedToleranceOnlyLosesTheMarket) {
    p.Regulacion = Verdadero;
    Bloque(140, 180);
    EXPECT_NE(p.Acoplado, 0);
    EXPECT_EQ(p.Regulacion, 0);
    EXPECT_NE(p.Regulacion_Abandonada, 0);
    EXPECT_TRUE(En_Cola(p, 296));
    EXPECT_FALSE(Alarma_Activa(p, alarma::Disparo_Caldera));
}

// 15 MVAr short costs 3 of the 1500 per tick. The alarm is on from k = 101, when 1500 − 303 <
// 1200. Supplies are refused at k = 500, when the tolerance reaches 0.
TEST_F(Red, ASustainedReactiveDeviationBansTheSupplies) {
    p.Demanda_Objetivo = 180;
    p.Factor_Potencia = 0.8f;
    for (int k = 1; k <= 500; ++k) {
        // A pressure of 50 supplies 180 MW, which matches the demand, so only the reactive error
        // counts.
        Variable(p, var::Presion_Calderin) = 50;
        Variable(p, var::Potencia_Demandada) = 180;
        p.Reactiva_Demandada = 135;
        p.Reactiva_Generada = 120; // 15 MVAr short
        Supervisa_Red(p);
        ASSERT_NE(p.Desvio_Reactiva, 0);
        // Alarm 41 once less than 120 s of the 150 are left.
        ASSERT_EQ(Alarma_Activa(p, alarma::Desvio_Potencia_Reactiva), 1500 - 3 * k < 1200) << k;
        ASSERT_EQ(p.Suministro_Permitido != 0, k < 500) << k;
    }
    // When supplies are refused, the supply wait becomes the truck wait and the reactive tolerance
    // refills.
    EXPECT_EQ(p.Espera_Suministro, p.Espera_Camion);
    EXPECT_EQ(p.Tolerancia_Reactiva, 1500);

    // Matching the reactive power again clears both the alarm and the deviation flag on the next
    // block.
    p.Reactiva_Generada = 135;
    Supervisa_Red(p);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Desvio_Potencia_Reactiva));
    EXPECT_EQ(p.Desvio_Reactiva, 0);
}

// At a zero maximum, 40 MVAr against 0 demanded for 600 blocks must neither refuse supplies nor
// flag a deviation.
TEST_F(Red, UnloadingAtZeroMaximumWatchesNoReactivePower) {
    p.Potencia_Maxima = 0;
    for (int k = 0; k < 600; ++k) {
        // A pressure of 12.5 supplies 45 MW, matching the demand, so the active side stays quiet.
        Variable(p, var::Presion_Calderin) = 12.5f;
        Variable(p, var::Potencia_Demandada) = 45;
        p.Reactiva_Demandada = 0;
        p.Reactiva_Generada = 40;
        Supervisa_Red(p);
    }
    EXPECT_NE(p.Suministro_Permitido, 0);
    EXPECT_EQ(p.Desvio_Reactiva, 0);
    Cambio();
    EXPECT_EQ(p.Demanda_Objetivo, 0) << "the next change unloads the unit";
}

TEST_F(Red, UncoupledTheBlockShowsFortyFiveDemandedAndNothingSupplied) {
    Bloque(54, 45);
    ASSERT_TRUE(Alarma_Activa(p, alarma::Desvio_Potencia_Suministrada));
    // Uncoupling after an alarmed block must zero the supplied power, the needle and the
    // deviation, while the demand shown stays 45.
    p.Acoplado = Falso;
    Variable(p, var::Presion_Calderin) = 30;
    Supervisa_Red(p);
    EXPECT_EQ(p.Potencia_Generada, 0);
    EXPECT_EQ(Variable(p, var::Potencia_Suministrada), 0);
    EXPECT_EQ(Variable(p, var::Potencia_Demandada), 45);
    EXPECT_EQ(p.Aguja_Desvio, 0);
    EXPECT_EQ(p.Desvio_Activa, 0);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Desvio_Potencia_Suministrada));
    // Once uncoupled, a demand tick sets the target to 0 and Carga_Acoplamiento to 12.5.
    Simula_Demanda(p);
    EXPECT_EQ(p.Demanda_Objetivo, 0);
    EXPECT_EQ(p.Carga_Acoplamiento, 12.5f);
}

TEST_F(Red, TheBoilerTickSuppliesThePressuresShareOfThreeHundredSixtyMegawatts) {
    // One tenth of a second of game time runs a boiler tick, which derives the generated power
    // from the pressure.
    j.Segundos(0.1);
    EXPECT_FLOAT_EQ(p.Potencia_Generada, Variable(p, var::Presion_Calderin) * 3.6f);
    EXPECT_EQ(Variable(p, var::Potencia_Suministrada), p.Potencia_Generada);
}

// A steady demand above 190 with the step flag set is offered the regulated market when a replayed
// draw falls below 40 of 100. The loop stops at the first offer.
TEST_F(Red, TheRegulatedMarketIsOfferedOnlyToASteadyDemandAboveOneHundredNinety) {
    p.Demanda_Objetivo = 200;
    p.Rampa_Demanda = 0;
    Variable(p, var::Potencia_Demandada) = 200;
    p.Cuenta_Demanda = 20000;
    int ofertas = 0;
    int pasos = 0;
    for (int k = 0; k < 2000 && ofertas == 0; ++k) {
        p.Paso_Regulacion = Verdadero;
        Aleatorio copia = p.Azar;
        // The replay predicts whether this call offers the market.
        const bool sale = Int(copia.Rnd() * 100) < 40;
        Simula_Demanda(p);
        ++pasos;
        ASSERT_EQ(p.Paso_Regulacion, 0) << "the even-minute flag is used up";
        ASSERT_EQ(p.Regulacion_Ofrecida != 0, sale);
        ofertas += sale ? 1 : 0;
    }
    EXPECT_EQ(ofertas, 1);
    EXPECT_TRUE(En_Cola(p, 293));

    // Not while the demand moves or stands at 190.
    p.Regulacion_Ofrecida = Falso;
    // At exactly 190 the step flag stays set, which shows the offer check did not run.
    Variable(p, var::Potencia_Demandada) = 190;
    p.Demanda_Objetivo = 190;
    p.Paso_Regulacion = Verdadero;
    Simula_Demanda(p);
    EXPECT_NE(p.Paso_Regulacion, 0);
}

TEST_F(Red, EveryEvenMinuteTheRegulationMayStep) {
    // The clock reads hours, minutes and seconds. The flag is raised at second 59 of an odd
    // minute, as the clock turns to an even one.
    p.Reloj = {0, 0, 59};
    Timer_Historico_Timer(p, j.plataforma);
    EXPECT_EQ(p.Paso_Regulacion, 0) << "minute 1";
    p.Reloj = {0, 1, 59};
    Timer_Historico_Timer(p, j.plataforma);
    EXPECT_NE(p.Paso_Regulacion, 0) << "minute 2";
    p.Paso_Regulacion = Falso;
    p.Reloj = {3, 59, 59};
    Timer_Historico_Timer(p, j.plataforma);
    EXPECT_NE(p.Paso_Regulacion, 0) << "the hour";
    p.Paso_Regulacion = Falso;
    p.Reloj = {0, 2, 0};
    Timer_Historico_Timer(p, j.plataforma);
    EXPECT_EQ(p.Paso_Regulacion, 0) << "not the second after";
}

// With the base at 250 the targets stay within the amplitude of 21, from 229 to 271, and every
// step announces a load change.
TEST_F(Red, InRegulationTheDemandStepsAboutItsCentre) {
    p.Regulacion = Verdadero;
    p.Base_Regulacion = 250;
    p.Cuenta_Demanda = 20000;
    Variable(p, var::Potencia_Demandada) = 250;
    p.Paso_Regulacion = Falso;
    Simula_Demanda(p);
    EXPECT_EQ(p.Amplitud_Regulacion, 21); // Int(12 x 1.8)
    EXPECT_EQ(p.Aviso_Cambio_Carga, 0);
    for (int k = 0; k < 200; ++k) {
        p.Paso_Regulacion = Verdadero;
        p.Aviso_Cambio_Carga = Falso;
        const float antes = Variable(p, var::Potencia_Demandada);
        Simula_Demanda(p);
        ASSERT_NE(p.Aviso_Cambio_Carga, 0);
        ASSERT_GE(p.Demanda_Objetivo, 229);
        ASSERT_LE(p.Demanda_Objetivo, 271);
        // Down when the demand already stands at or above the new target.
        ASSERT_EQ(p.Rampa_Demanda < 0, antes >= p.Demanda_Objetivo);
    }
}

// A demand change clears regulation, the offer and the abandoned flag together.
TEST_F(Red, ADemandChangeEndsTheRegulationAndItsOffer) {
    p.Regulacion = Verdadero;
    p.Regulacion_Abandonada = Verdadero;
    Cambio();
    EXPECT_EQ(p.Regulacion, 0);
    EXPECT_EQ(p.Regulacion_Ofrecida, 0);
    EXPECT_EQ(p.Regulacion_Abandonada, 0);
}

TEST_F(Red, AMaximumBelowThreeHundredRaisesAlarm108AndEndsTheRegulation) {
    p.Regulacion = Verdadero;
    p.Potencia_Maxima = 299;
    // Below 300 this raises alarm 108, ends the regulation with message 296 and also queues
    // message 4 while coupled. Back at 300 the alarm clears.
    Vigila_Carga_Maxima(p);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Carga_Maxima_Limitada));
    EXPECT_EQ(p.Regulacion, 0);
    EXPECT_TRUE(En_Cola(p, 296));
    EXPECT_TRUE(En_Cola(p, 4)) << "the raise's message while coupled";
    p.Potencia_Maxima = 300;
    Vigila_Carga_Maxima(p);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Carga_Maxima_Limitada));
}

TEST_F(Red, ThePowerFactorIsBoundedSoTheReactiveDemandStaysReal) {
    // Supplying 340 MW the drawn factor would exceed 1.
    Variable(p, var::Potencia_Suministrada) = 340;
    // At 340 supplied, the spread 350 − 363 is negative, so the divisor falls below the base and
    // the ratio would exceed 1. The factor is held at 1 with a zero reactive target.
    for (int k = 0; k < 200; ++k) {
        Cambio();
        ASSERT_EQ(p.Factor_Potencia, 1.0f);
        ASSERT_EQ(p.Reactiva_Objetivo, 0);
    }
    // Unloading with nothing supplied: 0 over 0.
    Variable(p, var::Potencia_Suministrada) = 0;
    // With a zero maximum and nothing supplied, the ratio is 0/0. The factor must still come out
    // as 1.
    p.Potencia_Maxima = 0;
    Cambio();
    EXPECT_EQ(p.Factor_Potencia, 1.0f);
    Simula_Demanda(p);
    EXPECT_EQ(p.Reactiva_Demandada, 0);
    // Reactiva_De gives 0 for a factor of 0, 1 or more, a negative factor or NaN. At 0.8 it gives
    // 120 × tan(acos 0.8) = 120 × 0.75 = 90.
    for (float f : {0.0f, 1.0f, 1.5f, -0.5f, std::nanf("")}) {
        EXPECT_EQ(Reactiva_De(120, f), 0) << f;
    }
    EXPECT_NEAR(Reactiva_De(120, 0.8f), 90, 1e-3);
}

TEST_F(Red, TheTelephoneRequestsAnswerAsTheGridStands) {
    p.Demanda_Objetivo = 150;
    Variable(p, var::Potencia_Demandada) = 140;
    // Code 2 while the demand is still moving. Code 1 once it is steady, which also pulls the
    // countdown in to 120.
    EXPECT_EQ(Pide_Cambio_Demanda(p), 2) << "still moving";
    Variable(p, var::Potencia_Demandada) = 150;
    EXPECT_EQ(Pide_Cambio_Demanda(p), 1);
    EXPECT_EQ(p.Cuenta_Demanda, 120);

    // Entering or leaving regulation answers with a different code for each state. A successful
    // entry sets Regulacion, and leaving flags it abandoned.
    EXPECT_EQ(Pide_Entrar_Regulacion(p), 295) << "not offered";
    EXPECT_EQ(Pide_Dejar_Regulacion(p), 298) << "not in it";
    p.Regulacion_Ofrecida = Verdadero;
    EXPECT_EQ(Pide_Entrar_Regulacion(p), 294);
    EXPECT_NE(p.Regulacion, 0);
    EXPECT_EQ(Pide_Entrar_Regulacion(p), 298);
    EXPECT_EQ(Pide_Dejar_Regulacion(p), 297);
    EXPECT_EQ(p.Regulacion, 0);
    EXPECT_NE(p.Regulacion_Abandonada, 0);

    // Uncoupled, all three requests answer 3.
    p.Acoplado = Falso;
    EXPECT_EQ(Pide_Cambio_Demanda(p), 3);
    EXPECT_EQ(Pide_Entrar_Regulacion(p), 3);
    EXPECT_EQ(Pide_Dejar_Regulacion(p), 3);
}

TEST(Red_Inicio, BothModesStartUncoupledAtThreeHundredWithFullTolerances) {
    // Modes 0 and 1 must both start uncoupled at a 300 maximum, a 33° angle and tolerances of
    // 1500.
    for (uint8_t modo : {0, 1}) {
        Juego j(modo, 31);
        EXPECT_EQ(j.p.Potencia_Maxima, 300);
        EXPECT_EQ(j.p.Angulo_Factor, 33);
        EXPECT_EQ(j.p.Tolerancia_Base, 1500);
        EXPECT_EQ(j.p.Tolerancia_Activa, 1500);
        EXPECT_EQ(j.p.Tolerancia_Reactiva, 1500);
        EXPECT_EQ(j.p.Acoplado, 0);
        EXPECT_EQ(j.p.Potencia_Generada, 0);
        EXPECT_EQ(j.p.Regulacion, 0);
    }
}

TEST(Red_Saneo, ASetValueOutOfRangeComesBackIntoIt) {
    Juego j(1, 3);
    j.p.Potencia_Maxima = 320;
    j.p.Angulo_Factor = 95;
    j.p.Factor_Potencia = 3;
    j.p.Tolerancia_Base = 0;
    // Sanea pulls values back into range: 320 → 300, 95 → 89, a factor of 3 → 1 and a zero base
    // tolerance → 1.
    Registro_De<Estado_Red>().Sanea(j.p);
    EXPECT_EQ(j.p.Potencia_Maxima, 300);
    EXPECT_EQ(j.p.Angulo_Factor, 89);
    EXPECT_EQ(j.p.Factor_Potencia, 1);
    EXPECT_EQ(j.p.Tolerancia_Base, 1);
}

} // namespace
} // namespace brasalia

namespace brasalia {
namespace {

// Every floating value of a part's fields, records and arrays included, is a number.
struct Todo_Finito {
    // Holds the name of the last non-finite field found. It stays empty when every value checked
    // is finite.
    std::string malo;
    // Floating fields are checked, other arithmetic fields are skipped, anything with size() and
    // indexing is walked element by element under the same name, and any other type is visited
    // field by field.
    template <class T> void operator()(const char* nombre, T& campo) {
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(campo)) {
                malo = nombre;
            }
        } else if constexpr (std::is_arithmetic_v<T>) {
        } else if constexpr (requires {
                                 campo.size();
                                 campo[0];
                             }) {
            for (auto& e : campo) {
                (*this)(nombre, e);
            }
        } else {
            // Recurses into nested records, so fields at any depth are checked.
            Visita(*this, campo);
        }
    }
};

// A coupled unit under a monkey: any pressure, demand changes at any time, the load
// and screen controls with any button and keys. The grid and the generator hold no
// NaN, no infinity and nothing out of range.
TEST(Red_Mono, WhateverHappensTheGridAndTheGeneratorStaySound) {
    prueba::Juego j(1, 99);
    Planta& p = j.p;
    const char* mandos[] = {"C_Bajar_150", "C_Ma_Pot",  "C_Me_Pot", "C_Ma_Factor", "C_Me_Factor",
                            "C_VH2_TAL",   "C_VH2_TAQ", "C_VP_TAL", "C_VP_TAQ",    "C_B_AE",
                            "C_F_AE",      "C_F_AT",    "C_VP_AE",  "C_VAC_AE"};
    std::mt19937 azar(3);
    for (int k = 0; k < 20000; ++k) {
        // Re-couples whenever the unit trips, so the grid code stays in use for the whole run.
        if (p.Acoplado == 0) {
            p.Acoplado = Verdadero;
            Acopla_Red(p);
        }
        if (azar() % 50 == 0) {
            // About one step in fifty sets the countdown to 0 to 2, so a demand change comes
            // within a few ticks.
            p.Cuenta_Demanda = static_cast<int16_t>(azar() % 3);
        }
        if (azar() % 10 == 0) {
            // About one step in ten sets a pressure from 0 to 119.99.
            p.Variables[var::Presion_Calderin].Valor = static_cast<float>(azar() % 12000) / 100;
        }
        j.Pulsa(mandos[azar() % std::size(mandos)], static_cast<int16_t>(azar() % 2),
                azar() % 2 == 0 ? Boton::Izquierdo : Boton::Derecho,
                static_cast<int16_t>(azar() % 8), azar() % 2 == 0);
        // Advances the simulation by 1 to 5 after each press.
        j.sim.Avanza(static_cast<int64_t>(azar() % 5 + 1));
        Todo_Finito red;
        // Visiting through the base reference checks only the grid part of the plant. The
        // generator part is checked separately below.
        Visita(red, static_cast<Estado_Red&>(p));
        ASSERT_EQ(red.malo, "") << "step " << k;
        Todo_Finito alternador;
        Visita(alternador, static_cast<Estado_Alternador&>(p));
        ASSERT_EQ(alternador.malo, "") << "step " << k;
        // Every plant variable must be finite as well, and a failure reports the variable by name.
        for (const auto& v : p.Variables) {
            ASSERT_TRUE(std::isfinite(v.Valor)) << v.Nombre << " step " << k;
        }
        // The same ranges as the button test, plus a factor in (0, 1], non-negative reactive
        // values and hydrogen levels within 0 to 100.
        ASSERT_TRUE(p.Potencia_Maxima == 0 ||
                    (p.Potencia_Maxima >= 50 && p.Potencia_Maxima <= 300));
        ASSERT_GE(p.Angulo_Factor, 0);
        ASSERT_LE(p.Angulo_Factor, 89);
        ASSERT_GT(p.Factor_Potencia, 0);
        ASSERT_LE(p.Factor_Potencia, 1);
        ASSERT_GE(p.Reactiva_Objetivo, 0);
        ASSERT_GE(p.Reactiva_Demandada, 0);
        ASSERT_GE(p.Botellas_H2, 0);
        ASSERT_LE(p.Hidrogeno_Alternador, 100);
        ASSERT_GE(p.Hidrogeno_Alternador, 0);
        ASSERT_LE(p.Hidrogeno_Tanque_AE, 100);
    }
}

} // namespace
} // namespace brasalia
