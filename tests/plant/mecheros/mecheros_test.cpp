/*
 * Tests the burner logic: the start state for each seed and start mode, the firing permits checked
 * on a left click, the right-click panel and its countdown, and the damper button. It also covers
 * help mode and index checks, the ignition and purge countdowns advanced by Purgar_mecheros, the
 * limits set from temperature, random and named trips by fuel, flame wear and button colours. Most
 * tests use Mecheros_Juego, which puts every burner back to unlit before each test. Commands go
 * through g.Pulsa, and the simulation functions are called directly one step at a time, so each
 * countdown can be checked step by step.
 */
#include "plant/mecheros/mecheros.h"

#include "alarms/alarmas.h"
#include "plant/caldera/caldera.h"
#include "support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace brasalia {
namespace {

// Over seeds 1 to 40 in start mode 0, burners 2 and 3 are never broken, and no block of six
// burners has more than two broken. Stability starts in [12000, 24000), and each Optimo entry lies
// 0, 10 or 20 from its base, so base 50 accepts 30, 40, 50, 60 or 70.
TEST(Mecheros_Inicio, AveriadosYOptimos) {
    for (uint64_t semilla = 1; semilla <= 40; ++semilla) {
        prueba::Juego g{0, semilla};
        const Planta& p = g.p;
        EXPECT_EQ(p.Mecheros[2].Averiado, Falso);
        EXPECT_EQ(p.Mecheros[3].Averiado, Falso);
        for (int grupo = 0; grupo < 4; ++grupo) {
            // Burners are grouped in consecutive blocks of six, so group 2 runs from burner 12 to
            // burner 17.
            const auto inicio = p.Mecheros.begin() + 6 * grupo;
            const auto averiados =
                std::count_if(inicio, inicio + 6, [](const Mechero& m) { return m.Averiado != 0; });
            EXPECT_LE(averiados, 2);
        }
        static constexpr int Bases[4] = {30, 50, 70, 80};
        for (int n = 0; n < Numero_Mecheros; ++n) {
            const Mechero& m = p.Mecheros[n];
            EXPECT_EQ(m.Posicion, Posiciones_Mecheros[n]);
            EXPECT_GE(m.Estabilidad, 12000);
            EXPECT_LT(m.Estabilidad, 24000);
            EXPECT_EQ(m.Encendido, Falso);
            for (int k = 0; k < 4; ++k) {
                const int c = std::abs(m.Optimo[k] - Bases[k]);
                EXPECT_TRUE(c == 0 || c == 10 || c == 20) << m.Optimo[k];
            }
        }
        EXPECT_EQ(p.Combustible_Elegido, Comb_Gasoil);
    }
}

// Start mode 1 leaves coal chosen, with burners 2 and 3 lit on coal at their optimal damper. It
// also sets a purge of 400 steps and a panel time of 50.
TEST(Mecheros_Inicio, ParaAcoplarDosDeCarbon) {
    prueba::Juego g{1};
    const Planta& p = g.p;
    EXPECT_EQ(p.Combustible_Elegido, Comb_Carbon);
    for (int n = 0; n < Numero_Mecheros; ++n) {
        const Mechero& m = p.Mecheros[n];
        const bool lit = n == 2 || n == 3;
        EXPECT_EQ(m.Encendido != 0, lit) << n;
        if (lit) {
            EXPECT_EQ(m.Combustible, Comb_Carbon);
            EXPECT_EQ(m.Cortatiros, m.Optimo[Comb_Carbon]);
            EXPECT_EQ(Color_Mechero(p, n), Color_Carbon);
        }
    }
    EXPECT_EQ(p.Tiempo_Purga, 400);
    EXPECT_EQ(p.Tiempo_Panel_Mechero, 50);
}

// A warm plant, fuels under pressure, mill A running, no burner lit or broken.
struct Mecheros_Juego : ::testing::Test {
    prueba::Juego g{1};
    Planta& p = g.p;

    // Each burner is rebuilt from a default Mechero that keeps only its position and optimal
    // dampers, with stability fixed at 20000. This wipes seeded breakdowns and the two coal
    // burners that start mode 1 lit. Gasoil 8 and fuel 10 sit above the 6 threshold that
    // PermisoParaEncender probes. SetUp does not touch Combustible_Elegido, so it stays coal until
    // a test calls Elige.
    void SetUp() override {
        for (Mechero& m : p.Mecheros) {
            Mechero limpio;
            limpio.Posicion = m.Posicion;
            limpio.Optimo = m.Optimo;
            limpio.Estabilidad = 20000;
            m = limpio;
        }
        p.Presion_Gasoil = 8;
        p.Presion_Fuel = 10;
        p.Molinos[0].Marcha = Verdadero;
        p.Molinos[1].Marcha = Falso;
        p.Tanque_Gasoil = 50;
        p.Tanque_Fuel = 50;
        // Alarm 36 is the trip that makes burner clicks do nothing (see
        // DisparadaOAveriadoNoResponde). Alarm 37 freezes the countdowns, and 112 is the
        // flame-loss alarm, so all three are cleared for a known start.
        Quita_Alarma(p, 36);
        Quita_Alarma(p, 37);
        Quita_Alarma(p, 112);
    }

    // Sends a click on burner n, with the left button unless told otherwise. Out-of-range n is
    // passed through so the command's own index check can be tested.
    Resultado_Comando Mechero_Clic(int n, Boton b = Boton::Izquierdo) {
        return g.Pulsa("C_Mechero", static_cast<int16_t>(n), b);
    }
    void Elige(int combustible) { g.Pulsa("Option_Comb", static_cast<int16_t>(combustible)); }
    int Encendidos() const {
        return static_cast<int>(std::count_if(p.Mecheros.begin(), p.Mecheros.end(),
                                              [](const Mechero& m) { return m.Encendido != 0; }));
    }
};

// Gasoil needs gasoil pressure of at least 6. Fuel also fails with gasoil at 5.9. Carga and coal
// need fuel pressure of at least 6, and coal also needs the mill of its group running. The command
// reports Ejecutado even when nothing lights. A burner that lights becomes the selected burner and
// opens the panel at 50.
TEST_F(Mecheros_Juego, PermisoParaEncender) {
    struct Caso {
        int combustible;
        int mechero;
        float gasoil, fuel;
        bool enciende;
    };
    const Caso casos[] = {
        {Comb_Gasoil, 0, 6, 0, true},     {Comb_Gasoil, 0, 5.9f, 10, false},
        {Comb_Fuel, 0, 6, 6, true},       {Comb_Fuel, 0, 5.9f, 10, false},
        {Comb_Carga, 0, 8, 5.9f, false},  {Comb_Carga, 0, 8, 6, true},
        {Comb_Carbon, 0, 8, 10, true},    {Comb_Carbon, 6, 8, 10, false}, // mill B stopped
        {Comb_Carbon, 0, 8, 5.9f, false},
    };
    for (const Caso& c : casos) {
        // SetUp is rerun by hand so each row starts unlit. The panel count is not reset here,
        // which works because the failing rows expect a click to close any open panel.
        SetUp();
        p.Presion_Gasoil = c.gasoil;
        p.Presion_Fuel = c.fuel;
        Elige(c.combustible);
        EXPECT_EQ(Mechero_Clic(c.mechero), Resultado_Comando::Ejecutado);
        const Mechero& m = p.Mecheros[c.mechero];
        EXPECT_EQ(m.Encendido != 0, c.enciende) << c.combustible << " " << c.mechero;
        if (c.enciende) {
            EXPECT_EQ(m.Combustible, c.combustible);
            // Gasoil lights at once. Every other fuel starts a 400-step ignition countdown, and
            // only coal also turns on its oil support.
            EXPECT_EQ(m.Encendiendo, c.combustible == Comb_Gasoil ? 0 : 400);
            EXPECT_EQ(m.Apoyo != 0, c.combustible == Comb_Carbon);
            EXPECT_EQ(p.Mechero_Seleccionado, c.mechero);
            EXPECT_EQ(p.Cuenta_Panel_Mechero, 50);
        } else {
            EXPECT_EQ(p.Cuenta_Panel_Mechero, 0);
        }
    }
}

// A broken burner ignores clicks. Once alarm 36 is counted, a lit burner can neither be put out
// nor have its panel opened.
TEST_F(Mecheros_Juego, DisparadaOAveriadoNoResponde) {
    Elige(Comb_Gasoil);
    p.Mecheros[4].Averiado = Verdadero;
    Mechero_Clic(4);
    EXPECT_EQ(p.Mecheros[4].Encendido, Falso);
    Mechero_Clic(1);
    ASSERT_EQ(p.Mecheros[1].Encendido, Verdadero);
    Cuenta_Alarma(p, 36);
    Mechero_Clic(1); // tripped: not even putting out
    EXPECT_EQ(p.Mecheros[1].Encendido, Verdadero);
    Mechero_Clic(1, Boton::Derecho);
    EXPECT_EQ(p.Cuenta_Panel_Mechero, 0);
}

// Putting a burner out needs no pressure. It starts a purge of Tiempo_Purga (400), closes the
// panel and leaves alarm 112 off.
TEST_F(Mecheros_Juego, ApagarNoNecesitaPermisoYPurga) {
    Elige(Comb_Fuel);
    Mechero_Clic(9);
    p.Presion_Fuel = 0;
    p.Presion_Gasoil = 0;
    Mechero_Clic(9);
    EXPECT_EQ(p.Mecheros[9].Encendido, Falso);
    EXPECT_EQ(p.Mecheros[9].Purga, 400);
    EXPECT_EQ(p.Cuenta_Panel_Mechero, 0);
    // An operator's stop is not a flame loss.
    EXPECT_FALSE(Alarma_Activa(p, 112));
}

// The panel counts 50 down over real time: after 4.9 s it is still open, and at 5.0 s it reaches
// 0.
TEST_F(Mecheros_Juego, PanelConBotonDerecho) {
    Mechero_Clic(5, Boton::Derecho); // unlit: no panel
    EXPECT_EQ(p.Cuenta_Panel_Mechero, 0);
    Elige(Comb_Gasoil);
    Mechero_Clic(5);
    Mechero_Clic(1, Boton::Izquierdo); // a click elsewhere closes it first
    // Closed by hand so the right click below is seen opening the panel from zero.
    p.Cuenta_Panel_Mechero = 0;
    Mechero_Clic(5, Boton::Derecho);
    EXPECT_EQ(p.Cuenta_Panel_Mechero, 50);
    EXPECT_EQ(p.Mechero_Seleccionado, 5);
    // The panel closes by itself after 5 s without use.
    g.Segundos(4.9);
    EXPECT_GT(p.Cuenta_Panel_Mechero, 0);
    g.Segundos(0.1);
    EXPECT_EQ(p.Cuenta_Panel_Mechero, 0);
}

// The damper acts on the selected burner. A left click adds 10 (85 to 95), a shift click stops at
// 100, and a right click from 5 stops at 0. Each press reloads the panel to 50, and with the panel
// at 0 the button does nothing.
TEST_F(Mecheros_Juego, Cortatiros) {
    Elige(Comb_Gasoil);
    Mechero_Clic(5);
    Mechero& m = p.Mecheros[5];
    m.Cortatiros = 85;
    p.Cuenta_Panel_Mechero = 3;
    g.Pulsa("C_Cortatiros");
    EXPECT_EQ(m.Cortatiros, 95);
    EXPECT_EQ(p.Cuenta_Panel_Mechero, 50);
    g.Pulsa("C_Cortatiros", 0, Boton::Izquierdo, Tecla_Mayus);
    EXPECT_EQ(m.Cortatiros, 100);
    m.Cortatiros = 5;
    g.Pulsa("C_Cortatiros", 0, Boton::Derecho);
    EXPECT_EQ(m.Cortatiros, 0);
    // With the panel closed the button is not there.
    p.Cuenta_Panel_Mechero = 0;
    g.Pulsa("C_Cortatiros");
    EXPECT_EQ(m.Cortatiros, 0);
}

// In help mode every press returns Ayuda_Mostrada, records help picture 1 and changes nothing, not
// even the panel count. Indices past the ends (burner 24 or -1, fuel option 4, damper 1) return
// Indice_Invalido. Fuel option 2 picks carga.
TEST_F(Mecheros_Juego, AyudaEIndices) {
    p.Modo_Ayuda = Verdadero;
    Elige(Comb_Gasoil);
    EXPECT_EQ(p.Combustible_Elegido, Comb_Carbon); // help only
    EXPECT_EQ(Mechero_Clic(1), Resultado_Comando::Ayuda_Mostrada);
    EXPECT_EQ(p.Mecheros[1].Encendido, Falso);
    p.Cuenta_Panel_Mechero = 10;
    EXPECT_EQ(g.Pulsa("C_Cortatiros"), Resultado_Comando::Ayuda_Mostrada);
    EXPECT_EQ(p.Cuenta_Panel_Mechero, 10);
    EXPECT_EQ(g.plataforma.Ayudas, (std::vector<int>{1, 1, 1}));
    p.Modo_Ayuda = Falso;
    EXPECT_EQ(Mechero_Clic(24), Resultado_Comando::Indice_Invalido);
    EXPECT_EQ(Mechero_Clic(-1), Resultado_Comando::Indice_Invalido);
    EXPECT_EQ(g.Pulsa("Option_Comb", 4), Resultado_Comando::Indice_Invalido);
    EXPECT_EQ(g.Pulsa("C_Cortatiros", 1), Resultado_Comando::Indice_Invalido);
    EXPECT_EQ(p.Combustible_Elegido, Comb_Carbon);
    EXPECT_EQ(g.Pulsa("Option_Comb", 2), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Combustible_Elegido, Comb_Carga);
    EXPECT_TRUE(g.plataforma.Preguntas.empty()); // burners ask no confirmation
}

// Coal lights in two 400-step phases. The first runs pilot plus oil support, and each step counts
// one gasoil and one fuel user in index 0 while drawing 1/1080 from the gasoil tank and 1/10800
// from the fuel tank. On the 400th step support stops and Encendiendo is reloaded to 400 for the
// pilot-only phase, and after that the pilot goes out.
TEST_F(Mecheros_Juego, EncendidoDeCarbonEnDosFases) {
    Elige(Comb_Carbon);
    Mechero_Clic(2);
    Mechero& m = p.Mecheros[2];
    const float gasoil = p.Tanque_Gasoil;
    const float fuel = p.Tanque_Fuel;
    // 40 s on pilot and fuel-oil support...
    for (int t = 1; t <= 399; ++t) {
        // The counts are cleared before each step so index 0 holds only that step's users.
        p.Cuenta_Gasoil = {};
        p.Cuenta_Fuel = {};
        Purgar_mecheros(p);
        ASSERT_EQ(m.Piloto, Verdadero) << t;
        ASSERT_EQ(m.Apoyo, Verdadero) << t;
        ASSERT_EQ(p.Cuenta_Gasoil[0], 1);
        ASSERT_EQ(p.Cuenta_Fuel[0], 1);
    }
    // 399 steps at 1/1080 take about 0.369 from the gasoil tank, and the fuel tank loses about
    // 0.0369 at 1/10800.
    EXPECT_NEAR(p.Tanque_Gasoil, static_cast<double>(gasoil) - 399.0 / 1080, 1e-3);
    EXPECT_NEAR(p.Tanque_Fuel, static_cast<double>(fuel) - 399.0 / 10800, 1e-3);
    Purgar_mecheros(p);
    EXPECT_EQ(m.Apoyo, Falso);
    EXPECT_EQ(m.Piloto, Verdadero);
    EXPECT_EQ(m.Encendiendo, 400);
    // ... then 40 s on the pilot alone.
    for (int t = 1; t <= 399; ++t) {
        p.Cuenta_Fuel = {};
        Purgar_mecheros(p);
        ASSERT_EQ(m.Piloto, Verdadero) << t;
        ASSERT_EQ(p.Cuenta_Fuel[0], 0);
    }
    Purgar_mecheros(p);
    EXPECT_EQ(m.Piloto, Falso);
    EXPECT_EQ(m.Encendiendo, 0);
    EXPECT_EQ(m.Encendido, Verdadero);
}

// Carga lights on the pilot alone and never turns on the support. The 400th step ends ignition.
TEST_F(Mecheros_Juego, EncendidoDeFuelSoloConPiloto) {
    Elige(Comb_Carga);
    Mechero_Clic(0);
    Mechero& m = p.Mecheros[0];
    for (int t = 1; t <= 399; ++t) {
        Purgar_mecheros(p);
    }
    EXPECT_EQ(m.Piloto, Verdadero);
    EXPECT_EQ(m.Apoyo, Falso);
    Purgar_mecheros(p);
    EXPECT_EQ(m.Piloto, Falso);
    EXPECT_EQ(m.Encendiendo, 0);
}

// Quitar_carbon with 0 names burner 2, so it goes out and alarm 112 rises. For the 400 purge steps
// the burner counts in Mecheros_En_Purga, holds its damper at Optimo[0], keeps support on and
// draws 1/1080 of gasoil per step. The step after Purga reaches 0 clears the count, the alarm and
// the support.
TEST_F(Mecheros_Juego, PurgaDe40SegundosYAlarma112) {
    Elige(Comb_Carbon);
    Mechero_Clic(2);
    Quitar_carbon(p, 0, 2);
    Mechero& m = p.Mecheros[2];
    EXPECT_EQ(m.Encendido, Falso);
    EXPECT_TRUE(Alarma_Activa(p, 112));
    const float gasoil = p.Tanque_Gasoil;
    for (int t = 1; t <= 400; ++t) {
        Purgar_mecheros(p);
        ASSERT_EQ(p.Mecheros_En_Purga, 1) << t;
        ASSERT_TRUE(Alarma_Activa(p, 112)) << t;
        ASSERT_EQ(m.Cortatiros, m.Optimo[0]);
        ASSERT_EQ(m.Apoyo, Verdadero);
    }
    EXPECT_NEAR(p.Tanque_Gasoil, static_cast<double>(gasoil) - 400.0 / 1080, 1e-3);
    EXPECT_EQ(m.Purga, 0);
    Purgar_mecheros(p);
    EXPECT_EQ(p.Mecheros_En_Purga, 0);
    EXPECT_FALSE(Alarma_Activa(p, 112));
    EXPECT_EQ(m.Apoyo, Falso);
}

// With alarm 37 counted, countdowns freeze: burner 1's purge stays at 399, and burner 0's ignition
// stays at 399 with the pilot off. Alarm 112 stays on the whole time.
TEST_F(Mecheros_Juego, SinBombasLasPurgasEsperan) {
    Elige(Comb_Fuel);
    Mechero_Clic(0);
    Mechero_Clic(1);
    Quitar_fuel(p, 0, 1);
    Purgar_mecheros(p);
    ASSERT_EQ(p.Mecheros[1].Purga, 399);
    Cuenta_Alarma(p, 37);
    for (int t = 0; t < 10; ++t) {
        Purgar_mecheros(p);
    }
    EXPECT_EQ(p.Mecheros[1].Purga, 399);
    EXPECT_EQ(p.Mecheros[0].Piloto, Falso);
    EXPECT_EQ(p.Mecheros[0].Encendiendo, 399);
    EXPECT_TRUE(Alarma_Activa(p, 112));
}

// Relighting a burner during its purge zeroes Purga. Alarm 112 clears only when no burner is left
// purging, here after burner 1 is relit too.
TEST_F(Mecheros_Juego, EncenderDuranteLaPurgaLaCancela) {
    Elige(Comb_Gasoil);
    Mechero_Clic(0);
    Mechero_Clic(1);
    Quitar_gasoil(p, 0, 0);
    Quitar_gasoil(p, 0, 1);
    Purgar_mecheros(p);
    Mechero_Clic(0); // relit during its purge
    EXPECT_EQ(p.Mecheros[0].Purga, 0);
    EXPECT_EQ(p.Mecheros[0].Encendido, Verdadero);
    Purgar_mecheros(p);
    EXPECT_TRUE(Alarma_Activa(p, 112)); // burner 1 still purging
    Mechero_Clic(1);
    Purgar_mecheros(p);
    EXPECT_FALSE(Alarma_Activa(p, 112));
}

// Index 1 of each count is the limit taken from Variables[2]. Up to 8 only 2 gasoil burners are
// allowed. 40 allows 10 gasoil and 2 fuel, and 90 allows 22 and 6. Above 90 all 24 are allowed for
// every fuel.
TEST_F(Mecheros_Juego, LimitesPorTemperatura) {
    struct Caso {
        float temperatura;
        int16_t gasoil, fuel, carga, carbon;
    };
    const Caso casos[] = {
        {0, 2, 0, 0, 0},      {7.99f, 2, 0, 0, 0}, {8, 2, 0, 0, 0},          {40, 10, 2, 0, 0},
        {59.9f, 14, 3, 0, 0}, {90, 22, 6, 0, 0},   {90.01f, 24, 24, 24, 24}, {100, 24, 24, 24, 24},
    };
    for (const Caso& c : casos) {
        p.Variables[2].Valor = c.temperatura;
        Limita_Mecheros(p, true, true);
        EXPECT_EQ(p.Cuenta_Gasoil[1], c.gasoil) << c.temperatura;
        EXPECT_EQ(p.Cuenta_Fuel[1], c.fuel) << c.temperatura;
        EXPECT_EQ(p.Cuenta_Carga[1], c.carga) << c.temperatura;
        EXPECT_EQ(p.Cuenta_Carbon[1], c.carbon) << c.temperatura;
    }
    p.Variables[2].Valor = 100;
    // With the second flag false the coal limit is 0. With the first flag false the gasoil and
    // fuel limits are 0.
    Limita_Mecheros(p, true, false);
    EXPECT_EQ(p.Cuenta_Gasoil[1], 24);
    EXPECT_EQ(p.Cuenta_Carbon[1], 0);
    Limita_Mecheros(p, false, true);
    EXPECT_EQ(p.Cuenta_Gasoil[1], 0);
    EXPECT_EQ(p.Cuenta_Fuel[1], 0);
}

// At temperature 5 only two gasoil burners are allowed, so one Simula_Fuego puts the third out
// with alarm 112. Presion_Objetivo still counts 3 × 0.055 = 0.165 because the limit is applied
// after that step's burning.
TEST_F(Mecheros_Juego, TercerGasoilEnFrioSeApaga) {
    p.Variables[1].Valor = 0;
    p.Variables[2].Valor = 5;
    Elige(Comb_Gasoil);
    for (int n : {1, 7, 13}) {
        Mechero_Clic(n);
        p.Mecheros[n].Cortatiros = p.Mecheros[n].Optimo[Comb_Gasoil];
    }
    ASSERT_EQ(Encendidos(), 3);
    Simula_Fuego(p);
    EXPECT_EQ(Encendidos(), 2);
    EXPECT_EQ(p.Cuenta_Gasoil[0], 2);
    EXPECT_TRUE(Alarma_Activa(p, 112));
    // The three burned in that tick.
    EXPECT_NEAR(p.Presion_Objetivo, 3 * 0.055, 1e-5);
}

// The first argument 1 takes out a count of random lit burners of that fuel, and 0 names one
// burner. Asking for more than are lit, or for any when none are lit, ends after what there is.
TEST_F(Mecheros_Juego, QuitarTerminaAunqueFaltenMecheros) {
    Elige(Comb_Carbon);
    Mechero_Clic(2);
    Mechero_Clic(4);
    Elige(Comb_Gasoil);
    Mechero_Clic(0);
    Quitar_carbon(p, 1, 5); // more than are lit
    EXPECT_EQ(p.Mecheros[2].Encendido, Falso);
    EXPECT_EQ(p.Mecheros[4].Encendido, Falso);
    EXPECT_EQ(p.Mecheros[0].Encendido, Verdadero);
    EXPECT_EQ(p.Mecheros[2].Purga, 400);
    Quitar_carga(p, 1, 3); // none lit at all
    Quitar_gasoil(p, 1, 1);
    EXPECT_EQ(Encendidos(), 0);
    EXPECT_TRUE(Alarma_Activa(p, 112));
    Quitar_fuel(p, 0, 24); // out of range: only the alarm
    Quitar_fuel(p, 0, -1);
}

// Taking out two random fuel burners leaves 4 of 6 on fuel and never touches the 4 on carga.
TEST_F(Mecheros_Juego, QuitarAlAzarSoloDeSuCombustible) {
    Elige(Comb_Fuel);
    for (int n = 0; n < 6; ++n) {
        Mechero_Clic(n);
    }
    Elige(Comb_Carga);
    for (int n = 6; n < 10; ++n) {
        Mechero_Clic(n);
    }
    Quitar_fuel(p, 1, 2);
    int fuel = 0, carga = 0;
    for (const Mechero& m : p.Mecheros) {
        fuel += m.Encendido != 0 && m.Combustible == Comb_Fuel;
        carga += m.Encendido != 0 && m.Combustible == Comb_Carga;
    }
    EXPECT_EQ(fuel, 4);
    EXPECT_EQ(carga, 4);
}

// With the panel closed, one call costs 3 plus 10 with Rendimiento 90, so 1000 becomes 987. With
// the panel open only the 3 is taken. Running out returns true and reloads stability to at least
// 12000.
TEST_F(Mecheros_Juego, DesgasteDeLaLlama) {
    Elige(Comb_Gasoil);
    Mechero_Clic(0);
    Mechero& m = p.Mecheros[0];
    m.Rendimiento = 90;
    m.Estabilidad = 1000;
    p.Cuenta_Panel_Mechero = 0;
    EXPECT_FALSE(Estabilidad_Llama(p, 0, 3));
    EXPECT_EQ(m.Estabilidad, 1000 - 3 - 10);
    // While the panel is open only the draught wears it.
    p.Cuenta_Panel_Mechero = 5;
    EXPECT_FALSE(Estabilidad_Llama(p, 0, 3));
    EXPECT_EQ(m.Estabilidad, 987 - 3);
    m.Estabilidad = 2;
    EXPECT_TRUE(Estabilidad_Llama(p, 0, 3));
    EXPECT_GE(m.Estabilidad, 12000);
}

// A burner that lost its flame blinks: with Parpadeo on it shows its fuel colour, and with
// Parpadeo off it shows the unlit colour.
TEST_F(Mecheros_Juego, ColoresDeBotones) {
    p.Mecheros[4].Averiado = Verdadero;
    EXPECT_EQ(Color_Mechero(p, 4), 0x00FF00FF);
    EXPECT_EQ(Color_Mechero(p, 0), 477956);
    Elige(Comb_Fuel);
    Mechero_Clic(0);
    EXPECT_EQ(Color_Mechero(p, 0), Color_Fuel);
    Quitar_fuel(p, 0, 0);
    p.Parpadeo = Verdadero;
    EXPECT_EQ(Color_Mechero(p, 0), Color_Fuel);
    p.Parpadeo = Falso;
    EXPECT_EQ(Color_Mechero(p, 0), 477956);
    EXPECT_EQ(Celda_Mapa_Mechero(13).X, 259 + 5);
    EXPECT_EQ(Celda_Mapa_Mechero(13).Y, 152 + 16);
}

} // namespace
} // namespace brasalia
