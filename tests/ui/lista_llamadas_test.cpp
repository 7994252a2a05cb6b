// The request list on the top panel: its place, colours and texts, shown only while
// the handset is lifted with no message, and a click that dials through the table.

#include "ayudas_ui.h"
#include "juego/solicitudes.h"
#include "ui/panel/lista_llamadas.h"
#include "ui/panel/panel_superior.h"

#include <QLabel>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace brasalia::prueba {
namespace {

class Lista : public testing::Test {
protected:
    Lista() {
        Vacia_Llamadas(p);
        panel.show();
        panel.Refresca();
    }
    Juego j;
    Planta& p = j.p;
    Ejecutor_Prueba ejecutor{j};
    ui::Panel_Superior panel{p, ejecutor};
    ui::Lista_Llamadas& lista = panel.Solicitudes();
};

TEST_F(Lista, EstaEnSuSitioConLosVeinticincoTextos) {
    EXPECT_EQ(lista.objectName(), QStringLiteral("List_Llamadas"));
    EXPECT_EQ(lista.geometry().topLeft(), QPoint(476, 47));
    EXPECT_EQ(lista.geometry().bottom(), panel.height() - 1);
    EXPECT_LE(lista.geometry().right(), panel.width() - 1);
    ASSERT_EQ(lista.count(), Numero_Solicitudes);
    EXPECT_EQ(lista.item(0)->text(), QStringLiteral("PEDIDO DE FUEL"));
    EXPECT_EQ(lista.item(16)->text(), QStringLiteral("AVISA PRECIO LABORAT."));
    EXPECT_EQ(lista.item(24)->text(), QStringLiteral("SALIR DE REGULACION"));
}

TEST_F(Lista, SeAbreAlDescolgarSinMensajeYSeCierraAlColgar) {
    EXPECT_FALSE(lista.isVisible());
    j.Pulsa("C_Telefono");
    panel.Refresca();
    ASSERT_TRUE(lista.isVisible());
    // Black background and green text.
    const QImage imagen = lista.grab().toImage();
    EXPECT_EQ(imagen.pixelColor(lista.width() - 20, lista.height() - 4), Rgb(0, 0, 0));
    const QRect primera = lista.visualItemRect(lista.item(0));
    int verdes = 0;
    for (int y = primera.top(); y <= primera.bottom(); ++y) {
        for (int x = primera.left(); x <= primera.right(); ++x) {
            const QColor c = imagen.pixelColor(x, y);
            verdes += c.green() > 150 && c.red() < 60 && c.blue() < 60 ? 1 : 0;
        }
    }
    EXPECT_GT(verdes, 20) << "the first item is written in green";
    // It lies over the lamp-test and help buttons.
    const QPoint centro = lista.geometry().center();
    EXPECT_EQ(panel.childAt(centro)->parentWidget(), &lista);
    j.Pulsa("C_Telefono");
    panel.Refresca();
    EXPECT_FALSE(lista.isVisible());
}

// Readable: letters of at least 11 pixels, each request whole on one line, and the
// ones that do not fit reached by a scroll bar on view.
TEST_F(Lista, CadaSolicitudSeLeeEnUnaLinea) {
    j.Pulsa("C_Telefono");
    panel.Refresca();
    EXPECT_GE(lista.font().pixelSize(), 11);
    const QFontMetrics medida(lista.font());
    for (int i = 0; i < lista.count(); ++i) {
        const QRect r = lista.visualItemRect(lista.item(i));
        EXPECT_LT(r.height(), 2 * medida.height()) << i;
        EXPECT_LE(medida.horizontalAdvance(lista.item(i)->text()), lista.viewport()->width())
            << lista.item(i)->text().toStdString();
    }
    EXPECT_TRUE(lista.verticalScrollBar()->isVisible());
    EXPECT_GT(lista.verticalScrollBar()->maximum(), 0);
}

// Each opening starts at the top with nothing marked; a click on the scroll bar only
// scrolls; a click on a line orders that request and shows the call until its answer.
TEST_F(Lista, SeAbreArribaSinMarcaYSoloUnClicEnUnaLineaPide) {
    j.Pulsa("C_Telefono");
    panel.Refresca();
    lista.verticalScrollBar()->setValue(lista.verticalScrollBar()->maximum());
    Pulsa_Raton(lista.verticalScrollBar(), QPoint(4, 4));
    EXPECT_EQ(p.Llamando, 0) << "the scroll bar orders nothing";
    const QRect r = lista.visualItemRect(lista.item(22));
    ASSERT_TRUE(lista.viewport()->rect().contains(r.center()));
    Pulsa_Raton(lista.viewport(), r.center());
    EXPECT_NE(p.Llamando, 0);
    EXPECT_EQ(p.Llamada_Seleccionada, 22);
    panel.Refresca();
    EXPECT_FALSE(lista.isVisible());
    auto* llamada = panel.findChild<QLabel*>(QStringLiteral("L_Llamada"));
    ASSERT_NE(llamada, nullptr);
    EXPECT_FALSE(llamada->isHidden());
    EXPECT_EQ(llamada->text(), QStringLiteral("LLAMANDO: CAMBIAR CARGA"));
    EXPECT_GT(Cuenta_Color(panel.grab().toImage(), llamada->geometry(), Rgb(0, 255, 0)), 20);

    // Answered: the request waits for its decision.
    p.Llamando = Falso;
    p.Respuesta_Pendiente = Verdadero;
    p.Solicitud_Pendiente = 22;
    panel.Refresca();
    EXPECT_EQ(llamada->text(), QStringLiteral("EN CURSO: CAMBIAR CARGA"));
    p.Respuesta_Pendiente = Falso;
    panel.Refresca();
    EXPECT_TRUE(llamada->isHidden());

    // Opened again: at the top, nothing marked.
    j.Pulsa("C_Telefono"); // hung up
    j.Pulsa("C_Telefono");
    panel.Refresca();
    ASSERT_TRUE(lista.isVisible());
    EXPECT_EQ(lista.verticalScrollBar()->value(), 0);
    EXPECT_EQ(lista.currentRow(), -1);
    EXPECT_TRUE(lista.selectedItems().isEmpty());
    EXPECT_EQ(lista.indexAt(QPoint(5, 2)).row(), 0) << "the first request is the top line";
}

} // namespace
} // namespace brasalia::prueba
