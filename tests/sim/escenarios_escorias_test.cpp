// Slag scenario driven through a brasalia-sim script, as a player would let it happen:
// a coupled unit at load that is never soot-blown and whose slag is never collected.

#include "escenario.h"
#include "sim/simulador.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace brasalia {
namespace {

Resultado Escenario(int segundos) {
    std::ostringstream out, err;
    const int estado = Ejecuta_Sim(
        {"--mode", "1", "--seed", "11", "--seconds", std::to_string(segundos), "--script",
         std::string(BRASALIA_TESTS_DIR) + "/sim/escenarios/escoria_sin_soplar.txt", "--quiet",
         "--state-json", "-"},
        out, err);
    return {estado, out.str(), err.str()};
}

TEST(Escenarios_Escorias, UnblownSlagRaisesItsAlarmsFillsTheHearthAndTripsTheBoiler) {
    // Two minutes in: the sections are slagged, silo 1 has stopped the slag line.
    const Resultado pronto = Escenario(120);
    ASSERT_EQ(pronto.estado, 0) << pronto.errores;
    const auto activas = Lista(pronto.json, "alarmas_activas");
    EXPECT_TRUE(Contiene(activas, 102)) << "ESCORIAS EN CALDERA";
    EXPECT_TRUE(Contiene(activas, 65)) << "SISTEMA SOPLADO EN MODO MANUAL";
    EXPECT_TRUE(Contiene(activas, 31)) << "ALTO NIVEL SILO ESCORIAS";
    EXPECT_TRUE(Contiene(activas, 139)) << "ELEVADORES PARADOS";
    EXPECT_TRUE(Contiene(activas, 103)) << "CINTA ARRASTRE ESCORIA PARADA";
    EXPECT_TRUE(Contiene(activas, 67)) << "TRITURADOR PARADO";
    EXPECT_FALSE(Contiene(activas, 66));
    const auto silos = pronto.json.find("\"Silos_Escoria\":[");
    ASSERT_NE(silos, std::string::npos);
    EXPECT_GT(std::stod(pronto.json.substr(silos + 17)), 95.0);

    // The hearth fills: high, then very high.
    const Resultado alto = Escenario(450);
    ASSERT_EQ(alto.estado, 0) << alto.errores;
    EXPECT_TRUE(Contiene(Lista(alto.json, "alarmas_activas"), 66))
        << "ALTO NIVEL DE ESCORIA CENICERO";
    const Resultado muy_alto = Escenario(700);
    ASSERT_EQ(muy_alto.estado, 0) << muy_alto.errores;
    const auto activas_700 = Lista(muy_alto.json, "alarmas_activas");
    EXPECT_TRUE(Contiene(activas_700, 30)) << "MUY ALTO NIVEL DE ESCORIA CENICERO";
    EXPECT_FALSE(Contiene(activas_700, 66));
    EXPECT_FALSE(Contiene(Lista(muy_alto.json, "cola_llamadas"), 278));
    // Thirty full sections take 3 ticks a tick off the time before the leaks, besides
    // the tick that passes.
    EXPECT_NEAR(Numero(alto.json, "Tiempo_Fugas") - Numero(muy_alto.json, "Tiempo_Fugas"),
                250 * 10 * (3 + 1), 1);

    // Past 95 the coupled boiler trips.
    const Resultado disparo = Escenario(800);
    ASSERT_EQ(disparo.estado, 0) << disparo.errores;
    EXPECT_TRUE(Contiene(Lista(disparo.json, "cola_llamadas"), 278));
    EXPECT_TRUE(Contiene(Lista(disparo.json, "alarmas_activas"), 36)) << "DISPARO DE CALDERA";
    EXPECT_NE(disparo.json.find("\"acoplado\":false"), std::string::npos);
    EXPECT_GT(Numero(disparo.json, "Nivel_Cenicero"), 95.0);
}

} // namespace
} // namespace brasalia
