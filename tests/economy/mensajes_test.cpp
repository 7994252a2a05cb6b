/*
 * Checks the catalogue `Texto_Mensaje` returns. Sample texts must match exactly, including their
 * lead-in phrase, accents, double blanks and trailing blank. Of the numbers 0 to 350, exactly 307
 * have a text, some known gaps are empty, and numbers outside that range give no text.
 */
#include "economy/mensajes.h"

#include <gtest/gtest.h>

#include <string>

namespace brasalia {
namespace {

struct Caso {
    int n;
    const char* texto;
};

TEST(Mensajes, LosTextosLlevanSuPrefijoAcentosYBlancoFinal) {
    const Caso casos[] = {
        {2, "  Lo sentimos, pero en este momento no puede variar su carga. "},
        {3, " ¿ Quién es el espabilado que pretende variar su carga sin estar acoplado ?, JA JA "
            "JA. "},
        {7, " El taller de control le informa, que hemos reparado el regulador de Velocidad "
            "Alimentadores de Carbón. "},
        {34, " El oficial le informa, que está averiado el regulador de Tiro de Caldera. "},
        {50, " Le comenta el oficial, que se repara Caldera, Ventiladores, Sopladores, "
             "Electrofiltros y Aceite+H2, todo esto ha tenido coste económico. "},
        {63, " El taller mecánico le informa, que hemos reparado Molino A. "},
        {106, " El oficial le comenta, que se empieza a reparar el Calentador de Alta 2, cuando "
              "quede vaciado. "},
        {313, "Le avisamos que el precio de la Energía  ha alcanzado un valor mayor del 60% en el "
              "mercado.                                            - Fin del aviso - "},
        {350, "Bienvenido a Brasalia. Cuida de los elementos, maximiza el rendimiento y controla "
              "el gasto. Un cordial saludo.              - Quelmor. "},
    };
    for (const auto& c : casos) {
        // The comparison is exact, so inner runs of blanks such as those before "- Fin del aviso
        // -" must be kept.
        EXPECT_EQ(std::string(Texto_Mensaje(c.n)), c.texto) << c.n;
    }
}

TEST(Mensajes, HayTrescientosSieteTextosYTodosAcabanEnBlanco) {
    int con_texto = 0;
    // The range 0 to 350 holds 351 numbers, so 44 of them have no text.
    for (int n = 0; n <= 350; ++n) {
        const auto t = Texto_Mensaje(n);
        if (!t.empty()) {
            ++con_texto;
            EXPECT_EQ(t.back(), ' ') << n;
        }
    }
    EXPECT_EQ(con_texto, 307);
    // These are sample gaps inside the range, not a full list.
    for (int n : {263, 269, 299, 314, 349}) {
        EXPECT_TRUE(Texto_Mensaje(n).empty()) << n;
    }
}

TEST(Mensajes, UnNumeroFueraDelCatalogoNoTieneTexto) {
    EXPECT_TRUE(Texto_Mensaje(-1).empty());
    // 351 is one past the last catalogue number.
    EXPECT_TRUE(Texto_Mensaje(351).empty());
}

} // namespace
} // namespace brasalia
