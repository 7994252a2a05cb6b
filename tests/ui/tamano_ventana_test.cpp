#include "ayudas_ui.h"
#include "juego/mini_pantallas.h"
#include "store/planta.h"
#include "ui/kit/pantalla_mimico.h"
#include "ui/menus_principales.h"
#include "ui/panel/mini_pantalla.h"
#include "ui/panel/panel_superior.h"
#include "ui/pantallas/combustibles/disposicion_combustibles.h"
#include "ui/pantallas/combustibles/pantalla_combustibles.h"
#include "ui/tamano_ventana.h"
#include "ui/ventana_principal.h"

#include <QAction>
#include <QGraphicsView>
#include <QSettings>

#include <gtest/gtest.h>

namespace brasalia::prueba {
namespace {

constexpr QSize Layout(840, 638);

QSize A_Escala(QSize s, int t) {
    return QSize((s.width() * t + 99) / 100, (s.height() * t + 99) / 100);
}

TEST(Tamano_Ventana, CadaTamanoEscalaLaVentanaEnteraYMarcaSuMenu) {
    ui::Ventana_Principal w{4242};
    w.show();
    for (const int t : ui::Tamanos) {
        w.Pon_Tamano(t);
        EXPECT_EQ(w.Tamano(), t);
        EXPECT_EQ(w.Vista().size(), A_Escala(Layout, t)) << t;
        EXPECT_EQ(w.centralWidget()->size(), A_Escala(Layout, t)) << t;
        EXPECT_EQ(w.Centro().size(), Layout) << t; // the layout keeps its own pixels
        auto* marca = w.findChild<QAction*>(QStringLiteral("Tamano_%1").arg(t));
        ASSERT_NE(marca, nullptr);
        EXPECT_TRUE(marca->isChecked()) << t;
    }
    // A size that is not offered falls back to the layout's own.
    w.Pon_Tamano(130);
    EXPECT_EQ(w.Tamano(), 100);
}

TEST(Tamano_Ventana, LasTeclasAmplianReducenYVuelvenAlNormal) {
    ui::Ventana_Principal w{4242};
    w.Pon_Tamano(100);
    auto* mas = w.findChild<QAction*>(QStringLiteral("Tamano_Mas"));
    auto* menos = w.findChild<QAction*>(QStringLiteral("Tamano_Menos"));
    auto* normal = w.findChild<QAction*>(QStringLiteral("Tamano_Normal"));
    ASSERT_TRUE(mas && menos && normal);
    EXPECT_TRUE(mas->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Plus)));
    EXPECT_TRUE(menos->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Minus)));
    EXPECT_TRUE(normal->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_0)));
    const int esperado_mas[] = {125, 150, 200, 200};
    for (const int t : esperado_mas) {
        mas->trigger();
        EXPECT_EQ(w.Tamano(), t);
    }
    menos->trigger();
    EXPECT_EQ(w.Tamano(), 150);
    normal->trigger();
    EXPECT_EQ(w.Tamano(), 100);
    menos->trigger();
    EXPECT_EQ(w.Tamano(), 100);
}

// The picture at 200 % is the one at 100 %, every layout pixel two by two: the whole
// window scales, and the mimics are painted at the new resolution, not stretched.
TEST(Tamano_Ventana, A200LaVentanaEsLaMismaImagenAlDobleYNitida) {
    ui::Ventana_Principal w{4242};
    w.show();
    w.Pon_Tamano(100);
    QApplication::processEvents();
    const QImage normal = w.Vista().grab().toImage();
    w.Pon_Tamano(200);
    QApplication::processEvents();
    const QImage doble = w.Vista().grab().toImage();
    ASSERT_EQ(doble.size(), 2 * normal.size());
    int iguales = 0;
    int muestras = 0;
    for (int y = 2; y < Layout.height() - 2; y += 7) {
        for (int x = 2; x < Layout.width() - 2; x += 7) {
            // Only inside areas of one colour: edges are drawn finer at 200 %.
            const QColor c = normal.pixelColor(x, y);
            if (normal.pixelColor(x + 1, y) != c || normal.pixelColor(x, y + 1) != c ||
                normal.pixelColor(x - 1, y) != c || normal.pixelColor(x, y - 1) != c) {
                continue;
            }
            ++muestras;
            iguales += doble.pixelColor(2 * x, 2 * y) == c ? 1 : 0;
        }
    }
    ASSERT_GT(muestras, 2000);
    EXPECT_GT(iguales, muestras * 97 / 100);
    // The boiler screen's picture is kept at four times the pixels.
    const auto& pantalla = dynamic_cast<const ui::Pantalla_Mimico&>(w.Pantalla_Numero(0));
    EXPECT_EQ(pantalla.Lienzo().size(), 2 * pantalla.size());
}

struct Caso_Clic {
    int tamano;
    int pantalla;
};

class Clic_Escalado : public testing::TestWithParam<Caso_Clic> {};

// A click on a screen button lands on it at every size.
TEST_P(Clic_Escalado, UnClicEnElBotonDePantallaLaAbreACualquierTamano) {
    const Caso_Clic c = GetParam();
    ui::Ventana_Principal w{4242};
    w.Pon_Tamano(c.tamano);
    w.show();
    QApplication::processEvents();
    ASSERT_NE(w.Estado().Pantalla_Actual, c.pantalla);
    auto* boton = w.Centro().findChild<QWidget*>(QStringLiteral("Op_Pantallas_%1").arg(c.pantalla));
    ASSERT_NE(boton, nullptr);
    const QPoint en_layout = boton->mapTo(&w.Centro(), QPoint(4, 4));
    const QPoint en_vista = w.Vista().mapFromScene(QPointF(en_layout) + QPointF(0.5, 0.5));
    // Where the button is drawn at this size.
    const QRect dibujado(boton->mapTo(&w.Centro(), QPoint(0, 0)) * c.tamano / 100,
                         boton->size() * c.tamano / 100);
    EXPECT_TRUE(dibujado.contains(en_vista));
    Pulsa_Raton(w.Vista().viewport(), en_vista);
    EXPECT_EQ(w.Estado().Pantalla_Actual, c.pantalla);
}

INSTANTIATE_TEST_SUITE_P(Tamanos, Clic_Escalado,
                         testing::Values(Caso_Clic{100, 8}, Caso_Clic{200, 8}, Caso_Clic{125, 5},
                                         Caso_Clic{150, 13}));

TEST(Tamano_Ventana, ElPrimerArranqueEligeElMayorTamanoQueCabe) {
    struct Caso {
        QRect disponible;
        int tamano;
    };
    const QSize marco(16, 60);
    for (const Caso& c : {Caso{QRect(0, 0, 3840, 2100), 200}, Caso{QRect(0, 0, 1920, 1040), 150},
                          Caso{QRect(0, 0, 1280, 1000), 125}, Caso{QRect(0, 0, 1366, 740), 100},
                          Caso{QRect(0, 0, 800, 600), 100}}) {
        EXPECT_EQ(ui::Tamano_Que_Cabe(Layout, marco, c.disponible), c.tamano)
            << c.disponible.width();
    }
}

// Size, inertia and colour come back in the next run; a stored size that is not offered
// is ignored.
TEST(Tamano_Ventana, ElTamanoLaInerciaYElColorSeGuardanParaLaSiguienteVez) {
    {
        ui::Ventana_Principal w{4242};
        w.Pon_Tamano(150);
        // The colour starts a new game, which is slow again: the inertia after it.
        w.Menus().Accion("Menu_Rojo")->trigger();
        w.Menus().Accion("Ine_Rapida")->trigger();
    }
    const ui::Preferencias guardadas = ui::Lee_Preferencias();
    EXPECT_EQ(guardadas.tamano, 150);
    EXPECT_TRUE(guardadas.inercia_rapida);
    EXPECT_TRUE(guardadas.color_rojo);

    ui::Ventana_Principal otra{4243};
    EXPECT_EQ(otra.Tamano(), 150);
    EXPECT_NE(otra.Estado().Ine_Rapida_Marcado, 0);
    EXPECT_NE(otra.Estado().Menu_Rojo_Marcado, 0);
    EXPECT_EQ(otra.Estado().Color_Marcha, Color_Rojo);

    QSettings().setValue(QStringLiteral("ventana/tamano"), 130);
    EXPECT_EQ(ui::Lee_Preferencias().tamano, std::nullopt);
}

class Dibujo_Sucio : public Prueba_Pantalla<ui::Pantalla_Combustibles, 4321> {};

// A value that changes is painted again where it shows, and only there; one that does not
// change paints nothing.
TEST_F(Dibujo_Sucio, SoloSePintaDeNuevoLoQueCambia) {
    const QRect tanque = ui::combustibles::S("Tanque_Fuel").Caja();
    p.Tanque_Fuel = 50;
    pantalla.Refresca();
    pantalla.Refresca();
    EXPECT_TRUE(pantalla.Ultima_Zona().isEmpty());

    p.Tanque_Fuel = 80;
    pantalla.Refresca();
    const QRegion zona = pantalla.Ultima_Zona();
    EXPECT_TRUE(zona.intersects(tanque));
    EXPECT_LT(zona.boundingRect().width() * zona.boundingRect().height(),
              pantalla.width() * pantalla.height() / 4);
    // Int(80 x 95 / 100) = 76 pixels of blue from the bottom, on the kept picture and on
    // the widget.
    const int x = tanque.center().x();
    EXPECT_EQ(pantalla.Lienzo().pixelColor(x, tanque.bottom() - 70), Rgb(0, 0, 255));
    EXPECT_EQ(Pixel(pantalla, x, tanque.bottom() - 70), Rgb(0, 0, 255));

    pantalla.Refresca();
    EXPECT_TRUE(pantalla.Ultima_Zona().isEmpty());
}

TEST(Dibujo_Sucio_Panel, LaMiniVistaSoloSePintaCuandoCambia) {
    Juego j{1, 77};
    ui::Mini_Pantalla mini(j.p);
    EXPECT_FALSE(mini.Refresca().isEmpty()); // the first frame is all new
    EXPECT_TRUE(mini.Refresca().isEmpty());
    EXPECT_EQ(mini.Vista(), Mini_Pantalla_Elegida(j.p));
}

} // namespace
} // namespace brasalia::prueba
