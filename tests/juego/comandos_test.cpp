// The dispatcher owns the click: index, help mode, the rule, the question and the
// re-check after the answer, in that order.

#include "support.h"

#include <gtest/gtest.h>

namespace brasalia {
namespace {

using prueba::Juego;

// A test control whose rule and question read the fuel tank, so a test can change
// them while the box is open.
int Veces = 0;

// Permits only while Tanque_Fuel is positive, so a tank at 0 refuses with the reason that the
// refusal test reads back through motivo.
Permiso Regla(const Planta& p, const Clic&) {
    return p.Tanque_Fuel > 0 ? Permitir : Rehusar("TANQUE DE FUEL VACIO");
}

// Asks only above 50: a tank of 80 raises the question, while 30 or 20 act at once, and 0 is
// stopped earlier by Regla.
std::optional<Confirmacion> Pregunta(const Planta& p, const Clic&) {
    if (p.Tanque_Fuel > 50) {
        return Confirmacion{"PARAR", "¿REALMENTE QUIERES PARAR?"};
    }
    return std::nullopt;
}

// The tests treat 2 as the element count, so indices 0 and 1 are valid and 2 is not, and 7 as the
// help picture shown; the action only counts its calls in Veces.
constexpr Comando Prueba{
    "F_Prueba", "C_Prueba", 2, 7, [](Planta&, Plataforma&, const Clic&) { ++Veces; },
    Regla,      Pregunta};

// Answers, and in the meantime the plant changes the tank.
class Plataforma_Que_Cambia : public Plataforma_Guion {
public:
    Planta* planta = nullptr;
    float tanque = 0;
    // The tank is changed before the scripted answer is given, so the change lands between the
    // question and the dispatcher's re-check of rule and question.
    bool Pregunta(std::string_view t, std::string_view q) override {
        planta->Tanque_Fuel = tanque;
        return Plataforma_Guion::Pregunta(t, q);
    }
};

struct Despacho : ::testing::Test {
    Juego j;
    Planta& p = j.p;
    // Veces is a global shared by every test and control, so it must be reset before each test.
    void SetUp() override { Veces = 0; }
    Resultado_Comando Clic_En(int16_t indice, std::string_view* motivo = nullptr) {
        Clic c;
        c.Indice = indice;
        return Ejecuta_Comando(p, j.plataforma, Prueba, c, motivo);
    }
};

TEST_F(Despacho, AnIndexOutsideTheArrayDoesNothing) {
    p.Tanque_Fuel = 10;
    EXPECT_EQ(Clic_En(2), Resultado_Comando::Indice_Invalido);
    EXPECT_EQ(Clic_En(-1), Resultado_Comando::Indice_Invalido);
    EXPECT_EQ(Veces, 0);
}

TEST_F(Despacho, HelpModeShowsThePictureBeforeAnyRule) {
    p.Modo_Ayuda = Verdadero;
    p.Tanque_Fuel = 0;
    EXPECT_EQ(Clic_En(0), Resultado_Comando::Ayuda_Mostrada);
    EXPECT_EQ(j.plataforma.Ayudas, std::vector<int>{7});
    EXPECT_EQ(Veces, 0);
}

TEST_F(Despacho, ARefusedClickGivesItsReasonAndAsksNothing) {
    p.Tanque_Fuel = 0;
    std::string_view motivo;
    EXPECT_EQ(Clic_En(1, &motivo), Resultado_Comando::Rehusado);
    EXPECT_EQ(motivo, "TANQUE DE FUEL VACIO");
    EXPECT_TRUE(j.plataforma.Preguntas.empty());
    EXPECT_EQ(Veces, 0);
}

TEST_F(Despacho, TheAnswerActsOnlyIfTheSameQuestionStillStands) {
    struct Caso {
        float tanque_al_responder;
        bool respuesta;
        Resultado_Comando esperado;
    };
    // At 80 both checks still pass; at 20 Pregunta now returns nullopt, so the question no longer
    // stands; at 0 Regla refuses. In the last two cases a Yes still cancels.
    const Caso casos[] = {
        {80, true, Resultado_Comando::Ejecutado},  // unchanged
        {80, false, Resultado_Comando::Cancelado}, // No
        {20, true, Resultado_Comando::Cancelado},  // no question any more
        {0, true, Resultado_Comando::Cancelado},   // refused now
    };
    for (const Caso& c : casos) {
        Veces = 0;
        Plataforma_Que_Cambia pl;
        pl.planta = &p;
        pl.tanque = c.tanque_al_responder;
        pl.Respuesta = c.respuesta;
        p.Tanque_Fuel = 80;
        Clic clic;
        EXPECT_EQ(Ejecuta_Comando(p, pl, Prueba, clic), c.esperado) << c.tanque_al_responder;
        // Every case asks exactly once, so a cancel comes from the re-check and not from a second
        // prompt.
        EXPECT_EQ(pl.Preguntas.size(), 1u);
        EXPECT_EQ(Veces, c.esperado == Resultado_Comando::Ejecutado ? 1 : 0);
    }
}

TEST_F(Despacho, WithoutAQuestionItActsAtOnce) {
    p.Tanque_Fuel = 30;
    EXPECT_EQ(Clic_En(1), Resultado_Comando::Ejecutado);
    EXPECT_TRUE(j.plataforma.Preguntas.empty());
    EXPECT_EQ(Veces, 1);
}

TEST(Tabla, EveryControlNameResolvesToOneCommand) {
    for (const Comando& c : Tabla_Comandos::Juego().Todos()) {
        const std::string nombre =
            std::string(c.Pantalla) + (c.Pantalla.empty() ? "" : ".") + std::string(c.Nombre);
        // The lookup must return the very entry in the table, so two commands that produce the
        // same joined name would fail here; the dot is added only when Pantalla is not empty.
        EXPECT_EQ(Tabla_Comandos::Juego().Busca(nombre), &c) << nombre;
    }
    std::string error;
    EXPECT_EQ(Tabla_Comandos::Juego().Busca("C_Inventado", &error), nullptr);
    EXPECT_EQ(error, "unknown control 'C_Inventado'");
}

} // namespace
} // namespace brasalia
