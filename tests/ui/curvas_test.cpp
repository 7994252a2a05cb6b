#include "ayudas_ui.h"
#include "history/curvas.h"
#include "store/planta.h"
#include "ui/curvas/grafico_curvas.h"
#include "ui/curvas/pantalla_curvas.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>

#include <gtest/gtest.h>

namespace brasalia::prueba {
namespace {

// Slot 0 (red) on a percent variable at 50 %, the rest on the same variable.
struct Curvas : testing::Test {
    Juego j;
    Ejecutor_Prueba e{j};
    Curvas() {
        j.p.Variables_Curvas = {0, 0, 0, 0, 0};
        EXPECT_EQ(Escala_Variable(j.p.Variables[0]), Escala::Porcentaje);
        j.p.Variables[0].Valor = 50;
    }
    QColor En(int x, int y) {
        ui::Grafico_Curvas g;
        g.Dibuja(j.p);
        return g.Imagen().toImage().pixelColor(x, y);
    }
};

TEST_F(Curvas, SoloBarrasDibujaColumnasAnchasHastaElValor) {
    j.p.Mostrar_Lineas = Falso;
    j.p.Mostrar_Barras = Verdadero;
    // y(50) = 148 - 63.5: the bar stands from about y 85 to 148.
    EXPECT_EQ(En(3, 147), Rgb(255, 0, 0));
    EXPECT_EQ(En(58 + 3, 147), Rgb(255, 255, 0));
    EXPECT_EQ(En(58 * 4 + 3, 147), Rgb(255, 255, 255));
    EXPECT_EQ(En(3, 80), Rgb(0, 0, 0));
    EXPECT_EQ(En(57, 147), Rgb(0, 0, 0)); // the gap between two columns
}

// With bars alone each slot's name stays readable over its own bar, whatever its colour.
TEST_F(Curvas, ElNombreDeCadaRanuraSeLeeSobreSuBarra) {
    j.p.Mostrar_Lineas = Falso;
    j.p.Mostrar_Barras = Verdadero;
    j.p.Variables[0].Valor = 100; // every bar up to y 21, behind the names
    ui::Grafico_Curvas g;
    g.Dibuja(j.p);
    const QImage imagen = g.Imagen().toImage();
    for (int i = 0; i < 5; ++i) {
        const QColor barra = ui::Colores_Curvas()[static_cast<size_t>(i)];
        // The first line of the name, inside the column.
        int letras = 0;
        for (int y = 60; y < 70; ++y) {
            for (int x = 58 * i + 2; x < 58 * i + 55; ++x) {
                const QColor c = imagen.pixelColor(x, y);
                letras += std::abs(c.lightness() - barra.lightness()) > 60 ? 1 : 0;
            }
        }
        EXPECT_GT(letras, 25) << "slot " << i;
    }
}

TEST_F(Curvas, LineasYBarrasPonenBarrasEstrechasALaDerecha) {
    j.p.Mostrar_Lineas = Verdadero;
    j.p.Mostrar_Barras = Verdadero;
    EXPECT_EQ(En(252, 140), Rgb(255, 0, 0));
    EXPECT_EQ(En(252 + 8 * 4, 140), Rgb(255, 255, 255));
    // Empty history: a flat line at the bottom of the scale, y 148.
    EXPECT_EQ(En(100, 148), Rgb(255, 255, 255));
}

TEST_F(Curvas, SinModosDibujaFilasDeTexto) {
    j.p.Mostrar_Lineas = Falso;
    j.p.Mostrar_Barras = Falso;
    // Slot 0: a bar from x 0 to 2.9 x 50 = 145 between y 15 and 25.
    EXPECT_EQ(En(140, 20), Rgb(255, 0, 0));
    EXPECT_EQ(En(150, 20), Rgb(0, 0, 0));
    EXPECT_EQ(En(140, 30 + 20), Rgb(255, 255, 0));
}

TEST_F(Curvas, LaRanuraDosMarcaCadaDiezSegundosConLineasCianPunteadasYSuEdad) {
    j.p.Mostrar_Lineas = Verdadero;
    j.p.Mostrar_Barras = Falso;
    ui::Grafico_Curvas g;
    g.Dibuja(j.p);
    const QImage imagen = g.Imagen().toImage();
    const auto cian_en_columna = [&](int x) {
        int n = 0;
        for (int y = 0; y < 140; ++y) {
            n += imagen.pixelColor(x, y) == Rgb(0, 255, 255) ? 1 : 0;
        }
        return n;
    };
    // j = 10, 20 .. 90 at x = 2.9 j - 2.9: dotted, so some pixels and not all.
    for (int k = 1; k <= 9; ++k) {
        const int x = static_cast<int>(2.9 * (10 * k) - 2.9);
        const int n = cian_en_columna(x) + cian_en_columna(x + 1);
        EXPECT_GT(n, 20) << "j " << 10 * k;
        EXPECT_LT(n, 140) << "j " << 10 * k;
    }
    EXPECT_EQ(cian_en_columna(40), 0);
    // The age labels below the plot, in slot 2's green.
    int verdes = 0;
    for (int y = 150; y < 169; ++y) {
        for (int x = 26; x < 50; ++x) {
            verdes += imagen.pixelColor(x, y).green() > 128 && imagen.pixelColor(x, y).red() < 100;
        }
    }
    EXPECT_GT(verdes, 5);
}

struct Caso_Tendencia {
    float antes; // sample 98, two seconds old
    bool arriba;
    bool abajo;
};

class Tendencias : public Curvas, public testing::WithParamInterface<Caso_Tendencia> {};

// With "BARRAS" alone an arrow 3 pixels wide at x = 58i + 30 between y 15 and 35,
// its heads at y 20 (rising) or y 30 (falling); none when the value is steady.
TEST_P(Tendencias, LaFlechaDeCadaColumnaSigueAlValorDeHaceDosSegundos) {
    const Caso_Tendencia c = GetParam();
    j.p.Mostrar_Lineas = Falso;
    j.p.Mostrar_Barras = Verdadero;
    j.p.Variables[0].Historico[98] = c.antes;
    const bool flecha = c.arriba || c.abajo;
    EXPECT_EQ(En(30, 25) == Rgb(255, 0, 0), flecha);
    EXPECT_EQ(En(58 + 30, 25) == Rgb(255, 255, 0), flecha);
    // A head reaches out to x 58i + 26 on the side it points to.
    EXPECT_EQ(En(26, 20) == Rgb(255, 0, 0), c.arriba);
    EXPECT_EQ(En(26, 30) == Rgb(255, 0, 0), c.abajo);
}

INSTANTIATE_TEST_SUITE_P(Valores, Tendencias,
                         testing::Values(Caso_Tendencia{40, true, false},
                                         Caso_Tendencia{60, false, true},
                                         Caso_Tendencia{50, false, false}),
                         [](const testing::TestParamInfo<Caso_Tendencia>& info) {
                             return info.param.arriba  ? std::string("Sube")
                                    : info.param.abajo ? std::string("Baja")
                                                       : std::string("Quieto");
                         });

TEST_F(Curvas, ElegirEnLaListaLlenaLaRanuraYPonSuNombre) {
    ui::Pantalla_Curvas pantalla(j.p, e);
    pantalla.Refresca();
    auto* alfabetica = pantalla.findChild<QListWidget*>(QStringLiteral("List1_1"));
    ASSERT_NE(alfabetica, nullptr);
    EXPECT_FALSE(alfabetica->isHidden());
    EXPECT_EQ(alfabetica->count(), Numero_Variables);

    j.Pulsa("Option_Variable", 3);
    const int fila = 5;
    const std::string item = Items_Lista_Curvas(Lista_Alfabetica)[fila];
    emit alfabetica->itemClicked(alfabetica->item(fila));
    const int n = std::stoi(item.substr(item.size() - 3));
    EXPECT_EQ(j.p.Variables_Curvas[3], n);
    pantalla.Refresca();
    auto* nombre = pantalla.findChild<QLabel*>(QStringLiteral("L_Variables_3"));
    EXPECT_EQ(nombre->text().toStdString(), item.substr(0, item.size() - 6));

    j.Pulsa("Option_Orden", 0);
    pantalla.Refresca();
    EXPECT_TRUE(alfabetica->isHidden());
    EXPECT_FALSE(pantalla.findChild<QListWidget*>(QStringLiteral("List1_0"))->isHidden());

    auto* barras = pantalla.findChild<QCheckBox*>(QStringLiteral("Check_Barras"));
    barras->click();
    EXPECT_EQ(j.p.Mostrar_Barras, Falso);
    pantalla.Refresca();
    EXPECT_FALSE(barras->isChecked());
}

TEST_F(Curvas, ElValorLlevaSusUnidadesOElPorCiento) {
    ui::Pantalla_Curvas pantalla(j.p, e);
    pantalla.Ver_Variables();
    EXPECT_EQ(pantalla.findChild<QLabel*>(QStringLiteral("L_Valor_Var_0"))->text(),
              QStringLiteral("50.00 %"));
}

} // namespace
} // namespace brasalia::prueba
