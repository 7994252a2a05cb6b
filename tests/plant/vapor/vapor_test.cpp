/*
 * Tests the plant's steam step: the condenser vacuum and its inertia, steam held back by poor
 * vacuum, the boiler leak share and its alarms, heater-train extraction temperatures, heater
 * levels and drains, the turbine start-up countdowns, the coupling window and the steam buttons.
 * Most tests set fields of a fixture plant directly, run Simula_Vapor or Prueba_Acoplamiento a set
 * number of times and read fields and variables back. The start-up and button tests instead press
 * controls through Juego and advance the whole game with Segundos, so their expected counts depend
 * on how many 0.1 s ticks each call runs.
 */
#include "cola_prueba.h"
#include "support.h"

#include "store/planta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace brasalia {
namespace {

using prueba::En_Cola;
using prueba::Juego;
using prueba::Veces_En_Cola;

// A plant ready to couple; the steam step is run on its own.
struct Vapor : ::testing::Test {
    Juego j{1, 2024};
    // A reference into j, so it is valid only for the fixture's lifetime and always sees the plant
    // the game ticks.
    Planta& p = j.p;
    // Returns a reference to the variable's value, so the same helper sets inputs before a step
    // and reads outputs after it.
    float& Var(int n) { return p.Variables[n].Valor; }
};

TEST_F(Vapor, WithoutCirculatingWaterOrEjectorsTheVacuumIsLostAtTwiceTheInertiaStep) {
    Var(var::Caudal_Agua_Circulacion) = 0;
    p.Eyector_Arranque = Falso;
    p.Degradacion_Eyectores = 100;
    // Only 0.03 below the target, so one move of twice the inertia step would pass 100; the step
    // must land exactly on the target instead.
    p.Vacio = 99.97f;
    Simula_Vapor(p);
    EXPECT_EQ(p.Objetivo_Vacio, 100.0f);
    EXPECT_EQ(p.Vacio, 100.0f) << "stops on the target";
    EXPECT_EQ(Var(var::Vacio_Condensador), 100.0f);

    p.Vacio = 0;
    for (int k = 0; k < 10; ++k) {
        Simula_Vapor(p);
    }
    // Ten steps from 0 at twice the inertia step each, with the target still 100 and never
    // reached.
    EXPECT_NEAR(p.Vacio, 10 * 2 * p.Paso_Inercia, 1e-5f);
}

// The target is set from the ejector and the circulating water: 75 of water with the start-up
// ejector gives -50, and degraded ejectors at 30 without it give 30.
TEST_F(Vapor, TheStartUpEjectorMakesTheVacuumWhatTheCirculatingWaterAllows) {
    p.Degradacion_Eyectores = 100;
    Var(var::Caudal_Agua_Circulacion) = 75;
    p.Eyector_Arranque = Verdadero;
    Simula_Vapor(p);
    EXPECT_EQ(p.Objetivo_Vacio, -50.0f);
    p.Eyector_Arranque = Falso;
    p.Degradacion_Eyectores = 30;
    Simula_Vapor(p);
    EXPECT_EQ(p.Objetivo_Vacio, 30.0f);
}

// With the water and start-up ejector that would give full vacuum, heater 1 empty with its drain
// opened by hand still sets the target to 100; closing the drain restores -100.
TEST_F(Vapor, AnEmptyHeaterWithItsDrainOpenLetsTheVacuumGo) {
    p.Eyector_Arranque = Verdadero;
    Var(var::Caudal_Agua_Circulacion) = 100;
    p.Drenajes_Calentadores[1].Automatico = Falso;
    p.Drenajes_Calentadores[1].Ajuste = 1;
    p.Calentadores_BP[1].Cuenta = 0;
    Simula_Vapor(p);
    EXPECT_EQ(p.Objetivo_Vacio, 100.0f);
    p.Drenajes_Calentadores[1].Ajuste = 0;
    Simula_Vapor(p);
    EXPECT_EQ(p.Objetivo_Vacio, -100.0f);
}

TEST_F(Vapor, PoorVacuumHoldsSteamBackAndGoodVacuumReleasesIt) {
    Var(var::Temperatura_Caldera) = 40; // no return to the condenser: only the split
    p.Caudal_Vapor = 60;
    // Steam per tick at a flow of 60: 60 / 1200 = 0.05.
    const float s = 60.0f / 1200;
    p.Vacio = 50;
    p.Objetivo_Vacio = 50;
    p.Eyector_Arranque = Falso;
    p.Degradacion_Eyectores = 50;
    Var(var::Caudal_Agua_Circulacion) = 100;
    p.Vapor_Retenido = 0;
    Simula_Vapor(p);
    // At a vacuum of 50 half the tick's steam is held back, 0.025, and the deaerator gets 18 % of
    // the half that passes, 0.0045.
    EXPECT_NEAR(p.Vapor_Retenido, s / 2, 1e-7f);
    EXPECT_NEAR(p.Condensado_Desgasificador, s / 2 * 0.18f, 1e-7f);

    // Under vacuum the held steam returns at no more than |Vacio| % of the steam.
    p.Vapor_Retenido = 1;
    p.Vacio = -20;
    p.Eyector_Arranque = Verdadero;
    Var(var::Caudal_Agua_Circulacion) = 60; // the vacuum stays at -20
    Simula_Vapor(p);
    // At -20 the release is 20 % of the tick's steam, 0.01, so the held steam drops to 0.99 and
    // the deaerator gets (0.05 + 0.01) x 0.18 = 0.0108.
    const float liberado = s * 0.2f;
    EXPECT_NEAR(p.Vapor_Retenido, 1 - liberado, 1e-6f);
    EXPECT_NEAR(p.Condensado_Desgasificador, (s + liberado) * 0.18f, 1e-7f);
}

// Tiempo_Fugas counts down one per step and the share rises linearly as it nears 0: 27000 left
// gives 0 %, 13500 gives 50 %, 0 gives 100 %.
TEST_F(Vapor, LeakShareGrowsOverTheLast2700Seconds) {
    Var(var::Temperatura_Caldera) = 100;
    Var(var::Presion_Calderin) = 100;
    p.Soplando = Falso;
    p.Tiempo_Fugas = 10 * 2700;
    EXPECT_EQ(Parte_Fugas(p), 0);
    Simula_Vapor(p);
    // One Simula_Vapor takes exactly one off the leak count.
    EXPECT_EQ(p.Tiempo_Fugas, 10 * 2700 - 1);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Fugas_Caldera));
    EXPECT_FALSE(Alarma_Activa(p, alarma::Consumo_Agua_Exceso));

    p.Tiempo_Fugas = 10 * 1350;
    EXPECT_EQ(Parte_Fugas(p), 50);
    p.Tiempo_Fugas = 0;
    EXPECT_EQ(Parte_Fugas(p), 100);
    // No steam and no condensate, with the condenser at 40, so at a full leak share both the leak
    // alarm and the excess water alarm must be raised.
    p.Caudal_Vapor = 0;
    p.Condensado_Desgasificador = 0;
    Var(var::Nivel_Condensador) = 40;
    Simula_Vapor(p);
    // The count holds at 0 rather than going negative.
    EXPECT_EQ(p.Tiempo_Fugas, 0);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Fugas_Caldera));
    EXPECT_TRUE(Alarma_Activa(p, alarma::Consumo_Agua_Exceso));
    // Soot blowing hides the leak alarm.
    p.Soplando = Verdadero;
    Simula_Vapor(p);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Fugas_Caldera));
}

TEST_F(Vapor, TheExcessWaterAlarmComparesInSinglePrecision) {
    Var(var::Temperatura_Caldera) = 100;
    p.Tiempo_Fugas = 0;
    // This pressure makes the leak exactly the single-precision 223 / 15000, which the
    // double-precision constant exceeds: no alarm.
    Var(var::Presion_Calderin) = 27.8006668f;
    Simula_Vapor(p);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Consumo_Agua_Exceso));
    Var(var::Presion_Calderin) = std::nextafter(27.8006668f, 100.0f);
    Simula_Vapor(p);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Consumo_Agua_Exceso));
}

TEST_F(Vapor, SteamLeavesTheDrumAndReturnsToCondenserAndDeaerator) {
    Var(var::Temperatura_Caldera) = 100;
    Var(var::Presion_Calderin) = 20;
    p.Tiempo_Fugas = 10 * 2700; // no leak yet
    p.Caudal_Vapor = 24;
    p.Vacio = -100;
    p.Vapor_Retenido = 0;
    Var(var::Nivel_Calderin) = 50;
    Var(var::Nivel_Condensador) = 40;
    Var(var::Nivel_Desgasificador) = 50;
    Simula_Vapor(p);
    // Steam per tick at a flow of 24: 24 / 1200.
    const float s = 0.02f;
    EXPECT_NEAR(Var(var::Nivel_Calderin), 50 - s, 1e-5f);
    EXPECT_FLOAT_EQ(p.Vapor_Por_Paso, s);
    // The condenser gains the tick's steam less a further 0.0018 and less the 18 % sent on to the
    // deaerator.
    EXPECT_NEAR(Var(var::Nivel_Condensador), 40 + (s - 0.0018f) - s * 0.18f, 1e-5f);
    EXPECT_NEAR(Var(var::Nivel_Desgasificador), 50 + s * 0.18f, 1e-5f);
}

TEST_F(Vapor, AllExtractionsAtFullSteamGiveTheHeaterTrainItsTemperatures) {
    Var(var::Presion_Calderin) = 50;
    p.Caudal_Vapor = 100;
    for (Equipo* c : {&p.Calentadores_BP[0], &p.Calentadores_BP[1], &p.Calentadores_BP[2],
                      &p.Calentadores_AP[0], &p.Calentadores_AP[1]}) {
        c->Marcha = Verdadero;
        c->Servicio = Verdadero;
        c->Cuenta = 40;
    }
    Var(var::Temperatura_Calentador_Bp_1) = 40;
    Simula_Vapor(p);
    // With all five extractions at full steam and pressure 50, each low-pressure stage and each
    // high-pressure stage has a fixed target; the third high-pressure entry is the economiser
    // inlet.
    const float bp[] = {66, 106, 142};
    const float ap[] = {190, 240, 240};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(p.Temperaturas_BP[i], bp[i], 1e-3f) << i;
        EXPECT_NEAR(p.Temperaturas_AP[i], ap[i], 1e-3f) << i;
    }
    // The variables move towards them by the inertia step, never below 30.
    EXPECT_NEAR(Var(var::Temperatura_Calentador_Bp_1), 40 + p.Paso_Inercia, 1e-5f);
    // This variable starts below 30, so it is held at 30 rather than moved by the inertia step.
    EXPECT_EQ(Var(var::Temperatura_Calentador_Ap_2), 30.0f);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Sin_Extraccion_Calentador_Ap));
    EXPECT_FALSE(Alarma_Activa(p, alarma::Sin_Extraccion_Calentador_Bp));

    // Without HP1 the economiser gets HP2's outlet on the deaerator's base.
    p.Calentadores_AP[0].Servicio = Falso;
    Simula_Vapor(p);
    // The first high-pressure entry falls back to 142, the last low-pressure temperature, and the
    // next two stages lose their first heater's rise.
    EXPECT_NEAR(p.Temperaturas_AP[0], 142, 1e-3f);
    EXPECT_NEAR(p.Temperaturas_AP[1], 192, 1e-3f);
    EXPECT_NEAR(p.Temperaturas_AP[2], 192, 1e-3f);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Sin_Extraccion_Calentador_Ap));
}

// Drain 3 is closed by hand so nothing leaves the heater: 99.95 plus the tick's 0.083 passes 100
// and must be capped there.
TEST_F(Vapor, AFullHeaterClosesItsOwnExtraction) {
    Var(var::Presion_Calderin) = 50;
    p.Caudal_Vapor = 100;
    Equipo& c = p.Calentadores_AP[1];
    c.Servicio = Verdadero;
    c.Cuenta = 99.95f; // a tick at full steam adds 0.083
    p.Drenajes_Calentadores[3].Automatico = Falso;
    p.Drenajes_Calentadores[3].Ajuste = 0;
    Simula_Vapor(p);
    EXPECT_EQ(c.Cuenta, 100.0f);
    // Reaching full takes the heater out of service and hides its extraction button in the same
    // step.
    EXPECT_EQ(c.Servicio, Falso);
    EXPECT_EQ(p.C_Cal_AP_VAP_Visible[1], Falso);
    EXPECT_EQ(Var(var::Nivel_Calentador_Ap_2), 100.0f);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Alto_Nivel_Calentador_Ap));
}

TEST_F(Vapor, DrainControllersOpenByTheHeaterLevel) {
    Var(var::Presion_Calderin) = 50;
    // Worked rate: 2 % of 60 / 1200 per tick is 0.001, which is 0.01 of level.
    p.Caudal_Vapor = 60; // LP1 takes 2 %: 0.001 % a tick, 0.01 % of level
    Equipo& c = p.Calentadores_BP[0];
    c.Servicio = Verdadero;
    struct Caso {
        float nivel;
        int16_t posicion;
    };
    // e x 10 x K = 12: half of it, all of it, one more.
    for (const Caso k : {Caso{4.9f, 0}, Caso{5.5f, 6}, Caso{29.9f, 6}, Caso{30.5f, 12},
                         Caso{49.9f, 12}, Caso{50.5f, 13}}) {
        // Each case resets level and service only; the drain position is whatever the controller
        // computes from the level in this step.
        c.Cuenta = k.nivel;
        c.Servicio = Verdadero;
        Simula_Vapor(p);
        EXPECT_EQ(p.Drenajes_Calentadores[0].Ajuste, k.posicion) << k.nivel;
        // The level after the step is the level plus the 0.01 inflow less the drain position /
        // 1200; at 30.5 with position 12 that is 30.51 - 0.01 = 30.5.
        EXPECT_NEAR(c.Cuenta, k.nivel + 0.01f - k.posicion / 1200.0f, 1e-4f) << k.nivel;
        EXPECT_FLOAT_EQ(Var(var::Nivel_Calentador_Bp_1), c.Cuenta);
    }
    // A drain wider than the level empties the heater to exactly 0.
    p.Drenajes_Calentadores[0].Automatico = Falso;
    p.Drenajes_Calentadores[0].Ajuste = 100;
    c.Servicio = Falso;
    // A drain of 100 takes 100 / 1200, about 0.083, which is more than the 0.05 left, so the level
    // must be clamped at 0.
    c.Cuenta = 0.05f;
    Simula_Vapor(p);
    EXPECT_EQ(c.Cuenta, 0.0f);
}

// Coupled with power available, a boiler pressure of 5.5 must queue message 282, uncouple, hide
// both body steam buttons and take every extraction and ejector out of service.
TEST_F(Vapor, LosingPressureCoupledTripsTheTurbineAndClosesEverySteamValve) {
    p.Potencia_Maxima = 300;
    p.Acoplado = Verdadero;
    p.Eyectores[0].Servicio = Verdadero;
    p.Calentadores_BP[2].Servicio = Verdadero;
    Var(var::Presion_Calderin) = 5.5f;
    Simula_Vapor(p);
    EXPECT_TRUE(En_Cola(p, 282));
    EXPECT_EQ(p.Acoplado, Falso);
    EXPECT_EQ(p.C_Vap_AP_Visible, Falso);
    EXPECT_EQ(p.C_Vap_MP_Visible, Falso);
    EXPECT_EQ(p.Eyectores[0].Servicio, Falso);
    EXPECT_EQ(p.Calentadores_BP[2].Servicio, Falso);
    EXPECT_EQ(p.Temperaturas_AP[2], 30.0f);

    // With no power offered the unloading ends without a message.
    Juego otra(1, 3);
    otra.p.Acoplado = Verdadero;
    otra.p.Potencia_Maxima = 0;
    otra.p.Variables[var::Presion_Calderin].Valor = 4;
    Simula_Vapor(otra.p);
    EXPECT_FALSE(En_Cola(otra.p, 282));
    EXPECT_EQ(otra.p.Acoplado, Falso);
}

// Ticks of the whole game until a button shows (it blinks while it waits).
bool Espera_Visible(Juego& j, const int16_t& visible) {
    for (int k = 0; k < 12 && visible == 0; ++k) {
        j.Segundos(0.1);
    }
    return visible != 0;
}

TEST_F(Vapor, TheTurbineStartsUpThroughItsCountdowns) {
    // Take the steam off the turbine of a plant ready to couple; uncoupled, no trip.
    ASSERT_EQ(j.Pulsa("C_Vap_MP"), Resultado_Comando::Ejecutado);
    EXPECT_EQ(j.plataforma.Preguntas.back().titulo, "QUITAR CUERPO DE MEDIA");
    ASSERT_EQ(j.Pulsa("C_Vap_AP"), Resultado_Comando::Ejecutado);
    EXPECT_EQ(j.plataforma.Preguntas.back().pregunta,
              "¿REALMENTE QUIERES QUITAR EL VAPOR DEL CUERPO DE ALTA?");
    EXPECT_EQ(p.Vapor_AP, Falso);
    // The start-up ejector button only becomes pressable after a game tick has refreshed the
    // visible flags.
    ASSERT_EQ(j.Pulsa("C_Eyect_Arr"), Resultado_Comando::Rehusado) << "hidden until a tick";
    j.Segundos(0.1);
    ASSERT_EQ(j.Pulsa("C_Eyect_Arr"), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Eyector_Arranque, Falso);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Sin_Vapor_Cuerpo_Alta_P));

    ASSERT_TRUE(Espera_Visible(j, p.C_Vap_AP_Visible));
    ASSERT_EQ(j.Pulsa("C_Vap_AP"), Resultado_Comando::Ejecutado);
    // Admitting high-pressure steam loads a 1200-tick warming count, 120 s at 0.1 s a tick.
    EXPECT_EQ(p.Cuenta_AP, 1200);
    j.Segundos(0.1);
    // Veces_En_Cola counts every copy, so checking 1 again later shows message 109 is queued once,
    // not once a tick.
    EXPECT_EQ(Veces_En_Cola(p, 109), 1) << "the start-up ejector is off";
    EXPECT_EQ(p.Cuenta_AP, 1199);
    EXPECT_EQ(p.C_Eyect_VAP_Visible[0], Falso);
    EXPECT_EQ(j.Pulsa("C_Eyect_VAP", 0), Resultado_Comando::Rehusado);
    // While the HP body warms the MP wait is held full: no MP steam yet.
    EXPECT_EQ(p.Cuenta_MP, 2400);
    j.Segundos(1);
    EXPECT_EQ(p.C_Vap_MP_Visible, Falso);
    EXPECT_EQ(j.Pulsa("C_Vap_MP"), Resultado_Comando::Rehusado);

    // After 1199 and 1 s more the count is 1189; 118.8 s is 1188 ticks, leaving 1, and message 107
    // only comes when it reaches 0.
    j.Segundos(118.8);
    EXPECT_EQ(p.Cuenta_AP, 1);
    EXPECT_FALSE(En_Cola(p, 107));
    j.Segundos(0.1);
    EXPECT_EQ(p.Cuenta_AP, 0);
    EXPECT_TRUE(En_Cola(p, 107));
    // The medium-pressure wait starts only once the warming count has ended, in the same tick.
    EXPECT_EQ(p.Cuenta_MP, 2399);
    EXPECT_EQ(Veces_En_Cola(p, 109), 1);
    j.Segundos(0.1);
    EXPECT_EQ(j.Pulsa("C_Eyect_VAP", 0), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Eyectores[0].Servicio, Verdadero);

    // The MP body cannot take steam during the 240 s wait, whatever the pressure.
    ASSERT_GT(Var(var::Presion_Calderin), 9.2f);
    EXPECT_EQ(j.Pulsa("C_Vap_MP"), Resultado_Comando::Rehusado);
    // One tick has already taken it to 2398; 239.7 s is 2397 ticks, leaving 1, and message 108
    // waits for 0.
    j.Segundos(239.7);
    EXPECT_EQ(p.Cuenta_MP, 1);
    EXPECT_FALSE(En_Cola(p, 108));
    j.Segundos(0.1);
    EXPECT_TRUE(En_Cola(p, 108));
    ASSERT_TRUE(Espera_Visible(j, p.C_Vap_MP_Visible));
    ASSERT_EQ(j.Pulsa("C_Vap_MP"), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Vapor_MP, Verdadero);
    // Admitting medium-pressure steam loads the 600-tick coupling count.
    EXPECT_EQ(p.Cuenta_Acoplar, 600);
    j.Segundos(0.1);
    EXPECT_EQ(p.C_Cal_BP_VAP_Visible[2], Verdadero);
    EXPECT_EQ(j.Pulsa("C_Cal_BP_VAP", 2), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Calentadores_BP[2].Servicio, Verdadero);
}

// Each Prueba_Acoplamiento call is one tick of the window; readiness and button visibility follow
// the conditions at once, while the count only advances when the conditions hold.
TEST_F(Vapor, TheCouplingWindowCountsSixtySecondsAndPausesOffItsConditions) {
    p.Carga_Acoplamiento = 12.5f;
    Var(var::Presion_Calderin) = 12;
    ASSERT_EQ(p.Cuenta_Acoplar, 600);
    EXPECT_EQ(j.Pulsa("C_Acoplar"), Resultado_Comando::Rehusado);
    for (int k = 0; k < 300; ++k) {
        Prueba_Acoplamiento(p);
    }
    EXPECT_EQ(p.Listo_Acoplar, Verdadero);
    EXPECT_EQ(p.C_Acoplar_Visible, Verdadero);
    // Readiness is granted here with 300 ticks still left, so the button does not wait for the
    // count to end.
    EXPECT_EQ(p.Cuenta_Acoplar, 300);
    // At 32.5 the button hides and the count waits.
    Var(var::Presion_Calderin) = 32.5f;
    Prueba_Acoplamiento(p);
    EXPECT_EQ(p.Listo_Acoplar, Falso);
    EXPECT_EQ(p.C_Acoplar_Visible, Falso);
    EXPECT_EQ(p.Cuenta_Acoplar, 300);
    Var(var::Presion_Calderin) = 32.4f;
    for (int k = 0; k < 299; ++k) {
        Prueba_Acoplamiento(p);
    }
    // 300 less 299 ticks leaves 1; message 279 is queued only when the count reaches 0.
    EXPECT_EQ(p.Cuenta_Acoplar, 1);
    EXPECT_FALSE(En_Cola(p, 279));
    Prueba_Acoplamiento(p);
    EXPECT_EQ(p.Cuenta_Acoplar, 0);
    EXPECT_TRUE(En_Cola(p, 279));
}

TEST_F(Vapor, CouplingPutsTheGeneratorOnTheGridAt45Megawatts) {
    p.Carga_Acoplamiento = 12.5f;
    p.Angulo_Factor = 33;
    // Raises the uncoupled alarm first, so the test can see coupling clear it.
    Cuenta_Alarma(p, alarma::Desacoplado_Red);
    Prueba_Acoplamiento(p);
    // Only the left button couples; the right button is refused.
    ASSERT_EQ(j.Pulsa("C_Acoplar", 0, Boton::Derecho), Resultado_Comando::Rehusado);
    ASSERT_EQ(j.Pulsa("C_Acoplar"), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Acoplado, Verdadero);
    EXPECT_EQ(p.Listo_Acoplar, Falso);
    EXPECT_EQ(p.Permiso_Enfriar, Verdadero);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Desacoplado_Red));
    EXPECT_EQ(p.Demanda_Objetivo, 45.0f);
    // At the generator's 33 degrees: 45 MW and 29.22 MVAr, cos phi 0.8387.
    EXPECT_NEAR(p.Reactiva_Objetivo, 29.2233f, 1e-3f);
    EXPECT_NEAR(p.Factor_Potencia, 0.83867f, 1e-4f);
    EXPECT_EQ(p.Cuenta_Demanda, p.Periodo_Demanda);
    EXPECT_EQ(j.Pulsa("C_Acoplar"), Resultado_Comando::Rehusado) << "not twice";
}

TEST_F(Vapor, RemovingSteamByHandTripsTheTurbineOnlyWhenCoupled) {
    ASSERT_EQ(j.Pulsa("C_Vap_MP"), Resultado_Comando::Ejecutado);
    EXPECT_FALSE(En_Cola(p, 292));
    Juego acoplada(1, 8);
    acoplada.p.Acoplado = Verdadero;
    // The last argument answers the question with no, so the command is cancelled and the steam
    // stays on.
    ASSERT_EQ(acoplada.Pulsa("C_Vap_MP", 0, Boton::Izquierdo, 0, false),
              Resultado_Comando::Cancelado);
    EXPECT_EQ(acoplada.p.Vapor_MP, Verdadero);
    ASSERT_EQ(acoplada.Pulsa("C_Vap_MP"), Resultado_Comando::Ejecutado);
    EXPECT_TRUE(En_Cola(acoplada.p, 292));
    EXPECT_EQ(acoplada.p.Acoplado, Falso);
}

TEST_F(Vapor, HiddenOrOutOfRangeSteamButtonsAreRefused) {
    // A cold plant, after one steam step, hides the body and coupling buttons, so presses are
    // refused.
    Juego frio(0, 3);
    Simula_Vapor(frio.p);
    for (const char* nombre : {"C_Vap_AP", "C_Vap_MP", "C_Acoplar"}) {
        EXPECT_EQ(frio.Pulsa(nombre), Resultado_Comando::Rehusado) << nombre;
    }
    EXPECT_EQ(frio.Pulsa("C_Cal_BP_VAP", 2), Resultado_Comando::Rehusado);
    // An index past the three low-pressure heaters, the two high-pressure heaters or their drains
    // reports an invalid index, not a refusal.
    EXPECT_EQ(frio.Pulsa("C_Cal_BP_VAP", 3), Resultado_Comando::Indice_Invalido);
    EXPECT_EQ(frio.Pulsa("C_Cal_AP_VAP", 2), Resultado_Comando::Indice_Invalido);
    EXPECT_EQ(frio.Pulsa("V_Drena_AP", 2), Resultado_Comando::Indice_Invalido);
    // An extraction needs its heater in service.
    p.Calentadores_AP[1].Marcha = Falso;
    EXPECT_EQ(j.Pulsa("C_Cal_AP_VAP", 1), Resultado_Comando::Rehusado);
    EXPECT_EQ(j.Pulsa("C_Cal_AP_VAP", 0), Resultado_Comando::Ejecutado);
}

TEST_F(Vapor, DrainAndHydrogenButtonsStepTheirSettings) {
    // Ctrl-click switches the drain controller to manual; Shift-left then raises its setting by
    // 10.
    j.Pulsa("V_Drena_AP", 1, Boton::Izquierdo, Tecla_Control);
    EXPECT_EQ(p.Drenajes_Calentadores[3].Automatico, Falso);
    j.Pulsa("V_Drena_AP", 1, Boton::Izquierdo, Tecla_Mayus);
    EXPECT_EQ(p.Drenajes_Calentadores[3].Ajuste, 10);
    // A right click on a drain at 0 leaves it at 0.
    j.Pulsa("V_Drena_BP", 0, Boton::Derecho);
    EXPECT_EQ(p.Drenajes_Calentadores[0].Ajuste, 0);
    p.Consigna_Temp_H2() = 1;
    p.Ctr_Temp_H2.Automatico = Falso;
    j.Pulsa("C_Temp_H2", 0, Boton::Derecho);
    EXPECT_EQ(p.Consigna_Temp_H2(), 1) << "never below 1";
    j.Pulsa("C_Temp_H2", 0, Boton::Izquierdo, Tecla_Mayus);
    EXPECT_EQ(p.Consigna_Temp_H2(), 11);
}

// At pressure 12 with the warming count at 0 the fuel heater demands 88; while the count is still
// running, or on a cold plant, it demands 17.
TEST_F(Vapor, TheFuelHeaterTakesHpSteamOnceTheHpBodyHasWarmed) {
    Var(var::Presion_Calderin) = 12;
    Simula_Calentamiento_Fuel(p);
    EXPECT_EQ(p.Temp_Fuel_Demandada(), 88.0f);
    p.Cuenta_AP = 1;
    Simula_Calentamiento_Fuel(p);
    EXPECT_EQ(p.Temp_Fuel_Demandada(), 17.0f);
    Juego frio(0, 3);
    Simula_Calentamiento_Fuel(frio.p);
    EXPECT_EQ(frio.p.Temp_Fuel_Demandada(), 17.0f);
}

TEST_F(Vapor, OutlandishStoredValuesAreBroughtBackInRange) {
    p.Vacio = -400;
    p.Cuenta_AP = 30000;
    p.Cuenta_Acoplar = -5;
    p.Drenajes_Calentadores[2].Ajuste = 250;
    p.Vapor_Retenido = std::nanf("");
    // Sanea_Planta clamps each stored value to its range: the vacuum to -100, the warming count to
    // 1200, the coupling count to 0, the drain to 100, and a NaN held steam to 0.
    Sanea_Planta(p);
    EXPECT_EQ(p.Vacio, -100.0f);
    EXPECT_EQ(p.Cuenta_AP, 1200);
    EXPECT_EQ(p.Cuenta_Acoplar, 0);
    EXPECT_EQ(p.Drenajes_Calentadores[2].Ajuste, 100);
    EXPECT_EQ(p.Vapor_Retenido, 0.0f);
}

TEST_F(Vapor, AnHourReadyToCoupleKeepsEveryLevelWithinItsVessel) {
    // Pumps, heaters and valves through their failures and trips: the levels stay in
    // 0..100 and no value turns into NaN.
    for (int k = 0; k < 36000; ++k) {
        j.sim.Avanza(1);
        // Each listed variable index must stay within 0..100 on every tick.
        for (int n : {0, 21, 23, 34, 35, 36, 37, 92}) {
            const float v = p.Variables[static_cast<size_t>(n)].Valor;
            ASSERT_TRUE(v >= 0 && v <= 100) << "variable " << n << " = " << v << " at " << k;
        }
        ASSERT_TRUE(std::isfinite(p.Vacio) && std::isfinite(p.Vapor_Retenido));
    }
}

} // namespace
} // namespace brasalia
