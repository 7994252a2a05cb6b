/*
 * Checks the trend-curve screen: its two variable lists, how a list click fills the selected curve
 * slot, the order and display switches kept in the plant state, and the rule that turns a value
 * into a height.
 */
#include "support.h"

#include "history/curvas.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace brasalia::prueba {
namespace {

// Builds a click on a list: Indice picks the list, and Y, set from the row number, is read as the
// row clicked.
Clic Fila(int16_t lista, int fila) {
    Clic c;
    c.Indice = lista;
    c.Y = static_cast<float>(fila);
    return c;
}

TEST(Curvas, LasListasTienenCadaVariableConSuNumeroEnTresCifras) {
    const auto& numerica = Items_Lista_Curvas(Lista_Numerica);
    const auto& alfabetica = Items_Lista_Curvas(Lista_Alfabetica);
    ASSERT_EQ(numerica.size(), 118u);
    EXPECT_EQ(numerica[0], "NIVEL DEL CALDERIN...000");
    // The last entry pairs catalogue entry 117 with its number, so each list holds all 118
    // variables.
    EXPECT_EQ(numerica[117], std::string(Catalogo_Variables[117].Nombre) + "...117");
    EXPECT_TRUE(std::is_sorted(alfabetica.begin(), alfabetica.end()));
    EXPECT_TRUE(std::is_permutation(alfabetica.begin(), alfabetica.end(), numerica.begin()));
}

TEST(Curvas, ElegirEnUnaListaLlenaLaRanuraSeleccionada) {
    Juego j;
    EXPECT_EQ(j.Pulsa("Option_Variable", 2), Resultado_Comando::Ejecutado);
    EXPECT_EQ(j.p.Curva_Seleccionada, 2);
    Ejecuta_Comando(j.p, j.plataforma, "List1", Fila(Lista_Numerica, 47));
    EXPECT_EQ(j.p.Variables_Curvas[2], 47);
    const auto& alfabetica = Items_Lista_Curvas(Lista_Alfabetica);
    const auto primera = alfabetica.front();
    Ejecuta_Comando(j.p, j.plataforma, "List1", Fila(Lista_Alfabetica, 0));
    // The alphabetical list's first row is not variable 0, so the slot gets the number written in
    // that row's last three characters.
    EXPECT_EQ(j.p.Variables_Curvas[2], std::stoi(primera.substr(primera.size() - 3)));
    // A row outside the list is refused and changes nothing; the last row is taken.
    for (const int fila : {118, -1}) {
        // Row 118 is one past the end of the 118 entries, and -1 is one before the start.
        EXPECT_EQ(Ejecuta_Comando(j.p, j.plataforma, "List1", Fila(Lista_Numerica, fila)),
                  Resultado_Comando::Rehusado);
        EXPECT_EQ(j.p.Variables_Curvas[2], std::stoi(primera.substr(primera.size() - 3)));
    }
    EXPECT_EQ(Ejecuta_Comando(j.p, j.plataforma, "List1", Fila(Lista_Numerica, 117)),
              Resultado_Comando::Ejecutado);
    EXPECT_EQ(j.p.Variables_Curvas[2], 117);
}

TEST(Curvas, OrdenYModosSeGuardanEnElEstado) {
    Juego j;
    EXPECT_EQ(j.p.Lista_Curvas_Visible, Lista_Alfabetica);
    j.Pulsa("Option_Orden", 0);
    EXPECT_EQ(j.p.Lista_Curvas_Visible, Lista_Numerica);
    EXPECT_EQ(j.p.Orden_Alfabetico, Falso);
    j.Pulsa("Option_Orden", 1);
    EXPECT_EQ(j.p.Orden_Alfabetico, Verdadero);
    j.Pulsa("Check_Barras");
    EXPECT_EQ(j.p.Mostrar_Barras, Falso);
    j.Pulsa("Check_Lineas");
    EXPECT_EQ(j.p.Mostrar_Lineas, Falso);
    j.Pulsa("Check_Lineas");
    EXPECT_EQ(j.p.Mostrar_Lineas, Verdadero);
}

TEST(Curvas, LaEscalaSigueLaReglaDelCatalogo) {
    Variable_Proceso centrada;
    centrada.Minimo = -100;
    centrada.Maximo = 100;
    Variable_Proceso maxima;
    maxima.Maximo = 200;
    Variable_Proceso porcentaje;
    // The height falls as the value rises: full-range scales run from 148 at the bottom to 21 at
    // the top, 127 units, and the centred scale puts zero at 72 and its maximum 63 above.
    EXPECT_FLOAT_EQ(Y_Curva(centrada, 0), 72);
    EXPECT_FLOAT_EQ(Y_Curva(centrada, 100), 72 - 63);
    EXPECT_FLOAT_EQ(Y_Curva(maxima, 0), 148);
    EXPECT_FLOAT_EQ(Y_Curva(maxima, 200), 21);
    // A default Variable_Proceso takes the percentage scale, so 0 and 100 land on the same heights
    // as maxima's 0 and 200.
    EXPECT_FLOAT_EQ(Y_Curva(porcentaje, 100), 21);
    EXPECT_FLOAT_EQ(Y_Curva(porcentaje, 0), 148);
}

} // namespace
} // namespace brasalia::prueba
