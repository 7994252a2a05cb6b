// The kept faces of the kit look exactly as the widgets they stand for.

#include "ayudas_ui.h"
#include "ui/kit/cara_guardada.h"
#include "ui/kit/estilo.h"
#include "ui/kit/rotulo.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace brasalia::prueba {
namespace {

// Puts a plain Qt button and a Cara_Guardada of the same type side by side, each on its own black
// background with white text. It gives both the same font and a 100 × 15 geometry and grabs each
// one while unchecked, checked, and unchecked again. Each pair of grabs must match within 2 per
// channel, and fewer than one pixel in twenty may differ at all; for 100 × 15 that is under 75.
template <class Base> void Igual_Que_El_Original(const QString& texto) {
    // Apart, so that two option buttons do not exclude each other.
    QWidget fondos[2];
    for (QWidget& fondo : fondos) {
        fondo.resize(120, 40);
        QPalette paleta = fondo.palette();
        paleta.setColor(QPalette::Window, Qt::black);
        paleta.setColor(QPalette::WindowText, Qt::white);
        fondo.setPalette(paleta);
    }
    Base original(texto, &fondos[0]);
    ui::Cara_Guardada<Base> guardada(texto, &fondos[1]);
    for (QAbstractButton* b :
         {static_cast<QAbstractButton*>(&original), static_cast<QAbstractButton*>(&guardada)}) {
        b->setFont(ui::Letra_Pequena(6.75));
        b->setGeometry(0, 0, 100, 15);
    }
    // The final unchecked pass checks that the kept face follows a change back and does not keep
    // showing its checked picture.
    for (bool marcado : {false, true, false}) {
        original.setChecked(marcado);
        guardada.setChecked(marcado);
        // The same pixels, but for a rounding step where a smoothed edge is blended twice.
        const QImage a = guardada.grab().toImage();
        const QImage b = original.grab().toImage();
        ASSERT_EQ(a.size(), b.size());
        int distintos = 0;
        int peor = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const QColor p = a.pixelColor(x, y);
                const QColor q = b.pixelColor(x, y);
                // d is the largest single channel gap. A pixel that is 1 off in red and 2 off in
                // blue therefore counts as 2.
                const int d =
                    std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                              std::abs(p.blue() - q.blue())});
                distintos += d > 0 ? 1 : 0;
                peor = std::max(peor, d);
            }
        }
        EXPECT_LE(peor, 2) << texto.toStdString() << " " << marcado;
        EXPECT_LT(distintos, a.width() * a.height() / 20) << texto.toStdString();
    }
}

TEST(Kit, LasOpcionesYCasillasGuardadasSeVenComoLasDeQt) {
    Igual_Que_El_Original<QRadioButton>(QStringLiteral("NUMERICO"));
    Igual_Que_El_Original<QCheckBox>(QStringLiteral("BARRAS"));
}

TEST(Kit, ElRotuloGuardadoSigueASuTextoYSuColor) {
    ui::Rotulo r(QStringLiteral("VALOR"));
    r.setFont(ui::Letra_Pequena(6.75));
    r.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    r.resize(75, 15);
    // Counts the pixels exactly equal to the colour and notes the leftmost column where one
    // appears. When none appears, that column stays at the image width.
    const auto tinta = [&r](const QColor& color) {
        const QImage imagen = r.grab().toImage();
        int n = 0;
        int izquierda = imagen.width();
        for (int y = 0; y < imagen.height(); ++y) {
            for (int x = 0; x < imagen.width(); ++x) {
                if (imagen.pixelColor(x, y) == color) {
                    ++n;
                    izquierda = std::min(izquierda, x);
                }
            }
        }
        return std::pair{n, izquierda};
    };
    QPalette paleta = r.palette();
    paleta.setColor(QPalette::WindowText, Qt::red);
    r.setPalette(paleta);
    const auto [rojo, desde] = tinta(Qt::red);
    EXPECT_GT(rojo, 10);
    // With right alignment in a box 75 wide, the short text must start past x 30.
    EXPECT_GT(desde, 30) << "right-aligned";
    r.setText(QStringLiteral("12.50 %"));
    EXPECT_LT(tinta(Qt::red).second, desde) << "a longer text starts further left";
    paleta.setColor(QPalette::WindowText, Qt::yellow);
    r.setPalette(paleta);
    // After the switch to yellow, no red pixel may remain, so the label must redraw with its new
    // palette.
    EXPECT_EQ(tinta(Qt::red).first, 0);
    EXPECT_GT(tinta(Qt::yellow).first, 10);
}

} // namespace
} // namespace brasalia::prueba
