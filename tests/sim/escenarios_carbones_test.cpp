// Coal yard scenarios driven through brasalia-sim scripts, as an operator plays them:
// a delivery ordered by telephone arrives, is unloaded, and its coal reaches a mill
// bunker.

#include "sim/simulador.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace brasalia {
namespace {

struct Resultado {
    int estado;
    std::string json;
    std::string errores;
};

Resultado Escenario(const std::string& guion, const std::string& segundos) {
    std::ostringstream out, err;
    const int estado =
        Ejecuta_Sim({"--mode", "0", "--seed", "11", "--seconds", segundos, "--script",
                     std::string(BRASALIA_TESTS_DIR) + "/sim/escenarios/" + guion, "--quiet",
                     "--state-json", "-"},
                    out, err);
    return {estado, out.str(), err.str()};
}

// The number after "clave": in the dump (the first one for an array).
double Numero(const std::string& json, const std::string& clave) {
    const auto i = json.find("\"" + clave + "\":");
    if (i == std::string::npos) {
        ADD_FAILURE() << "no " << clave;
        return -1;
    }
    std::size_t j = i + clave.size() + 3;
    if (json[j] == '[') {
        ++j;
    }
    return std::stod(json.substr(j));
}

double Variable(const std::string& json, int n) {
    const auto i = json.find("{\"n\":" + std::to_string(n) + ",");
    return std::stod(json.substr(json.find("\"valor\":", i) + 8));
}

bool En_Cola(const std::string& json, int n) {
    const auto i = json.find("\"cola_llamadas\":[");
    const auto fin = json.find(']', i);
    const std::string cola = "," + json.substr(i + 17, fin - i - 17) + ",";
    return cola.find("," + std::to_string(n) + ",") != std::string::npos;
}

// Twenty wagons tipped onto the pile at 0.5 a tick: (20 x 200 - 1) ticks of 0.025 / 12 %.
constexpr double Pila_Del_Tren = (20 * 200 - 1) * 0.025 / 12;

TEST(EscenariosCarbones, ATrainStackedOnThePileThenReclaimedIntoBunkerA) {
    // Half-way: the train has been unloaded onto the pile and has gone.
    const Resultado apilado = Escenario("carbon_tren_a_pila_y_tolva.txt", "1150");
    ASSERT_EQ(apilado.estado, 0) << apilado.errores;
    EXPECT_NEAR(Variable(apilado.json, 88), Pila_Del_Tren, 0.01);
    EXPECT_EQ(Variable(apilado.json, 84), 0.0);
    EXPECT_EQ(Numero(apilado.json, "Tren"), 0);
    EXPECT_TRUE(En_Cola(apilado.json, 55)) << "the supplier says it has finished";

    const Resultado r = Escenario("carbon_tren_a_pila_y_tolva.txt", "1400");
    ASSERT_EQ(r.estado, 0) << r.errores;
    const double pila = Variable(r.json, 88);
    const double tolva_a = Variable(r.json, 84);
    EXPECT_GT(tolva_a, 40.0) << "mill A's bunker fills";
    EXPECT_GT(pila, 0.0);
    // What left the pile went into bunker A, twelve times its share of the pile.
    EXPECT_NEAR(tolva_a, 12 * (Pila_Del_Tren - pila), 0.05);
    for (int n : {85, 86, 87}) {
        EXPECT_EQ(Variable(r.json, n), 0.0) << n;
    }
    EXPECT_EQ(Numero(r.json, "Pedido_Carbon"), 0);
    EXPECT_EQ(Numero(r.json, "Carbon_A_Tolvas"), -1);
}

TEST(EscenariosCarbones, TrucksTippedStraightIntoTheBunkerTheAutomaticTripperServes) {
    const Resultado r = Escenario("carbon_camiones_a_tolva.txt", "960");
    ASSERT_EQ(r.estado, 0) << r.errores;
    // Twelve trucks and the one that leaves tipping, each 199 ticks of 0.025 %.
    EXPECT_NEAR(Variable(r.json, 85), 13 * 199 * 0.025, 0.05);
    EXPECT_EQ(Variable(r.json, 84), 0.0);
    EXPECT_EQ(Numero(r.json, "Tripper_Posicion"), 112);
    EXPECT_EQ(Numero(r.json, "Camiones_Descargados"), 13);
    EXPECT_EQ(Numero(r.json, "Camiones"), 0);
    EXPECT_TRUE(En_Cola(r.json, 55));
}

} // namespace
} // namespace brasalia
