/*
 * Tests of the laboratory screen and of the top panel's laboratory pictures. Each test writes
 * fields of j.p, redraws, and checks pixel colours or button state. The checks cover tank and
 * column levels scaled to their pixel height, values turning red at thresholds, the texts of
 * washing filters and regenerating columns, and the water truck's discharge button. Clicks go
 * through the command table, and a layout test checks every button against that table and the
 * screen bounds.
 */
#include "ayudas_ui.h"
#include "juego/comandos.h"
#include "plant/laboratorio/laboratorio.h"
#include "ui/kit/boton_equipo.h"
#include "ui/kit/mimico.h"
#include "ui/panel/mini_pantalla.h"
#include "ui/panel/panel_superior.h"
#include "ui/pantallas/laboratorio/disposicion_laboratorio.h"
#include "ui/pantallas/laboratorio/pantalla_laboratorio.h"

#include <gtest/gtest.h>

namespace brasalia::prueba {
namespace {

using ui::Boton_Equipo;
using ui::laboratorio::S;

// Counts one colour in a 48 by 12 box at the i-th point of a layout place.
class PantallaLaboratorio : public Prueba_Pantalla<ui::Pantalla_Laboratorio, 4321> {
protected:
    // The text printed at a place of the layout, as the pixels of one colour.
    int Texto(const char* sitio, const QColor& color, int i = 0) {
        const QRect caja(S(sitio).Punto(i), QSize(48, 12));
        return Cuenta_Color(pantalla.Lienzo(), caja, color);
    }
};

TEST_F(PantallaLaboratorio, TheRawWaterTankStandsOneHundredNinetyFourPixelsHigh) {
    j.p.Tanque_Agua_Bruta = 50;
    pantalla.Refresca();
    const QRect t = S("Tanque_Agua_Bruta").Caja();
    const int x = t.center().x();
    // Int(50 x 194 / 100) = 97 pixels of blue standing on the bottom.
    EXPECT_EQ(pantalla.Lienzo().pixelColor(x, t.bottom()), Rgb(0, 0, 255));
    // The 97 pixels fill the rows from the bottom up to bottom minus 96, so bottom minus 97 is the
    // first row without water.
    EXPECT_EQ(pantalla.Lienzo().pixelColor(x, t.bottom() - 96), Rgb(0, 0, 255));
    EXPECT_NE(pantalla.Lienzo().pixelColor(x, t.bottom() - 97), Rgb(0, 0, 255));
}

TEST_F(PantallaLaboratorio, TankValuesTurnRedAtOrBelowTheirThresholds) {
    struct Caso {
        float bruta;
        float reposicion;
        bool blanco_bruta;
        bool blanco_reposicion;
    };
    // At exactly 25 raw and 20 reposicion both values are red, and just above they are white. The
    // third case shows the two values are judged separately.
    for (const Caso c :
         {Caso{25, 20, false, false}, Caso{25.1f, 20.1f, true, true}, Caso{80, 5, true, false}}) {
        j.p.Tanque_Agua_Bruta = c.bruta;
        j.p.Tanque_Reposicion = c.reposicion;
        pantalla.Refresca();
        EXPECT_EQ(Texto("Valor_Bruta", Rgb(255, 255, 255)) > 10, c.blanco_bruta) << c.bruta;
        EXPECT_EQ(Texto("Valor_Bruta", Rgb(255, 0, 0)) > 10, !c.blanco_bruta) << c.bruta;
        EXPECT_EQ(Texto("Valor_Reposicion", Rgb(255, 255, 255)) > 10, c.blanco_reposicion)
            << c.reposicion;
        EXPECT_EQ(Texto("Valor_Reposicion", Rgb(255, 0, 0)) > 10, !c.blanco_reposicion)
            << c.reposicion;
    }
}

TEST_F(PantallaLaboratorio, AWashingFilterIsRedAndAlternatesItsSecondsWithLavan) {
    // Filter 1 starts with the running colour and shows no yellow text.
    EXPECT_EQ(Fondo("C_Filt_Mono", 1), ui::Color_Bgr(j.p.Color_Marcha));
    EXPECT_EQ(Texto("Texto_Filtro", Rgb(255, 255, 0), 1), 0);
    // The press goes through the game and moves filter 1 into Filtro_Lavando. Its level and cycles
    // are then written directly.
    j.Pulsa("C_Filt_Mono", 1);
    ASSERT_EQ(j.p.Filtros_Monovalve[1].Estado, Filtro_Lavando);
    j.p.Filtros_Monovalve[1].Nivel = 50;
    j.p.Filtros_Monovalve[1].Ciclos = 0;
    EXPECT_EQ(Fondo("C_Filt_Mono", 1), ui::Color_Bgr(j.p.Color_Paro));
    j.p.Parpadeo = Verdadero;
    pantalla.Refresca();
    // Each blink phase is copied into its own image so the two can be compared. Both hold yellow
    // text, yet they differ because the text alternates.
    const QImage segundos = pantalla.Lienzo().copy(S("Texto_Filtro").Caja(1));
    j.p.Parpadeo = Falso;
    pantalla.Refresca();
    const QImage palabra = pantalla.Lienzo().copy(S("Texto_Filtro").Caja(1));
    EXPECT_GT(Cuenta_Color(segundos, segundos.rect(), Rgb(255, 255, 0)), 10);
    EXPECT_GT(Cuenta_Color(palabra, palabra.rect(), Rgb(255, 255, 0)), 10);
    EXPECT_NE(segundos, palabra);
}

TEST_F(PantallaLaboratorio, ARegeneratingColumnShowsItsText) {
    EXPECT_EQ(Texto("Texto_Columna", Rgb(255, 255, 0), 2), 0);
    j.p.Columnas_Desmineralizador[2].Estado = Columna_Llenando;
    j.p.Columnas_Desmineralizador[2].Nivel = 40;
    pantalla.Refresca();
    EXPECT_GT(Texto("Texto_Columna", Rgb(255, 255, 0), 2), 10);
    // Its level bar: Int(40 x 80 / 100) = 32 pixels.
    const QRect c = S("Columna").Caja(2);
    // With 32 filled pixels, bottom minus 31 is the top of the bar and bottom minus 32 is empty.
    EXPECT_EQ(pantalla.Lienzo().pixelColor(c.center().x(), c.bottom() - 31), Rgb(0, 0, 255));
    EXPECT_NE(pantalla.Lienzo().pixelColor(c.center().x(), c.bottom() - 32), Rgb(0, 0, 255));
}

TEST_F(PantallaLaboratorio, TheDischargeButtonShowsOnlyWhileATruckWaitsAndUnloadsIt) {
    pantalla.Refresca();
    EXPECT_FALSE(pantalla.Boton("C_Descarga")->isVisible());
    j.p.Camion_Agua = Verdadero;
    j.p.Camion_Agua_Llegado = Verdadero;
    j.p.Posicion_Camion_Agua = 13;
    j.p.Espera_Descarga_Agua = 600;
    j.p.C_Descarga_Agua_Visible = Verdadero;
    // show() is needed because a child widget reports isVisible only when its window is shown as
    // well.
    pantalla.show();
    pantalla.Refresca();
    Boton_Equipo* b = pantalla.Boton("C_Descarga");
    ASSERT_TRUE(b->isVisible());
    // The truck stands on the road beside the tank, its wait for the order in cyan.
    const QRect camion(13, S("Camion_Agua").Y, 64, 26);
    // Counts the truck's colour in a 64 by 26 box at x 13, the value given to
    // Posicion_Camion_Agua.
    EXPECT_GT(Cuenta_Color(pantalla.Lienzo(), camion, QColor(70, 110, 170)), 200);
    EXPECT_GT(Texto("Espera_Camion_Agua", Rgb(0, 255, 255)), 10);
    // The click sets Descargando_Agua, and after the next redraw the button is hidden again.
    Pulsa_Raton(b, QPoint(5, 5));
    EXPECT_EQ(j.p.Descargando_Agua, Verdadero);
    pantalla.Refresca();
    EXPECT_FALSE(b->isVisible());
}

TEST_F(PantallaLaboratorio, APumpButtonActsThroughTheCommandTable) {
    ASSERT_EQ(j.p.Bombas_Agua_Filtrada[1].Marcha, Falso);
    // The click reaches the pump through the command table, and the button's background then
    // follows its Marcha state.
    Pulsa_Raton(pantalla.Boton("C_B_Filtrada", 1), QPoint(5, 5));
    EXPECT_EQ(j.p.Bombas_Agua_Filtrada[1].Marcha, Verdadero);
    EXPECT_EQ(Fondo("C_B_Filtrada", 1), ui::Color_Bgr(j.p.Color_Marcha));
    EXPECT_EQ(Fondo("C_Desmineralizador"), ui::Color_Bgr(j.p.Color_Paro));
    Pulsa_Raton(pantalla.Boton("C_Desmineralizador"), QPoint(5, 5));
    EXPECT_EQ(Fondo("C_Desmineralizador"), ui::Color_Bgr(j.p.Color_Marcha));
}

TEST_F(PantallaLaboratorio, NoButtonCoversAnotherOrLeavesTheScreenAndAllAreInTheTable) {
    const auto botones = pantalla.findChildren<Boton_Equipo*>();
    // Two times two plus three plus two makes nine buttons. Each must lie inside the Ancho by Alto
    // screen, resolve by name in the command table, and miss every later button. Starting c at a
    // plus 1 checks each pair once.
    ASSERT_EQ(botones.size(), 2 * 2 + 3 + 2);
    const QRect entera(0, 0, ui::laboratorio::Ancho, ui::laboratorio::Alto);
    for (qsizetype a = 0; a < botones.size(); ++a) {
        const Boton_Equipo* b = botones[a];
        EXPECT_TRUE(entera.contains(b->geometry())) << b->Nombre() << b->Indice();
        std::string error;
        EXPECT_NE(Tabla_Comandos::Juego().Busca(b->Nombre(), &error), nullptr) << error;
        for (qsizetype c = a + 1; c < botones.size(); ++c) {
            EXPECT_FALSE(b->geometry().intersects(botones[c]->geometry()))
                << b->Nombre() << b->Indice() << " / " << botones[c]->Nombre()
                << botones[c]->Indice();
        }
    }
}

// Fixture for the top panel, built on a default game.
class PanelLaboratorio : public testing::Test {
protected:
    Juego j;
    Ejecutor_Prueba ejecutor{j};
    ui::Panel_Superior panel{j.p, ejecutor};

    // Selects the screen through Op_Pantallas, redraws the panel and grabs only the mini screen
    // widget.
    QImage Mini(int pantalla) {
        j.Pulsa("Op_Pantallas", pantalla);
        panel.Refresca();
        return panel.Mini().grab().toImage();
    }
};

TEST_F(PanelLaboratorio, TheRawWaterBarStandsOnTheThirdRow) {
    j.p.Tanque_Agua_Bruta = 50; // Int(10.5) = 10 pixels on the bottom at y 78
    panel.Refresca();
    const QImage imagen = panel.grab().toImage();
    // Ten pixels standing on y 78 fill rows 69 to 78, so row 68 lies above the bar.
    EXPECT_EQ(imagen.pixelColor(765, 78), Rgb(0, 0, 255));
    EXPECT_EQ(imagen.pixelColor(794, 69), Rgb(0, 0, 255));
    EXPECT_NE(imagen.pixelColor(780, 68), Rgb(0, 0, 255));
}

TEST_F(PanelLaboratorio, TheLaboratoryMiniScreensShowTheFiltersAndTheTanks) {
    j.p.Filtros_Monovalve[2].Nivel = 50;
    QImage mini = Mini(0); // screen 0 shows view 0 with the rotation off
    ASSERT_EQ(panel.Mini().Vista(), 0);
    // Filter 3's bed: 14 of its 28 pixels, standing on y 53.
    EXPECT_EQ(mini.pixelColor(104, 53), Rgb(0, 0, 255));
    EXPECT_EQ(mini.pixelColor(104, 40), Rgb(0, 0, 255));
    EXPECT_NE(mini.pixelColor(104, 39), Rgb(0, 0, 255));
    EXPECT_NE(mini.pixelColor(16, 53), Rgb(0, 0, 255)) << "filter 1 is empty";

    // The tank levels of this view are set through j.p.Variables.
    j.p.Variables[var::Nivel_Tanque_Agua_Dulce].Valor = 50;
    j.p.Variables[var::Nivel_Tanque_Agua_Filtrada].Valor = 0;
    mini = Mini(2); // view 2
    ASSERT_EQ(panel.Mini().Vista(), 2);
    // The raw tank: 22 of its 44 pixels, standing on y 61; the filtered one empty.
    EXPECT_EQ(mini.pixelColor(20, 61), Rgb(0, 0, 255));
    EXPECT_EQ(mini.pixelColor(20, 40), Rgb(0, 0, 255));
    EXPECT_NE(mini.pixelColor(20, 39), Rgb(0, 0, 255));
    EXPECT_NE(mini.pixelColor(116, 61), Rgb(0, 0, 255));
}

} // namespace
} // namespace brasalia::prueba
