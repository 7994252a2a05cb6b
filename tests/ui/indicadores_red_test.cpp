/*
 * Tests the top panel's power-grid readouts. Each test sets fields of the plant state, refreshes
 * Panel_Superior, and counts pixels of a given colour in rectangles of the grabbed image. The
 * fixture builds one game, one executor and one panel over that game's plant, and Imagen refreshes
 * before it grabs, so each change to p shows in the next call. Cases check where each value is
 * written and in what colour, and how the maximum power, the needle, the deviation timers and the
 * regulation banner follow the state. Further cases cover the load buttons' places, tooltips and
 * effects, while Tiempo_Desvio and Consejo_Almacen are called directly on the plant.
 */
#include "ayudas_ui.h"
#include "ui/panel/boton_panel.h"
#include "ui/panel/indicadores_panel.h"
#include "ui/panel/indicadores_red.h"
#include "ui/panel/panel_superior.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace brasalia::prueba {
namespace {

// These are exact colours: Cuenta compares for equality, so any other shade counts zero.
const QColor Azul_Claro(118, 143, 234);
const QColor Rojo_Claro(255, 128, 128);

class IndicadoresRed : public testing::Test {
protected:
    Juego j{1, 1357};
    Planta& p = j.p;
    Ejecutor_Prueba ejecutor{j};
    // Declared after p and ejecutor because members are initialised in declaration order, and the
    // panel is built from both.
    ui::Panel_Superior panel{p, ejecutor};

    QImage Imagen() {
        panel.Refresca();
        return panel.grab().toImage();
    }
    // Counts the pixels exactly equal to color inside r, with both edges included.
    static int Cuenta(const QImage& imagen, const QRect& r, const QColor& color) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                n += imagen.pixelColor(x, y) == color ? 1 : 0;
            }
        }
        return n;
    }
    static QImage Recorte(const QImage& imagen, const QRect& r) { return imagen.copy(r); }
};

struct Caso_Valor {
    const char* nombre;
    QPoint donde;
    QColor color;
};

TEST_F(IndicadoresRed, EachPowerValueIsWrittenInItsColourAtItsPlace) {
    const Caso_Valor casos[] = {
        {"Demanda_Objetivo", {623, 48}, Azul_Claro},
        {"Reactiva_Objetivo", {690, 48}, Rojo_Claro},
        {"Demandada", {623, 89}, Azul_Claro},
        {"Reactiva_Demandada", {690, 89}, Rojo_Claro},
        {"Potencia_Generada", {623, 130}, Azul_Claro},
        {"Reactiva_Generada", {690, 130}, Rojo_Claro},
        {"Contador_MWh", {600, 188}, Azul_Claro},
        {"Contador_MVArh", {684, 188}, Rojo_Claro},
        {"Factor_Potencia", {707, 173}, Rojo_Claro},
    };
    // Each value is drawn once long and once short, so every box must differ between the two
    // grabs, which shows it follows its own field.
    p.Demanda_Objetivo = 288;
    p.Reactiva_Objetivo = 188;
    // The demanded power is set through Variables[3].Valor, not a field of its own.
    p.Variables[3].Valor = 288;
    p.Reactiva_Demandada = 188;
    p.Potencia_Generada = 288;
    p.Reactiva_Generada = 188;
    p.Contador_MWh = 1234567;   // 123.46
    p.Contador_MVArh = 8888888; // 888.89
    const QImage con = Imagen();
    p.Demanda_Objetivo = 1;
    p.Reactiva_Objetivo = 1;
    p.Variables[3].Valor = 1;
    p.Reactiva_Demandada = 1;
    p.Potencia_Generada = 1;
    p.Reactiva_Generada = 1;
    p.Contador_MWh = 0;
    p.Contador_MVArh = 0;
    p.Angulo_Factor = 0; // "1.000"
    const QImage sin = Imagen();
    for (const Caso_Valor& c : casos) {
        // A 30 x 11 box from each case's point, about one line of text.
        const QRect caja(c.donde, QSize(30, 11));
        EXPECT_GT(Cuenta(con, caja, c.color), 10) << c.nombre;
        EXPECT_NE(Recorte(con, caja), Recorte(sin, caja)) << c.nombre << " follows its value";
    }
}

TEST_F(IndicadoresRed, TheMaximumReadsParaAtZeroAndFlashesUnderAlarm108) {
    const QRect caja(618, 173, 36, 11);
    p.Potencia_Maxima = 300;
    // With alarm 108 cleared, the maximum shows in light blue.
    Quita_Alarma(p, 108);
    EXPECT_GT(Cuenta(Imagen(), caja, Azul_Claro), 5);
    p.Potencia_Maxima = 150;
    Cuenta_Alarma(p, 108);
    // Under alarm 108 the readout follows Parpadeo: yellow while it is set, red while it is clear,
    // and never light blue.
    p.Parpadeo = Verdadero;
    const QImage amarillo = Imagen();
    EXPECT_GT(Cuenta(amarillo, caja, Rgb(255, 255, 0)), 10);
    EXPECT_EQ(Cuenta(amarillo, caja, Azul_Claro), 0);
    p.Parpadeo = Falso;
    EXPECT_GT(Cuenta(Imagen(), caja, Rgb(255, 0, 0)), 10);
    // At 0: "PARA", further left, where "150" did not reach.
    const QImage ciento_cincuenta = Imagen();
    p.Potencia_Maxima = 0;
    const QImage para = Imagen();
    const QRect izquierda(620, 173, 7, 11);
    EXPECT_EQ(Cuenta(ciento_cincuenta, izquierda, Rgb(255, 0, 0)), 0);
    EXPECT_GT(Cuenta(para, izquierda, Rgb(255, 0, 0)), 3);
}

TEST_F(IndicadoresRed, TheNeedlePointsAtTheDeviation) {
    const QColor rojo(255, 0, 0);
    p.Aguja_Desvio = 0; // straight up from 560, 144
    QImage imagen = Imagen();
    EXPECT_EQ(imagen.pixelColor(560, 120), rojo);
    EXPECT_EQ(imagen.pixelColor(558, 130), rojo) << "5 pixels wide";
    EXPECT_NE(imagen.pixelColor(580, 144), rojo);
    p.Aguja_Desvio = 90; // supplied above the demand: to the right
    imagen = Imagen();
    EXPECT_EQ(imagen.pixelColor(580, 144), rojo);
    EXPECT_NE(imagen.pixelColor(560, 120), rojo);
    // A negative deviation swings the needle left, the same 20 pixels from 560.
    p.Aguja_Desvio = -90;
    EXPECT_EQ(Imagen().pixelColor(540, 144), rojo);
}

TEST_F(IndicadoresRed, DeviationTimersOrSinDesvioOrParando) {
    const QRect activa(531, 78, 60, 11);
    p.Desvio_Activa = Falso;
    p.Potencia_Maxima = 300;
    // With Desvio_Activa off and power available, SIN DESVIO shows in green.
    EXPECT_GT(Cuenta(Imagen(), activa, Rgb(0, 255, 0)), 20) << "SIN DESVIO";
    p.Desvio_Activa = Verdadero;
    p.Tolerancia_Activa = 1234;
    p.Potencia_Generada = 200; // 20 MW over the demand: 6 ticks of tolerance a tick
    p.Variables[3].Valor = 180;
    const QImage cuenta = Imagen();
    // A red countdown replaces the green text.
    EXPECT_GT(Cuenta(cuenta, activa, Rgb(255, 0, 0)), 5) << "20 ''";
    EXPECT_EQ(Cuenta(cuenta, activa, Rgb(0, 255, 0)), 0);
    // In the regulated market 3.5 MW is a deviation that costs nothing yet.
    p.Regulacion = Verdadero;
    // 183.5 against a demand of 180 is 3.5 MW over.
    p.Potencia_Generada = 183.5f;
    const QImage leve = Imagen();
    EXPECT_EQ(Cuenta(leve, activa, Rgb(255, 0, 0)), 0);
    EXPECT_GT(Cuenta(leve, activa, Rgb(255, 255, 0)), 20) << "DESVIO LEVE";
    p.Regulacion = Falso;
    // With the maximum at 0, PARANDO shows in yellow on the row below, at y 92.
    p.Potencia_Maxima = 0;
    EXPECT_GT(Cuenta(Imagen(), QRect(531, 92, 60, 11), Rgb(255, 255, 0)), 10) << "PARANDO";
}

// The countdown is the time left at the present rate of loss, not the ticks left as
// seconds: 1420 ticks at 24 a tick run out in 6 s, at 1 a tick in 142 s; the reactive
// tolerance always loses 3 a tick.
TEST(TiempoDesvio, ElTiempoQueQuedaAlRitmoDePerdidaDeAhora) {
    Juego j{1, 1357};
    // Each case gives the tolerance left, the loss per tick and the expected text.
    const struct {
        int16_t tolerancia;
        int perdida;
        const char* texto;
    } casos[] = {
        {1420, 24, "6 ''"}, {1420, 1, "142 ''"}, {1500, 12, "12 ''"}, {1500, 3, "50 ''"},
        {7, 3, "0 ''"},     {1500, -1, "0 ''"},  {1, 1, "0 ''"},
    };
    // A loss of zero or less, and a tolerance gone within a few ticks, read 0 ''.
    for (const auto& c : casos) {
        EXPECT_EQ(ui::Tiempo_Desvio(j.p, c.tolerancia, c.perdida), QString::fromLatin1(c.texto))
            << c.tolerancia << " / " << c.perdida;
    }
}

// A store bar's tooltip names its store and gives its level; none while the suppliers
// refuse deliveries (the bars are hidden then) and none off the bars.
TEST(ConsejoAlmacen, CadaBarraDiceSuAlmacenYSuNivel) {
    Juego j{1, 1357};
    j.p.Tanque_Fuel = 57.4f;
    j.p.Silos_Escoria[1] = 12;
    j.p.Suministro_Permitido = Verdadero;
    // 57.4 shows as 57 %, with the fraction dropped.
    EXPECT_EQ(ui::Consejo_Almacen(j.p, QPoint(780, 25)), QStringLiteral("TANQUE DE FUEL: 57 %"));
    EXPECT_EQ(ui::Consejo_Almacen(j.p, QPoint(830, 100)),
              QStringLiteral("SILO DE ESCORIA 2: 12 %"));
    // x 700 lies outside every bar, so there is no tooltip.
    EXPECT_TRUE(ui::Consejo_Almacen(j.p, QPoint(700, 25)).isEmpty());
    j.p.Suministro_Permitido = Falso;
    EXPECT_TRUE(ui::Consejo_Almacen(j.p, QPoint(780, 25)).isEmpty());
}

TEST_F(IndicadoresRed, TheRegulationBannerBlinksWhileOfferedOrIn) {
    const QRect banda(623, 60, 110, 11);
    p.Parpadeo = Verdadero;
    // With nothing offered and no regulation, no green appears even while Parpadeo is set.
    EXPECT_EQ(Cuenta(Imagen(), banda, Rgb(0, 255, 0)), 0);
    p.Regulacion_Ofrecida = Verdadero;
    const QImage ofrecida = Imagen();
    EXPECT_GT(Cuenta(ofrecida, banda, Rgb(0, 255, 0)), 30);
    p.Regulacion = Verdadero;
    p.Base_Regulacion = 250;
    p.Amplitud_Regulacion = 21;
    const QImage dentro = Imagen();
    EXPECT_GT(Cuenta(dentro, banda, Rgb(0, 255, 0)), 30);
    // Once regulation is in, the banner is drawn differently from the offer's banner.
    EXPECT_NE(dentro.copy(banda), ofrecida.copy(banda));
    p.Parpadeo = Falso;
    // With Parpadeo cleared the banner disappears: it shows only during the blink's on phase.
    EXPECT_EQ(Cuenta(Imagen(), banda, Rgb(0, 255, 0)), 0);
}

TEST_F(IndicadoresRed, TheHydrogenBottlesHaveTheirStoreBar) {
    p.Botellas_H2 = 50; // Int(10.5) = 10 pixels standing on y 54
    const QImage imagen = Imagen();
    const QColor gris(163, 163, 175);
    EXPECT_EQ(imagen.pixelColor(806, 54), gris);
    EXPECT_EQ(imagen.pixelColor(835, 45), gris);
    // x 820, y 44 lies just above the bar's top at 45, so it stays unpainted.
    EXPECT_NE(imagen.pixelColor(820, 44), gris);
}

TEST_F(IndicadoresRed, TheLoadButtonsSitInTheirPlacesAndActThroughTheTable) {
    struct Caso {
        const char* nombre;
        QRect caja;
        const char* consejo;
    };
    const Caso casos[] = {
        {"C_Bajar_150", {580, 171, 17, 17}, "BAJADA EMERGENCIA A 150 Mw"},
        {"C_Me_Pot", {600, 171, 17, 17}, "BAJAR LA POTENCIA MÁXIMA POSIBLE"},
        {"C_Ma_Pot", {656, 171, 17, 17}, "SUBIR LA POTENCIA MÁXIMA POSIBLE"},
        {"C_Me_Factor", {684, 171, 17, 17}, "BAJAR FACTOR DE POTENCIA"},
        {"C_Ma_Factor", {740, 171, 17, 17}, "SUBIR FACTOR DE POTENCIA"},
    };
    for (const Caso& c : casos) {
        // Each button is found by its object name and must sit in its box with its tooltip.
        auto* b = panel.findChild<ui::Boton_Panel*>(QString::fromLatin1(c.nombre));
        ASSERT_NE(b, nullptr) << c.nombre;
        EXPECT_EQ(b->geometry(), c.caja) << c.nombre;
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(c.consejo));
    }
    auto* menos = panel.findChild<ui::Boton_Panel*>(QStringLiteral("C_Me_Pot"));
    // A right-button press with Shift held, sent to the lower-power button.
    QMouseEvent pulsa(QEvent::MouseButtonPress, QPointF(8, 8), menos->mapToGlobal(QPointF(8, 8)),
                      Qt::RightButton, Qt::RightButton, Qt::ShiftModifier);
    QApplication::sendEvent(menos, &pulsa);
    EXPECT_EQ(p.Potencia_Maxima, 290) << "10 with Shift, whatever the mouse button";
    // The emergency button sets the maximum straight to 150, whatever it was before.
    Pulsa_Raton(panel.findChild<ui::Boton_Panel*>(QStringLiteral("C_Bajar_150")), QPoint(8, 8));
    EXPECT_EQ(p.Potencia_Maxima, 150);
}

} // namespace
} // namespace brasalia::prueba
