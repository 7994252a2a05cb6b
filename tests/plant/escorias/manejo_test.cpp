// From the hearth to the trucks: the hearth's alarms and trip, the slag line's start
// rules and failures, the silos and the slag truck.

#include "cola_prueba.h"
#include "support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace brasalia {
namespace {

using prueba::En_Cola;
using prueba::Juego;

struct Manejo_Escoria : ::testing::Test {
    Juego j{0, 2718};
    Planta& p = j.p;

    // Zero drum pressure is the starting point for every test in this fixture.
    void SetUp() override { p.Variables[var::Presion_Calderin].Valor = 0; }
    void Ticks(int n) {
        for (int k = 0; k < n; ++k) {
            // Each tick is one call to the slag step.
            Simula_Escorias(p);
        }
    }
    // The line that fills silo i: its elevator, crusher 1 and conveyor motor 1.
    void Arranca_Linea(int16_t i) {
        // A fatal gtest assertion inside a helper only returns from the helper, so a failure here
        // leaves the calling test running.
        ASSERT_EQ(j.Pulsa("C_Cajilon", i), Resultado_Comando::Ejecutado);
        ASSERT_EQ(j.Pulsa("C_Tritu", 0), Resultado_Comando::Ejecutado);
        ASSERT_EQ(j.Pulsa("C_Cinta_Mac", 0), Resultado_Comando::Ejecutado);
    }
};

struct Caso_Cenicero {
    float nivel;
    bool acoplado;
    bool alto, muy_alto, disparo;
};

TEST_F(Manejo_Escoria, HearthAlarmBandsAndTheTripOfTheCoupledUnit) {
    // "High" covers 75 to 85 inclusive and "very high" anything above 85. Only a coupled unit
    // above 95 trips, with message 278; 95.1 while uncoupled only raises "very high".
    const Caso_Cenicero casos[] = {
        {74.9f, true, false, false, false}, {75, true, true, false, false},
        {85, true, true, false, false},     {85.1f, true, false, true, false},
        {95, true, false, true, false},     {95.1f, false, false, true, false},
        {95.1f, true, false, true, true},
    };
    for (const Caso_Cenicero& c : casos) {
        // A fresh game per case keeps alarms from earlier cases from carrying over.
        Juego g{0, 99};
        Planta& q = g.p;
        q.Variables[var::Presion_Calderin].Valor = 0;
        q.Acoplado = Booleano(c.acoplado);
        q.Nivel_Cenicero = c.nivel;
        Simula_Escorias(q);
        EXPECT_EQ(Alarma_Activa(q, alarma::Alto_Nivel_Escoria_Cenicero), c.alto) << c.nivel;
        EXPECT_EQ(Alarma_Activa(q, alarma::Muy_Alto_Nivel_Escoria_Cenicero), c.muy_alto) << c.nivel;
        EXPECT_EQ(En_Cola(q, 278), c.disparo) << c.nivel << " " << c.acoplado;
        // The uncoupled case already starts with `Acoplado` at 0, so uncoupling only counts as the
        // trip's doing when the case began coupled.
        EXPECT_EQ(Alarma_Activa(q, alarma::Disparo_Caldera) && q.Acoplado == 0 && c.acoplado,
                  c.disparo)
            << c.nivel;
        // The hearth level variable always mirrors `Nivel_Cenicero`.
        EXPECT_FLOAT_EQ(q.Variables[var::Nivel_Escoria_Cenicero].Valor, c.nivel);
    }
}

TEST_F(Manejo_Escoria, TheLineStartsInOrderAndRefusesWhatTheRulesForbid) {
    // Nothing runs: the three stopped alarms.
    Ticks(1);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Elevadores_Parados));
    EXPECT_TRUE(Alarma_Activa(p, alarma::Triturador_Parado));
    EXPECT_TRUE(Alarma_Activa(p, alarma::Cinta_Arrastre_Escoria_Parada));
    // The crusher is refused while no elevator runs, and the conveyor motor is refused while no
    // crusher runs.
    EXPECT_EQ(j.Pulsa("C_Tritu", 0), Resultado_Comando::Rehusado) << "no elevator";
    EXPECT_EQ(j.Pulsa("C_Cinta_Mac", 0), Resultado_Comando::Rehusado);

    p.Silos_Escoria[1] = 95;
    // The click is executed but a silo at 95 keeps its elevator stopped. It still selects silo 1
    // for the truck.
    EXPECT_EQ(j.Pulsa("C_Cajilon", 1), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Cajilones[1].Marcha, Falso) << "a full silo's elevator does not start";
    EXPECT_EQ(p.Option_Descarga_Elegida, 1) << "but the click chose the truck's silo";
    EXPECT_EQ(p.Silo_Camion_Escoria, 1);

    Arranca_Linea(0);
    EXPECT_EQ(p.Cajilon_Elegido, 0);
    EXPECT_EQ(p.Cajilones[0].Preferida, Verdadero);
    EXPECT_EQ(p.Trituradores[0].Marcha, Verdadero);
    EXPECT_EQ(p.Cintas_Escoria[0].Marcha, Verdadero);
    p.Silos_Escoria[1] = 0;
    j.Pulsa("C_Cajilon", 1);
    EXPECT_EQ(p.Cajilones[1].Marcha, Falso) << "the other elevator runs";
    j.Pulsa("C_Tritu", 1);
    EXPECT_EQ(p.Trituradores[1].Marcha, Falso) << "the other crusher runs";
    j.Pulsa("C_Cinta_Mac", 1);
    EXPECT_EQ(p.Cintas_Escoria[1].Marcha, Falso) << "the other motor runs";
    Ticks(1);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Elevadores_Parados));
    EXPECT_FALSE(Alarma_Activa(p, alarma::Triturador_Parado));
    EXPECT_FALSE(Alarma_Activa(p, alarma::Cinta_Arrastre_Escoria_Parada));

    // Stopping the elevator stops the crusher and the conveyor with it.
    j.Pulsa("C_Cajilon", 0);
    EXPECT_EQ(p.Cajilones[0].Marcha, Falso);
    EXPECT_EQ(p.Trituradores[0].Marcha, Falso);
    EXPECT_EQ(p.Cintas_Escoria[0].Marcha, Falso);
    EXPECT_EQ(p.Option_Descarga_Elegida, 0);

    p.Trituradores[1].Reparacion = 100;
    j.Pulsa("C_Cajilon", 0);
    // A crusher under repair is refused.
    EXPECT_EQ(j.Pulsa("C_Tritu", 1), Resultado_Comando::Rehusado);
}

TEST_F(Manejo_Escoria, SlagGoesOnlyToTheSiloOfTheLastStartedElevatorWhileAMotorRuns) {
    p.Nivel_Cenicero = 50;
    Arranca_Linea(1);
    Ticks(10);
    // Ten ticks of 10 / ((900 + draw) x 10) from the cold hearth; the silo gets it / 1.5.
    const double dado = 50.0 - static_cast<double>(p.Nivel_Cenicero);
    EXPECT_GT(dado, 10 * 10.0 / 12000);
    EXPECT_LE(dado, 10 * 10.0 / 9000 + 1e-5);
    EXPECT_NEAR(p.Silos_Escoria[1], dado / 1.5, 1e-5);
    EXPECT_EQ(p.Silos_Escoria[0], 0.0f);
    // `Nivel_Escoria_Silo_2` mirrors index 1 of the silos.
    EXPECT_FLOAT_EQ(p.Variables[var::Nivel_Escoria_Silo_2].Valor, p.Silos_Escoria[1]);

    // No motor: nothing moves.
    j.Pulsa("C_Cinta_Mac", 0);
    const float cenicero = p.Nivel_Cenicero;
    Ticks(10);
    EXPECT_EQ(p.Nivel_Cenicero, cenicero);

    // Above 95 the silo's elevator stops, and the crusher and conveyor with it.
    j.Pulsa("C_Cinta_Mac", 0);
    p.Silos_Escoria[1] = 95;
    // A silo at 95 stops its elevator, crusher and conveyor on the first tick. The high-level
    // alarm is only seen after the second tick.
    Ticks(1);
    EXPECT_EQ(p.Cajilones[1].Marcha, Falso);
    EXPECT_EQ(p.Trituradores[0].Marcha, Falso);
    EXPECT_EQ(p.Cintas_Escoria[0].Marcha, Falso);
    Ticks(1);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Alto_Nivel_Silo_Escorias));
}

TEST_F(Manejo_Escoria, AFailedElevatorStopsTheLineAndIsRepairedAlone) {
    Arranca_Linea(0);
    // A life of 0 makes the elevator fail on the next tick, which queues 249 and writes a repair
    // line to `Partes`.
    p.Cajilones[0].Vida = 0;
    Ticks(1);
    EXPECT_EQ(p.Cajilones[0].Marcha, Falso);
    EXPECT_GT(p.Cajilones[0].Reparacion, 0);
    EXPECT_EQ(p.Trituradores[0].Marcha, Falso);
    EXPECT_EQ(p.Cintas_Escoria[0].Marcha, Falso);
    EXPECT_TRUE(En_Cola(p, 249));
    EXPECT_TRUE(std::any_of(p.Partes.begin(), p.Partes.end(), [](const std::string& l) {
        return l.find("REPARANDO ELEVADOR DE ESCORIAS 1") != std::string::npos;
    }));
    // The start command is executed but the elevator stays stopped while it is under repair.
    EXPECT_EQ(j.Pulsa("C_Cajilon", 0), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Cajilones[0].Marcha, Falso) << "under repair";
    // A repair count of 1 finishes on the next tick, which queues 243.
    p.Cajilones[0].Reparacion = 1;
    Ticks(1);
    EXPECT_TRUE(En_Cola(p, 243));
}

struct Camion_Escoria : Manejo_Escoria {
    // An ordered truck standing under silo i.
    void Llega(int16_t silo) {
        j.Pulsa("Option_Descarga", silo);
        // The first order returns 44. A second order while a truck is already on its way returns
        // 43.
        ASSERT_EQ(Pide_Camion_Escoria(p), 44);
        EXPECT_EQ(Pide_Camion_Escoria(p), 43);
        // The truck waits `Espera_Camion_Escoria` ticks at position -100. It then has its arrival
        // distance plus 100 ticks of slack to reach the silo.
        Ticks(p.Espera_Camion_Escoria);
        EXPECT_EQ(p.Posicion_Camion_Escoria, -100) << "it waits before setting off";
        Ticks(Llegada_Camion_Escoria(silo) + 100);
        ASSERT_EQ(p.Posicion_Camion_Escoria, Llegada_Camion_Escoria(silo));
        ASSERT_EQ(p.Camion_Escoria_Llegado, Verdadero);
    }
};

TEST_F(Camion_Escoria, ATruckLoadsTenPointsOfItsSiloAndIsPaidFull) {
    p.Silos_Escoria = {30, 50};
    p.Tanque_Agua_Bruta = 50;
    p.Precio_Escoria = 7.5;
    Llega(1);
    EXPECT_EQ(p.Silo_Camion_Escoria, 1);
    EXPECT_EQ(p.C_Descarga_Escoria_Visible, Verdadero);
    // The option is executed, but a truck standing at the plant keeps silo 1.
    EXPECT_EQ(j.Pulsa("Option_Descarga", 0), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Silo_Camion_Escoria, 1) << "a truck at the plant keeps its silo";
    ASSERT_EQ(j.Pulsa("F_Escorias.C_Descarga"), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.C_Descarga_Escoria_Visible, Falso);
    // Loading takes 250 ticks: 249 pay nothing and the 250th pays the full price of 7.5. It takes
    // 10 points from silo 1 and 250 × 100 / 36000 from the raw water tank.
    Ticks(249);
    EXPECT_EQ(p.Venta_Escoria, 0.0);
    Ticks(1);
    EXPECT_EQ(p.Venta_Escoria, 7.5);
    EXPECT_NEAR(p.Silos_Escoria[1], 40, 1e-3);
    EXPECT_EQ(p.Silos_Escoria[0], 30.0f);
    EXPECT_NEAR(p.Tanque_Agua_Bruta, 50 - 250 * 100.0 / 36000, 1e-3);
    EXPECT_EQ(p.Marcha_Camion_Escoria, -1);
    EXPECT_EQ(p.Cuenta_Cargas_Escoria, 1);
    // Back at the depot the next empty truck sets out; now to the silo chosen.
    Ticks(300);
    EXPECT_EQ(p.Camion_Escoria, Verdadero);
    EXPECT_EQ(p.Carga_Camion_Escoria, 0.0f);
    EXPECT_EQ(p.Silo_Camion_Escoria, 0);
}

TEST_F(Camion_Escoria, ATruckThatEmptiesTheSiloLeavesForGoodAndATruckLeftWaitingUnpaid) {
    p.Silos_Escoria = {4, 0};
    Llega(0);
    j.Pulsa("F_Escorias.C_Descarga");
    // Four points empty the silo within 101 ticks. That is under half a load, so the price is
    // zeroed and nothing is paid.
    Ticks(101);
    EXPECT_EQ(p.Silos_Escoria[0], 0.0f);
    EXPECT_EQ(p.Camion_Escoria_Sale, Verdadero);
    EXPECT_EQ(p.Precio_Pedido_Escoria, 0.0) << "under half a load earns nothing";
    EXPECT_EQ(p.Venta_Escoria, 0.0);
    // 200 ticks later the truck is gone for good and message 60 is queued.
    Ticks(200);
    EXPECT_EQ(p.Camion_Escoria, Falso);
    EXPECT_TRUE(En_Cola(p, 60));

    // Without fresh water the load waits, and a truck left waiting goes unpaid.
    p.Silos_Escoria = {50, 0};
    Llega(0);
    // With the fresh-water pump alarm counted, the load cannot start. After `Espera_Carga_Escoria`
    // ticks the truck leaves marked full at 100, unpaid, and the silo keeps its 50.
    Cuenta_Alarma(p, alarma::Ninguna_Bomba_Agua_Dulce);
    j.Pulsa("F_Escorias.C_Descarga");
    Ticks(10);
    EXPECT_EQ(p.Carga_Camion_Escoria, 0.0f);
    EXPECT_EQ(p.C_Descarga_Escoria_Visible, Verdadero);
    Ticks(p.Espera_Carga_Escoria);
    EXPECT_EQ(p.C_Descarga_Escoria_Visible, Falso);
    EXPECT_EQ(p.Camion_Escoria_Sale, Verdadero);
    EXPECT_EQ(p.Carga_Camion_Escoria, 100.0f);
    EXPECT_EQ(p.Venta_Escoria, 0.0);
    EXPECT_EQ(p.Silos_Escoria[0], 50.0f);
}

} // namespace
} // namespace brasalia
