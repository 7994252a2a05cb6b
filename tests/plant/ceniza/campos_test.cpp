// The precipitator fields: dust capture pair by pair, opacity alarms, the load the
// emissions allow, field wear and repair, and the hoppers filling under them.

#include "cola_prueba.h"
#include "support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace brasalia {
namespace {

using prueba::En_Cola;
using prueba::Juego;
using prueba::Parte_Con;

// Start mode 1, in which every field is running at the start (see the last test).
struct Campos_Ceniza : ::testing::Test {
    Juego j{1, 777};
    Planta& p = j.p;

    // Switches every field on, then the listed indices off; index k is reported as field Nº k+1.
    void Campos_En(std::initializer_list<int> apagados) {
        for (Campo& c : p.Campos) {
            c.Marcha = Verdadero;
        }
        for (int k : apagados) {
            p.Campos[static_cast<size_t>(k)].Marcha = Falso;
        }
    }

    // One ash step at the given dust load (drum pressure).
    void Paso(float carga) {
        // The drum pressure is written as the dust load, and then one Simula_Ceniza step runs.
        p.Variables[var::Presion_Calderin].Valor = carga;
        Simula_Ceniza(p);
    }
};

// Fields switched off, and the residual dust, emissions power and opacity alarms expected at load
// 100.
struct Caso_Polvo {
    std::initializer_list<int> apagados;
    float residual; // at a dust load of 100
    float emisiones;
    bool alta, muy_alta;
};

TEST_F(Campos_Ceniza, EachPairPassesWhatItsFieldsLeaveAndTheDustSetsOpacityAndLoad) {
    const Caso_Polvo casos[] = {
        {{}, 0.16f, 300, false, false},                   // 0.2^4 of the dust
        {{1, 3, 5, 7}, 12.96f, 108, false, true},         // 0.6^4: Int(30.86) x 3.6
        {{0, 1, 2, 3, 4, 5, 6, 7}, 100, 14, false, true}, // Int(4 x 3.6)
        {{0, 1}, 0.8f, 300, false, false},                // one pair out: 0.2^3
        {{6, 7, 5}, 2.4f, 300, true, false},              // 0.2 x 0.2 x 0.6 x 1
        {{0, 2, 4, 6, 7}, 21.6f, 64, false, true},        // 0.6^3: Int(18.5) x 3.6
        {{1, 3, 5}, 4.32f, 300, false, true},             // just above 3.5
    };
    for (const Caso_Polvo& c : casos) {
        Campos_En(c.apagados);
        Paso(100);
        EXPECT_NEAR(p.Polvo_Residual, c.residual, 1e-3) << c.residual;
        EXPECT_EQ(p.Potencia_Emisiones, c.emisiones) << c.residual;
        EXPECT_EQ(Alarma_Activa(p, alarma::Alta_Opacidad), c.alta) << c.residual;
        EXPECT_EQ(Alarma_Activa(p, alarma::Muy_Alta_Opacidad), c.muy_alta) << c.residual;
    }
    // The dust load is the drum pressure, at most 100; what passes is a share of it.
    Campos_En({1, 3, 5, 7});
    // A load of 160 leaves the same 12.96 as 100, and 50 halves it to 6.48. Emissions stay 108
    // because they scale with four times the load over the residual, which depends only on the
    // fields.
    Paso(160);
    EXPECT_NEAR(p.Polvo_Residual, 12.96f, 1e-3);
    Paso(50);
    EXPECT_NEAR(p.Polvo_Residual, 6.48f, 1e-3);
    EXPECT_EQ(p.Potencia_Emisiones, 108);
    // Fields that are off capture nothing; those on capture 40 % of what enters.
    EXPECT_EQ(p.Campos[1].Captura, 0.0f);
    // Field 0 takes 40 % of the 50 entering; field 2 sees the 30 left by the first pair and takes
    // 12.
    EXPECT_NEAR(p.Campos[0].Captura, 20.0f, 1e-4);
    EXPECT_NEAR(p.Campos[2].Captura, 12.0f, 1e-4);
}

TEST_F(Campos_Ceniza, WithoutDustLoadTheEmissionsAllowNothingAndLimitNothing) {
    p.Acoplado = Verdadero;
    p.Potencia_Maxima = 300;
    Campos_En({0, 1, 2, 3, 4, 5, 6, 7});
    // With no load, emissions are 0 and the coupled unit's maximum load is not cut to it, and
    // message 277 is not queued.
    Paso(0);
    EXPECT_EQ(p.Potencia_Emisiones, 0.0f);
    EXPECT_EQ(p.Potencia_Maxima, 300.0f);
    EXPECT_FALSE(En_Cola(p, 277));
}

TEST_F(Campos_Ceniza, NoDustLeftAtSomeLoadAllowsTheFullLoadInsteadOfDividingByZero) {
    Campos_En({});
    // A load so small that nothing is left after the four pairs.
    Paso(std::numeric_limits<float>::denorm_min() * 4);
    ASSERT_EQ(p.Polvo_Residual, 0.0f);
    EXPECT_EQ(p.Potencia_Emisiones, 300.0f);
    EXPECT_TRUE(std::isfinite(p.Potencia_Emisiones));
}

TEST_F(Campos_Ceniza, TheEmissionsLimitTheCoupledUnitsLoadAndTripTheBoilerBelow50) {
    p.Acoplado = Verdadero;
    p.Potencia_Maxima = 300;
    p.Variables[var::Potencia_Demandada].Valor = 200;
    p.Cuenta_Demanda = 5000;
    Campos_En({1, 3, 5, 7});
    // The allowed 108 cuts the maximum from 300. The demand counter is reset to twelve seconds of
    // ticks, without any trip, because 108 is not below 50.
    Paso(100);
    EXPECT_EQ(p.Potencia_Maxima, 108.0f);
    EXPECT_EQ(p.Cuenta_Demanda, 12 * p.Pasos_Por_Segundo) << "a new demand soon";
    EXPECT_FALSE(En_Cola(p, 277));
    EXPECT_FALSE(Alarma_Activa(p, alarma::Disparo_Caldera));

    // All fields off allow only 14, below 50: message 277 and the boiler trip alarm.
    Campos_En({0, 1, 2, 3, 4, 5, 6, 7});
    Paso(100);
    EXPECT_EQ(p.Potencia_Maxima, 14.0f);
    EXPECT_TRUE(En_Cola(p, 277));
    EXPECT_TRUE(Alarma_Activa(p, alarma::Disparo_Caldera));
}

TEST_F(Campos_Ceniza, UncoupledOrBelowTheLimitTheMaximumLoadIsLeftAlone) {
    // Uncoupled, even the 14 that all fields off allow leaves the maximum alone.
    Campos_En({0, 1, 2, 3, 4, 5, 6, 7});
    p.Acoplado = Falso;
    p.Potencia_Maxima = 300;
    Paso(100);
    EXPECT_EQ(p.Potencia_Maxima, 300.0f);
    EXPECT_FALSE(En_Cola(p, 277));

    p.Acoplado = Verdadero;
    p.Potencia_Maxima = 100;
    p.Variables[var::Potencia_Demandada].Valor = 90;
    p.Cuenta_Demanda = 77;
    // Coupled with the maximum already below the allowed 108: the maximum and the demand counter
    // keep their values.
    Campos_En({1, 3, 5, 7}); // allows 108
    Paso(100);
    EXPECT_EQ(p.Potencia_Maxima, 100.0f);
    EXPECT_EQ(p.Cuenta_Demanda, 77);
}

TEST_F(Campos_Ceniza, AFieldWearsOutItsWireCurrentClimbsAndItFailsAndIsRepaired) {
    Campos_En({});
    const int32_t pps = p.Pasos_Por_Segundo;
    Campo& c = p.Campos[2];
    // 900 of the last 1200 seconds gone: w = 75, current 87.5, a high current.
    c.Vida = 300 * pps;
    Paso(50);
    EXPECT_FLOAT_EQ(p.Variables[98].Valor, 87.5f);
    EXPECT_GE(c.Aguja, 50 - 11);
    EXPECT_LE(c.Aguja, 50 + 11);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Alto_Amperaje_Alambres_Campos));
    // 600 seconds gone: w = 50 is not yet high.
    c.Vida = 600 * pps;
    Paso(50);
    EXPECT_FLOAT_EQ(p.Variables[98].Valor, 75.0f);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Alto_Amperaje_Alambres_Campos));
    // More than 1200 seconds left: no wear, so the current is 50 and the needle is exactly the
    // load of 50.
    c.Vida = 2000 * pps;
    Paso(50);
    EXPECT_EQ(p.Variables[98].Valor, 50.0f);
    EXPECT_EQ(c.Aguja, 50.0f);

    // At zero life the field stops. Its repair time falls in [Vida_Base, 2 × Vida_Base) and its
    // new life in [1.5, 3) × Vida_Base, with message 233 and a report for Nº3.
    c.Vida = 0;
    Paso(50);
    EXPECT_EQ(c.Marcha, Falso);
    EXPECT_GE(c.Reparacion, p.Vida_Base);
    EXPECT_LT(c.Reparacion, 2 * p.Vida_Base);
    EXPECT_GE(c.Vida, p.Vida_Base * 3 / 2);
    EXPECT_LT(c.Vida, p.Vida_Base * 3);
    EXPECT_TRUE(En_Cola(p, 233));
    EXPECT_TRUE(Parte_Con(p, "REPARANDO CAMPO Nº3"));
    // Off: no needle, no current, and from now on a field short.
    Paso(50);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Algun_Campo_Quitado));
    EXPECT_EQ(c.Aguja, 0.0f);
    EXPECT_EQ(p.Variables[98].Valor, 0.0f);

    // Repair counts down to zero in this step, queues 219 and reports the field repaired; it stays
    // off.
    c.Reparacion = 1;
    Paso(50);
    EXPECT_EQ(c.Reparacion, 0);
    EXPECT_TRUE(En_Cola(p, 219));
    EXPECT_TRUE(Parte_Con(p, "REPARADO CAMPO Nº3"));
    EXPECT_EQ(c.Marcha, Falso) << "a repaired field waits to be switched on";
}

TEST_F(Campos_Ceniza, TheFieldSwitchTogglesAndARepairedFieldRefusesIt) {
    Campos_En({});
    // A left click toggles the field with no question asked; a field under repair refuses both
    // buttons.
    EXPECT_EQ(j.Pulsa("C_S_Campo", 4), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Campos[4].Marcha, Falso);
    EXPECT_TRUE(j.plataforma.Preguntas.empty()) << "no confirmation";
    j.Pulsa("C_S_Campo", 4);
    EXPECT_EQ(p.Campos[4].Marcha, Verdadero);

    p.Campos[4].Marcha = Falso;
    p.Campos[4].Reparacion = 50;
    EXPECT_EQ(j.Pulsa("C_S_Campo", 4), Resultado_Comando::Rehusado);
    EXPECT_EQ(j.Pulsa("C_S_Campo", 4, Boton::Derecho), Resultado_Comando::Rehusado);
    EXPECT_EQ(p.Campos[4].Marcha, Falso);
}

TEST_F(Campos_Ceniza, AnOrderedFieldRepairIsShorterTheHigherItsCurrent) {
    const int32_t r = p.Reparacion_Corta[0];
    for (const float amperaje : {50.0f, 100.0f}) {
        Campos_En({});
        p.Campos[6].Reparacion = 0;
        p.Variables[102].Valor = amperaje;
        // The call with false as its last argument comes back Cancelado and leaves the field
        // running; the default call is accepted.
        EXPECT_EQ(j.Pulsa("C_S_Campo", 6, Boton::Derecho, 0, false), Resultado_Comando::Cancelado);
        EXPECT_EQ(p.Campos[6].Marcha, Verdadero);
        ASSERT_EQ(j.Pulsa("C_S_Campo", 6, Boton::Derecho), Resultado_Comando::Ejecutado);
        const auto& q = j.plataforma.Preguntas.back();
        EXPECT_EQ(q.titulo, "REPARACIONES EN EL CAMPO");
        EXPECT_EQ(q.pregunta, "¿REALMENTE QUIERES REPARAR EL CAMPO?");
        const Campo& c = p.Campos[6];
        EXPECT_EQ(c.Marcha, Falso);
        // A current above 50 halves the repair time, which starts at Reparacion_Corta[0]; the time
        // falls in [desde, 2 × desde).
        const int32_t desde = amperaje > 50 ? r / 2 : r;
        EXPECT_GE(c.Reparacion, desde);
        EXPECT_LT(c.Reparacion, 2 * desde);
        EXPECT_GE(c.Vida, p.Vida_Base * 3 / 2);
        EXPECT_TRUE(En_Cola(p, 237));
        EXPECT_TRUE(Parte_Con(p, "REPARANDO CAMPO Nº7"));
    }
}

TEST_F(Campos_Ceniza, TheSaleReadsTheFieldsOutOfService) {
    Campos_En({});
    j.Segundos(1);
    // One whole-simulation second before each count. Two fields switched off by click, then a
    // third that fails at zero life, are all counted.
    EXPECT_EQ(Campos_Fuera_De_Servicio(p), 0);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Algun_Campo_Quitado));
    j.Pulsa("C_S_Campo", 0);
    j.Pulsa("C_S_Campo", 5);
    EXPECT_EQ(Campos_Fuera_De_Servicio(p), 2);
    // A field that fails is out of service as well.
    p.Campos[3].Vida = 0;
    j.Segundos(1);
    EXPECT_EQ(Campos_Fuera_De_Servicio(p), 3);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Algun_Campo_Quitado));
}

TEST_F(Campos_Ceniza, HoppersFillWithTheirFieldsCaptureAndAnOverfullOneFailsItsField) {
    Campos_En({});
    for (Tolva& t : p.Tolvas_Ceniza) {
        t.Nivel = 0;
        t.Llenado = 1000;
    }
    Paso(100);
    // Fields 1 and 2 each take 40 of 100: each of their hoppers gains 40 / 2 /
    // (1000 x 10) x 5; the second pair sees the 20 left and takes 8 each.
    EXPECT_NEAR(p.Tolvas_Ceniza[0].Nivel, 40.0 / 2 / 10000 * 5, 1e-7);
    EXPECT_NEAR(p.Tolvas_Ceniza[3].Nivel, 40.0 / 2 / 10000 * 5, 1e-7);
    EXPECT_NEAR(p.Tolvas_Ceniza[5].Nivel, 8.0 / 2 / 10000 * 5, 1e-7);

    p.Tolvas_Ceniza[9].Nivel = 99.9999f; // under field 5, which gains 0.0004 a tick
    Paso(100);
    // The level is capped at 100, and field 4's life is zeroed in the same step while it keeps
    // running.
    EXPECT_EQ(p.Tolvas_Ceniza[9].Nivel, 100.0f);
    EXPECT_EQ(p.Campos[4].Vida, 0);
    EXPECT_EQ(p.Campos[4].Marcha, Verdadero);
    Paso(100);
    EXPECT_EQ(p.Campos[4].Marcha, Falso) << "fails in the next tick";
    // The stop comes one step later, with message 235.
    EXPECT_TRUE(En_Cola(p, 235));
}

// Only hopper 12 is set each time, and the levels checked raise at most one alarm: 50 to 80
// service, 85 to 90 high, 95 very high. The last case drops to 10 after 95, so each alarm must
// clear again.
TEST_F(Campos_Ceniza, TheFullestHopperSetsOneLevelAlarm) {
    struct Caso {
        float nivel;
        bool servicio, alto, muy_alto;
    };
    Campos_En({});
    for (const Caso c :
         {Caso{49, false, false, false}, Caso{50, true, false, false}, Caso{80, true, false, false},
          Caso{85, false, true, false}, Caso{90, false, true, false}, Caso{95, false, false, true},
          Caso{10, false, false, false}}) {
        for (Tolva& t : p.Tolvas_Ceniza) {
            t.Nivel = 0;
        }
        p.Tolvas_Ceniza[12].Nivel = c.nivel;
        Paso(0);
        EXPECT_EQ(Alarma_Activa(p, alarma::Nivel_Servicio_Tolvas_Ceniza), c.servicio) << c.nivel;
        EXPECT_EQ(Alarma_Activa(p, alarma::Alto_Nivel_Tolvas_Ceniza), c.alto) << c.nivel;
        EXPECT_EQ(Alarma_Activa(p, alarma::Muy_Alto_Nivel_Tolvas_Ceniza), c.muy_alto) << c.nivel;
    }
}

// The two start modes differ only in whether the fields run. Everything else is checked
// identically, including wear, jam and fill ranges and the timing bases given in ticks.
TEST(Ceniza_Inicio, BothStartModesSetTheAreasStartValues) {
    for (const uint8_t modo : {uint8_t{0}, uint8_t{1}}) {
        Juego j(modo, 31);
        const Planta& p = j.p;
        for (const Campo& c : p.Campos) {
            EXPECT_EQ(c.Marcha, modo == 1 ? Verdadero : Falso);
            EXPECT_EQ(c.Reparacion, 0);
            EXPECT_GE(c.Vida, p.Vida_Base * 3 / 2);
            EXPECT_LT(c.Vida, p.Vida_Base * 3);
        }
        for (const Tolva& t : p.Tolvas_Ceniza) {
            EXPECT_EQ(t.Nivel, 0.0f);
            EXPECT_EQ(t.Abierta, Falso);
            EXPECT_EQ(t.Desatasco, 0);
            EXPECT_GE(t.Llenado, 900);
            EXPECT_LE(t.Llenado, 1200);
            EXPECT_GE(t.Atasco, 600 * p.Pasos_Por_Segundo);
            EXPECT_LT(t.Atasco, 1200 * p.Pasos_Por_Segundo);
        }
        for (const Equipo& e : p.Extractores_Ceniza) {
            EXPECT_EQ(e.Marcha, Falso);
            EXPECT_GE(e.Vida, p.Vida_Base);
        }
        EXPECT_EQ(p.Reserva_En_A, Verdadero);
        EXPECT_EQ(p.B_Un_Ciclo, Verdadero);
        EXPECT_EQ(p.Tolva_Actual_A, 0);
        EXPECT_EQ(p.Tolva_Actual_B, 4);
        EXPECT_EQ(p.Cuenta_Cargas_Ceniza, 15);
        EXPECT_EQ(p.Posicion_Camion_Ceniza, 550);
        EXPECT_EQ(p.Camion_Ceniza, Falso);
        EXPECT_EQ(p.Nivel_Silo_Cenizas, 0.0f);
        EXPECT_EQ(p.Tolva_Silo, 0.0f);
        EXPECT_EQ(p.Vacio_Espera_Base, 5 * p.Pasos_Por_Segundo);
        EXPECT_EQ(p.Atasco_Base, 600 * p.Pasos_Por_Segundo);
        EXPECT_EQ(p.Desatasco_Base, 60 * p.Pasos_Por_Segundo);
    }
}

} // namespace
} // namespace brasalia
