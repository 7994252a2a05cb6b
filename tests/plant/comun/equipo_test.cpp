/*
 * Tests one unit's tick and its standard button. The first tests call Ciclo_Equipo directly on the
 * fixture's two Equipo records with the Bomba_Prueba profile. They check wear, running cost,
 * vibration, motor temperature, failure and the repair countdown. The button tests go through the
 * game's command table for the fuel-oil pumps, using Juego::Pulsa or Ejecuta_Comando. They check
 * start, stop with a question, ordered repair and refusal while under repair.
 */
#include "support.h"

#include "plant/comun/equipo.h"

#include <gtest/gtest.h>

namespace brasalia {
namespace {

using prueba::Juego;

// Profile for the direct Ciclo_Equipo tests; each text ends in a space and the unit number
// follows, so index 1 appears as "REPARANDO BOMBA DE PRUEBA 2".
const Perfil_Equipo Bomba_Prueba = {
    .Texto_Reparando = "REPARANDO BOMBA DE PRUEBA ",
    .Texto_Reparada = "REPARADA BOMBA DE PRUEBA ",
    .Mensaje_Averia = 77,
    .Mensaje_Reparada = 67,
    .Coste = Clase_Coste::Aux_15,
    .Variable_Vibracion = 116,
    .Temperatura_Motor = false,
    .Titulo_Parar = "PARAR BOMBA",
    .Pregunta_Parar = "¿REALMENTE QUIERES PARAR LA BOMBA?",
    .Titulo_Reparar = "REPARACIONES EN LA BOMBA",
    .Pregunta_Reparar = "¿REALMENTE QUIERES REPARAR LA BOMBA?",
};

struct Banco : ::testing::Test {
    Juego j;
    // Two units the direct tests change, separate from the plant's own pump arrays.
    std::array<Equipo, 2> par{};
    Planta& p = j.p;

    // Builds a click for Ejecuta_Comando from a unit index and mouse button, leaving the other
    // Clic fields at their defaults.
    Clic Con(int16_t indice, Boton boton) {
        Clic c;
        c.Indice = indice;
        c.Boton_Raton = boton;
        return c;
    }
};

TEST_F(Banco, RunningUnitChargesWearsAndShowsVibrationNearTheEnd) {
    // One unit of life is taken each running tick, and the cost rate set here is added to
    // Coste_Consumo_Auxiliar on that tick.
    p.Coste_Aux_15 = 0.5;
    par[0].Marcha = Verdadero;
    par[0].Vida = 20000;
    const double antes = p.Coste_Consumo_Auxiliar;
    Ciclo_Equipo(p, par[0], Bomba_Prueba, 0);
    EXPECT_EQ(par[0].Vida, 19999);
    EXPECT_DOUBLE_EQ(p.Coste_Consumo_Auxiliar, antes + 0.5);
    EXPECT_EQ(par[0].Vibracion, 50.0f);

    // 600 s of life left: the variable is half-way, the needle jitters by up to 7.
    par[0].Vida = 6000;
    // Starting the variable at 0 shows it is rewritten every tick; the loop checks the needle
    // stays within 50 ± 7 over many random draws.
    p.Variables[116].Valor = 0;
    for (int k = 0; k < 200; ++k) {
        Ciclo_Equipo(p, par[0], Bomba_Prueba, 0);
        EXPECT_NEAR(p.Variables[116].Valor, 50.0f, 2.0f);
        EXPECT_GE(par[0].Vibracion, 43.0f);
        EXPECT_LE(par[0].Vibracion, 57.0f);
    }
}

TEST_F(Banco, AStoppedUnitRestsItsNeedleAndVariable) {
    // A copy with Variable_Vibracion -1 shows that a unit without a vibration variable still
    // zeroes its needle.
    Perfil_Equipo sin_variable = Bomba_Prueba;
    sin_variable.Variable_Vibracion = -1;
    par[0].Vibracion = 57;
    p.Variables[116].Valor = 80;
    Ciclo_Equipo(p, par[0], Bomba_Prueba, 0);
    EXPECT_EQ(par[0].Vibracion, 0.0f);
    EXPECT_EQ(p.Variables[116].Valor, 0.0f);
    par[1].Vibracion = 57;
    Ciclo_Equipo(p, par[1], sin_variable, 1);
    EXPECT_EQ(par[1].Vibracion, 0.0f);
}

TEST_F(Banco, VibrationVariableKeepsItsValueWhileLifeIsLong) {
    par[0].Marcha = Verdadero;
    par[0].Vida = 50000;
    p.Variables[116].Valor = 0;
    Ciclo_Equipo(p, par[0], Bomba_Prueba, 0);
    // With 5000 s of life left the variable is left untouched, while the needle still reads 50.
    EXPECT_EQ(p.Variables[116].Valor, 0.0f);
    EXPECT_EQ(par[0].Vibracion, 50.0f);
}

TEST_F(Banco, FailureStopsLogsAndCallsThenRepairEndsOnce) {
    par[1].Marcha = Verdadero;
    par[1].Vida = 0;
    const double averias = p.Gasto_Averias;
    Ciclo_Equipo(p, par[1], Bomba_Prueba, 1);
    EXPECT_EQ(par[1].Marcha, Falso);
    // A failure draws a new life in [Vida_Base, 2·Vida_Base) and a repair time in
    // [Reparacion_Base, 2·Reparacion_Base).
    EXPECT_GE(par[1].Vida, p.Vida_Base);
    EXPECT_LT(par[1].Vida, 2 * p.Vida_Base);
    EXPECT_GE(par[1].Reparacion, p.Reparacion_Base);
    EXPECT_LT(par[1].Reparacion, 2 * p.Reparacion_Base);
    // 78 is one above the profile's Mensaje_Averia, for unit index 1.
    EXPECT_EQ(p.Cola_Llamadas.numeros[p.Cola_Llamadas.cuenta], 78);
    EXPECT_NE(p.Partes[800].find("REPARANDO BOMBA DE PRUEBA 2"), std::string::npos);
    // The charge grows with the drawn repair time: Reparacion/600 times 0.5.
    EXPECT_DOUBLE_EQ(p.Gasto_Averias, averias + par[1].Reparacion / 600.0 * 0.5);

    // Two ticks left shows the countdown falls by one each tick. The completion lines come on the
    // tick after it reaches 0, and only once.
    par[1].Reparacion = 2;
    Ciclo_Equipo(p, par[1], Bomba_Prueba, 1);
    EXPECT_EQ(par[1].Reparacion, 1);
    Ciclo_Equipo(p, par[1], Bomba_Prueba, 1);
    EXPECT_EQ(par[1].Reparacion, 0);
    Ciclo_Equipo(p, par[1], Bomba_Prueba, 1);
    // Counting across all of Partes catches a duplicate completion line anywhere, not just in the
    // newest slot.
    int reparadas = 0;
    for (const auto& l : p.Partes) {
        reparadas += l.find("REPARADA BOMBA DE PRUEBA 2") != std::string::npos;
    }
    EXPECT_EQ(reparadas, 1);
    EXPECT_NE(p.Partes[800].find(">>>>> "), std::string::npos);
    // 68 is one above Mensaje_Reparada, the same index offset as the failure message.
    EXPECT_EQ(p.Cola_Llamadas.numeros[p.Cola_Llamadas.cuenta], 68);
}

TEST_F(Banco, MotorTemperatureFollowsCoolingWaterOrClimbsWithoutIt) {
    Perfil_Equipo perfil = Bomba_Prueba;
    perfil.Temperatura_Motor = true;
    par[0].Marcha = Verdadero;
    par[0].Vida = 90000;
    p.Variables[52].Valor = 30;
    Ciclo_Equipo(p, par[0], perfil, 0);
    EXPECT_EQ(par[0].Temperatura, 30.0f);
    // Once alarm 85 is counted the temperature climbs each tick instead of copying variable 52, so
    // from 75 it passes the limit at once.
    Cuenta_Alarma(p, 85);
    par[0].Temperatura = 75;
    Ciclo_Equipo(p, par[0], perfil, 0); // 75.025 > 75: the motor fails
    EXPECT_EQ(par[0].Marcha, Falso);
    EXPECT_GT(par[0].Reparacion, 0);
}

// The standard button, through the command table, on the fuel-oil pumps.
TEST_F(Banco, StartSetsPreferenceStopAsksAndReChecks) {
    auto& bombas = p.Bombas_Fuel;
    EXPECT_EQ(j.Pulsa("C_B_Fuel", 0), Resultado_Comando::Ejecutado);
    EXPECT_EQ(bombas[0].Marcha, Verdadero);
    // Starting pump 1 moves the preference to it and clears pump 0's.
    EXPECT_EQ(j.Pulsa("C_B_Fuel", 1), Resultado_Comando::Ejecutado);
    EXPECT_EQ(bombas[1].Preferida, Verdadero);
    EXPECT_EQ(bombas[0].Preferida, Falso);
    EXPECT_TRUE(j.plataforma.Preguntas.empty()); // starting asks nothing

    // The fifth argument answers No: the stop is cancelled, the pump keeps running, and the
    // question shows the fuel pump's own title and text.
    EXPECT_EQ(j.Pulsa("C_B_Fuel", 0, Boton::Izquierdo, 0, false), Resultado_Comando::Cancelado);
    EXPECT_EQ(bombas[0].Marcha, Verdadero);
    ASSERT_EQ(j.plataforma.Preguntas.size(), 1u);
    EXPECT_EQ(j.plataforma.Preguntas[0].titulo, "PARAR BOMBA FUEL");
    EXPECT_EQ(j.plataforma.Preguntas[0].pregunta, "¿REALMENTE QUIERES PARAR LA BOMBA DE FUEL?");

    EXPECT_EQ(j.Pulsa("C_B_Fuel", 0), Resultado_Comando::Ejecutado);
    EXPECT_EQ(bombas[0].Marcha, Falso);
}

TEST_F(Banco, AUnitUnderRepairRefusesEveryClick) {
    // Any nonzero repair count blocks both buttons before a question is asked, and the reason is
    // returned through the out-parameter.
    p.Bombas_Fuel[1].Reparacion = 50;
    std::string_view motivo;
    const Comando* c = Tabla_Comandos::Juego().Busca("C_B_Fuel");
    ASSERT_NE(c, nullptr);
    for (Boton b : {Boton::Izquierdo, Boton::Derecho}) {
        EXPECT_EQ(Ejecuta_Comando(p, j.plataforma, *c, Con(1, b), &motivo),
                  Resultado_Comando::Rehusado);
        EXPECT_EQ(motivo, "EN REPARACION");
    }
    EXPECT_EQ(p.Bombas_Fuel[1].Marcha, Falso);
    EXPECT_EQ(p.Bombas_Fuel[1].Reparacion, 50);
    EXPECT_TRUE(j.plataforma.Preguntas.empty());
}

// A Yes answered after the unit fell under repair must not act.
class Plataforma_Que_Averia : public Plataforma_Guion {
public:
    Equipo* unidad = nullptr;
    // Fails the unit while its question is open, then returns the scripted answer, so the command
    // sees a changed unit after the reply.
    bool Pregunta(std::string_view t, std::string_view q) override {
        unidad->Marcha = Falso;
        unidad->Reparacion = 100;
        return Plataforma_Guion::Pregunta(t, q);
    }
};

TEST_F(Banco, AnswerAfterTheUnitFailedDoesNothing) {
    Plataforma_Que_Averia pl;
    pl.unidad = &p.Bombas_Fuel[0];
    p.Bombas_Fuel[0].Marcha = Verdadero;
    const int32_t vida = p.Bombas_Fuel[0].Vida;
    const Comando* c = Tabla_Comandos::Juego().Busca("C_B_Fuel");
    ASSERT_NE(c, nullptr);
    // The right button asks the repair question. Because the unit is under repair by the time Yes
    // arrives, the result is Cancelado and the hook's repair count and the life stay as they were.
    EXPECT_EQ(Ejecuta_Comando(p, pl, *c, Con(0, Boton::Derecho)), Resultado_Comando::Cancelado);
    EXPECT_EQ(p.Bombas_Fuel[0].Reparacion, 100);
    EXPECT_EQ(p.Bombas_Fuel[0].Vida, vida);
}

TEST_F(Banco, OrderedRepairIsShorterForAVibratingUnit) {
    const int32_t base = p.Reparacion_Base;
    // The test sets variable 116 for pump 0 and 117 for pump 1; at 100 the ordered repair falls in
    // [base/2, base).
    p.Variables[116].Valor = 100; // twice as fast
    EXPECT_EQ(j.Pulsa("C_B_Fuel", 0, Boton::Derecho), Resultado_Comando::Ejecutado);
    EXPECT_EQ(j.plataforma.Preguntas.back().pregunta,
              "¿REALMENTE QUIERES REPARAR LA BOMBA DE FUEL?");
    EXPECT_GE(p.Bombas_Fuel[0].Reparacion, base / 2);
    EXPECT_LT(p.Bombas_Fuel[0].Reparacion, base);
    EXPECT_EQ(p.Cola_Llamadas.numeros[p.Cola_Llamadas.cuenta], 77);

    p.Variables[117].Valor = 20; // below 50: full length
    EXPECT_EQ(j.Pulsa("C_B_Fuel", 1, Boton::Derecho), Resultado_Comando::Ejecutado);
    EXPECT_GE(p.Bombas_Fuel[1].Reparacion, base);
    EXPECT_LT(p.Bombas_Fuel[1].Reparacion, 2 * base);
}

} // namespace
} // namespace brasalia
