/*
 * Tests for Pantalla_Desulfuradora, its mini view and the top panel's silo bars. Each test writes
 * fields of the plant p or clicks a button, then checks one of these: button backgrounds, button
 * visibility, plant fields changed by the click, or pixel colours of a grabbed image. Screen pixel
 * checks find their regions through the layout lookup S. The mini view and panel checks use
 * absolute pixels instead. The MiniDesulfuradora fixture drives a Panel_Superior directly and
 * refreshes it before each grab.
 */
#include "ayudas_ui.h"
#include "ui/kit/boton_equipo.h"
#include "ui/kit/mimico.h"
#include "ui/panel/mini_pantalla.h"
#include "ui/panel/panel_superior.h"
#include "ui/pantallas/desulfuradora/disposicion_desulfuradora.h"
#include "ui/pantallas/desulfuradora/pantalla_desulfuradora.h"

#include <gtest/gtest.h>

namespace brasalia::prueba {
namespace {

using ui::Boton_Equipo;
using ui::Pantalla_Desulfuradora;
using ui::desulfuradora::S;

class PantallaDesulfuradora : public Prueba_Pantalla<Pantalla_Desulfuradora, 4321> {};

TEST_F(PantallaDesulfuradora, UnitButtonsShowTheirStateAndClicksGoThroughTheTable) {
    // In the starting plant each of these six rows has unit 0 green and unit 1 red.
    for (const char* control :
         {"C_Intercambia", "C_B_Recir", "C_B_Yeso", "C_B_Caliza", "C_Oxida", "C_Molienda"}) {
        EXPECT_EQ(Fondo(control, 0), Rgb(0, 255, 0)) << control;
        EXPECT_EQ(Fondo(control, 1), Rgb(255, 0, 0)) << control;
    }
    EXPECT_EQ(Fondo("C_Eleva_Caliza", 0), Rgb(255, 0, 0));
    // Clicking unit 1's button must start that elevator through the command table, and its
    // background then turns from red to green.
    Pulsa_Raton(pantalla.Boton("C_Eleva_Caliza", 1), QPoint(4, 4));
    EXPECT_EQ(p.Elevadores_Caliza[1].Marcha, Verdadero);
    EXPECT_EQ(Fondo("C_Eleva_Caliza", 1), Rgb(0, 255, 0));
}

TEST_F(PantallaDesulfuradora, TheTruckButtonsShowOnlyWhileATruckWaits) {
    // Refreshing first makes visibility follow the starting plant, where no truck waits.
    pantalla.Refresca();
    EXPECT_FALSE(pantalla.Boton("C_Descarga")->isVisibleTo(&pantalla));
    EXPECT_FALSE(pantalla.Boton("C_Descarga_Cuba")->isVisibleTo(&pantalla));
    // The visibility flag is set together with the truck's presence, arrival and position 6 before
    // the refresh that shows the button.
    p.C_Descarga_Caliza_Visible = Verdadero;
    p.Camion_Caliza = Verdadero;
    p.Camion_Caliza_Llegado = Verdadero;
    p.Posicion_Camion_Caliza = 6;
    pantalla.Refresca();
    ASSERT_TRUE(pantalla.Boton("C_Descarga")->isVisibleTo(&pantalla));
    // The click starts the discharge, and the next refresh hides the button again.
    Pulsa_Raton(pantalla.Boton("C_Descarga"), QPoint(4, 4));
    EXPECT_EQ(p.Descargando_Caliza, Verdadero);
    pantalla.Refresca();
    EXPECT_FALSE(pantalla.Boton("C_Descarga")->isVisibleTo(&pantalla));
}

TEST_F(PantallaDesulfuradora, SilosShowGreenBarsToppedByARedLineAndBlackValues) {
    p.Silo_Caliza = 50;
    p.Silo_Yeso = 25;
    const QImage& imagen = Lienzo();
    const QRect caliza = S("Silo_Caliza").Caja();
    // Bar height for 50 % by integer division: a 100-pixel silo gives 50 rows, the bottom one
    // green and row bottom - 49 the red top line.
    const int alto = 50 * caliza.height() / 100;
    const int x = caliza.center().x();
    EXPECT_EQ(imagen.pixelColor(x, caliza.bottom()), Rgb(0, 255, 0));
    EXPECT_EQ(imagen.pixelColor(x, caliza.bottom() - alto + 1), Rgb(255, 0, 0));
    // The row just above the bar must not be green, so the bar is no taller than its percentage.
    EXPECT_NE(imagen.pixelColor(x, caliza.bottom() - alto), Rgb(0, 255, 0));
    EXPECT_GT(Cuenta_Color(imagen, S("Valor_Silo_Caliza").Caja(), Rgb(0, 0, 0)), 15);
    const QRect yeso = S("Silo_Yeso").Caja();
    // At 25 % two rows of the bar are not green: an 80-pixel-high silo gives 20 rows, 18 of them
    // green across the full width.
    EXPECT_EQ(Cuenta_Color(imagen, yeso, Rgb(0, 255, 0)),
              (25 * yeso.height() / 100 - 2) * yeso.width());
}

TEST_F(PantallaDesulfuradora, TheAgitatorStrokesSwingWithTheirOffset) {
    // A 70 by 15 box starting 30 pixels left of and 7 above the agitator point, covering the
    // strokes at both offsets.
    const QRect sumidero(S("Agitador").X - 30, S("Agitador").Y - 7, 70, 15);
    p.Oscilacion = -7;
    const QImage antes = Lienzo().copy(sumidero);
    p.Oscilacion = 9;
    const QImage despues = Lienzo().copy(sumidero);
    EXPECT_NE(antes, despues);
    // After the swing the box still holds white stroke pixels, so the strokes moved rather than
    // vanished.
    EXPECT_GT(Cuenta_Color(despues, despues.rect(), Rgb(255, 255, 255)), 20);
}

TEST_F(PantallaDesulfuradora, SO2AndTheRepairOfAUnitAreWritten) {
    p.SO2_Salida = 88;
    p.Bombas_Recirculacion[1].Reparacion = 900;
    // With Parpadeo false the test expects unit 1's repair figure in yellow.
    p.Parpadeo = Falso;
    const QImage& imagen = Lienzo();
    // The SO2 value is read 40 pixels right of its label point, in red.
    EXPECT_GT(Cuenta_Color(imagen, QRect(S("SO2").Punto() + QPoint(40, 0), QSize(20, 11)),
                           Rgb(255, 0, 0)),
              10);
    EXPECT_GT(
        Cuenta_Color(imagen, QRect(S("Texto_Recir").Punto(1), QSize(46, 11)), Rgb(255, 255, 0)),
        10);
}

class MiniDesulfuradora : public testing::Test {
protected:
    Juego j{1, 4321};
    // Members initialise in declaration order, so p and ejecutor exist before panel is built from
    // them.
    Planta& p = j.p;
    Ejecutor_Prueba ejecutor{j};
    ui::Panel_Superior panel{p, ejecutor};

    // Refreshes before grabbing so the image reflects fields set since the last refresh.
    QImage Mini() {
        panel.Refresca();
        return panel.Mini().grab().toImage();
    }
};

TEST_F(MiniDesulfuradora, TheLimestoneViewShowsTheTruckAndTheSilo) {
    j.Pulsa("Op_Pantallas", 9); // view 6
    p.Silo_Caliza = 100;
    p.Camion_Caliza = Verdadero;
    p.Posicion_Camion_Caliza = 6;
    const QImage mini = Mini();
    // The view is asserted first, so a wrong view fails before any pixel check.
    ASSERT_EQ(panel.Mini().Vista(), 6);
    // Pixel (125, 20) lies inside the silo bar when the silo is full.
    EXPECT_EQ(mini.pixelColor(125, 20), Rgb(0, 255, 0)) << "the silo full";
    // Pixels of colour (200, 60, 40) in the 64 by 26 box at (16, 39) come from the truck at
    // position 6.
    EXPECT_GT(Cuenta_Color(mini, QRect(16, 39, 64, 26), QColor(200, 60, 40)), 30)
        << "the truck's cab";
}

TEST_F(MiniDesulfuradora, TheGypsumHalfOfViewFiveShowsItsSilo) {
    j.Pulsa("Op_Pantallas", 8); // view 5
    p.Silo_Yeso = 100;
    const QImage mini = Mini();
    ASSERT_EQ(panel.Mini().Vista(), 5);
    EXPECT_EQ(mini.pixelColor(15, 15), Rgb(0, 255, 0));
    // Emptying the silo must clear the same pixel, so the green comes from the level and not from
    // a fixed background.
    p.Silo_Yeso = 0;
    EXPECT_NE(Mini().pixelColor(15, 15), Rgb(0, 255, 0));
}

TEST_F(MiniDesulfuradora, ThePanelBarsShowTheLimestoneAndGypsumSilos) {
    p.Silo_Caliza = 50; // Int(10.5) = 10 pixels on the bottom at y 78
    p.Silo_Yeso = 100;  // all 21 on the bottom at y 104
    panel.Refresca();
    const QImage imagen = panel.grab().toImage();
    const QColor caliza = Rgb(136, 188, 180);
    // Ten rows from y 78 reach up to y 69; x 806 and 835 are both bar columns, and y 68 lies just
    // above the bar.
    EXPECT_EQ(imagen.pixelColor(806, 78), caliza);
    EXPECT_EQ(imagen.pixelColor(835, 69), caliza);
    EXPECT_NE(imagen.pixelColor(820, 68), caliza);
    // Full gypsum fills the 21 rows from y 104 up to y 84 in white; x 779 already lies outside the
    // bar.
    EXPECT_EQ(imagen.pixelColor(765, 104), Rgb(255, 255, 255));
    EXPECT_EQ(imagen.pixelColor(778, 84), Rgb(255, 255, 255));
    EXPECT_NE(imagen.pixelColor(779, 100), Rgb(255, 255, 255));
}

} // namespace
} // namespace brasalia::prueba
