// Slag scenario driven through a brasalia-sim script, as a player would let it happen:
// a coupled unit at load that is never soot-blown and whose slag is never collected.

#include "escenario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brasalia {
namespace {

Resultado Escenario(int segundos) {
    return brasalia::Escenario("escoria_sin_soplar.txt", std::to_string(segundos), 1, 11);
}

TEST(Escenarios_Escorias, UnblownSlagRaisesItsAlarmsFillsTheHearthAndTripsTheBoiler) {
    // Two minutes in: the sections are slagged, silo 1 has stopped the slag line.
    const Resultado pronto = Escenario(120);
    ASSERT_EQ(pronto.estado, 0) << pronto.errores;
    const auto activas = pronto.Lista("alarmas_activas");
    EXPECT_TRUE(Contiene(activas, 102)) << "ESCORIAS EN CALDERA";
    EXPECT_TRUE(Contiene(activas, 65)) << "SISTEMA SOPLADO EN MODO MANUAL";
    EXPECT_TRUE(Contiene(activas, 31)) << "ALTO NIVEL SILO ESCORIAS";
    EXPECT_TRUE(Contiene(activas, 139)) << "ELEVADORES PARADOS";
    EXPECT_TRUE(Contiene(activas, 103)) << "CINTA ARRASTRE ESCORIA PARADA";
    EXPECT_TRUE(Contiene(activas, 67)) << "TRITURADOR PARADO";
    EXPECT_FALSE(Contiene(activas, 66));
    EXPECT_GT(pronto.Estado("Silos_Escoria").at(0).get<double>(), 95.0);

    // The hearth fills: high, then very high.
    const Resultado alto = Escenario(450);
    ASSERT_EQ(alto.estado, 0) << alto.errores;
    EXPECT_TRUE(Contiene(alto.Lista("alarmas_activas"), 66)) << "ALTO NIVEL DE ESCORIA CENICERO";
    const Resultado muy_alto = Escenario(700);
    ASSERT_EQ(muy_alto.estado, 0) << muy_alto.errores;
    const auto activas_700 = muy_alto.Lista("alarmas_activas");
    EXPECT_TRUE(Contiene(activas_700, 30)) << "MUY ALTO NIVEL DE ESCORIA CENICERO";
    EXPECT_FALSE(Contiene(activas_700, 66));
    EXPECT_FALSE(Contiene(muy_alto.Lista("cola_llamadas"), 278));
    // Thirty full sections take 3 ticks a tick off the time before the leaks, besides
    // the tick that passes.
    EXPECT_NEAR(alto.Numero("Tiempo_Fugas") - muy_alto.Numero("Tiempo_Fugas"), 250 * 10 * (3 + 1),
                1);

    // Past 95 the coupled boiler trips.
    const Resultado disparo = Escenario(800);
    ASSERT_EQ(disparo.estado, 0) << disparo.errores;
    EXPECT_TRUE(Contiene(disparo.Lista("cola_llamadas"), 278));
    EXPECT_TRUE(Contiene(disparo.Lista("alarmas_activas"), 36)) << "DISPARO DE CALDERA";
    EXPECT_EQ(disparo.json.at("acoplado"), false);
    EXPECT_GT(disparo.Numero("Nivel_Cenicero"), 95.0);
}

} // namespace
} // namespace brasalia
