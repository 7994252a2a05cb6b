// Training scenarios driven through brasalia-sim scripts, as a player would.

#include "sim/simulador.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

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

// The numbers of a list of the runner's dump, such as "alarmas_activas".
std::vector<int> Lista(const std::string& json, const std::string& clave) {
    std::vector<int> numeros;
    const auto inicio = json.find("\"" + clave + "\":[");
    if (inicio == std::string::npos) {
        ADD_FAILURE() << "no list " << clave;
        return numeros;
    }
    std::istringstream lista(json.substr(inicio + clave.size() + 4));
    int n = 0;
    char separador = ',';
    while (separador == ',' && lista >> n) {
        numeros.push_back(n);
        lista >> separador;
    }
    return numeros;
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
    const std::vector<int> activas = Lista(r.json, "alarmas_activas");
    EXPECT_FALSE(activas.empty());
    EXPECT_EQ(std::count(activas.begin(), activas.end(), 36), 0) << "the trip cleared";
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
