// The demineraliser: make-up water while in service, exhaustion, the regeneration of
// its three columns one step and one column at a time, and the charge of its button.

#include "support.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace brasalia {
namespace {

using prueba::Juego;

// Rates are written per tick as 100 / (seconds × P). For example, 100 / (240 × 10) ≈ 0.0417 a tick
// fills a whole tank in 240 s.
constexpr double P = 10; // ticks a second

// A cold game with filtered water and a filtered-water pump running.
struct Desmineralizador : ::testing::Test {
    Juego j{0, 4242};
    Planta& p = j.p;

    // Filtered-water pump 0 is started here because make-up water is produced only while some
    // filtered-water pump runs; the test that stops it shows nothing is made then.
    void SetUp() override {
        p.Tanque_Agua_Filtrada = 100;
        p.Tanque_Reposicion = 20;
        ASSERT_EQ(Pulsa("C_B_Filtrada", 0), Resultado_Comando::Ejecutado);
    }
    void Ticks(int n) {
        for (int k = 0; k < n; ++k) {
            Simula_Laboratorio(p);
        }
    }
    // Prefixes the laboratory screen's name, so every control here is addressed on that screen
    // with the left button and index 0 unless given otherwise.
    Resultado_Comando Pulsa(std::string_view mando, int16_t i = 0, Boton boton = Boton::Izquierdo) {
        return j.Pulsa("F_Laboratorio." + std::string(mando), i, boton);
    }
    Columna& Col(int c) { return p.Columnas_Desmineralizador[static_cast<size_t>(c)]; }
    // Counts the columns in one state. The regeneration test uses it to require that at most one
    // column drains, refills or rinses at a time.
    int En_Estado(uint8_t estado) {
        int n = 0;
        for (const Columna& c : p.Columnas_Desmineralizador) {
            n += c.Estado == estado ? 1 : 0;
        }
        return n;
    }
};

TEST_F(Desmineralizador, InServiceTheColumnsFillThenFeedTheMakeUpTank) {
    ASSERT_EQ(Pulsa("C_Desmineralizador"), Resultado_Comando::Ejecutado);
    EXPECT_NE(p.Desmineralizador_Marcha, 0);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Desmineralizador_Arrancado));
    for (const Columna& c : p.Columnas_Desmineralizador) {
        EXPECT_EQ(c.Estado, Columna_En_Servicio);
    }
    p.Tanque_Agua_Filtrada = 50;
    // While the columns are empty, each tick adds 0.25 to each column (full in 400 ticks) and
    // takes 100 / 2400 ≈ 0.0417 from the filtered tank.
    Ticks(1);
    EXPECT_EQ(Col(0).Nivel, 0.25f);
    EXPECT_NEAR(p.Tanque_Agua_Filtrada, 50 - 100 / (240 * P), 1e-5);
    EXPECT_EQ(p.Tanque_Reposicion, 20) << "the columns fill first";

    for (int c = 0; c < 3; ++c) {
        Col(c).Nivel = 100;
    }
    // Once the columns are full, each tick adds 100 / 12000 ≈ 0.0083 to the make-up tank and takes
    // one cycle off column 1.
    const int32_t ciclos = Col(1).Ciclos;
    Ticks(1);
    EXPECT_NEAR(p.Tanque_Reposicion, 20 + 100 / (1200 * P), 1e-5);
    EXPECT_EQ(Col(1).Ciclos, ciclos - 1);

    // A full make-up tank takes no more filtered water, but the columns still pass
    // theirs and it overflows.
    p.Tanque_Reposicion = 100;
    const float filtrada = p.Tanque_Agua_Filtrada;
    Ticks(1);
    EXPECT_EQ(p.Tanque_Agua_Filtrada, filtrada);
    EXPECT_NE(p.Reposicion_Rebosa, 0);
    EXPECT_EQ(p.Tanque_Reposicion, 100);
}

TEST_F(Desmineralizador, MakeUpWaterComesOnlyWhileItIsInService) {
    Ticks(50);
    EXPECT_EQ(p.Tanque_Reposicion, 20) << "stopped";

    Pulsa("C_Desmineralizador");
    // A second click on the same pump stops it; this is pump 0, started in SetUp, so no
    // filtered-water pump is left running.
    Pulsa("C_B_Filtrada", 0); // the only filtered-water pump stops
    for (int c = 0; c < 3; ++c) {
        Col(c).Nivel = 100;
    }
    Ticks(50);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Ninguna_Bomba_Agua_Filtrada));
    EXPECT_NE(p.Desmineralizador_Marcha, 0) << "it stays started";
    EXPECT_EQ(p.Tanque_Reposicion, 20) << "but makes nothing";

    Pulsa("C_B_Filtrada", 1);
    Ticks(50);
    // 50 ticks × 100 / 12000 ≈ 0.417 points of make-up water once a pump runs again.
    EXPECT_NEAR(p.Tanque_Reposicion, 20 + 50 * 100 / (1200 * P), 1e-3);
}

TEST_F(Desmineralizador, StoppedItRegeneratesOneColumnPerStepUntilAllAreWholeAgain) {
    Pulsa("C_Desmineralizador");
    for (int c = 0; c < 3; ++c) {
        Col(c).Nivel = 100;
        // The cycles are 0, 100 and 200. One tick of service runs before the stop, and the notice
        // count is read after it so the comparison at the end counts only the regeneration's
        // notice.
        Col(c).Ciclos = 100 * c; // column 0 exhausted
    }
    Ticks(1);
    const int32_t avisos = p.Alarmas[alarma::Aviso_Finalizada_Regeneracion].Veces;
    ASSERT_EQ(Pulsa("C_Desmineralizador"), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Desmineralizador_Marcha, 0);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Desmineralizador_Arrancado));
    EXPECT_EQ(En_Estado(Columna_Parada), 3);

    // Order of the steps each column goes through.
    std::array<std::vector<uint8_t>, 3> pasos{
        {{Columna_Parada}, {Columna_Parada}, {Columna_Parada}}};
    bool efluentes_llenos = false;
    int ticks = 0;
    for (; ticks < 5000; ++ticks) {
        Ticks(1);
        EXPECT_LE(En_Estado(Columna_Drenando), 1) << ticks;
        EXPECT_LE(En_Estado(Columna_Llenando), 1) << ticks;
        EXPECT_LE(En_Estado(Columna_Enjuagando), 1) << ticks;
        // The three regeneration flags must be set exactly while one column is in the matching
        // step.
        EXPECT_EQ(p.Regenera_Drenaje != 0, En_Estado(Columna_Drenando) == 1) << ticks;
        EXPECT_EQ(p.Regenera_Llenado != 0, En_Estado(Columna_Llenando) == 1) << ticks;
        EXPECT_EQ(p.Regenera_Lavado != 0, En_Estado(Columna_Enjuagando) == 1) << ticks;
        for (int c = 0; c < 3; ++c) {
            auto& vistos = pasos[static_cast<size_t>(c)];
            if (vistos.empty() || vistos.back() != Col(c).Estado) {
                vistos.push_back(Col(c).Estado);
            }
        }
        efluentes_llenos = efluentes_llenos || p.Vaciando_Efluentes != 0;
        // The loop breaks on the tick that clears Regenerando, so ticks is that tick's index: 2800
        // to 2820 fits seven steps of about 400 (7 × 400 = 2800).
        if (p.Regenerando == 0) {
            break;
        }
        if (ticks == 1000) {
            // The button cannot restart it half way.
            ASSERT_EQ(Pulsa("C_Desmineralizador"), Resultado_Comando::Ejecutado);
            EXPECT_EQ(p.Desmineralizador_Marcha, 0);
        }
    }
    // Steps of about 400 ticks, overlapped: 1 drains while 0 refills, then refills while
    // 0 rinses; but no column starts draining while another rinses, so 2 waits for the
    // end of 1's rinse: seven steps in all.
    EXPECT_GT(ticks, 2800);
    EXPECT_LT(ticks, 2820);
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        const std::vector<uint8_t> esperado = {Columna_Parada, Columna_Drenando, Columna_Llenando,
                                               Columna_Enjuagando, Columna_Parada};
        EXPECT_EQ(pasos[static_cast<size_t>(c)], esperado);
        EXPECT_EQ(Col(c).Nivel, 0);
        EXPECT_EQ(Col(c).Ciclos, Col(c).Ciclos_Max);
    }
    EXPECT_TRUE(efluentes_llenos) << "six discharges of about 28 % overflow it";
    EXPECT_EQ(p.Alarmas[alarma::Aviso_Finalizada_Regeneracion].Veces, avisos + 1);
    // The expected loss is 3 × 1200 × 100 / 2400 / 3 = 50 points of filtered water, within 0.2.
    EXPECT_NEAR(p.Tanque_Agua_Filtrada, 100 - 3 * 1200 * 100 / (240 * P) / 3, 0.2)
        << "every step of every column takes filtered water";

    // With every column whole again, the next click starts the service at once.
    ASSERT_EQ(Pulsa("C_Desmineralizador"), Resultado_Comando::Ejecutado);
    EXPECT_NE(p.Desmineralizador_Marcha, 0);
}

TEST_F(Desmineralizador, ANewColumnOnlyStartsDrainingWhenNoneDrainsOrRinses) {
    // Column 0 rinses, column 1 refills, column 2 waits full.
    Col(0) = {Columna_Enjuagando, 1, 0, Col(0).Ciclos_Max};
    Col(1) = {Columna_Llenando, 50, 0, Col(1).Ciclos_Max};
    Col(2) = {Columna_Parada, 100, 0, Col(2).Ciclos_Max};
    p.Regenera_Lavado = Verdadero;
    p.Regenera_Llenado = Verdadero;
    // Rinsing takes 0.25 a tick, so column 0's last point is gone after 4 ticks. On the fifth tick
    // its rinse ends, its cycles are restored, and only then may column 2 start draining.
    Ticks(4);
    EXPECT_EQ(Col(2).Estado, Columna_Parada) << "column 0 still rinses";
    EXPECT_EQ(Col(0).Nivel, 0);
    Ticks(1);
    EXPECT_EQ(Col(0).Estado, Columna_Parada);
    EXPECT_EQ(Col(0).Ciclos, Col(0).Ciclos_Max);
    EXPECT_EQ(Col(2).Estado, Columna_Drenando);
    EXPECT_EQ(p.Alarmas[alarma::Aviso_Finalizada_Regeneracion].Veces, 0) << "not the third";
}

TEST_F(Desmineralizador, AllColumnsExhaustedBlockARestartUntilRegenerated) {
    Pulsa("C_Desmineralizador");
    for (int c = 0; c < 3; ++c) {
        Col(c).Nivel = 100;
        // Cycles of 0, 0 and 1: on the first tick column 2 passes its last cycle, so the alarm and
        // the exhausted flag only come on the tick after.
        Col(c).Ciclos = c == 2 ? 1 : 0;
    }
    Ticks(1);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Alta_Presion_Desmineralizador)) << "one still passes";
    const float reposicion = p.Tanque_Reposicion;
    Ticks(1);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Alta_Presion_Desmineralizador));
    EXPECT_NE(p.Desmineralizador_Agotado, 0);
    Ticks(10);
    EXPECT_EQ(p.Tanque_Reposicion, reposicion) << "it makes nothing";

    // Stopping an exhausted demineraliser starts the regeneration, which clears the high-pressure
    // alarm. A click during it leaves the demineraliser stopped.
    Pulsa("C_Desmineralizador");
    EXPECT_EQ(p.Desmineralizador_Marcha, 0);
    Ticks(1);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Alta_Presion_Desmineralizador));
    EXPECT_NE(p.Regenerando, 0);
    Pulsa("C_Desmineralizador");
    EXPECT_EQ(p.Desmineralizador_Marcha, 0) << "regenerating";
}

TEST_F(Desmineralizador, EveryClickIsChargedAtTheCurrentPriceButHelpAndTheRightButton) {
    p.Precio_Laboratorio = 63;
    const double gasto = p.Gasto_Laboratorio;
    // Each left click charges the laboratory price in force at that moment and records it as the
    // order's price.
    ASSERT_EQ(Pulsa("C_Desmineralizador"), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Precio_Pedido_Laboratorio, 63);
    EXPECT_EQ(p.Gasto_Laboratorio, gasto + 63);

    // A start that cannot happen costs as much.
    Pulsa("C_Desmineralizador");
    Pulsa("C_B_Filtrada", 0);
    Ticks(1);
    p.Precio_Laboratorio = 40;
    EXPECT_EQ(Pulsa("C_Desmineralizador"), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Desmineralizador_Marcha, 0);
    EXPECT_EQ(p.Gasto_Laboratorio, gasto + 63 + 63 + 40);

    // Neither the right button nor a click in help mode charges anything. Help shows picture 31
    // for this control.
    EXPECT_EQ(Pulsa("C_Desmineralizador", 0, Boton::Derecho), Resultado_Comando::Rehusado);
    p.Modo_Ayuda = Verdadero;
    EXPECT_EQ(Pulsa("C_Desmineralizador"), Resultado_Comando::Ayuda_Mostrada);
    EXPECT_EQ(j.plataforma.Ayudas.back(), 31);
    EXPECT_EQ(p.Gasto_Laboratorio, gasto + 63 + 63 + 40);
}

TEST_F(Desmineralizador, InHelpModeEveryLaboratoryControlShowsItsPicture) {
    p.Modo_Ayuda = Verdadero;
    struct Caso {
        const char* mando;
        int16_t indice;
        int ayuda;
    };
    // Pictures 29, 30 and 31 each cover two controls or one, as listed. The checks after the loop
    // show that in help mode the clicks did not start fresh-water pump 1 or send filter 2 to
    // washing.
    for (const Caso c :
         {Caso{"C_B_Dulce", 1, 29}, Caso{"C_Descarga", 0, 29}, Caso{"C_B_Filtrada", 1, 30},
          Caso{"C_Filt_Mono", 2, 30}, Caso{"C_Desmineralizador", 0, 31}}) {
        SCOPED_TRACE(c.mando);
        EXPECT_EQ(Pulsa(c.mando, c.indice), Resultado_Comando::Ayuda_Mostrada);
        EXPECT_EQ(j.plataforma.Ayudas.back(), c.ayuda);
    }
    EXPECT_EQ(p.Bombas_Agua_Dulce[1].Marcha, 0);
    EXPECT_EQ(p.Filtros_Monovalve[2].Estado, Filtro_Filtrando);
}

} // namespace
} // namespace brasalia
