// The water and steam scenarios, driven through brasalia-sim scripts as a player
// would: the turbine brought back up to its coupling window, and a cold drum filled.

#include "escenario.h"
#include "sim/simulador.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace brasalia {
namespace {

Resultado Escenario(const std::string& guion, int segundos, uint8_t modo) {
    std::ostringstream out, err;
    const int estado = Ejecuta_Sim({"--mode", std::to_string(modo), "--seed", "11", "--seconds",
                                    std::to_string(segundos), "--script",
                                    std::string(BRASALIA_TESTS_DIR) + "/sim/escenarios/" + guion,
                                    "--quiet", "--state-json", "-"},
                                   out, err);
    return {estado, out.str(), err.str()};
}

double Variable(const std::string& json, int n) {
    const auto i = json.find("{\"n\":" + std::to_string(n) + ",");
    const auto v = json.find("\"valor\":", i);
    return std::stod(json.substr(v + 8));
}

// A whole-number state value of the dump, such as "Cuenta_Acoplar".
long Estado(const std::string& json, const std::string& nombre) {
    const auto i = json.find("\"" + nombre + "\":");
    EXPECT_NE(i, std::string::npos) << nombre;
    return std::stol(json.substr(i + nombre.size() + 3));
}

TEST(EscenariosAgua, TheTurbineComesBackUpAndItsCouplingWindowCloses) {
    const Resultado abierta = Escenario("turbina_a_acoplar.txt", 400, 1);
    ASSERT_EQ(abierta.estado, 0) << abierta.errores;
    const std::vector<int> mensajes = Lista(abierta.json, "cola_llamadas");
    EXPECT_TRUE(Contiene(mensajes, 107)) << "service-ejector steam announced";
    EXPECT_TRUE(Contiene(mensajes, 108)) << "MP steam announced";
    EXPECT_FALSE(Contiene(mensajes, 109)) << "the start-up ejector was in service";
    EXPECT_FALSE(Contiene(mensajes, 279));
    EXPECT_EQ(Estado(abierta.json, "Vapor_AP"), -1);
    EXPECT_EQ(Estado(abierta.json, "Vapor_MP"), -1);
    EXPECT_EQ(Estado(abierta.json, "Listo_Acoplar"), -1);
    EXPECT_EQ(Estado(abierta.json, "C_Acoplar_Visible"), -1);
    const long quedan = Estado(abierta.json, "Cuenta_Acoplar");
    EXPECT_GT(quedan, 250);
    EXPECT_LT(quedan, 320);
    // The water held its bands through it all, and the vacuum its best.
    EXPECT_GT(Variable(abierta.json, 0), 35);
    EXPECT_LE(Variable(abierta.json, 0), 60);
    EXPECT_GT(Variable(abierta.json, 23), 40);
    EXPECT_LE(Variable(abierta.json, 23), 70);
    EXPECT_EQ(Variable(abierta.json, 22), -100);
    const std::vector<int> alarmas = Lista(abierta.json, "alarmas_activas");
    for (int n : {5, 9, 11, 47, 48, 115, 119, 120}) {
        EXPECT_FALSE(Contiene(alarmas, n)) << "alarm " << n;
    }

    const Resultado cerrada = Escenario("turbina_a_acoplar.txt", 440, 1);
    ASSERT_EQ(cerrada.estado, 0) << cerrada.errores;
    EXPECT_TRUE(Contiene(Lista(cerrada.json, "cola_llamadas"), 279));
    EXPECT_EQ(Estado(cerrada.json, "Cuenta_Acoplar"), 0);
    EXPECT_NE(cerrada.json.find("\"acoplado\":false"), std::string::npos);
}

TEST(EscenariosAgua, AColdDrumIsFilledFromTheMakeUpSystemIntoItsBand) {
    const Resultado llenando = Escenario("calderin_desde_cero.txt", 400, 0);
    ASSERT_EQ(llenando.estado, 0) << llenando.errores;
    // 1/120 % a tick on the make-up's two paths: 33 % after 397 s of filling.
    EXPECT_NEAR(Variable(llenando.json, 0), 397.0 / 12, 0.01);
    const std::vector<int> bajo = Lista(llenando.json, "alarmas_activas");
    EXPECT_TRUE(Contiene(bajo, 42)) << "low drum level";
    EXPECT_FALSE(Contiene(bajo, 36)) << "the boiler may be fired with 20 % in the drum";

    const Resultado lleno = Escenario("calderin_desde_cero.txt", 500, 0);
    ASSERT_EQ(lleno.estado, 0) << lleno.errores;
    const double nivel = Variable(lleno.json, 0);
    EXPECT_GT(nivel, 35);
    EXPECT_LE(nivel, 60);
    const std::vector<int> alarmas = Lista(lleno.json, "alarmas_activas");
    EXPECT_FALSE(Contiene(alarmas, 42));
    EXPECT_FALSE(Contiene(alarmas, 78));
    EXPECT_EQ(Estado(lleno.json, "Llenar_Calderin"), 0);
    // A quarter of the water taken from the make-up tank.
    EXPECT_NEAR(Variable(lleno.json, 92), 80 - nivel / 4, 0.01);
}

} // namespace
} // namespace brasalia
