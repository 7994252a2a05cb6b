// The water laboratory's pumps, clarifier, monovalve filters with their washing, the
// make-up and effluent tanks, the auxiliary cooling make-up, its start values and its
// range check.

#include "store/archivo/archivo.h"
#include "support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace brasalia {
namespace {

using prueba::Juego;

// Rates are written per tick as 100 / (seconds × P), that is, the share of a whole tank that moves
// in one tick.
constexpr double P = 10; // ticks a second

// A cold game: the laboratory stopped and its tanks empty.
struct Laboratorio : ::testing::Test {
    // Mode 0 is the cold start: the start test shows its tanks empty and no pump running.
    Juego j{0, 808};
    Planta& p = j.p;

    void Ticks(int n) {
        for (int k = 0; k < n; ++k) {
            Simula_Laboratorio(p);
        }
    }
    Resultado_Comando Pulsa(std::string_view mando, int16_t i = 0, Boton boton = Boton::Izquierdo) {
        return j.Pulsa("F_Laboratorio." + std::string(mando), i, boton);
    }
    // The click as the game makes it, with the reason it shows by the pointer.
    std::string_view Motivo(std::string_view mando, int16_t i = 0) {
        std::string_view motivo;
        Clic c;
        c.Indice = i;
        const Comando* comando =
            Tabla_Comandos::Juego().Busca("F_Laboratorio." + std::string(mando));
        Ejecuta_Comando(p, j.plataforma, *comando, c, &motivo);
        return motivo;
    }
};

TEST(Laboratorio_Inicio, EachModeStartsTheTanksAndPumpsAsItShould) {
    struct Caso {
        uint8_t modo;
        float bruta, decantador, filtrada;
        bool bomba;
    };
    // Mode 0 starts empty with no pump running. Mode 1 starts with raw water at 50, the clarifier
    // full, filtered water at 60, and pump 0 of each pair running and preferred.
    for (const Caso c : {Caso{0, 0, 0, 0, false}, Caso{1, 50, 100, 60, true}}) {
        SCOPED_TRACE(int{c.modo});
        Juego juego(c.modo, 77);
        const Planta& p = juego.p;
        EXPECT_EQ(p.Tanque_Agua_Bruta, c.bruta);
        EXPECT_EQ(p.Decantador, c.decantador);
        EXPECT_EQ(p.Tanque_Agua_Filtrada, c.filtrada);
        EXPECT_EQ(p.Tanque_Reposicion, c.modo == 1 ? 50 : 0) << "the condensate area's";
        for (const auto* bombas : {&p.Bombas_Agua_Dulce, &p.Bombas_Agua_Filtrada}) {
            EXPECT_EQ((*bombas)[0].Marcha != 0, c.bomba);
            EXPECT_EQ((*bombas)[0].Preferida != 0, c.bomba);
            EXPECT_EQ((*bombas)[1].Marcha, 0);
            EXPECT_EQ((*bombas)[1].Preferida, 0);
            // Each pump's life is drawn in [Vida_Base, 2 × Vida_Base), and filter capacities in
            // [3600, 7200).
            for (const Equipo& e : *bombas) {
                EXPECT_GE(e.Vida, p.Vida_Base);
                EXPECT_LT(e.Vida, 2 * p.Vida_Base);
                EXPECT_EQ(e.Reparacion, 0);
            }
        }
        EXPECT_EQ(p.Ciclos_Base, 3600);
        for (const Columna& f : p.Filtros_Monovalve) {
            EXPECT_EQ(f.Estado, Filtro_Filtrando);
            EXPECT_EQ(f.Ciclos, f.Ciclos_Max) << "full capacity";
            EXPECT_GE(f.Ciclos_Max, 3600);
            EXPECT_LT(f.Ciclos_Max, 7200);
        }
        for (const Columna& k : p.Columnas_Desmineralizador) {
            EXPECT_EQ(k.Estado, Columna_Parada);
            EXPECT_EQ(k.Nivel, 0);
            EXPECT_EQ(k.Ciclos, k.Ciclos_Max);
            EXPECT_GE(k.Ciclos_Max, 3600);
        }
        EXPECT_EQ(p.Agua_Decantada, 0);
        EXPECT_EQ(p.Tanque_Efluentes, 0);
        EXPECT_EQ(p.Lavando_Monovalve, 0);
        EXPECT_EQ(p.Desmineralizador_Marcha, 0);
        EXPECT_EQ(p.Regenerando, 0);
        EXPECT_EQ(p.Camion_Agua, 0);
        EXPECT_EQ(p.Posicion_Camion_Agua, -100);
        EXPECT_EQ(p.C_Descarga_Agua_Visible, 0);
    }
}

TEST(Laboratorio_Inicio, TheRangeCheckLeavesEveryGameItCanReachUntouched) {
    for (uint8_t modo : {0, 1}) {
        SCOPED_TRACE(int{modo});
        Juego juego(modo, 31);
        Planta& p = juego.p;
        // The range check is run on the saved bytes and must leave both a new game and a running
        // one byte for byte as they were.
        auto antes = Graba_Bytes(p);
        Sanea_Planta(p);
        EXPECT_TRUE(Graba_Bytes(p) == antes) << "a new game";

        // A running laboratory: a washing filter, the demineraliser in service, a truck
        // driving in, then a regeneration half way.
        p.Tanque_Agua_Bruta = 30;
        p.Tanque_Agua_Filtrada = 80;
        p.Decantador = 100;
        // Fresh-water pump 1 and filtered-water pump 1 are started, then the demineraliser, and a
        // truck is ordered. After 60 s filter 2 goes to washing. After a further 240 s the
        // demineraliser is stopped, which starts its regeneration, so 70 s later both the
        // regeneration and the truck are still under way.
        juego.Pulsa("F_Laboratorio.C_B_Dulce", 1);
        juego.Pulsa("F_Laboratorio.C_B_Filtrada", 1);
        juego.Pulsa("F_Laboratorio.C_Desmineralizador");
        ASSERT_EQ(Pide_Agua(p), 40);
        juego.Segundos(60);
        juego.Pulsa("F_Laboratorio.C_Filt_Mono", 2);
        juego.Segundos(240); // before the filtered tank runs dry and stops its pump
        juego.Pulsa("F_Laboratorio.C_Desmineralizador");
        juego.Segundos(70);
        ASSERT_NE(p.Regenerando, 0);
        ASSERT_NE(p.Camion_Agua, 0);
        antes = Graba_Bytes(p);
        Sanea_Planta(p);
        EXPECT_TRUE(Graba_Bytes(p) == antes) << "a running game";
    }
}

TEST_F(Laboratorio, OutlandishStoredValuesComeBackIntoRange) {
    p.Tanque_Agua_Bruta = 300;
    p.Agua_Decantada = -4;
    p.Tanque_Efluentes = std::numeric_limits<float>::quiet_NaN();
    p.Filtros_Monovalve[1].Estado = 9;
    p.Filtros_Monovalve[1].Ciclos = 99999;
    p.Columnas_Desmineralizador[2].Estado = 7;
    p.Columnas_Desmineralizador[2].Ciclos_Max = 0;
    p.Columnas_Desmineralizador[2].Nivel = 140;
    p.Ciclos_Base = 0;
    p.Posicion_Camion_Agua = 900;
    p.Marcha_Camion_Agua = 5;
    // Each bad value is brought back into range. Levels are clamped to 0 to 100, with NaN becoming
    // 0. Unknown states become washing or rinsing, and a filter's cycles above its maximum become
    // that maximum. A zero maximum or base becomes 1. The truck's position becomes 13, where it
    // stands to unload, and its march becomes 1.
    Sanea_Planta(p);
    EXPECT_EQ(p.Tanque_Agua_Bruta, 100);
    EXPECT_EQ(p.Agua_Decantada, 0);
    EXPECT_EQ(p.Tanque_Efluentes, 0);
    EXPECT_EQ(p.Filtros_Monovalve[1].Estado, Filtro_Lavando);
    EXPECT_EQ(p.Filtros_Monovalve[1].Ciclos, p.Filtros_Monovalve[1].Ciclos_Max);
    EXPECT_EQ(p.Columnas_Desmineralizador[2].Estado, Columna_Enjuagando);
    EXPECT_EQ(p.Columnas_Desmineralizador[2].Ciclos_Max, 1);
    EXPECT_EQ(p.Columnas_Desmineralizador[2].Nivel, 100);
    EXPECT_EQ(p.Ciclos_Base, 1);
    EXPECT_EQ(p.Posicion_Camion_Agua, 13);
    EXPECT_EQ(p.Marcha_Camion_Agua, 1);
    Ticks(5); // and the step runs on them
}

// --- Pumps and clarifier ---------------------------------------------------------

TEST_F(Laboratorio, AFreshWaterPumpFillsTheClarifierWhoseOverflowFeedsTheFilters) {
    p.Tanque_Agua_Bruta = 50;
    ASSERT_EQ(Pulsa("C_B_Dulce", 0), Resultado_Comando::Ejecutado);
    EXPECT_TRUE(j.plataforma.Preguntas.empty()) << "no confirmation";
    const double coste = p.Coste_Consumo_Auxiliar;
    Ticks(1);
    // One pump takes 100 / 36000 ≈ 0.0028 a tick from the raw tank and puts 100 / 2400 ≈ 0.0417
    // into the clarifier, and each running tick adds Coste_Aux_15 to the auxiliary cost.
    EXPECT_NEAR(p.Tanque_Agua_Bruta, 50 - 100 / (3600 * P), 1e-5);
    EXPECT_NEAR(p.Decantador, 100 / (240 * P), 1e-6);
    EXPECT_EQ(p.Agua_Decantada, 0);
    EXPECT_NE(p.Bombeando_Agua_Dulce, 0);
    EXPECT_EQ(p.Decantador_Rebosa, 0);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Ninguna_Bomba_Agua_Dulce));
    EXPECT_NEAR(p.Coste_Consumo_Auxiliar - coste, p.Coste_Aux_15, 1e-12);
    EXPECT_FLOAT_EQ(p.Variables[var::Nivel_Tanque_Agua_Dulce].Valor, p.Tanque_Agua_Bruta);

    // Full, it overflows: one pump gives just what the three filters take.
    p.Decantador = 99.99f;
    Ticks(1);
    EXPECT_EQ(p.Decantador, 100);
    EXPECT_NE(p.Decantador_Rebosa, 0);
    EXPECT_NEAR(p.Agua_Decantada, 0, 1e-5);
    for (const Columna& f : p.Filtros_Monovalve) {
        EXPECT_EQ(f.Nivel, 0.25f);
    }
    ASSERT_EQ(Pulsa("C_B_Dulce", 1), Resultado_Comando::Ejecutado);
    Ticks(1);
    // A second pump adds one pump's share beyond the filters' draw: 100 / 240 ≈ 0.417 a tick.
    EXPECT_NEAR(p.Agua_Decantada, 100 / (24 * P), 1e-5) << "two pumps, one spare share";

    // With the clarified water full the pumps lift nothing.
    p.Agua_Decantada = 100;
    for (Columna& f : p.Filtros_Monovalve) {
        f.Estado = Filtro_Lavando; // and the filters take nothing
    }
    const float bruta = p.Tanque_Agua_Bruta;
    Ticks(1);
    EXPECT_EQ(p.Tanque_Agua_Bruta, bruta);
    EXPECT_EQ(p.Agua_Decantada, 100);
    EXPECT_NE(p.Bombeando_Agua_Dulce, 0);
}

TEST_F(Laboratorio, APumpStopsOnAnEmptyTankAndAStartThereSaysWhy) {
    struct Caso {
        const char* mando;
        float Estado_Laboratorio::*tanque;
        std::array<Equipo, 2> Estado_Laboratorio::*bombas;
        const char* motivo;
    };
    // Pointers to members let one body check both pump pairs on their own tanks and reasons.
    for (const Caso& c :
         {Caso{"C_B_Dulce", &Estado_Laboratorio::Tanque_Agua_Bruta,
               &Estado_Laboratorio::Bombas_Agua_Dulce, "TANQUE DE AGUA DULCE VACIO"},
          Caso{"C_B_Filtrada", &Estado_Laboratorio::Tanque_Agua_Filtrada,
               &Estado_Laboratorio::Bombas_Agua_Filtrada, "TANQUE DE AGUA FILTRADA VACIO"}}) {
        SCOPED_TRACE(c.mando);
        Equipo& bomba = (p.*c.bombas)[1];
        // At 4.9 the start is refused with its reason and the pump stays stopped, but it still
        // becomes the preferred pump in place of pump 0.
        p.*c.tanque = 4.9f;
        EXPECT_EQ(Motivo(c.mando, 1), c.motivo);
        EXPECT_EQ(bomba.Marcha, 0) << "stopped again at once";
        EXPECT_NE(bomba.Preferida, 0);
        EXPECT_EQ((p.*c.bombas)[0].Preferida, 0);

        // The cut-off is 5: 5.1 runs, while 4.99 stops the pump on the next tick without sending
        // it to repair.
        p.*c.tanque = 5.1f;
        EXPECT_EQ(Motivo(c.mando, 1), "");
        EXPECT_NE(bomba.Marcha, 0);
        p.*c.tanque = 4.99f;
        Ticks(1);
        EXPECT_EQ(bomba.Marcha, 0);
        EXPECT_EQ(bomba.Reparacion, 0) << "a stop, not a failure";

        // Under repair it refuses; a right click orders nothing.
        p.*c.tanque = 50;
        // A pump under repair refuses the click. The right button neither acts nor sends the pump
        // to repair.
        bomba.Reparacion = 30;
        EXPECT_EQ(Pulsa(c.mando, 1), Resultado_Comando::Rehusado);
        bomba.Reparacion = 0;
        EXPECT_EQ(Pulsa(c.mando, 1, Boton::Derecho), Resultado_Comando::Rehusado);
        EXPECT_EQ(bomba.Reparacion, 0);
        ASSERT_EQ(Pulsa(c.mando, 1), Resultado_Comando::Ejecutado);
        ASSERT_EQ(Pulsa(c.mando, 1), Resultado_Comando::Ejecutado);
        EXPECT_EQ(bomba.Marcha, 0) << "a second click stops it, with no question";
        EXPECT_TRUE(j.plataforma.Preguntas.empty());
    }
}

TEST_F(Laboratorio, AWornPumpFailsIsLoggedAndRepaired) {
    p.Tanque_Agua_Filtrada = 50;
    Pulsa("C_B_Filtrada", 1);
    // A life of 0 fails the pump on its next tick. It stops, gets at least Reparacion_Base of
    // repair, logs a line and queues a call. A repair count of 1 ends on the following tick with
    // its own line and call.
    p.Bombas_Agua_Filtrada[1].Vida = 0;
    // The call count is cleared so the two calls land at known queue slots.
    p.Cola_Llamadas.cuenta = 0;
    Ticks(1);
    const Equipo& e = p.Bombas_Agua_Filtrada[1];
    EXPECT_EQ(e.Marcha, 0);
    EXPECT_GE(e.Reparacion, p.Reparacion_Base);
    EXPECT_THAT(p.Partes[Lineas_Historial],
                ::testing::HasSubstr("REPARANDO BOMBA AGUA FILTRADA 2"));
    EXPECT_EQ(p.Cola_Llamadas.numeros[1], 262);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Ninguna_Bomba_Agua_Filtrada));
    p.Bombas_Agua_Filtrada[1].Reparacion = 1;
    Ticks(1);
    EXPECT_THAT(p.Partes[Lineas_Historial], ::testing::HasSubstr("REPARADA BOMBA AGUA FILTRADA 2"));
    EXPECT_EQ(p.Cola_Llamadas.numeros[2], 258);
}

// --- Monovalve filters --------------------------------------------------------------

TEST_F(Laboratorio, AFullBedFiltersIntoTheTankAndWearsOnlyWhileTheTankTakesIt) {
    p.Agua_Decantada = 50;
    p.Tanque_Agua_Filtrada = 20;
    for (Columna& f : p.Filtros_Monovalve) {
        // Each bed is a quarter point short, so one tick fills it to 100. In that same tick the
        // filtered tank gains 100 / 2400 ≈ 0.0417, clarified water loses 100 / 240 ≈ 0.417, and
        // each filter loses one cycle.
        f.Nivel = 99.75f;
    }
    const int32_t ciclos = p.Filtros_Monovalve[0].Ciclos;
    Ticks(1);
    EXPECT_NE(p.Filtrando, 0);
    EXPECT_NEAR(p.Tanque_Agua_Filtrada, 20 + 100 / (240 * P), 1e-5);
    EXPECT_NEAR(p.Agua_Decantada, 50 - 100 / (24 * P), 1e-5);
    EXPECT_EQ(p.Filtros_Monovalve[0].Nivel, 100);
    EXPECT_EQ(p.Filtros_Monovalve[0].Ciclos, ciclos - 1);
    EXPECT_FLOAT_EQ(p.Variables[var::Nivel_Tanque_Agua_Filtrada].Valor, p.Tanque_Agua_Filtrada);

    // A full tank stops both the flow and the wear.
    p.Tanque_Agua_Filtrada = 100;
    Ticks(10);
    EXPECT_EQ(p.Tanque_Agua_Filtrada, 100);
    EXPECT_NEAR(p.Agua_Decantada, 50 - 100 / (24 * P), 1e-5);
    EXPECT_EQ(p.Filtros_Monovalve[0].Ciclos, ciclos - 1);

    // With no clarified water the bed stands still.
    p.Tanque_Agua_Filtrada = 20;
    p.Agua_Decantada = 0;
    p.Filtros_Monovalve[1].Nivel = 50;
    Ticks(1);
    EXPECT_EQ(p.Filtros_Monovalve[1].Nivel, 50);
    EXPECT_EQ(p.Filtrando, 0);
}

// A filter with one cycle left uses it on the first tick. The alarm comes only on the second, when
// the two remaining filters take 2/3 of the draw: 2 × 0.417 / 3 ≈ 0.278.
TEST_F(Laboratorio, AnExhaustedFilterPassesNothingAndRaisesItsAlarm) {
    p.Agua_Decantada = 50;
    Columna& f = p.Filtros_Monovalve[2];
    f.Nivel = 100;
    f.Ciclos = 1;
    const int32_t maximo = f.Ciclos_Max;
    Ticks(1);
    EXPECT_EQ(f.Ciclos, 0);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Alta_Presion_Filtro_Monovalve));
    const float decantada = p.Agua_Decantada;
    Ticks(1);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Alta_Presion_Filtro_Monovalve));
    EXPECT_NEAR(decantada - p.Agua_Decantada, 2 * 100 / (24 * P) / 3, 1e-5) << "two filters";
    EXPECT_EQ(f.Ciclos_Max, maximo) << "no new capacity is drawn";
}

TEST_F(Laboratorio, WashingRestoresAFilterOneAtATimeIntoTheEffluentTank) {
    Columna& f = p.Filtros_Monovalve[1];
    f.Nivel = 100;
    f.Ciclos = 0;
    const int32_t maximo = f.Ciclos_Max;
    // Only one filter may wash at a time. Another filter's click is refused with its reason, and
    // the same filter is refused until it is whole again.
    ASSERT_EQ(Pulsa("C_Filt_Mono", 1), Resultado_Comando::Ejecutado);
    EXPECT_EQ(f.Estado, Filtro_Lavando);
    EXPECT_NE(p.Lavando_Monovalve, 0);
    EXPECT_EQ(Motivo("C_Filt_Mono", 0), "OTRO FILTRO EN LAVADO");
    EXPECT_EQ(p.Filtros_Monovalve[0].Estado, Filtro_Filtrando);
    EXPECT_EQ(Pulsa("C_Filt_Mono", 1), Resultado_Comando::Rehusado) << "not washed yet";

    Ticks(1);
    // Each washing tick restores Ciclos_Max / 401 cycles, rounded by CLng (for example, a maximum
    // of 4010 gives 10 a tick). It also lowers the bed by 0.25 and sends 100 / 480 / 3 ≈ 0.069
    // into the effluent tank.
    EXPECT_EQ(f.Ciclos, CLng(maximo / 401.0));
    EXPECT_EQ(f.Nivel, 99.75f);
    EXPECT_NE(p.Lavado_Descarga, 0);
    EXPECT_NEAR(p.Tanque_Efluentes, 100 / (48 * P) / 3, 1e-6);

    const int32_t antes = f.Ciclos;
    Ticks(1);
    EXPECT_EQ(f.Ciclos, CLng(maximo / 401.0 + antes));
    // Whole again before the bed drained, it may filter again.
    f.Ciclos = maximo - 1;
    Ticks(1);
    EXPECT_EQ(f.Ciclos, maximo);
    EXPECT_GT(f.Nivel, 99);
    ASSERT_EQ(Pulsa("C_Filt_Mono", 1), Resultado_Comando::Ejecutado);
    EXPECT_EQ(f.Estado, Filtro_Filtrando);
    EXPECT_NE(p.Lavando_Monovalve, 0);
    Ticks(1);
    EXPECT_EQ(p.Lavando_Monovalve, 0) << "all three filter again";
    EXPECT_EQ(Pulsa("C_Filt_Mono", 0), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Filtros_Monovalve[0].Estado, Filtro_Lavando);
}

TEST_F(Laboratorio, AWashedBedDrainsEmptyAndRaisesItsAlarm) {
    Columna& f = p.Filtros_Monovalve[0];
    // At 0.25 a tick the bed empties in two ticks. On reaching 0 the cycles are restored, the
    // discharge stops and the alarm is raised. A click back to filtering clears the alarm on the
    // next tick.
    f.Nivel = 0.5f;
    f.Ciclos = 10;
    Pulsa("C_Filt_Mono", 0);
    Ticks(1);
    EXPECT_EQ(f.Nivel, 0.25f);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Filtro_Monovalve_Vaciado));
    Ticks(1);
    EXPECT_EQ(f.Nivel, 0);
    EXPECT_EQ(f.Ciclos, f.Ciclos_Max);
    EXPECT_EQ(p.Lavado_Descarga, 0);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Filtro_Monovalve_Vaciado));
    Pulsa("C_Filt_Mono", 0);
    Ticks(1);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Filtro_Monovalve_Vaciado));
}

// --- Tanks ------------------------------------------------------------------------

TEST_F(Laboratorio, TheMakeUpTankOverflowsAtTheTopAndWarnsAbove80) {
    struct Caso {
        float nivel;
        float queda;
        bool rebosa, alto;
    };
    // Exactly 80 raises no high-level alarm, while 80.01 does. Exactly 100 does not overflow,
    // while 100.5 is cut back to 100 and raises the overflow flag and alarm.
    for (const Caso c : {Caso{80, 80, false, false}, Caso{80.01f, 80.01f, false, true},
                         Caso{100, 100, false, true}, Caso{100.5f, 100, true, true}}) {
        SCOPED_TRACE(c.nivel);
        p.Tanque_Reposicion = c.nivel;
        Ticks(1);
        EXPECT_EQ(p.Tanque_Reposicion, c.queda);
        EXPECT_EQ(p.Reposicion_Rebosa != 0, c.rebosa);
        EXPECT_EQ(Alarma_Activa(p, alarma::Rebosando_Tanque_Reposicion), c.rebosa);
        EXPECT_EQ(Alarma_Activa(p, alarma::Alto_Nivel_Tanque_Reposicion), c.alto);
    }
}

// Emptying starts only at exactly 100 and then runs down to 0 at 100 / 480 ≈ 0.208 a tick, that
// is, in 480 ticks.
TEST_F(Laboratorio, AFullEffluentTankIsPumpedOutToEmpty) {
    p.Tanque_Efluentes = 99.99f;
    Ticks(1);
    EXPECT_EQ(p.Vaciando_Efluentes, 0) << "only a full tank starts emptying";
    p.Tanque_Efluentes = 100;
    Ticks(1);
    EXPECT_NE(p.Vaciando_Efluentes, 0);
    EXPECT_NEAR(p.Tanque_Efluentes, 100 - 100 / (48 * P), 1e-4);
    int ticks = 1;
    while (p.Vaciando_Efluentes != 0 && ticks < 1000) {
        Ticks(1);
        ++ticks;
    }
    EXPECT_GE(ticks, 480) << "48 seconds";
    EXPECT_LE(ticks, 481);
    EXPECT_EQ(p.Tanque_Efluentes, 0);
}

TEST_F(Laboratorio, TheAuxiliaryCoolingValveTakesFilteredWaterWhileAPumpRuns) {
    float& auxiliar = p.Variables[var::Nivel_Tanque_Refrig_Auxiliar].Valor;
    auxiliar = 40;
    p.Tanque_Agua_Filtrada = 50;
    p.Aporte_Refrig_Aux = Verdadero;
    Ticks(1);
    EXPECT_EQ(auxiliar, 40) << "no filtered-water pump";
    Pulsa("C_B_Filtrada", 0);
    Ticks(1);
    // With a filtered pump running and the valve open, the auxiliary tank gains 100 / 6000 ≈
    // 0.0167 a tick while the filtered tank loses a quarter of that. Closing the valve stops both.
    EXPECT_NEAR(auxiliar, 40 + 100 / (600 * P), 1e-5);
    EXPECT_NEAR(p.Tanque_Agua_Filtrada, 50 - 100 / (600 * P) / 4, 1e-5);
    p.Aporte_Refrig_Aux = Falso;
    Ticks(1);
    EXPECT_NEAR(auxiliar, 40 + 100 / (600 * P), 1e-5);
}

TEST_F(Laboratorio, TheShutdownMaintenanceGivesEveryBedItsWholeCapacity) {
    p.Filtros_Monovalve[0].Ciclos = 0;
    p.Columnas_Desmineralizador[2].Ciclos = 7;
    p.Variables[var::Presion_Calderin].Valor = 0;
    p.Variables[var::Temperatura_Caldera].Valor = 0;
    p.Enfriando_Caldera = Verdadero;
    // With the pressure and temperature at 0, the cooling ends in one call, and the beds are whole
    // again afterwards even if they had been exhausted.
    Enfria_Caldera(p);
    ASSERT_EQ(p.Enfriando_Caldera, 0);
    for (const auto* columnas : {&p.Filtros_Monovalve, &p.Columnas_Desmineralizador}) {
        for (const Columna& c : *columnas) {
            EXPECT_EQ(c.Ciclos, c.Ciclos_Max);
        }
    }
}

} // namespace
} // namespace brasalia
