// Screen 5, the fans: what it draws from the store and how its buttons act.

#include "ayudas_ui.h"
#include "ui/kit/boton_equipo.h"
#include "ui/kit/mimico.h"
#include "ui/panel/panel_superior.h"
#include "ui/pantallas/ventiladores/disposicion_ventil.h"
#include "ui/pantallas/ventiladores/fondo_ventil.h"
#include "ui/pantallas/ventiladores/pantalla_ventil.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <string>

namespace brasalia::prueba {
namespace {

using ui::Boton_Equipo;
using ui::Pantalla_Ventil;
using ui::ventil::S;

class PantallaVentil : public Prueba_Pantalla<Pantalla_Ventil, 97531> {
protected:
    // The text place of fan i, wide enough for "12345 ''".
    QRect Texto_Ventilador(int i) {
        // `Lugar(i)` gives fan i's places; the text sits at point `l.n` of its text site.
        const ui::ventil::Lugar_Ventilador l = ui::ventil::Lugar(i);
        return QRect(l.texto.Punto(l.n), QSize(50, 12));
    }
};

// Colours kept in the store are passed through `ui::Color_Bgr` before they are compared with the
// drawn background.
TEST_F(PantallaVentil, FanAndHeaterButtonsShowTheirStateAndActThroughTheTable) {
    p.Ventiladores[4].Marcha = Falso;
    EXPECT_EQ(Fondo("C_Ventilador", 0), ui::Color_Bgr(p.Color_Marcha));
    EXPECT_EQ(Fondo("C_Ventilador", 4), ui::Color_Bgr(p.Color_Paro));
    EXPECT_EQ(Fondo("C_CA_SECUNDARIO", 1), ui::Color_Bgr(p.Color_Marcha));

    // Clicking a stopped fan starts it with no confirmation asked.
    Pulsa_Raton(pantalla.Boton("C_Ventilador", 4), QPoint(5, 5));
    EXPECT_NE(p.Ventiladores[4].Marcha, 0);
    // Answers yes to the next question, so stopping a running fan goes ahead. The title of the
    // question asked is checked after the click.
    j.plataforma.Respuesta = true;
    Pulsa_Raton(pantalla.Boton("C_Ventilador", 3), QPoint(5, 5));
    EXPECT_EQ(p.Ventiladores[3].Marcha, 0);
    EXPECT_EQ(j.plataforma.Preguntas.back().titulo, "PARAR VENTILADOR");
    EXPECT_EQ(Fondo("C_Ventilador", 3), ui::Color_Bgr(p.Color_Paro));
}

TEST_F(PantallaVentil, TheDraughtButtonTakesTheColourOfItsController) {
    struct Caso {
        int16_t automatico, averiado, parpadeo;
        QColor color;
    };
    // Manual control shows cyan whatever the blink. Automatic and healthy shows yellow on the
    // blink and cyan off it. Automatic and faulty shows magenta even with the blink off.
    for (const Caso& c : {Caso{Falso, Falso, Verdadero, Rgb(0, 255, 255)},
                          Caso{Verdadero, Falso, Verdadero, Rgb(255, 255, 0)},
                          Caso{Verdadero, Falso, Falso, Rgb(0, 255, 255)},
                          Caso{Verdadero, Verdadero, Falso, Rgb(255, 0, 255)}}) {
        p.Ctr_Tiro.Automatico = c.automatico;
        p.Ctr_Tiro.Averiado = c.averiado;
        p.Parpadeo = c.parpadeo;
        EXPECT_EQ(Fondo("C_Tiro"), c.color);
    }
}

TEST_F(PantallaVentil, AFanUnderRepairAlternatesItsSecondsWithTheWordAndARunningOneShowsItsMotor) {
    Equipo& e = p.Ventiladores[2];
    e.Marcha = Falso;
    e.Reparacion = 12345;
    // The repair text is yellow on both halves of the blink.
    for (int16_t parpadeo : {Verdadero, Falso}) {
        p.Parpadeo = parpadeo;
        EXPECT_GT(Cuenta_Color(Lienzo(), Texto_Ventilador(2), Rgb(255, 255, 0)), 10);
    }
    // The two halves of the blink print different texts.
    p.Parpadeo = Verdadero;
    const QImage segundos = Lienzo().copy(Texto_Ventilador(2));
    p.Parpadeo = Falso;
    EXPECT_NE(Lienzo().copy(Texto_Ventilador(2)), segundos);

    // Stopped and not under repair: nothing there.
    e.Reparacion = 0;
    // A stopped fan with no repair draws nothing: its text place equals the same area of the bare
    // background from `Dibuja_Fondo_Ventil`.
    EXPECT_EQ(Lienzo().copy(Texto_Ventilador(2)),
              ui::Dibuja_Fondo_Ventil().copy(Texto_Ventilador(2)));

    // Running: the motor temperature, red from 65.
    e.Marcha = Verdadero;
    e.Temperatura = 64.9f;
    // At 64.9 the temperature is yellow with no red; at exactly 65 it turns red, so 65 is the
    // first red value.
    EXPECT_GT(Cuenta_Color(Lienzo(), Texto_Ventilador(2), Rgb(255, 255, 0)), 10);
    EXPECT_EQ(Cuenta_Color(Lienzo(), Texto_Ventilador(2), Rgb(255, 0, 0)), 0);
    e.Temperatura = 65;
    EXPECT_GT(Cuenta_Color(Lienzo(), Texto_Ventilador(2), Rgb(255, 0, 0)), 10);
}

TEST_F(PantallaVentil, EachFanNeedlePointsByItsVibration) {
    for (int i = 0; i < 6; ++i) {
        const ui::ventil::Lugar_Ventilador l = ui::ventil::Lugar(i);
        const QPoint centro = l.aguja.Punto(l.n);
        p.Ventiladores[static_cast<size_t>(i)].Vibracion = 0;
        // With vibration 0 the needle points right, 15 pixels east of its centre. With 100 it
        // points straight up, and the pixel on the right is no longer lit.
        EXPECT_EQ(Lienzo().pixelColor(centro + QPoint(15, 0)), Rgb(255, 255, 0)) << i;
        p.Ventiladores[static_cast<size_t>(i)].Vibracion = 100;
        EXPECT_EQ(Lienzo().pixelColor(centro + QPoint(0, -15)), Rgb(255, 255, 0)) << i;
        EXPECT_NE(Lienzo().pixelColor(centro + QPoint(15, 0)), Rgb(255, 255, 0)) << i;
    }
}

TEST_F(PantallaVentil, HoppersShowTheirLevelBandOnTheVisibleHalfOfTheBlink) {
    struct Caso {
        float nivel;
        QColor color; // black: nothing drawn
    };
    // Bands as traced: 50 draws nothing (black), 50.5 to 80 green, 80.5 to 90 magenta, 91 red.
    const Caso casos[] = {{50, Rgb(0, 0, 0)},        {50.5f, Rgb(0, 255, 0)}, {80, Rgb(0, 255, 0)},
                          {80.5f, Rgb(255, 0, 255)}, {90, Rgb(255, 0, 255)},  {91, Rgb(255, 0, 0)}};
    for (const Caso& c : casos) {
        for (Tolva& t : p.Tolvas_Ceniza) {
            t.Nivel = c.nivel;
        }
        p.Parpadeo = Verdadero;
        const QImage& dibujo = Lienzo();
        for (int h : {0, 7, 15}) {
            // Hopper h sits in column h % 4 and row h / 4. For example, h = 7 is column 3, row 1,
            // and h = 15 is column 3, row 3, each row lower by `Paso_Fila_Tolva`.
            const QRect tolva =
                S("Tolva_Ceniza").Caja(h % 4).translated(0, h / 4 * ui::ventil::Paso_Fila_Tolva);
            // The box is shrunk 5 pixels at the sides, 2 at the top and 5 at the bottom, so the
            // centre sample stays off the hopper's outline.
            const QPoint centro = tolva.adjusted(5, 2, -5, -5).center();
            EXPECT_EQ(dibujo.pixelColor(centro), c.color) << c.nivel << " hopper " << h;
        }
        // With the blink off, even a full hopper shows only black.
        p.Parpadeo = Falso;
        const QRect tolva = S("Tolva_Ceniza").Caja(1);
        EXPECT_EQ(Lienzo().pixelColor(tolva.adjusted(5, 2, -5, -5).center()), Rgb(0, 0, 0));
    }
}

TEST_F(PantallaVentil, TheExchangerMarkerStepsThroughNinePlacesInTealOrOrange) {
    // The strip covers every marker place, 8 pixels wide each and 8 high.
    const QRect marcas(S("Marca_Intercambiador").Punto(0),
                       QSize(8 * ui::ventil::Marcas_Intercambiador, 8));
    p.Intercambiadores[0].Marcha = Falso;
    p.Intercambiadores[1].Marcha = Falso;
    // With both exchangers stopped, neither marker colour appears anywhere in the strip.
    EXPECT_EQ(Cuenta_Color(Lienzo(), marcas, Rgb(0, 192, 192)) +
                  Cuenta_Color(Lienzo(), marcas, Rgb(255, 128, 0)),
              0);
    p.Intercambiadores[1].Marcha = Verdadero;
    for (int16_t lugar = 0; lugar < 9; ++lugar) {
        // The slow blink count picks the place; even places are teal with the slow blink on, odd
        // places orange with it off.
        p.Cuenta_Parpadeo_Lento = lugar;
        p.Parpadeo_Lento = static_cast<int16_t>(lugar % 2 == 0 ? Verdadero : Falso);
        const QColor color = lugar % 2 == 0 ? Rgb(0, 192, 192) : Rgb(255, 128, 0);
        const QImage& dibujo = Lienzo();
        EXPECT_EQ(dibujo.pixelColor(S("Marca_Intercambiador").Caja(lugar).center()), color);
        // Exactly 6 × 8 = 48 pixels of that colour in the whole strip, so only one place is lit at
        // a time.
        EXPECT_EQ(Cuenta_Color(dibujo, marcas, color), 6 * 8) << "one place only";
    }
}

TEST_F(PantallaVentil, RunningHeatersAndFieldsShowTheirState) {
    p.Calentadores_Aire[1].Marcha = Falso;
    p.Campos[0].Marcha = Verdadero;
    p.Campos[5].Marcha = Falso;
    p.Campos[6].Marcha = Falso;
    p.Campos[6].Reparacion = 100;
    const QImage& dibujo = Lienzo();
    EXPECT_EQ(dibujo.pixelColor(S("Marca_Calentador").Caja(0).center()),
              ui::Color_Bgr(p.Color_Marcha));
    EXPECT_NE(dibujo.pixelColor(S("Marca_Calentador").Caja(1).center()),
              ui::Color_Bgr(p.Color_Marcha));
    auto campo = [](int k) {
        // Field k sits in column k % 4 and row k / 4, each row lower by `Paso_Fila_Campo`. For
        // example, field 6 is column 2 of the second row.
        return S("Campo").Caja(k % 4).translated(0, k / 4 * ui::ventil::Paso_Fila_Campo);
    };
    EXPECT_GT(Cuenta_Color(dibujo, campo(0), Rgb(255, 255, 0)), 10);
    EXPECT_EQ(Cuenta_Color(dibujo, campo(5), Rgb(255, 255, 0)), 0);
    // A stopped field under repair prints red; a stopped field with no repair prints no yellow.
    EXPECT_GT(Cuenta_Color(dibujo, campo(6), Rgb(255, 0, 0)), 10);
}

TEST_F(PantallaVentil, EmissionFiguresPrintInTheirColours) {
    p.Polvo_Residual = 1.25f;
    p.SO2_Salida = 37;
    p.Potencia_Maxima = 150;
    const QImage& dibujo = Lienzo();
    // Each figure is looked for in a box at its site's point, wide enough for its digits.
    EXPECT_GT(Cuenta_Color(dibujo, QRect(S("Polvo").Punto(), QSize(40, 12)), Rgb(0, 255, 255)), 10);
    EXPECT_GT(Cuenta_Color(dibujo, QRect(S("SO2").Punto(), QSize(30, 12)), Rgb(255, 0, 0)), 10);
    EXPECT_GT(Cuenta_Color(dibujo, QRect(S("Potencia_Maxima").Punto(), QSize(80, 12)),
                           Rgb(255, 255, 255)),
              20);
}

TEST_F(PantallaVentil, TheLeakBarShowsOnlyAbovePressureFiveAndTheDrumGaugeItsLevel) {
    const QRect fugas = S("Fugas").Caja();
    p.Tiempo_Fugas = 0; // all leak-free time used up: v = 100
    p.Variables[1].Valor = 5;
    EXPECT_EQ(Cuenta_Color(Lienzo(), fugas, Rgb(255, 0, 0)), 0);
    p.Variables[1].Valor = 60;
    EXPECT_GT(Cuenta_Color(Lienzo(), fugas, Rgb(255, 0, 0)), 0);
    // The bar fills from the bottom-left corner of its box.
    EXPECT_EQ(Lienzo().pixelColor(fugas.left(), fugas.bottom()), Rgb(255, 0, 0));

    // The small drum gauge: Int(50 x 19 / 100) = 9 pixels of light blue.
    p.Variables[0].Valor = 50;
    const QRect nivel = S("Nivel_Calderin").Caja();
    // Nine full rows across the gauge's whole width.
    EXPECT_EQ(Cuenta_Color(Lienzo(), nivel, ui::colores::Azul_Claro), 9 * nivel.width());
}

TEST_F(PantallaVentil, NoButtonOverlapsAnotherOrLeavesTheScreen) {
    const auto botones = pantalla.findChildren<Boton_Equipo*>();
    // 6 + 2 + 1 = 9 buttons.
    ASSERT_EQ(botones.size(), 6 + 2 + 1);
    const QRect entera(0, 0, ui::ventil::Ancho, ui::ventil::Alto);
    for (qsizetype a = 0; a < botones.size(); ++a) {
        EXPECT_TRUE(entera.contains(botones[a]->geometry())) << botones[a]->Nombre();
        for (qsizetype b = a + 1; b < botones.size(); ++b) {
            EXPECT_FALSE(botones[a]->geometry().intersects(botones[b]->geometry()))
                << botones[a]->Nombre() << botones[a]->Indice() << " / " << botones[b]->Nombre()
                << botones[b]->Indice();
        }
    }
    // Every site of the layout, not just the buttons, starts inside the screen.
    for (const ui::Sitio& s : ui::ventil::Sitios) {
        EXPECT_TRUE(entera.contains(s.Caja(0).topLeft())) << s.Nombre;
    }
}

// Every control of the screen names a command of the table, and each of the screen's
// commands has its control.
TEST_F(PantallaVentil, EveryControlIsACommandOfTheScreen) {
    int comandos = 0;
    for (const Comando& c : Tabla_Comandos::Juego().Todos()) {
        if (c.Pantalla != "F_Ventil") {
            continue;
        }
        ++comandos;
        // A command with 0 or 1 elements still needs its button at index 0; one with more needs a
        // button per index.
        for (int i = 0; i < std::max<int>(1, c.Elementos); ++i) {
            EXPECT_NE(pantalla.Boton(c.Nombre, i), nullptr) << c.Nombre << " " << i;
        }
    }
    // Only 3 commands of the table belong to this screen.
    EXPECT_EQ(comandos, 3);
    // The reverse check: no button names a command that the table lacks.
    for (Boton_Equipo* b : pantalla.findChildren<Boton_Equipo*>()) {
        EXPECT_NE(Tabla_Comandos::Juego().Busca(b->Nombre()), nullptr) << b->Nombre();
    }
}

// The top panel's "ENFRIA" blinks while the boiler cools for its shutdown maintenance.
TEST(PanelEnfria, BlinksWhileTheBoilerCools) {
    Juego j{1, 97531};
    Ejecutor_Prueba ejecutor{j};
    ui::Panel_Superior panel{j.p, ejecutor};
    auto* letrero = panel.findChild<QLabel*>(QStringLiteral("L_Enfria"));
    ASSERT_NE(letrero, nullptr);
    EXPECT_EQ(letrero->text(), "ENFRIA");
    struct Caso {
        int16_t enfriando, parpadeo;
        bool visible;
    };
    // The sign shows only while cooling with the blink on. Both widget visibility and more than 10
    // drawn yellow pixels must agree.
    for (const Caso& c : {Caso{Verdadero, Verdadero, true}, Caso{Verdadero, Falso, false},
                          Caso{Falso, Verdadero, false}}) {
        j.p.Enfriando_Caldera = c.enfriando;
        j.p.Parpadeo = c.parpadeo;
        panel.Refresca();
        EXPECT_EQ(letrero->isVisibleTo(&panel), c.visible);
        const QImage imagen = panel.grab().toImage();
        EXPECT_EQ(Cuenta_Color(imagen, letrero->geometry(), Rgb(255, 255, 0)) > 10, c.visible);
    }
    // Clear of every button of the panel.
    for (const QWidget* w : panel.findChildren<QAbstractButton*>()) {
        // `mapTo` gives each button's box in the panel's own coordinates, since buttons may sit
        // inside child widgets.
        const QRect caja(w->mapTo(&panel, QPoint(0, 0)), w->size());
        EXPECT_FALSE(caja.intersects(letrero->geometry())) << w->objectName().toStdString();
    }
}

} // namespace
} // namespace brasalia::prueba
