// An hour on the grid through brasalia-sim: staff, auxiliaries and energy move the
// balance as the accounts compute it.

#include "sim/simulador.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace brasalia {
namespace {

// The first number stored under "name" in the runner's dump.
double Valor(const std::string& json, const std::string& nombre) {
    const std::string clave = "\"" + nombre + "\":";
    const auto i = json.find(clave);
    EXPECT_NE(i, std::string::npos) << nombre;
    return i == std::string::npos ? std::nan("") : std::stod(json.substr(i + clave.size()));
}

TEST(EscenariosEconomia, UnaHoraAcopladoCuentaPersonalAuxiliaresYEnergia) {
    std::ostringstream salida, errores;
    const int estado =
        Ejecuta_Sim({"--mode", "0", "--seed", "11", "--seconds", "1:00:03", "--script",
                     std::string(BRASALIA_TESTS_DIR) + "/sim/escenarios/hora_acoplado.txt",
                     "--quiet", "--state-json", "-"},
                    salida, errores);
    ASSERT_EQ(estado, 0) << errores.str();
    const std::string j = salida.str();
    ASSERT_EQ(Valor(j, "horas"), 1);
    EXPECT_EQ(j.find("\"acoplado\":true"), j.find("\"acoplado\":"));

    // Staff: 2 a minute.
    EXPECT_EQ(Valor(j, "Gasto_Personal"), 120);
    // Auxiliaries: both pumps ran from the tick after the order to the end, at the rate
    // of their size.
    const double ticks = 36030 - 20;
    EXPECT_NEAR(Valor(j, "Coste_Consumo_Auxiliar"),
                (Valor(j, "Coste_Aux_10") + Valor(j, "Coste_Aux_15")) * ticks, 1e-9);
    EXPECT_NEAR(Valor(j, "Coste_Aux_10"), 2 * 5 * 0.01 / 36000, 1e-15);
    // Energy: sold at the effective price, eight fields of a cold plant off.
    const double precio = Valor(j, "Precio_Venta_Actual");
    EXPECT_NEAR(precio, 5 * std::pow(0.98, 8), 1e-12);
    EXPECT_NEAR(Valor(j, "Venta_Energia"), Valor(j, "Contador_MWh") / 10000 * precio, 1e-3);
    // The balance of it all.
    const double gastos = Valor(j, "Gasto_Total");
    EXPECT_NEAR(gastos, 120 + Valor(j, "Coste_Consumo_Auxiliar"), 1e-9);
    EXPECT_NEAR(Valor(j, "Balance"), 5000 + Valor(j, "Venta_Total") - gastos, 1e-9);
    EXPECT_EQ(Valor(j, "Ver_Precios"), 0); // looked at the prices and back
    EXPECT_EQ(Valor(j, "Aviso_Pendiente"), 0);
}

} // namespace
} // namespace brasalia
