// The request list on the top panel: its place, colours and texts, shown only while
// the handset is lifted with no message, and a click that dials through the table.

#include "ayudas_ui.h"
#include "juego/solicitudes.h"
#include "ui/panel/lista_llamadas.h"
#include "ui/panel/panel_superior.h"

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
    EXPECT_EQ(lista.geometry(), QRect(476, 47, 125, 154));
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

TEST_F(Lista, UnClicEnUnElementoMarcaEsaSolicitud) {
    j.Pulsa("C_Telefono");
    panel.Refresca();
    const QRect r = lista.visualItemRect(lista.item(3));
    Pulsa_Raton(lista.viewport(), r.center());
    EXPECT_NE(p.Llamando, 0);
    EXPECT_EQ(p.Llamada_Seleccionada, 3);
    panel.Refresca();
    EXPECT_FALSE(lista.isVisible());
    EXPECT_EQ(lista.currentRow(), 3);
}

} // namespace
} // namespace brasalia::prueba
