// Slag on the tube sections and the soot blowers: the blowing cycle and its resumption,
// the wear of the blowers, the threshold start and the blowing options.

#include "support.h"

#include <gtest/gtest.h>

namespace brasalia {
namespace {

using prueba::Juego;

struct Soplado : ::testing::Test {
    Juego j{1, 4242};
    Planta& p = j.p;

    void SetUp() override {
        p.Acoplado = Verdadero;
        Presion(0);
        // The slag line stands still, so the hearth keeps what falls into it.
        for (auto* unidades : {&p.Cajilones, &p.Trituradores, &p.Cintas_Escoria}) {
            for (Equipo& e : *unidades) {
                Para_Equipo(e);
            }
        }
    }
    void Presion(float b) { p.Variables[var::Presion_Calderin].Valor = b; }
    void Ticks(int n) {
        for (int k = 0; k < n; ++k) {
            Simula_Escorias(p);
        }
    }
    Soplador& Izq(int s) { return p.Sopladores_Izquierda[static_cast<size_t>(s)]; }
    Soplador& Der(int s) { return p.Sopladores_Derecha[static_cast<size_t>(s)]; }
    void Escoria_En_Todas(float e) {
        for (int s = 1; s <= 15; ++s) {
            Izq(s).Escoria = e;
            Der(s).Escoria = e;
        }
    }
};

TEST_F(Soplado, ASectionBlowsForTwentySecondsAndItsSlagGoesToTheHearth) {
    Escoria_En_Todas(40);
    ASSERT_EQ(j.Pulsa("C_Soplar"), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Soplando, Verdadero);
    EXPECT_EQ(p.Ciclos_Soplado, 1);
    Ticks(1);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Soplando_Caldera));
    EXPECT_EQ(Izq(1).Activo, Verdadero);
    EXPECT_NEAR(Izq(1).Escoria, 39.5, 1e-4); // all of a full section in 20 s
    EXPECT_EQ(Izq(2).Activo, Falso);
    Ticks(199);
    // 40 gone in 80 ticks, each side's share at 1/120 into the hearth.
    EXPECT_EQ(Izq(1).Escoria, 0.0f);
    EXPECT_NEAR(p.Nivel_Cenicero, 2 * 40 / 120.0, 1e-4);
    EXPECT_EQ(Izq(1).Hecho, Verdadero);
    EXPECT_EQ(Izq(1).Activo, Falso);
    EXPECT_EQ(Izq(1).Cuenta, 0);
    EXPECT_EQ(p.Soplador_Izquierda, 2);
    EXPECT_EQ(p.Soplador_Derecha, 2);
}

TEST_F(Soplado, AStoppedCycleResumesWithTheSectionsNotYetBlown) {
    Escoria_En_Todas(40);
    j.Pulsa("C_Soplar");
    Ticks(7 * 200 + 100); // seven sections done, the eighth half way
    ASSERT_EQ(p.Soplador_Izquierda, 8);
    ASSERT_EQ(Izq(8).Escoria, 0.0f);
    ASSERT_EQ(Izq(9).Escoria, 40.0f);
    ASSERT_EQ(j.Pulsa("C_Soplar"), Resultado_Comando::Ejecutado); // "PARAR"
    EXPECT_EQ(p.Soplando, Falso);
    Ticks(1);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Soplando_Caldera));
    EXPECT_EQ(Izq(8).Cuenta, 0);
    EXPECT_EQ(Izq(8).Hecho, Falso);

    j.Pulsa("C_Soplar");
    EXPECT_EQ(p.Ciclos_Soplado, 2);
    EXPECT_EQ(Izq(8).Cuenta, 200);
    EXPECT_EQ(Izq(1).Hecho, Verdadero) << "an unfinished cycle keeps what it had done";
    // The seven sections done are passed over, one a tick, without blowing.
    Ticks(7);
    EXPECT_EQ(p.Soplador_Izquierda, 8);
    EXPECT_EQ(Izq(1).Activo, Falso);
    Ticks(8 * 200);
    EXPECT_EQ(p.Soplador_Izquierda, 16);
    EXPECT_EQ(p.Ciclo_Soplado_Completo, Verdadero);
    EXPECT_EQ(p.Soplando, Falso);
    for (int s = 1; s <= 15; ++s) {
        EXPECT_EQ(Izq(s).Escoria, 0.0f) << s;
        EXPECT_EQ(Der(s).Escoria, 0.0f) << s;
    }
    // The next cycle after a complete one blows every section again.
    j.Pulsa("C_Soplar");
    EXPECT_EQ(Izq(1).Hecho, Falso);
    Ticks(1);
    EXPECT_EQ(Izq(1).Activo, Verdadero);
}

TEST_F(Soplado, WornBlowersFailForGoodAndAreSkippedWhileTheirSectionKeepsSlagging) {
    // After k cycles a blow fails its blower with chance k / 3600: here always.
    p.Ciclos_Soplado = 3600;
    j.Pulsa("C_Soplar");
    Ticks(200);
    EXPECT_EQ(Izq(1).Averiado, Verdadero);
    EXPECT_EQ(Der(1).Averiado, Verdadero);
    Ticks(1); // the alarms are counted before the blowing
    EXPECT_TRUE(Alarma_Activa(p, alarma::Algun_Soplador_Averiado));
    j.Pulsa("C_Soplar");
    p.Ciclo_Soplado_Completo = Verdadero; // so the next cycle blows every section again
    j.Pulsa("C_Soplar");
    EXPECT_EQ(Izq(1).Hecho, Falso);
    Ticks(1);
    EXPECT_EQ(p.Soplador_Izquierda, 2) << "a failed blower is skipped";
    EXPECT_EQ(Izq(1).Activo, Falso);
    // A failed blower's section does not count as slagged, but it still slags.
    j.Pulsa("C_Soplar");
    Izq(1).Escoria = 99;
    Presion(100);
    Ticks(1);
    EXPECT_GT(Izq(1).Escoria, 99.0f);
    EXPECT_EQ(Secciones_Con_Escoria(p), 0);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Escorias_Caldera));
    EXPECT_TRUE(Alarma_Activa(p, alarma::Algun_Soplador_Averiado));
}

TEST_F(Soplado, SectionsSlagWithThePressureAndFullOnesShortenTheTimeBeforeLeaks) {
    Presion(120);
    const float antes = Izq(3).Escoria;
    Ticks(1);
    EXPECT_NEAR(Izq(3).Escoria - antes, 120.0 / (Izq(3).Ensuciamiento * 10.0), 1e-6);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Escorias_Caldera));
    Izq(3).Escoria = 85.5f;
    Ticks(1);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Escorias_Caldera));
    // Five sections above 98 take 0.5 a tick: rounded half to even, nothing; six take 1.
    for (int s = 1; s <= 5; ++s) {
        Izq(s).Escoria = 99;
    }
    p.Tiempo_Fugas = 1000;
    Ticks(1);
    EXPECT_EQ(p.Tiempo_Fugas, 1000);
    Der(1).Escoria = 99;
    Ticks(1);
    EXPECT_EQ(p.Tiempo_Fugas, 999);
    // Never below 0.
    p.Tiempo_Fugas = 0;
    Ticks(1);
    EXPECT_EQ(p.Tiempo_Fugas, 0);
    // Above 100 the excess falls into the hearth at 1/120.
    Presion(0);
    Izq(7).Escoria = 106;
    p.Nivel_Cenicero = 0;
    Ticks(1);
    EXPECT_EQ(Izq(7).Escoria, 100.0f);
    EXPECT_NEAR(p.Nivel_Cenicero, 6 / 120.0, 1e-6);
}

TEST_F(Soplado, ThresholdStartsACycleWhenTheThirdSectionPassesEightyFiveOnlyWhileCoupled) {
    ASSERT_EQ(j.Pulsa("Option_Soplado", 1), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Umbral_Soplado, 3);
    EXPECT_EQ(p.C_Soplar_Visible, Falso);
    EXPECT_EQ(j.Pulsa("C_Soplar"), Resultado_Comando::Rehusado) << "the button is hidden";
    Ticks(1);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Sistema_Soplado_Modo_Manual));

    Izq(4).Escoria = 86;
    Der(9).Escoria = 90;
    Der(10).Escoria = 84.995f;
    Ticks(1);
    EXPECT_EQ(p.Soplando, Falso);
    Presion(200); // the third one passes 85 in this tick
    Ticks(1);
    EXPECT_EQ(p.Soplando, Verdadero);
    EXPECT_EQ(p.Ciclos_Soplado, 1);

    // Uncoupled nothing starts, and a click on the options falls back to manual.
    j.Pulsa("C_Soplar"); // hidden: nothing
    p.Soplando = Falso;
    p.Acoplado = Falso;
    Ticks(1);
    EXPECT_EQ(p.Soplando, Falso);
    ASSERT_EQ(j.Pulsa("Option_Soplado", 0), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Option_Soplado_Elegida, 3);
    EXPECT_EQ(p.Ciclos_Soplado, 0);
    EXPECT_EQ(p.Ciclo_Soplado_Completo, Falso);
    EXPECT_EQ(p.Umbral_Soplado, 3) << "the threshold itself is not touched";
}

TEST_F(Soplado, ManualOptionShowsTheButtonAndUncoupledTheButtonOnlyStops) {
    j.Pulsa("Option_Soplado", 2);
    EXPECT_EQ(p.Umbral_Soplado, 4);
    j.Pulsa("Option_Soplado", 3);
    EXPECT_EQ(p.Umbral_Soplado, 0);
    EXPECT_EQ(p.C_Soplar_Visible, Verdadero);
    Ticks(1);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Sistema_Soplado_Modo_Manual));
    p.Acoplado = Falso;
    EXPECT_EQ(j.Pulsa("C_Soplar"), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Soplando, Falso);
    EXPECT_EQ(p.Ciclos_Soplado, 0);
    // A saved game being loaded sets the options without their acting.
    p.Acoplado = Verdadero;
    p.Cargando_Datos = Verdadero;
    EXPECT_EQ(j.Pulsa("Option_Soplado", 0), Resultado_Comando::Rehusado);
    EXPECT_EQ(p.Umbral_Soplado, 0);
}

TEST_F(Soplado, ABoilerTripEndsTheCycleAndSetsManualBlowing) {
    j.Pulsa("Option_Soplado", 0);
    p.Soplando = Verdadero;
    Empieza_soplar(p);
    Disparar_Caldera(p, false);
    EXPECT_EQ(p.Soplando, Falso);
    EXPECT_EQ(p.Ciclo_Soplado_Completo, Verdadero);
    EXPECT_EQ(p.Umbral_Soplado, 0);
    EXPECT_EQ(p.Option_Soplado_Elegida, 3);
    EXPECT_EQ(p.C_Soplar_Visible, Verdadero);
    for (int s = 1; s <= 15; ++s) {
        EXPECT_GE(Izq(s).Cuenta, 900);
        EXPECT_LT(Der(s).Cuenta, 1200);
    }
}

} // namespace
} // namespace brasalia
