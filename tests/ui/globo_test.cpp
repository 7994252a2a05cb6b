/*
 * Tests the message balloon: how Lineas_Globo splits a message into lines using the balloon font's
 * metrics, and where the Globo widget paints that text. The splitting tests check that the joined
 * lines give back the exact text, that each line measures under 200 pixels, and where long words
 * and runs of blanks end up. The drawing tests grab the widget over a black background and use
 * Filas_Blancas to find which rows, and how far to the left, carry near-white text pixels. They
 * then compare those rows with the font's ascent, cap height and line height.
 */
#include "ayudas_ui.h"
#include "economy/mensajes.h"
#include "ui/kit/estilo.h"
#include "ui/panel/globo.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <cmath>

namespace brasalia::ui {
namespace {

// Wraps measured with the balloon's face; it must have Arial's metrics.
QFontMetricsF Medida_Globo() {
    // QFontInfo reports the family actually matched, which can differ from the one requested. A
    // face with other metrics would move every break asserted below.
    const QFontInfo info(Letra_Globo());
    EXPECT_TRUE(info.family() == QStringLiteral("Arial") ||
                info.family() == QStringLiteral("Liberation Sans"))
        << info.family().toStdString();
    return QFontMetricsF(Letra_Globo());
}

TEST(Globo, ElMensaje303SeParteSinPerderNadaYPorDebajoDe200Pixeles) {
    const QString texto = Texto_Qt(Texto_Mensaje(303));
    const QFontMetricsF medida = Medida_Globo();
    const QStringList lineas = Lineas_Globo(texto, medida);
    // Joining with no separator must rebuild the text exactly, so no blank or character is dropped
    // or added at the breaks.
    EXPECT_EQ(lineas.join(QString()), texto);
    for (const QString& l : lineas) {
        // The advance is rounded, so a line of 199.6 pixels counts as 200 and fails.
        EXPECT_LT(std::lround(medida.horizontalAdvance(l)), 200) << l.toStdString();
    }
    EXPECT_EQ(lineas, (QStringList{QStringLiteral("Le avisamos que el precio del Carbón "),
                                   QStringLiteral("ha alcanzado un valor menor del 40% "),
                                   QStringLiteral("en el mercado.     - Fin del aviso - ")}));
}

TEST(Globo, LasTiradasLargasDeBlancosDejanSoloElCierreEnLaUltimaLinea) {
    const QFontMetricsF medida = Medida_Globo();
    // Each listed message must end with its closing words alone on the last line, and a full stop
    // must end the line before it.
    for (int n : {307, 309, 310, 311, 312, 313, 350}) {
        const QStringList lineas = Lineas_Globo(Texto_Qt(Texto_Mensaje(n)), medida);
        // Message 350 closes with a signature instead of the usual end notice.
        const QString cierre =
            n == 350 ? QStringLiteral("- Quelmor.") : QStringLiteral("- Fin del aviso -");
        EXPECT_EQ(lineas.last().trimmed(), cierre) << n;
        // trimmed drops the trailing blanks, so the full stop must be the last visible character
        // of the line before the closing.
        EXPECT_TRUE(lineas[lineas.size() - 2].trimmed().endsWith(QLatin1Char('.'))) << n;
    }
}

TEST(Globo, UnTextoCortoVaEnUnaSolaLinea) {
    const QFontMetricsF medida(Letra_Globo());
    // A short text comes back as one unchanged line, with its trailing blank kept.
    EXPECT_EQ(Lineas_Globo(QStringLiteral("Hola a todos. "), medida),
              QStringList{QStringLiteral("Hola a todos. ")});
}

TEST(Globo, UnaPalabraQueNoCabeEsperaALaSiguienteLinea) {
    const QFontMetricsF medida(Letra_Globo());
    const QString largo(60, QLatin1Char('m'));
    // The long word does not fit after "a ", so "a " is printed first; the word then
    // goes, with the next one, to the last line.
    const QStringList l =
        Lineas_Globo(QStringLiteral("a ") + largo + QStringLiteral(" b "), medida);
    // At least two lines are required, because the short first word cannot share a line with the
    // long one.
    ASSERT_GE(l.size(), 2);
    EXPECT_EQ(l.first(), QStringLiteral("a "));
    // The oversized word is kept whole: the joined lines still rebuild the full text.
    EXPECT_EQ(l.join(QString()), QStringLiteral("a ") + largo + QStringLiteral(" b "));
}

// Rows of the balloon holding a white text pixel, top to bottom (the balloon's
// outline is a duller 210, 210, 230).
std::vector<int> Filas_Blancas(QWidget& globo, int* izquierda = nullptr) {
    // Alone, the corners outside the bubble would show the light default window.
    QPalette negro = globo.palette();
    negro.setColor(QPalette::Window, Qt::black);
    globo.setPalette(negro);
    // With autoFillBackground the widget paints its palette's Window colour behind itself, so the
    // grab shows black corners.
    globo.setAutoFillBackground(true);
    const QImage imagen = globo.grab().toImage();
    std::vector<int> filas;
    // x_min starts at the image width and stays there when no white pixel is found.
    int x_min = imagen.width();
    for (int y = 0; y < imagen.height(); ++y) {
        bool blanca = false;
        for (int x = 0; x < imagen.width(); ++x) {
            const QColor c = imagen.pixelColor(x, y);
            // Requiring all three channels above 230 picks out the white text and leaves out the
            // 210,210,230 outline.
            if (c.red() > 230 && c.green() > 230 && c.blue() > 230) {
                blanca = true;
                x_min = std::min(x_min, x);
            }
        }
        if (blanca) {
            filas.push_back(y);
        }
    }
    // izquierda is optional; callers that need only the rows pass nothing.
    if (izquierda != nullptr) {
        *izquierda = x_min;
    }
    return filas;
}

TEST(Globo, ElTextoEmpiezaEn15y12YCadaLineaBaja7PixelesMasQueSuAltura) {
    prueba::Juego j;
    j.p.Mostrar_Mensaje = Verdadero;
    // Message 350 is long enough to need two lines, which the spacing check below relies on.
    j.p.Mensaje_Actual = 350;
    Globo globo;
    globo.Refresca(j.p);
    ASSERT_FALSE(globo.isHidden());
    ASSERT_GE(globo.Lineas().size(), 2);
    int izquierda = 0;
    const std::vector<int> filas = Filas_Blancas(globo, &izquierda);
    ASSERT_FALSE(filas.empty());
    const QFontMetricsF medida(Letra_Globo());
    // The leftmost white pixel must lie from 15 to 17, allowing a pixel or two for where the first
    // glyph's ink begins.
    EXPECT_GE(izquierda, 15);
    EXPECT_LE(izquierda, 17);
    // The first line's capitals start a little below y = 12.
    const int tope = filas.front();
    EXPECT_GE(tope, 12);
    // The first white row must lie between y 12 and 12 plus the rounded gap between ascent and cap
    // height, plus one, because capitals begin that far below the line's top.
    EXPECT_LE(tope, 12 + std::lround(medida.ascent() - medida.capHeight()) + 1);
    // The second line starts height + 7 further down.
    const int segunda = static_cast<int>(std::lround(tope + medida.height() + 7));
    // The check allows one pixel either way for rounding.
    const bool hay = std::find_if(filas.begin(), filas.end(), [&](int y) {
                         return y >= segunda - 1 && y <= segunda + 1;
                     }) != filas.end();
    EXPECT_TRUE(hay);
    // No white rows may fall between the bottom of the first line and the top of the second, so
    // the 7 extra pixels are really blank.
    EXPECT_TRUE(std::none_of(filas.begin(), filas.end(),
                             [&](int y) { return y > tope + medida.height() && y < segunda - 1; }));
}

TEST(Globo, NingunMensajeSeSaleDelGlobo) {
    prueba::Juego j;
    j.p.Mostrar_Mensaje = Verdadero;
    Globo globo;
    for (int n = 0; n <= 350; ++n) {
        // Message numbers with empty text are skipped, since they draw nothing to measure.
        if (Texto_Mensaje(n).empty()) {
            continue;
        }
        j.p.Mensaje_Actual = static_cast<int16_t>(n);
        globo.Refresca(j.p);
        const std::vector<int> filas = Filas_Blancas(globo);
        ASSERT_FALSE(filas.empty()) << n;
        // Clear of the balloon's tail, which takes the bottom 22 pixels.
        EXPECT_LT(filas.back(), globo.height() - 22) << "message " << n;
    }
}

} // namespace
} // namespace brasalia::ui
