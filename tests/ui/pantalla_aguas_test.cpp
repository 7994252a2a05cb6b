/*
 * Tests for the water and condensate screen. They set values on the plant held by the fixture's
 * game `j.p`, call `Refresca` to repaint, and then check the result. Some checks read pixels of
 * `pantalla.Lienzo()` at boxes taken from the layout through `S(...)`. Others read a button's
 * colour through `Fondo`, or click a button and watch the plant change. Places with an index, such
 * as `Caja(1)`, pick one copy of a repeated element.
 */
#include "ayudas_ui.h"
#include "juego/comandos.h"
#include "ui/kit/boton_equipo.h"
#include "ui/kit/mimico.h"
#include "ui/pantallas/condensado/disposicion_aguas.h"
#include "ui/pantallas/condensado/pantalla_aguas.h"

#include <gtest/gtest.h>

namespace brasalia::prueba {
namespace {

using ui::Boton_Equipo;
using ui::aguas::S;

// The fixture adds only `Texto`. It counts the pixels of one exact colour in a fixed 48 by 12 box
// placed at a layout point. A count above a small threshold tells that a value was printed in that
// colour.
class PantallaAguas : public Prueba_Pantalla<ui::Pantalla_Aguas, 4321> {
protected:
    // The text printed at a place of the layout, as the pixels of one colour.
    int Texto(const char* sitio, const QColor& color) {
        // The box starts at the place's point rather than its `Caja`, so it works for text places
        // that have no width of their own.
        const QRect caja(S(sitio).Punto(), QSize(48, 12));
        return Cuenta_Color(pantalla.Lienzo(), caja, color);
    }
};

TEST_F(PantallaAguas, ElNivelDelCondensadorLlenaSuAlturaYMarcaElCuarentaPorCiento) {
    j.p.Variables[var::Nivel_Condensador].Valor = 50;
    pantalla.Refresca();
    const QRect c = S("Condensador").Caja();
    // The test samples one column 4 pixels in from the condenser box's left edge and walks it
    // upward from the bottom row.
    const int x = c.left() + 4;
    // Int(50 x 62 / 100) = 31 pixels of blue, with the yellow line at Int(40 x 62 / 100).
    EXPECT_EQ(pantalla.Lienzo().pixelColor(x, c.bottom() - 30), Rgb(0, 0, 255));
    // This is the first row above the 31 blue ones. Rows `bottom` through `bottom - 30` make 31
    // rows, so this row must not be blue.
    EXPECT_NE(pantalla.Lienzo().pixelColor(x, c.bottom() - 31), Rgb(0, 0, 255));
    EXPECT_EQ(pantalla.Lienzo().pixelColor(x, c.bottom() - 24), Rgb(255, 255, 0));
}

TEST_F(PantallaAguas, ElValorDelCondensadorSeVeBlancoSoloDentroDeSuBanda) {
    struct Caso {
        float nivel;
        bool blanco;
    };
    // The band is open at both ends. At exactly 35 and exactly 50 the value reads red. Just inside
    // the band, at 35.1 and 49.9, it reads white.
    for (const Caso c : {Caso{35, false}, Caso{35.1f, true}, Caso{49.9f, true}, Caso{50, false}}) {
        j.p.Variables[var::Nivel_Condensador].Valor = c.nivel;
        pantalla.Refresca();
        // More than 10 pixels of a colour counts as the text being printed in it. The two checks
        // together require exactly one of white or red.
        EXPECT_EQ(Texto("Valor_Condensador", Rgb(255, 255, 255)) > 10, c.blanco) << c.nivel;
        EXPECT_EQ(Texto("Valor_Condensador", Rgb(255, 0, 0)) > 10, !c.blanco) << c.nivel;
    }
}

TEST_F(PantallaAguas, LaVelocidadDeUnaBombaEsUnaBarraVerdeConMarcaRojaSiQuedaCorta) {
    j.p.Bombas_Alimentacion[1].Valor = 50;
    j.p.Consigna_Velocidad_BAA() = 60;
    pantalla.Refresca();
    const QRect barra = S("Velocidad").Caja(1);
    const int x = barra.center().x();
    // At a speed of 50 the green bar covers 10 rows, `bottom` through `bottom - 9`. The row above
    // must not be green.
    EXPECT_EQ(pantalla.Lienzo().pixelColor(x, barra.bottom() - 9), Rgb(0, 255, 0));
    EXPECT_NE(pantalla.Lienzo().pixelColor(x, barra.bottom() - 10), Rgb(0, 255, 0));
    const QRect marca = S("Marca_Velocidad").Caja(1);
    // With a set-point of 60 the speed is exactly 10 below it, and that draws no red mark.
    EXPECT_EQ(Cuenta_Color(pantalla.Lienzo(), marca, Rgb(255, 0, 0)), 0) << "10 below: no mark";
    j.p.Consigna_Velocidad_BAA() = 60.5f;
    pantalla.Refresca();
    // At 60.5 the shortfall passes 10, and the mark box must then be red in every one of its
    // pixels.
    EXPECT_EQ(Cuenta_Color(pantalla.Lienzo(), marca, Rgb(255, 0, 0)),
              marca.width() * marca.height());
}

// Each case gives one controller state (automatic, failed and the blink phase) and the background
// colour expected on its "+/-" buttons.
struct Caso_Regulador {
    int16_t automatico;
    int16_t averiado;
    int16_t parpadeo;
    QColor color;
};

class ReguladoresAguas : public PantallaAguas,
                         public testing::WithParamInterface<Caso_Regulador> {};

TEST_P(ReguladoresAguas, CadaMasMenosTomaElColorDeSuRegulador) {
    const Caso_Regulador c = GetParam();
    j.p.Parpadeo = c.parpadeo;
    // Both controllers get the same state, so the condenser button and the index 1 feed pump
    // button must show the same colour.
    for (Automatismo* ctr : {&j.p.Ctr_Condensado, &j.p.Ctr_Velocidad_BAA}) {
        ctr->Automatico = c.automatico;
        ctr->Averiado = c.averiado;
    }
    EXPECT_EQ(Fondo("C_V_Cond"), c.color);
    EXPECT_EQ(Fondo("C_regula_B_Al", 1), c.color);
}

// Manual reads cyan, whatever the blink. Automatic and healthy reads yellow while the blink is on
// and cyan while it is off. Automatic and failed reads magenta. The naming lambda turns each case
// into a name such as `Automatico_Averiado_Encendido`.
INSTANTIATE_TEST_SUITE_P(
    Estados, ReguladoresAguas,
    testing::Values(Caso_Regulador{Falso, Falso, Verdadero, Rgb(0, 255, 255)},
                    Caso_Regulador{Verdadero, Falso, Verdadero, Rgb(255, 255, 0)},
                    Caso_Regulador{Verdadero, Falso, Falso, Rgb(0, 255, 255)},
                    Caso_Regulador{Verdadero, Verdadero, Verdadero, Rgb(255, 0, 255)}),
    [](const testing::TestParamInfo<Caso_Regulador>& info) {
        const auto& c = info.param;
        return std::string(c.automatico != 0 ? "Automatico" : "Manual") +
               (c.averiado != 0 ? "_Averiado" : "") + (c.parpadeo != 0 ? "_Encendido" : "_Apagado");
    });

TEST_F(PantallaAguas, UnaBombaEnReparacionAlternaSusSegundosYLaPalabraAveria) {
    j.p.Bombas_Condensado[1].Marcha = Falso;
    j.p.Bombas_Condensado[1].Reparacion = 1234;
    j.p.Parpadeo = Verdadero;
    pantalla.Refresca();
    // The text box is copied while the blink is on, when the repair seconds are shown. The second
    // copy, taken with the blink off, shows the fault word instead.
    const QImage segundos = pantalla.Lienzo().copy(S("Texto_B_Condensado").Caja(1));
    EXPECT_GT(Cuenta_Color(segundos, segundos.rect(), Rgb(255, 255, 0)), 10);
    j.p.Parpadeo = Falso;
    pantalla.Refresca();
    const QImage palabra = pantalla.Lienzo().copy(S("Texto_B_Condensado").Caja(1));
    EXPECT_GT(Cuenta_Color(palabra, palabra.rect(), Rgb(255, 255, 0)), 10);
    // Both phases print in yellow, so only a difference between the two images proves that the
    // text really alternates.
    EXPECT_NE(segundos, palabra);
}

TEST_F(PantallaAguas, LaValvulaDeLlenadoDelDesgasificadorActuaPorLaTablaDeMandos) {
    ASSERT_EQ(j.p.Llenar_Desgasificador, Falso);
    // A left click at (5, 5) inside the button goes through the command table and sets the fill
    // order. The button then takes the running colour.
    Pulsa_Raton(pantalla.Boton("C_V_Desga"), QPoint(5, 5));
    EXPECT_EQ(j.p.Llenar_Desgasificador, Verdadero);
    EXPECT_EQ(Fondo("C_V_Desga"), ui::Color_Bgr(j.p.Color_Marcha));
    // The right button does nothing on a plain click control.
    Pulsa_Raton(pantalla.Boton("C_V_Desga"), QPoint(5, 5), Qt::RightButton);
    EXPECT_EQ(j.p.Llenar_Desgasificador, Verdadero);
}

TEST_F(PantallaAguas, NingunBotonPisaAOtroNiSaleDeLaPantallaYTodosEstanEnLaTabla) {
    const auto botones = pantalla.findChildren<Boton_Equipo*>();
    // There are 19 equipment buttons: 7 pairs plus 5 single ones. The pair loop below checks each
    // unordered pair once by starting `c` at `a + 1`.
    ASSERT_EQ(botones.size(), 7 * 2 + 5);
    const QRect entera(0, 0, ui::aguas::Ancho, ui::aguas::Alto);
    for (qsizetype a = 0; a < botones.size(); ++a) {
        const Boton_Equipo* b = botones[a];
        EXPECT_TRUE(entera.contains(b->geometry())) << b->Nombre() << b->Indice();
        std::string error;
        // Every button's name must resolve in the game's command table. On failure, `Busca` fills
        // `error`, which the message prints.
        EXPECT_NE(Tabla_Comandos::Juego().Busca(b->Nombre(), &error), nullptr) << error;
        for (qsizetype c = a + 1; c < botones.size(); ++c) {
            EXPECT_FALSE(b->geometry().intersects(botones[c]->geometry()))
                << b->Nombre() << b->Indice() << " / " << botones[c]->Nombre()
                << botones[c]->Indice();
        }
    }
}

} // namespace
} // namespace brasalia::prueba
