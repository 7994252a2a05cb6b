// Training scenarios driven through brasalia-sim scripts, as a player would.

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

Resultado Escenario(const std::string& guion, const std::string& segundos, uint8_t modo) {
    std::ostringstream out, err;
    const int estado =
        Ejecuta_Sim({"--mode", std::to_string(modo), "--seed", "11", "--seconds", segundos,
                     "--script", std::string(BRASALIA_TESTS_DIR) + "/sim/escenarios/" + guion,
                     "--quiet", "--state-json", "-"},
                    out, err);
    return {estado, out.str(), err.str()};
}

// The value of variable n in the runner's dump.
double Variable(const std::string& json, int n) {
    const std::string clave = "{\"n\":" + std::to_string(n) + ",";
    const auto i = json.find(clave);
    const auto v = json.find("\"valor\":", i);
    return std::stod(json.substr(v + 8));
}

TEST(Escenarios, GasOilBurnersRaisePressureAndTemperatureFromCold) {
    const Resultado al_encender = Escenario("gasoil_en_frio.txt", "5", 0);
    ASSERT_EQ(al_encender.estado, 0) << al_encender.errores;
    EXPECT_EQ(Variable(al_encender.json, 1), 0.0);

    const Resultado r = Escenario("gasoil_en_frio.txt", "30", 0);
    ASSERT_EQ(r.estado, 0) << r.errores;
    EXPECT_EQ(r.json.find("\"alarmas_activas\":[36"), std::string::npos); // trip cleared
    EXPECT_NE(r.json.find("\"Cuenta_Gasoil\":[2,"), std::string::npos) << "two burners burn";
    const double presion = Variable(r.json, 1);
    const double temperatura = Variable(r.json, 2);
    EXPECT_GT(presion, 0.05);
    EXPECT_LT(presion, 0.11); // two gas-oil flames sustain at most 2 x 0.055
    EXPECT_GT(temperatura, 0.01);
    EXPECT_GT(Variable(r.json, 94), 0.0); // the gas-oil tank level shows
}

} // namespace
} // namespace brasalia
