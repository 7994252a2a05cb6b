/*
 * Tests of the cooling screen and of the top panel's intake view. The fixture's Lienzo() is read
 * right after j.p changes, with no separate refresh call. The checks look at single pixels or at
 * colour counts in small boxes: water heights scaled from the tide, the oil value's colour, valve
 * plates coloured by controller state and blink, the tide texts, the dirtiest filter's mark and
 * the repair texts. Clicks reach j.p through the command table, and a layout test places every
 * button inside the screen without overlap.
 */
#include "ayudas_ui.h"
#include "base/nombres.h"
#include "ui/kit/boton_equipo.h"
#include "ui/kit/mimico.h"
#include "ui/panel/mini_pantalla.h"
#include "ui/pantallas/refrigeracion/disposicion_refrigeracion.h"
#include "ui/pantallas/refrigeracion/pantalla_refrigeracion.h"

#include <gtest/gtest.h>

#include <vector>

namespace brasalia::prueba {
namespace {

using ui::Boton_Equipo;
using ui::Pantalla_Refrigeracion;
using ui::refrigeracion::S;

// Pixels of exactly this colour inside the box.
class PantallaRefrigeracion : public Prueba_Pantalla<Pantalla_Refrigeracion, 2718> {};

TEST_F(PantallaRefrigeracion, TheIntakeWaterStandsAtTheTide) {
    const QRect toma = S("Toma").Caja(1);
    const int x = toma.center().x();
    j.p.Marea = 50;
    // Int(50 x 46 / 100) = 23 pixels of blue from the bottom.
    EXPECT_EQ(Lienzo().pixelColor(x, toma.bottom() - 22), Rgb(0, 0, 255));
    // Bottom minus 22 is the top filled row, so the row above it must not be blue.
    EXPECT_NE(Lienzo().pixelColor(x, toma.bottom() - 23), Rgb(0, 0, 255));
    // At zero tide even the bottom row shows no water.
    j.p.Marea = 0;
    EXPECT_NE(Lienzo().pixelColor(x, toma.bottom()), Rgb(0, 0, 255));
}

TEST_F(PantallaRefrigeracion, TurbineOilTemperatureIsYellowInItsBandAndRedOutside) {
    // The value is read 30 pixels right of the Temp_AT point, in a 40 by 11 box. At 40 the value
    // is yellow.
    const QRect valor(S("Temp_AT").Punto() + QPoint(30, 0), QSize(40, 11));
    j.p.Variables[var::Temperatura_Aceite_Turbina].Valor = 40;
    EXPECT_GT(Cuenta_Color(Lienzo(), valor, Rgb(255, 255, 0)), 5);
    EXPECT_EQ(Cuenta_Color(Lienzo(), valor, Rgb(255, 0, 0)), 0);
    j.p.Variables[var::Temperatura_Aceite_Turbina].Valor = 45; // the band is open
    EXPECT_GT(Cuenta_Color(Lienzo(), valor, Rgb(255, 0, 0)), 5);
    EXPECT_EQ(Cuenta_Color(Lienzo(), valor, Rgb(255, 255, 0)), 0);
}

// One case for the valve test: the controller flags, the blink, and the colour expected on the
// plate.
struct Caso_Valvula {
    int16_t automatico;
    int16_t averiado;
    int16_t parpadeo;
    QColor color;
};

class ValvulasRefrigeracion : public PantallaRefrigeracion,
                              public testing::WithParamInterface<Caso_Valvula> {};

TEST_P(ValvulasRefrigeracion, TheValvePlateTakesItsControllersColour) {
    const Caso_Valvula c = GetParam();
    j.p.Parpadeo = c.parpadeo;
    // All three controllers get the same flags, so all three plates must agree.
    for (Automatismo* ctr : {&j.p.Ctr_Temp_AT, &j.p.Ctr_Temp_AE, &j.p.Ctr_Temp_H2}) {
        ctr->Automatico = c.automatico;
        ctr->Averiado = c.averiado;
    }
    const QImage& lienzo = Lienzo();
    for (const char* sitio : {"Valvula_AT", "Valvula_AE", "Valvula_H2"}) {
        // Pixel (1, 1) inside each valve box is taken as the plate's colour.
        EXPECT_EQ(lienzo.pixelColor(S(sitio).Caja().topLeft() + QPoint(1, 1)), c.color) << sitio;
    }
}

// Manual is cyan with the blink on. Automatic is yellow with the blink on and cyan with it off.
// Failed automatic with the blink off is magenta.
INSTANTIATE_TEST_SUITE_P(
    Estados, ValvulasRefrigeracion,
    testing::Values(Caso_Valvula{Falso, Falso, Verdadero, Rgb(0, 255, 255)},
                    Caso_Valvula{Verdadero, Falso, Verdadero, Rgb(255, 255, 0)},
                    Caso_Valvula{Verdadero, Falso, Falso, Rgb(0, 255, 255)},
                    Caso_Valvula{Verdadero, Verdadero, Falso, Rgb(255, 0, 255)}),
    [](const testing::TestParamInfo<Caso_Valvula>& info) {
        const auto& c = info.param;
        return std::string(c.automatico != 0 ? "Automatico" : "Manual") +
               (c.averiado != 0 ? "_Averiado" : "") + (c.parpadeo != 0 ? "_Encendido" : "_Apagado");
    });

// The tide box is always labelled, in both halves of the blink: high tide only at
// exactly 100, a slack tide elsewhere in black; and the phase's seconds are named.
TEST_F(PantallaRefrigeracion, HighTideIsNamedOnlyAtExactly100AndTheBoxIsAlwaysLabelled) {
    const QRect texto(S("Texto_Marea").Punto(), QSize(90, 11));
    const QRect cuenta(S("Cuenta_Marea").Punto(), QSize(90, 11));
    j.p.Estado_Marea = 0;
    j.p.Marea = 100;
    // At exactly 100 with Estado_Marea 0, the label is blue in both blink phases.
    for (int16_t parpadeo : {Verdadero, Falso}) {
        j.p.Parpadeo = parpadeo;
        EXPECT_GT(Cuenta_Color(Lienzo(), texto, Rgb(0, 0, 255)), 10) << parpadeo;
    }
    j.p.Cuenta_Marea = 7;
    // Cuenta_Marea 7 is written in black in its own box.
    const int corta = Cuenta_Color(Lienzo(), cuenta, Rgb(0, 0, 0));
    EXPECT_GT(corta, 40) << "CAMBIO 7 ''";
    j.p.Parpadeo = Verdadero;
    j.p.Marea = 99.99f;
    EXPECT_EQ(Cuenta_Color(Lienzo(), texto, Rgb(0, 0, 255)), 0);
    EXPECT_EQ(Cuenta_Color(Lienzo(), texto, Rgb(255, 0, 0)), 0);
    EXPECT_GT(Cuenta_Color(Lienzo(), texto, Rgb(0, 0, 0)), 40) << "MAREA PARADA";
    // Falling is red whatever the tide.
    j.p.Estado_Marea = -1;
    EXPECT_GT(Cuenta_Color(Lienzo(), texto, Rgb(255, 0, 0)), 10);
}

TEST_F(PantallaRefrigeracion, TheDirtiestFilterCarriesTheRedMark) {
    // Index 2 carries the red mark at its point, and index 0 does not.
    j.p.Filtro_Mas_Sucio = 2;
    const QImage& lienzo = Lienzo();
    EXPECT_EQ(lienzo.pixelColor(S("Marca_Sucio").Punto(2)), Rgb(255, 0, 0));
    EXPECT_NE(lienzo.pixelColor(S("Marca_Sucio").Punto(0)), Rgb(255, 0, 0));
}

TEST_F(PantallaRefrigeracion, AUnitUnderRepairShowsItsSecondsAndAveria) {
    const QRect texto = S("Texto_B_Refrig_Prin").Caja(1);
    EXPECT_EQ(Cuenta_Color(Lienzo(), texto, Rgb(255, 255, 0)), 0);
    // A nonzero Reparacion on pump 1 brings up yellow text that differs between the two blink
    // phases.
    j.p.Bombas_Circulacion[1].Reparacion = 1200;
    j.p.Parpadeo = Verdadero;
    const int segundos = Cuenta_Color(Lienzo(), texto, Rgb(255, 255, 0));
    j.p.Parpadeo = Falso;
    const int averia = Cuenta_Color(Lienzo(), texto, Rgb(255, 255, 0));
    EXPECT_GT(segundos, 5);
    EXPECT_GT(averia, 5);
    EXPECT_NE(segundos, averia) << "\"120 ''\" and \"Avería\" alternate";
}

TEST_F(PantallaRefrigeracion, ClicksGoThroughTheCommandTableAndButtonsShowTheState) {
    ASSERT_EQ(j.p.Lavando_Filtro[1], 0);
    EXPECT_EQ(Fondo("C_V_Limp", 1), ui::Color_Bgr(j.p.Color_Paro));
    Pulsa_Raton(pantalla.Boton("C_V_Limp", 1), QPoint(5, 5));
    EXPECT_NE(j.p.Lavando_Filtro[1], 0);
    EXPECT_EQ(Fondo("C_V_Limp", 1), ui::Color_Bgr(j.p.Color_Marcha));
    // A right click on a left-click control does nothing.
    Pulsa_Raton(pantalla.Boton("C_R_AT", 1), QPoint(5, 5), Qt::RightButton);
    EXPECT_EQ(j.p.Refrigerantes_Aceite[1].En_Servicio, 0);
    Pulsa_Raton(pantalla.Boton("C_R_AT", 1), QPoint(5, 5));
    EXPECT_NE(j.p.Refrigerantes_Aceite[1].En_Servicio, 0);
    EXPECT_EQ(Fondo("C_R_AT", 1), ui::Color_Bgr(j.p.Color_Marcha));
    // Only index 1 was switched on, so index 0 keeps the stopped colour.
    EXPECT_EQ(Fondo("C_R_AT", 0), ui::Color_Bgr(j.p.Color_Paro));
}

TEST_F(PantallaRefrigeracion, EveryControlOfTheScreenHasItsButtonInsideAndApart) {
    std::vector<QRect> cajas;
    // Each control name is listed with its number of buttons, 24 in all. Every button must exist,
    // lie inside the screen and miss all the buttons checked before it.
    for (const auto& [nombre, n] : {std::pair{"C_B_Refrig_Prin", 2},
                                    {"C_Rejilla", 2},
                                    {"C_B_Booster", 2},
                                    {"C_V_Limp", 3},
                                    {"C_Filtro", 1},
                                    {"C_V_Doble", 1},
                                    {"C_B_RAUX", 2},
                                    {"C_R_BAA", 4},
                                    {"C_R_AT", 2},
                                    {"C_R_AE", 2},
                                    {"C_F_Aux", 2},
                                    {"C_VAF_RA", 1}}) {
        for (int i = 0; i < n; ++i) {
            Boton_Equipo* b = pantalla.Boton(nombre, i);
            // ASSERT ends the test on a missing button, so geometry is never read through a null
            // pointer.
            ASSERT_NE(b, nullptr) << nombre << i;
            EXPECT_TRUE(QRect(0, 0, ui::refrigeracion::Ancho, ui::refrigeracion::Alto)
                            .contains(b->geometry()))
                << nombre << i;
            for (const QRect& otra : cajas) {
                EXPECT_FALSE(otra.intersects(b->geometry())) << nombre << i;
            }
            cajas.push_back(b->geometry());
        }
    }
}

// The top panel's mini view 3, chosen on the cooling screen while rotation is off.
TEST(MiniToma, TheIntakeChamberShowsTheTideAndTheFlow) {
    Juego j{1, 2718};
    // With both flags off, the view follows Pantalla_Actual, which the Vista check below confirms
    // as 3.
    j.p.Pantalla_Actual = 3;
    j.p.Rotar_Mini = Falso;
    j.p.Mini_Fija = Falso;
    ui::Mini_Pantalla mini(j.p);
    j.p.Marea = 50;
    const QImage imagen = mini.grab().toImage();
    ASSERT_EQ(mini.Vista(), 3);
    // The chamber's interior runs from y 18 to 63: 23 pixels of water.
    EXPECT_EQ(imagen.pixelColor(30, 63 - 22), Rgb(0, 0, 255));
    EXPECT_NE(imagen.pixelColor(30, 63 - 23), Rgb(0, 0, 255));
    // The flow value is counted in cyan in a 40 by 11 box at (92, 53).
    EXPECT_GT(Cuenta_Color(imagen, QRect(92, 53, 40, 11), Rgb(0, 255, 255)), 5)
        << "the flow in cyan";
}

} // namespace
} // namespace brasalia::prueba
