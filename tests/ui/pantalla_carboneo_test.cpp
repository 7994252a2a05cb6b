/*
 * Tests for the coal yard screen, and for coal shown on the top panel, its mini view and the fuels
 * screen. The screen tests set fields of the plant `p` and then read `Fondo` colours, button
 * visibility, or pixels through `Lienzo()` at boxes from `ui::carboneo::S`. The free-standing
 * tests at the end build their own `Juego`, `Ejecutor_Prueba` and panel or screen. On those,
 * `Refresca` is called before grabbing the widget's image.
 */
#include "ayudas_ui.h"
#include "juego/comandos.h"
#include "ui/kit/boton_equipo.h"
#include "ui/kit/mimico.h"
#include "ui/panel/mini_pantalla.h"
#include "ui/panel/panel_superior.h"
#include "ui/pantallas/carbones/disposicion_carboneo.h"
#include "ui/pantallas/carbones/pantalla_carboneo.h"
#include "ui/pantallas/combustibles/disposicion_combustibles.h"
#include "ui/pantallas/combustibles/pantalla_combustibles.h"

#include <gtest/gtest.h>

namespace brasalia::prueba {
namespace {

using ui::Boton_Equipo;
using ui::Pantalla_Carboneo;
using ui::carboneo::S;

// The fixture's second template argument is passed as it stands. The tests use the plant `p` and
// the fixture's helpers.
class PantallaCarboneo : public Prueba_Pantalla<Pantalla_Carboneo, 8080> {};

TEST_F(PantallaCarboneo, EveryControlIsInTheTableAndNoButtonCoversAnother) {
    // Stacking is turned off so that the admission buttons show, and both unload buttons are shown
    // too. Every one of the 29 buttons then takes part in the checks.
    p.Apilar = Falso;
    p.C_Descarga_C_Visible = Verdadero;
    p.C_Descarga_T_Visible = Verdadero;
    pantalla.Refresca();
    const auto botones = pantalla.findChildren<Boton_Equipo*>();
    ASSERT_EQ(botones.size(), 9 + 1 + 1 + 2 + 2 + 2 + 4 + 4 + 2 + 2);
    const QRect entera(0, 0, ui::carboneo::Ancho, ui::carboneo::Alto);
    for (qsizetype a = 0; a < botones.size(); ++a) {
        const Boton_Equipo* b = botones[a];
        std::string error;
        EXPECT_NE(Tabla_Comandos::Juego().Busca(b->Nombre(), &error), nullptr) << error;
        EXPECT_TRUE(entera.contains(b->geometry())) << b->Nombre() << b->Indice();
        for (qsizetype c = a + 1; c < botones.size(); ++c) {
            EXPECT_FALSE(b->geometry().intersects(botones[c]->geometry()))
                << b->Nombre() << b->Indice() << " / " << botones[c]->Nombre()
                << botones[c]->Indice();
        }
    }
}

TEST_F(PantallaCarboneo, AClickStartsTheArmedConveyorAndItTurnsToTheRunningColour) {
    // Conveyor index 8 must be armed before the click, or the command would not start it.
    ASSERT_NE(p.Cintas[8].Lista, 0);
    EXPECT_EQ(Fondo("C_Cinta", 8), ui::Color_Bgr(p.Color_Paro));
    Pulsa_Raton(pantalla.Boton("C_Cinta", 8), QPoint(5, 5));
    EXPECT_NE(p.Cintas[8].Marcha, 0);
    EXPECT_EQ(Fondo("C_Cinta", 8), ui::Color_Bgr(p.Color_Marcha));
    // A running conveyor shows its flow arrow in yellow on the belt.
    const QRect c9 = S("Cinta_C9").Caja();
    EXPECT_EQ(Lienzo().pixelColor(c9.center()), Rgb(255, 255, 0));
}

TEST_F(PantallaCarboneo, TheStackingButtonsShowTheModeAndTheAdmissionOnlyWhenFilling) {
    p.Apilar = Verdadero;
    // While stacking, wheel option 0 is lit in the running colour, option 1 shows the stopped
    // colour, and the admission buttons are hidden. Turning stacking off reverses the wheel
    // options and shows admission.
    EXPECT_EQ(Fondo("Op_Rotopala", 0), ui::Color_Bgr(p.Color_Marcha));
    EXPECT_EQ(Fondo("Op_Rotopala", 1), ui::Color_Bgr(p.Color_Paro));
    EXPECT_TRUE(pantalla.Boton("Op_Admision", 0)->isHidden());
    p.Apilar = Falso;
    EXPECT_EQ(Fondo("Op_Rotopala", 0), ui::Color_Bgr(p.Color_Paro));
    EXPECT_FALSE(pantalla.Boton("Op_Admision", 1)->isHidden());
}

TEST_F(PantallaCarboneo, BunkerLevelsAreRedBarsEightyPixelsHighWithTheTargetLine) {
    p.Nivel_Tolva = {50, 0, 100, 0};
    p.Llenado_Objetivo = 75;
    const QImage& lienzo = Lienzo();
    const QRect a = S("Tolva").Caja(0);
    const int x = a.center().x();
    // Int(50 x 80 / 100) = 40 pixels of red from the bottom.
    EXPECT_EQ(lienzo.pixelColor(x, a.bottom() - 39), Rgb(255, 0, 0));
    // The row `bottom - 40` is left unchecked. The fill occupies `bottom` through `bottom - 39`.
    EXPECT_NE(lienzo.pixelColor(x, a.bottom() - 41), Rgb(255, 0, 0));
    // The fill target, yellow at 75 %: 60 pixels up.
    EXPECT_EQ(lienzo.pixelColor(x, a.bottom() - 60), Rgb(255, 255, 0));
    // Bunker C is full at 100, so the centre of its box is red.
    EXPECT_EQ(lienzo.pixelColor(S("Tolva").Caja(2).center()), Rgb(255, 0, 0));
    EXPECT_GT(
        Cuenta_Color(lienzo, QRect(S("Valor_Tolva").Punto(0), QSize(20, 10)), Rgb(0, 255, 255)), 5)
        << "the value in cyan";
}

TEST_F(PantallaCarboneo, CoalFallsFromTheTripperIntoTheBunkerBelowIt) {
    p.Tripper_Posicion = 112; // over B
    p.Nivel_Tolva = {0, 10, 0, 0};
    const QRect b = S("Tolva").Caja(1);
    // The falling stream is checked in a box 7 pixels wide. It is centred 112 pixels right of the
    // tripper's origin, and runs from bunker B's top down half of its height.
    const QRect chorro(S("Tripper").X + 112 - 3, b.top(), 7, b.height() / 2);
    p.Carbon_A_Tolvas = Falso;
    EXPECT_EQ(Cuenta_Color(Lienzo(), chorro, Rgb(255, 0, 0)), 0);
    p.Carbon_A_Tolvas = Verdadero;
    EXPECT_GT(Cuenta_Color(Lienzo(), chorro, Rgb(255, 0, 0)), 10);
    // Bunker A, which is empty, stays free of red. Its bottom 2 rows are left out of the check.
    EXPECT_EQ(Cuenta_Color(Lienzo(), S("Tolva").Caja(0).adjusted(0, 0, 0, -2), Rgb(255, 0, 0)), 0);
}

TEST_F(PantallaCarboneo, TheTripperStandsAtItsPositionAndShowsItsRepair) {
    const ui::Sitio& t = S("Tripper");
    p.Tripper_Posicion = 250;
    p.Tripper_Vida = 5000;
    p.Tripper_Reparacion = 0;
    // The tripper is sampled 3 pixels above its row, at its origin plus its position. While it has
    // life and no repair it shows the running colour.
    EXPECT_EQ(Lienzo().pixelColor(t.X + 250, t.Y - 3), ui::Color_Bgr(p.Color_Marcha));
    p.Tripper_Vida = 0;
    p.Tripper_Reparacion = 1234;
    p.Parpadeo = Verdadero;
    const QRect texto(S("Texto_Tripper").X + 250, S("Texto_Tripper").Y, 40, 10);
    // With no life and a repair under way it shows the stopped colour. With the blink on, its
    // repair text prints in yellow at the text place, which moves with the tripper.
    EXPECT_EQ(Lienzo().pixelColor(t.X + 250, t.Y - 3), ui::Color_Bgr(p.Color_Paro));
    EXPECT_GT(Cuenta_Color(pantalla.Lienzo(), texto, Rgb(255, 255, 0)), 10);
}

TEST_F(PantallaCarboneo, TheTrainIsDrawnAtItsPositionWithItsWagonsLoaded) {
    p.Tren = Verdadero;
    p.Estado_Tren = Tren_Descargando;
    p.Posicion_Tren = -528; // wagon 0 over the hopper
    p.Vagones.fill(100);
    p.Vagones[0] = 0;
    const QImage& lienzo = Lienzo();
    const QRect tolva = S("Tolva_Tren").Caja();
    // This is a 21 by 8 box over the hopper's centre, on the train's row. A position of -528 puts
    // wagon 0 there, and since wagon 0 is empty the box must hold no red.
    const QRect encima(tolva.center().x() - 10, S("Tren").Y, 21, 8);
    EXPECT_EQ(Cuenta_Color(lienzo, encima, Rgb(255, 0, 0)), 0) << "wagon 0 is empty";
    // The next wagon lies one wagon step to the left. It is full, so it shows red coal.
    const QRect siguiente = encima.translated(-ui::carboneo::Paso_Vagon, 0);
    EXPECT_GT(Cuenta_Color(lienzo, siguiente, Rgb(255, 0, 0)), 50) << "wagon 1 is full";
}

TEST_F(PantallaCarboneo, WaitsAreShownInYellowAndCyan) {
    p.Camiones = Verdadero;
    p.Estado_Camion = Convoy_Pedido;
    // While a convoy is on order, the order wait prints in yellow at `Espera_Pedido`.
    p.Espera_Pedido_Carbon = 4800;
    EXPECT_GT(
        Cuenta_Color(Lienzo(), QRect(S("Espera_Pedido").Punto(), QSize(40, 10)), Rgb(255, 255, 0)),
        10);
    p.Estado_Camion = Convoy_Esperando;
    p.Carbon_Esperando = Verdadero;
    p.Espera_Descarga = 2400;
    p.C_Descarga_C_Visible = Verdadero;
    // While a convoy waits, the unload wait prints in cyan at `Espera_Camion`. Only the coal
    // unload button is made visible; the other stays hidden.
    EXPECT_GT(
        Cuenta_Color(Lienzo(), QRect(S("Espera_Camion").Punto(), QSize(40, 10)), Rgb(0, 255, 255)),
        10);
    EXPECT_FALSE(pantalla.Boton("C_Descarga_C")->isHidden());
    EXPECT_TRUE(pantalla.Boton("C_Descarga_T")->isHidden());
}

TEST_F(PantallaCarboneo, ThePileGrowsWithItsLevelAndCoalFallsOnItWhileStacking) {
    // Below the bucket wheel, whose buckets show the stopped colour.
    const QRect pila = S("Pila").Caja().adjusted(0, 30, 0, 0);
    p.Nivel_Pila = 0;
    p.Carbon_A_Pila = Falso;
    EXPECT_EQ(Cuenta_Color(Lienzo(), pila, Rgb(255, 0, 0)), 0);
    p.Nivel_Pila = 50;
    const int media = Cuenta_Color(Lienzo(), pila, Rgb(255, 0, 0));
    p.Nivel_Pila = 100;
    const int llena = Cuenta_Color(Lienzo(), pila, Rgb(255, 0, 0));
    EXPECT_GT(media, 500);
    // Going from 50 to 100 must more than double the red area. A pile that grew only in height, or
    // only in width, would not pass.
    EXPECT_GT(llena, 2 * media);
    p.Nivel_Pila = 0;
    p.Carbon_A_Pila = Verdadero;
    // With the pile empty, coal falling while stacking must still draw red points.
    EXPECT_GT(Cuenta_Color(Lienzo(), pila, Rgb(255, 0, 0)), 20) << "falling points";
}

TEST(PanelCarbon, ThePileHasItsBarBesideTheFourBunkers) {
    Juego j;
    Ejecutor_Prueba ejecutor{j};
    ui::Panel_Superior panel{j.p, ejecutor};
    j.p.Nivel_Pila = 100;
    j.p.Nivel_Tolva = {0, 0, 0, 0};
    panel.Refresca();
    // The panel is grabbed at fixed pixel coordinates. A full pile fills 21 rows, from y 54 up to
    // y 34, and y 33 above them stays clear.
    const QImage imagen = panel.grab().toImage();
    // Row 2 stands on y 54; 21 pixels at 100 %.
    EXPECT_EQ(imagen.pixelColor(789, 54), Rgb(255, 0, 0));
    EXPECT_EQ(imagen.pixelColor(794, 34), Rgb(255, 0, 0));
    EXPECT_NE(imagen.pixelColor(791, 33), Rgb(255, 0, 0));
    EXPECT_NE(imagen.pixelColor(783, 54), Rgb(255, 0, 0)) << "bunker D is empty";
}

TEST(MiniCarbon, TheCoalHopperViewShowsThePileAndTheTruckAtTheHopper) {
    Juego j;
    Ejecutor_Prueba ejecutor{j};
    ui::Panel_Superior panel{j.p, ejecutor};
    j.p.Mini_Fija = Verdadero;
    // Fixing the mini view on view 4 makes it show the coal hopper. `Vista()` confirms this after
    // `Refresca`.
    j.p.Mini_Actual = 4;
    j.p.Nivel_Pila = 80;
    j.p.Camiones = Falso;
    j.p.Posicion_Camion = 600;
    panel.Refresca();
    const QImage vacia = panel.Mini().grab().toImage();
    EXPECT_EQ(panel.Mini().Vista(), 4);
    const QRect camion(50, 10, 80, 30);
    // With no trucks on the road, the cab's colour must not appear anywhere in the 80 by 30 box at
    // (50, 10).
    const int sin_camion = Cuenta_Color(vacia, camion, Rgb(200, 60, 40));
    EXPECT_EQ(sin_camion, 0);
    EXPECT_GT(Cuenta_Color(vacia, QRect(2, 44, 50, 22), Rgb(255, 0, 0)), 200) << "the pile";
    j.p.Camiones = Verdadero;
    j.p.Estado_Camion = Convoy_Esperando;
    j.p.Posicion_Camion = 450;
    panel.Refresca();
    // A waiting truck at position 450 puts more than 50 cab pixels into that same box.
    EXPECT_GT(Cuenta_Color(panel.Mini().grab().toImage(), camion, Rgb(200, 60, 40)), 50)
        << "the cab";
}

TEST(CombustiblesCarbon, CoalFallsIntoTheBunkersTheTripperFeedsOnTheBoilerScreen) {
    Juego j{1, 4321};
    Ejecutor_Prueba ejecutor{j};
    ui::Pantalla_Combustibles pantalla{j.p, ejecutor};
    j.p.Nivel_Tolva = {10, 10, 10, 10};
    // With the tripper at 67, between bunkers A and B, the coal falls into A only. Bunker C's box
    // must stay free of red.
    j.p.Tripper_Posicion = 67; // between A and B
    // Both boxes cut off 10 rows at the bottom of their bunker. With coal off, box A holds no red
    // at all, so any red found later comes from the falling coal.
    const QRect a = ui::combustibles::S("Tolva").Caja(0).adjusted(0, 0, 0, -10);
    const QRect c = ui::combustibles::S("Tolva").Caja(2).adjusted(0, 0, 0, -10);
    j.p.Carbon_A_Tolvas = Falso;
    pantalla.Refresca();
    EXPECT_EQ(Cuenta_Color(pantalla.Lienzo(), a, Rgb(255, 0, 0)), 0);
    j.p.Carbon_A_Tolvas = Verdadero;
    pantalla.Refresca();
    EXPECT_GT(Cuenta_Color(pantalla.Lienzo(), a, Rgb(255, 0, 0)), 20);
    EXPECT_EQ(Cuenta_Color(pantalla.Lienzo(), c, Rgb(255, 0, 0)), 0);
}

} // namespace
} // namespace brasalia::prueba
