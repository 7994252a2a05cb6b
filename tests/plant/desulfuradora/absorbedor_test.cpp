// The absorber: water and slurry against the firing, gypsum, the stack SO2 with its
// tolerance and trip, and the start values of both modes.

#include "cola_prueba.h"
#include "plant/desulfuradora/desulfuradora.h"
#include "support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace brasalia {
namespace {

using prueba::Juego;
using prueba::Veces_En_Cola;

// A hot boiler at a firing load B, the plant as "Empezar Para Acoplar" leaves it.
struct Absorbedor : ::testing::Test {
    // Mode 1 start: according to the start-mode test, this runs the first unit of each pair with
    // both controllers automatic. `p` is a reference to the game's plant, so the tests change its
    // state directly.
    Juego j{1, 4242};
    Planta& p = j.p;

    // The drum pressure stands in for the firing load B. The automatic water demand works out as B
    // + 7, truncated (see the water test). The temperature of 300 keeps the boiler hot, since a
    // cold boiler gives no SO2 at all.
    void Carga(float b) {
        p.Variables[var::Presion_Calderin].Valor = b;
        p.Variables[var::Temperatura_Caldera].Valor = 300;
    }
    // Each call is one simulation step. Tick counts stand for time, so the 150 s tolerance is 150
    // * Pasos_Por_Segundo ticks.
    void Ticks(int n) {
        for (int k = 0; k < n; ++k) {
            Simula_Desulfuradora(p);
        }
    }
    // Manual mode has to be set first. Otherwise the automatic controller would overwrite the
    // written value on the next tick with the demand.
    void Agua_Manual(int16_t agua) {
        p.Ctr_Agua_Absorbedor.Automatico = Falso;
        p.Agua_Absorbedor() = agua;
    }
};

TEST(Arranque_Desulfuradora, EachStartModeGivesItsLevelsUnitsAndControllers) {
    struct Caso {
        uint8_t modo;
        float pozo, tanque, molienda, silo, densidad;
        int16_t automatico, primera;
    };
    // Mode 0 starts empty, stopped and manual. Mode 1 starts with its levels set, the first units
    // running and both controllers automatic.
    for (const Caso c : {Caso{0, 0, 0, 0, 0, 0, Falso, Falso},
                         Caso{1, 60, 50, 50, 50, 100, Verdadero, Verdadero}}) {
        SCOPED_TRACE(static_cast<int>(c.modo));
        Juego j(c.modo, 7);
        const Planta& p = j.p;
        EXPECT_EQ(p.Pozo_Absorbedor, c.pozo);
        EXPECT_EQ(p.Tanque_Caliza, c.tanque);
        EXPECT_EQ(p.Tanque_Molienda, c.molienda);
        EXPECT_EQ(p.Silo_Caliza, c.silo);
        EXPECT_EQ(p.Densidad_Yeso, c.densidad);
        EXPECT_EQ(p.Ctr_Mezcla.Automatico, c.automatico);
        EXPECT_EQ(p.Ctr_Agua_Absorbedor.Automatico, c.automatico);
        EXPECT_EQ(p.Moliendo_Caliza, c.automatico);
        // In either mode only unit 0 of each pair may run at start. Unit 1 is always stopped.
        for (const auto* par : {&p.Intercambiadores, &p.Bombas_Recirculacion, &p.Bombas_Yeso,
                                &p.Bombas_Caliza, &p.Molinos_Caliza, &p.Soplantes_Oxidacion}) {
            EXPECT_EQ((*par)[0].Marcha, c.primera);
            EXPECT_EQ((*par)[1].Marcha, Falso);
        }
        EXPECT_EQ(p.Elevadores_Caliza[0].Marcha, Falso);
        EXPECT_EQ(p.SO2_Salida, 0);
        EXPECT_EQ(p.Tolerancia_SO2, 150 * p.Pasos_Por_Segundo);
        EXPECT_EQ(p.Oscilacion, 1);
        EXPECT_EQ(p.Sentido_Oscilacion, 1);
    }
}

TEST_F(Absorbedor, TheWaterControllerFollowsTheFiringAndHoldsSo2AtTen) {
    Carga(50.6f);
    Ticks(1);
    // Demand is 50.6 + 7 = 57.6, and truncating it gives 57.
    EXPECT_EQ(p.Agua_Absorbedor(), 57); // Int(50.6 + 7)
    // The deviation is what truncation dropped: 57.6 − 57 = 0.6. The SO2 target is 10 plus that
    // deviation, which gives 10.6.
    EXPECT_NEAR(p.Desvio_Agua_Absorbedor, 0.6, 1e-4);
    EXPECT_NEAR(p.SO2_Objetivo, 10.6, 1e-4);
    // 3000 ticks is long enough for the output to reach the target one inertia step at a time. The
    // tolerance then stays at its base because no alarm was ever raised.
    Ticks(3000);
    EXPECT_NEAR(p.SO2_Salida, 10.6, 1e-4);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Alto_Nivel_S02));
    EXPECT_EQ(p.Tolerancia_SO2, p.Tolerancia_Base);
    EXPECT_EQ(p.Variables[var::Cantidad_So2_Salida].Valor, p.SO2_Salida);
}

TEST_F(Absorbedor, WaterSixOffTheDemandRaisesSo2AndTripsOnceAfterTheTolerance) {
    Carga(50);
    // The demand is 57 and the setting is 51. Being 6 off sends the target straight to 100.
    Agua_Manual(51); // 6 below 50 + 7
    Ticks(1);
    EXPECT_EQ(p.SO2_Objetivo, 100);
    // The output leaves 0 by a single inertia step per tick and does not jump.
    EXPECT_NEAR(p.SO2_Salida, p.Paso_Inercia, 1e-6);
    // 25 is passed after 1000 ticks of 0.025.
    Ticks(990);
    // After 991 ticks the output is still below 25. After 1011 ticks it has crossed.
    EXPECT_FALSE(Alarma_Activa(p, alarma::Alto_Nivel_S02));
    Ticks(20);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Alto_Nivel_S02));
    // Then 150 s of tolerance.
    Ticks(1470);
    // Counts how many times message 276 was queued. Exactly one entry here marks one trip.
    EXPECT_EQ(Veces_En_Cola(p, 276), 0);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Disparo_Caldera));
    Ticks(40);
    EXPECT_EQ(Veces_En_Cola(p, 276), 1);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Disparo_Caldera));
    // The tolerance starts again in full: the trip's alarm clearing early (the hold
    // ends) does not trip the boiler again every tick.
    EXPECT_GT(p.Tolerancia_SO2, p.Tolerancia_Base - 50);
    // The trip alarm is cleared by hand. The next 1400 ticks, still under a full tolerance, must
    // add no second queue entry.
    Quita_Alarma(p, alarma::Disparo_Caldera);
    Ticks(1400);
    EXPECT_EQ(Veces_En_Cola(p, 276), 1);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Disparo_Caldera));
}

TEST_F(Absorbedor, NoTripWithoutDrumPressure) {
    // With zero pressure the demand is 7, so water 0 sends SO2 to 100. The tolerance runs down to
    // 0 and stays there, yet without drum pressure it never trips.
    Carga(0); // hot, not under pressure: the water demand is 7
    Agua_Manual(0);
    Ticks(4100);
    EXPECT_EQ(p.SO2_Salida, 100);
    EXPECT_EQ(p.Tolerancia_SO2, 0);
    EXPECT_EQ(Veces_En_Cola(p, 276), 0);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Disparo_Caldera));
}

TEST_F(Absorbedor, ANewGameStartsWithCleanSo2AndAFullTolerance) {
    p.SO2_Salida = 90;
    p.SO2_Objetivo = 100;
    p.Tolerancia_SO2 = 3;
    // Starting a new game wipes any SO2 left over and refills the tolerance.
    Inicializar(p, j.plataforma);
    EXPECT_EQ(p.SO2_Salida, 0);
    EXPECT_EQ(p.SO2_Objetivo, 0);
    EXPECT_EQ(p.Tolerancia_SO2, p.Tolerancia_Base);
}

TEST_F(Absorbedor, WithoutRecirculationSo2GoesToAHundredAndGypsumStops) {
    Carga(60);
    Ticks(10);
    EXPECT_EQ(p.Produciendo_Yeso, Verdadero);
    // Unit 0 is the only recirculation pump running, so stopping it leaves none at all.
    ASSERT_EQ(j.Pulsa("C_B_Recir", 0), Resultado_Comando::Ejecutado);
    Ticks(1);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Ninguna_Bomba_Recirculacion));
    EXPECT_EQ(p.SO2_Objetivo, 100);
    EXPECT_EQ(p.Produciendo_Yeso, Falso);
    Ticks(4000);
    EXPECT_EQ(p.SO2_Salida, 100);
    EXPECT_EQ(p.Densidad_Yeso, 20);
}

TEST(Absorcion, EachMissingPartSpoilsTheAbsorption) {
    struct Caso {
        const char* control;
        int alarma;
    };
    for (const Caso c : {Caso{"C_Intercambia", alarma::Parado_Cambiador_Calor},
                         Caso{"C_Oxida", alarma::Parado_Sistema_Aire_Oxidacion}}) {
        SCOPED_TRACE(c.control);
        // Each case uses a fresh game because the loop stops a different unit each time.
        Juego otro(1, 4242);
        otro.p.Variables[var::Presion_Calderin].Valor = 60;
        otro.p.Variables[var::Temperatura_Caldera].Valor = 300;
        ASSERT_EQ(otro.Pulsa(c.control, 0), Resultado_Comando::Ejecutado);
        Simula_Desulfuradora(otro.p);
        EXPECT_TRUE(Alarma_Activa(otro.p, c.alarma));
        EXPECT_EQ(otro.p.SO2_Objetivo, 100);
        // The slurry density falls by one inertia step from its start value of 100 on the first
        // tick.
        EXPECT_NEAR(otro.p.Densidad_Yeso, 100 - otro.p.Paso_Inercia, 1e-4);
    }
}

TEST_F(Absorbedor, AColdBoilerHasNoSo2AndThinSlurry) {
    p.Variables[var::Presion_Calderin].Valor = 0;
    p.Variables[var::Temperatura_Caldera].Valor = 90;
    // A stale target is overwritten. A cold boiler forces 0 within one tick.
    p.SO2_Objetivo = 50;
    Ticks(1);
    EXPECT_EQ(p.SO2_Objetivo, 0);
    EXPECT_EQ(p.Densidad_Yeso, 20);
    EXPECT_EQ(p.Variables[var::Densidad_Salida_Bombas_Yeso].Valor, 20);
}

TEST_F(Absorbedor, TheSlurryControllerKeepsTheSumpBySteps) {
    // B = 50 and 0.5 % residual dust: 2.6 R = 1.3.
    struct Caso {
        float pozo;
        float objetivo;
        int16_t mezcla;
    };
    // Bands by sump level: below 50 gives 100. From 50 to 55 gives 65.3, from 55.1 to 60 gives
    // 59.3, and from 60.1 to 70 gives 58.3. From 70.1 to 90 the earlier 33 is kept, and above 90
    // gives 50. The flow is the target truncated, so 65.3 becomes 65.
    for (const Caso c :
         {Caso{49.9f, 100, 100}, Caso{50, 65.3f, 65}, Caso{55, 65.3f, 65}, Caso{55.1f, 59.3f, 59},
          Caso{60, 59.3f, 59}, Caso{60.1f, 58.3f, 58}, Caso{70, 58.3f, 58}, Caso{70.1f, 33, 33},
          Caso{90, 33, 33}, Caso{90.1f, 50, 50}}) {
        SCOPED_TRACE(c.pozo);
        // The fixture's plant carries over between cases, so every input is set again for each
        // one.
        Carga(50);
        p.Polvo_Residual = 0.5f;
        p.Mezcla_Objetivo() = 33; // an earlier target the band 70..90 keeps
        p.Pozo_Absorbedor = c.pozo;
        // Keeps the slurry tank well above the low level that would stop the pumps and zero the
        // flow.
        p.Tanque_Caliza = 50;
        Ticks(1);
        EXPECT_NEAR(p.Mezcla_Objetivo(), c.objetivo, 1e-4);
        EXPECT_EQ(p.Mezcla_Caliza(), c.mezcla);
    }
}

TEST_F(Absorbedor, TheSlurryFlowsFromItsTankIntoTheSumpAndGypsumOut) {
    Carga(50);
    p.Polvo_Residual = 0;
    p.Ctr_Mezcla.Automatico = Falso;
    p.Mezcla_Caliza() = 30;
    p.Tanque_Caliza = 50;
    p.Pozo_Absorbedor = 60;
    p.Silo_Yeso = 10;
    Ticks(1);
    // In: 30 / 3000; out with the gypsum: 57 / 3000. The silo gains 50 / 30000.
    EXPECT_NEAR(p.Tanque_Caliza, 50 - 0.01, 1e-5);
    EXPECT_NEAR(p.Pozo_Absorbedor, 60 + 0.01 - 0.019, 1e-5);
    EXPECT_NEAR(p.Silo_Yeso, 10 + 50.0 / 30000, 1e-5);
    // After the tick the displayed variables mirror the silo and sump levels exactly.
    EXPECT_EQ(p.Variables[var::Nivel_Silo_Yeso].Valor, p.Silo_Yeso);
    EXPECT_EQ(p.Variables[var::Nivel_Pozo_Yeso_Caliza].Valor, p.Pozo_Absorbedor);
}

TEST_F(Absorbedor, ALowSlurryTankStopsTheLimestonePumpsAndTheFlow) {
    Carga(50);
    p.Tanque_Caliza = 10;
    Ticks(1);
    EXPECT_EQ(p.Bombas_Caliza[0].Marcha, Falso);
    EXPECT_EQ(p.Mezcla_Caliza(), 0);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Ninguna_Bomba_Caliza));
    EXPECT_TRUE(Alarma_Activa(p, alarma::Bajo_Nivel_Tanque_Mezcla_Caliza));
    // A pump does not start on it.
    p.Tanque_Caliza = 9.9f;
    // A start command is refused while the tank stays below its low level.
    EXPECT_EQ(j.Pulsa("C_B_Caliza", 1), Resultado_Comando::Rehusado);
}

TEST_F(Absorbedor, RecirculationAndGypsumPumpsDoNotStartOnALowSump) {
    p.Pozo_Absorbedor = 19.9f;
    Ticks(1);
    EXPECT_EQ(p.Bombas_Recirculacion[0].Marcha, Falso) << "stopped below 20";
    EXPECT_EQ(p.Bombas_Yeso[0].Marcha, Verdadero) << "runs down to 10";
    // The sump is put back to 19.9 because the running gypsum pump lowered it during the tick.
    p.Pozo_Absorbedor = 19.9f;
    // The recirculation pump starts and falls back at once; the gypsum pump is refused.
    EXPECT_EQ(j.Pulsa("C_B_Recir", 1), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Bombas_Recirculacion[1].Marcha, Falso);
    EXPECT_EQ(j.Pulsa("C_B_Yeso", 1), Resultado_Comando::Rehusado);
    EXPECT_EQ(p.Bombas_Yeso[1].Marcha, Falso);
    // At exactly 20 the start holds. Starting unit 1 also moves the preference from unit 0 to unit
    // 1.
    p.Pozo_Absorbedor = 20;
    EXPECT_EQ(j.Pulsa("C_B_Recir", 1), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Bombas_Recirculacion[1].Marcha, Verdadero);
    EXPECT_EQ(p.Bombas_Recirculacion[1].Preferida, Verdadero);
    EXPECT_EQ(p.Bombas_Recirculacion[0].Preferida, Falso);
}

} // namespace
} // namespace brasalia
