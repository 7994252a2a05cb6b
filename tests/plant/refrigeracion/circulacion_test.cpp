/*
 * Checks the circulating-water part of Simula_Refrigera and the tide and washing step
 * Marea_Y_Lavado. Covered are flow from pumps, tide, washing and debris; debris surges; pump wear
 * and drawings; the tide's phases; and timed washing. The fixture starts a game in mode 0, where
 * the start-value test shows every pump and screen stopped and the flow at 0, so tests start pumps
 * themselves. Filtros_Quietos freezes clogging so flows come out exact. Some tests tick
 * Simula_Refrigera or Marea_Y_Lavado directly, while others run game seconds with j.Segundos or
 * press buttons with j.Pulsa.
 */
#include "support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace brasalia {
namespace {

using prueba::Juego;
using ::testing::HasSubstr;

// Returns 0 for an empty call queue, otherwise the entry at the index equal to cuenta, read as the
// last queued message.
int16_t Ultimo_Mensaje(const Planta& p) {
    return p.Cola_Llamadas.cuenta > 0 ? p.Cola_Llamadas.numeros[p.Cola_Llamadas.cuenta] : 0;
}

// Current circulating-water flow reading.
float Caudal(const Planta& p) {
    return p.Variables[var::Caudal_Agua_Circulacion].Valor;
}

struct Circulacion : ::testing::Test {
    Juego j{0, 2468};
    Planta& p = j.p;

    // Filters that neither clog nor get a surge, so the flow figures come out exact.
    void Filtros_Quietos(float suciedad = 0) {
        // Zero base and per-filter clogging rates keep each filter's debris at the value set, and
        // the differential pressure with it.
        p.Ensuciamiento_Base = 0;
        p.Ensuciamiento_Filtro.fill(0);
        // suciedad puts the same debris on all three filters.
        p.Suciedad_Filtro.fill(suciedad);
        p.Cuenta_Avenida = 30000;
    }

    void Ticks(int n) {
        for (int k = 0; k < n; ++k) {
            Simula_Refrigera(p);
        }
    }
};

// One flow case: pumps running, tide level, per-filter washing flags (-1 washing), debris on each
// filter, and the settled flow expected.
struct Caso_Caudal {
    int bombas;
    float marea;
    std::array<int16_t, 3> lavando;
    float suciedad;
    float caudal;
};

TEST_F(Circulacion, FlowFollowsPumpsTideWashingAndDebris) {
    constexpr std::array<int16_t, 3> Nada{0, 0, 0};
    // Reading the cases: each pump gives 100, low tide costs a quarter, each washing filter costs
    // 30, and debris costs debris / 4 per pump, with the result at most 100. For example, two
    // pumps at high tide washing all three filters with debris 100 give 200 - 90 - 50 = 60.
    for (const Caso_Caudal c : {
             Caso_Caudal{1, 100, Nada, 0, 100},      // high tide, clean filters
             Caso_Caudal{1, 0, Nada, 0, 75},         // low tide costs a quarter
             Caso_Caudal{2, 0, Nada, 0, 100},        // two pumps at low tide: clamped
             Caso_Caudal{1, 100, Nada, 40, 90},      // debris / 4 per pump
             Caso_Caudal{2, 0, {-1, 0, 0}, 100, 70}, // 200 - 50 - 30 - 50
             Caso_Caudal{2, 100, {-1, -1, -1}, 100, 60},
             Caso_Caudal{0, 100, Nada, 0, 0},
         }) {
        Filtros_Quietos(c.suciedad);
        p.Marea = c.marea;
        p.Lavando_Filtro = c.lavando;
        for (int r = 0; r < 2; ++r) {
            p.Bombas_Circulacion[r].Marcha = Booleano(r < c.bombas);
            p.Bombas_Circulacion[r].Reparacion = 0;
        }
        Ticks(5000); // 0 to 100 at 0.025 a tick
        EXPECT_FLOAT_EQ(Caudal(p), c.caudal) << c.bombas << " " << c.marea << " " << c.suciedad;
        EXPECT_EQ(Alarma_Activa(p, alarma::Sin_Bomba_Agua_Circulacion), c.bombas == 0);
        EXPECT_EQ(Alarma_Activa(p, alarma::Bajo_Caudal_Agua_Circulacion), c.caudal < 55);
        // Without a pump the filters and their differential pressure stay as they were.
        const float diferencial = p.Variables[var::Presion_Dif_Filtro_Refrig_Princ].Valor;
        if (c.bombas > 0) {
            EXPECT_FLOAT_EQ(diferencial, c.suciedad);
        }
        EXPECT_EQ(Alarma_Activa(p, alarma::Alta_Presion_Difer_Filtro_Ref_Pr), diferencial > 80);
        // Lavando is expected only when a pump runs and at least one valve is washing.
        const bool lava = c.bombas > 0 && c.lavando != Nada;
        EXPECT_EQ(p.Lavando != 0, lava);
    }
}

TEST_F(Circulacion, FlowMovesByTheInertiaStep) {
    // From 0 with one pump, the flow rises exactly one Paso_Inercia per tick.
    Filtros_Quietos();
    p.Bombas_Circulacion[0].Marcha = Verdadero;
    Ticks(4);
    EXPECT_FLOAT_EQ(Caudal(p), 4 * p.Paso_Inercia);
}

TEST_F(Circulacion, NoFlowStopsTheBoosters) {
    p.Bombas_Refuerzo[0].Marcha = Verdadero;
    // With no circulating pump the flow target is 0, and 0.02 reaches exactly 0 in one tick; the
    // running booster is then stopped.
    p.Variables[var::Caudal_Agua_Circulacion].Valor = 0.02f;
    Ticks(1);
    EXPECT_EQ(Caudal(p), 0.0f);
    EXPECT_EQ(p.Bombas_Refuerzo[0].Marcha, 0);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Sin_Bomba_Refuerzo_Refr_Pr));
}

TEST_F(Circulacion, DebrisSurgeAddsTwentyAndRedrawsAFullFilter) {
    Filtros_Quietos();
    p.Bombas_Circulacion[0].Marcha = Verdadero;
    p.Suciedad_Filtro = {10, 50, 95};
    // A surge count of 0 fires a surge on the first tick: each filter gains 20, the one at 95
    // stops at 100, and only that full one gets a new clogging rate.
    p.Cuenta_Avenida = 0;
    Ticks(1);
    EXPECT_FLOAT_EQ(p.Suciedad_Filtro[0], 30);
    EXPECT_FLOAT_EQ(p.Suciedad_Filtro[1], 70);
    EXPECT_FLOAT_EQ(p.Suciedad_Filtro[2], 100);
    EXPECT_EQ(p.Ensuciamiento_Filtro[0], 0.0f);
    // The full one clogs at a new rate of 5 to 54 per tide period.
    EXPECT_GE(p.Ensuciamiento_Filtro[2], 5.0f / 6000.0f);
    EXPECT_LE(p.Ensuciamiento_Filtro[2], 54.0f / 6000.0f);
    // The next surge in 10 to 30 minutes.
    EXPECT_GE(p.Cuenta_Avenida, 600);
    EXPECT_LT(p.Cuenta_Avenida, 1800);
    // The differential shows the dirtiest filter's 100, and Filtro_Mas_Sucio names it.
    EXPECT_FLOAT_EQ(p.Variables[var::Presion_Dif_Filtro_Refrig_Princ].Valor, 100);
    EXPECT_EQ(p.Filtro_Mas_Sucio, 2);
}

TEST_F(Circulacion, WithoutPumpsTheFiltersAndTheSurgeWait) {
    // With no pump running, neither clogging nor the surge count moves, even at count 0; only the
    // no-pump alarm is raised.
    Filtros_Quietos();
    p.Ensuciamiento_Base = 0.01f;
    p.Suciedad_Filtro = {10, 20, 30};
    p.Cuenta_Avenida = 0;
    Ticks(3);
    EXPECT_EQ(p.Suciedad_Filtro, (std::array<float, 3>{10, 20, 30}));
    EXPECT_EQ(p.Cuenta_Avenida, 0);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Sin_Bomba_Agua_Circulacion));
}

TEST_F(Circulacion, EqualDebrisNamesTheLaterFilter) {
    Filtros_Quietos();
    p.Bombas_Circulacion[1].Marcha = Verdadero;
    // Filters 0 and 1 tie at 50, and the later index wins.
    p.Suciedad_Filtro = {50, 50, 20};
    Ticks(1);
    EXPECT_EQ(p.Filtro_Mas_Sucio, 1);
}

TEST_F(Circulacion, WashingCleansDownToMinus200) {
    Filtros_Quietos();
    p.Bombas_Circulacion[0].Marcha = Verdadero;
    p.Ensuciamiento_Base = 0.01f;
    // Washing from -199.99 stops at -200. Filters 1 and 2 both clog from 0 to 0.01, and the tie
    // again names the later one, 2.
    p.Suciedad_Filtro = {-199.99f, 0, 0};
    p.Lavando_Filtro = {Verdadero, Falso, Falso};
    Ticks(1);
    EXPECT_EQ(p.Suciedad_Filtro[0], -200.0f);
    EXPECT_FLOAT_EQ(p.Suciedad_Filtro[1], 0.01f); // clogs on, unwashed
    EXPECT_EQ(p.Filtro_Mas_Sucio, 2);
}

// A running pump's drawing steps by 1 and wraps from 14 to 0; a running screen's drawing steps by
// 10 and wraps modulo 360, so 355 becomes 5.
TEST_F(Circulacion, PumpAndScreenDrawingsTurnWhileRunning) {
    p.Bombas_Circulacion[0].Marcha = Verdadero;
    p.Bombas_Circulacion[0].Estado = 14;
    p.Rejillas[1].Marcha = Verdadero;
    p.Rejillas[1].Estado = 355;
    Ticks(1);
    EXPECT_EQ(p.Bombas_Circulacion[0].Estado, 0);
    EXPECT_EQ(p.Rejillas[1].Estado, 5);
    Ticks(1);
    EXPECT_EQ(p.Bombas_Circulacion[0].Estado, 1);
    EXPECT_EQ(p.Rejillas[1].Estado, 15);
}

TEST_F(Circulacion, AWornOutPumpIsRepairedForALifetime) {
    Equipo& b = p.Bombas_Circulacion[1];
    b.Marcha = Verdadero;
    // A life of 0 breaks the pump on the next tick with a repair of Vida_Base to twice it and
    // message 131.
    b.Vida = 0;
    Ticks(1);
    EXPECT_EQ(b.Marcha, 0);
    EXPECT_GE(b.Reparacion, p.Vida_Base);
    EXPECT_LT(b.Reparacion, 2 * p.Vida_Base);
    EXPECT_EQ(Ultimo_Mensaje(p), 131);
    EXPECT_THAT(p.Partes.back(), HasSubstr("REPARANDO BOMBA A.CIRCULACION 2"));
    // A repair count of 1 ends on the next tick and queues 113.
    b.Reparacion = 1;
    Ticks(1);
    EXPECT_EQ(Ultimo_Mensaje(p), 113);
    EXPECT_THAT(p.Partes.back(), HasSubstr("REPARADA BOMBA A.CIRCULACION 2"));
}

TEST_F(Circulacion, VibrationAndScreenAlarms) {
    // Both screens stopped raise the no-screen alarm; restarting one clears it.
    p.Rejillas[0].Marcha = Falso;
    p.Rejillas[1].Marcha = Falso;
    Ticks(1);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Sin_Rejillas_Agua_Circulacion));
    // In the last 1200 s of its life the pump's vibration climbs past 50 at 600 s left.
    p.Rejillas[0].Marcha = Verdadero;
    p.Bombas_Circulacion[0].Marcha = Verdadero;
    p.Bombas_Circulacion[0].Vida = 5990;
    Ticks(1);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Sin_Rejillas_Agua_Circulacion));
    EXPECT_TRUE(Alarma_Activa(p, alarma::Vibraciones_B_Agua_Circulacion));
    EXPECT_FALSE(Alarma_Activa(p, alarma::Vibraciones_Rejillas_Circulacion));
}

// The tide: high slack, falling, low slack, rising, each while its count of 600 runs
// out and the tide stands at its end; a new game starts falling after its first second.
TEST_F(Circulacion, TideRunsItsFourPhases) {
    struct Cambio {
        int segundo;
        int16_t estado;
        float marea;
    };
    // Each entry records the second, the phase and the tide level at which the tide-change warning
    // count moved.
    std::vector<Cambio> cambios;
    int32_t avisos = p.Alarmas[alarma::Aviso_Cambio_Mareas].Veces;
    bool alta_solo_en_100 = true;
    // 2410 seconds cover the first change and four more, 601 seconds apart.
    for (int s = 1; s <= 2410; ++s) {
        j.Segundos(1);
        if (p.Alarmas[alarma::Aviso_Cambio_Mareas].Veces != avisos) {
            avisos = p.Alarmas[alarma::Aviso_Cambio_Mareas].Veces;
            cambios.push_back({s, p.Estado_Marea, p.Marea});
        }
        if (p.Estado_Marea == 0 && p.Marea != 0 && p.Marea != 100) {
            alta_solo_en_100 = false;
        }
    }
    ASSERT_EQ(cambios.size(), 5u);
    // Phase -1 is falling, 0 slack and 1 rising; falling ends at 0 and rising at 100, and each
    // change comes 601 seconds after the previous one.
    const std::array<Cambio, 5> esperados{
        {{1, -1, 100}, {602, 0, 0}, {1203, 1, 0}, {1804, 0, 100}, {2405, -1, 100}}};
    for (size_t k = 0; k < esperados.size(); ++k) {
        EXPECT_EQ(cambios[k].segundo, esperados[k].segundo) << k;
        EXPECT_EQ(cambios[k].estado, esperados[k].estado) << k;
        EXPECT_EQ(cambios[k].marea, esperados[k].marea) << k;
    }
    EXPECT_TRUE(alta_solo_en_100) << "a slack tide stands exactly at 0 or 100";
}

TEST_F(Circulacion, APhaseWhoseCountRunsOutWaitsForTheTideToArrive) {
    // Falling with the count already at 0 and the tide at 50: the phase changes only once the tide
    // reaches 0, 50 / (100 / 600) = 300 calls later. It then resets the count to 600 and warns
    // once.
    p.Estado_Marea = -1;
    p.Marea = 50;
    p.Cuenta_Marea = 0;
    const int32_t avisos = p.Alarmas[alarma::Aviso_Cambio_Mareas].Veces;
    int segundos = 0;
    while (p.Estado_Marea == -1 && segundos < 1000) {
        Marea_Y_Lavado(p);
        ++segundos;
    }
    // 50 at 100 / 600 a second.
    EXPECT_GE(segundos, 300);
    EXPECT_LE(segundos, 301);
    EXPECT_EQ(p.Marea, 0.0f);
    EXPECT_EQ(p.Estado_Marea, 0);
    EXPECT_EQ(p.Cuenta_Marea, 600);
    EXPECT_EQ(p.Alarmas[alarma::Aviso_Cambio_Mareas].Veces, avisos + 1);
}

TEST_F(Circulacion, SurgeCountdownRunsTenTimesFasterWithoutScreens) {
    p.Rejillas[0].Marcha = Verdadero;
    // Simula_Refrigera runs after each screen change, before Marea_Y_Lavado is called.
    Simula_Refrigera(p);
    p.Cuenta_Avenida = 100;
    Marea_Y_Lavado(p);
    // The countdown moves 1 per call with a screen running and 10 without, and stops at 0 rather
    // than going negative, so 5 gives 0.
    EXPECT_EQ(p.Cuenta_Avenida, 99);
    p.Rejillas[0].Marcha = Falso;
    Simula_Refrigera(p);
    Marea_Y_Lavado(p);
    EXPECT_EQ(p.Cuenta_Avenida, 89);
    p.Cuenta_Avenida = 5;
    Marea_Y_Lavado(p);
    EXPECT_EQ(p.Cuenta_Avenida, 0);
}

// Counts the filters whose washing flag is 0, that is, those not washing.
int Cerradas(const Planta& p) {
    int n = 0;
    for (int16_t v : p.Lavando_Filtro) {
        n += v == 0 ? 1 : 0;
    }
    return n;
}

TEST_F(Circulacion, TimedWashingTwoAtATimeLeavesOneFilterFiltering) {
    // C_V_Doble turns double washing on from mode 0's off, and C_Filtro starts timed washing. In
    // this mode the turn's filter is the only one left filtering, and the turn moves every 61
    // seconds through 1, 2 and 0.
    ASSERT_EQ(j.Pulsa("C_V_Doble"), Resultado_Comando::Ejecutado);
    ASSERT_EQ(j.Pulsa("C_Filtro"), Resultado_Comando::Ejecutado);
    ASSERT_NE(p.Filtrado_Temporizado, 0);
    j.Segundos(1); // the count of 0 runs out at once
    EXPECT_EQ(p.Turno_Lavado, 1);
    EXPECT_EQ(p.Lavando_Filtro, (std::array<int16_t, 3>{-1, 0, -1}));
    for (const int16_t turno : {2, 0, 1, 2}) {
        j.Segundos(60);
        // After 60 more seconds the turn is still the previous one, with 0 wrapping back to 2.
        EXPECT_EQ(p.Turno_Lavado, turno == 0 ? 2 : turno - 1) << "not before 61 s";
        j.Segundos(1);
        EXPECT_EQ(p.Turno_Lavado, turno);
        EXPECT_EQ(Cerradas(p), 1);
        EXPECT_EQ(p.Lavando_Filtro[static_cast<size_t>(turno)], 0);
    }
}

TEST_F(Circulacion, TimedWashingOneAtATimeAndSwitchingOffClosesAll) {
    // With single washing, the turn's filter is the only one washing: 1, then 2, then 0.
    ASSERT_EQ(j.Pulsa("C_Filtro"), Resultado_Comando::Ejecutado);
    j.Segundos(1);
    EXPECT_EQ(p.Lavando_Filtro, (std::array<int16_t, 3>{0, -1, 0}));
    j.Segundos(61);
    EXPECT_EQ(p.Lavando_Filtro, (std::array<int16_t, 3>{0, 0, -1}));
    j.Segundos(61);
    EXPECT_EQ(p.Lavando_Filtro, (std::array<int16_t, 3>{-1, 0, 0}));
    j.Segundos(30);
    // Pressing C_Filtro again turns timed washing off, closes all three valves and zeroes its
    // count; 200 seconds later they are still closed.
    ASSERT_EQ(j.Pulsa("C_Filtro"), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Filtrado_Temporizado, 0);
    EXPECT_EQ(Cerradas(p), 3);
    EXPECT_EQ(p.Cuenta_Filtrado, 0);
    j.Segundos(200);
    EXPECT_EQ(Cerradas(p), 3);
}

TEST_F(Circulacion, AWashingValveTogglesByHand) {
    // Each press toggles the chosen filter's washing valve.
    ASSERT_EQ(j.Pulsa("C_V_Limp", 2), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Lavando_Filtro, (std::array<int16_t, 3>{0, 0, -1}));
    ASSERT_EQ(j.Pulsa("C_V_Limp", 2), Resultado_Comando::Ejecutado);
    EXPECT_EQ(Cerradas(p), 3);
}

} // namespace
} // namespace brasalia
