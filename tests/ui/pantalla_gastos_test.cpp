// The economic screen: the accounts and prices in their colours and formats, and the
// switch to the price charts.

#include "ayudas_ui.h"
#include "base/numerico.h"
#include "economy/precios.h"
#include "ui/kit/boton_equipo.h"
#include "ui/kit/mimico.h"
#include "ui/kit/textos_mimico.h"
#include "ui/pantallas/gastos/fondo_gastos.h"
#include "ui/pantallas/gastos/pantalla_gastos.h"
#include "ui/pantallas/gastos/vistas_gastos.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace brasalia::prueba {
namespace {

using ui::gastos::S;

// Fixture shared by the screen tests below. The screen is built on j.p and the test executor, and
// each test writes j.p fields directly before redrawing. Members are initialised in declaration
// order, so j must stay above ejecutor and pantalla, which take references to it.
class PantallaGastos : public testing::Test {
protected:
    Juego j{1, 77};
    Ejecutor_Prueba ejecutor{j};
    ui::Pantalla_Gastos pantalla{j.p, ejecutor};

    // Pixels of the given colour in the figure's box (one line of text from its place).
    int Pixeles(const char* sitio, const QColor& color, int ancho = 80) {
        // Redrawing first makes the count reflect the fields the test has just written. The scan
        // covers 12 rows from the place's point and ancho columns, cut off at the canvas's right
        // edge. With the default 80 and a point at x 100, that is columns 100 to 179.
        pantalla.Refresca();
        const QImage& lienzo = pantalla.Lienzo();
        const QPoint desde = S(sitio).Punto();
        int n = 0;
        for (int y = desde.y(); y < desde.y() + 12; ++y) {
            for (int x = desde.x(); x < desde.x() + ancho && x < lienzo.width(); ++x) {
                // Only exact colour matches count, so the tests compare against a threshold rather
                // than an exact number.
                n += lienzo.pixelColor(x, y) == color ? 1 : 0;
            }
        }
        return n;
    }
};

// Each Pixeles call redraws, so changing Balance between calls is enough. At 3000 it is drawn
// white with no red, and at -10 red with no white. The fuel order price is checked in a narrower
// 30-pixel box.
TEST_F(PantallaGastos, CadaCifraSaleEnElColorDeSuClase) {
    j.p.Gasto_Fuel = 1234.5;
    j.p.Venta_Yeso = 20;
    j.p.Balance = 3000;
    EXPECT_GT(Pixeles("Gasto_Fuel", ui::colores::Rojo), 20);
    EXPECT_EQ(Pixeles("Gasto_Fuel", ui::colores::Blanco), 0);
    EXPECT_GT(Pixeles("Precio_Pedido_Fuel", ui::colores::Amarillo, 30), 10);
    EXPECT_GT(Pixeles("Venta_Yeso", ui::colores::Blanco), 20);
    EXPECT_GT(Pixeles("Balance", ui::colores::Blanco), 20);
    EXPECT_EQ(Pixeles("Balance", ui::colores::Rojo), 0);
    j.p.Balance = -10;
    EXPECT_GT(Pixeles("Balance", ui::colores::Rojo), 20);
    EXPECT_EQ(Pixeles("Balance", ui::colores::Blanco), 0);
}

// At Potencia_Maxima 300 the current sale price stays yellow in both blink phases. The sign of
// Precio_Venta_Actual minus Precio_Venta picks the premium's colour.
TEST_F(PantallaGastos, LaPrimaDelPrecioDeVentaSaleAzulSiSubeRojaSiBajaYNadaSiEsCero) {
    j.p.Potencia_Maxima = 300;
    j.p.Precio_Venta = 5;
    j.p.Precio_Venta_Actual = 5.25;
    for (int16_t parpadeo : {Falso, Verdadero}) {
        j.p.Parpadeo = parpadeo;
        EXPECT_GT(Pixeles("Precio_Venta_Actual", ui::colores::Amarillo, 40), 10);
    }
    // Below full power the sale price flashes with the blink.
    j.p.Potencia_Maxima = 299;
    j.p.Parpadeo = Falso;
    EXPECT_EQ(Pixeles("Precio_Venta_Actual", ui::colores::Amarillo, 40), 0);
    j.p.Parpadeo = Verdadero;
    EXPECT_GT(Pixeles("Precio_Venta_Actual", ui::colores::Amarillo, 40), 10);
    // Precio_Venta_Actual is still 5.25 against 5, so the premium is positive and drawn blue.
    EXPECT_GT(Pixeles("Diferencia_Precio", ui::colores::Azul, 40), 10);
    j.p.Precio_Venta_Actual = 4.5;
    EXPECT_GT(Pixeles("Diferencia_Precio", ui::colores::Rojo, 40), 10);
    EXPECT_EQ(Pixeles("Diferencia_Precio", ui::colores::Azul, 40), 0);
    j.p.Precio_Venta_Actual = 5;
    EXPECT_EQ(Pixeles("Diferencia_Precio", ui::colores::Rojo, 40), 0);
    EXPECT_EQ(Pixeles("Diferencia_Precio", ui::colores::Azul, 40), 0);
}

TEST(FormatoCuentas, NingunaCuentaSaleConMenosCeroNiSinNumero) {
    struct Caso {
        double valor;
        const char* patron;
        const char* texto;
    };
    const Caso casos[] = {
        {-0.0, "0000000000.00", "0000000000.00"},
        {-0.001, "0000000000.00", "0000000000.00"},
        {std::nan(""), "0000000000.00", "0000000000.00"},
        {1234.567, "0000000000.00", "0000001234.57"},
        {-12.5, "0000000000.00", "-0000000012.50"},
        {15, "00.00", "15.00"},
        {6, "00.00", "06.00"},
        {49.6, "0000000000", "0000000050"},
        {0.25, "0.000", "0.250"},
        {-0.0004, "0.000", "0.000"},
        {50, "00", "50"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(Formato(c.valor, c.patron), c.texto) << c.valor;
    }
}

// Dinero groups thousands with dots and writes decimals after a comma. Rounding happens before
// grouping, so 999.999 at two decimals carries to 1.000,00. NaN and values that round to zero
// print 0,00 without a sign.
TEST(Dinero, ComoLoEscribeUnLectorEspanol) {
    struct Caso {
        double valor;
        int decimales;
        const char* texto;
    };
    const Caso casos[] = {
        {2471.96, 2, "2.471,96"},
        {0, 2, "0,00"},
        {-0.001, 2, "0,00"},
        {std::nan(""), 2, "0,00"},
        {-12.5, 2, "-12,50"},
        {999.999, 2, "1.000,00"},
        {1234567.891, 2, "1.234.567,89"},
        {-9876543, 0, "-9.876.543"},
        {100000, 0, "100.000"},
        {49.6, 0, "50"},
        {0.045, 3, "0,045"},
        {6, 2, "6,00"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(ui::Dinero(c.valor, c.decimales), QString::fromUtf8(c.texto)) << c.valor;
    }
}

// The figures are money: the screen prints what Dinero writes, right-aligned in the
// box, and PERSONAL keeps its cents.
TEST_F(PantallaGastos, LasCuentasSalenComoDinero) {
    j.p.Gasto_Personal = 2471.96;
    j.p.Gasto_Fuel = 2471.96;
    pantalla.Refresca();
    const QImage lienzo = pantalla.Lienzo();
    // Crops the box an account figure may fill: from the place's corner, as wide as Caja_Cuenta in
    // the expenses font and one line high.
    const auto figura = [&](const char* sitio) {
        const ui::Sitio& s = S(sitio);
        const QFontMetrics medida(ui::Letra_Gastos());
        return lienzo.copy(s.X, s.Y, medida.horizontalAdvance(ui::gastos::Caja_Cuenta),
                           medida.height());
    };
    // Both accounts hold the same sum, so both boxes show the same pixels.
    const QImage personal = figura("Gasto_Personal");
    EXPECT_EQ(personal, figura("Gasto_Fuel"));
    // The right end of the box holds the cents, the left end is empty: no leading zeros.
    const int rojo_izquierda =
        Cuenta_Color(personal, QRect(0, 0, 20, personal.height()), ui::colores::Rojo);
    const int rojo_derecha = Cuenta_Color(
        personal, QRect(personal.width() - 20, 0, 20, personal.height()), ui::colores::Rojo);
    EXPECT_EQ(rojo_izquierda, 0);
    EXPECT_GT(rojo_derecha, 10);
}

// Sorting puts equal titles side by side, so adjacent_find returns end only when every Rotulo in
// Cuentas is distinct.
TEST(VistasGastos, NingunaTeselaRepiteTitulo) {
    std::vector<std::string> titulos;
    for (const auto& c : ui::gastos::Cuentas) {
        titulos.emplace_back(c.Rotulo);
    }
    std::sort(titulos.begin(), titulos.end());
    EXPECT_EQ(std::adjacent_find(titulos.begin(), titulos.end()), titulos.end());
}

TEST_F(PantallaGastos, ElBotonCambiaALosGraficosDePrecioYSeDibujanEnSuColor) {
    ui::Boton_Equipo* boton = pantalla.Boton_Cambio();
    EXPECT_EQ(boton->toolTip(), QStringLiteral("VER ESTADO DE PRECIOS"));
    Pulsa_Raton(boton, QPoint(5, 5));
    ASSERT_NE(j.p.Ver_Precios, 0);
    // The levels and prices set here decide the colours checked below. Yeso gets only a level.
    Nivel_Precio(j.p, Art_Carbon) = 6;
    j.p.Precio_Carbon = 15;
    Nivel_Precio(j.p, Art_Gasoil) = 8;
    j.p.Precio_Gasoil = 44;
    Nivel_Precio(j.p, Art_Energia) = 4;
    j.p.Precio_Energia = 3.8;
    Nivel_Precio(j.p, Art_Yeso) = 9;
    EXPECT_GT(Pixeles("Precio_Carbon", ui::colores::Amarillo, 30), 10);
    EXPECT_GT(Pixeles("Precio_Gasoil", ui::colores::Rojo, 30), 10);  // bought dear
    EXPECT_GT(Pixeles("Precio_Energia", ui::colores::Rojo, 30), 10); // sold cheap
    EXPECT_GT(Pixeles("Precio_Yeso", ui::colores::Blanco, 30), 10);  // sold dear
    // The chart passes through point 25 at the newest level.
    j.p.Historial_Precios[Art_Fuel][25] = 11;
    pantalla.Refresca();
    // Punto_Grafico maps position 25 and level 11 to a pixel of the Precio_Fuel chart. The same
    // point is checked again after switching back.
    const QPoint punto = ui::gastos::Punto_Grafico(S("Precio_Fuel"), 25, 11);
    EXPECT_EQ(pantalla.Lienzo().pixelColor(punto), ui::colores::Cian);
    // And back to the accounts.
    Pulsa_Raton(boton, QPoint(5, 5));
    EXPECT_EQ(j.p.Ver_Precios, 0);
    pantalla.Refresca();
    // Once the accounts view is redrawn that pixel is no longer cyan, so the chart is not drawn
    // over the accounts.
    EXPECT_NE(pantalla.Lienzo().pixelColor(punto), ui::colores::Cian);
}

TEST_F(PantallaGastos, ElegirLaPantallaVuelveSiempreALasCuentas) {
    j.Pulsa("C_CambioP");
    ASSERT_NE(j.p.Ver_Precios, 0);
    // Choosing screen 13 through Op_Pantallas clears Ver_Precios, even though the price view was
    // on.
    j.Pulsa("Op_Pantallas", 13);
    EXPECT_EQ(j.p.Ver_Precios, 0);
}

TEST(DisposicionGastos, NingunaCifraSeSaleDeSuTeselaNiPisaOtra) {
    const QFontMetrics medida(ui::Letra_Gastos());
    // A box is as wide as its pattern string in the expenses font, so the widest possible figure
    // is measured rather than the current value.
    const auto caja = [&](const ui::Sitio& s, const char* patron) {
        return QRect(s.X, s.Y, medida.horizontalAdvance(QString::fromLatin1(patron)),
                     medida.height());
    };
    using namespace ui::gastos;
    std::vector<QRect> ocupadas;
    // Each rectangle must lie inside its tile and miss every rectangle placed before it. It is
    // then recorded, so later ones are checked against it.
    const auto coloca = [&](const QRect& r, const QRect& tesela, std::string_view nombre) {
        EXPECT_TRUE(tesela.contains(r)) << nombre;
        for (const QRect& otra : ocupadas) {
            EXPECT_FALSE(otra.intersects(r)) << nombre;
        }
        ocupadas.push_back(r);
    };
    for (const Cuenta_Vista& c : Cuentas) {
        const QRect tesela = Tesela_De(*c.Figura);
        coloca(caja(*c.Figura, Caja_De(c.Decimales)), tesela, c.Figura->Nombre);
        coloca(En_Tesela(tesela, S("Dibujo")), tesela, c.Rotulo);
        if (c.Precio != nullptr) {
            coloca(caja(*c.Precio, Caja_Precio), tesela, c.Precio->Nombre);
        }
    }
    // The sale price and its premium share tile (3, 3) and must also miss the accounts already
    // placed.
    coloca(caja(S("Precio_Venta_Actual"), Caja_Precio_Venta), Tesela(3, 3), "Precio_Venta_Actual");
    coloca(caja(S("Diferencia_Precio"), Caja_Prima), Tesela(3, 3), "Diferencia_Precio");
    // The charts are a separate view, so their boxes are checked only against each other.
    ocupadas.clear();
    for (const Grafico_Vista& g : Graficos) {
        const QRect tesela = Tesela_De(*g.Caja);
        coloca(caja(*g.Caja, Caja_Precio), tesela, g.Caja->Nombre);
        coloca(Marco_Grafico(*g.Caja), tesela, g.Rotulo);
        // Levels 1 and 11 at positions 1 and 25 are the extreme points checked, and each must fall
        // inside the chart's frame.
        for (int nivel : {1, 11}) {
            for (int m : {1, 25}) {
                EXPECT_TRUE(Marco_Grafico(*g.Caja).contains(Punto_Grafico(*g.Caja, m, nivel)));
            }
        }
    }
}

} // namespace
} // namespace brasalia::prueba
