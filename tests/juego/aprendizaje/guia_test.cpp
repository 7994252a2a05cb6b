// The guide's table: every step says where to act, with a control the game really has
// on the screen it names, and why.

#include "juego/aprendizaje/guia.h"
#include "juego/comandos.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace brasalia {
namespace {

TEST(Guia, EveryStepNamesARealControlOnItsScreen) {
    const std::map<std::string, int> pantallas = {
        {"", -1},        {"F_Combustibles", 0}, {"F_Aguas", 1},    {"F_Vapor", 2},
        {"F_Refr", 3},   {"F_Alterna", 4},      {"F_Ventil", 5},   {"F_Desulfuradora", 6},
        {"F_Electr", 7}, {"F_Carboneo", 8},     {"F_Escorias", 9}, {"F_Laboratorio", 10}};
    for (int modo : {0, 1}) {
        for (const Paso_Guia& paso : Pasos_Guia(modo)) {
            SCOPED_TRACE(std::string(paso.Titulo));
            EXPECT_FALSE(paso.Titulo.empty());
            EXPECT_TRUE(paso.Por_Que.ends_with('.'));
            EXPECT_NE(paso.Hecho, nullptr);
            std::string nombre(paso.Control);
            const Comando* c = Tabla_Comandos::Juego().Busca(nombre);
            ASSERT_NE(c, nullptr) << nombre;
            EXPECT_EQ(pantallas.at(std::string(c->Pantalla)), paso.Pantalla) << nombre;
            EXPECT_TRUE(c->Elementos == 0 ? paso.Indice == 0 : paso.Indice < c->Elementos);
        }
    }
}

} // namespace
} // namespace brasalia
