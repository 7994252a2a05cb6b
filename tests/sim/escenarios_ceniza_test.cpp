// Precipitator and ash scenarios driven through brasalia-sim scripts, as a player
// would: switching fields off at load, and emptying hoppers into the silo.

#include "escenario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brasalia {
namespace {

Resultado Escenario(const std::string& guion, int segundos) {
    return brasalia::Escenario(guion, std::to_string(segundos), 1, 11);
}

// The levels of the sixteen ash hoppers.
std::vector<double> Niveles_Tolvas(const Resultado& r) {
    std::vector<double> niveles;
    for (const auto& tolva : r.Estado("Tolvas_Ceniza")) {
        niveles.push_back(tolva.at("Nivel").get<double>());
    }
    return niveles;
}

TEST(Escenarios_Ceniza, FieldsSwitchedOffAtLoadRaiseOpacityLimitTheLoadAndTripTheBoiler) {
    // All fields on: 0.2^4 of the dust leaves.
    const Resultado limpio = Escenario("opacidad_campos.txt", 15);
    ASSERT_EQ(limpio.estado, 0) << limpio.errores;
    EXPECT_LT(limpio.Numero("Polvo_Residual"), 0.2);
    EXPECT_FALSE(Contiene(limpio.Lista("alarmas_activas"), 57));
    EXPECT_FALSE(Contiene(limpio.Lista("alarmas_activas"), 21));
    EXPECT_EQ(limpio.Numero("Potencia_Maxima"), 300);

    const Resultado alta = Escenario("opacidad_campos.txt", 25);
    ASSERT_EQ(alta.estado, 0) << alta.errores;
    const auto activas_alta = alta.Lista("alarmas_activas");
    EXPECT_TRUE(Contiene(activas_alta, 57)) << "ALTA OPACIDAD";
    EXPECT_FALSE(Contiene(activas_alta, 21));
    EXPECT_TRUE(Contiene(activas_alta, 99)) << "ALGUN CAMPO QUITADO";
    EXPECT_EQ(alta.Numero("Potencia_Maxima"), 300);

    const Resultado limitada = Escenario("opacidad_campos.txt", 35);
    ASSERT_EQ(limitada.estado, 0) << limitada.errores;
    EXPECT_TRUE(Contiene(limitada.Lista("alarmas_activas"), 21)) << "MUY ALTA OPACIDAD";
    // 7.2 % passes: Int(400 / 7.2) x 3.6.
    EXPECT_EQ(limitada.Numero("Potencia_Emisiones"), 198);
    EXPECT_EQ(limitada.Numero("Potencia_Maxima"), 198);
    EXPECT_FALSE(Contiene(limitada.Lista("cola_llamadas"), 277));
    EXPECT_FALSE(Contiene(limitada.Lista("alarmas_activas"), 36));

    const Resultado disparo = Escenario("opacidad_campos.txt", 45);
    ASSERT_EQ(disparo.estado, 0) << disparo.errores;
    EXPECT_EQ(disparo.Numero("Potencia_Maxima"), 14);
    EXPECT_TRUE(Contiene(disparo.Lista("cola_llamadas"), 277));
    EXPECT_TRUE(Contiene(disparo.Lista("alarmas_activas"), 36)) << "DISPARO DE CALDERA";
}

TEST(Escenarios_Ceniza, TheLoopsEmptyTheHoppersIntoTheSilo) {
    const Resultado r = Escenario("extraccion_ceniza.txt", 600);
    ASSERT_EQ(r.estado, 0) << r.errores;
    const std::vector<double> niveles = Niveles_Tolvas(r);
    ASSERT_EQ(niveles.size(), 16u);
    // Each of the three hoppers held 60: 6 % of the silo each.
    EXPECT_GT(r.Numero("Nivel_Silo_Cenizas"), 18.0);
    EXPECT_LT(niveles[5], 2.0);
    EXPECT_LT(niveles[9], 2.0);
    EXPECT_LT(niveles[0], 10.0) << "emptied once, then filling again with dust";
    // Loop A went once round and stopped; loop B, in a loop, runs on.
    EXPECT_EQ(r.Estado("Extractores_Ceniza").at(0).at("Marcha"), 0);
    EXPECT_EQ(r.Numero("Bucle_B_Activo"), -1);
    EXPECT_EQ(r.Numero("Bucle_A_Activo"), 0);
}

} // namespace
} // namespace brasalia
