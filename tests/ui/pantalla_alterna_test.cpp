/*
 * Tests for the alternator screen: its oil, hydrogen and stator water systems. The checks read
 * button colours through `Fondo` and count pixels through `Lienzo()`, right after changing fields
 * of the fixture's plant `p`. They therefore rely on those helpers showing the plant as it stands
 * when they are called. Layout boxes come from `ui::alterna::S`. The last two tests check, over
 * the whole screen, that buttons do not overlap and that places stay on it.
 */
#include "ayudas_ui.h"
#include "base/numerico.h"
#include "juego/comandos.h"
#include "ui/kit/boton_equipo.h"
#include "ui/kit/mimico.h"
#include "ui/pantallas/alternador/disposicion_alterna.h"
#include "ui/pantallas/alternador/fondo_alterna.h"
#include "ui/pantallas/alternador/pantalla_alterna.h"

#include <gtest/gtest.h>

namespace brasalia::prueba {
namespace {

using ui::Boton_Equipo;
using ui::Pantalla_Alterna;
using ui::alterna::S;

// The fixture's second template argument is passed as it stands. The tests use the plant `p` and
// the helpers `Fondo` and `Lienzo` that the fixture provides.
class PantallaAlterna : public Prueba_Pantalla<Pantalla_Alterna, 2468> {};

// The expected colours describe the plant as the fixture builds it. Only the tank purge valve is
// changed, and it moves from the stopped colour to the running one.
TEST_F(PantallaAlterna, PumpsFiltersAndValvesArePaintedByTheirState) {
    const QColor marcha = ui::Color_Bgr(p.Color_Marcha);
    const QColor paro = ui::Color_Bgr(p.Color_Paro);
    EXPECT_EQ(Fondo("C_B_Aceite_Aire", 0), marcha);
    EXPECT_EQ(Fondo("C_B_Aceite_Aire", 1), paro);
    EXPECT_EQ(Fondo("C_B_Aceite_H2", 1), marcha);
    EXPECT_EQ(Fondo("C_B_Aceite_Vacio"), marcha);
    EXPECT_EQ(Fondo("C_B_AE", 0), marcha);
    EXPECT_EQ(Fondo("C_F_AT", 0), marcha);
    EXPECT_EQ(Fondo("C_F_AE", 1), paro);
    EXPECT_EQ(Fondo("C_VP_TAQ"), paro);
    p.Purga_H2_Tanque = Verdadero;
    EXPECT_EQ(Fondo("C_VP_TAQ"), marcha);
}

// A left click on the hydrogen valve sets its supply through the command table. The button then
// repaints in the running colour.
TEST_F(PantallaAlterna, AClickOnAValveGoesThroughTheCommandTable) {
    Pulsa_Raton(pantalla.Boton("C_VH2_TAL"), QPoint(5, 5));
    EXPECT_NE(p.Aporte_H2_Alternador, 0);
    EXPECT_EQ(Fondo("C_VH2_TAL"), ui::Color_Bgr(p.Color_Marcha));
}

TEST_F(PantallaAlterna, TheControllerButtonsShowTheirControllersState) {
    // A manual controller reads cyan. An automatic one that has failed reads magenta, as on the
    // water screen.
    p.Ctr_Temp_AT.Automatico = Falso;
    EXPECT_EQ(Fondo("C_Temp_AT"), Rgb(0, 255, 255));
    p.Ctr_Temp_AE.Automatico = Verdadero;
    p.Ctr_Temp_AE.Averiado = Verdadero;
    EXPECT_EQ(Fondo("C_Temp_AE"), Rgb(255, 0, 255));
}

TEST_F(PantallaAlterna, HydrogenPressureIsBlackInItsBandAndRedOutside) {
    const QRect placa = S("Presion_H2").Caja();
    // At 3.5 the value prints black on its plate with no red. At 2.5, which is one end of the
    // band, it flips to red with no black. More than 20 pixels counts as printed.
    p.Variables[63].Valor = 3.5f;
    EXPECT_GT(Cuenta_Color(Lienzo(), placa, Rgb(0, 0, 0)), 20);
    EXPECT_EQ(Cuenta_Color(Lienzo(), placa, Rgb(255, 0, 0)), 0);
    p.Variables[63].Valor = 2.5f; // a band's ends are outside it
    EXPECT_EQ(Cuenta_Color(Lienzo(), placa, Rgb(0, 0, 0)), 0);
    EXPECT_GT(Cuenta_Color(Lienzo(), placa, Rgb(255, 0, 0)), 20);
}

TEST_F(PantallaAlterna, OilPressureTurnsRedWhenItsFilterIsAlmostClogged) {
    const QRect valor = S("Presion_AT").Caja();
    // At exactly 90 the oil pressure reads cyan. Just above it, at 90.5, it must show no cyan and
    // read red instead.
    p.Variables[53].Valor = 90;
    EXPECT_GT(Cuenta_Color(Lienzo(), valor, Rgb(0, 255, 255)), 20);
    p.Variables[53].Valor = 90.5f;
    EXPECT_EQ(Cuenta_Color(Lienzo(), valor, Rgb(0, 255, 255)), 0);
    EXPECT_GT(Cuenta_Color(Lienzo(), valor, Rgb(255, 0, 0)), 20);
}

TEST_F(PantallaAlterna, TheStatorTankShowsItsLevelInBlue) {
    // The interior leaves out 2 pixels at the top and left of the tank box and 1 at the right and
    // bottom.
    const QRect interior = S("Tanque_AE").Caja().adjusted(2, 2, -1, -1);
    p.Variables[61].Valor = 50; // Int(50 x 57 / 100) = 28 pixels
    const QImage& lienzo = Lienzo();
    const int x = interior.center().x();
    // The 28 blue rows run from `bottom` up to `bottom - 27`. The row above them must not be blue.
    EXPECT_EQ(lienzo.pixelColor(x, interior.bottom() - 27), Rgb(0, 0, 255));
    EXPECT_NE(lienzo.pixelColor(x, interior.bottom() - 28), Rgb(0, 0, 255));
    // 50 is out of its 40..50 band: the value reads red.
    EXPECT_GT(Cuenta_Color(lienzo, S("Valor_Tanque_AE").Caja(), Rgb(255, 0, 0)), 10);
}

TEST_F(PantallaAlterna, TheTruckDrivesInAndItsUnloadButtonShowsWhenItWaits) {
    // The lane runs from x 400 to the screen's right edge, on the truck's row and at its height.
    // Before any truck appears it holds none of the truck's grey.
    const QRect carril(400, S("Camion_H2").Y, ui::alterna::Ancho - 400, S("Camion_H2").Alto);
    const QImage vacio = Lienzo();
    EXPECT_EQ(Cuenta_Color(vacio, carril, Rgb(163, 163, 175)), 0);
    p.Camion_H2 = Verdadero;
    p.Posicion_Camion_H2 = 424;
    p.Plazo_Descarga_H2 = 1234;
    p.C_Descarga_H2_Visible = Verdadero;
    const QImage& con_camion = Lienzo();
    // With the truck at position 424, more than 300 grey pixels must appear in the lane.
    EXPECT_GT(Cuenta_Color(con_camion, carril, Rgb(163, 163, 175)), 300);
    EXPECT_GT(Cuenta_Color(con_camion, QRect(S("Espera_Camion_H2").Punto(), QSize(40, 10)),
                           Rgb(0, 255, 255)),
              10)
        << "the wait for the unload order in cyan";
    // The unload button's visibility follows `C_Descarga_H2_Visible`. Hiding it takes effect after
    // `Refresca`.
    EXPECT_FALSE(pantalla.Boton("C_Descarga_H2")->isHidden());
    p.C_Descarga_H2_Visible = Falso;
    pantalla.Refresca();
    EXPECT_TRUE(pantalla.Boton("C_Descarga_H2")->isHidden());
}

TEST_F(PantallaAlterna, AUnitUnderRepairAlternatesItsSecondsAndAveria) {
    p.Reparacion_Bomba_Vacio = 125;
    const QRect texto(S("Texto_B_Vacio").Punto(), QSize(44, 10));
    p.Parpadeo = Verdadero;
    // Both images are captured at the vacuum pump's text place: one with the blink on and one with
    // it off. Each must hold yellow text, and the two must differ.
    const QImage segundos = Lienzo();
    p.Parpadeo = Falso;
    const QImage averia = Lienzo();
    EXPECT_GT(Cuenta_Color(segundos, texto, Rgb(255, 255, 0)), 10);
    EXPECT_GT(Cuenta_Color(averia, texto, Rgb(255, 255, 0)), 10);
    EXPECT_NE(segundos.copy(texto), averia.copy(texto));
}

TEST_F(PantallaAlterna, NoButtonCoversAnotherOrLeavesTheScreen) {
    // The unload button is made visible so that all 20 buttons are on screen for the count and the
    // overlap checks.
    p.C_Descarga_H2_Visible = Verdadero;
    pantalla.Refresca();
    const auto botones = pantalla.findChildren<Boton_Equipo*>();
    ASSERT_EQ(botones.size(), 5 * 2 + 1 + 2 + 6 + 1);
    const QRect entera(0, 0, ui::alterna::Ancho, ui::alterna::Alto);
    for (qsizetype a = 0; a < botones.size(); ++a) {
        const Boton_Equipo* b = botones[a];
        EXPECT_TRUE(entera.contains(b->geometry())) << b->Nombre() << b->Indice();
        for (qsizetype c = a + 1; c < botones.size(); ++c) {
            EXPECT_FALSE(b->geometry().intersects(botones[c]->geometry()))
                << b->Nombre() << b->Indice() << " / " << botones[c]->Nombre()
                << botones[c]->Indice();
        }
        std::string error;
        EXPECT_NE(Tabla_Comandos::Juego().Busca(b->Nombre(), &error), nullptr) << error;
    }
}

TEST_F(PantallaAlterna, EveryPlaceOfTheLayoutIsOnTheScreen) {
    const QRect entera(0, 0, ui::alterna::Ancho, ui::alterna::Alto);
    for (const ui::Sitio& s : ui::alterna::Sitios) {
        EXPECT_TRUE(entera.contains(s.Punto())) << s.Nombre;
        // Only places with a width have a box. When a place repeats with a step `Dx` or `Dy`, the
        // second copy's box is checked as well; the first copy's box is not checked in that case.
        if (s.Ancho > 0) {
            const int n = s.Dx != 0 || s.Dy != 0 ? 2 : 1;
            EXPECT_TRUE(entera.contains(s.Caja(n - 1))) << s.Nombre;
        }
    }
}

} // namespace
} // namespace brasalia::prueba
