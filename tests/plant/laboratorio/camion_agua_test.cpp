// The raw-water truck: the telephone's order, the drive in, the unload order on the
// laboratory screen, the booking, the next truck until the tank is full, and the truck
// that leaves when nobody unloads it.

#include "cola_prueba.h"
#include "support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace brasalia {
namespace {

using prueba::En_Cola;
using prueba::Juego;

// Each test gets a fresh cold game whose raw-water tank starts at 40, which is below the 45 at
// which an order is refused, so the truck can be ordered.
struct Camion_Agua : ::testing::Test {
    Juego j{0, 9090};
    Planta& p = j.p;

    void SetUp() override {
        p.Tanque_Agua_Bruta = 40;
        p.Precio_Agua = 17.5;
        // The call count is cleared so that the later En_Cola checks only see messages queued
        // during the test.
        p.Cola_Llamadas.cuenta = 0;
    }
    // Only the laboratory step runs, and it alone moves, unloads and pays for the truck.
    void Ticks(int n) {
        for (int k = 0; k < n; ++k) {
            Simula_Laboratorio(p);
        }
    }
    // Ticks until the condition holds; how many it took.
    template <class Condicion> int Hasta(Condicion condicion, int maximo = 10000) {
        int n = 0;
        while (!condicion() && n < maximo) {
            Ticks(1);
            ++n;
        }
        return n;
    }
    Resultado_Comando Descarga() { return j.Pulsa("F_Laboratorio.C_Descarga"); }
    // Orders a truck and drives it to the tank, asserting on the way the counts that the other
    // tests start from.
    void Pide_Y_Llega() {
        ASSERT_EQ(Pide_Agua(p), 40);
        // Setting the wait to 1 skips the depot delay. The single tick below uses up that wait, so
        // the 113 ticks counted next are all driving: -100 + 113 = 13.
        p.Espera_Camion_Agua = 1;
        Ticks(1);
        EXPECT_EQ(Hasta([&] { return p.C_Descarga_Agua_Visible != 0; }), 113)
            << "from -100 to past 12, one pixel a tick";
        ASSERT_EQ(p.Posicion_Camion_Agua, 13);
    }
};

// The order's result codes as the test shows them: 42 while supply is banned, 41 while the tank is
// at 45 or more, 40 for an accepted order and 39 while a truck is already out. The threshold lies
// between 44.9 and 45.
TEST_F(Camion_Agua, TheOrderIsRefusedWhileBannedFullOrUnderWay) {
    p.Suministro_Permitido = Falso;
    EXPECT_EQ(Pide_Agua(p), 42);
    p.Suministro_Permitido = Verdadero;
    p.Tanque_Agua_Bruta = 45;
    EXPECT_EQ(Pide_Agua(p), 41);
    p.Tanque_Agua_Bruta = 44.9f;
    EXPECT_EQ(Pide_Agua(p), 40);
    // An accepted order fixes the price at the moment of ordering, loads 100, places the truck at
    // the depot (-100) driving forward (1), and starts the full depot wait.
    EXPECT_EQ(p.Precio_Pedido_Agua, 17.5);
    EXPECT_NE(p.Camion_Agua, 0);
    EXPECT_EQ(p.Carga_Camion_Agua, 100);
    EXPECT_EQ(p.Posicion_Camion_Agua, -100);
    EXPECT_EQ(p.Marcha_Camion_Agua, 1);
    EXPECT_EQ(p.Espera_Camion_Agua, p.Espera_Camion);
    EXPECT_EQ(Pide_Agua(p), 39);
}

// A ban freezes the depot countdown: after 10 banned ticks the wait is untouched and the truck is
// still at -100. Once the ban is lifted, each tick takes one off the wait.
TEST_F(Camion_Agua, ABanHoldsATruckThatHasNotSetOff) {
    ASSERT_EQ(Pide_Agua(p), 40);
    p.Suministro_Permitido = Falso;
    Ticks(10);
    EXPECT_EQ(p.Espera_Camion_Agua, p.Espera_Camion);
    EXPECT_EQ(p.Posicion_Camion_Agua, -100);
    p.Suministro_Permitido = Verdadero;
    Ticks(10);
    EXPECT_EQ(p.Espera_Camion_Agua, p.Espera_Camion - 10);
}

TEST_F(Camion_Agua, TrucksUnloadUntilTheTankIsFullAndArePaidEach) {
    EXPECT_EQ(Descarga(), Resultado_Comando::Rehusado) << "no truck at the tank";
    Pide_Y_Llega();
    // The unload window opened on arrival is half the depot wait less one tick; the
    // unpaid-departure test counts down exactly this many ticks.
    EXPECT_EQ(p.Espera_Descarga_Agua, p.Espera_Camion / 2 - 1);
    Simula_Aviso_Transporte(p);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Transporte_Espera));

    ASSERT_EQ(Descarga(), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.C_Descarga_Agua_Visible, 0);
    EXPECT_NE(p.Descargando_Agua, 0);
    const double gasto = p.Gasto_Agua;
    // Marcha_Camion_Agua turning to -1 marks the truck heading back once it is empty. About 250
    // ticks at 0.02001 a tick add 250 × 0.02001 ≈ 5.0 points to the tank, which is one whole load.
    const int descarga = Hasta([&] { return p.Marcha_Camion_Agua == -1; });
    EXPECT_GE(descarga, 250);
    EXPECT_LE(descarga, 251);
    EXPECT_NEAR(p.Tanque_Agua_Bruta, 40 + descarga * 0.02001, 1e-3) << "about 5 %";
    EXPECT_EQ(p.Gasto_Agua, gasto + 17.5);
    EXPECT_EQ(p.Espera_Descarga_Agua, 0);
    Simula_Aviso_Transporte(p);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Transporte_Espera));

    // Back at the depot the next full truck sets off at once.
    EXPECT_EQ(Hasta([&] { return p.Posicion_Camion_Agua == -100; }), 113);
    EXPECT_NE(p.Camion_Agua, 0);
    EXPECT_EQ(p.Carga_Camion_Agua, 100);
    EXPECT_EQ(p.Marcha_Camion_Agua, 1);
    EXPECT_FALSE(En_Cola(p, Mensaje_Agua_Servida));

    // The second one fills the tank; what does not fit goes back, paid in full.
    EXPECT_EQ(Hasta([&] { return p.C_Descarga_Agua_Visible != 0; }), 113);
    // The tank is put at 99 so this load fills it: 1 point at 0.02001 a tick is about 50 ticks.
    // The rest of the load is dropped, yet the truck is still charged the full 17.5. The end
    // notice is cleared first so the check below sees it raised by this unload.
    p.Tanque_Agua_Bruta = 99;
    p.Aviso_Descarga_Fin = Falso;
    ASSERT_EQ(Descarga(), Resultado_Comando::Ejecutado);
    const int llenado = Hasta([&] { return p.Marcha_Camion_Agua == -1; });
    EXPECT_NEAR(llenado, 1 / 0.02001, 1.5);
    EXPECT_EQ(p.Tanque_Agua_Bruta, 100);
    EXPECT_EQ(p.Carga_Camion_Agua, 0);
    EXPECT_NE(p.Aviso_Descarga_Fin, 0);
    EXPECT_EQ(p.Gasto_Agua, gasto + 2 * 17.5);
    // With the tank full no further truck follows. Once this one is back, the truck flag, position
    // and march all return to their idle values, and the served-water message is queued.
    Hasta([&] { return p.Camion_Agua == 0; });
    EXPECT_EQ(p.Posicion_Camion_Agua, -100);
    EXPECT_EQ(p.Marcha_Camion_Agua, 0);
    EXPECT_TRUE(En_Cola(p, Mensaje_Agua_Servida));
}

// A truck that nobody unloads hides its button after the same window, turns back empty and costs
// nothing. The tank keeps its 40, and the served message is queued all the same.
TEST_F(Camion_Agua, ATruckNotUnloadedInTimeLeavesUnpaidForGood) {
    Pide_Y_Llega();
    const double gasto = p.Gasto_Agua;
    p.Aviso_Descarga_Fin = Falso;
    EXPECT_EQ(Hasta([&] { return p.C_Descarga_Agua_Visible == 0; }), p.Espera_Camion / 2 - 1);
    EXPECT_EQ(p.Marcha_Camion_Agua, -1);
    EXPECT_EQ(p.Carga_Camion_Agua, 0);
    EXPECT_NE(p.Aviso_Descarga_Fin, 0);
    EXPECT_EQ(Descarga(), Resultado_Comando::Rehusado) << "the button is hidden";
    Hasta([&] { return p.Camion_Agua == 0; });
    EXPECT_EQ(p.Tanque_Agua_Bruta, 40);
    EXPECT_EQ(p.Gasto_Agua, gasto);
    EXPECT_TRUE(En_Cola(p, Mensaje_Agua_Servida));
}

} // namespace
} // namespace brasalia
