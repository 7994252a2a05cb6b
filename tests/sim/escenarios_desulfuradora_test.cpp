// The desulphurisation plant driven through a brasalia-sim script, as a player would:
// at load with recirculation and oxidation running the SO2 stays low while limestone
// is delivered; with both recirculation pumps stopped it climbs to the alarm and the
// boiler trips.

#include "escenario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brasalia {
namespace {

Resultado Escenario(const std::string& guion, int segundos) {
    return brasalia::Escenario(guion, std::to_string(segundos), 1, 21);
}

TEST(Escenarios_Desulfuradora, RecirculationHoldsSo2LowAndLosingItTripsTheBoiler) {
    // At load, limestone tipped and lifted into the silo; SO2 held at about 10.
    const Resultado bien = Escenario("desulfuradora_so2.txt", 75);
    ASSERT_EQ(bien.estado, 0) << bien.errores;
    EXPECT_LT(bien.Numero("SO2_Salida"), 25);
    EXPECT_GT(bien.Numero("SO2_Salida"), 5);
    EXPECT_FALSE(Contiene(bien.Lista("alarmas_activas"), 22));
    EXPECT_GT(bien.Numero("Silo_Caliza"), 52) << "the truck's limestone reached the silo";
    EXPECT_EQ(bien.Numero("Produciendo_Yeso"), -1);

    // Both recirculation pumps stopped at 80 s: alarm 60, SO2 past 25 within a minute
    // or so, alarm 22.
    const Resultado alto = Escenario("desulfuradora_so2.txt", 160);
    ASSERT_EQ(alto.estado, 0) << alto.errores;
    const auto activas = alto.Lista("alarmas_activas");
    EXPECT_TRUE(Contiene(activas, 60)) << "NINGUNA BOMBA DE RECIRCULACION";
    EXPECT_TRUE(Contiene(activas, 22)) << "ALTO NIVEL DE S02";
    EXPECT_GT(alto.Numero("SO2_Salida"), 25);
    EXPECT_FALSE(Contiene(activas, 36));
    EXPECT_FALSE(Contiene(alto.Lista("cola_llamadas"), 276));

    // 150 s above the limit: message 276 and the boiler trip.
    const Resultado disparo = Escenario("desulfuradora_so2.txt", 330);
    ASSERT_EQ(disparo.estado, 0) << disparo.errores;
    EXPECT_TRUE(Contiene(disparo.Lista("cola_llamadas"), 276));
    EXPECT_TRUE(Contiene(disparo.Lista("alarmas_activas"), 36)) << "DISPARO DE CALDERA";
}

} // namespace
} // namespace brasalia
