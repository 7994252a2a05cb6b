/*
 * Sets alarm state in a test game's store, captures it into the alarm annunciator or the alarm
 * summary strip, and reads back pixel colours. Annunciator windows are dark, blinking or lit in
 * their alarm's class colour, all lit during the lamp test, and each caption fits its window in
 * two lines. The summary strip draws a 32 by 20 red frame over the page on view, moves it on a
 * click, and shows each alarm as a block in its strip and column.
 */
#include "ayudas_ui.h"
#include "ui/curvas/resumen_alarmas.h"
#include "ui/kit/estilo.h"
#include "ui/panel/anunciador.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace brasalia::prueba {
namespace {

// Samples one pixel just inside window w's top-left corner, clear of its edge, to read the
// window's fill.
QColor Fondo_Ventana(ui::Anunciador& a, int w) {
    const QRect r = ui::Anunciador::Ventana(w);
    return Pixel(a, r.left() + 1, r.top() + 1);
}

struct Caso_Clase {
    int16_t pagina;
    int ventana;
    int16_t alarma;
    QColor color;
};

TEST(Anunciador, CadaVentanaEncendidaTomaElColorDeSuClase) {
    // The ASSERT on Alarma_En_Ventana comes first, so a changed page layout fails there and not as
    // a wrong colour.
    const Caso_Clase casos[] = {
        {1, 0, 1, Rgb(192, 192, 0)},     // class 3
        {1, 1, 2, Rgb(246, 120, 120)},   // class 1
        {33, 3, 36, Rgb(255, 0, 255)},   // class 5
        {33, 6, 71, Rgb(0, 255, 255)},   // class 6 (71 is window row 1, column 2)
        {33, 15, 144, Rgb(0, 255, 255)}, // class 6
    };
    for (const auto& c : casos) {
        Juego j;
        j.p.Pagina_Alarmas = c.pagina;
        ASSERT_EQ(Alarma_En_Ventana(j.p, c.ventana), c.alarma);
        // Active and not pending: the case for a steadily lit window.
        j.p.Alarmas[c.alarma].Activa = Verdadero;
        j.p.Alarmas[c.alarma].Pendiente = Falso;
        ui::Anunciador a;
        a.Captura(j.p);
        EXPECT_EQ(Fondo_Ventana(a, c.ventana), c.color) << "alarm " << c.alarma;
    }
}

TEST(Anunciador, OscuraSinAlarmaParpadeaPendienteYSeEnciendeEnLaPruebaDeLamparas) {
    Juego j;
    j.p.Pagina_Alarmas = 1;
    auto& a4 = j.p.Alarmas[4]; // class 1, window 3
    a4.Activa = Falso;
    a4.Pendiente = Falso;
    ui::Anunciador a;
    a.Captura(j.p);
    EXPECT_EQ(Fondo_Ventana(a, 3), Rgb(64, 64, 64));

    a4.Pendiente = Verdadero; // raised and cleared before acknowledge: still blinks
    // The blink phase comes from the store's Parpadeo, not from a timer, so each Captura shows one
    // phase: dark with it false, lit with it true.
    j.p.Parpadeo = Falso;
    a.Captura(j.p);
    EXPECT_EQ(Fondo_Ventana(a, 3), Rgb(64, 64, 64));
    j.p.Parpadeo = Verdadero;
    a.Captura(j.p);
    EXPECT_EQ(Fondo_Ventana(a, 3), Rgb(246, 120, 120));

    a4.Pendiente = Falso;
    // A nonzero Prueba_Alarmas lights each window in its class colour, even for alarm 4, which is
    // neither active nor pending.
    j.p.Prueba_Alarmas = 5;
    a.Captura(j.p);
    for (int w = 0; w < 16; ++w) {
        const Alarma& al = j.p.Alarmas[Alarma_En_Ventana(j.p, w)];
        EXPECT_EQ(Fondo_Ventana(a, w), ui::Color_Rgb(Colores_Alarma[al.Clase])) << "window " << w;
    }
}

TEST(Anunciador, CadaTextoDeAlarmaCabeEnSuVentanaEnDosLineas) {
    Juego j;
    const QFontMetrics medida(ui::Letra_Pequena(6.75));
    // The text box is the window less 3 pixels on each side and 1 at top and bottom; measuring in
    // a 1000-high rectangle leaves the wrapped height free to be compared.
    const QRect hueco = ui::Anunciador::Ventana(0).adjusted(3, 1, -3, -1);
    for (int16_t n = 1; n <= Numero_Alarmas; ++n) {
        const QString texto = ui::Texto_Qt(j.p.Alarmas[n].Texto);
        ASSERT_FALSE(texto.isEmpty()) << n;
        const QRect r = medida.boundingRect(QRect(0, 0, hueco.width(), 1000),
                                            Qt::AlignCenter | Qt::TextWordWrap, texto);
        EXPECT_LE(r.width(), hueco.width()) << texto.toStdString();
        EXPECT_LE(r.height(), hueco.height()) << texto.toStdString();
    }
    // And the caption is printed: black strokes on a lit window.
    j.p.Prueba_Alarmas = 5;
    ui::Anunciador a;
    a.Captura(j.p);
    const QImage imagen = a.grab().toImage();
    for (int w = 0; w < 16; ++w) {
        const QRect v = ui::Anunciador::Ventana(w);
        int negros = 0;
        for (int y = v.top(); y <= v.bottom(); ++y) {
            for (int x = v.left(); x <= v.right(); ++x) {
                negros += imagen.pixelColor(x, y) == QColor(0, 0, 0) ? 1 : 0;
            }
        }
        EXPECT_GT(negros, 40) << "window " << w;
        // Kept inside its window: its edges carry no stroke of its own or a neighbour's.
        for (int x = v.left(); x <= v.right(); ++x) {
            EXPECT_NE(imagen.pixelColor(x, v.top()), QColor(0, 0, 0)) << "window " << w;
            EXPECT_NE(imagen.pixelColor(x, v.bottom()), QColor(0, 0, 0)) << "window " << w;
        }
    }
}

// Page n's frame starts at x 8 × (n − 1) + 3 and covers rows 1 to 20 and 32 columns; the last
// three checks fall just outside it.
TEST(Resumen_Alarmas, ElMarcoRojoMide32Por20) {
    Juego j;
    Ejecutor_Prueba e(j);
    j.p.Pagina_Alarmas = 5; // left edge at 8 x 4 + 3 = 35
    ui::Resumen_Alarmas r(j.p, e);
    r.Captura();
    EXPECT_EQ(Pixel(r, 35, 1), Rgb(255, 0, 0));
    EXPECT_EQ(Pixel(r, 35, 20), Rgb(255, 0, 0));
    EXPECT_EQ(Pixel(r, 35 + 31, 20), Rgb(255, 0, 0));
    EXPECT_NE(Pixel(r, 35, 21), Rgb(255, 0, 0));
    EXPECT_NE(Pixel(r, 35 + 32, 10), Rgb(255, 0, 0));
    EXPECT_NE(Pixel(r, 34, 10), Rgb(255, 0, 0));
}

TEST(Resumen_Alarmas, UnaPulsacionMueveElMarcoRojoALaPaginaElegida) {
    Juego j;
    Ejecutor_Prueba e(j);
    ui::Resumen_Alarmas r(j.p, e);
    r.Captura();
    EXPECT_EQ(Pixel(r, 3, 11), Rgb(255, 0, 0)); // page 1: left edge at x 3
    Pulsa_Raton(&r, QPoint(100, 12));           // Int(100 / 8.25) = 12
    EXPECT_EQ(j.p.Pagina_Alarmas, 12);
    EXPECT_EQ(Pixel(r, 91, 11), Rgb(255, 0, 0));
    EXPECT_EQ(Pixel(r, 91 + 31, 11), Rgb(255, 0, 0));
    EXPECT_NE(Pixel(r, 3, 11), Rgb(255, 0, 0));
    Pulsa_Raton(&r, QPoint(290, 12)); // Int(290 / 8.25) = 35, limited to 33
    EXPECT_EQ(j.p.Pagina_Alarmas, 33);
    EXPECT_EQ(Pixel(r, 259, 11), Rgb(255, 0, 0));
}

TEST(Resumen_Alarmas, LosBloquesMuestranCadaAlarmaEnSuSitio) {
    Juego j;
    Ejecutor_Prueba e(j);
    j.p.Alarmas[36].Activa = Verdadero; // strip 0, column 36
    j.p.Alarmas[36].Pendiente = Falso;
    j.p.Alarmas[37].Activa = Falso; // strip 1, column 1
    j.p.Alarmas[37].Pendiente = Falso;
    ui::Resumen_Alarmas r(j.p, e);
    r.Captura();
    EXPECT_EQ(Pixel(r, 8 * 35 + 4, 4), Rgb(255, 0, 255));
    EXPECT_EQ(Pixel(r, 8 * 35 + 10, 6), Rgb(255, 0, 255));
    // Column 36 starts at 8 × 35 + 4 = 284, and x 291 is the black gap after the block.
    EXPECT_EQ(Pixel(r, 8 * 35 + 11, 5), Rgb(0, 0, 0));
    EXPECT_EQ(Pixel(r, 4, 8), Rgb(64, 64, 64));
}

} // namespace
} // namespace brasalia::prueba
