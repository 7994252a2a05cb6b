/*
 * Covers three parts of the button kit. Clic_De turns a Qt mouse button and modifiers into the
 * command table's Clic, and Color_Regulador picks a regulator button's colour from three flags.
 * Boton_Equipo rejects an unknown control name when built and, on a press, runs a known one
 * through the executor.
 */
#include "ayudas_ui.h"
#include "base/numerico.h"
#include "ui/kit/boton_equipo.h"

#include <gtest/gtest.h>

namespace brasalia::ui {
namespace {

struct Caso_Clic {
    Qt::MouseButton boton;
    Qt::KeyboardModifiers teclas;
    Boton esperado;
    int16_t mascara;
};

TEST(Clic_De, BotonesYTeclasSeTraducenAlClicDeLaTabla) {
    const Caso_Clic casos[] = {
        {Qt::LeftButton, Qt::NoModifier, Boton::Izquierdo, 0},
        {Qt::RightButton, Qt::NoModifier, Boton::Derecho, 0},
        {Qt::LeftButton, Qt::ShiftModifier, Boton::Izquierdo, Tecla_Mayus},
        {Qt::RightButton, Qt::ControlModifier, Boton::Derecho, Tecla_Control},
        {Qt::LeftButton, Qt::AltModifier, Boton::Izquierdo, Tecla_Alt},
        {Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier,
         Boton::Izquierdo, Tecla_Mayus | Tecla_Control | Tecla_Alt},
    };
    for (const Caso_Clic& c : casos) {
        // Position and index pass through unchanged, the position as floats; each modifier maps to
        // its own bit, so all three together give the OR of the three masks.
        const auto clic = Clic_De(c.boton, c.teclas, QPoint(7, 9), 3);
        ASSERT_TRUE(clic.has_value());
        EXPECT_EQ(clic->Boton_Raton, c.esperado);
        EXPECT_EQ(clic->Teclas, c.mascara);
        EXPECT_EQ(clic->Indice, 3);
        EXPECT_EQ(clic->X, 7.0f);
        EXPECT_EQ(clic->Y, 9.0f);
    }
    // The middle button yields no Clic at all.
    EXPECT_FALSE(Clic_De(Qt::MiddleButton, Qt::NoModifier, QPoint(), 0).has_value());
}

TEST(Color_Regulador, CianManualAmarilloParpadeanteEnAutomaticoMagentaAveriado) {
    // From these cases: magenta whenever the first two flags are set; with the second clear,
    // yellow only when the first and third are both set, cyan otherwise.
    EXPECT_EQ(Color_Regulador(Falso, Falso, Verdadero), QColor(0, 255, 255));
    EXPECT_EQ(Color_Regulador(Verdadero, Falso, Verdadero), QColor(255, 255, 0));
    EXPECT_EQ(Color_Regulador(Verdadero, Falso, Falso), QColor(0, 255, 255));
    EXPECT_EQ(Color_Regulador(Verdadero, Verdadero, Falso), QColor(255, 0, 255));
    EXPECT_EQ(Color_Regulador(Verdadero, Verdadero, Verdadero), QColor(255, 0, 255));
}

// A misspelt control name fails when the screen is built, not silently at the click.
TEST(Boton_Equipo, UnNombreDesconocidoFallaAlConstruirYUnoConocidoActua) {
    prueba::Juego j;
    prueba::Ejecutor_Prueba ejecutor{j};
    EXPECT_THROW(Boton_Equipo(ejecutor, "C_B_Fuel_Inexistente", 0, QStringLiteral("?"), {}),
                 Control_Desconocido);

    Boton_Equipo boton(ejecutor, "C_B_Fuel", 1, QStringLiteral("B"), {});
    boton.resize(40, 20);
    // Pump 1 is stopped and not under repair, so the press on index 1 starts it.
    j.p.Bombas_Fuel[1].Marcha = Falso;
    j.p.Bombas_Fuel[1].Reparacion = 0;
    prueba::Pulsa_Raton(&boton, QPoint(5, 5));
    EXPECT_NE(j.p.Bombas_Fuel[1].Marcha, 0);
}

} // namespace
} // namespace brasalia::ui
