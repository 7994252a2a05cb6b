/*
 * Tests the generator auxiliaries: seal-oil and vacuum pumps, stator water pumps, tank and
 * filters, hydrogen bottles and delivery truck, the load angle limit, the screen controls and the
 * clamping of loaded values. Most tests build a mode 1 game through the Alternador fixture and
 * call Simula_Alternador directly through Pasos, so only that routine runs. The truck tests
 * instead use j.Segundos, which advances the whole game. Readings are read and set through
 * Variable, numbered entries are checked with En_Cola, and controls are pressed with j.Pulsa,
 * whose question boxes are answered by j.plataforma. Two parameterised suites reuse the fixture
 * for the tank level bands and the bottle feeds.
 */
#include "cola_prueba.h"
#include "support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace brasalia {
namespace {

using prueba::En_Cola;
using prueba::Juego;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

// Returns a reference into the plant's variable table, so a test can both force a reading before a
// step and check it afterwards.
float& Variable(Planta& p, int16_t n) {
    return p.Variables[n].Valor;
}

// A warm plant started to couple: every generator auxiliary runs.
struct Alternador : ::testing::Test {
    // Declared before p so that p binds to an already built game; swapping the two members would
    // bind p to an unconstructed plant.
    Juego j{1, 4040};
    Planta& p = j.p;

    // The tests' numbers treat each call as a tenth of a second: 1200 calls are the two minutes of
    // the seal-oil test, and 300 calls are the 30 s of the purge.
    void Pasos(int n) {
        for (int k = 0; k < n; ++k) {
            Simula_Alternador(p);
        }
    }
};

// Mode 0 leaves the auxiliaries stopped and the bottles empty, while mode 1 runs them. Air-side
// pump 0 is both running and preferred, pump 1 is stopped, and only turbine oil filter 0 is in
// service.
TEST(Alternador_Inicio, EachModeStartsTheAuxiliariesAsItShould) {
    Juego cero(0, 5);
    Juego acoplar(1, 5);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(cero.p.Bombas_Aceite_Aire[i].Marcha, 0);
        EXPECT_EQ(cero.p.Bombas_Aceite_H2[i].Marcha, 0);
        EXPECT_EQ(cero.p.Bombas_Agua_Estator[i].Marcha, 0);
        EXPECT_NE(acoplar.p.Bombas_Aceite_H2[i].Marcha, 0);
        EXPECT_EQ(acoplar.p.Filtros_Aceite_Turbina[i].En_Servicio != 0, i == 0);
        EXPECT_EQ(acoplar.p.Filtros_Agua_Estator[i].Restante,
                  acoplar.p.Filtros_Agua_Estator[i].Capacidad);
        EXPECT_GE(acoplar.p.Bombas_Aceite_Aire[i].Vida, 54000);
    }
    EXPECT_NE(acoplar.p.Bombas_Aceite_Aire[0].Marcha, 0);
    EXPECT_NE(acoplar.p.Bombas_Aceite_Aire[0].Preferida, 0);
    EXPECT_EQ(acoplar.p.Bombas_Aceite_Aire[1].Marcha, 0);
    EXPECT_NE(acoplar.p.Bombas_Agua_Estator[0].Marcha, 0);
    EXPECT_NE(acoplar.p.Bomba_Aceite_Vacio, 0);
    EXPECT_EQ(cero.p.Bomba_Aceite_Vacio, 0);
    EXPECT_NE(acoplar.p.Ctr_Temp_AT.Automatico, 0);
    EXPECT_EQ(cero.p.Ctr_Temp_AE.Automatico, 0);
    EXPECT_EQ(acoplar.p.Hidrogeno_Tanque_AE, 55);
    EXPECT_EQ(acoplar.p.Hidrogeno_Alternador, 83);
    EXPECT_EQ(acoplar.p.Botellas_H2, 50);
    EXPECT_EQ(cero.p.Botellas_H2, 0);
    EXPECT_EQ(acoplar.p.Consigna_Temp_AT(), 11);
    EXPECT_EQ(acoplar.p.Posicion_Camion_H2, 550);
    EXPECT_GE(acoplar.p.Vida_Bomba_Vacio, 54000);
}

// With every hydrogen-side pump and the vacuum pump stopped, the generator loses 10 points (83 to
// 73) in two minutes. The tank loses a tenth of its value (55 × 0.9 = 49.5).
TEST_F(Alternador, StoppedSealOilUnitsLetTheHydrogenOutThreeTimesAnHour) {
    for (Equipo& e : p.Bombas_Aceite_H2) {
        e.Marcha = Falso;
    }
    p.Bomba_Aceite_Vacio = Falso;
    Pasos(1200); // 2 minutes: 3 x 100 % / 30
    EXPECT_NEAR(p.Hidrogeno_Alternador, 73, 1e-2);
    EXPECT_NEAR(p.Hidrogeno_Tanque_AE, 49.5, 1e-2);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Fallo_Bombas_Aceite_Cierres));
}

// Each step takes one unit off Restante. 2 to 1 of 1000 is 999/1000 = 99.9 % clogged, and the oil
// pressure drops by 0.4 × 0.999 = 0.3996. At 0 the drop is the full 0.4, giving 1.1, and the
// coupled turbine trips.
TEST_F(Alternador, AFullyCloggedOilFilterTripsTheCoupledTurbine) {
    p.Acoplado = Verdadero;
    Filtro& f = p.Filtros_Aceite_Turbina[0];
    f.Capacidad = 1000;
    f.Restante = 2;
    Pasos(1); // 99.9 %
    EXPECT_FLOAT_EQ(Variable(p, var::Presion_Dif_Filtro_Aceite_Turbina), 99.9f);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Presion_Dif_Filtro_Aceite_Turbina));
    EXPECT_NE(p.Acoplado, 0);
    EXPECT_NEAR(p.Presion_Aceite_Turbina, 1.5 - 0.3996, 1e-5);
    Pasos(1); // 100 %
    EXPECT_TRUE(En_Cola(p, 288));
    EXPECT_EQ(p.Acoplado, 0);
    EXPECT_NEAR(p.Presion_Aceite_Turbina, 1.1, 1e-6);
}

// With no filter in service the reading is not recomputed, and the oil pressure keeps its full
// 1.5.
TEST_F(Alternador, WithNoOilFilterInServiceTheReadingStays) {
    Variable(p, var::Presion_Dif_Filtro_Aceite_Turbina) = 42;
    for (Filtro& f : p.Filtros_Aceite_Turbina) {
        f.En_Servicio = Falso;
    }
    Pasos(3);
    EXPECT_EQ(Variable(p, var::Presion_Dif_Filtro_Aceite_Turbina), 42);
    EXPECT_EQ(p.Presion_Aceite_Turbina, 1.5f);
}

// Restante 499 of 1000 leaves 501/1000 clogged, which takes 0.501 off the stator water's 5. With
// every stator pump stopped, Restante stays put and the pressure falls to 0.
TEST_F(Alternador, TheStatorFilterClogsOnlyWhileWaterFlows) {
    Filtro& f = p.Filtros_Agua_Estator[0];
    f.Capacidad = 1000;
    f.Restante = 500;
    Pasos(1);
    EXPECT_EQ(f.Restante, 499);
    EXPECT_NEAR(p.Presion_Agua_Estator, 5 - 0.501, 1e-5);
    for (Equipo& e : p.Bombas_Agua_Estator) {
        e.Marcha = Falso;
    }
    Pasos(5);
    EXPECT_EQ(f.Restante, 499);
    EXPECT_EQ(p.Presion_Agua_Estator, 0);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Ninguna_Bomba_Agua_Estator));
}

TEST_F(Alternador, LosingTheSealOilOrTheStatorWaterTripsTheCoupledTurbine) {
    struct Caso {
        // A pointer to member, so one loop body can stop either pump pair on the same kind of
        // plant.
        std::array<Equipo, 2> Estado_Alternador::*bombas;
        int16_t alarma;
        int16_t mensaje;
    };
    for (const Caso c :
         {Caso{&Estado_Alternador::Bombas_Aceite_Aire, alarma::Ninguna_Bomba_Aceite_Aire, 286},
          Caso{&Estado_Alternador::Bombas_Agua_Estator, alarma::Ninguna_Bomba_Agua_Estator, 287}}) {
        Juego juego(1, 12);
        Planta& q = juego.p;
        for (Equipo& e : q.*c.bombas) {
            e.Marcha = Falso;
        }
        Simula_Alternador(q);
        EXPECT_TRUE(Alarma_Activa(q, c.alarma));
        // Uncoupled, losing a pump pair only raises the alarm; the same loss after coupling queues
        // the case's entry and clears Acoplado.
        EXPECT_FALSE(En_Cola(q, c.mensaje)) << "uncoupled: only the alarm";
        q.Acoplado = Verdadero;
        Simula_Alternador(q);
        EXPECT_TRUE(En_Cola(q, c.mensaje));
        EXPECT_EQ(q.Acoplado, 0);
    }
}

struct Caso_Tanque {
    float nivel;
    int16_t alarma; // 0: none
    bool disparo;
};

class Tanque_Estator : public Alternador, public ::testing::WithParamInterface<Caso_Tanque> {};

TEST_P(Tanque_Estator, EachBandOfTheTankRaisesItsOwnAlarm) {
    const Caso_Tanque c = GetParam();
    p.Acoplado = Verdadero;
    Variable(p, var::Nivel_Tanque_Agua_Estator) = c.nivel;
    // Keep the cushion's pressure in band whatever the level.
    p.Hidrogeno_Tanque_AE = CSng(55 / std::max(0.5, static_cast<double>(c.nivel) / 45.0));
    Pasos(1);
    for (int16_t a :
         {alarma::Muy_Bajo_Nivel_Tanque_A_Estator, alarma::Alto_Bajo_Nivel_Tanque_A_Estator,
          alarma::Muy_Alto_Nivel_Tanque_A_Estator}) {
        EXPECT_EQ(Alarma_Activa(p, a), a == c.alarma) << c.nivel << " alarm " << a;
    }
    EXPECT_EQ(En_Cola(p, 290), c.disparo) << c.nivel;
}

// The bands as the cases fix them: 24.5 gives very low with a trip, 29.5 very low alone, 30 to 40
// and 50.5 to 60 the high/low alarm, and 40.5 to 50 nothing. 60.5 gives very high, and 65.5 very
// high with a trip.
INSTANTIATE_TEST_SUITE_P(
    Bandas, Tanque_Estator,
    ::testing::Values(Caso_Tanque{24.5f, alarma::Muy_Bajo_Nivel_Tanque_A_Estator, true},
                      Caso_Tanque{29.5f, alarma::Muy_Bajo_Nivel_Tanque_A_Estator, false},
                      Caso_Tanque{30, alarma::Alto_Bajo_Nivel_Tanque_A_Estator, false},
                      Caso_Tanque{40, alarma::Alto_Bajo_Nivel_Tanque_A_Estator, false},
                      Caso_Tanque{40.5f, 0, false}, Caso_Tanque{50, 0, false},
                      Caso_Tanque{50.5f, alarma::Alto_Bajo_Nivel_Tanque_A_Estator, false},
                      Caso_Tanque{60, alarma::Alto_Bajo_Nivel_Tanque_A_Estator, false},
                      Caso_Tanque{60.5f, alarma::Muy_Alto_Nivel_Tanque_A_Estator, false},
                      Caso_Tanque{65.5f, alarma::Muy_Alto_Nivel_Tanque_A_Estator, true}));

TEST_F(Alternador, TheTankPurgeAndARepairDrainTheStatorWater) {
    Variable(p, var::Nivel_Tanque_Agua_Estator) = 45;
    p.Purga_Agua_Estator = Verdadero;
    // 300 steps are 30 s, so the purge takes 45 down to 35. The next 360 steps (36 s) of repair
    // drain take one more point, and Reparacion counts down one per step.
    Pasos(300); // 100 % in 300 s: 10 % in 30 s
    EXPECT_NEAR(Variable(p, var::Nivel_Tanque_Agua_Estator), 35, 1e-2);
    p.Purga_Agua_Estator = Falso;
    Equipo& e = p.Bombas_Agua_Estator[1];
    e.Reparacion = 5000;
    Pasos(360); // 100 % an hour: 1 % in 36 s
    EXPECT_NEAR(Variable(p, var::Nivel_Tanque_Agua_Estator), 34, 1e-2);
    EXPECT_EQ(e.Reparacion, 5000 - 360);
}

TEST_F(Alternador, AStatorPumpStopsOnANearlyEmptyTank) {
    // Below 5 the running pump is stopped without queuing entry 162. Starting the other pump then
    // marks it preferred, but it stops again within the same press.
    Variable(p, var::Nivel_Tanque_Agua_Estator) = 4.9f;
    Pasos(1);
    EXPECT_EQ(p.Bombas_Agua_Estator[0].Marcha, 0);
    EXPECT_FALSE(En_Cola(p, 162)) << "stopped without a failure";
    EXPECT_EQ(j.Pulsa("C_B_AE", 1), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Bombas_Agua_Estator[1].Marcha, 0) << "started and stopped again at once";
    EXPECT_NE(p.Bombas_Agua_Estator[1].Preferida, 0);
}

struct Caso_Aporte {
    bool al_tanque;
    float botellas;
    float destino;
    float botellas_despues;
    float destino_despues;
};

class Aporte_H2 : public Alternador, public ::testing::WithParamInterface<Caso_Aporte> {};

// Per 0.1 s step the generator gains 100/9000 = 1/90 and the bottles lose the same. The tank gains
// 1/18 for the bottles' 1/90. When the bottles hold less, all of it goes: 0.01 becomes 0.05 in the
// tank. When the destination is near 100, only the room left goes: 99.99 takes 0.01, costing the
// bottles 0.002.
TEST_P(Aporte_H2, TheBottlesGiveAStepOrWhatTheyHoldAsFarAsItFits) {
    const Caso_Aporte c = GetParam();
    p.Botellas_H2 = c.botellas;
    float& destino = c.al_tanque ? p.Hidrogeno_Tanque_AE : p.Hidrogeno_Alternador;
    destino = c.destino;
    (c.al_tanque ? p.Aporte_H2_Tanque : p.Aporte_H2_Alternador) = Verdadero;
    Pasos(1);
    EXPECT_NEAR(p.Botellas_H2, c.botellas_despues, 1e-5);
    EXPECT_NEAR(destino, c.destino_despues, 1e-4);
    EXPECT_EQ(Variable(p, var::Botellas_Hidrogeno), p.Botellas_H2);
}

// A step is 100 % in 900 s to the generator, 100 % in 180 s to the tank at 5 parts of
// cushion per part of stock.
INSTANTIATE_TEST_SUITE_P(
    Botellas, Aporte_H2,
    ::testing::Values(Caso_Aporte{false, 50, 50, 50 - 1 / 90.0f, 50 + 1 / 90.0f},
                      Caso_Aporte{false, 0.005f, 50, 0, 50.005f},       // what is left, added
                      Caso_Aporte{false, 0.005f, 99.998f, 0.003f, 100}, // only what fits
                      Caso_Aporte{false, 0, 60, 0, 60},
                      Caso_Aporte{true, 50, 40, 50 - 1 / 90.0f, 40 + 1 / 18.0f},
                      Caso_Aporte{true, 0.01f, 40, 0, 40.05f},
                      Caso_Aporte{true, 0.01f, 99.99f, 0.008f, 100}));

TEST_F(Alternador, TheLoadCorrectsTheHydrogenPressureOnlyWhileCoupled) {
    Alarma& a127 = p.Alarmas[alarma::Presion_H2_Alternador];
    a127.Activa = Verdadero;
    Pasos(1);
    EXPECT_NEAR(Variable(p, var::Presion_Hidrogeno_Alternador), 83 * 5.04 / 100, 1e-5);
    EXPECT_NE(a127.Activa, 0) << "uncoupled it keeps its state";

    p.Acoplado = Verdadero;
    Variable(p, var::Potencia_Suministrada) = 300;
    Variable(p, var::Presion_Calderin) = 36;
    Pasos(1);
    EXPECT_NEAR(Variable(p, var::Presion_Hidrogeno_Alternador), 83 * 5.04 / 100, 1e-5);
    EXPECT_EQ(a127.Activa, 0);
    EXPECT_NEAR(p.Hidrogeno_Alternador, 83 - 36.0 / 360000, 1e-5) << "below 84: the slow use";

    Variable(p, var::Potencia_Suministrada) = 0;
    Variable(p, var::Temperatura_Aceite_Turbina) = 46;
    const float antes = p.Hidrogeno_Alternador;
    Pasos(1);
    EXPECT_NEAR(Variable(p, var::Presion_Hidrogeno_Alternador),
                static_cast<double>(antes) * 5.04 / 100 - 300.0 / 758, 1e-5);
    EXPECT_NEAR(p.Hidrogeno_Alternador, static_cast<double>(antes) - 3 * 36.0 / 360000, 1e-5)
        << "hot oil: tripled";
}

// 340 MW at 33° is 340 / cos 33° ≈ 405 MVA. At 13° it is about 349, while 14° would give about
// 350.4, so 13 is where the angle settles.
TEST_F(Alternador, AboveThreeHundredFiftyMegavoltamperesTheAngleComesDown) {
    p.Acoplado = Verdadero;
    p.Potencia_Generada = 340;
    Pasos(1);
    EXPECT_EQ(p.Angulo_Factor, 33) << "the limit acts on the apparent power already known";
    Pasos(1);
    EXPECT_EQ(p.Angulo_Factor, 13);
    EXPECT_LE(p.Potencia_Aparente, 350);
    EXPECT_NEAR(p.Reactiva_Generada, 340 * std::tan(13 * 3.1415926 / 180), 1e-2);

    // Above 350 MW no angle is left to lower.
    p.Potencia_Generada = 355;
    // With the real power alone over 350, the angle goes to 0: apparent power equals real power
    // and no reactive power is left.
    Pasos(2);
    EXPECT_EQ(p.Angulo_Factor, 0);
    EXPECT_FLOAT_EQ(p.Potencia_Aparente, 355);
    EXPECT_EQ(p.Reactiva_Generada, 0);
}

// Uncoupled, the angle keeps its starting 33° and the power factor still follows it, cos 33° ≈
// 0.839.
TEST_F(Alternador, UncoupledTheAngleStaysAndNoReactivePowerFlows) {
    p.Potencia_Generada = 0;
    Pasos(2);
    EXPECT_EQ(p.Angulo_Factor, 33);
    EXPECT_EQ(p.Reactiva_Generada, 0);
    EXPECT_NEAR(p.Coseno_Fi, std::cos(33 * 3.1415926 / 180), 1e-6);
}

// A life of 0 stops the pump and sets a repair of 1200 to 2400 steps. It also draws a new life of
// at least 54000 and writes a report line with no pump number. The start button is refused while
// the repair runs.
TEST_F(Alternador, TheVacuumPumpFailsWithAShortRepairAndNoNumber) {
    p.Vida_Bomba_Vacio = 0;
    Pasos(1);
    EXPECT_EQ(p.Bomba_Aceite_Vacio, 0);
    EXPECT_GE(p.Reparacion_Bomba_Vacio, 1200);
    EXPECT_LT(p.Reparacion_Bomba_Vacio, 2400);
    EXPECT_GE(p.Vida_Bomba_Vacio, 54000);
    EXPECT_TRUE(En_Cola(p, 159));
    EXPECT_THAT(p.Partes.back(), HasSubstr("REPARANDO BOMBA ACEITE VACIO "));
    EXPECT_THAT(p.Partes.back(), Not(HasSubstr("VACIO 1")));
    EXPECT_EQ(j.Pulsa("C_B_Aceite_Vacio"), Resultado_Comando::Rehusado);

    // A repair count of 1 ends on the next step, queuing 148 and a repaired report.
    p.Reparacion_Bomba_Vacio = 1;
    Pasos(1);
    EXPECT_EQ(p.Reparacion_Bomba_Vacio, 0);
    EXPECT_TRUE(En_Cola(p, 148));
    EXPECT_THAT(p.Partes.back(), HasSubstr("REPARADA BOMBA ACEITE VACIO "));
}

TEST_F(Alternador, AHydrogenSidePumpRepairsInTwoToFourMinutes) {
    p.Bombas_Aceite_H2[1].Vida = 0;
    Pasos(1);
    const Equipo& e = p.Bombas_Aceite_H2[1];
    EXPECT_EQ(e.Marcha, 0);
    EXPECT_GE(e.Reparacion, 1200);
    EXPECT_LT(e.Reparacion, 2400);
    EXPECT_TRUE(En_Cola(p, 158));
    EXPECT_THAT(p.Partes.back(), HasSubstr("REPARANDO BOMBA ACEITE + H2 2"));
}

// The last argument answers the question box with No, so pump 0 keeps running. A right click on a
// running hydrogen-side pump is refused.
TEST_F(Alternador, TheScreenControlsAskTheirQuestions) {
    j.Pulsa("C_B_Aceite_H2", 0, Boton::Izquierdo, 0, false);
    ASSERT_FALSE(j.plataforma.Preguntas.empty());
    EXPECT_EQ(j.plataforma.Preguntas.back().titulo, "PARAR BOMBA DE ACEITE + H2");
    EXPECT_NE(p.Bombas_Aceite_H2[0].Marcha, 0) << "answered No";
    EXPECT_EQ(j.Pulsa("C_B_Aceite_H2", 0, Boton::Derecho), Resultado_Comando::Rehusado);

    j.Pulsa("C_B_Aceite_Vacio");
    EXPECT_EQ(j.plataforma.Preguntas.back().pregunta,
              "¿REALMENTE QUIERES PARAR LA BOMBA DE ACEITE DE VACIO?");
    EXPECT_EQ(p.Bomba_Aceite_Vacio, 0);
    EXPECT_EQ(j.Pulsa("C_B_Aceite_Vacio"), Resultado_Comando::Ejecutado);
    EXPECT_NE(p.Bomba_Aceite_Vacio, 0) << "started without a box";

    // Stopping the air-side pump asks first, and the default answer stops it.
    j.Pulsa("C_B_Aceite_Aire", 0);
    EXPECT_EQ(j.plataforma.Preguntas.back().titulo, "PARAR BOMBA ACEITE + AIRE");
    EXPECT_EQ(p.Bombas_Aceite_Aire[0].Marcha, 0);

    // A right click asks to repair. With vibration 100 the repair lands between 4500 and 9000
    // steps and queues 162.
    Variable(p, var::Vibraciones_Bomba_Agua_Estator_1) = 100;
    j.Pulsa("C_B_AE", 0, Boton::Derecho);
    EXPECT_EQ(j.plataforma.Preguntas.back().pregunta,
              "¿REALMENTE QUIERES REPARAR LA BOMBA DE AGUA DE ESTATOR");
    const Equipo& ae = p.Bombas_Agua_Estator[0];
    EXPECT_EQ(ae.Marcha, 0);
    EXPECT_GE(ae.Reparacion, 4500) << "a short repair, halved by the vibration";
    EXPECT_LT(ae.Reparacion, 9000);
    EXPECT_TRUE(En_Cola(p, 162));
}

// Pressing filter 1 puts it in service and takes filter 0 out. A filter being cleaned cannot be
// swapped in, and the one in service stays.
TEST_F(Alternador, FilterButtonsSwapServiceButNotWhileCleaning) {
    EXPECT_EQ(j.Pulsa("C_F_AE", 1), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Filtros_Agua_Estator[0].En_Servicio, 0);
    EXPECT_NE(p.Filtros_Agua_Estator[1].En_Servicio, 0);
    p.Filtros_Aceite_Turbina[1].Limpiando = Verdadero;
    EXPECT_EQ(j.Pulsa("C_F_AT", 1), Resultado_Comando::Rehusado);
    EXPECT_NE(p.Filtros_Aceite_Turbina[0].En_Servicio, 0);
}

// Each valve command toggles, so a second press of C_VH2_TAL closes the generator feed again.
TEST_F(Alternador, ValvesToggleAndSetPointsStopAtOne) {
    for (const char* valvula :
         {"C_VP_AE", "C_VAC_AE", "C_VH2_TAL", "C_VH2_TAQ", "C_VP_TAL", "C_VP_TAQ"}) {
        EXPECT_EQ(j.Pulsa(valvula), Resultado_Comando::Ejecutado) << valvula;
    }
    EXPECT_NE(p.Purga_Agua_Estator, 0);
    EXPECT_NE(p.Aporte_Agua_Estator, 0);
    EXPECT_NE(p.Aporte_H2_Alternador, 0);
    EXPECT_NE(p.Aporte_H2_Tanque, 0);
    EXPECT_NE(p.Purga_H2_Alternador, 0);
    EXPECT_NE(p.Purga_H2_Tanque, 0);
    j.Pulsa("C_VH2_TAL");
    EXPECT_EQ(p.Aporte_H2_Alternador, 0);

    j.Pulsa("C_Temp_AT", 0, Boton::Izquierdo, Tecla_Control); // to manual
    ASSERT_EQ(p.Ctr_Temp_AT.Automatico, 0);
    // From the mode 1 set point of 11, two Shift right clicks leave it at 1.
    j.Pulsa("C_Temp_AT", 0, Boton::Derecho, Tecla_Mayus);
    j.Pulsa("C_Temp_AT", 0, Boton::Derecho, Tecla_Mayus);
    EXPECT_EQ(p.Consigna_Temp_AT(), 1);
    j.Pulsa("C_Temp_AE", 0, Boton::Izquierdo, Tecla_Control);
    j.Pulsa("C_Temp_AE", 0, Boton::Izquierdo, Tecla_Mayus);
    EXPECT_EQ(p.Consigna_Temp_AE(), 21);
}

// In help mode, controls show their picture number instead of acting; the unload button is ignored
// instead.
TEST_F(Alternador, InHelpModeTheControlsShowTheirPictures) {
    p.Modo_Ayuda = Verdadero;
    struct Caso {
        const char* mando;
        int ayuda;
    };
    for (const Caso c : {Caso{"C_F_AT", 23}, Caso{"C_Temp_AT", 23}, Caso{"C_B_Aceite_Aire", 24},
                         Caso{"C_B_Aceite_H2", 24}, Caso{"C_B_Aceite_Vacio", 24},
                         Caso{"C_B_AE", 25}, Caso{"C_VP_TAQ", 25}, Caso{"C_Temp_AE", 25}}) {
        EXPECT_EQ(j.Pulsa(c.mando), Resultado_Comando::Ayuda_Mostrada) << c.mando;
        EXPECT_EQ(j.plataforma.Ayudas.back(), c.ayuda) << c.mando;
    }
    EXPECT_EQ(j.Pulsa("C_Descarga_H2"), Resultado_Comando::Ignorado_En_Ayuda);
}

struct Camion : Alternador {
    // Bottles at 30 leave room for an order, and the price is what the order must record and later
    // charge.
    Camion() {
        p.Botellas_H2 = 30;
        p.Precio_Hidrogeno = 62;
    }

    // Runs whole seconds until the truck waits for its unload order.
    void Hasta_Que_Llegue() {
        // Advances the whole game one second at a time, for at most 700 s; the assertion fails if
        // the unload button never appears.
        for (int s = 0; s < 700 && p.C_Descarga_H2_Visible == 0; ++s) {
            j.Segundos(1);
        }
        ASSERT_NE(p.C_Descarga_H2_Visible, 0);
    }
};

TEST_F(Camion, TheTelephoneOrderIsRefusedWhileBannedFullOrUnderWay) {
    p.Suministro_Permitido = Falso;
    EXPECT_EQ(Pide_Hidrogeno(p), 42);
    p.Suministro_Permitido = Verdadero;
    p.Botellas_H2 = 45;
    EXPECT_EQ(Pide_Hidrogeno(p), 41);
    p.Botellas_H2 = 44.9f;
    EXPECT_EQ(Pide_Hidrogeno(p), 40);
    EXPECT_EQ(p.Precio_Pedido_Hidrogeno, 62);
    EXPECT_NE(p.Camion_H2, 0);
    EXPECT_EQ(p.Espera_Camion_H2, p.Espera_Camion);
    EXPECT_EQ(p.Carga_Camion_H2, 100);
    EXPECT_EQ(Pide_Hidrogeno(p), 39);
}

TEST_F(Camion, AnUnloadedTruckFillsTheBottlesIsPaidAndLeaves) {
    ASSERT_EQ(Pide_Hidrogeno(p), 40);
    const double gasto = p.Gasto_Hidrogeno;
    Hasta_Que_Llegue();
    EXPECT_EQ(p.Posicion_Camion_H2, 424);
    // The waiting-truck alarm shows only after a further tenth of a second.
    j.Segundos(0.1);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Transporte_Espera));
    EXPECT_EQ(j.Pulsa("C_Descarga_H2"), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.C_Descarga_H2_Visible, 0);
    // In 5 s the truck passes about 20 to the bottles: the bottles go from 30 to about 50 and the
    // truck's load from 100 to 80.
    j.Segundos(5);
    EXPECT_NEAR(p.Botellas_H2, 30 + 50 * 0.4001, 0.05);
    EXPECT_NEAR(p.Carga_Camion_H2, 80, 0.05);
    // The bottles need 70 more, reached in about 17.5 s. The truck is then left empty, the ordered
    // 62 is charged once, and Marcha turns to -1 as it drives off.
    j.Segundos(20); // the bottles fill before the truck is empty
    EXPECT_EQ(p.Botellas_H2, 100);
    EXPECT_EQ(p.Carga_Camion_H2, 0);
    EXPECT_EQ(p.Gasto_Hidrogeno, gasto + 62);
    EXPECT_EQ(p.Marcha_Camion_H2, -1);
    j.Segundos(13);
    EXPECT_EQ(p.Camion_H2, 0);
    EXPECT_EQ(p.Posicion_Camion_H2, 550);
    EXPECT_TRUE(En_Cola(p, 56));
}

// The unload deadline falls in the ten seconds below half the truck's wait. Once it passes, the
// button goes and the truck leaves. The bottles stay at 30 and nothing is charged.
TEST_F(Camion, ATruckNotUnloadedInTimeLeavesUnpaid) {
    ASSERT_EQ(Pide_Hidrogeno(p), 40);
    const double gasto = p.Gasto_Hidrogeno;
    Hasta_Que_Llegue();
    EXPECT_LT(p.Plazo_Descarga_H2, p.Espera_Camion / 2);
    EXPECT_GE(p.Plazo_Descarga_H2, p.Espera_Camion / 2 - 10);
    j.Segundos(240);
    EXPECT_EQ(p.C_Descarga_H2_Visible, 0);
    EXPECT_EQ(p.Marcha_Camion_H2, -1);
    j.Segundos(15);
    EXPECT_EQ(p.Camion_H2, 0);
    EXPECT_EQ(p.Botellas_H2, 30);
    EXPECT_EQ(p.Gasto_Hidrogeno, gasto);
    EXPECT_TRUE(En_Cola(p, 56));
}

// Sanea pulls each value back into its range. Bottles 250 become 100, and the truck position
// becomes 424. Marcha 9 becomes 1, and capacity 0 becomes 1, with Restante then held to that new
// capacity.
TEST(Alternador_Saneo, ASetValueOutOfRangeComesBackIntoIt) {
    Juego j(1, 3);
    j.p.Botellas_H2 = 250;
    j.p.Posicion_Camion_H2 = -30000;
    j.p.Marcha_Camion_H2 = 9;
    j.p.Filtros_Agua_Estator[0].Capacidad = 0;
    j.p.Filtros_Agua_Estator[0].Restante = 50;
    Registro_De<Estado_Alternador>().Sanea(j.p);
    EXPECT_EQ(j.p.Botellas_H2, 100);
    EXPECT_EQ(j.p.Posicion_Camion_H2, 424);
    EXPECT_EQ(j.p.Marcha_Camion_H2, 1);
    EXPECT_EQ(j.p.Filtros_Agua_Estator[0].Capacidad, 1);
    EXPECT_EQ(j.p.Filtros_Agua_Estator[0].Restante, 1);
}

} // namespace
} // namespace brasalia
