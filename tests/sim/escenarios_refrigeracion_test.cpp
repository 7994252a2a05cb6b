// The cooling brought up from a cold plant through brasalia-sim, as an operator would.

#include "base/nombres.h"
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

Resultado Escenario(const std::string& segundos) {
    std::ostringstream out, err;
    const int estado = Ejecuta_Sim(
        {"--mode", "0", "--seed", "5", "--seconds", segundos, "--script",
         std::string(BRASALIA_TESTS_DIR) + "/sim/escenarios/refrigeracion_desde_cero.txt",
         "--quiet", "--state-json", "-"},
        out, err);
    return {estado, out.str(), err.str()};
}

// The numbers of a list of the dump, such as "alarmas_activas" or "Lavando_Filtro".
std::vector<double> Lista(const std::string& json, const std::string& clave) {
    std::vector<double> numeros;
    const auto inicio = json.find("\"" + clave + "\":[");
    if (inicio == std::string::npos) {
        ADD_FAILURE() << "no list " << clave;
        return numeros;
    }
    std::istringstream lista(json.substr(inicio + clave.size() + 4));
    double n = 0;
    char separador = ',';
    while (separador == ',' && lista >> n) {
        numeros.push_back(n);
        lista >> separador;
    }
    return numeros;
}

double Campo(const std::string& json, const std::string& clave) {
    const auto i = json.find("\"" + clave + "\":");
    if (i == std::string::npos) {
        ADD_FAILURE() << "no field " << clave;
        return 0;
    }
    return std::stod(json.substr(i + clave.size() + 3));
}

double Variable(const std::string& json, int n) {
    const auto i = json.find("{\"n\":" + std::to_string(n) + ",");
    const auto v = json.find("\"valor\":", i);
    return std::stod(json.substr(v + 8));
}

bool Activa(const std::string& json, int alarma) {
    const auto activas = Lista(json, "alarmas_activas");
    return std::find(activas.begin(), activas.end(), alarma) != activas.end();
}

TEST(Escenarios_Refrigeracion, CirculatingWaterAndAuxiliaryCoolingSettleFromCold) {
    // Seven and a half minutes in, the tide has fallen to a quarter; two pumps with
    // two filters washing still give more than the full flow.
    const Resultado alta = Escenario("450");
    ASSERT_EQ(alta.estado, 0) << alta.errores;
    EXPECT_NEAR(Campo(alta.json, "Marea"), 100 - 449 / 6.0, 0.01);
    EXPECT_EQ(Variable(alta.json, var::Caudal_Agua_Circulacion), 100);

    // At low tide each pump loses 25 and each washing filter 15 a pump:
    // 200 - 50 - 60 = 90, the filters being washed clean.
    const Resultado r = Escenario("900");
    ASSERT_EQ(r.estado, 0) << r.errores;
    EXPECT_EQ(Campo(r.json, "Marea"), 0);
    EXPECT_EQ(Campo(r.json, "Estado_Marea"), 0);
    EXPECT_EQ(Variable(r.json, var::Presion_Dif_Filtro_Refrig_Princ), 0);
    EXPECT_EQ(Variable(r.json, var::Caudal_Agua_Circulacion), 90);
    const auto lavando = Lista(r.json, "Lavando_Filtro");
    EXPECT_EQ(std::count(lavando.begin(), lavando.end(), 0.0), 1) << "two wash, one filters";
    // The auxiliary water holds the motors' coolant at 25 and the tank drains slowly.
    EXPECT_EQ(Variable(r.json, var::Temperatura_Agua_Refrig_Aux), 25);
    EXPECT_GT(Variable(r.json, var::Nivel_Tanque_Refrig_Auxiliar), 60);
    EXPECT_LT(Variable(r.json, var::Nivel_Tanque_Refrig_Auxiliar), 80);
    // With the boiler cold the oil has come down to 25.
    EXPECT_EQ(Variable(r.json, var::Temperatura_Aceite_Turbina), 25);
    for (const int alarma :
         {alarma::Sin_Bomba_Agua_Circulacion, alarma::Sin_Rejillas_Agua_Circulacion,
          alarma::Bajo_Caudal_Agua_Circulacion, alarma::Alta_Presion_Difer_Filtro_Ref_Pr,
          alarma::Sin_Bomba_Refuerzo_Refr_Pr, alarma::Sin_Bomba_Refrig_Auxiliar,
          alarma::Temperatura_Agua_Refrig_Aux}) {
        EXPECT_FALSE(Activa(r.json, alarma)) << alarma;
    }
}

} // namespace
} // namespace brasalia
