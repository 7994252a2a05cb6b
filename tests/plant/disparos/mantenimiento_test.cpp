// The boiler cooling after a trip and the shutdown maintenance at its end, and the
// telephone's request that starts it.

#include "support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace brasalia {
namespace {

using prueba::Juego;
using ::testing::HasSubstr;

// Reads call queue entries 1 through `cuenta`, skipping slot 0. A `cuenta` of 0 yields an empty
// vector.
std::vector<int> Cola(const Planta& p) {
    const auto& c = p.Cola_Llamadas;
    return {c.numeros.begin() + 1, c.numeros.begin() + 1 + c.cuenta};
}

// A tripped boiler, cooling with no pressure left, after a game started to couple.
struct Enfriamiento : ::testing::Test {
    Juego j{1, 1357};
    Planta& p = j.p;

    void SetUp() override {
        p.Acoplado = Falso;
        p.Variables[var::Presion_Calderin].Valor = 0;
        p.Variables[var::Temperatura_Caldera].Valor = 50;
        p.Variables[var::Nivel_Calderin].Valor = 45;
        // Alarm 36 is counted so the boiler starts tripped. Alarm 56 is cleared because one test
        // raises it to slow the cooling.
        Cuenta_Alarma(p, 36);
        Quita_Alarma(p, 56);
        p.Enfriando_Caldera = Verdadero;
        p.Cola_Llamadas.cuenta = 0;
    }
    float Temperatura() const { return p.Variables[var::Temperatura_Caldera].Valor; }
};

TEST_F(Enfriamiento, AnyPressureStopsTheCooling) {
    // Even a pressure of 0.001 ends the cooling, before temperature or level change.
    p.Variables[var::Presion_Calderin].Valor = 0.001f;
    Enfria_Caldera(p);
    EXPECT_EQ(p.Enfriando_Caldera, 0);
    EXPECT_EQ(Temperatura(), 50);
    EXPECT_EQ(p.Variables[var::Nivel_Calderin].Valor, 45);
}

TEST_F(Enfriamiento, TheBoilerCoolsSlowerWithoutAnInducedFanAndStaysTrippedAndEmpty) {
    // Alarm 36 is cleared first so the test can see one cooling step hold it active again without
    // adding to its count.
    Quita_Alarma(p, 36);
    const int32_t veces = p.Alarmas[36].Veces;
    Enfria_Caldera(p);
    // With alarm 56 clear one step cools by 0.05 and empties the drum. With alarm 56 raised, the
    // next step cools by only 0.015.
    EXPECT_FLOAT_EQ(Temperatura(), 50 - 0.05f);
    EXPECT_EQ(p.Variables[var::Nivel_Calderin].Valor, 0);
    EXPECT_TRUE(Alarma_Activa(p, 36));
    EXPECT_EQ(p.Alarmas[36].Veces, veces) << "held active, not raised";

    Cuenta_Alarma(p, 56);
    Enfria_Caldera(p);
    EXPECT_FLOAT_EQ(Temperatura(), 50 - 0.05f - 0.015f);
}

TEST_F(Enfriamiento, MaintenanceWaitsForTemperatureAndPressureExactlyZero) {
    // 0.06 minus 0.05 leaves 0.01, so cooling goes on with no message. The next step would go
    // below zero but lands exactly on 0, which ends cooling and queues message 50.
    p.Variables[var::Temperatura_Caldera].Valor = 0.06f;
    Enfria_Caldera(p);
    EXPECT_GT(Temperatura(), 0);
    EXPECT_NE(p.Enfriando_Caldera, 0);
    EXPECT_TRUE(Cola(p).empty());
    Enfria_Caldera(p);
    EXPECT_EQ(Temperatura(), 0);
    EXPECT_EQ(p.Enfriando_Caldera, 0);
    EXPECT_THAT(Cola(p), ::testing::ElementsAre(50));
}

TEST_F(Enfriamiento, TheShutdownMaintenanceRenewsThePlant) {
    // Starting at 0.01, a single cooling step reaches zero and runs the maintenance.
    p.Variables[var::Temperatura_Caldera].Valor = 0.01f;
    Cuenta_Alarma(p, 4);
    p.Tiempo_Fugas = 3;
    p.Ctr_Tiro.Automatico = Verdadero;
    p.Tiro_Ventiladores() = 33;
    p.Ventiladores[2].Reparacion = 500;
    p.Calentadores_AP[1].Cuenta = 70;
    p.Filtros_Fuel[0].Restante = 1;
    p.Refrigerantes_BAA[3].Restante = 1;
    p.Campos[5].Marcha = Verdadero;
    p.Intercambiadores[0].Marcha = Verdadero;
    p.Elevadores_Caliza[0].Marcha = Verdadero;
    p.SO2_Salida = 40;
    p.Cajilones[0].Marcha = Verdadero;
    p.Ciclos_Soplado = 12;
    p.Columnas_Desmineralizador[1].Ciclos_Max = 5000;
    p.Columnas_Desmineralizador[1].Ciclos = 3;
    p.Bombas_Alimentacion[0].Marcha = Verdadero;
    p.Bombas_Condensado[0].Marcha = Verdadero;
    p.Bombas_Aceite_H2[1].Reparacion = 99;
    p.Reparacion_Bomba_Vacio = 99;
    const double gasto = p.Gasto_Averias;

    Enfria_Caldera(p);

    EXPECT_EQ(p.Enfriando_Caldera, 0);
    EXPECT_FALSE(Alarma_Activa(p, 4));
    // The leak timer is renewed to at least 6 and under 12 times `Vida_Base`.
    EXPECT_GE(p.Tiempo_Fugas, 6 * p.Vida_Base);
    EXPECT_LT(p.Tiempo_Fugas, 12 * p.Vida_Base);
    EXPECT_THAT(p.Partes[Lineas_Historial], HasSubstr("REPARACIONES POR PARADA GRUPO"));
    EXPECT_THAT(p.Partes[Lineas_Historial], HasSubstr(">>>>>"));
    EXPECT_EQ(p.Gasto_Averias, gasto) << "the maintenance line books nothing";
    EXPECT_EQ(p.Calentadores_AP[1].Cuenta, 0);
    EXPECT_EQ(p.Filtros_Fuel[0].Restante, p.Filtros_Fuel[0].Capacidad);
    EXPECT_GE(p.Filtros_Fuel[0].Capacidad, p.Vida_Filtro);
    EXPECT_EQ(p.Refrigerantes_BAA[3].Restante, p.Refrigerantes_BAA[3].Capacidad);
    // Each filter is refilled to its own capacity. The fuel filter's capacity is at least
    // `Vida_Filtro` and the cooler's is below it.
    EXPECT_LT(p.Refrigerantes_BAA[3].Capacidad, p.Vida_Filtro);
    EXPECT_EQ(p.Eyectores[1].Vida, p.Eyectores[1].Dato2);
    EXPECT_EQ(p.Bombas_Aceite_H2[1].Reparacion, 0);
    EXPECT_EQ(p.Reparacion_Bomba_Vacio, 0);
    EXPECT_EQ(p.Ctr_Tiro.Automatico, 0);
    EXPECT_EQ(p.Tiro_Ventiladores(), 0);
    for (const Equipo& e : p.Ventiladores) {
        EXPECT_EQ(e.Marcha, 0);
        EXPECT_EQ(e.Reparacion, 0);
        EXPECT_GE(e.Vida, 2 * p.Vida_Base);
    }
    for (const Equipo& e : p.Calentadores_Aire) {
        EXPECT_EQ(e.Marcha, 0);
        EXPECT_GE(e.Vida, 2 * p.Vida_Base);
    }
    EXPECT_EQ(p.Campos[5].Marcha, 0);
    EXPECT_GE(p.Campos[5].Vida, p.Vida_Base * 3 / 2);
    EXPECT_EQ(p.Intercambiadores[0].Marcha, 0);
    // The limestone elevator is left running.
    EXPECT_NE(p.Elevadores_Caliza[0].Marcha, 0) << "the elevators are not in the list";
    EXPECT_EQ(p.SO2_Salida, 0);
    EXPECT_EQ(p.Cajilones[0].Marcha, 0);
    EXPECT_EQ(p.Ciclos_Soplado, 0);
    // The demineraliser column's cycles are set to its maximum, 5000.
    EXPECT_EQ(p.Columnas_Desmineralizador[1].Ciclos, 5000);
    EXPECT_EQ(p.Bombas_Alimentacion[0].Marcha, 0);
    EXPECT_EQ(p.Bombas_Condensado[0].Marcha, 0);
    EXPECT_EQ(p.Option_Soplado_Elegida, 3);
    EXPECT_EQ(Cola(p).back(), 50);
}

TEST_F(Enfriamiento, TheCoolingRequestIsAnsweredAsTheTelephoneTableSays) {
    struct Caso {
        float presion;
        int16_t permiso;
        int16_t enfriando;
        Respuesta_Enfriar respuesta;
        int mensaje; // 0: none
    };
    // Refusal with message 47 comes when the boiler is not cooling and either pressure remains or
    // permission is missing. When it is already cooling, the same conditions give 43. With zero
    // pressure and permission, an already cooling boiler gets no effect and no message, and only a
    // boiler not yet cooling is accepted.
    const Caso casos[] = {
        {0.5f, Verdadero, Falso, Respuesta_Enfriar::Rehusada, 47},
        {0, Falso, Falso, Respuesta_Enfriar::Rehusada, 47},
        {0.5f, Verdadero, Verdadero, Respuesta_Enfriar::Rehusada, 43},
        {0, Falso, Verdadero, Respuesta_Enfriar::Rehusada, 43},
        {0, Verdadero, Verdadero, Respuesta_Enfriar::Sin_Efecto, 0},
        {0, Verdadero, Falso, Respuesta_Enfriar::Aceptada, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        SetUp();
        p.Variables[var::Presion_Calderin].Valor = c.presion;
        p.Permiso_Enfriar = c.permiso;
        p.Enfriando_Caldera = c.enfriando;
        const double gasto = p.Gasto_Averias;
        EXPECT_EQ(Solicita_Enfriar_Caldera(p), c.respuesta);
        if (c.mensaje != 0) {
            EXPECT_THAT(Cola(p), ::testing::ElementsAre(c.mensaje));
        } else {
            EXPECT_TRUE(Cola(p).empty());
        }
        // No answer changes `Gasto_Averias`.
        EXPECT_EQ(p.Gasto_Averias, gasto) << "the charge is the telephone's";
        if (c.respuesta == Respuesta_Enfriar::Aceptada) {
            EXPECT_NE(p.Enfriando_Caldera, 0);
            // Acceptance sets the cooling flag and uses up the permission.
            EXPECT_EQ(p.Permiso_Enfriar, 0);
            EXPECT_EQ(p.Registros_Disparo, 0) << "a requested cooling writes no record";
        }
    }
}

// Through the boiler step: a cold tripped boiler cools, is renewed, and fires again once
// the drum is refilled.
TEST_F(Enfriamiento, ACooledBoilerIsReadyOnceItsDrumIsRefilled) {
    p.Permiso_Enfriar = Verdadero;
    p.Enfriando_Caldera = Falso;
    p.Variables[var::Temperatura_Caldera].Valor = 30;
    ASSERT_EQ(Solicita_Enfriar_Caldera(p), Respuesta_Enfriar::Aceptada);
    // Ten seconds from 30 degrees are not enough to finish; sixty more are.
    j.Segundos(10);
    EXPECT_NE(p.Enfriando_Caldera, 0);
    EXPECT_TRUE(Alarma_Activa(p, 36));
    j.Segundos(60);
    EXPECT_EQ(p.Enfriando_Caldera, 0);
    EXPECT_THAT(Cola(p), ::testing::Contains(50));
    EXPECT_TRUE(Alarma_Activa(p, 36)) << "the drum is empty";
    p.Variables[var::Nivel_Calderin].Valor = 30;
    // Refilling the drum and clearing alarm 112 lets the next tenth of a second drop alarm 36.
    Quita_Alarma(p, 112);
    j.Segundos(0.1);
    EXPECT_FALSE(Alarma_Activa(p, 36));
}

} // namespace
} // namespace brasalia
