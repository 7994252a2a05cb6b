/*
 * Tests Simula_Condensado, one tick of the condensate and feed-water cycle, and the buttons that
 * run its pumps, valves, ejectors and heaters. The fixture builds a game from arguments 0 and
 * 2024, so only the state each test sets moves the levels. These are the condenser, deaerator and
 * drum levels in Variables, plus Tanque_Reposicion. Most tests set levels, run a tick and check
 * alarms, valve positions, flows and queued messages. Button tests go through Juego::Pulsa and
 * compare the Resultado_Comando, and the last test checks how Sanea_Planta brings stored values
 * back into range.
 */
#include "cola_prueba.h"
#include "support.h"

#include "store/planta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>

namespace brasalia {
namespace {

using prueba::En_Cola;
using prueba::Juego;

// The newest maintenance line ends with the text given.
bool Ultimo_Parte_Es(const Planta& p, const std::string& texto) {
    // Needs a non-empty Partes; find matches the text anywhere in the newest line.
    const std::string& linea = p.Partes.back();
    return linea.find(texto) != std::string::npos;
}

// A cold plant with nothing running: only the steps under test move the levels.
struct Condensado : ::testing::Test {
    Juego j{0, 2024};
    Planta& p = j.p;
    // Returns a reference, so a test can both set and read a level variable by number.
    float& Nivel(int n) { return p.Variables[n].Valor; }
    void Ticks(int n) {
        for (int k = 0; k < n; ++k) {
            Simula_Condensado(p);
        }
    }
    // A make-up pump running on a half-full tank.
    void Reposicion_En_Marcha() {
        p.Tanque_Reposicion = 50;
        p.Bombas_Reposicion[0].Marcha = Verdadero;
        // A large life keeps the pump from failing during the test's ticks.
        p.Bombas_Reposicion[0].Vida = 1000000;
    }
};

struct Caso_Banda {
    int variable;
    float nivel;
    int16_t alarma; // 0: none of the group
};

TEST_F(Condensado, EachLevelBandRaisesItsAlarmAndClearsTheOthers) {
    // The nine band alarms of the three vessels; for each case only its own alarm, or none, may be
    // active.
    const std::set<int16_t> grupo = {79, 43, 7, 80, 44, 8, 78, 42, 6};
    // The cases trace each vessel's bands and which side owns each edge. Condenser: below 20,
    // 20–35, over 35 to 50 (no alarm), over 50 to 60, over 60. Deaerator edges: 20, 40, 70, 80.
    // Drum edges: 25, 35, 60, 65. The two bands on either side of normal share one alarm.
    const Caso_Banda casos[] = {
        {var::Nivel_Condensador, 19.99f, 79},
        {var::Nivel_Condensador, 20, 43},
        {var::Nivel_Condensador, 35, 43},
        {var::Nivel_Condensador, 35.01f, 0},
        {var::Nivel_Condensador, 50, 0},
        {var::Nivel_Condensador, 50.01f, 43},
        {var::Nivel_Condensador, 60, 43},
        {var::Nivel_Condensador, 60.01f, 7},
        {var::Nivel_Desgasificador, 19.99f, 80},
        {var::Nivel_Desgasificador, 20, 44},
        {var::Nivel_Desgasificador, 40, 44},
        {var::Nivel_Desgasificador, 40.01f, 0},
        {var::Nivel_Desgasificador, 70, 0},
        {var::Nivel_Desgasificador, 70.01f, 44},
        {var::Nivel_Desgasificador, 80, 44},
        {var::Nivel_Desgasificador, 80.01f, 8},
        {var::Nivel_Calderin, 24.99f, 78},
        {var::Nivel_Calderin, 25, 42},
        {var::Nivel_Calderin, 35, 42},
        {var::Nivel_Calderin, 35.01f, 0},
        {var::Nivel_Calderin, 60, 0},
        {var::Nivel_Calderin, 60.01f, 42},
        {var::Nivel_Calderin, 65, 42},
        {var::Nivel_Calderin, 65.01f, 6},
    };
    // Levels are reset on each pass and the earlier case's alarm must clear, so the band alarms
    // are recomputed each tick rather than latched.
    for (const Caso_Banda& c : casos) {
        // The two other vessels sit in their normal bands.
        Nivel(var::Nivel_Condensador) = 45;
        Nivel(var::Nivel_Desgasificador) = 55;
        Nivel(var::Nivel_Calderin) = 50;
        Nivel(c.variable) = c.nivel;
        Simula_Condensado(p);
        for (int16_t n : grupo) {
            EXPECT_EQ(Alarma_Activa(p, n), n == c.alarma)
                << "variable " << c.variable << " at " << c.nivel << ", alarm " << n;
        }
    }
}

TEST_F(Condensado, MakeUpControllerRemembersWhereItOpenedAndClosed) {
    Reposicion_En_Marcha();
    p.Ctr_Reposicion.Automatico = Verdadero;
    p.Valvula_Reposicion() = 50;
    // Below 40 the valve opens one point a tick, 50 + 11 = 61, and that opening position is
    // remembered.
    for (int k = 0; k < 11; ++k) {
        Nivel(var::Nivel_Condensador) = 30;
        Simula_Condensado(p);
    }
    EXPECT_EQ(p.Valvula_Reposicion(), 61);
    EXPECT_EQ(p.Memoria_Reposicion.abriendo, 61);
    // Above 40 it closes one point a tick, 61 − 17 = 44, and that is remembered as the closing
    // position.
    for (int k = 0; k < 17; ++k) {
        Nivel(var::Nivel_Condensador) = 45;
        Simula_Condensado(p);
    }
    EXPECT_EQ(p.Valvula_Reposicion(), 44);
    EXPECT_EQ(p.Memoria_Reposicion.cerrando, 44);

    // Strictly between 39.99 and 40 the valve stays put.
    Nivel(var::Nivel_Condensador) = 39.995f;
    Simula_Condensado(p);
    EXPECT_EQ(p.Valvula_Reposicion(), 44);
    // At exactly 40 it goes to the midpoint, 52.5 rounded half to even.
    Nivel(var::Nivel_Condensador) = 40.0f;
    Simula_Condensado(p);
    EXPECT_EQ(p.Valvula_Reposicion(), 52);
    // A nearly dry condenser opens it fully.
    Nivel(var::Nivel_Condensador) = 24.9f;
    Simula_Condensado(p);
    EXPECT_EQ(p.Valvula_Reposicion(), 100);
}

TEST_F(Condensado, MakeUpFlowIsSharedAmongTheOpenPaths) {
    Reposicion_En_Marcha();
    p.Valvula_Reposicion() = 60;
    p.Llenar_Calderin = Verdadero;
    p.Llenar_Desgasificador = Verdadero;
    Nivel(var::Nivel_Condensador) = 45;
    Nivel(var::Nivel_Desgasificador) = 30;
    Nivel(var::Nivel_Calderin) = 30;
    // The condenser path is scaled by the 60 % valve, and the tank loses a quarter of the total
    // drawn: (0.6r + 2r)/4.
    Simula_Condensado(p);
    // 100 % a minute shared by three paths: 1/180 % a tick each.
    const float r = 100.0f / 6000.0f / 3.0f;
    EXPECT_NEAR(Nivel(var::Nivel_Desgasificador), 30 + r, 1e-6f);
    EXPECT_NEAR(Nivel(var::Nivel_Calderin), 30 + r, 1e-6f);
    EXPECT_NEAR(Nivel(var::Nivel_Condensador), 45 + 0.6f * r, 1e-5f);
    EXPECT_NEAR(p.Tanque_Reposicion, 50 - (0.6f * r + 2 * r) / 4, 1e-5f);
    // The tank value is copied into its level variable in the same tick.
    EXPECT_FLOAT_EQ(Nivel(var::Nivel_Tanque_Reposicion), p.Tanque_Reposicion);
}

TEST_F(Condensado, DrumFillValveClosesItselfAtExactlyOneHundred) {
    Reposicion_En_Marcha();
    p.Llenar_Calderin = Verdadero;
    Nivel(var::Nivel_Calderin) = 99.9f;
    int ticks = 0;
    // The 100-tick bound ends the loop if the request never clears; it clears itself on the tick
    // that brings the drum to exactly 100.
    while (p.Llenar_Calderin != 0 && ticks < 100) {
        Simula_Condensado(p);
        ++ticks;
    }
    EXPECT_EQ(p.Llenar_Calderin, Falso);
    EXPECT_EQ(Nivel(var::Nivel_Calderin), 100.0f);
    EXPECT_EQ(ticks, 13); // 0.1 % at 1/120 % a tick
}

TEST_F(Condensado, ADrumFillValveOnlyAnswersWithAnHpHeaterOutOfService) {
    // One tick here raises the HP-heater out-of-service alarm that the drum-fill button needs; the
    // game built with 1 and 7 lacks it and is refused.
    Simula_Condensado(p);
    ASSERT_TRUE(Alarma_Activa(p, alarma::Fuera_Servicio_Calentador_Alta));
    EXPECT_EQ(j.Pulsa("C_V_Calde"), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Llenar_Calderin, Verdadero);

    Juego acoplar(1, 7);
    Simula_Condensado(acoplar.p);
    ASSERT_FALSE(Alarma_Activa(acoplar.p, alarma::Fuera_Servicio_Calentador_Alta));
    EXPECT_EQ(acoplar.Pulsa("C_V_Calde"), Resultado_Comando::Rehusado);
    EXPECT_EQ(acoplar.p.Llenar_Calderin, Falso);
}

TEST_F(Condensado, RunningFeedPumpClosesTheDrumFillValve) {
    p.Llenar_Calderin = Verdadero;
    p.Bombas_Alimentacion[1].Marcha = Verdadero;
    Simula_Condensado(p);
    // A running feed pump clears the fill request in the same tick.
    EXPECT_EQ(p.Llenar_Calderin, Falso);
}

TEST_F(Condensado, TwoFeedPumpsDeliverTheFasterSpeedNotTheSum) {
    p.Ctr_Velocidad_BAA.Automatico = Falso;
    for (int i = 0; i < 2; ++i) {
        p.Bombas_Alimentacion[static_cast<size_t>(i)].Marcha = Verdadero;
        p.Bombas_Alimentacion[static_cast<size_t>(i)].Vida = 1000000;
    }
    p.Bombas_Alimentacion[0].Valor = 40;
    p.Bombas_Alimentacion[1].Valor = 60;
    Nivel(var::Nivel_Desgasificador) = 50;
    Nivel(var::Nivel_Calderin) = 40;
    Simula_Condensado(p);
    // With pumps at 40 and 60 the flow is the larger, 60; the drum gains 60/1200 and the deaerator
    // loses the same, and each pump's own speed is still reported.
    EXPECT_NEAR(p.Caudal_Alimentacion, 60, 1e-4f);
    EXPECT_NEAR(Nivel(var::Nivel_Calderin), 40 + 60.0f / 1200, 1e-5f);
    EXPECT_NEAR(Nivel(var::Nivel_Desgasificador), 50 - 60.0f / 1200, 1e-5f);
    EXPECT_EQ(Nivel(var::Velocidad_Bomba_Agua_Aliment_1), 40);
    EXPECT_EQ(Nivel(var::Velocidad_Bomba_Agua_Aliment_2), 60);
}

TEST_F(Condensado, TheDeaeratorGivesNoMoreThanItHoldsAndTheDrumTopsAtOneHundred) {
    p.Bombas_Alimentacion[0].Marcha = Verdadero;
    p.Bombas_Alimentacion[0].Vida = 1000000;
    p.Bombas_Alimentacion[0].Valor = 100;
    // 0.02 is less than a full-speed tick would move (100/1200), so only 0.02 reaches the drum and
    // the deaerator stops at 0.
    Nivel(var::Nivel_Desgasificador) = 0.02f;
    Nivel(var::Nivel_Calderin) = 40;
    Simula_Condensado(p);
    EXPECT_EQ(Nivel(var::Nivel_Desgasificador), 0.0f);
    EXPECT_NEAR(Nivel(var::Nivel_Calderin), 40.02f, 1e-5f);

    Nivel(var::Nivel_Desgasificador) = 50;
    // From 99.99 a full tick would overshoot, so the drum is held at 100.
    Nivel(var::Nivel_Calderin) = 99.99f;
    p.Bombas_Alimentacion[0].Marcha = Verdadero;
    Simula_Condensado(p);
    EXPECT_EQ(Nivel(var::Nivel_Calderin), 100.0f);
}

TEST_F(Condensado, NoFeedFlowTakesBothHpHeatersOutOfServiceAtOnce) {
    // Both heaters start in service with no feed pump running; one tick with zero flow stops both.
    for (Equipo& c : p.Calentadores_AP) {
        c.Marcha = Verdadero;
        c.Servicio = Verdadero;
    }
    Simula_Condensado(p);
    EXPECT_EQ(p.Caudal_Alimentacion, 0.0f);
    for (const Equipo& c : p.Calentadores_AP) {
        EXPECT_EQ(c.Marcha, Falso);
        EXPECT_EQ(c.Servicio, Falso);
    }
}

TEST_F(Condensado, SpeedSetPointFollowsTheSteamAndHoldsTheDrumLevel) {
    p.Ctr_Velocidad_BAA.Automatico = Verdadero;
    p.Bombas_Alimentacion[0].Marcha = Verdadero;
    p.Bombas_Alimentacion[0].Vida = 1000000;
    // The set-point is the steam value of 30 shifted by drum level: +3 below 35, +2 in [35, 45], 0
    // in (45, 50], −2 in (50, 60], −3 above 60. The running pump's speed takes the same value.
    p.Vapor_Por_Paso = 30.5f / 1200; // 30 % of steam
    struct Caso {
        float nivel;
        float consigna;
    };
    for (const Caso c : {Caso{34.99f, 33}, Caso{35, 32}, Caso{45, 32}, Caso{45.01f, 30},
                         Caso{50, 30}, Caso{50.01f, 28}, Caso{60, 28}, Caso{60.01f, 27}}) {
        Nivel(var::Nivel_Desgasificador) = 50;
        Nivel(var::Nivel_Calderin) = c.nivel;
        Simula_Condensado(p);
        EXPECT_EQ(p.Consigna_Velocidad_BAA(), c.consigna) << c.nivel;
        EXPECT_EQ(p.Bombas_Alimentacion[0].Valor, c.consigna) << c.nivel;
    }
    // Never below 1 nor above 100.
    p.Vapor_Por_Paso = 0;
    // Zero steam with a high drum would fall below 1 and is raised to 1; a step of 1, far above
    // nominal steam, is capped at 100.
    Nivel(var::Nivel_Calderin) = 61;
    Simula_Condensado(p);
    EXPECT_EQ(p.Consigna_Velocidad_BAA(), 1);
    p.Vapor_Por_Paso = 1;
    Nivel(var::Nivel_Calderin) = 40;
    Simula_Condensado(p);
    EXPECT_EQ(p.Consigna_Velocidad_BAA(), 100);
}

struct Caso_Retorno {
    float inventario;
    int16_t valvula;
};

TEST_F(Condensado, ReturnValveOpensByTheWaterHeldInTheCycle) {
    p.Bombas_Condensado[0].Marcha = Verdadero;
    p.Bombas_Condensado[0].Vida = 1000000;
    p.Ctr_Retorno.Automatico = Verdadero;
    // No condensate moves: the inventory is what the levels are set to.
    p.Ctr_Condensado.Automatico = Falso;
    p.Valvula_Condensado() = 0;
    // The inventory is deaerator 70 plus condenser 50 plus drum (inventory − 120). The valve
    // follows steps: 0 up to 137, 10 for 138–142, 40 above that to 152, then 50 to 167, 60 to 177,
    // 80 to 197, 95 to 217, and 100 beyond. At 137.5, between steps, the valve keeps its previous
    // 33.
    const Caso_Retorno casos[] = {{137, 0},     {137.5f, 33}, {138, 10},    {142, 10},
                                  {142.5f, 40}, {152, 40},    {152.5f, 50}, {167, 50},
                                  {167.5f, 60}, {177, 60},    {177.5f, 80}, {197, 80},
                                  {197.5f, 95}, {217, 95},    {217.5f, 100}};
    for (const Caso_Retorno c : casos) {
        // Resetting the valve to 33 on each pass is what makes the 137.5 gap visible.
        p.Valvula_Retorno() = 33;
        Nivel(var::Nivel_Desgasificador) = 70;
        Nivel(var::Nivel_Condensador) = 50;
        Nivel(var::Nivel_Calderin) = c.inventario - 120;
        Simula_Condensado(p);
        EXPECT_EQ(p.Valvula_Retorno(), c.valvula) << c.inventario;
        // The excess-condensate alarm is on exactly when the valve is open by 1 or more.
        EXPECT_EQ(Alarma_Activa(p, alarma::Abierta_Vrt_Rep_Exceso_Condensad), c.valvula >= 1);
    }
    // A very full condenser opens it fully whatever the inventory.
    Cuenta_Alarma(p, alarma::Muy_Alto_Nivel_Condensador);
    Nivel(var::Nivel_Desgasificador) = 70;
    Nivel(var::Nivel_Condensador) = 50;
    // Here the inventory is 137, which the table maps to 0; the counted alarm overrides that to
    // 100.
    Nivel(var::Nivel_Calderin) = 17;
    Simula_Condensado(p);
    EXPECT_EQ(p.Valvula_Retorno(), 100);
}

TEST_F(Condensado, ReturnFlowNeverExceedsHalfTheCondensateFlow) {
    p.Bombas_Condensado[0].Marcha = Verdadero;
    p.Bombas_Condensado[0].Vida = 1000000;
    p.Valvula_Condensado() = 12;
    p.Valvula_Retorno() = 100;
    p.Tanque_Reposicion = 50;
    Nivel(var::Nivel_Condensador) = 45;
    Nivel(var::Nivel_Desgasificador) = 50;
    Simula_Condensado(p);
    // y is the condenser's loss at a 12 % valve. The return is capped at y/2 even with its valve
    // at 100, so the deaerator gains y/2 and the tank a quarter of that.
    const float y = 12.0f / 1200;
    EXPECT_NEAR(Nivel(var::Nivel_Condensador), 45 - y, 1e-5f);
    EXPECT_NEAR(Nivel(var::Caudal_Agua_Condensado), 6, 1e-3f);
    EXPECT_NEAR(Nivel(var::Nivel_Desgasificador), 50 + y / 2, 1e-5f);
    EXPECT_NEAR(p.Tanque_Reposicion, 50 + y / 2 / 4, 1e-5f);
}

TEST_F(Condensado, AutomaticCondensateValveDrainsAVeryFullCondenser) {
    p.Bombas_Condensado[0].Marcha = Verdadero;
    p.Bombas_Condensado[0].Vida = 1000000;
    p.Ctr_Condensado.Automatico = Verdadero;
    Nivel(var::Nivel_Condensador) = 45;
    struct Caso {
        float desgasificador;
        int16_t valvula;
    };
    // No feed flow: b = 0; the condenser at 45 adds nothing; at least 1 %.
    for (const Caso c : {Caso{39.9f, 18}, Caso{40, 12}, Caso{45, 12}, Caso{45.1f, 8}, Caso{50, 8},
                         Caso{50.1f, 1}, Caso{65.1f, 1}}) {
        Nivel(var::Nivel_Desgasificador) = c.desgasificador;
        Nivel(var::Nivel_Condensador) = 45;
        Simula_Condensado(p);
        EXPECT_EQ(p.Valvula_Condensado(), c.valvula) << c.desgasificador;
    }
    Nivel(var::Nivel_Condensador) = 65;
    Nivel(var::Nivel_Desgasificador) = 50;
    Simula_Condensado(p); // raises alarm 7
    // The alarm raised on the previous tick drives the valve to 100 on this one, so two ticks are
    // needed.
    Simula_Condensado(p);
    EXPECT_EQ(p.Valvula_Condensado(), 100);
}

TEST_F(Condensado, AFeedPumpStartedOnADryDeaeratorStopsAtOnce) {
    // At 9.9 the click reports Ejecutado, but the pump is stopped again at once.
    Nivel(var::Nivel_Desgasificador) = 9.9f;
    EXPECT_EQ(j.Pulsa("C_B_Alimenta", 0), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Bombas_Alimentacion[0].Marcha, Falso);
    Nivel(var::Nivel_Desgasificador) = 50;
    EXPECT_EQ(j.Pulsa("C_B_Alimenta", 0), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Bombas_Alimentacion[0].Marcha, Verdadero);
    // A start that holds also marks the pump as preferred.
    EXPECT_EQ(p.Bombas_Alimentacion[0].Preferida, Verdadero);
    // With the drum at 70 the button does nothing.
    Nivel(var::Nivel_Calderin) = 70;
    EXPECT_EQ(j.Pulsa("C_B_Alimenta", 1), Resultado_Comando::Rehusado);
    EXPECT_EQ(p.Bombas_Alimentacion[1].Marcha, Falso);
}

TEST_F(Condensado, StoppingACondensatePumpAsksFirst) {
    Nivel(var::Nivel_Condensador) = 45;
    ASSERT_EQ(j.Pulsa("C_B_Condensado", 1), Resultado_Comando::Ejecutado);
    ASSERT_EQ(p.Bombas_Condensado[1].Marcha, Verdadero);
    EXPECT_EQ(j.Pulsa("C_B_Condensado", 1, Boton::Izquierdo, 0, false),
              Resultado_Comando::Cancelado);
    EXPECT_EQ(p.Bombas_Condensado[1].Marcha, Verdadero);
    EXPECT_EQ(j.plataforma.Preguntas.back().titulo, "PARAR BOMBA CONDENSADO");
    EXPECT_EQ(j.Pulsa("C_B_Condensado", 1), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Bombas_Condensado[1].Marcha, Falso);
    // A dry condenser stops a started pump again; a full deaerator refuses the click.
    Nivel(var::Nivel_Condensador) = 9;
    // The result is not checked: a condenser at 9 stops the pump again whatever the click returns.
    j.Pulsa("C_B_Condensado", 0);
    EXPECT_EQ(p.Bombas_Condensado[0].Marcha, Falso);
    Nivel(var::Nivel_Desgasificador) = 90;
    // At 90 in the deaerator the start is refused outright.
    EXPECT_EQ(j.Pulsa("C_B_Condensado", 0), Resultado_Comando::Rehusado);
}

TEST_F(Condensado, MakeUpPumpNeedsWaterInItsTankAndRoomInTheCondenser) {
    p.Tanque_Reposicion = 4;
    EXPECT_EQ(j.Pulsa("C_B_Reposicion", 0), Resultado_Comando::Ejecutado);
    // With the tank at 4 the start is accepted and the pump marked preferred, but it does not stay
    // running; at 40 it does.
    EXPECT_EQ(p.Bombas_Reposicion[0].Marcha, Falso);
    EXPECT_EQ(p.Bombas_Reposicion[0].Preferida, Verdadero);
    p.Tanque_Reposicion = 40;
    j.Pulsa("C_B_Reposicion", 0);
    EXPECT_EQ(p.Bombas_Reposicion[0].Marcha, Verdadero);
    // No question, and no repair from the right button.
    EXPECT_EQ(j.Pulsa("C_B_Reposicion", 0, Boton::Derecho), Resultado_Comando::Rehusado);
    j.Pulsa("C_B_Reposicion", 0);
    EXPECT_EQ(p.Bombas_Reposicion[0].Marcha, Falso);
    EXPECT_TRUE(j.plataforma.Preguntas.empty());
    Nivel(var::Nivel_Condensador) = 70;
    // A condenser at 70 refuses the make-up start.
    EXPECT_EQ(j.Pulsa("C_B_Reposicion", 1), Resultado_Comando::Rehusado);
}

TEST_F(Condensado, AnOrderedRepairIsFasterOnAShakingPump) {
    // Each call builds a new game with the same arguments and orders a repair of feed pump 2 at
    // the given vibration, returning the repair time drawn. The exact halving below relies on both
    // games drawing the same base.
    auto reparacion = [](float vibracion) {
        Juego juego(0, 99);
        juego.p.Variables[var::Vibraciones_Bomba_Aa_2].Valor = vibracion;
        EXPECT_EQ(juego.Pulsa("C_B_Alimenta", 1, Boton::Derecho), Resultado_Comando::Ejecutado);
        EXPECT_TRUE(Ultimo_Parte_Es(juego.p, "REPARANDO BOMBA DE A. DE ALIMENT. 2"));
        EXPECT_TRUE(En_Cola(juego.p, 100));
        return juego.p.Bombas_Alimentacion[1].Reparacion;
    };
    const int32_t completa = reparacion(30);
    // At normal vibration, feed-pump repairs fall in [12000, 24000) ticks.
    EXPECT_GE(completa, 12000);
    EXPECT_LT(completa, 24000);
    EXPECT_EQ(reparacion(100), completa / 2);
}

TEST_F(Condensado, AFeedPumpAtTheEndOfItsLifeFailsForALongRepair) {
    Nivel(var::Nivel_Desgasificador) = 50;
    Equipo& b = p.Bombas_Alimentacion[0];
    b.Marcha = Verdadero;
    b.Vida = 0;
    Simula_Condensado(p);
    EXPECT_EQ(b.Marcha, Falso);
    // A failure at end of life draws from [Vida_Base, 2·Vida_Base), and the pump refuses its
    // button while that repair runs.
    EXPECT_GE(b.Reparacion, p.Vida_Base);
    EXPECT_LT(b.Reparacion, 2 * p.Vida_Base);
    EXPECT_TRUE(En_Cola(p, 99));
    EXPECT_TRUE(Ultimo_Parte_Es(p, "REPARANDO BOMBA DE A. ALIMENT. 1"));
    EXPECT_EQ(j.Pulsa("C_B_Alimenta", 0), Resultado_Comando::Rehusado);
}

TEST_F(Condensado, ARestoredEjectorComesBackAtThreeTicksOfLifePerTick) {
    Juego acoplar(1, 31);
    Planta& q = acoplar.p;
    Simula_Condensado(q);
    ASSERT_GT(q.Variables[var::Caudal_Agua_Condensado].Valor, 0);
    Equipo& e = q.Eyectores[0];
    ASSERT_EQ(e.Marcha, Verdadero);
    // The test treats Dato2 as the full life, so the ejector is 28 short; stopping it orders a
    // repair.
    e.Vida = e.Dato2 - 28; // ran 28 ticks
    ASSERT_EQ(acoplar.Pulsa("C_Eyect", 0), Resultado_Comando::Ejecutado);
    EXPECT_EQ(e.Marcha, Falso);
    EXPECT_TRUE(En_Cola(q, 101));
    EXPECT_TRUE(Ultimo_Parte_Es(q, "REPARANDO EYECTOR DE SERVICIO 1"));

    // Ejector 2, stopped after a short run too, waits for ejector 1.
    Equipo& otro = q.Eyectores[1];
    otro.Vida = otro.Dato2 - 3;
    const int32_t vida_nueva_antes = e.Dato2;
    // At three life per tick, 28 missing takes ten ticks: after nine, 27 are back and one is
    // missing. Meanwhile only ejector 1 shows its indicator, and its button is refused.
    for (int k = 0; k < 9; ++k) {
        Simula_Condensado(q);
        EXPECT_EQ(e.Indicador, Verdadero);
        EXPECT_EQ(otro.Indicador, Falso);
    }
    EXPECT_EQ(e.Vida, vida_nueva_antes - 1);
    EXPECT_EQ(acoplar.Pulsa("C_Eyect", 0), Resultado_Comando::Rehusado);
    Simula_Condensado(q); // the tenth tick completes it with a new life
    EXPECT_EQ(e.Vida, e.Dato2);
    EXPECT_TRUE(En_Cola(q, 89));
    EXPECT_TRUE(Ultimo_Parte_Es(q, "REPARADO EYECTOR DE SERVICIO 1"));
    EXPECT_EQ(otro.Indicador, Falso);
    Simula_Condensado(q); // ejector 1 is done; ejector 2 begins
    EXPECT_EQ(e.Indicador, Falso);
    EXPECT_EQ(otro.Indicador, Verdadero);
}

TEST_F(Condensado, ARunningEjectorWithoutSteamCountsAsFullyDegraded) {
    Juego acoplar(1, 31);
    Planta& q = acoplar.p;
    Simula_Condensado(q);
    // A running ejector without steam counts as 100 % degraded; in service with full life it
    // counts as 0.
    EXPECT_EQ(q.Degradacion_Eyectores, 100.0f);
    q.Eyectores[0].Servicio = Verdadero;
    Simula_Condensado(q);
    EXPECT_EQ(q.Degradacion_Eyectores, 0.0f);
    // 600.1 s of life left: about half-way through its wear.
    q.Eyectores[0].Vida = 6001;
    Simula_Condensado(q);
    // Degradation ramps over the last 1200 s of life: 6001 ticks is 600.1 s, giving (1200 −
    // 600.1)/12 ≈ 49.99.
    EXPECT_NEAR(q.Degradacion_Eyectores, (1200 - 600.1f) / 12, 1e-3f);
}

TEST_F(Condensado, AHeaterThatFailsFullIsDrainedBeforeItsRepairRuns) {
    Equipo& c = p.Calentadores_BP[0];
    c.Marcha = Verdadero;
    // With Cuenta at 20, the failure switches the heater's drain to manual at 10. The repair count
    // stays frozen until Cuenta returns to 0, then falls one per tick.
    c.Cuenta = 20;
    c.Vida = 0;
    p.Drenajes_Calentadores[0].Automatico = Verdadero;
    Simula_Condensado(p);
    EXPECT_EQ(c.Marcha, Falso);
    EXPECT_GE(c.Reparacion, p.Vida_Base);
    EXPECT_EQ(p.Drenajes_Calentadores[0].Automatico, Falso);
    EXPECT_EQ(p.Drenajes_Calentadores[0].Ajuste, 10);
    EXPECT_TRUE(En_Cola(p, 103));
    EXPECT_TRUE(Ultimo_Parte_Es(p, "REPARANDO CALENTADOR DE BAJA 1"));
    const int32_t reparacion = c.Reparacion;
    Ticks(5);
    EXPECT_EQ(c.Reparacion, reparacion);
    c.Cuenta = 0;
    Ticks(5);
    EXPECT_EQ(c.Reparacion, reparacion - 5);
    EXPECT_EQ(j.Pulsa("C_Cal_BP", 0), Resultado_Comando::Rehusado);
}

TEST_F(Condensado, HeaterNoiseClimbsOverItsLastTwentyMinutes) {
    Equipo& c = p.Calentadores_AP[1];
    c.Marcha = Verdadero;
    c.Vida = 6001; // 600 s left after this tick's count
    p.Bombas_Alimentacion[0].Marcha = Verdadero;
    p.Bombas_Alimentacion[0].Vida = 1000000;
    p.Bombas_Alimentacion[0].Valor = 50;
    Nivel(var::Nivel_Desgasificador) = 50;
    Simula_Condensado(p);
    // The noise uses the same 1200 s ramp: 600.1 s left gives about 49.99, below the alarm, while
    // 5000 ticks left is enough to raise it.
    EXPECT_NEAR(Nivel(var::Ruido_Calentador_Alta_Presion_2), 49.9917f, 1e-3f);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Alto_Ruido_Calentadores_A_P));
    c.Vida = 5000;
    Simula_Condensado(p);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Alto_Ruido_Calentadores_A_P));
}

TEST_F(Condensado, LosingThePumpsOfAHotBoilerTripsIt) {
    // A boiler at 95 with pressure 10 and no pumps running trips: 271 is queued, and 272 must not
    // follow.
    Nivel(var::Temperatura_Caldera) = 95;
    Nivel(var::Presion_Calderin) = 10;
    Nivel(var::Nivel_Calderin) = 45;
    // Clearing the trip alarm first lets this tick raise it.
    Quita_Alarma(p, alarma::Disparo_Caldera);
    Simula_Condensado(p);
    EXPECT_TRUE(En_Cola(p, 271));
    EXPECT_FALSE(En_Cola(p, 272)) << "tripped once";
    EXPECT_TRUE(Alarma_Activa(p, alarma::Disparo_Caldera));
}

TEST_F(Condensado, ADrumLevelOutsideItsLimitsUnderPressureTripsTheBoiler) {
    Juego acoplar(1, 5);
    Planta& q = acoplar.p;
    // A drum at 19.9 in this game trips the boiler with message 273.
    q.Variables[var::Nivel_Calderin].Valor = 19.9f;
    Simula_Condensado(q);
    EXPECT_TRUE(En_Cola(q, 273));
    EXPECT_TRUE(Alarma_Activa(q, alarma::Disparo_Caldera));
    // A full condenser stops the make-up and, coupled, trips the turbine.
    Juego otra(1, 5);
    otra.p.Acoplado = Verdadero;
    // A condenser at 70.5 queues 281, sets Acoplado to Falso and stops the make-up pump.
    otra.p.Variables[var::Nivel_Condensador].Valor = 70.5f;
    Simula_Condensado(otra.p);
    EXPECT_TRUE(En_Cola(otra.p, 281));
    EXPECT_EQ(otra.p.Acoplado, Falso);
    EXPECT_EQ(otra.p.Bombas_Reposicion[0].Marcha, Falso);
}

TEST_F(Condensado, OutOfRangeIndexesAndTheWrongButtonAreRefused) {
    // Index 2 on a pair, -1, and 1 on a single valve are rejected before any action; the right
    // button on that valve is refused.
    EXPECT_EQ(j.Pulsa("C_B_Alimenta", 2), Resultado_Comando::Indice_Invalido);
    EXPECT_EQ(j.Pulsa("C_Eyect", -1), Resultado_Comando::Indice_Invalido);
    EXPECT_EQ(j.Pulsa("C_V_Desga", 1), Resultado_Comando::Indice_Invalido);
    EXPECT_EQ(j.Pulsa("C_V_Desga", 0, Boton::Derecho), Resultado_Comando::Rehusado);
    // With no condensate flowing the ejectors and LP heaters cannot be started.
    EXPECT_EQ(j.Pulsa("C_Eyect", 0), Resultado_Comando::Rehusado);
    EXPECT_EQ(j.Pulsa("C_Cal_BP", 1), Resultado_Comando::Rehusado);
    EXPECT_EQ(j.Pulsa("C_Cal_AP", 1), Resultado_Comando::Rehusado);
    EXPECT_EQ(j.Pulsa("C_regula_B_Al", 0), Resultado_Comando::Rehusado);
}

TEST_F(Condensado, SetPointButtonsStepAndSwitchTheirController) {
    // Shift-left steps the condensate valve by 10 from 0, and the right button steps it back by 1;
    // the return valve at 0 stays at 0.
    j.Pulsa("C_V_Cond", 0, Boton::Izquierdo, Tecla_Mayus);
    EXPECT_EQ(p.Valvula_Condensado(), 10);
    j.Pulsa("C_V_Cond", 0, Boton::Derecho);
    EXPECT_EQ(p.Valvula_Condensado(), 9);
    j.Pulsa("C_V_Ret_Rep", 0, Boton::Derecho);
    EXPECT_EQ(p.Valvula_Retorno(), 0);
    j.Pulsa("C_V_Aporta", 0, Boton::Izquierdo, Tecla_Control);
    EXPECT_EQ(p.Ctr_Reposicion.Automatico, Verdadero);
    // Once the make-up controller is both automatic and failed, a plain click leaves its valve at
    // 0.
    p.Ctr_Reposicion.Averiado = Verdadero;
    j.Pulsa("C_V_Aporta");
    EXPECT_EQ(p.Valvula_Reposicion(), 0) << "automatic and failed ignores the button";
}

TEST_F(Condensado, OutlandishStoredValuesAreBroughtBackInRange) {
    // Sanea_Planta clamps levels and the tank to [0, 100], turns NaN into 0, and caps Cuenta and
    // the valve position at 100.
    p.Tanque_Reposicion = 250;
    p.Variables[var::Nivel_Calderin].Valor = -5;
    p.Variables[var::Nivel_Desgasificador].Valor = std::numeric_limits<float>::quiet_NaN();
    p.Calentadores_AP[0].Cuenta = 130;
    p.Valvula_Condensado() = 500;
    Sanea_Planta(p);
    EXPECT_EQ(p.Tanque_Reposicion, 100.0f);
    EXPECT_EQ(p.Variables[var::Nivel_Calderin].Valor, 0.0f);
    EXPECT_EQ(p.Variables[var::Nivel_Desgasificador].Valor, 0.0f);
    EXPECT_EQ(p.Calentadores_AP[0].Cuenta, 100.0f);
    EXPECT_EQ(p.Valvula_Condensado(), 100);
}

} // namespace
} // namespace brasalia
