// The debrief of a trip in the runner's dump: for each trip a scenario can bring about,
// the message that names the cause and the alarm that started the chain.

#include "escenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace brasalia {
namespace {

TEST(Escenarios_Analisis, NoDebriefBeforeAnyTrip) {
    const Resultado r = Escenario("hora_acoplado.txt", "60", 1, 3);
    ASSERT_EQ(r.estado, 0) << r.errores;
    ASSERT_TRUE(r.json.contains("ultimo_disparo"));
    EXPECT_TRUE(r.json.at("ultimo_disparo").is_null());
}

struct Caso {
    const char* guion;
    const char* segundos;
    int modo;
    int semilla;
    int mensaje;
    int primera_alarma; // 0: none
    const char* hora;
    int despues = 0; // an alarm of the chain raised after the first one
};

// Each trip's debrief names its cause; the alarms are the five minutes before it, oldest
// first, with the chain's first alarm among them, and never the trip's own alarms.
TEST(Escenarios_Analisis, EachTripNamesItsMessageAndTheFirstAlarmOfItsChain) {
    const std::vector<Caso> casos = {
        // The one-minute window to couple runs out: a timer, no alarm starts it.
        {"turbina_a_acoplar.txt", "440", 1, 21, 279, 0, "0:07:07"},
        // No recirculation pump: SO2 above its limit for 150 s.
        {"desulfuradora_so2.txt", "330", 1, 21, 276, 60, "0:04:49", 22},
        {"disparo_alimentacion.txt", "20", 1, 21, 272, 9, "0:00:05"},
        // Both induced fans stopped: the forced fans go with them and their pair trips
        // first, before the induced pair's alarm is raised.
        {"disparo_ventiladores.txt", "20", 1, 21, 274, 20, "0:00:10"},
        // A demand change not followed: the supplied power falls short.
        {"red_ignora_demanda.txt", "1300", 1, 13, 280, 107, "0:20:37", 40},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.guion);
        const Resultado r = Escenario(c.guion, c.segundos, c.modo, c.semilla);
        ASSERT_EQ(r.estado, 0) << r.errores;
        const auto& d = r.json.at("ultimo_disparo");
        ASSERT_TRUE(d.is_object());
        EXPECT_EQ(d.at("mensaje"), c.mensaje);
        EXPECT_EQ(d.at("hora"), c.hora);
        const std::vector<int> alarmas = d.at("alarmas").get<std::vector<int>>();
        if (c.primera_alarma == 0) {
            EXPECT_TRUE(d.at("primera_alarma").is_null());
        } else {
            EXPECT_EQ(d.at("primera_alarma"), c.primera_alarma);
            EXPECT_TRUE(Contiene(alarmas, c.primera_alarma));
        }
        if (c.despues != 0) {
            const auto primera = std::find(alarmas.begin(), alarmas.end(), c.primera_alarma);
            EXPECT_NE(std::find(primera, alarmas.end(), c.despues), alarmas.end())
                << "oldest first";
        }
        EXPECT_FALSE(Contiene(alarmas, 36)) << "the boiler trip's own alarm";
    }
}

} // namespace
} // namespace brasalia
