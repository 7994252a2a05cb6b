/*
 * Tests the help pictures drawn by Dibuja_Ayuda and the help dialog that shows them. Two pixel
 * helpers read the drawn images: Pixeles_Encendidos counts every pixel that is not black, and
 * Renglones measures the height of each run of rows holding light ink inside a text box, one run
 * per text line. The tests check each picture's size, that every text box from Textos_Ayuda lies
 * inside the picture and holds its wrapped text, and how tall and how widely spread the drawn text
 * is. They also check what indices out of range produce, and that a click anywhere closes the
 * dialog.
 */
#include "ayudas_ui.h"
#include "ui/ayuda/dialogo_ayuda.h"
#include "ui/ayuda/imagenes_ayuda.h"

#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

namespace brasalia::prueba {
namespace {

using ui::Alto_Ayuda;
using ui::Ancho_Ayuda;
using ui::Numero_Ayudas;

int Pixeles_Encendidos(const QPixmap& p) {
    const QImage imagen = p.toImage();
    int n = 0;
    for (int y = 0; y < imagen.height(); ++y) {
        for (int x = 0; x < imagen.width(); ++x) {
            // Any pixel that is not exactly black counts, anti-aliased edges included.
            n += imagen.pixelColor(x, y) != QColor(0, 0, 0) ? 1 : 0;
        }
    }
    return n;
}

// Heights of the runs of rows holding light ink inside a box: one run a text line.
std::vector<int> Renglones(const QImage& imagen, const QRect& caja) {
    std::vector<int> altos;
    int alto = 0;
    // The loop runs one row past the box's bottom, so a run that touches the last row is still
    // closed and recorded.
    for (int y = caja.top(); y <= caja.bottom() + 1; ++y) {
        bool tinta = false;
        // The inner loop stops at the first light pixel and skips the extra row entirely, so that
        // row always ends an open run.
        for (int x = caja.left(); x <= caja.right() && y <= caja.bottom() && !tinta; ++x) {
            // Lightness runs from 0 to 255: white text at 255 counts as ink, a mid grey at 128
            // does not.
            tinta = imagen.pixelColor(x, y).lightness() > 140;
        }
        if (tinta) {
            ++alto;
        } else if (alto > 0) {
            altos.push_back(alto);
            alto = 0;
        }
    }
    return altos;
}

TEST(Ayudas, LasTreintaYCuatroTienenSuTamanoYSusTextosCabenEnteros) {
    const QFontMetrics medida(ui::Letra_Ayuda(false));
    const QRect imagen(0, 0, Ancho_Ayuda, Alto_Ayuda);
    for (int n = 0; n < Numero_Ayudas; ++n) {
        const QPixmap p = ui::Dibuja_Ayuda(n);
        EXPECT_EQ(p.size(), QSize(313, 177)) << n;
        for (const ui::Texto_Ayuda& t : ui::Textos_Ayuda(n)) {
            EXPECT_TRUE(imagen.contains(t.Caja)) << n;
            // boundingRect with word wrap gives the height the text needs at the box's width. A
            // height greater than the box would clip the text.
            const QRect ocupa = medida.boundingRect(t.Caja, Qt::TextWordWrap, t.Texto);
            EXPECT_LE(ocupa.height(), t.Caja.height()) << n << " " << t.Texto.toStdString();
        }
    }
    // Two indices must draw different images, which shows the index reaches the drawing.
    EXPECT_NE(ui::Dibuja_Ayuda(0).toImage(), ui::Dibuja_Ayuda(1).toImage());
}

// The body text is at least 11 pixels high, line by line, as drawn.
TEST(Ayudas, ElTextoMideAlMenosOnceAltoYLlenaLaImagen) {
    EXPECT_GE(ui::Letra_Ayuda(false).pixelSize(), 11);
    for (int n : {0, 1, 2, 33, 34, 35}) {
        const QImage imagen = ui::Dibuja_Ayuda(n).toImage();
        const auto textos = ui::Textos_Ayuda(n);
        ASSERT_FALSE(textos.empty()) << n;
        int mas_alto = 0;
        for (const ui::Texto_Ayuda& t : textos) {
            const auto renglones = Renglones(imagen, t.Caja);
            EXPECT_FALSE(renglones.empty()) << n;
            for (int alto : renglones) {
                // Each line must be at least 9 rows of ink and the tallest at least 11, because
                // lines without tall letters ink fewer rows.
                EXPECT_GE(alto, 9) << n << " " << t.Texto.toStdString();
                mas_alto = std::max(mas_alto, alto);
            }
        }
        EXPECT_GE(mas_alto, 11) << n;
        // The parts share the whole height below the title.
        EXPECT_GT(textos.back().Caja.bottom(), Alto_Ayuda - 12) << n;
        // More than 4000 lit pixels shows the picture is well filled.
        EXPECT_GT(Pixeles_Encendidos(ui::Dibuja_Ayuda(n)), 4000) << n;
    }
}

// Every area is in the game now: no picture says its controls are missing.
TEST(Ayudas, CadaImagenHablaDeSusMandos) {
    for (int n = 0; n < Numero_Ayudas; ++n) {
        for (const ui::Texto_Ayuda& t : ui::Textos_Ayuda(n)) {
            EXPECT_FALSE(t.Texto.contains(QStringLiteral("aún no"))) << n;
        }
    }
    // The top panel's picture speaks of the load buttons now that they exist.
    bool carga = false;
    for (const ui::Texto_Ayuda& t : ui::Textos_Ayuda(33)) {
        carga = carga || t.Texto.contains(QStringLiteral("150"));
    }
    EXPECT_TRUE(carga);
}

TEST(Ayudas, FueraDeRangoDaUnaImagenNegraVacia) {
    // Minus one, the first index past the range and a large index each give a picture of the usual
    // size with no lit pixel.
    for (int n : {-1, Numero_Ayudas, 1000}) {
        const QPixmap p = ui::Dibuja_Ayuda(n);
        EXPECT_EQ(p.size(), QSize(313, 177));
        EXPECT_EQ(Pixeles_Encendidos(p), 0) << n;
    }
}

TEST(Ayudas, UnClicEnCualquierSitioCierraLaVentana) {
    // The points are the centre, a spot near the top-left corner and a spot near the bottom-right
    // corner of the 342 x 210 box.
    for (QPoint donde : {QPoint(171, 105), QPoint(3, 3), QPoint(338, 206)}) {
        ui::Dialogo_Ayuda ayuda;
        ayuda.Ayudar(2);
        ayuda.show();
        ASSERT_TRUE(ayuda.isVisible());
        // The click goes to the child under the point, in that child's own coordinates, or to the
        // dialog itself where no child lies.
        QWidget* bajo = ayuda.childAt(donde);
        Pulsa_Raton(bajo != nullptr ? bajo : &ayuda,
                    bajo != nullptr ? bajo->mapFrom(&ayuda, donde) : donde);
        EXPECT_FALSE(ayuda.isVisible()) << donde.x() << "," << donde.y();
        // Closing by a click reports Rejected.
        EXPECT_EQ(ayuda.result(), QDialog::Rejected);
    }
}

} // namespace
} // namespace brasalia::prueba
