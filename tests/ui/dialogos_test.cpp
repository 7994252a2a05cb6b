/*
 * Checks the game's dialog boxes and screen buttons by building each widget under Qt and reading
 * back its titles, sizes, geometry, palette colours and drawn pixels. Rotulo_Con finds a label by
 * its exact text, and Pixeles_Azulados counts bluish pixels in a grabbed button image, so the
 * default button can be told apart by its frame. The question test answers a modal box through a
 * zero-delay timer that fires inside the box's own event loop, which lets it reply to a dialog
 * that blocks the call that opened it. When the Spanish translation is present, the translation
 * test removes the translator it installed and puts back the default locale it saved.
 */
#include "ayudas_ui.h"
#include "ui/ayuda/dialogo_ayuda.h"
#include "ui/ayuda/imagenes_ayuda.h"
#include "ui/dialogo_acerca.h"
#include "ui/panel/botones_pantallas.h"
#include "ui/plataforma_qt.h"
#include "ui/traducciones.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

namespace brasalia::prueba {
namespace {

// Searches all descendant labels and returns the first whose text equals texto exactly.
QLabel* Rotulo_Con(QWidget& w, const QString& texto) {
    for (QLabel* l : w.findChildren<QLabel*>()) {
        if (l->text() == texto) {
            return l;
        }
    }
    // Returns nullptr when no label matches, so callers assert on the result before they use it.
    return nullptr;
}

TEST(Acerca, CaptionTamanoYTextos) {
    ui::Dialogo_Acerca acerca;
    EXPECT_EQ(acerca.windowTitle(), QStringLiteral("Acerca de ..."));
    // 3855 x 3990 twips, fixed.
    EXPECT_EQ(acerca.minimumSize(), QSize(257, 266));
    // Equal minimum and maximum sizes pin the box to a single size, so it cannot be resized.
    EXPECT_EQ(acerca.maximumSize(), QSize(257, 266));
    EXPECT_EQ(acerca.palette().color(QPalette::Window), QColor(0, 0, 0));

    QLabel* nombre = Rotulo_Con(acerca, QStringLiteral("Brasalia"));
    ASSERT_NE(nombre, nullptr);
    EXPECT_TRUE(nombre->font().bold());
    EXPECT_NE(Rotulo_Con(acerca, QStringLiteral("V 4.0")), nullptr);
    // No invitation to a web page the box cannot open.
    for (QLabel* l : acerca.findChildren<QLabel*>()) {
        EXPECT_FALSE(l->text().contains(QStringLiteral("página"))) << l->text().toStdString();
    }
    auto* consejo = acerca.findChild<QLabel*>(QStringLiteral("L_Consejo"));
    ASSERT_NE(consejo, nullptr);
    EXPECT_TRUE(consejo->text().contains(QStringLiteral("\"?\"")));
    // Where "Guarda Datos" writes the game.
    auto* partida = acerca.findChild<QLabel*>(QStringLiteral("L_Partida"));
    ASSERT_NE(partida, nullptr);
    EXPECT_TRUE(partida->text().startsWith(QStringLiteral("Las partidas se guardan en:")));
    EXPECT_TRUE(partida->text().endsWith(QStringLiteral("Brasalia40.DAT")));
    // Light red, and wholly inside the box.
    const QColor rojo = consejo->palette().color(QPalette::WindowText);
    EXPECT_EQ(rojo.red(), 255);
    // A green above 64 and equal to blue gives a pale red rather than pure red: 255,128,128
    // passes, 255,0,0 does not.
    EXPECT_GT(rojo.green(), 64);
    EXPECT_EQ(rojo.green(), rojo.blue());
    for (QLabel* l : acerca.findChildren<QLabel*>()) {
        EXPECT_TRUE(acerca.rect().contains(l->geometry())) << l->text().toStdString();
        // Only wrapped, non-empty labels are checked. heightForWidth at the label's own width
        // gives the height its wrapped text needs, and a larger value would clip the last lines.
        if (l->wordWrap() && !l->text().isEmpty()) {
            EXPECT_LE(l->heightForWidth(l->width()), l->height()) << l->text().toStdString();
        }
    }
}

TEST(Ayuda, CaptionTamanoYDibujoCentrado) {
    ui::Dialogo_Ayuda ayuda;
    EXPECT_EQ(ayuda.windowTitle(), QStringLiteral("AYUDA"));
    // 5130 x 3150 twips, fixed, black.
    EXPECT_EQ(ayuda.minimumSize(), QSize(342, 210));
    EXPECT_EQ(ayuda.maximumSize(), QSize(342, 210));
    ayuda.Ayudar(7);
    // After Ayudar(7) the dialog reports picture 7 through Imagen.
    EXPECT_EQ(ayuda.Imagen(), 7);
    auto* dibujo = ayuda.findChild<QLabel*>(QStringLiteral("Imagen_Ayuda"));
    ASSERT_NE(dibujo, nullptr);
    EXPECT_EQ(dibujo->size(), QSize(ui::Ancho_Ayuda, ui::Alto_Ayuda));
    // Equal centres mean the picture is centred both across and down the box.
    EXPECT_EQ(dibujo->geometry().center(), ayuda.rect().center());
    // A pixel near the corner, outside the picture, shows the black background.
    EXPECT_EQ(Pixel(ayuda, 2, 2), Rgb(0, 0, 0));
}

TEST(Botones_Pantallas, CatorceBotonesEnDosFilasConSusConsejos) {
    // Each case pairs a button index with its tooltip and its cell in a grid of 35-pixel squares.
    // Seven columns take 245 of the 247 pixels of width.
    struct Caso {
        int indice;
        const char* consejo;
        int columna;
        int fila;
    };
    const Caso casos[] = {
        {0, "CALDERA Y COMBUSTIBLES", 0, 0},
        {1, "CONDENSADO Y AGUA ALIMENTACION (AC)", 1, 0},
        {2, "VAPOR Y EXTRACCIONES", 2, 0},
        {3, "REFRIGERACION (RA) (RH)", 3, 0},
        {4, "TURBINA Y ALTERNADOR (AE) (AT)", 4, 0},
        {5, "VENTILADORES", 0, 1},
        {6, "DESULFURADORA", 1, 1},
        {7, "ELECTROFILTROS Y CENIZA", 2, 1},
        {8, "CARBONEO", 3, 1},
        {9, "ESCORIADO Y SOPLADO", 4, 1},
        {10, "LABORATORIO (AD) (AF)", 5, 1},
        {11, "ANALIZA EL HISTORIAL DE ALARMAS", 5, 0},
        {12, "PARTES DE MANTENIMIENTO", 6, 0},
        {13, "BALANCE ECONOMICO", 6, 1},
    };
    Juego j;
    Ejecutor_Prueba e{j};
    ui::Botones_Pantallas botones(e);
    EXPECT_EQ(botones.size(), QSize(247, 70)); // 3705 twips wide, two rows of 525
    for (const Caso& c : casos) {
        QAbstractButton* b = botones.Boton(c.indice);
        EXPECT_EQ(b->toolTip(), QString::fromLatin1(c.consejo));
        // 525 twips are 35 pixels.
        EXPECT_EQ(b->geometry(), QRect(35 * c.columna, 35 * c.fila, 35, 35)) << c.indice;
        // Clicking a button must set Pantalla_Actual to the same index used to fetch that button.
        b->click();
        EXPECT_EQ(j.p.Pantalla_Actual, c.indice);
    }
}

// Bluish pixels of a button's picture: the style's frame of the default button.
int Pixeles_Azulados(const QImage& imagen) {
    int n = 0;
    for (int y = 0; y < imagen.height(); ++y) {
        for (int x = 0; x < imagen.width(); ++x) {
            const QColor c = imagen.pixelColor(x, y);
            // A pixel counts when its blue exceeds its red by more than 60. For example 60,90,200
            // counts (140 over), while a grey 200,200,200 does not.
            n += c.blue() - c.red() > 60 ? 1 : 0;
        }
    }
    return n;
}

TEST(Pregunta, SiYNoConNoPorDefectoYEnterNoParaNada) {
    const auto caja = ui::Crea_Caja_Pregunta(nullptr, "PARAR BOMBA FUEL",
                                             "¿REALMENTE QUIERES PARAR LA BOMBA DE FUEL?");
    EXPECT_EQ(caja->windowTitle(), QStringLiteral("PARAR BOMBA FUEL"));
    EXPECT_EQ(caja->button(QMessageBox::Yes)->text(), QStringLiteral("Sí"));
    EXPECT_EQ(caja->button(QMessageBox::No)->text(), QStringLiteral("No"));
    // Asserted before it is dereferenced below.
    ASSERT_NE(caja->defaultButton(), nullptr);
    EXPECT_EQ(caja->defaultButton()->text(), QStringLiteral("No"));
    // Escape maps to No as well, so closing the box from the keyboard never confirms.
    EXPECT_EQ(caja->escapeButton(), caja->button(QMessageBox::No));
    // The default button is the one drawn with the highlighted frame.
    caja->show();
    const int en_no = Pixeles_Azulados(caja->button(QMessageBox::No)->grab().toImage());
    const int en_si = Pixeles_Azulados(caja->button(QMessageBox::Yes)->grab().toImage());
    // More than 40 bluish pixels on No and none on Yes show that No alone carries the default
    // frame.
    EXPECT_GT(en_no, 40);
    EXPECT_EQ(en_si, 0);
    caja->hide();

    // Through the game's platform: Enter answers No, so nothing stops.
    QWidget ventana;
    ui::Plataforma_Qt plataforma(&ventana);
    QString vista;
    // Pregunta blocks in the modal box's event loop, so the reply is queued first. The zero-delay
    // timer fires inside that loop, records the box's title and sends Return to the active modal
    // widget.
    QTimer::singleShot(0, [&vista] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        vista = modal->windowTitle();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(modal, &enter);
    });
    // Return presses the default button No, so Pregunta must return false.
    EXPECT_FALSE(plataforma.Pregunta("PARAR MOLINO", "¿REALMENTE QUIERES PARAR EL MOLINO?"));
    EXPECT_EQ(vista, QStringLiteral("PARAR MOLINO"));
}

TEST(Traducciones, LosDialogosDeQtHablanEspanolSiElSistemaLoTrae) {
    const QString archivo =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_es.qm");
    // Saved so the default locale can be put back at the end.
    const QLocale antes;
    QTranslator* traductor = ui::Instala_Traducciones(*QCoreApplication::instance());
    // When qtbase_es.qm is missing from Qt's translations directory, installing must yield
    // nullptr, and the test is skipped rather than failed.
    if (!QFileInfo::exists(archivo)) {
        EXPECT_EQ(traductor, nullptr);
        GTEST_SKIP() << "no Spanish translation of Qt on this system";
    }
    ASSERT_NE(traductor, nullptr);
    // A string from Qt's own platform theme shows that Qt's built-in dialog texts are now Spanish,
    // not only the game's.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    // Removing and deleting the translator, and then resetting the locale, leave the application
    // as it was before this test.
    QCoreApplication::removeTranslator(traductor);
    delete traductor;
    QLocale::setDefault(antes);
}

} // namespace
} // namespace brasalia::prueba
