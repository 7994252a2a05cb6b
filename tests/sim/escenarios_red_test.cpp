// The grid scenarios through brasalia-sim scripts: a coupled unit that follows a demand
// change, and one whose operator ignores it.

#include "escenario.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace brasalia {
namespace {

// The seed gives a demand change the three burners of the script can follow (the
// draws of every area at the start decide it).
Resultado Escenario(const std::string& guion, const std::string& segundos) {
    return brasalia::Escenario(guion, segundos, 1, 13);
}

bool Acoplado(const Resultado& r) {
    return r.json.at("acoplado").get<bool>();
}

TEST(Escenarios_Red, TheOperatorCouplesFollowsTheDemandAndStaysCoupledHalfAnHour) {
    // Just before the grid's demand change, 20 minutes after coupling.
    const Resultado antes = Escenario("red_seguir_demanda.txt", "1200");
    ASSERT_EQ(antes.estado, 0) << antes.errores;
    EXPECT_TRUE(Acoplado(antes));
    EXPECT_EQ(antes.Numero("Potencia_Maxima"), 60);
    EXPECT_TRUE(Contiene(antes.Lista("alarmas_activas"), 107)) << "the change is announced";

    const Resultado r = Escenario("red_seguir_demanda.txt", "1810");
    ASSERT_EQ(r.estado, 0) << r.errores;
    EXPECT_TRUE(Acoplado(r));
    const std::vector<int> alarmas = r.Lista("alarmas_activas");
    EXPECT_FALSE(Contiene(alarmas, 36)) << "no boiler trip";
    EXPECT_FALSE(Contiene(alarmas, 40)) << "no active deviation";
    EXPECT_TRUE(Contiene(alarmas, 108)) << "the offer is held below 300";
    const std::vector<int> cola = r.Lista("cola_llamadas");
    EXPECT_FALSE(Contiene(cola, 270));
    EXPECT_FALSE(Contiene(cola, 280));
    // The demand moved to its new target, within the offer, and the unit followed it.
    const double objetivo = r.Numero("Demanda_Objetivo");
    EXPECT_GE(objetivo, 51);
    EXPECT_LE(objetivo, 60);
    EXPECT_EQ(r.Variable(3), objetivo);
    EXPECT_LT(std::abs(r.Variable(20) - objetivo), 9);
    EXPECT_EQ(r.Numero("Tolerancia_Activa"), 1500);
}

TEST(Escenarios_Red, AnIgnoredDemandChangeTripsTheUnit) {
    const Resultado antes = Escenario("red_ignora_demanda.txt", "1200");
    ASSERT_EQ(antes.estado, 0) << antes.errores;
    EXPECT_TRUE(Acoplado(antes));

    const Resultado r = Escenario("red_ignora_demanda.txt", "1500");
    ASSERT_EQ(r.estado, 0) << r.errores;
    EXPECT_FALSE(Acoplado(r));
    const std::vector<int> cola = r.Lista("cola_llamadas");
    EXPECT_TRUE(Contiene(cola, 270) || Contiene(cola, 280));
    EXPECT_EQ(r.Variable(20), 0) << "nothing supplied once uncoupled";
}

} // namespace
} // namespace brasalia
