// The cooling area's start values, its commands on the cooling screen and its range check.

#include "support.h"

#include "store/planta.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace brasalia {
namespace {

using prueba::Juego;
using ::testing::HasSubstr;

// Returns 0 for an empty call queue, otherwise the entry at index cuenta, read as the last
// message.
int16_t Ultimo_Mensaje(const Planta& p) {
    return p.Cola_Llamadas.cuenta > 0 ? p.Cola_Llamadas.numeros[p.Cola_Llamadas.cuenta] : 0;
}

// Parameterized over the game mode, 0 or 1.
class Inicio_Refrigeracion : public ::testing::TestWithParam<uint8_t> {};

TEST_P(Inicio_Refrigeracion, StartValuesOfBothModes) {
    const uint8_t modo = GetParam();
    Juego j{modo, 97};
    const Planta& p = j.p;
    // marcha is the run and preference flag expected for the first unit of each pair: set only in
    // mode 1.
    const int16_t marcha = modo == 1 ? Verdadero : Falso;
    // For each of the four pump and screen pairs, the first unit runs and is preferred only in
    // mode 1 and the second never is. Every unit starts with a life of Vida_Base to below twice it
    // and no repair.
    for (const auto* par :
         {&p.Bombas_Circulacion, &p.Rejillas, &p.Bombas_Refuerzo, &p.Bombas_Refrig_Aux}) {
        EXPECT_EQ((*par)[0].Marcha, marcha);
        EXPECT_EQ((*par)[0].Preferida, marcha);
        EXPECT_EQ((*par)[1].Marcha, 0);
        EXPECT_EQ((*par)[1].Preferida, 0);
        for (const Equipo& e : *par) {
            EXPECT_GE(e.Vida, p.Vida_Base);
            EXPECT_LT(e.Vida, 2 * p.Vida_Base);
            EXPECT_EQ(e.Reparacion, 0);
        }
    }
    // Timed washing, double washing and the three automatic controllers all follow the mode.
    EXPECT_EQ(p.Filtrado_Temporizado, marcha);
    EXPECT_EQ(p.Limpiar_Dos, marcha);
    EXPECT_EQ(p.Ctr_Temp_H2.Automatico, marcha);
    EXPECT_EQ(p.Ctr_Temp_AT.Automatico, marcha);
    EXPECT_EQ(p.Ctr_Temp_AE.Automatico, marcha);
    // Flow starts at 100 only in mode 1.
    EXPECT_EQ(p.Variables[var::Caudal_Agua_Circulacion].Valor, modo == 1 ? 100.0f : 0.0f);

    // The tide starts at high slack, 100, with its count at 0, which is why a new game starts
    // falling after its first second.
    EXPECT_EQ(p.Marea, 100.0f);
    EXPECT_EQ(p.Estado_Marea, 0);
    EXPECT_EQ(p.Cuenta_Marea, 0);
    EXPECT_EQ(p.Periodo_Marea, 600);
    EXPECT_GE(p.Cuenta_Avenida, 600);
    EXPECT_LT(p.Cuenta_Avenida, 1800);
    EXPECT_EQ(p.Cuenta_Filtrado, 0);
    EXPECT_EQ(p.Turno_Lavado, 0);
    EXPECT_FLOAT_EQ(p.Ensuciamiento_Base, 50.0f / 6000.0f);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(p.Suciedad_Filtro[i], 0.0f);
        EXPECT_EQ(p.Lavando_Filtro[i], 0);
        // Int(Rnd x 50 + 5) / 6000: a whole 5..54 over the period.
        const float n = p.Ensuciamiento_Filtro[i] * 6000.0f;
        EXPECT_NEAR(n, std::round(n), 1e-3);
        EXPECT_GE(std::round(n), 5.0f);
        EXPECT_LE(std::round(n), 54.0f);
    }
    EXPECT_EQ(p.Aporte_Refrig_Aux, 0);
    // Consumption lies above 100 / 102000 and at most 100 / 72000.
    EXPECT_GT(p.Consumo_Refrig_Aux, 100.0f / (10200 * 10));
    EXPECT_LE(p.Consumo_Refrig_Aux, 100.0f / (7200 * 10));
    // All three valves start at 11, and no target has been computed yet.
    EXPECT_EQ(p.Consigna_Temp_H2(), 11);
    EXPECT_EQ(p.Consigna_Temp_AT(), 11);
    EXPECT_EQ(p.Consigna_Temp_AE(), 11);
    EXPECT_EQ(p.Objetivo_Temp_Aceite, 0.0f);
    EXPECT_EQ(p.Objetivo_Temp_H2, 0.0f);

    // Feed-pump coolers: half the life, the first of each pump's pair in service.
    for (size_t q = 0; q < 4; ++q) {
        const Filtro& f = p.Refrigerantes_BAA[q];
        EXPECT_EQ(f.En_Servicio != 0, q % 2 == 0) << q;
        // Feed-pump coolers get from Vida_Filtro / 2 up to below Vida_Filtro; the other pairs
        // below get Vida_Filtro up to below twice it.
        EXPECT_GE(f.Capacidad, p.Vida_Filtro / 2);
        EXPECT_LT(f.Capacidad, p.Vida_Filtro);
        EXPECT_EQ(f.Restante, f.Capacidad);
        EXPECT_EQ(f.Limpiando, 0);
    }
    // For turbine oil, stator water and auxiliary water, cooler 0 starts in service and cooler 1
    // does not.
    for (const auto* par : {&p.Refrigerantes_Aceite, &p.Refrigerantes_AE, &p.Refrigerantes_Aux}) {
        EXPECT_NE((*par)[0].En_Servicio, 0);
        EXPECT_EQ((*par)[1].En_Servicio, 0);
        for (const Filtro& f : *par) {
            EXPECT_GE(f.Capacidad, p.Vida_Filtro);
            EXPECT_LT(f.Capacidad, 2 * p.Vida_Filtro);
            EXPECT_EQ(f.Restante, f.Capacidad);
        }
    }
}

// Runs the start test once for each mode.
INSTANTIATE_TEST_SUITE_P(Modos, Inicio_Refrigeracion, ::testing::Values(0, 1));

struct Mandos : ::testing::Test {
    // Each command test starts from mode 1, the running plant.
    Juego j{1, 8642};
    Planta& p = j.p;
};

TEST_F(Mandos, EveryControlShowsItsHelpPictureInHelpMode) {
    struct Caso {
        const char* nombre;
        int16_t indice;
        int ayuda;
    };
    // In help mode each control, at a valid index, returns Ayuda_Mostrada and records the help
    // picture number the test expects instead of acting.
    p.Modo_Ayuda = Verdadero;
    for (const Caso c :
         {Caso{"C_B_Refrig_Prin", 1, 22}, Caso{"C_Rejilla", 0, 22}, Caso{"C_B_Booster", 1, 21},
          Caso{"C_V_Limp", 2, 22}, Caso{"C_Filtro", 0, 22}, Caso{"C_V_Doble", 0, 22},
          Caso{"C_B_RAUX", 1, 21}, Caso{"C_R_BAA", 3, 20}, Caso{"C_R_AT", 1, 20},
          Caso{"C_R_AE", 1, 20}, Caso{"C_F_Aux", 1, 21}, Caso{"C_VAF_RA", 0, 21}}) {
        EXPECT_EQ(j.Pulsa(c.nombre, c.indice), Resultado_Comando::Ayuda_Mostrada) << c.nombre;
        ASSERT_FALSE(j.plataforma.Ayudas.empty());
        EXPECT_EQ(j.plataforma.Ayudas.back(), c.ayuda) << c.nombre;
    }
    // Nothing changed: pump 1 stayed stopped, timed washing stayed on and the makeup stayed off.
    EXPECT_EQ(p.Bombas_Circulacion[1].Marcha, 0);
    EXPECT_EQ(p.Filtrado_Temporizado, Verdadero);
    EXPECT_EQ(p.Aporte_Refrig_Aux, 0);
}

TEST_F(Mandos, StopAndRepairQuestions) {
    struct Caso {
        const char* nombre;
        Boton boton;
        const char* titulo;
        const char* texto;
    };
    // Each stop or repair button asks a question first; the call with false as its last argument
    // gets Cancelado, and the asked title and text are recorded.
    for (const Caso c : {
             Caso{"C_B_Refrig_Prin", Boton::Izquierdo, "PARAR BOMBA R. PRINCIPAL",
                  "¿REALMENTE QUIERES PARAR LA BOMBA DE AGUA DE CIRCULACION?"},
             Caso{"C_B_Refrig_Prin", Boton::Derecho, "REPARACIONES EN LA BOMBA",
                  "¿REALMENTE QUIERES REPARAR LA BOMBA DE AGUA DE CIRCULACION?"},
             Caso{"C_Rejilla", Boton::Izquierdo, "PARAR BOMBA R. PRINCIPAL",
                  "¿REALMENTE QUIERES PARAR LA REJILLA DE AGUA DE CIRCULACION?"},
             Caso{"C_Rejilla", Boton::Derecho, "REPARACIONES EN LA BOMBA",
                  "¿REALMENTE QUIERES REPARAR LA REJILLA DE AGUA DE CIRCULACION?"},
             Caso{"C_B_Booster", Boton::Izquierdo, "PARAR BOMBA REFUERZO",
                  "¿REALMENTE QUIERES PARAR LA BOMBA DE REFUERZO?"},
             Caso{"C_B_RAUX", Boton::Izquierdo, "PARAR BOMBA REFRIGERACION AUX",
                  "¿REALMENTE QUIERES PARAR LA BOMBA DE REFRIGERACION AUX?"},
         }) {
        EXPECT_EQ(j.Pulsa(c.nombre, 0, c.boton, 0, false), Resultado_Comando::Cancelado)
            << c.nombre;
        ASSERT_FALSE(j.plataforma.Preguntas.empty());
        EXPECT_EQ(j.plataforma.Preguntas.back().titulo, c.titulo);
        EXPECT_EQ(j.plataforma.Preguntas.back().pregunta, c.texto);
    }
    // Answered No, everything still runs.
    EXPECT_NE(p.Bombas_Circulacion[0].Marcha, 0);
    EXPECT_NE(p.Bombas_Refuerzo[0].Marcha, 0);
    EXPECT_NE(p.Bombas_Refrig_Aux[0].Marcha, 0);
    // With Pulsa's default arguments the stop goes through.
    ASSERT_EQ(j.Pulsa("C_B_Refrig_Prin", 0), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Bombas_Circulacion[0].Marcha, 0);
}

TEST_F(Mandos, StartingAUnitMakesItTheDutyOne) {
    const size_t preguntas = j.plataforma.Preguntas.size();
    // Starting the second screen asks nothing, makes it the preferred one, and leaves the first
    // still running but no longer preferred.
    ASSERT_EQ(j.Pulsa("C_Rejilla", 1), Resultado_Comando::Ejecutado);
    EXPECT_EQ(j.plataforma.Preguntas.size(), preguntas) << "a start asks nothing";
    EXPECT_NE(p.Rejillas[1].Marcha, 0);
    EXPECT_NE(p.Rejillas[1].Preferida, 0);
    EXPECT_EQ(p.Rejillas[0].Preferida, 0);
    EXPECT_NE(p.Rejillas[0].Marcha, 0);
}

TEST_F(Mandos, PlannedRepairIsShorterWithHighVibration) {
    // With vibration at 100, a right-click repair lasts from half of Reparacion_Base to below it
    // instead of the full base; the pump stops and 130 is queued.
    p.Variables[var::Vibraciones_B_Agua_Circulacion_1].Valor = 100; // a = 2
    ASSERT_EQ(j.Pulsa("C_B_Refrig_Prin", 0, Boton::Derecho), Resultado_Comando::Ejecutado);
    const Equipo& b = p.Bombas_Circulacion[0];
    EXPECT_EQ(b.Marcha, 0);
    EXPECT_GE(b.Reparacion, p.Reparacion_Base / 2);
    EXPECT_LT(b.Reparacion, p.Reparacion_Base);
    EXPECT_EQ(Ultimo_Mensaje(p), 130);
    EXPECT_THAT(p.Partes.back(), HasSubstr("REPARANDO BOMBA A.CIRCULACION 1"));
    EXPECT_EQ(j.Pulsa("C_B_Refrig_Prin", 0), Resultado_Comando::Rehusado) << "under repair";
}

TEST_F(Mandos, BoostersNeedCirculatingFlow) {
    // At flow 0 the booster start is refused; at 0.5 a left click starts it and makes it
    // preferred, while a right click is refused.
    p.Variables[var::Caudal_Agua_Circulacion].Valor = 0;
    EXPECT_EQ(j.Pulsa("C_B_Booster", 1), Resultado_Comando::Rehusado);
    EXPECT_EQ(p.Bombas_Refuerzo[1].Marcha, 0);
    p.Variables[var::Caudal_Agua_Circulacion].Valor = 0.5f;
    EXPECT_EQ(j.Pulsa("C_B_Booster", 1, Boton::Derecho), Resultado_Comando::Rehusado);
    ASSERT_EQ(j.Pulsa("C_B_Booster", 1), Resultado_Comando::Ejecutado);
    EXPECT_NE(p.Bombas_Refuerzo[1].Marcha, 0);
    EXPECT_NE(p.Bombas_Refuerzo[1].Preferida, 0);
    EXPECT_EQ(p.Bombas_Refuerzo[0].Preferida, 0);
}

TEST_F(Mandos, CoolerButtonsPutOneOfThePairInService) {
    // C_R_BAA 3 switches only the pair 2 and 3, leaving cooler 0 in service. C_R_AT and C_F_Aux
    // move their pairs to cooler 1, and C_VAF_RA turns the makeup on.
    ASSERT_EQ(j.Pulsa("C_R_BAA", 3), Resultado_Comando::Ejecutado);
    EXPECT_NE(p.Refrigerantes_BAA[0].En_Servicio, 0) << "the other pump's pair is untouched";
    EXPECT_EQ(p.Refrigerantes_BAA[1].En_Servicio, 0);
    EXPECT_EQ(p.Refrigerantes_BAA[2].En_Servicio, 0);
    EXPECT_NE(p.Refrigerantes_BAA[3].En_Servicio, 0);
    ASSERT_EQ(j.Pulsa("C_R_AT", 1), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Refrigerantes_Aceite[0].En_Servicio, 0);
    EXPECT_NE(p.Refrigerantes_Aceite[1].En_Servicio, 0);
    ASSERT_EQ(j.Pulsa("C_F_Aux", 1), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Refrigerantes_Aux[0].En_Servicio, 0);
    EXPECT_NE(p.Refrigerantes_Aux[1].En_Servicio, 0);
    ASSERT_EQ(j.Pulsa("C_VAF_RA"), Resultado_Comando::Ejecutado);
    EXPECT_NE(p.Aporte_Refrig_Aux, 0);
}

TEST_F(Mandos, BadClicksAreRefusedAtTheTable) {
    struct Caso {
        const char* nombre;
        int16_t indice;
    };
    // An index past either end of each control's range returns Indice_Invalido; single controls
    // accept only 0.
    for (const Caso c : {Caso{"C_B_Refrig_Prin", 2}, Caso{"C_Rejilla", -1}, Caso{"C_B_Booster", 2},
                         Caso{"C_V_Limp", 3}, Caso{"C_Filtro", 1}, Caso{"C_V_Doble", -1},
                         Caso{"C_B_RAUX", 2}, Caso{"C_R_BAA", 4}, Caso{"C_R_AT", 2},
                         Caso{"C_R_AE", -1}, Caso{"C_F_Aux", 2}, Caso{"C_VAF_RA", 1}}) {
        EXPECT_EQ(j.Pulsa(c.nombre, c.indice), Resultado_Comando::Indice_Invalido) << c.nombre;
    }
    // Click controls answer the left button only.
    for (const Caso c : {Caso{"C_V_Limp", 0}, Caso{"C_Filtro", 0}, Caso{"C_V_Doble", 0},
                         Caso{"C_B_RAUX", 1}, Caso{"C_R_BAA", 1}, Caso{"C_R_AT", 1},
                         Caso{"C_R_AE", 1}, Caso{"C_F_Aux", 1}, Caso{"C_VAF_RA", 0}}) {
        EXPECT_EQ(j.Pulsa(c.nombre, c.indice, Boton::Derecho), Resultado_Comando::Rehusado)
            << c.nombre;
    }
    // None of the refused presses changed any state.
    EXPECT_EQ(p.Lavando_Filtro, (std::array<int16_t, 3>{0, 0, 0}));
    EXPECT_NE(p.Filtrado_Temporizado, 0);
    EXPECT_EQ(p.Bombas_Refrig_Aux[1].Marcha, 0);
    EXPECT_EQ(p.Refrigerantes_BAA[1].En_Servicio, 0);
}

// True only when the tide, base clogging, hydrogen target and load, every filter's debris and
// every plant variable are finite.
bool Finito(const Planta& p) {
    bool bien = std::isfinite(p.Marea) && std::isfinite(p.Ensuciamiento_Base) &&
                std::isfinite(p.Objetivo_Temp_H2) && std::isfinite(p.Carga_H2());
    for (float v : p.Suciedad_Filtro) {
        bien = bien && std::isfinite(v);
    }
    for (int n = 0; n < Numero_Variables; ++n) {
        bien = bien && std::isfinite(p.Variables[n].Valor);
    }
    return bien;
}

void Desordena(Planta& p) {
    // Writes values outside the kept ranges: a zero tide period, a turn and a filter index outside
    // 0..2, a phase past 1, a tide above 100, a zero capacity under a count of 50, valves at or
    // below 0, and a drawing past 14.
    p.Periodo_Marea = 0;
    p.Turno_Lavado = 7;
    p.Filtro_Mas_Sucio = -3;
    p.Estado_Marea = 5;
    p.Marea = 300;
    p.Refrigerantes_Aceite[0].Capacidad = 0;
    p.Refrigerantes_Aceite[0].Restante = 50;
    p.Consigna_Temp_H2() = 0;
    p.Consigna_Temp_AT() = -4;
    p.Bombas_Circulacion[0].Estado = 200;
}

TEST(Sanea_Refrigeracion, ValuesOutOfRangeComeBack) {
    Juego j{1, 31};
    Planta& p = j.p;
    Desordena(p);
    // Sanea_Planta brings each value to the nearest end of its range: period 1, turn 2, filter 0,
    // phase 1, tide 100, capacity 1 with the count cut to it, valves 1, drawing 14. Five seconds
    // later everything is still finite.
    Sanea_Planta(p);
    EXPECT_EQ(p.Periodo_Marea, 1);
    EXPECT_EQ(p.Turno_Lavado, 2);
    EXPECT_EQ(p.Filtro_Mas_Sucio, 0);
    EXPECT_EQ(p.Estado_Marea, 1);
    EXPECT_EQ(p.Marea, 100.0f);
    EXPECT_EQ(p.Refrigerantes_Aceite[0].Capacidad, 1);
    EXPECT_EQ(p.Refrigerantes_Aceite[0].Restante, 1);
    EXPECT_EQ(p.Consigna_Temp_H2(), 1);
    EXPECT_EQ(p.Consigna_Temp_AT(), 1);
    EXPECT_EQ(p.Bombas_Circulacion[0].Estado, 14);
    j.Segundos(5);
    EXPECT_TRUE(Finito(p));
}

// A scenario may set anything between two ticks: the steps guard their own divisions
// and indexes.
TEST(Sanea_Refrigeracion, StepsStayFiniteWithoutTheRangeCheck) {
    Juego j{1, 32};
    Planta& p = j.p;
    Desordena(p);
    // Hydrogen 0 and a pressure of 1e30, whose square is beyond float range, go into the steps
    // with no range check. The hydrogen load and target are still expected finite, and the tide
    // and turn back in range.
    p.Hidrogeno_Alternador = 0;
    p.Variables[var::Presion_Calderin].Valor = 1e30f;
    j.Segundos(5);
    EXPECT_TRUE(Finito(p));
    EXPECT_GE(p.Marea, 0.0f);
    EXPECT_LE(p.Marea, 100.0f);
    EXPECT_GE(p.Turno_Lavado, 0);
    EXPECT_LE(p.Turno_Lavado, 2);
}

} // namespace
} // namespace brasalia
