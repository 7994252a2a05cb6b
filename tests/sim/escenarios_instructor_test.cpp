// The instructor's controls from a script: failures on demand and single seconds
// stepped while paused.

#include "escenario.h"

#include <gtest/gtest.h>

namespace brasalia {
namespace {

Resultado Escenario(const std::string& tiempo) {
    return brasalia::Escenario("instructor_averias.txt", tiempo, 1, 11);
}

int Segundos_Reloj(const Resultado& r) {
    const auto& reloj = r.json.at("reloj");
    return (reloj.at("horas").get<int>() * 60 + reloj.at("minutos").get<int>()) * 60 +
           reloj.at("segundos").get<int>();
}

TEST(EscenariosInstructor, AveriasYSegundosEnPausa) {
    const Resultado antes = Escenario("0:00:09");
    ASSERT_EQ(antes.estado, 0) << antes.errores;
    EXPECT_EQ(antes.Estado("Bombas_Condensado").at(0).at("Marcha").get<int>(), -1);
    EXPECT_FALSE(antes.En_Cola(97));

    const Resultado j = Escenario("0:01:00");
    ASSERT_EQ(j.estado, 0) << j.errores;
    // Failed by the life cycle: stopped, under repair, the shop's call and the log.
    const auto& bomba = j.Estado("Bombas_Condensado").at(0);
    EXPECT_EQ(bomba.at("Marcha").get<int>(), 0);
    EXPECT_GT(bomba.at("Reparacion").get<int>(), 0);
    EXPECT_TRUE(j.En_Cola(97));
    EXPECT_GT(j.Estado("Ventiladores").at(0).at("Reparacion").get<int>(), 0);
    EXPECT_TRUE(j.En_Cola(176));
    // Thirty seconds run, two stepped in the pause from 30 s to 40 s, twenty after it.
    EXPECT_EQ(Segundos_Reloj(j), 30 + 2 + 20);
    EXPECT_EQ(j.Numero("Menu_para_Marcado"), 0);
}

} // namespace
} // namespace brasalia
