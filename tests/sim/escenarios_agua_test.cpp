// The water and steam scenarios, driven through brasalia-sim scripts as a player
// would: the turbine brought back up to its coupling window, and a cold drum filled.

#include "escenario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brasalia {
namespace {

Resultado Escenario(const std::string& guion, int segundos, int modo) {
    return brasalia::Escenario(guion, std::to_string(segundos), modo, 11);
}

TEST(EscenariosAgua, TheTurbineComesBackUpAndItsCouplingWindowCloses) {
    const Resultado abierta = Escenario("turbina_a_acoplar.txt", 400, 1);
    ASSERT_EQ(abierta.estado, 0) << abierta.errores;
    const std::vector<int> mensajes = abierta.Lista("cola_llamadas");
    EXPECT_TRUE(Contiene(mensajes, 107)) << "service-ejector steam announced";
    EXPECT_TRUE(Contiene(mensajes, 108)) << "MP steam announced";
    EXPECT_FALSE(Contiene(mensajes, 109)) << "the start-up ejector was in service";
    EXPECT_FALSE(Contiene(mensajes, 279));
    EXPECT_EQ(abierta.Numero("Vapor_AP"), -1);
    EXPECT_EQ(abierta.Numero("Vapor_MP"), -1);
    EXPECT_EQ(abierta.Numero("Listo_Acoplar"), -1);
    EXPECT_EQ(abierta.Numero("C_Acoplar_Visible"), -1);
    const long quedan = abierta.Numero("Cuenta_Acoplar");
    EXPECT_GT(quedan, 250);
    EXPECT_LT(quedan, 320);
    // The water held its bands through it all, and the vacuum its best.
    EXPECT_GT(abierta.Variable(0), 35);
    EXPECT_LE(abierta.Variable(0), 60);
    EXPECT_GT(abierta.Variable(23), 40);
    EXPECT_LE(abierta.Variable(23), 70);
    EXPECT_EQ(abierta.Variable(22), -100);
    const std::vector<int> alarmas = abierta.Lista("alarmas_activas");
    for (int n : {5, 9, 11, 47, 48, 115, 119, 120}) {
        EXPECT_FALSE(Contiene(alarmas, n)) << "alarm " << n;
    }

    const Resultado cerrada = Escenario("turbina_a_acoplar.txt", 440, 1);
    ASSERT_EQ(cerrada.estado, 0) << cerrada.errores;
    EXPECT_TRUE(Contiene(cerrada.Lista("cola_llamadas"), 279));
    EXPECT_EQ(cerrada.Numero("Cuenta_Acoplar"), 0);
    EXPECT_EQ(cerrada.json.at("acoplado"), false);
}

TEST(EscenariosAgua, AColdDrumIsFilledFromTheMakeUpSystemIntoItsBand) {
    const Resultado llenando = Escenario("calderin_desde_cero.txt", 400, 0);
    ASSERT_EQ(llenando.estado, 0) << llenando.errores;
    // 1/120 % a tick on the make-up's two paths: 33 % after 397 s of filling.
    EXPECT_NEAR(llenando.Variable(0), 397.0 / 12, 0.01);
    const std::vector<int> bajo = llenando.Lista("alarmas_activas");
    EXPECT_TRUE(Contiene(bajo, 42)) << "low drum level";
    EXPECT_FALSE(Contiene(bajo, 36)) << "the boiler may be fired with 20 % in the drum";

    const Resultado lleno = Escenario("calderin_desde_cero.txt", 500, 0);
    ASSERT_EQ(lleno.estado, 0) << lleno.errores;
    const double nivel = lleno.Variable(0);
    EXPECT_GT(nivel, 35);
    EXPECT_LE(nivel, 60);
    const std::vector<int> alarmas = lleno.Lista("alarmas_activas");
    EXPECT_FALSE(Contiene(alarmas, 42));
    EXPECT_FALSE(Contiene(alarmas, 78));
    EXPECT_EQ(lleno.Numero("Llenar_Calderin"), 0);
    // A quarter of the water taken from the make-up tank.
    EXPECT_NEAR(lleno.Variable(92), 80 - nivel / 4, 0.01);
}

} // namespace
} // namespace brasalia
