// The debrief read from the plant at a trip: the alarm history's window, the cause's
// message and the advice of every trip message.

#include "juego/aprendizaje/analisis_disparo.h"

#include "alarms/alarmas.h"
#include "economy/llamadas.h"
#include "plant/disparos/disparos.h"
#include "support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace brasalia {
namespace {

void Hora(Planta& p, int32_t h, int16_t m, int16_t s) {
    p.Reloj = {h, m, s};
}

std::vector<int16_t> Numeros(const Analisis_Disparo& a) {
    std::vector<int16_t> n;
    for (const auto& v : a.Alarmas) {
        n.push_back(v.Numero);
    }
    return n;
}

// Raises older than five minutes and clearing lines are left out; the cause's own
// alarm starts the chain even when others came before it; the newest queued message
// names the cause.
TEST(Analisis_Disparo, ReadsTheLastFiveMinutesOfTheHistory) {
    prueba::Juego j(1);
    Planta& p = j.p;
    Hora(p, 1, 0, 0);
    Cuenta_Alarma(p, alarma::Alto_Nivel_Silo_Escorias); // 31, more than five minutes before
    Hora(p, 1, 5, 0);
    Cuenta_Alarma(p, alarma::Bajo_Nivel_Tanque_Reposicion); // 113, exactly five minutes
    Hora(p, 1, 6, 0);
    Cuenta_Alarma(p, alarma::Muy_Bajo_Nivel_Desgasificador); // 80, the cause's chain
    Quita_Alarma(p, alarma::Bajo_Nivel_Tanque_Reposicion);
    Hora(p, 1, 9, 59);
    Cuenta_Alarma(p, alarma::Sin_Bomba_Agua_Alimentacion); // 9
    Hora(p, 1, 10, 0);
    Recibe_Llamada(p, 13);
    Recibe_Llamada(p, Mensaje_Disparo_Alimentacion);
    const Analisis_Disparo a = Analiza_Disparo(p);
    EXPECT_EQ(a.Mensaje, Mensaje_Disparo_Alimentacion);
    EXPECT_EQ(a.Hora, "1:10:00");
    EXPECT_EQ(Numeros(a), (std::vector<int16_t>{113, 80, 9}));
    EXPECT_EQ(a.Alarmas.front().Segundo, 3600 + 300);
    EXPECT_EQ(a.Primera_Alarma, 80);
}

// Without an alarm of its cause's rule, the chain starts at the oldest alarm still
// standing at the trip; with no trip message queued there is no cause.
TEST(Analisis_Disparo, WithoutItsCausesAlarmsTheOldestStandingOneStartsTheChain) {
    prueba::Juego j(1);
    Planta& p = j.p;
    Hora(p, 2, 0, 0);
    Cuenta_Alarma(p, alarma::Bajo_Nivel_Tanque_Reposicion);
    Hora(p, 2, 0, 30);
    Cuenta_Alarma(p, alarma::Alto_Nivel_Silo_Escorias);
    Quita_Alarma(p, alarma::Bajo_Nivel_Tanque_Reposicion);
    Hora(p, 2, 1, 0);
    Recibe_Llamada(p, Mensaje_Disparo_Acoplamiento);
    EXPECT_EQ(Analiza_Disparo(p).Primera_Alarma, alarma::Alto_Nivel_Silo_Escorias);
    Recibe_Llamada(p, 13);
    EXPECT_EQ(Analiza_Disparo(p).Mensaje, 0);
}

TEST(Analisis_Disparo, EveryTripMessageHasItsOwnAdvice) {
    std::vector<std::string_view> vistos;
    for (int16_t m = Mensaje_Disparo_Sobrepresion; m <= Mensaje_Disparo_Vapor_MP; ++m) {
        const std::string_view c = Consejo_Disparo(m);
        EXPECT_TRUE(c.ends_with('.')) << m;
        EXPECT_EQ(std::count(vistos.begin(), vistos.end(), c), 0) << m;
        vistos.push_back(c);
    }
    EXPECT_TRUE(Consejo_Disparo(Mensaje_Regulacion_Perdida).empty());
    EXPECT_TRUE(Consejo_Disparo(13).empty());
}

} // namespace
} // namespace brasalia
