/*
 * Tests for the fuels and boiler screen: its fuel and gas-oil pumps, burners, mills, controllers,
 * tanker trucks and the burner panel. Each test sets fields of the game's plant, calls `Refresca`,
 * and then checks `Fondo` colours, button visibility, tooltips, or pixels of `pantalla.Lienzo()`
 * at places from `ui::combustibles::S`. Some checks compare against the bare background from
 * `Dibuja_Fondo_Combustibles`. Button checks cover both rendering and the command table names that
 * clicks go through.
 */
#include "ayudas_ui.h"
#include "base/numerico.h"
#include "juego/comandos.h"
#include "ui/kit/boton_equipo.h"
#include "ui/kit/mimico.h"
#include "ui/pantallas/combustibles/disposicion_combustibles.h"
#include "ui/pantallas/combustibles/fondo_combustibles.h"
#include "ui/pantallas/combustibles/pantalla_combustibles.h"

#include <QHelpEvent>
#include <QToolTip>

#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

namespace brasalia::prueba {
namespace {

using ui::Boton_Equipo;
using ui::Pantalla_Combustibles;

// The fixture's second template argument is passed as it stands. The tests use the game `j` and
// the screen `pantalla`.
class PantallaCombustibles : public Prueba_Pantalla<Pantalla_Combustibles, 4321> {};

TEST_F(PantallaCombustibles, LaBombaEnMarchaSeVeEnColorDeMarchaYParadaEnColorDeParo) {
    j.p.Bombas_Fuel[0].Marcha = Verdadero;
    j.p.Bombas_Fuel[1].Marcha = Falso;
    EXPECT_EQ(Fondo("C_B_Fuel", 0), ui::Color_Bgr(j.p.Color_Marcha));
    EXPECT_EQ(Fondo("C_B_Fuel", 1), ui::Color_Bgr(j.p.Color_Paro));
    // With the plant's own colours, running reads pure green. Swapping the two plant colours makes
    // it read pure red, which shows the button takes its colour from the plant fields rather than
    // fixed ones.
    EXPECT_EQ(Fondo("C_B_Fuel", 0), Rgb(0, 255, 0));

    // "Rojo en Marcha" swaps the two colours.
    std::swap(j.p.Color_Marcha, j.p.Color_Paro);
    EXPECT_EQ(Fondo("C_B_Fuel", 0), Rgb(255, 0, 0));
}

TEST_F(PantallaCombustibles, UnClicEnElBotonArrancaLaBombaPorLaTablaDeMandos) {
    j.p.Bombas_Fuel[1].Marcha = Falso;
    // Pump 1 is stopped and not under repair, so the left click can start it.
    j.p.Bombas_Fuel[1].Reparacion = 0;
    Boton_Equipo* b = pantalla.Boton("C_B_Fuel", 1);
    Pulsa_Raton(b, QPoint(5, 5));
    EXPECT_NE(j.p.Bombas_Fuel[1].Marcha, 0);
    EXPECT_EQ(Fondo("C_B_Fuel", 1), ui::Color_Bgr(j.p.Color_Marcha));
}

struct Caso_Regulador {
    int16_t automatico;
    int16_t averiado;
    int16_t parpadeo;
    QColor color;
};

class ReguladoresCombustibles : public PantallaCombustibles,
                                public testing::WithParamInterface<Caso_Regulador> {};

TEST_P(ReguladoresCombustibles, ElBotonMasMenosTomaElColorDeSuEstado) {
    const Caso_Regulador c = GetParam();
    // The fuel pressure, mill 2's primary air and the draught controllers all get the same state.
    // Their three buttons must then share one colour.
    j.p.Parpadeo = c.parpadeo;
    j.p.Ctr_Presion_Fuel.Automatico = c.automatico;
    j.p.Ctr_Presion_Fuel.Averiado = c.averiado;
    j.p.Molinos[2].Aire_Auto = c.automatico;
    j.p.Molinos[2].Aire_Averiado = c.averiado;
    j.p.Ctr_Tiro.Automatico = c.automatico;
    j.p.Ctr_Tiro.Averiado = c.averiado;
    EXPECT_EQ(Fondo("C_Pres_Fuel"), c.color);
    EXPECT_EQ(Fondo("C_Reg_AP", 2), c.color);
    EXPECT_EQ(Fondo("C_Tiro"), c.color);
}

// On top of the water screen's cases: a failed automatic controller reads magenta in either blink
// phase. A failed manual controller still reads cyan, so manual mode decides the colour first.
INSTANTIATE_TEST_SUITE_P(
    Estados, ReguladoresCombustibles,
    testing::Values(Caso_Regulador{Falso, Falso, Verdadero, Rgb(0, 255, 255)},
                    Caso_Regulador{Verdadero, Falso, Verdadero, Rgb(255, 255, 0)},
                    Caso_Regulador{Verdadero, Falso, Falso, Rgb(0, 255, 255)},
                    Caso_Regulador{Verdadero, Verdadero, Verdadero, Rgb(255, 0, 255)},
                    Caso_Regulador{Verdadero, Verdadero, Falso, Rgb(255, 0, 255)},
                    Caso_Regulador{Falso, Verdadero, Verdadero, Rgb(0, 255, 255)}),
    [](const testing::TestParamInfo<Caso_Regulador>& info) {
        const auto& c = info.param;
        return std::string(c.automatico != 0 ? "Automatico" : "Manual") +
               (c.averiado != 0 ? "_Averiado" : "") + (c.parpadeo != 0 ? "_Encendido" : "_Apagado");
    });

TEST_F(PantallaCombustibles, UnMecheroDeCarbonEncendidoSeVeRojoEnElMapa) {
    // All burners are switched off first, so only the two lit below can change the map.
    for (Mechero& m : j.p.Mecheros) {
        m.Encendido = Falso;
    }
    j.p.Mecheros[9].Encendido = Verdadero;
    j.p.Mecheros[9].Combustible = Comb_Carbon;
    // An efficiency of 0 shows that a lit coal burner reads red whatever its efficiency. The lit
    // gas-oil burner must show the off colour on this map.
    j.p.Mecheros[9].Rendimiento = 0;
    j.p.Mecheros[2].Encendido = Verdadero;
    j.p.Mecheros[2].Combustible = Comb_Gasoil;
    pantalla.Refresca();
    const QImage& lienzo = pantalla.Lienzo();
    // Burner 9: group 1, right wall, first; burner 2: group 0, left wall, third.
    const auto& der = ui::combustibles::S("Mechero_Der");
    const auto& izq = ui::combustibles::S("Mechero_Izq");
    // Burner 9 sits one group step below the right wall's first place. Burner 2 sits two `Dy`
    // steps below the left wall's first place.
    const QPoint b9(der.X, der.Y + ui::combustibles::Paso_Grupo);
    const QPoint b2(izq.X, izq.Y + 2 * izq.Dy);
    EXPECT_EQ(lienzo.pixelColor(b9), Rgb(255, 0, 0));
    EXPECT_EQ(lienzo.pixelColor(b2), ui::Color_Bgr(j.p.Color_Mechero_Apagado));
}

TEST_F(PantallaCombustibles, LosBotonesDeDescargaSoloSeVenMientrasElCamionEspera) {
    j.p.C_Descarga_Fuel_Visible = Falso;
    j.p.C_Descarga_Gasoil_Visible = Verdadero;
    pantalla.Refresca();
    EXPECT_TRUE(pantalla.Boton("C_Descarga_Fuel")->isHidden());
    EXPECT_FALSE(pantalla.Boton("C_Descarga_Gasoil")->isHidden());
}

TEST_F(PantallaCombustibles, ElCortatirosSoloSeVeConElPanelDelMecheroAbierto) {
    j.p.Cuenta_Panel_Mechero = 0;
    pantalla.Refresca();
    EXPECT_TRUE(pantalla.Boton("C_Cortatiros")->isHidden());
    // A count of 0 hides the cut-off button, and 20 shows it. An efficiency of 100 gives red
    // `CInt(100 x 255 / 100) = 255`, so the flame reads (255, 70, 70).
    j.p.Cuenta_Panel_Mechero = 20;
    j.p.Mechero_Seleccionado = 4;
    j.p.Mecheros[4].Rendimiento = 100;
    pantalla.Refresca();
    EXPECT_FALSE(pantalla.Boton("C_Cortatiros")->isHidden());
    // The flame of the selected burner: RGB(CInt(efficiency x 255 / 100), 70, 70).
    EXPECT_EQ(pantalla.Lienzo().pixelColor(ui::combustibles::S("Llama_Panel").Punto()),
              Rgb(255, 70, 70));
}

TEST_F(PantallaCombustibles, ElNivelDelTanqueDeFuelLlenaSuAlturaProporcional) {
    const QRect tanque = ui::combustibles::S("Tanque_Fuel").Caja();
    j.p.Tanque_Fuel = 50;
    pantalla.Refresca();
    const int x = tanque.center().x();
    // Int(50 x 95 / 100) = 47 pixels of blue from the bottom.
    EXPECT_EQ(pantalla.Lienzo().pixelColor(x, tanque.bottom() - 46), Rgb(0, 0, 255));
    // Half of 95 is 47.5, which is cut to 47 rows, `bottom` through `bottom - 46`. The row above
    // must not be blue.
    EXPECT_NE(pantalla.Lienzo().pixelColor(x, tanque.bottom() - 47), Rgb(0, 0, 255));
}

TEST_F(PantallaCombustibles, LaAgujaDeVibracionApuntaSegunElValor) {
    const QPoint centro = ui::combustibles::S("Aguja_Molino").Punto(0);
    j.p.Molinos[0].Vibracion = 0; // points right
    pantalla.Refresca();
    // The needle reaches at least 15 pixels. At 0 it lies to the right of its centre.
    EXPECT_EQ(pantalla.Lienzo().pixelColor(centro + QPoint(15, 0)), Rgb(255, 255, 0));
    j.p.Molinos[0].Vibracion = 100; // points straight up
    pantalla.Refresca();
    // At 100 it points straight up and no longer covers the point to the right.
    EXPECT_EQ(pantalla.Lienzo().pixelColor(centro + QPoint(0, -15)), Rgb(255, 255, 0));
    EXPECT_NE(pantalla.Lienzo().pixelColor(centro + QPoint(15, 0)), Rgb(255, 255, 0));
}

// Pixels of exactly one colour inside a rectangle of an image.
// Rightmost column of a rectangle holding a pixel of the colour; -1 when none.
int Derecha_Color(const QImage& imagen, const QRect& r, const QColor& color) {
    // Columns are scanned right to left, so the first hit is the rightmost one. Within each column
    // the rows are scanned top to bottom.
    for (int x = r.right(); x >= r.left(); --x) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            if (imagen.pixelColor(x, y) == color) {
                return x;
            }
        }
    }
    // The result is -1 when no pixel matches or the rectangle is empty.
    return -1;
}

// The chosen fuel is filled in its colour and pressed in; the others stay dark with
// their captions in a dimmed fuel colour, so the choice reads at a glance.
TEST_F(PantallaCombustibles, ElCombustibleElegidoSeRellenaDeSuColorYLosDemasSeApagan) {
    // Each of the 4 choices is tried in turn, and for each one all 4 option buttons are grabbed as
    // images.
    for (uint8_t elegido = 0; elegido < 4; ++elegido) {
        j.p.Combustible_Elegido = elegido;
        pantalla.Refresca();
        for (int k = 0; k < 4; ++k) {
            Boton_Equipo* b = pantalla.Boton("Option_Comb", k);
            const QImage imagen = b->grab().toImage();
            const QColor propio = ui::Color_Bgr(Colores_Combustible[static_cast<size_t>(k)]);
            const QColor cara = imagen.pixelColor(3, 3);
            const int area = imagen.width() * imagen.height();
            // The chosen button's face, sampled at (3, 3), is its fuel colour, and that colour
            // covers more than half the image. The other buttons are dark, below a lightness of
            // 40, and hold no pixel of their own colour at all.
            if (k == elegido) {
                EXPECT_EQ(cara, propio) << "fuel " << k;
                EXPECT_GT(Cuenta_Color(imagen, imagen.rect(), propio), area / 2);
            } else {
                EXPECT_LT(cara.lightness(), 40) << "fuel " << k;
                EXPECT_EQ(Cuenta_Color(imagen, imagen.rect(), propio), 0) << "fuel " << k;
            }
            // The caption reads on either face.
            const QColor letra = imagen.pixelColor(imagen.rect().center());
            int texto = 0;
            for (int y = 2; y < imagen.height() - 2; ++y) {
                for (int x = 2; x < imagen.width() - 2; ++x) {
                    // Pixels inside a 2-pixel inset that differ from the face's lightness by more
                    // than 40 count as caption. More than 15 of them must be found on either kind
                    // of face. The centre colour `letra` only feeds the failure message.
                    texto += std::abs(imagen.pixelColor(x, y).lightness() - cara.lightness()) > 40;
                }
            }
            EXPECT_GT(texto, 15) << "fuel " << k << " " << letra.name().toStdString();
            EXPECT_EQ(b->Hundido(), k == elegido);
            // Pressed in: the top-left edge is the dark one.
            const QColor arriba = imagen.pixelColor(imagen.width() / 2, 0);
            const QColor abajo = imagen.pixelColor(imagen.width() / 2, imagen.height() - 1);
            // A pressed button has its top edge darker than its bottom edge. A raised one has it
            // the other way.
            EXPECT_EQ(arriba.lightness() < abajo.lightness(), k == elegido) << "fuel " << k;
        }
    }
}

struct Caso_Contador {
    const char* sitio;
    QColor color;
};

class ContadoresMolino : public PantallaCombustibles,
                         public testing::WithParamInterface<Caso_Contador> {};

// Stops of each mill in black ("@@@@@@") and its running seconds in blue ("@@@@@"),
// right-aligned on light plates so that both read.
TEST_P(ContadoresMolino, SeAlineanALaDerechaSobreUnaPlacaClara) {
    const Caso_Contador c = GetParam();
    for (int i = 0; i < 4; ++i) {
        // Mill `i` reads its stop count from alarm `3 + 36 x i`, that is 3, 39, 75 and 111. Six
        // digits of stops and five of running seconds test the widest numbers.
        j.p.Alarmas[static_cast<size_t>(3 + 36 * i)].Veces = 123456;
        j.p.Molinos[static_cast<size_t>(i)].Tiempo_Marcha = 12345;
    }
    pantalla.Refresca();
    const QImage& lienzo = pantalla.Lienzo();
    for (int i = 0; i < 4; ++i) {
        const QRect placa = ui::combustibles::S(c.sitio).Caja(i);
        // Each plate's top-left pixel is the light grey (200, 200, 200). More than 20 pixels of
        // the text colour must lie on the plate.
        EXPECT_EQ(lienzo.pixelColor(placa.topLeft()), Rgb(200, 200, 200));
        EXPECT_GT(Cuenta_Color(lienzo, placa, c.color), 20) << c.sitio << " " << i;
        // The rightmost text pixel must fall within 4 pixels of the plate's right edge, which is
        // how the test checks right alignment.
        EXPECT_GE(Derecha_Color(lienzo, placa, c.color), placa.right() - 4) << c.sitio << " " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Molinos, ContadoresMolino,
                         testing::Values(Caso_Contador{"Paradas_Molino", Rgb(0, 0, 0)},
                                         Caso_Contador{"Marcha_Molino", Rgb(0, 0, 255)}),
                         [](const testing::TestParamInfo<Caso_Contador>& info) {
                             // Each instance is named after its layout place, such as
                             // `Paradas_Molino`.
                             return std::string(info.param.sitio);
                         });

TEST_F(PantallaCombustibles, NingunBotonPisaAOtroNiSaleDeLaPantalla) {
    // Everything that can show at once: the burner panel and both unload buttons.
    j.p.Cuenta_Panel_Mechero = 20;
    j.p.C_Descarga_Fuel_Visible = Verdadero;
    j.p.C_Descarga_Gasoil_Visible = Verdadero;
    pantalla.Refresca();
    const auto botones = pantalla.findChildren<Boton_Equipo*>();
    ASSERT_EQ(botones.size(), 2 * 3 + 2 + 2 + 24 + 1 + 4 + 1 + 4 * 3);
    const QRect pantalla_entera(0, 0, ui::combustibles::Ancho, ui::combustibles::Alto);
    for (qsizetype a = 0; a < botones.size(); ++a) {
        const Boton_Equipo* b = botones[a];
        EXPECT_TRUE(pantalla_entera.contains(b->geometry())) << b->Nombre() << b->Indice();
        for (qsizetype c = a + 1; c < botones.size(); ++c) {
            EXPECT_FALSE(b->geometry().intersects(botones[c]->geometry()))
                << b->Nombre() << b->Indice() << " / " << botones[c]->Nombre()
                << botones[c]->Indice();
        }
    }
}

TEST_F(PantallaCombustibles, LosTextosDelPanelDelMecheroNoSalenDeEl) {
    j.p.Cuenta_Panel_Mechero = 20;
    // Burner 23 with a cut-off of 100 fills the panel's texts.
    j.p.Mechero_Seleccionado = 23;
    j.p.Mecheros[23].Cortatiros = 100;
    pantalla.Refresca();
    const QRect panel = ui::combustibles::S("P_Mechero").Caja();
    const QImage fondo = ui::Dibuja_Fondo_Combustibles();
    // Just right of the panel's frame the picture is the bare background.
    for (int x = panel.right() + 2; x <= panel.right() + 7; ++x) {
        for (int y = panel.top(); y <= panel.bottom(); ++y) {
            ASSERT_EQ(pantalla.Lienzo().pixelColor(x, y), fondo.pixelColor(x, y)) << x << "," << y;
        }
    }
}

TEST_F(PantallaCombustibles, LasCarreterasDeLosCamionesVanBajoLasRuedasLejosDeLosRotulos) {
    const QImage fondo = ui::Dibuja_Fondo_Combustibles();
    const QRect gasoil = ui::combustibles::S("Camion_Gasoil").Caja();
    const QRect fuel = ui::combustibles::S("Camion_Fuel").Caja();
    // Two rows below each truck's box, the road shows the `Chapa` colour.
    EXPECT_EQ(fondo.pixelColor(500, gasoil.bottom() + 2), ui::colores::Chapa);
    EXPECT_EQ(fondo.pixelColor(150, fuel.bottom() + 2), ui::colores::Chapa);
    // Between the gas-oil road and the mill titles below it only black.
    const QRect hueco(420, gasoil.bottom() + 4, ui::combustibles::Ancho - 420,
                      ui::combustibles::S("Tolva").Y - 6 - (gasoil.bottom() + 4));
    ASSERT_GT(hueco.height(), 0);
    EXPECT_EQ(Cuenta_Color(fondo, hueco, Rgb(0, 0, 0)), hueco.width() * hueco.height());
}

TEST_F(PantallaCombustibles, TodosLosMandosLlevanNombresDeLaTabla) {
    for (const char* nombre : {"C_B_Fuel", "C_B_Gasoil", "C_Filtro_F", "C_Cal_Vapor", "C_Pres_Fuel",
                               "C_Descarga_Fuel", "C_Descarga_Gasoil", "C_Mechero", "C_Cortatiros",
                               "Option_Comb", "C_Tiro", "C_Molino", "C_Aliment", "C_Reg_AP"}) {
        // `Boton` is called with no index here. Each name must give a button, and that button's
        // name must resolve in the command table.
        Boton_Equipo* b = pantalla.Boton(nombre);
        ASSERT_NE(b, nullptr) << nombre;
        std::string error;
        EXPECT_NE(Tabla_Comandos::Juego().Busca(b->Nombre(), &error), nullptr) << error;
    }
}

// `pon` puts the plant into one state, and `consejo` is the exact tooltip expected after
// `Refresca`.
struct Caso_Consejo {
    const char* control;
    int indice;
    std::function<void(Planta&)> pon;
    const char* consejo;
};

// Hovering a "+/-" button tells what it moves, its value and the controller's mode,
// and a tooltip on view follows the plant.
TEST_F(PantallaCombustibles, ElConsejoDeUnReguladorDiceSuValorYSuModoAlVuelo) {
    const Caso_Consejo casos[] = {
        {"C_Cal_Vapor", 0,
         [](Planta& p) {
             p.Ctr_Temp_Fuel.Automatico = Falso;
             p.Consigna_Temp_Fuel() = 42;
         },
         "REGULACION TEMPERATURA FUEL\nCONSIGNA 42 - MANUAL"},
        {"C_Pres_Fuel", 0,
         [](Planta& p) {
             // In the expected texts the brace lists read, in order, as the automatic flag, the
             // failed flag and the shown value.
             p.Ctr_Presion_Fuel = {Verdadero, Falso, 12};
         },
         "REGULACION PRESION DE FUEL\nVALVULA 12 % - AUTOMATICO"},
        {"C_Tiro", 0,
         [](Planta& p) {
             p.Ctr_Tiro = {Verdadero, Verdadero, 30};
         },
         "REGULACION TIRO\nTIRO 30 % - AUTOMATICO AVERIADO"},
        {"C_Aliment", 2,
         [](Planta& p) {
             p.Molinos[2].Alimentador_Auto = Falso;
             p.Molinos[2].Alimentador = 55;
         },
         "REGULAR ALIMENTADOR\nALIMENTADOR 55 % - MANUAL"},
        {"C_Reg_AP", 1,
         [](Planta& p) {
             p.Molinos[1].Aire_Auto = Falso;
             // Primary air shows as a signed value without a percent sign, so -5 reads "AIRE -5".
             p.Molinos[1].Aire = -5;
         },
         "REGULAR AIRE PRIMARIO\nAIRE -5 - MANUAL"},
    };
    for (const Caso_Consejo& c : casos) {
        c.pon(j.p);
        pantalla.Refresca();
        EXPECT_EQ(pantalla.Boton(c.control, c.indice)->toolTip(), QString::fromUtf8(c.consejo));
    }

    // On view, the tooltip changes with the set-point.
    j.p.Ctr_Temp_Fuel = {Falso, Falso, 42};
    pantalla.Refresca();
    Boton_Equipo* b = pantalla.Boton("C_Cal_Vapor");
    // The screen is shown so that the help event can display a real tooltip at (4, 4) on the
    // button, mapped to global coordinates.
    pantalla.show();
    QHelpEvent pregunta(QEvent::ToolTip, QPoint(4, 4), b->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(b, &pregunta);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(),
              QStringLiteral("REGULACION TEMPERATURA FUEL\nCONSIGNA 42 - MANUAL"));
    j.p.Consigna_Temp_Fuel() = 43;
    // Only `Refresca` runs after the set-point change. The visible tooltip must still update to
    // the new value.
    pantalla.Refresca();
    EXPECT_EQ(QToolTip::text(),
              QStringLiteral("REGULACION TEMPERATURA FUEL\nCONSIGNA 43 - MANUAL"));
    // Hiding the tooltip keeps it from staying on screen into later tests.
    QToolTip::hideText();
}

// The open burner panel prints the burner's efficiency beside its flame.
TEST_F(PantallaCombustibles, ElPanelDelMecheroDaSuRendimientoJuntoALaLlama) {
    j.p.Cuenta_Panel_Mechero = 30;
    j.p.Mechero_Seleccionado = 2;
    const QRect cifra(ui::combustibles::S("Rendimiento_Panel").Punto(), QSize(24, 12));
    // `Cifra` sets burner 2's efficiency, repaints, and copies the 24 by 12 box at the efficiency
    // place.
    const auto Cifra = [&](float rendimiento) {
        j.p.Mecheros[2].Rendimiento = rendimiento;
        pantalla.Refresca();
        return pantalla.Lienzo().copy(cifra);
    };
    const QImage ochenta = Cifra(87.4f);
    EXPECT_GT(Cuenta_Color(ochenta, ochenta.rect(), ui::colores::Cian), 10);
    EXPECT_NE(Cifra(12), ochenta);
    // 87.4 and 87.2 print the same image, so the efficiency is shown as a whole number. 12 prints
    // differently, and the figure is cyan.
    EXPECT_EQ(Cifra(87.2f), ochenta) << "a whole number";
    // The flame is a lamp of radius Ancho about its point.
    const ui::Sitio& llama = ui::combustibles::S("Llama_Panel");
    // The gap runs from the flame's right reach, `X + Ancho`, to the figure's left edge. It must
    // be 0 to 7 pixels.
    const int hueco = cifra.left() - (llama.X + llama.Ancho);
    EXPECT_GE(hueco, 0) << "beside the flame";
    EXPECT_LT(hueco, 8) << "beside the flame";
}

// The tanker's countdowns by the fuel line say what they count.
TEST_F(PantallaCombustibles, LasCuentasDelCamionLlevanSuNombre) {
    using ui::combustibles::S;
    const QPoint donde = S("Espera_Camion_Fuel").Punto();
    // The lambda scans 11 rows from the place's point to the image's right edge. It returns how
    // far right of that point the colour reaches, and a negative number when the colour is absent.
    const auto mas_a_la_derecha = [&](const QColor& color) {
        const QImage& lienzo = Lienzo();
        int x_max = -1;
        for (int y = donde.y(); y < donde.y() + 11; ++y) {
            for (int x = donde.x(); x < lienzo.width(); ++x) {
                if (lienzo.pixelColor(x, y) == color) {
                    x_max = std::max(x_max, x);
                }
            }
        }
        return x_max - donde.x();
    };
    p.Camion_Fuel = Falso;
    p.Plazo_Descarga_Fuel = 300; // 30 s to order the unloading
    // "DESCARGA 30 ''" is far wider than "30 ''" alone.
    EXPECT_GT(mas_a_la_derecha(Rgb(0, 255, 255)), 60);
}

} // namespace
} // namespace brasalia::prueba
