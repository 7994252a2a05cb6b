// A monkey at the controls: random clicks on every control of the table, with
// random buttons, keys and answers, over hours of plant time. The plant must stay
// sound whatever the player does.

#include "sim/mono.h"
#include "store/rango.h"
#include "support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace brasalia::prueba {
namespace {

void Comprueba_Planta(const Planta& p, int64_t ranura) {
    for (const auto& v : p.Variables) {
        ASSERT_TRUE(std::isfinite(v.Valor)) << v.Nombre << " at slot " << ranura;
    }
    ASSERT_GE(p.Variables[1].Valor, 0.0f) << ranura;
    ASSERT_GE(p.Variables[2].Valor, 0.0f) << ranura;
    ASSERT_LE(p.Variables[2].Valor, 100.0f) << ranura;
    ASSERT_GE(p.Tanque_Fuel, 0.0f) << ranura;
    ASSERT_LE(p.Tanque_Fuel, 100.0f) << ranura;
    ASSERT_GE(p.Tanque_Gasoil, 0.0f) << ranura;
    ASSERT_LE(p.Tanque_Gasoil, 100.0f) << ranura;
    for (double cuenta : {p.Balance, p.Gasto_Total, p.Venta_Total, p.Precio_Venta_Actual,
                          p.Coste_Consumo_Auxiliar}) {
        ASSERT_TRUE(std::isfinite(cuenta)) << ranura;
    }
    ASSERT_GE(p.Contador_MWh, 0);
    ASSERT_EQ(p.Aviso_Pendiente, Sin_Aviso) << "a box the runner left open";
    ASSERT_GE(p.Cola_Llamadas.cuenta, 0);
    ASSERT_LE(p.Cola_Llamadas.cuenta, Capacidad_Cola);
    ASSERT_GE(p.Pagina_Alarmas, 1);
    ASSERT_LE(p.Pagina_Alarmas, 33);
    for (const auto& l : p.Historial_Alarmas) {
        ASSERT_TRUE(l.empty() || Longitud_Caracteres(l) == 61) << l;
    }
    for (const auto& l : p.Partes) {
        ASSERT_TRUE(l.empty() || Longitud_Caracteres(l) == 61) << l;
    }
}

class Mono : public testing::TestWithParam<uint8_t> {};

TEST_P(Mono, RandomClicksForTwoHoursKeepThePlantSound) {
    Juego j(GetParam(), 2024);
    j.p.Tanque_Fuel = 80;
    j.p.Tanque_Gasoil = 80;
    j.p.Variables[0].Valor = 40; // water in the drum, so the boiler can be fired
    const auto comandos = Tabla_Comandos::Juego().Todos();
    // Which clicks fire the boiler depends on the whole command table: a new control
    // changes every later click and may need another seed.
    brasalia::Mono mono(12);
    int64_t ranura = 0;
    float presion_maxima = 0;
    while (ranura < 2 * 36000) {
        const Jugada_Mono jugada = mono.Siguiente(comandos);
        // Slot by slot: a firing the fans' loss trips at once still shows its pressure.
        for (int64_t k = 0; k < jugada.espera; ++k) {
            j.sim.Avanza(1);
            presion_maxima = std::max(presion_maxima, j.p.Variables[1].Valor);
        }
        ranura += jugada.espera;
        if (jugada.comando == nullptr) {
            continue;
        }
        const Comando& c = *jugada.comando;
        j.plataforma.Respuesta = jugada.respuesta;
        const Resultado_Comando r = Ejecuta_Comando(j.p, j.plataforma, c, jugada.clic);
        ASSERT_TRUE(r == Resultado_Comando::Ejecutado || r == Resultado_Comando::Rehusado ||
                    r == Resultado_Comando::Cancelado)
            << c.Nombre;
        Comprueba_Planta(j.p, ranura);
        // Every value a game reaches is one a saved game may hold and a load takes back.
        if (ranura / 3000 != (ranura - jugada.espera) / 3000) {
            ASSERT_EQ(Fuera_De_Rango(j.p), std::nullopt) << "at slot " << ranura;
        }
        presion_maxima = std::max(presion_maxima, j.p.Variables[1].Valor);
    }
    EXPECT_EQ(j.p.Reloj.horas, 2);
    EXPECT_GT(presion_maxima, 0.0f) << "the monkey did fire the boiler";
}

INSTANTIATE_TEST_SUITE_P(Modos, Mono, testing::Values(0, 1),
                         [](const testing::TestParamInfo<uint8_t>& info) {
                             return info.param == 0 ? "DesdeCero" : "ParaAcoplar";
                         });

} // namespace
} // namespace brasalia::prueba
