// The cooling brought up from a cold plant through brasalia-sim, as an operator would.

#include "base/nombres.h"
#include "escenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace brasalia {
namespace {

Resultado Escenario(const std::string& segundos) {
    return brasalia::Escenario("refrigeracion_desde_cero.txt", segundos, 0, 5);
}

TEST(Escenarios_Refrigeracion, CirculatingWaterAndAuxiliaryCoolingSettleFromCold) {
    // Seven and a half minutes in, the tide has fallen to a quarter; two pumps with
    // two filters washing still give more than the full flow.
    const Resultado alta = Escenario("450");
    ASSERT_EQ(alta.estado, 0) << alta.errores;
    EXPECT_NEAR(alta.Numero("Marea"), 100 - 449 / 6.0, 0.01);
    EXPECT_EQ(alta.Variable(var::Caudal_Agua_Circulacion), 100);

    // At low tide each pump loses 25 and each washing filter 15 a pump:
    // 200 - 50 - 60 = 90, the filters being washed clean.
    const Resultado r = Escenario("900");
    ASSERT_EQ(r.estado, 0) << r.errores;
    EXPECT_EQ(r.Numero("Marea"), 0);
    EXPECT_EQ(r.Numero("Estado_Marea"), 0);
    EXPECT_EQ(r.Variable(var::Presion_Dif_Filtro_Refrig_Princ), 0);
    EXPECT_EQ(r.Variable(var::Caudal_Agua_Circulacion), 90);
    const auto lavando = r.Estado("Lavando_Filtro").get<std::vector<double>>();
    EXPECT_EQ(std::count(lavando.begin(), lavando.end(), 0.0), 1) << "two wash, one filters";
    // The auxiliary water holds the motors' coolant at 25 and the tank drains slowly.
    EXPECT_EQ(r.Variable(var::Temperatura_Agua_Refrig_Aux), 25);
    EXPECT_GT(r.Variable(var::Nivel_Tanque_Refrig_Auxiliar), 60);
    EXPECT_LT(r.Variable(var::Nivel_Tanque_Refrig_Auxiliar), 80);
    // With the boiler cold the oil has come down to 25.
    EXPECT_EQ(r.Variable(var::Temperatura_Aceite_Turbina), 25);
    for (const int alarma :
         {alarma::Sin_Bomba_Agua_Circulacion, alarma::Sin_Rejillas_Agua_Circulacion,
          alarma::Bajo_Caudal_Agua_Circulacion, alarma::Alta_Presion_Difer_Filtro_Ref_Pr,
          alarma::Sin_Bomba_Refuerzo_Refr_Pr, alarma::Sin_Bomba_Refrig_Auxiliar,
          alarma::Temperatura_Agua_Refrig_Aux}) {
        EXPECT_FALSE(r.Activa(alarma)) << alarma;
    }
}

} // namespace
} // namespace brasalia
