/*
 * Tests for Pantalla_Electr, its mini views and the top panel's ash silo bar. Each test writes
 * fields of the plant p or clicks a button. It then checks button backgrounds, captions, sunken
 * options and visibility, or counts colours in screen regions found through the layout lookup S.
 * Level bars are checked by exact counts: the integer percentage of the bar's height, times its
 * width. An extra or missing row therefore fails the test. The MiniElectr fixture builds a Juego
 * and a Panel_Superior and refreshes before each grab; views are chosen by pressing Op_Pantallas
 * on the game.
 */
#include "ayudas_ui.h"
#include "juego/mini_pantallas.h"
#include "ui/kit/boton_equipo.h"
#include "ui/kit/mimico.h"
#include "ui/panel/mini_pantalla.h"
#include "ui/panel/panel_superior.h"
#include "ui/pantallas/ceniza/disposicion_electr.h"
#include "ui/pantallas/ceniza/pantalla_electr.h"

#include <gtest/gtest.h>

namespace brasalia::prueba {
namespace {

using ui::Boton_Equipo;
using ui::Pantalla_Electr;
using ui::electr::S;

class PantallaElectr : public Prueba_Pantalla<Pantalla_Electr, 4321> {};

TEST_F(PantallaElectr, FieldAndUnitButtonsShowTheirState) {
    // Field 2 is stopped while field 0 keeps its starting state, so the two backgrounds differ.
    p.Campos[2].Marcha = Falso;
    EXPECT_EQ(Fondo("C_S_Campo", 0), Rgb(0, 255, 0));
    EXPECT_EQ(Fondo("C_S_Campo", 2), Rgb(255, 0, 0));
    // Extractor 4 is started while extractor 0 stays stopped, as in the starting plant.
    p.Extractores_Ceniza[4].Marcha = Verdadero;
    EXPECT_EQ(Fondo("C_EXTR_CENIZA", 4), Rgb(0, 255, 0));
    EXPECT_EQ(Fondo("C_EXTR_CENIZA", 0), Rgb(255, 0, 0));
    // Only loop B is set, so the A button must stay red.
    p.En_Bucle_B = Verdadero;
    EXPECT_EQ(Fondo("C_Bucle_B"), Rgb(0, 255, 0));
    EXPECT_EQ(Fondo("C_Bucle_A"), Rgb(255, 0, 0));
    // The silo transfer button shows the discharge.
    EXPECT_EQ(Fondo("C_Permiso_Descarga"), Rgb(255, 0, 0));
    // Setting Bombeando_Silo alone turns the transfer button green.
    p.Bombeando_Silo = Verdadero;
    EXPECT_EQ(Fondo("C_Permiso_Descarga"), Rgb(0, 255, 0));
}

TEST_F(PantallaElectr, ClicksGoThroughTheCommandTable) {
    // Clicking a running field's button stops it through the command table, without the test
    // writing the field.
    Pulsa_Raton(pantalla.Boton("C_S_Campo", 5), QPoint(4, 4));
    EXPECT_EQ(p.Campos[5].Marcha, Falso);
    // Option 1 clears B_Un_Ciclo; after a refresh only the pressed option is shown sunk.
    Pulsa_Raton(pantalla.Boton("Option_B_Tipo", 1), QPoint(4, 4));
    EXPECT_EQ(p.B_Un_Ciclo, Falso);
    pantalla.Refresca();
    EXPECT_TRUE(pantalla.Boton("Option_B_Tipo", 1)->Hundido());
    EXPECT_FALSE(pantalla.Boton("Option_B_Tipo", 0)->Hundido());

    // The truck's button shows only while the truck waits for it.
    pantalla.Refresca();
    EXPECT_FALSE(pantalla.Boton("C_Descarga_Cuba")->isVisibleTo(&pantalla));
    // Both the visibility flag and the truck's arrival are set before the refresh that shows the
    // button.
    p.C_Descarga_Ceniza_Visible = Verdadero;
    p.Camion_Ceniza_Llegado = Verdadero;
    pantalla.Refresca();
    ASSERT_TRUE(pantalla.Boton("C_Descarga_Cuba")->isVisibleTo(&pantalla));
    // The click starts loading, and the following refresh hides the button again.
    Pulsa_Raton(pantalla.Boton("C_Descarga_Cuba"), QPoint(4, 4));
    EXPECT_EQ(p.Cargando_Camion_Ceniza, Verdadero);
    pantalla.Refresca();
    EXPECT_FALSE(pantalla.Boton("C_Descarga_Cuba")->isVisibleTo(&pantalla));

    // One click and a refresh change the caption from SUSTITUYE A to SUSTITUYE B.
    EXPECT_EQ(pantalla.Boton("C_Extr_2")->text(), "SUSTITUYE A");
    Pulsa_Raton(pantalla.Boton("C_Extr_2"), QPoint(4, 4));
    pantalla.Refresca();
    EXPECT_EQ(pantalla.Boton("C_Extr_2")->text(), "SUSTITUYE B");
}

TEST_F(PantallaElectr, TheSiloVesselAndHoppersShowTheirLevels) {
    p.Nivel_Silo_Cenizas = 50;
    p.Tolva_Silo = 25;
    p.Tolvas_Ceniza[7].Nivel = 50;
    const QImage& imagen = Lienzo();
    // Silo: a green bar Int(50 x 110 / 100) = 55 pixels high, standing on its bottom.
    const QRect silo = S("Silo").Caja();
    const int x = silo.center().x();
    EXPECT_EQ(imagen.pixelColor(x, silo.bottom()), Rgb(0, 255, 0));
    // The topmost green row is bottom - 54, the 55th counted from the bottom, and the row above it
    // must not be green.
    EXPECT_EQ(imagen.pixelColor(x, silo.bottom() - 54), Rgb(0, 255, 0));
    EXPECT_NE(imagen.pixelColor(x, silo.bottom() - 55), Rgb(0, 255, 0));
    // Its value in black on a light plate.
    EXPECT_GT(Cuenta_Color(imagen, S("Valor_Silo").Caja(), Rgb(0, 0, 0)), 20);
    // Vessel: 10 of its 40 pixels; hopper 8: 14 of 28.
    const QRect cuba = S("Cuba").Caja();
    // The 25 % vessel level gives Int(25 x 40 / 100) = 10 full red rows, with no partial row.
    EXPECT_EQ(Cuenta_Color(imagen, cuba, Rgb(200, 40, 40)), 10 * cuba.width());
    const QRect tolva = S("Nivel_Tolva").Caja(7);
    EXPECT_EQ(Cuenta_Color(imagen, tolva, Rgb(200, 40, 40)), 14 * tolva.width());
    // Hopper index 6 was not set and shows no red.
    EXPECT_EQ(Cuenta_Color(imagen, S("Nivel_Tolva").Caja(6), Rgb(200, 40, 40)), 0);
}

TEST_F(PantallaElectr, AnOpenValveAndARunningLoopShowTheirFlow) {
    // Valve 5 is red while closed and turns green once its hopper's Abierta is set.
    const QPoint valvula = S("Valvula_Tolva").Punto(5);
    EXPECT_EQ(Lienzo().pixelColor(valvula), Rgb(255, 0, 0));
    p.Tolvas_Ceniza[5].Abierta = Verdadero;
    EXPECT_EQ(Lienzo().pixelColor(valvula), Rgb(0, 255, 0));

    // A 12 by 16 box just below the Flecha_A point, where the loop's flow arrow is drawn.
    const QRect flecha(S("Flecha_A").X - 6, S("Flecha_A").Y + 4, 12, 16);
    EXPECT_EQ(Cuenta_Color(Lienzo(), flecha, Rgb(0, 220, 0)), 0);
    // The arrow appears only after the loop is made active with extractor 0 and current hopper 2;
    // before that the box holds no green.
    p.Bucle_A_Activo = Verdadero;
    p.Extractor_A = 0;
    p.Tolva_Actual_A = 2;
    EXPECT_GT(Cuenta_Color(Lienzo(), flecha, Rgb(0, 220, 0)), 10);
    // The hopper served, in cyan.
    EXPECT_GT(Cuenta_Color(Lienzo(), QRect(S("Tolva_A").Punto(), QSize(50, 10)), Rgb(0, 255, 255)),
              10);
}

TEST_F(PantallaElectr, PumpingToTheCementWorksBlinksItsText) {
    // The first 120 pixels hold the status text; cola starts 70 pixels in, so only a text longer
    // than BOMBEANDO reaches it.
    const QRect texto(S("Bombeando").Punto(), QSize(120, 11));
    const QRect cola(S("Bombeando").Punto() + QPoint(70, 0), QSize(50, 11));
    p.Parpadeo = Verdadero;
    // With the blink phase on but no pumping accepted, nothing is written.
    EXPECT_EQ(Cuenta_Color(Lienzo(), texto, Rgb(255, 255, 255)), 0);
    p.Silo_Aceptado = Verdadero;
    // The text appears once Silo_Aceptado is set and the compressor start alarm has been counted.
    Cuenta_Alarma(p, alarma::Arrancado_Compresor_Ceniza);
    EXPECT_GT(Cuenta_Color(Lienzo(), texto, Rgb(255, 255, 255)), 20) << "BOMBEANDO";
    EXPECT_EQ(Cuenta_Color(Lienzo(), cola, Rgb(255, 255, 255)), 0);
    // Silo_Completo switches to the longer text, which reaches the tail box.
    p.Silo_Completo = Verdadero;
    EXPECT_GT(Cuenta_Color(Lienzo(), cola, Rgb(255, 255, 255)), 10) << "ACABANDO DE BOMBEAR";
    // In the other blink phase the whole text disappears.
    p.Parpadeo = Falso;
    EXPECT_EQ(Cuenta_Color(Lienzo(), texto, Rgb(255, 255, 255)), 0);
}

TEST_F(PantallaElectr, UnitsShowRepairsAndHotMotorsAndFieldsTheirRepairs) {
    p.Extractores_Ceniza[0].Reparacion = 1234;
    p.Extractores_Ceniza[2].Marcha = Verdadero;
    p.Extractores_Ceniza[2].Temperatura = 70;
    p.Campos[3].Reparacion = 500;
    p.Parpadeo = Falso;
    const QImage& imagen = Lienzo();
    const QRect averia(S("Texto_Extractor").Punto(0), QSize(46, 11));
    // With Parpadeo false, extractor 0's repair of 1234 shows in yellow.
    EXPECT_GT(Cuenta_Color(imagen, averia, Rgb(255, 255, 0)), 10) << "Avería";
    const QRect caliente(S("Texto_Extractor").Punto(2), QSize(46, 11));
    // Running extractor 2 at 70 degrees writes its text in red.
    EXPECT_GT(Cuenta_Color(imagen, caliente, Rgb(255, 0, 0)), 10) << "red at 65 or above";
    const QRect campo(S("Texto_Campo").Punto(3), QSize(40, 11));
    EXPECT_GT(Cuenta_Color(imagen, campo, Rgb(255, 255, 0)), 10);
    // Dropping to 40 turns the same text from red to yellow.
    p.Extractores_Ceniza[2].Temperatura = 40;
    EXPECT_EQ(Cuenta_Color(Lienzo(), caliente, Rgb(255, 0, 0)), 0);
    EXPECT_GT(Cuenta_Color(Lienzo(), caliente, Rgb(255, 255, 0)), 10);
}

TEST_F(PantallaElectr, TheAshTruckShowsAtItsPosition) {
    // A 64 by 26 box at x 390 on the truck's row. vacio counts the truck colour already there with
    // no truck, so the check measures only what the truck adds.
    const QRect camion(390, S("Camion").Y, 64, 26);
    const int vacio = Cuenta_Color(Lienzo(), camion, Rgb(150, 150, 140));
    p.Camion_Ceniza = Verdadero;
    p.Posicion_Camion_Ceniza = 390;
    p.Espera_Carga_Ceniza = 1500;
    const QImage& imagen = Lienzo();
    EXPECT_GT(Cuenta_Color(imagen, camion, Rgb(150, 150, 140)), vacio + 300);
    // Espera_Carga_Ceniza is written in cyan at the Espera_Camion point.
    EXPECT_GT(
        Cuenta_Color(imagen, QRect(S("Espera_Camion").Punto(), QSize(40, 11)), Rgb(0, 255, 255)),
        10)
        << "its wait for the load order, in cyan";
}

class MiniElectr : public testing::Test {
protected:
    Juego j{1, 4321};
    Planta& p = j.p;
    Ejecutor_Prueba ejecutor{j};
    ui::Panel_Superior panel{p, ejecutor};

    // Refreshes before grabbing so the image shows the fields set since the last refresh.
    QImage Mini() {
        panel.Refresca();
        return panel.Mini().grab().toImage();
    }
};

TEST_F(MiniElectr, TheHopperViewShowsTheHoppersAndTheVessel) {
    j.Pulsa("Op_Pantallas", 13); // view 9
    p.Tolvas_Ceniza[4].Nivel = 100;
    p.Tolva_Silo = 50;
    const QImage mini = Mini();
    EXPECT_EQ(panel.Mini().Vista(), 9);
    // Hopper 5: its 28-pixel bar full; hopper 4 empty.
    EXPECT_EQ(mini.pixelColor(2 + 7 * 4 + 3, 42), Rgb(255, 0, 0));
    EXPECT_EQ(mini.pixelColor(2 + 7 * 4 + 3, 15), Rgb(255, 0, 0));
    EXPECT_NE(mini.pixelColor(2 + 7 * 3 + 3, 42), Rgb(255, 0, 0));
    // The vessel at 50 % fills x 124 at y 50 but not at y 20.
    EXPECT_EQ(mini.pixelColor(124, 50), Rgb(255, 0, 0));
    EXPECT_NE(mini.pixelColor(124, 20), Rgb(255, 0, 0));
}

TEST_F(MiniElectr, TheAshDischargeViewShowsTheSiloAndTheTruck) {
    j.Pulsa("Op_Pantallas", 8); // view 5
    p.Nivel_Silo_Cenizas = 100;
    // The picture without a truck is the baseline, so the check counts only the truck colour added
    // in the 64 by 26 box at (70, 41).
    const QImage sin_camion = Mini();
    EXPECT_EQ(panel.Mini().Vista(), 5);
    EXPECT_EQ(sin_camion.pixelColor(110, 20), Rgb(0, 255, 0));
    p.Camion_Ceniza = Verdadero;
    p.Posicion_Camion_Ceniza = 390;
    const QImage con_camion = Mini();
    EXPECT_GT(Cuenta_Color(con_camion, QRect(70, 41, 64, 26), Rgb(150, 150, 140)),
              Cuenta_Color(sin_camion, QRect(70, 41, 64, 26), Rgb(150, 150, 140)) + 200);
}

TEST_F(MiniElectr, TheSmokeDarkensWithTheDustLeft) {
    j.Pulsa("Op_Pantallas", 7); // the stack, rotation off
    p.Humo_X = {10, 30, 50, 70, 90};
    p.Humo_Y = {68, 50, 34, 18, 0};
    p.Variables[1].Valor = 50;
    // A point of the smoke line from (30, 50) to (50, 34), where the view draws it.
    const QPoint humo = ui::Punto_Humo(QPoint(40, 42));
    p.Polvo_Residual = 0;
    // With no residual dust the smoke is grey 54.
    EXPECT_EQ(Mini().pixelColor(humo), Rgb(54, 54, 54));
    // 0.6^4 of the dust: CInt(12.96 x 84 / 3 + 54) = 417, limited to 153.
    p.Polvo_Residual = 12.96f;
    EXPECT_EQ(Mini().pixelColor(humo), Rgb(153, 153, 153));
    p.Polvo_Residual = 1;
    // One unit of dust gives CInt(1 x 84 / 3 + 54) = 82, below the 153 limit.
    EXPECT_EQ(Mini().pixelColor(humo), Rgb(82, 82, 82));
}

TEST_F(MiniElectr, ThePanelsStoreBarShowsTheAshSilo) {
    p.Nivel_Silo_Cenizas = 50; // Int(10.5) = 10 pixels on the bottom at y 104
    panel.Refresca();
    const QImage imagen = panel.grab().toImage();
    EXPECT_EQ(imagen.pixelColor(784, 104), Rgb(192, 197, 117));
    // Ten rows from y 104 reach y 95 in the bar's columns, while y 94 lies above the bar.
    EXPECT_EQ(imagen.pixelColor(797, 95), Rgb(192, 197, 117));
    EXPECT_NE(imagen.pixelColor(790, 94), Rgb(192, 197, 117));
}

} // namespace
} // namespace brasalia::prueba
