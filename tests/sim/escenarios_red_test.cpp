// The grid scenarios through brasalia-sim scripts: a coupled unit that follows a demand
// change, and one whose operator ignores it.

#include "escenario.h"
#include "sim/simulador.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace brasalia {
namespace {

// The seed gives a demand change the three burners of the script can follow (the
// draws of every area at the start decide it).
Resultado Escenario(const std::string& guion, const std::string& segundos) {
    std::ostringstream out, err;
    const int estado =
        Ejecuta_Sim({"--mode", "1", "--seed", "13", "--seconds", segundos, "--script",
                     std::string(BRASALIA_TESTS_DIR) + "/sim/escenarios/" + guion, "--quiet",
                     "--state-json", "-"},
                    out, err);
    return {estado, out.str(), err.str()};
}

double Variable(const std::string& json, int n) {
    const auto i = json.find("{\"n\":" + std::to_string(n) + ",");
    const auto v = json.find("\"valor\":", i);
    return std::stod(json.substr(v + 8));
}

// A plain number of the store under "estado".
double Estado(const std::string& json, const std::string& nombre) {
    const auto i = json.find("\"" + nombre + "\":", json.find("\"estado\":"));
    return std::stod(json.substr(i + nombre.size() + 3));
}

bool Acoplado(const std::string& json) {
    return json.find("\"acoplado\":true") != std::string::npos;
}

TEST(Escenarios_Red, TheOperatorCouplesFollowsTheDemandAndStaysCoupledHalfAnHour) {
    // Just before the grid's demand change, 20 minutes after coupling.
    const Resultado antes = Escenario("red_seguir_demanda.txt", "1200");
    ASSERT_EQ(antes.estado, 0) << antes.errores;
    EXPECT_TRUE(Acoplado(antes.json));
    EXPECT_EQ(Estado(antes.json, "Potencia_Maxima"), 60);
    EXPECT_TRUE(Contiene(Lista(antes.json, "alarmas_activas"), 107)) << "the change is announced";

    const Resultado r = Escenario("red_seguir_demanda.txt", "1810");
    ASSERT_EQ(r.estado, 0) << r.errores;
    EXPECT_TRUE(Acoplado(r.json));
    const std::vector<int> alarmas = Lista(r.json, "alarmas_activas");
    EXPECT_FALSE(Contiene(alarmas, 36)) << "no boiler trip";
    EXPECT_FALSE(Contiene(alarmas, 40)) << "no active deviation";
    EXPECT_TRUE(Contiene(alarmas, 108)) << "the offer is held below 300";
    const std::vector<int> cola = Lista(r.json, "cola_llamadas");
    EXPECT_FALSE(Contiene(cola, 270));
    EXPECT_FALSE(Contiene(cola, 280));
    // The demand moved to its new target, within the offer, and the unit followed it.
    const double objetivo = Estado(r.json, "Demanda_Objetivo");
    EXPECT_GE(objetivo, 51);
    EXPECT_LE(objetivo, 60);
    EXPECT_EQ(Variable(r.json, 3), objetivo);
    EXPECT_LT(std::abs(Variable(r.json, 20) - objetivo), 9);
    EXPECT_EQ(Estado(r.json, "Tolerancia_Activa"), 1500);
}

TEST(Escenarios_Red, AnIgnoredDemandChangeTripsTheUnit) {
    const Resultado antes = Escenario("red_ignora_demanda.txt", "1200");
    ASSERT_EQ(antes.estado, 0) << antes.errores;
    EXPECT_TRUE(Acoplado(antes.json));

    const Resultado r = Escenario("red_ignora_demanda.txt", "1500");
    ASSERT_EQ(r.estado, 0) << r.errores;
    EXPECT_FALSE(Acoplado(r.json));
    const std::vector<int> cola = Lista(r.json, "cola_llamadas");
    EXPECT_TRUE(Contiene(cola, 270) || Contiene(cola, 280));
    EXPECT_EQ(Variable(r.json, 20), 0) << "nothing supplied once uncoupled";
}

} // namespace
} // namespace brasalia
