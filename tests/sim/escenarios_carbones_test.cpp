// Coal yard scenarios driven through brasalia-sim scripts, as an operator plays them:
// a delivery ordered by telephone arrives, is unloaded, and its coal reaches a mill
// bunker.

#include "escenario.h"

#include <gtest/gtest.h>

#include <string>

namespace brasalia {
namespace {

Resultado Escenario(const std::string& guion, const std::string& segundos) {
    return brasalia::Escenario(guion, segundos, 0, 11);
}

// Twenty wagons tipped onto the pile at 0.5 a tick: (20 x 200 - 1) ticks of 0.025 / 12 %.
constexpr double Pila_Del_Tren = (20 * 200 - 1) * 0.025 / 12;

TEST(EscenariosCarbones, ATrainStackedOnThePileThenReclaimedIntoBunkerA) {
    // Half-way: the train has been unloaded onto the pile and has gone.
    const Resultado apilado = Escenario("carbon_tren_a_pila_y_tolva.txt", "1150");
    ASSERT_EQ(apilado.estado, 0) << apilado.errores;
    EXPECT_NEAR(apilado.Variable(88), Pila_Del_Tren, 0.01);
    EXPECT_EQ(apilado.Variable(84), 0.0);
    EXPECT_EQ(apilado.Numero("Tren"), 0);
    EXPECT_TRUE(apilado.En_Cola(55)) << "the supplier says it has finished";

    const Resultado r = Escenario("carbon_tren_a_pila_y_tolva.txt", "1400");
    ASSERT_EQ(r.estado, 0) << r.errores;
    const double pila = r.Variable(88);
    const double tolva_a = r.Variable(84);
    EXPECT_GT(tolva_a, 40.0) << "mill A's bunker fills";
    EXPECT_GT(pila, 0.0);
    // What left the pile went into bunker A, twelve times its share of the pile.
    EXPECT_NEAR(tolva_a, 12 * (Pila_Del_Tren - pila), 0.05);
    for (int n : {85, 86, 87}) {
        EXPECT_EQ(r.Variable(n), 0.0) << n;
    }
    EXPECT_EQ(r.Numero("Pedido_Carbon"), 0);
    EXPECT_EQ(r.Numero("Carbon_A_Tolvas"), -1);
}

TEST(EscenariosCarbones, TrucksTippedStraightIntoTheBunkerTheAutomaticTripperServes) {
    const Resultado r = Escenario("carbon_camiones_a_tolva.txt", "960");
    ASSERT_EQ(r.estado, 0) << r.errores;
    // Twelve trucks and the one that leaves tipping, each 199 ticks of 0.025 %.
    EXPECT_NEAR(r.Variable(85), 13 * 199 * 0.025, 0.05);
    EXPECT_EQ(r.Variable(84), 0.0);
    EXPECT_EQ(r.Numero("Tripper_Posicion"), 112);
    EXPECT_EQ(r.Numero("Camiones_Descargados"), 13);
    EXPECT_EQ(r.Numero("Camiones"), 0);
    EXPECT_TRUE(r.En_Cola(55));
}

} // namespace
} // namespace brasalia
