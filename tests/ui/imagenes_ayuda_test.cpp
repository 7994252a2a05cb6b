#include "ui/ayuda/imagenes_ayuda.h"

#include <QImage>

#include <gtest/gtest.h>

namespace brasalia::ui {
namespace {

int Pixeles_Encendidos(const QPixmap& p) {
    const QImage imagen = p.toImage();
    int n = 0;
    for (int y = 0; y < imagen.height(); ++y) {
        for (int x = 0; x < imagen.width(); ++x) {
            n += imagen.pixelColor(x, y) != QColor(0, 0, 0) ? 1 : 0;
        }
    }
    return n;
}

TEST(Ayudas, LasTreintaYCuatroTienenSuTamanoYDibujo) {
    for (int n = 0; n < Numero_Ayudas; ++n) {
        const QPixmap p = Dibuja_Ayuda(n);
        EXPECT_EQ(p.width(), 313) << n;
        EXPECT_EQ(p.height(), 177) << n;
        // A sketch and several lines of text, not an empty frame.
        EXPECT_GT(Pixeles_Encendidos(p), 2000) << n;
    }
    EXPECT_NE(Dibuja_Ayuda(0).toImage(), Dibuja_Ayuda(1).toImage());
}

TEST(Ayudas, FueraDeRangoDaUnaImagenNegraVacia) {
    for (int n : {-1, 34, 1000}) {
        const QPixmap p = Dibuja_Ayuda(n);
        EXPECT_EQ(p.size(), QSize(313, 177));
        EXPECT_EQ(Pixeles_Encendidos(p), 0) << n;
    }
}

} // namespace
} // namespace brasalia::ui
