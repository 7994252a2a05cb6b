// An hour through brasalia-sim: staff, auxiliaries and energy move the balance as the
// accounts compute it, in a cold plant and in a unit on the grid.

#include "escenario.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace brasalia {
namespace {

Resultado Escenario(const std::string& guion, int modo, const std::string& tiempo) {
    Resultado r = brasalia::Escenario(guion, tiempo, modo, 11);
    EXPECT_EQ(r.estado, 0) << r.errores;
    return r;
}

// The accounts add up, and the balance is the capital plus sales less costs.
void Cuentas_Cuadran(const Resultado& j) {
    double gastos = 0;
    for (const char* cuenta :
         {"Gasto_Carbon_Tren", "Gasto_Carbon_Camion", "Gasto_Fuel", "Gasto_Gasoil", "Gasto_Agua",
          "Gasto_Hidrogeno", "Gasto_Caliza", "Gasto_Laboratorio", "Gasto_Averias", "Gasto_Personal",
          "Coste_Consumo_Auxiliar"}) {
        gastos += j.Numero(cuenta);
    }
    EXPECT_NEAR(j.Numero("Gasto_Total"), gastos, 1e-9);
    double ventas = 0;
    for (const char* cuenta : {"Venta_Yeso", "Venta_Escoria", "Venta_Ceniza_Camion",
                               "Venta_Ceniza_Silo", "Venta_Energia"}) {
        ventas += j.Numero(cuenta);
    }
    EXPECT_NEAR(j.Numero("Venta_Total"), ventas, 1e-9);
    EXPECT_NEAR(j.Numero("Balance"), 5000 + ventas - gastos, 1e-9);
}

TEST(EscenariosEconomia, UnaHoraEnFrioCuentaPersonalYAuxiliares) {
    const Resultado j = Escenario("hora_en_frio.txt", 0, "1:00:03");
    ASSERT_EQ(j.json.at("reloj").at("horas"), 1);
    EXPECT_EQ(j.json.at("acoplado"), false);

    // Staff: 2 a minute.
    EXPECT_EQ(j.Numero("Gasto_Personal"), 120);
    // Auxiliaries: both pumps ran from the tick after the order to the end, at the rate
    // of their size.
    const double ticks = 36030 - 20;
    EXPECT_NEAR(j.Numero("Coste_Consumo_Auxiliar"),
                (j.Numero("Coste_Aux_10") + j.Numero("Coste_Aux_15")) * ticks, 1e-9);
    EXPECT_NEAR(j.Numero("Coste_Aux_10"), 2 * 5 * 0.01 / 36000, 1e-15);
    // Uncoupled nothing is sold, and staff and auxiliaries are all the costs.
    EXPECT_EQ(j.Numero("Venta_Energia"), 0);
    EXPECT_EQ(j.Numero("Contador_MWh"), 0);
    EXPECT_NEAR(j.Numero("Gasto_Total"), 120 + j.Numero("Coste_Consumo_Auxiliar"), 1e-9);
    Cuentas_Cuadran(j);
    EXPECT_EQ(j.Numero("Ver_Precios"), 0); // looked at the prices and back
    EXPECT_EQ(j.Numero("Aviso_Pendiente"), 0);
}

TEST(EscenariosEconomia, UnaHoraAcopladoCuentaPersonalAuxiliaresYEnergia) {
    // Before the grid's first demand change (at 40 min), soon after it, and at the end.
    const Resultado antes = Escenario("hora_acoplado.txt", 1, "0:38:00");
    const Resultado despues = Escenario("hora_acoplado.txt", 1, "0:45:00");
    const Resultado j = Escenario("hora_acoplado.txt", 1, "1:00:03");
    ASSERT_EQ(j.json.at("reloj").at("horas"), 1);
    EXPECT_EQ(j.json.at("acoplado"), true);

    // Staff: 2 a minute on top of the 120 of the start-up already made.
    EXPECT_EQ(j.Numero("Gasto_Personal"), 120 + 120);

    // Energy, sold at the effective price: four fields out take 2 % each. Each second
    // the meter rounds what it counts to its fourth decimal.
    const double cuatro_campos = std::pow(0.98, 4);
    const double redondeo = 0.5 / 10000;
    const double precio_antes = antes.Numero("Precio_Venta_Actual");
    EXPECT_NEAR(precio_antes, 5 * cuatro_campos, 1e-12);
    const double vendido_antes = antes.Numero("Contador_MWh") / 10000;
    EXPECT_GT(vendido_antes, 25) << "about 46 MW for 38 minutes";
    EXPECT_NEAR(antes.Numero("Venta_Energia"), vendido_antes * precio_antes,
                (38 * 60 - 1) * redondeo * precio_antes);
    // The demand change set a new sale price, halved as the offer is not 300 MW.
    const double precio = j.Numero("Precio_Venta_Actual");
    EXPECT_LE(j.Numero("Precio_Venta"), 8 / 2) << "half of the dearest energy at most";
    EXPECT_EQ(despues.Numero("Precio_Venta"), j.Numero("Precio_Venta"));
    EXPECT_NEAR(precio, j.Numero("Precio_Venta") * cuatro_campos, 1e-12);
    const double vendido = (j.Numero("Contador_MWh") - despues.Numero("Contador_MWh")) / 10000;
    EXPECT_NEAR(j.Numero("Venta_Energia") - despues.Numero("Venta_Energia"), vendido * precio,
                (3603 - 2700) * redondeo * precio);

    // Auxiliaries: with prices and machines steady, each tick costs a whole number of
    // the smallest auxiliary's share.
    const double por_tick =
        (j.Numero("Coste_Consumo_Auxiliar") - despues.Numero("Coste_Consumo_Auxiliar")) /
        (36030 - 27000) / j.Numero("Coste_Aux_5");
    EXPECT_GT(por_tick, 100);
    EXPECT_NEAR(por_tick, std::round(por_tick), 1e-6);

    Cuentas_Cuadran(j);
    EXPECT_EQ(j.Numero("Ver_Precios"), 0); // looked at the prices and back
    EXPECT_EQ(j.Numero("Aviso_Pendiente"), 0);
}

} // namespace
} // namespace brasalia
