/*
 * Tests the top panel that Panel_Superior draws from the plant of a Juego. Each test sets plant
 * fields directly or presses controls through the test executor, then refreshes the panel before
 * grabbing it. It then checks the colours of pixels at fixed panel coordinates or inside
 * rectangles taken from the layout tables of ui::panel. The mini view is grabbed on its own, after
 * the same refresh. Pixel places and colours here must change together with the layout tables and
 * the drawing code.
 */
#include "ayudas_ui.h"
#include "juego/mini_pantallas.h"
#include "ui/kit/mimico.h"
#include "ui/panel/boton_panel.h"
#include "ui/panel/disposicion_panel.h"
#include "ui/panel/indicadores_panel.h"
#include "ui/panel/mini_pantalla.h"
#include "ui/panel/panel_superior.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace brasalia::prueba {
namespace {

// The members are built in the order they are declared. The executor needs j, and the panel needs
// both p and the executor, so this order must stay as it is.
class Panel : public testing::Test {
protected:
    Juego j;
    Planta& p = j.p;
    Ejecutor_Prueba ejecutor{j};
    ui::Panel_Superior panel{p, ejecutor};

    // Refresca must run before the grab; without it the image still shows the state of the
    // previous refresh.
    QImage Imagen() {
        panel.Refresca();
        return panel.grab().toImage();
    }
    QImage Imagen_Mini() {
        panel.Refresca();
        return panel.Mini().grab().toImage();
    }
    QColor Color(const QImage& imagen, int x, int y) { return imagen.pixelColor(x, y); }
    // Pixels of the box that are not the given colour.
    int Distintos(const QImage& imagen, const QRect& caja, const QColor& color) {
        int n = 0;
        for (int y = caja.top(); y <= caja.bottom(); ++y) {
            for (int x = caja.left(); x <= caja.right(); ++x) {
                n += imagen.pixelColor(x, y) != color ? 1 : 0;
            }
        }
        return n;
    }
};

TEST_F(Panel, AlarmaFueraSeLeeBajoElBotonDeEnterado) {
    // Counting alarm 1 and then removing it leaves the alarm in its cleared, still-listed state,
    // whose text blinks with Parpadeo.
    Cuenta_Alarma(p, 1);
    Quita_Alarma(p, 1);
    // The middle of the text, where the acknowledge button could cover it.
    const QRect texto(530, 35, 50, 12);
    p.Parpadeo = Verdadero;
    // The box has 600 pixels. With the blink on, at least 20 of them must be the light blue; with
    // it off, none may be.
    EXPECT_LT(Distintos(Imagen(), texto, Rgb(118, 143, 234)), texto.width() * texto.height() - 20)
        << "the light-blue text shows";
    p.Parpadeo = Falso;
    const QImage apagado = Imagen();
    EXPECT_EQ(Distintos(apagado, texto, Rgb(118, 143, 234)), texto.width() * texto.height());
}

TEST_F(Panel, UnMecheroDeCarbonEncendidoSeVeEnElMapaEnRojo) {
    Mechero& m = p.Mecheros[7];
    m.Averiado = Falso;
    m.Encendido = Verdadero;
    m.Combustible = Comb_Carbon;
    m.Purga = 0;
    p.Mecheros[6].Averiado = Falso;
    p.Mecheros[6].Encendido = Falso;
    const QImage imagen = Imagen();
    // Burner 7: second row of six, second column; a 3 x 3 square.
    for (int dx = 0; dx < 3; ++dx) {
        for (int dy = 0; dy < 3; ++dy) {
            EXPECT_EQ(Color(imagen, 264 + dx, 160 + dy), Rgb(255, 0, 0));
        }
    }
    EXPECT_NE(Color(imagen, 264 + 3, 160), Rgb(255, 0, 0)) << "a gap between squares";
    EXPECT_EQ(Color(imagen, 259, 160), ui::Color_Bgr(p.Color_Mechero_Apagado));
}

TEST_F(Panel, LasBarrasDeAlmacenMidenVeintiunPixelesAlCien) {
    p.Tanque_Fuel = 50;    // Int(10.5) = 10 pixels on the bottom at y 30
    p.Tanque_Gasoil = 100; // all 21
    p.Nivel_Tolva = {0, 0, 48, 0};
    const QImage imagen = Imagen();
    const QColor azul = Rgb(0, 0, 255);
    // The fuel bar is 10 pixels, so it spans y 21 to 30 with its bottom at y 30. The gas-oil bar
    // is full and grey from y 10 to y 30.
    EXPECT_EQ(Color(imagen, 765, 30), azul);
    EXPECT_EQ(Color(imagen, 794, 21), azul);
    EXPECT_NE(Color(imagen, 780, 20), azul);
    EXPECT_NE(Color(imagen, 795, 25), azul);
    EXPECT_EQ(Color(imagen, 806, 10), Rgb(101, 101, 124));
    EXPECT_EQ(Color(imagen, 835, 30), Rgb(101, 101, 124));
    // Bunker C: row 2, bottom at 54, Int(10.08) = 10 pixels.
    EXPECT_EQ(Color(imagen, 779, 45), Rgb(255, 0, 0));
    EXPECT_NE(Color(imagen, 779, 44), Rgb(255, 0, 0));
    EXPECT_NE(Color(imagen, 773, 54), Rgb(255, 0, 0)) << "bunker B is empty";
}

TEST_F(Panel, ConElSuministroVetadoUnaCajaNegraTapaLasBarrasYParpadea) {
    p.Tanque_Fuel = 100;
    p.Suministro_Permitido = Falso;
    // A ban with 600 seconds left is drawn as a black box holding white texts and the remaining
    // seconds in yellow. The box is shown only while Parpadeo is set.
    p.Espera_Suministro = 600;
    p.Parpadeo = Verdadero;
    const QImage visible = Imagen();
    EXPECT_EQ(Color(visible, 766, 12), Rgb(0, 0, 0)) << "the full bar is hidden";
    const QRect textos(769, 21, 66, 56);
    EXPECT_GT(Distintos(visible, textos, Rgb(0, 0, 0)), 40) << "white texts";
    bool blanco = false;
    for (int y = textos.top(); y <= textos.bottom() && !blanco; ++y) {
        for (int x = textos.left(); x <= textos.right() && !blanco; ++x) {
            blanco = Color(visible, x, y) == Rgb(255, 255, 255);
        }
    }
    EXPECT_TRUE(blanco);
    bool amarillo = false;
    for (int y = 8; y < 20 && !amarillo; ++y) {
        for (int x = 787; x < 836 && !amarillo; ++x) {
            const QColor c = Color(visible, x, y);
            amarillo = c.red() > 200 && c.green() > 200 && c.blue() < 60;
        }
    }
    EXPECT_TRUE(amarillo) << "the ban's seconds in yellow";

    p.Parpadeo = Falso;
    const QImage oculto = Imagen();
    // With the blink off, the whole box is plain black and no text is drawn.
    EXPECT_EQ(Distintos(oculto, ui::Caja_Sin_Suministro, Rgb(0, 0, 0)), 0);

    p.Suministro_Permitido = Verdadero;
    // Allowing the supply again removes the box, and the full blue bar shows through.
    EXPECT_EQ(Color(Imagen(), 766, 12), Rgb(0, 0, 255));
}

// Every item of the instrument area is labelled on the background, in its place of the
// layout table, and no label covers a live value, a bar, another label or a control.
TEST_F(Panel, CadaRotuloSeLeeSinTaparNingunValor) {
    // Live places the panel draws besides the table's values and bars.
    std::vector<QRect> vivos = ui::Sitios_Valores();
    // These fixed rectangles are places the panel draws that the value table does not list. Every
    // direct child widget counts as well.
    vivos.insert(vivos.end(),
                 {QRect(760, 188, 70, 12), QRect(516, 35, 72, 12), QRect(760, 106, 72, 72),
                  QRect(257, 150, 32, 34), QRect(550, 64, 40, 11), QRect(531, 78, 58, 26),
                  QRect(525, 110, 70, 36), QRect(787, 8, 48, 12)});
    for (QWidget* hijo : panel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The request list opens over the panel only while a request is chosen.
        if (hijo->objectName() != QStringLiteral("List_Llamadas")) {
            vivos.push_back(hijo->geometry());
        }
    }
    const QImage imagen = Imagen();
    std::vector<QRect> vistos;
    // Each label box must lie inside the panel and miss every live place. It is checked only
    // against the labels seen before it, so each pair is tested once.
    for (const ui::panel::Rotulo& r : ui::panel::Rotulos) {
        const QRect caja = ui::Caja_Rotulo(r);
        const std::string nombre(r.Texto);
        EXPECT_TRUE(panel.rect().contains(caja)) << nombre;
        for (const QRect& v : vivos) {
            EXPECT_FALSE(caja.intersects(v)) << nombre << " covers a live place";
        }
        for (const QRect& otro : vistos) {
            EXPECT_FALSE(caja.intersects(otro)) << nombre;
        }
        vistos.push_back(caja);
        // Printed, in its colour.
        const QColor color = QColor::fromRgb(r.Color != 0 ? r.Color : ui::panel::Gris_Rotulo);
        int tinta = 0;
        for (int y = caja.top(); y <= caja.bottom(); ++y) {
            for (int x = caja.left(); x <= caja.right(); ++x) {
                const QColor c = Color(imagen, x, y);
                // A pixel counts as ink when the sum of its three channel gaps is under 90. There
                // must be more than three ink pixels for each element of the text.
                tinta += std::abs(c.red() - color.red()) + std::abs(c.green() - color.green()) +
                                     std::abs(c.blue() - color.blue()) <
                                 90
                             ? 1
                             : 0;
            }
        }
        EXPECT_GT(tinta, 3 * static_cast<int>(r.Texto.size())) << nombre;
    }
    const std::vector<std::string_view> esperados = {
        "DEMANDA", "GENERADA", "MW",     "MVAr", "MAX",  "cos φ",  "MWh",
        "MVArh",   "FUEL",     "GASOIL", "H2",   "AGUA", "CALIZA", "ESCORIA"};
    for (std::string_view e : esperados) {
        const bool hay = std::any_of(std::begin(ui::panel::Rotulos), std::end(ui::panel::Rotulos),
                                     [&](const ui::panel::Rotulo& r) { return r.Texto == e; });
        EXPECT_TRUE(hay) << e;
    }
}

// Until their areas are built the power figures keep an empty window: no stray 0.
TEST_F(Panel, LosValoresDeAreasPendientesQuedanVacios) {
    p.Potencia_Generada = 348.6f;
    p.Variables[3].Valor = 200;
    const QImage imagen = Imagen();
    // A value without its own draw function must leave its window a single colour, taken from the
    // window's top-left pixel.
    for (const ui::panel::Valor& v : ui::panel::Valores) {
        if (v.Dibuja != nullptr) {
            continue; // its area draws it
        }
        const QRect w = v.Ventana();
        EXPECT_EQ(Distintos(imagen, w, Color(imagen, w.left(), w.top())), 0) << v.Nombre;
    }
    // The bars of areas still to come show their empty slot only.
    for (const ui::panel::Barra& b : ui::panel::Barras) {
        if (b.Nivel == nullptr) {
            // The slot is 21 rows high, ending on the row's bottom line, and spans X0 to X1
            // inclusive.
            const QRect slot(b.X0, ui::Fondo_Fila_Almacen[b.Fila] - 20, b.X1 - b.X0 + 1, 21);
            EXPECT_EQ(Distintos(imagen, slot, Color(imagen, b.X0, slot.top())), 0) << b.Nombre;
        }
    }
}

TEST_F(Panel, LosContadoresMuestranLaEnergiaEnSuVentana) {
    // The lambda returns an empty QRect when no value has the name. The ASSERT then stops the test
    // instead of comparing nothing.
    const auto ventana = [](std::string_view nombre) {
        for (const ui::panel::Valor& v : ui::panel::Valores) {
            if (v.Nombre == nombre) {
                return v.Ventana();
            }
        }
        return QRect();
    };
    const QImage vacio = Imagen();
    p.Contador_MWh = 12345678;
    p.Contador_MVArh = 50000;
    const QImage lleno = Imagen();
    for (const char* nombre : {"Contador_MWh", "Contador_MVArh"}) {
        const QRect w = ventana(nombre);
        ASSERT_FALSE(w.isEmpty()) << nombre;
        // Both images are measured against the background colour of the empty image, so the filled
        // one must gain pixels that are not background.
        EXPECT_GT(Distintos(lleno, w, Color(vacio, w.left(), w.top())),
                  Distintos(vacio, w, Color(vacio, w.left(), w.top())))
            << nombre;
    }
}

// A left click sets Rotar_Mini and turns the marked pixel green. A right click sets Mini_Fija,
// turning the pixel back to grey and adding a padlock. Another left click must bring back exactly
// the stopped picture.
TEST_F(Panel, ElBotonRotaCambiaDeDibujoConCadaEstado) {
    auto* rota = panel.findChild<ui::Boton_Panel*>(QStringLiteral("CRota"));
    ASSERT_NE(rota, nullptr);
    EXPECT_EQ(rota->geometry(), QRect(441, 167, 35, 35));
    EXPECT_EQ(rota->toolTip(), QStringLiteral("ROTAR MINI PANTALLAS"));
    panel.Refresca();
    const QImage parada = rota->grab().toImage();
    EXPECT_EQ(parada.pixelColor(6, 17), Rgb(110, 110, 110));

    Pulsa_Raton(rota, QPoint(17, 17));
    ASSERT_NE(p.Rotar_Mini, 0);
    panel.Refresca();
    const QImage rotando = rota->grab().toImage();
    EXPECT_EQ(rotando.pixelColor(6, 17), Rgb(0, 200, 0));

    Pulsa_Raton(rota, QPoint(17, 17), Qt::RightButton);
    ASSERT_NE(p.Mini_Fija, 0);
    panel.Refresca();
    const QImage fija = rota->grab().toImage();
    EXPECT_EQ(fija.pixelColor(6, 17), Rgb(110, 110, 110));
    EXPECT_EQ(fija.pixelColor(14, 22), Rgb(250, 210, 40)) << "the padlock";
    EXPECT_NE(fija, parada);

    Pulsa_Raton(rota, QPoint(17, 17));
    panel.Refresca();
    EXPECT_EQ(rota->grab().toImage(), parada);
}

TEST_F(Panel, ElHumoDeLaChimeneaTieneElGrisDeLaPresion) {
    j.Pulsa("Op_Pantallas", 5); // watches the stack while the views stand still
    p.Humo_X = {10, 30, 50, 70, 90};
    p.Humo_Y = {68, 50, 34, 18, 0};
    // Middles of the second and fourth segments, as the view places them.
    const QPoint a = (ui::Punto_Humo({30, 50}) + ui::Punto_Humo({50, 34})) / 2;
    const QPoint b = (ui::Punto_Humo({70, 18}) + ui::Punto_Humo({90, 0})) / 2;
    p.Variables[1].Valor = 50; // grey Int(32 x 39 / 72) + 37 = 54
    const QImage humo = Imagen_Mini();
    EXPECT_EQ(panel.Mini().Vista(), Mini_Chimenea);
    EXPECT_EQ(humo.size(), QSize(137, 69));
    EXPECT_EQ(humo.pixelColor(a), Rgb(54, 54, 54));
    EXPECT_EQ(humo.pixelColor(b), Rgb(54, 54, 54));

    p.Variables[1].Valor = 100; // e limited to 72
    EXPECT_EQ(Imagen_Mini().pixelColor(a), Rgb(69, 69, 69));

    p.Variables[1].Valor = 0; // no smoke without pressure
    const QColor cielo = Imagen_Mini().pixelColor(a);
    EXPECT_EQ(cielo, ui::Cielo_Chimenea);
    // With no pressure, the point where smoke would be matches the sky sampled far from it at
    // (120, 20).
    EXPECT_EQ(cielo, Imagen_Mini().pixelColor(120, 20));
    // Both ends of the smoke's greys (37 clean and cold, 153 the dustiest) stand out.
    for (int gris : {37, 153}) {
        // The sky's lightness must differ by more than 50 from both ends of the smoke's grey
        // range.
        EXPECT_GT(std::abs(cielo.lightness() - gris), 50) << gris;
    }
}

TEST_F(Panel, LaChimeneaSeVeEnteraDentroDeSuMarco) {
    j.Pulsa("Op_Pantallas", 5);
    p.Variables[1].Valor = 0;
    const QImage vista = Imagen_Mini();
    const QPoint boca = ui::Punto_Humo({10, 68});
    // The mouth must lie at least 4 rows inside the top and bottom of the view.
    EXPECT_TRUE(vista.rect().adjusted(0, 4, 0, -4).contains(boca)) << "the mouth, with sky above";
    // Stack all the way from the mouth down to the ground.
    for (int y = boca.y() + 1; y < ui::Suelo_Chimenea; ++y) {
        EXPECT_NE(vista.pixelColor(boca.x(), y), ui::Cielo_Chimenea) << y;
    }
    EXPECT_EQ(vista.pixelColor(boca.x(), boca.y() - 3), ui::Cielo_Chimenea);
    // Twelve pixels to the side of the stack, just above the ground, is sky; just below ground
    // level, it is not.
    EXPECT_EQ(vista.pixelColor(boca.x() + 12, ui::Suelo_Chimenea - 2), ui::Cielo_Chimenea);
    EXPECT_NE(vista.pixelColor(boca.x() + 12, ui::Suelo_Chimenea + 1), ui::Cielo_Chimenea)
        << "the ground";
}

TEST_F(Panel, LasMiniPantallasDeLosTanquesMuestranSuNivel) {
    p.Tanque_Fuel = 50;
    p.Tanque_Gasoil = 50;
    j.Pulsa("Op_Pantallas", 12); // view 8
    QImage mini = Imagen_Mini();
    EXPECT_EQ(panel.Mini().Vista(), 8);
    // The fuel-oil tank's level: 19 of its 38 pixels, standing on y 53.
    EXPECT_EQ(mini.pixelColor(110, 53), Rgb(0, 0, 255));
    EXPECT_EQ(mini.pixelColor(110, 35), Rgb(0, 0, 255));
    EXPECT_NE(mini.pixelColor(110, 34), Rgb(0, 0, 255));

    j.Pulsa("Op_Pantallas", 11); // view 7
    mini = Imagen_Mini();
    EXPECT_EQ(panel.Mini().Vista(), 7);
    EXPECT_EQ(mini.pixelColor(20, 53), Rgb(101, 101, 124));
    EXPECT_NE(mini.pixelColor(20, 34), Rgb(101, 101, 124));

    // A truck at its stop shows in the view; off screen it does not.
    p.Camion_Gasoil = Falso;
    // The truck is first absent and off screen, then present at its stop. In the truck's box the
    // second image must have more than 200 more non-black pixels than the first.
    p.Posicion_Camion_Gasoil = 550;
    const QImage sin_camion = Imagen_Mini();
    p.Camion_Gasoil = Verdadero;
    p.Posicion_Camion_Gasoil = 424;
    EXPECT_GT(Distintos(Imagen_Mini(), QRect(60, 41, 64, 26), Rgb(0, 0, 0)),
              Distintos(sin_camion, QRect(60, 41, 64, 26), Rgb(0, 0, 0)) + 200);
}

// Every view of the rotation draws its plant on the black.
TEST_F(Panel, CadaVistaDibujaSuPlanta) {
    // Mini_Fija holds the rotation still, so setting Mini_Actual picks each view in turn. Each of
    // the Numero_Minis views must draw more than 200 non-black pixels.
    p.Mini_Fija = Verdadero;
    for (int16_t vista = 0; vista < Numero_Minis; ++vista) {
        p.Mini_Actual = vista;
        const QImage mini = Imagen_Mini();
        EXPECT_EQ(panel.Mini().Vista(), vista);
        EXPECT_GT(Distintos(mini, mini.rect(), Rgb(0, 0, 0)), 200) << vista;
    }
}

} // namespace
} // namespace brasalia::prueba
