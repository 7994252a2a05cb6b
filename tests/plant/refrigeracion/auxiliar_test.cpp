/*
 * Checks the auxiliary cooling step, one Simula_Refrigera call per tick, against the targets and
 * failures it should produce for feed-pump oil, turbine oil, stator water, hydrogen and auxiliary
 * water. Each test builds a warm plant through the Auxiliar fixture and writes fields and
 * variables of its Planta directly. It then runs one or more ticks and reads back targets, alarms,
 * repair counts and the last entry of the call queue. Coolers are built by Refrigerante from a
 * fouling percentage. Most tests loop over a table of cases on the same plant, so each case writes
 * its own inputs before its tick and otherwise inherits what earlier cases left.
 */
#include "support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

namespace brasalia {
namespace {

using prueba::Juego;
using ::testing::HasSubstr;

// Returns 0 while the call queue is empty; otherwise it reads numeros at the index equal to
// cuenta, which every test here treats as the most recently queued message number.
int16_t Ultimo_Mensaje(const Planta& p) {
    return p.Cola_Llamadas.cuenta > 0 ? p.Cola_Llamadas.numeros[p.Cola_Llamadas.cuenta] : 0;
}

// A cooler of 1000 ticks fouled to the given %.
Filtro Refrigerante(bool en_servicio, float suciedad) {
    Filtro f;
    f.En_Servicio = Booleano(en_servicio);
    f.Capacidad = 1000;
    // Fouling is a percentage of the 1000-tick capacity: 75 % leaves Restante = 1000 - 750 = 250,
    // and 0 % leaves it full.
    f.Restante = static_cast<int32_t>(1000 - suciedad * 10);
    return f;
}

// Each test gets a fresh game in mode 1 with seed 1357, and p aliases that game's plant, so
// anything written through p is what the next tick sees.
struct Auxiliar : ::testing::Test {
    Juego j{1, 1357}; // a warm plant: boiler at 100, one booster and one auxiliary pump
    Planta& p = j.p;

    // Returns a reference to a plant variable's value, so tests can both set it and read it.
    float& V(int n) { return p.Variables[n].Valor; }
    void Tick() { Simula_Refrigera(p); }
    void Ticks(int n) {
        for (int k = 0; k < n; ++k) {
            Simula_Refrigera(p);
        }
    }
    // Stops both boosters and ticks once so the no-booster alarm can be raised; an ASSERT inside a
    // void helper returns only from the helper, so the calling test goes on even if it fails.
    void Sin_Booster() {
        p.Bombas_Refuerzo[0].Marcha = Falso;
        p.Bombas_Refuerzo[1].Marcha = Falso;
        Tick();
        ASSERT_TRUE(Alarma_Activa(p, alarma::Sin_Bomba_Refuerzo_Refr_Pr));
    }
};

// One feed-pump oil case: whether the second feed pump runs, the in-service flags of its two
// coolers, their shared fouling percentage, and the Temperatura expected after one tick.
struct Caso_Aceite_BAA {
    bool marcha;
    std::array<bool, 2> servicio;
    float suciedad;
    double objetivo;
};

TEST_F(Auxiliar, FeedPumpOilTargetByItsCoolers) {
    // Caliente is 100 / 1.3, about 76.92. The test expects it with no cooler in service and half
    // of it with one clean cooler.
    constexpr double Caliente = 100.0 / 1.3;
    // The cases trace the fouling factor: 40 % leaves the half unchanged, 75 % multiplies it by
    // 1.5 to about 57.7, and 100 % doubles it back to Caliente. With the pump stopped, the
    // expected value is 30, the oil reading the loop sets just before the tick.
    for (const Caso_Aceite_BAA c : {
             Caso_Aceite_BAA{true, {true, false}, 0, Caliente / 2},  // about 38.5
             Caso_Aceite_BAA{true, {false, false}, 0, Caliente},     // about 76.9
             Caso_Aceite_BAA{true, {false, true}, 100, Caliente},    // fouled: factor 2
             Caso_Aceite_BAA{true, {true, false}, 40, Caliente / 2}, // 40 %: no effect
             Caso_Aceite_BAA{true, {true, false}, 75, Caliente / 2 * 1.5},
             Caso_Aceite_BAA{false, {false, false}, 0, 30}, // stopped
             Caso_Aceite_BAA{false, {true, false}, 0, 30},
         }) {
        // Index 1 is the second feed pump; its coolers are entries 2 and 3 of Refrigerantes_BAA
        // and its oil reading is Temperatura_Aceite_Bomba_Aa_2.
        Equipo& bomba = p.Bombas_Alimentacion[1];
        bomba.Marcha = Booleano(c.marcha);
        // Clears any repair count so each case starts from a pump that is not under repair.
        bomba.Reparacion = 0;
        p.Refrigerantes_BAA[2] = Refrigerante(c.servicio[0], c.suciedad);
        p.Refrigerantes_BAA[3] = Refrigerante(c.servicio[1], c.suciedad);
        V(var::Temperatura_Aceite_Bomba_Aa_2) = 30;
        Tick();
        // The tolerance absorbs float rounding from the division by 1.3 and the fouling factor.
        EXPECT_NEAR(bomba.Temperatura, c.objetivo, 1e-4) << c.marcha << c.suciedad;
    }
}

// Even with a clean cooler in service, once both boosters are off the expected feed-pump target is
// 100.
TEST_F(Auxiliar, WithoutBoosterFeedPumpOilAimsAt100) {
    Sin_Booster();
    p.Bombas_Alimentacion[0].Marcha = Verdadero;
    p.Refrigerantes_BAA[0] = Refrigerante(true, 0);
    Tick();
    EXPECT_FLOAT_EQ(p.Bombas_Alimentacion[0].Temperatura, 100);
}

TEST_F(Auxiliar, FeedPumpFailsOnceItsOilPasses70) {
    Equipo& bomba = p.Bombas_Alimentacion[0];
    bomba.Marcha = Verdadero;
    bomba.Reparacion = 0;
    bomba.Vida = 40000;
    p.Refrigerantes_BAA[0].En_Servicio = Falso;
    p.Refrigerantes_BAA[1].En_Servicio = Falso;
    V(var::Temperatura_Aceite_Bomba_Aa_1) = 69.97f;
    Tick();
    EXPECT_NE(bomba.Marcha, 0) << "69.995 is not above 70 yet";
    Tick();
    EXPECT_EQ(bomba.Marcha, 0);
    // The trip only sets a repair count between Vida_Base and twice it; the life count stays at
    // 40000.
    EXPECT_EQ(bomba.Vida, 40000) << "only a repair is drawn";
    EXPECT_GE(bomba.Reparacion, p.Vida_Base);
    EXPECT_LT(bomba.Reparacion, 2 * p.Vida_Base);
    EXPECT_EQ(Ultimo_Mensaje(p), 99);
    EXPECT_THAT(p.Partes.back(), HasSubstr("REPARANDO BOMBA DE A. ALIMENT. 1"));
    EXPECT_TRUE(Alarma_Activa(p, alarma::Temperatura_Aceite_B_A_A));
}

// One turbine-oil case: automatic or manual valve, boiler pressure, manual valve setting, fouling
// of cooler 0, and the expected Objetivo_Temp_Aceite.
struct Caso_Carga {
    bool automatico;
    float presion;
    int16_t consigna; // manual setting
    float suciedad;
    float objetivo;
};

TEST_F(Auxiliar, TurbineOilTargetIsLoadOverValveTimes40) {
    // With Vapor_AP set, the load follows the boiler pressure; the next test shows a fixed load of
    // 11.11 when it is clear.
    p.Vapor_AP = Verdadero;
    // In automatic the valve is the whole part of the load, so 20 gives 40, and 12.5 over a valve
    // of 12 gives about 41.67. A 100 % fouled cooler doubles the load to 40, which a manual valve
    // of 10 turns into 160. A valve of 0 is taken as 1, giving 800.
    for (const Caso_Carga c : {
             Caso_Carga{true, 20, 0, 0, 40},
             Caso_Carga{true, 12.5f, 0, 0, 12.5f / 12 * 40}, // slightly above 40
             Caso_Carga{false, 20, 10, 0, 80},               // valve at half the load
             Caso_Carga{true, 20, 0, 100, 40},               // load 40, valve 40
             Caso_Carga{false, 20, 10, 100, 160},
             Caso_Carga{false, 20, 0, 0, 20 * 40}, // a valve of 0 counts as 1
         }) {
        p.Ctr_Temp_AT.Automatico = Booleano(c.automatico);
        p.Ctr_Temp_AT.Averiado = Falso;
        p.Consigna_Temp_AT() = c.consigna;
        V(var::Presion_Calderin) = c.presion;
        p.Refrigerantes_Aceite[0] = Refrigerante(true, c.suciedad);
        // Only cooler 0 is in service, carrying the case's fouling.
        p.Refrigerantes_Aceite[1] = Refrigerante(false, 0);
        Tick();
        EXPECT_FLOAT_EQ(p.Objetivo_Temp_Aceite, c.objetivo) << c.presion << " " << c.consigna;
        // Whatever the manual setting, including 0, the valve is at least 1 after the tick.
        EXPECT_GE(p.Consigna_Temp_AT(), 1);
    }
}

TEST_F(Auxiliar, TurbineOilTargetOtherwise) {
    p.Refrigerantes_Aceite[0] = Refrigerante(true, 0);
    p.Ctr_Temp_AT.Automatico = Verdadero;
    p.Vapor_AP = Falso; // load 11.11, valve 11
    Tick();
    // 11.11 / 11 × 40 is about 40.4.
    EXPECT_FLOAT_EQ(p.Objetivo_Temp_Aceite, 11.11f / 11 * 40);
    // No cooler in service: the target stays.
    p.Refrigerantes_Aceite[0].En_Servicio = Falso;
    p.Vapor_AP = Verdadero;
    Tick();
    EXPECT_FLOAT_EQ(p.Objetivo_Temp_Aceite, 11.11f / 11 * 40);
    // A failed automatic leaves the valve where it was.
    p.Refrigerantes_Aceite[0].En_Servicio = Verdadero;
    // Automatico is still set from above, yet a failed controller leaves the valve at the 50
    // written here.
    p.Ctr_Temp_AT.Averiado = Verdadero;
    p.Consigna_Temp_AT() = 50;
    V(var::Presion_Calderin) = 10;
    Tick();
    EXPECT_EQ(p.Consigna_Temp_AT(), 50);
    EXPECT_FLOAT_EQ(p.Objetivo_Temp_Aceite, 20) << "10 / 50 x 40 = 8, never below 20";
    // With the boiler at 50 instead of the fixture's 100, the lower bound the test expects rises
    // from 20 to 25.
    V(var::Temperatura_Caldera) = 50;
    Tick();
    EXPECT_FLOAT_EQ(p.Objetivo_Temp_Aceite, 25);
    // Back at 100, losing the boosters sets the target to 100 whatever the load and valve.
    V(var::Temperatura_Caldera) = 100;
    Sin_Booster();
    Tick();
    EXPECT_FLOAT_EQ(p.Objetivo_Temp_Aceite, 100);
}

// Stator water uses 36 where turbine oil uses 40. In automatic a load of 20 over a valve of 20
// gives 36; a manual valve of 100 gives 7.2, which is raised to 15.
TEST_F(Auxiliar, StatorWaterTargetUses36AndAimsAt100WithoutItsPump) {
    p.Vapor_AP = Verdadero;
    p.Ctr_Temp_AE.Automatico = Verdadero;
    V(var::Presion_Calderin) = 20;
    p.Refrigerantes_AE[1] = Refrigerante(true, 0);
    p.Refrigerantes_AE[0] = Refrigerante(false, 0);
    Tick();
    EXPECT_FLOAT_EQ(p.Objetivo_Temp_AE, 36);
    p.Ctr_Temp_AE.Automatico = Falso;
    p.Consigna_Temp_AE() = 100;
    Tick();
    EXPECT_FLOAT_EQ(p.Objetivo_Temp_AE, 15) << "20 / 100 x 36, never below 15";
    // After Cuenta_Alarma is called for the no-stator-pump alarm, the next tick sets the target to
    // 100.
    Cuenta_Alarma(p, alarma::Ninguna_Bomba_Agua_Estator);
    Tick();
    EXPECT_FLOAT_EQ(p.Objetivo_Temp_AE, 100);
}

// One hydrogen case: gas in the generator, boiler pressure, and the load, valve and target
// expected after one tick in automatic.
struct Caso_H2 {
    float hidrogeno;
    float presion;
    float carga;
    int16_t consigna;
    float objetivo;
};

// The hydrogen load Int(p x p / h) can pass 32767: the valve is clamped to 1..100 in
// floating point before it is stored.
TEST_F(Auxiliar, HydrogenValveIsClampedAndNeverOverflows) {
    p.Vapor_AP = Verdadero;
    p.Ctr_Temp_H2.Automatico = Verdadero;
    // Worked cases: 12.67² / 83 ≈ 1.93 gives load 1, valve 1 and a target of 36. 5² / 83 ≈ 0.30
    // gives load 0 and a target of 0, raised to 25. With hydrogen 0 or 0.004 the divisor is 0.01,
    // so 12.67² / 0.01 ≈ 16052.9 gives load 16052, valve 100 and 5778.72. 20² / 0.01 = 40000
    // passes 32767 and still gives 400 × 36 = 14400.
    for (const Caso_H2 c : {
             Caso_H2{83, 12.67f, 1, 1, 36},
             Caso_H2{83, 5, 0, 1, 25},                 // load 0: valve 1, target 0 -> 25
             Caso_H2{0, 12.67f, 16052, 100, 5778.72f}, // empty generator counts 0.01
             Caso_H2{0, 20, 40000, 100, 14400},
             Caso_H2{0.004f, 20, 40000, 100, 14400},
             Caso_H2{40, 40, 40, 40, 36},
         }) {
        p.Hidrogeno_Alternador = c.hidrogeno;
        V(var::Presion_Calderin) = c.presion;
        Tick();
        // Carga_H2 holds the whole-number load as a float, so 40000 is kept exactly.
        EXPECT_FLOAT_EQ(p.Carga_H2(), c.carga) << c.hidrogeno << " " << c.presion;
        EXPECT_EQ(p.Consigna_Temp_H2(), c.consigna);
        EXPECT_FLOAT_EQ(p.Objetivo_Temp_H2, c.objetivo);
    }
}

// A manual valve of 0 is stored back as 1, and the load of 1 from 12.67² / 83 then gives 1 / 1 ×
// 36 = 36.
TEST_F(Auxiliar, HydrogenValveInManualIsNeverZero) {
    p.Vapor_AP = Verdadero;
    p.Ctr_Temp_H2.Automatico = Falso;
    p.Consigna_Temp_H2() = 0;
    p.Hidrogeno_Alternador = 83;
    V(var::Presion_Calderin) = 12.67f;
    Tick();
    EXPECT_EQ(p.Consigna_Temp_H2(), 1);
    EXPECT_FLOAT_EQ(p.Objetivo_Temp_H2, 36);
}

// One trip case: the variable set, its value, the message expected on a trip (0 for none), the
// alarm index checked, and whether that alarm should be active.
struct Caso_Disparo {
    int variable;
    float valor;
    int16_t mensaje; // 0: no trip
    int16_t alarma;
    bool alarma_activa;
};

TEST_F(Auxiliar, CoupledTurbineTripsOnTemperaturesOutOfBand) {
    // The cases mark the bands. Turbine oil trips at 70 and 21, alarms without tripping at 45.5,
    // and is quiet at 40. Stator water trips at 66 and 15 and is quiet at 36. Hydrogen trips at 66
    // and 15, only alarms at 56, and is quiet at 40.
    for (const Caso_Disparo c : {
             Caso_Disparo{var::Temperatura_Aceite_Turbina, 70, 283, 52, true},
             Caso_Disparo{var::Temperatura_Aceite_Turbina, 21, 283, 52, true},
             Caso_Disparo{var::Temperatura_Aceite_Turbina, 45.5f, 0, 52, true},
             Caso_Disparo{var::Temperatura_Aceite_Turbina, 40, 0, 52, false},
             Caso_Disparo{var::Temperatura_Agua_Estator, 66, 284, 53, true},
             Caso_Disparo{var::Temperatura_Agua_Estator, 15, 284, 53, true},
             Caso_Disparo{var::Temperatura_Agua_Estator, 36, 0, 53, false},
             Caso_Disparo{var::Temperatura_Hidrogeno, 66, 285, 117, true},
             Caso_Disparo{var::Temperatura_Hidrogeno, 15, 285, 117, true},
             Caso_Disparo{var::Temperatura_Hidrogeno, 56, 0, 117, true},
             Caso_Disparo{var::Temperatura_Hidrogeno, 40, 0, 117, false},
         }) {
        // A cold boiler: every target is 25, so each value moves by 0.025 only.
        V(var::Temperatura_Caldera) = 0;
        // All three readings return to quiet values each case, so only the one under test can trip
        // or alarm.
        V(var::Temperatura_Aceite_Turbina) = 40;
        V(var::Temperatura_Agua_Estator) = 36;
        V(var::Temperatura_Hidrogeno) = 40;
        V(c.variable) = c.valor;
        // Recoupling on every case lets a trip be seen even after the previous case uncoupled the
        // turbine.
        p.Acoplado = Verdadero;
        const int16_t antes = Ultimo_Mensaje(p);
        Tick();
        EXPECT_EQ(p.Acoplado == 0, c.mensaje != 0) << c.variable << " " << c.valor;
        // Without a trip, the last message must be whatever it was before the tick.
        EXPECT_EQ(Ultimo_Mensaje(p), c.mensaje != 0 ? c.mensaje : antes);
        EXPECT_EQ(Alarma_Activa(p, c.alarma), c.alarma_activa);
    }
}

// With the turbine uncoupled, even oil at 90 queues nothing, so the call-queue count is unchanged.
TEST_F(Auxiliar, UncoupledNothingTrips) {
    p.Acoplado = Falso;
    V(var::Temperatura_Aceite_Turbina) = 90;
    const int32_t cola = p.Cola_Llamadas.cuenta;
    Tick();
    EXPECT_EQ(p.Cola_Llamadas.cuenta, cola);
}

TEST_F(Auxiliar, WithoutBoostersACoupledTurbineTripsOnItsOil) {
    // Coupled with the button, so the grid asks for the 45 MW the unit gives.
    j.Segundos(0.2);
    // Pulsa goes through the button handling: C_Acoplar couples the unit, and C_B_Booster on index
    // 0 stops the running booster.
    ASSERT_EQ(j.Pulsa("C_Acoplar"), Resultado_Comando::Ejecutado);
    ASSERT_EQ(j.Pulsa("C_B_Booster", 0), Resultado_Comando::Ejecutado); // Yes: stops
    ASSERT_EQ(p.Bombas_Refuerzo[0].Marcha, 0);
    int segundos = 0;
    // Runs whole seconds until the turbine uncouples, capped at 200 so a missing trip still ends
    // the loop.
    while (p.Acoplado != 0 && segundos < 200) {
        j.Segundos(1);
        ++segundos;
    }
    // The oil climbs from 40 to past 65 at 0.25 a second, ahead of the other two.
    EXPECT_NEAR(segundos, 101, 1);
    // 283 is the message the turbine-oil cases of the trip table expect, so the oil tripped before
    // stator water or hydrogen.
    EXPECT_EQ(Ultimo_Mensaje(p), 283);
}

// One auxiliary-water case: whether pump 0 runs, whether the boosters are stopped, the fouling of
// cooler 0, and the expected Objetivo_Temp_Aux.
struct Caso_Auxiliar {
    bool bomba;
    bool sin_booster;
    float suciedad;
    float objetivo;
};

TEST_F(Auxiliar, AuxiliaryWaterTarget) {
    // Fouling of 20 % leaves 25 alone, while 100 % gives 25 × 100 / 27.7 ≈ 90.25. Without boosters
    // the target is 90. With no pump running it stays at 25 even when fouled.
    for (const Caso_Auxiliar c : {
             Caso_Auxiliar{true, false, 0, 25},
             Caso_Auxiliar{true, false, 100, 25 * 100 / 27.7f}, // about 3.61 times
             Caso_Auxiliar{true, false, 20, 25},
             Caso_Auxiliar{true, true, 0, 90},
             Caso_Auxiliar{false, false, 100, 25},
         }) {
        // Only booster 0 is switched, the one the mode-1 plant starts running.
        p.Bombas_Refuerzo[0].Marcha = Booleano(!c.sin_booster);
        Tick(); // alarm 123 follows the boosters
        p.Bombas_Refrig_Aux[0].Marcha = Booleano(c.bomba);
        p.Bombas_Refrig_Aux[1].Marcha = Falso;
        p.Refrigerantes_Aux[0] = Refrigerante(true, c.suciedad);
        V(var::Temperatura_Agua_Refrig_Aux) = 25;
        Tick();
        EXPECT_FLOAT_EQ(p.Objetivo_Temp_Aux, c.objetivo) << c.bomba << c.sin_booster;
        EXPECT_EQ(Alarma_Activa(p, alarma::Sin_Bomba_Refrig_Auxiliar), !c.bomba);
    }
}

// Water at 80 stops pump 0, which the fixture's plant runs, as well as pump 1. Pump 1 keeps its
// life count, and its repair is set from Reparacion_Base.
TEST_F(Auxiliar, HotAuxiliaryWaterBreaksTheRunningPumps) {
    Equipo& e = p.Bombas_Refrig_Aux[1];
    e.Marcha = Verdadero;
    e.Vida = 40000;
    V(var::Temperatura_Agua_Refrig_Aux) = 80;
    Tick();
    EXPECT_EQ(p.Bombas_Refrig_Aux[0].Marcha, 0);
    EXPECT_EQ(e.Marcha, 0);
    EXPECT_EQ(e.Vida, 40000);
    EXPECT_GE(e.Reparacion, p.Reparacion_Base - 1); // counted down once since
    EXPECT_EQ(Ultimo_Mensaje(p), 135);
    EXPECT_THAT(p.Partes.back(), HasSubstr("REPARANDO BOMBA REFRIG. AUXILIAR 2"));
    EXPECT_TRUE(Alarma_Activa(p, alarma::Temperatura_Agua_Refrig_Aux));
}

TEST_F(Auxiliar, AuxiliaryTankOverflowsDrainsAndRunsDry) {
    // 120 is brought down to 100 and then one tick's Consumo_Refrig_Aux is taken off, which the
    // exact equality below checks.
    V(var::Nivel_Tanque_Refrig_Auxiliar) = 120;
    Tick();
    EXPECT_EQ(V(var::Nivel_Tanque_Refrig_Auxiliar), 100 - p.Consumo_Refrig_Aux);
    EXPECT_NE(p.Rebosando_Refrig_Aux, 0);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Rebosando_Tanque_Agua_Refrig_Aux));
    // A level of 4 is below 5: the overflow flag clears and the low-level alarm is raised.
    V(var::Nivel_Tanque_Refrig_Auxiliar) = 4;
    Tick();
    EXPECT_EQ(p.Rebosando_Refrig_Aux, 0);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Bajo_Nivel_Tanque_Agua_Refrig_Aux));
    // A pump on a tank below 5 breaks down like a worn-out one.
    EXPECT_EQ(p.Bombas_Refrig_Aux[0].Marcha, 0);
    EXPECT_GT(p.Bombas_Refrig_Aux[0].Reparacion, 0);
    EXPECT_EQ(Ultimo_Mensaje(p), 134);
    EXPECT_THAT(p.Partes.back(), HasSubstr("REPARANDO BOMBA REFRIG. AUX. 1"));
    // Started on it by hand, it stops again at once.
    p.Bombas_Refrig_Aux[1].Reparacion = 0;
    ASSERT_EQ(j.Pulsa("C_B_RAUX", 1), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Bombas_Refrig_Aux[1].Marcha, 0);
    EXPECT_NE(p.Bombas_Refrig_Aux[1].Preferida, 0);
}

TEST_F(Auxiliar, ACoolerOutOfServiceIsCleanedAndRenewedOnlyPastItsCapacity) {
    // restante is the count before cleaning; renovado says whether a new capacity is expected.
    struct Caso {
        int32_t restante;
        bool renovado;
    };
    // Cleaning gains 3 a tick: from 94 it lands on 100 exactly, from 95 it passes it.
    for (const Caso c : {Caso{94, false}, Caso{95, true}}) {
        Filtro& f = p.Refrigerantes_BAA[3];
        // The cooler is out of service and cut to a capacity of 100, so a few ticks of cleaning
        // decide the case.
        f = Refrigerante(false, 0);
        f.Capacidad = 100;
        f.Restante = c.restante;
        f.Limpiando = Falso;
        Tick();
        // The first tick starts cleaning the idle cooler and queues 139; index 3 is named B.A.A. 2
        // in the part text.
        EXPECT_NE(f.Limpiando, 0);
        EXPECT_EQ(Ultimo_Mensaje(p), 139);
        EXPECT_THAT(p.Partes.back(), HasSubstr("LIMPIANDO REFRIGERANTE B.A.A. 2"));
        Tick();
        // Only a count strictly above the capacity draws a new one; landing exactly on it keeps
        // 100.
        if (c.renovado) {
            // Half the usual life.
            EXPECT_GE(f.Capacidad, p.Vida_Filtro / 2);
            EXPECT_LT(f.Capacidad, p.Vida_Filtro);
        } else {
            EXPECT_EQ(f.Capacidad, 100);
        }
        // Either way the count is left full at the capacity.
        EXPECT_EQ(f.Restante, f.Capacidad);
        // The third tick ends the cleaning and queues 121.
        Tick();
        EXPECT_EQ(f.Limpiando, 0);
        EXPECT_EQ(Ultimo_Mensaje(p), 121);
        EXPECT_THAT(p.Partes.back(), HasSubstr("LIMPIO REFRIGERANTE B.A.A. 2"));
    }
}

// An in-service cooler loses 1 a tick while the boosters run, so 10 ticks take 1000 to 990.
TEST_F(Auxiliar, CoolersFoulInServiceOnlyWithBoosterWater) {
    p.Refrigerantes_AE[1] = Refrigerante(true, 0);
    Ticks(10);
    EXPECT_EQ(p.Refrigerantes_AE[1].Restante, 990);
    Sin_Booster();
    const int32_t restante = p.Refrigerantes_AE[1].Restante;
    Ticks(10);
    EXPECT_EQ(p.Refrigerantes_AE[1].Restante, restante);
    // A feed-pump cooler fouls only while its pump runs.
    p.Bombas_Refuerzo[0].Marcha = Verdadero;
    // Setting the flow to 100 keeps the restarted booster from being stopped for lack of
    // circulating water, as happens at 0.02 in NoFlowStopsTheBoosters.
    p.Variables[var::Caudal_Agua_Circulacion].Valor = 100;
    Tick();
    p.Bombas_Alimentacion[0].Marcha = Falso;
    p.Refrigerantes_BAA[0] = Refrigerante(true, 0);
    Ticks(10);
    // Feed pump 0 is stopped, so its in-service cooler keeps its full 1000.
    EXPECT_EQ(p.Refrigerantes_BAA[0].Restante, 1000);
}

TEST_F(Auxiliar, StatorCoolerCleaningNamesItsUnit) {
    ASSERT_EQ(j.Pulsa("C_R_AE", 0), Resultado_Comando::Ejecutado);
    // Cooler 1 is out of service here, so dropping its count 10 below capacity starts its cleaning
    // on the next tick, queuing 143.
    p.Refrigerantes_AE[1].Restante = p.Refrigerantes_AE[1].Capacidad - 10;
    Tick();
    EXPECT_EQ(Ultimo_Mensaje(p), 143);
    EXPECT_THAT(p.Partes.back(), HasSubstr("LIMPIANDO REFRIGERA A.ESTATOR 2"));
    // While it cleans its button is refused.
    EXPECT_EQ(j.Pulsa("C_R_AE", 1), Resultado_Comando::Rehusado);
    EXPECT_EQ(p.Refrigerantes_AE[1].En_Servicio, 0);
}

} // namespace
} // namespace brasalia
