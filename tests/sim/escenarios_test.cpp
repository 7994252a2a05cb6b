// Training scenarios driven through brasalia-sim scripts, as a player would.

#include "escenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace brasalia {
namespace {

Resultado Escenario(const std::string& guion, const std::string& segundos, int modo) {
    return brasalia::Escenario(guion, segundos, modo, 11);
}

TEST(Escenarios, GasOilBurnersRaisePressureAndTemperatureFromCold) {
    const Resultado al_encender = Escenario("gasoil_en_frio.txt", "5", 0);
    ASSERT_EQ(al_encender.estado, 0) << al_encender.errores;
    EXPECT_EQ(al_encender.Variable(1), 0.0);

    const Resultado r = Escenario("gasoil_en_frio.txt", "30", 0);
    ASSERT_EQ(r.estado, 0) << r.errores;
    const std::vector<int> activas = r.Lista("alarmas_activas");
    EXPECT_FALSE(activas.empty());
    EXPECT_EQ(std::count(activas.begin(), activas.end(), 36), 0) << "the trip cleared";
    EXPECT_EQ(r.Estado("Cuenta_Gasoil").at(0), 2) << "two burners burn";
    const double presion = r.Variable(1);
    const double temperatura = r.Variable(2);
    EXPECT_GT(presion, 0.05);
    EXPECT_LT(presion, 0.11); // two gas-oil flames sustain at most 2 x 0.055
    EXPECT_GT(temperatura, 0.01);
    EXPECT_GT(r.Variable(94), 0.0); // the gas-oil tank level shows
}

} // namespace
} // namespace brasalia
