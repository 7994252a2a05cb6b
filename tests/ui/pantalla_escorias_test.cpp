/*
 * Tests for Pantalla_Escorias, its slag mini view and Color_Escoria. Each test writes fields of
 * the plant p, then either paints the screen through Lienzo or grabs a Mini_Pantalla, and counts
 * colours in regions found through the layout lookup S. Color_Escoria maps a slag percentage to
 * one of three colours, and the section test requires every pixel of a section box to carry that
 * colour. Button checks cover backgrounds, the blow button's caption, sunken options and
 * visibility after Refresca.
 */
#include "ayudas_ui.h"
#include "juego/mini_pantallas.h"
#include "ui/kit/mimico.h"
#include "ui/panel/mini_pantalla.h"
#include "ui/pantallas/escorias/disposicion_escorias.h"
#include "ui/pantallas/escorias/pantalla_escorias.h"

#include <gtest/gtest.h>

namespace brasalia::prueba {
namespace {

using ui::Pantalla_Escorias;
using ui::escorias::S;

using PantallaEscorias = Prueba_Pantalla<Pantalla_Escorias, 4321>;

TEST(ColorEscoria, SectionsAreDarkBelowThirtyFiveOliveUpToEightyFiveAndYellowAbove) {
    struct Caso {
        float escoria;
        QColor color;
    };
    // 34.99 is still dark and 85.01 is already yellow, while 35 and 85 both belong to the olive
    // range.
    const Caso casos[] = {
        {0, Rgb(85, 85, 0)},    {34.99f, Rgb(85, 85, 0)},   {35, Rgb(140, 140, 0)},
        {85, Rgb(140, 140, 0)}, {85.01f, Rgb(255, 255, 0)}, {100, Rgb(255, 255, 0)},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(ui::Color_Escoria(c.escoria), c.color) << c.escoria;
    }
}

TEST_F(PantallaEscorias, EachSectionIsDrawnInItsSlagColourAndItsBlowerMarkByState) {
    // Blower index i is drawn in section box i - 1: blower 1 at 10 % fills box 0, blower 2 at 50 %
    // fills box 1, and right blower 15 at 90 % fills box 14.
    p.Sopladores_Izquierda[1].Escoria = 10;
    p.Sopladores_Izquierda[2].Escoria = 50;
    p.Sopladores_Derecha[15].Escoria = 90;
    p.Sopladores_Izquierda[3].Averiado = Verdadero;
    p.Sopladores_Derecha[4].Activo = Verdadero;
    p.Parpadeo = Verdadero;
    const QImage& l = Lienzo();
    const QRect izq0 = S("Seccion_Izquierda").Caja(0);
    const QRect izq1 = S("Seccion_Izquierda").Caja(1);
    const QRect der14 = S("Seccion_Derecha").Caja(14);
    // Full-box counts: every pixel of each section must have its slag colour.
    EXPECT_EQ(Cuenta_Color(l, izq0, Rgb(85, 85, 0)), izq0.width() * izq0.height());
    EXPECT_EQ(Cuenta_Color(l, izq1, Rgb(140, 140, 0)), izq1.width() * izq1.height());
    EXPECT_EQ(Cuenta_Color(l, der14, Rgb(255, 255, 0)), der14.width() * der14.height());
    // Broken left blower 3 marks box 2 red. Active right blower 4 marks box 3 green while Parpadeo
    // is true, and box 4 stays unmarked.
    EXPECT_EQ(l.pixelColor(S("Soplador_Izquierda").Caja(2).center()), Rgb(255, 0, 0));
    EXPECT_EQ(l.pixelColor(S("Soplador_Derecha").Caja(3).center()), Rgb(0, 255, 0));
    EXPECT_NE(l.pixelColor(S("Soplador_Derecha").Caja(4).center()), Rgb(0, 255, 0));
    // An active blower shows on one half of the blink only.
    p.Parpadeo = Falso;
    EXPECT_NE(Lienzo().pixelColor(S("Soplador_Derecha").Caja(3).center()), Rgb(0, 255, 0));
}

TEST_F(PantallaEscorias, HearthBarSilosAndLeakBar) {
    p.Nivel_Cenicero = 50;
    p.Silos_Escoria = {25, 0};
    const QImage& l = Lienzo();
    const QRect cenicero = S("Cenicero").Caja();
    // Int(50 x 32 / 100) = 16 pixels of green, topped by the yellow marker.
    EXPECT_EQ(Cuenta_Color(l, QRect(cenicero.left(), cenicero.top(), 1, cenicero.height()),
                           Rgb(0, 255, 0)),
              16);
    // The yellow marker must appear somewhere in the hearth box.
    EXPECT_GT(Cuenta_Color(l, cenicero, Rgb(255, 255, 0)), 0);
    const QRect silo = S("Silo").Caja(0);
    // Column left + 1 of silo 0 holds the green; silo 1, at 0 %, holds none.
    EXPECT_EQ(Cuenta_Color(l, QRect(silo.left() + 1, silo.top(), 1, silo.height()), Rgb(0, 255, 0)),
              13); // Int(25 x 52 / 100)
    EXPECT_EQ(Cuenta_Color(l, S("Silo").Caja(1), Rgb(0, 255, 0)), 0);
    // While blowing the leak bar stands full, at most flickering, with pressure.
    p.Variables[1].Valor = 100;
    p.Soplando = Verdadero;
    EXPECT_GT(Cuenta_Color(Lienzo(), S("Fugas").Caja(), Rgb(255, 0, 0)), 0);
}

TEST_F(PantallaEscorias, ButtonsShowTheirStateAndTheBlowButtonItsCaption) {
    EXPECT_EQ(Fondo("C_Cajilon", 0), Rgb(0, 255, 0)); // ready to couple: unit 1 runs
    EXPECT_EQ(Fondo("C_Cajilon", 1), Rgb(255, 0, 0));
    EXPECT_EQ(Fondo("C_Tritu", 0), Rgb(0, 255, 0));
    EXPECT_EQ(Fondo("C_Cinta_Mac", 1), Rgb(255, 0, 0));
    EXPECT_EQ(Fondo("C_Soplar"), Rgb(255, 0, 0));
    EXPECT_EQ(pantalla.Boton("C_Soplar")->text(), "SOPLAR");
    // The click starts blowing with Acoplado set; afterwards the button is green and captioned
    // PARAR.
    p.Acoplado = Verdadero;
    Pulsa_Raton(pantalla.Boton("C_Soplar"), QPoint(4, 4));
    EXPECT_EQ(p.Soplando, Verdadero);
    EXPECT_EQ(Fondo("C_Soplar"), Rgb(0, 255, 0));
    EXPECT_EQ(pantalla.Boton("C_Soplar")->text(), "PARAR");
    // A threshold hides the button and presses its option in.
    Pulsa_Raton(pantalla.Boton("Option_Soplado", 1), QPoint(4, 4));
    pantalla.Refresca();
    EXPECT_FALSE(pantalla.Boton("C_Soplar")->isVisibleTo(&pantalla));
    EXPECT_TRUE(pantalla.Boton("Option_Soplado", 1)->Hundido());
    EXPECT_FALSE(pantalla.Boton("Option_Soplado", 3)->Hundido());
    // The truck's load button shows only while the truck waits for it.
    EXPECT_FALSE(pantalla.Boton("C_Descarga")->isVisibleTo(&pantalla));
    p.C_Descarga_Escoria_Visible = Verdadero;
    pantalla.Refresca();
    EXPECT_TRUE(pantalla.Boton("C_Descarga")->isVisibleTo(&pantalla));
}

TEST_F(PantallaEscorias, RepairTextsAlternateAndTheTruckIsDrawnAtItsPosition) {
    p.Trituradores[1].Reparacion = 125;
    p.Parpadeo = Falso;
    // One Paso_Fila below unit 1's text point, where its repair figure is written in yellow with
    // Parpadeo false.
    const QRect texto(S("Texto_Unidad").Punto(1) + QPoint(0, ui::escorias::Paso_Fila),
                      QSize(40, 10));
    EXPECT_GT(Cuenta_Color(Lienzo(), texto, Rgb(255, 255, 0)), 0);
    // Box at x 69 on the truck's row, with no truck colour before the truck is placed there.
    const QRect camion(69, S("Camion").Y, 64, 26);
    EXPECT_EQ(Cuenta_Color(Lienzo(), camion, Rgb(162, 105, 105)), 0);
    p.Camion_Escoria = Verdadero;
    p.Posicion_Camion_Escoria = 69;
    EXPECT_GT(Cuenta_Color(Lienzo(), camion, Rgb(162, 105, 105)), 100);
}

TEST(MiniEscoria, TheSlagViewShowsTheTrucksSiloAndTheTruck) {
    Juego j{1, 4321};
    Planta& p = j.p;
    // Rotation off, a fixed mini and Mini_Actual 1 select view 1 without any panel.
    p.Rotar_Mini = Falso;
    p.Mini_Fija = Verdadero;
    p.Mini_Actual = 1;
    p.Silos_Escoria = {0, 80};
    p.Silo_Camion_Escoria = 1;
    p.Camion_Escoria = Verdadero;
    // The truck serves silo 1 and stands at the arrival position given by
    // Llegada_Camion_Escoria(1).
    p.Posicion_Camion_Escoria = Llegada_Camion_Escoria(1);
    ui::Mini_Pantalla mini(p);
    const QImage imagen = mini.grab().toImage();
    EXPECT_EQ(mini.Vista(), 1);
    // Silo 1 at 80 % must show more than 240 green pixels, the equivalent of ten full rows of the
    // 24-pixel-wide box.
    EXPECT_GT(Cuenta_Color(imagen, QRect(80, 5, 24, 18), Rgb(0, 255, 0)), 24 * 10);
    EXPECT_GT(Cuenta_Color(imagen, QRect(60, 41, 64, 26), Rgb(162, 105, 105)), 100);
}

// The blowers' figures under SOPLADOR IZQ./DER. are there whether or not it blows.
TEST_F(PantallaEscorias, ElSopladorSeNombraTambienParado) {
    // A 60 by 11 box at the Soplador point, where the blower figures are written in cyan whether
    // blowing or not.
    const QRect caja(S("Soplador").Punto(), QSize(60, 11));
    j.p.Soplando = Falso;
    EXPECT_GT(Cuenta_Color(Lienzo(), caja, Rgb(0, 255, 255)), 20) << "PARADO";
    j.p.Soplando = Verdadero;
    j.p.Soplador_Izquierda = 3;
    j.p.Soplador_Derecha = 12;
    // While blowing, the box shows the chosen blowers 3 and 12.
    const int soplando = Cuenta_Color(Lienzo(), caja, Rgb(0, 255, 255));
    EXPECT_GT(soplando, 10) << "3 / 12";
}

} // namespace
} // namespace brasalia::prueba
