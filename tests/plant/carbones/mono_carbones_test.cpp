// A monkey at the coal yard's controls: random clicks on every control of the screen,
// in any order, with coal ordered now and then, over hours of plant time. No index or
// state ever leaves its range and no level turns into nonsense.

#include "support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <vector>

namespace brasalia::prueba {
namespace {

void Comprueba_Parque(const Planta& p, int64_t ranura) {
    ASSERT_GE(p.Tripper_Posicion, 1) << ranura;
    ASSERT_LE(p.Tripper_Posicion, Tripper_Maximo) << ranura;
    ASSERT_GE(p.Tripper_Sentido, -1) << ranura;
    ASSERT_LE(p.Tripper_Sentido, 1) << ranura;
    ASSERT_LT(p.Tolva_Objetivo, Numero_Tolvas) << ranura;
    ASSERT_GE(p.Llenado_Objetivo, 10) << ranura;
    ASSERT_LE(p.Llenado_Objetivo, 90) << ranura;
    ASSERT_LT(p.Estado_Camion, Numero_Estados_Convoy) << ranura;
    ASSERT_LT(p.Estado_Tren, Numero_Estados_Tren) << ranura;
    ASSERT_GE(p.Vagon_Actual, 0) << ranura;
    ASSERT_LT(p.Vagon_Actual, Numero_Vagones) << ranura;
    for (float nivel : p.Nivel_Tolva) {
        ASSERT_TRUE(std::isfinite(nivel)) << ranura;
        ASSERT_GE(nivel, 0.0f) << ranura;
        ASSERT_LE(nivel, 100.0f) << ranura;
    }
    ASSERT_GE(p.Nivel_Pila, 0.0f) << ranura;
    ASSERT_LE(p.Nivel_Pila, 100.0f) << ranura;
    ASSERT_GE(p.Carga_Camion, 0.0f) << ranura;
    ASSERT_LE(p.Carga_Camion, 100.0f) << ranura;
    for (float v : p.Vagones) {
        ASSERT_GE(v, 0.0f) << ranura;
        ASSERT_LE(v, 100.0f) << ranura;
    }
    // A delivery under way is the order under way; none is ever both trucks and train.
    ASSERT_FALSE(p.Camiones != 0 && p.Tren != 0) << ranura;
    ASSERT_TRUE(p.Camiones == 0 || p.Estado_Camion != Convoy_Libre) << ranura;
    ASSERT_TRUE(p.Tren == 0 || p.Estado_Tren != Tren_Libre) << ranura;
    ASSERT_TRUE(p.Tripper_Vida >= 1 || p.Tripper_Reparacion > 0) << ranura;
}

TEST(MonoCarbones, RandomClicksOnTheYardKeepEveryStateInRange) {
    // A seed whose two hours see every state of the trucks and the train.
    Juego j(1, 4243);
    Planta& p = j.p;
    // Every control of the screen; the conveyors and the unload buttons come up more
    // often, so that coal gets moved between the mode changes and resets.
    std::vector<const Comando*> mandos;
    int distintos = 0;
    for (const Comando& c : Tabla_Comandos::Juego().Todos()) {
        if (c.Pantalla != "F_Carboneo") {
            continue;
        }
        ++distintos;
        const bool mueve = c.Nombre == "C_Cinta" || c.Nombre == "C_CT" ||
                           c.Nombre == "C_Descarga_C" || c.Nombre == "C_Descarga_T";
        mandos.insert(mandos.end(), mueve ? 6 : 1, &c);
    }
    ASSERT_EQ(distintos, 15);
    std::mt19937 azar(15);
    int64_t ranura = 0;
    int pedidos = 0;
    int descargas = 0;
    std::set<int> estados; // truck states, and train states plus 10
    while (ranura < 3 * 36000) {
        const int64_t paso = std::uniform_int_distribution<int64_t>(1, 30)(azar);
        j.sim.Avanza(paso);
        ranura += paso;
        Comprueba_Parque(p, ranura);
        estados.insert(p.Estado_Camion);
        estados.insert(10 + p.Estado_Tren);
        if (azar() % 100 == 0 && Pide_Carbon(p) == Mensaje_Pedido_Aceptado) {
            ++pedidos;
            p.Espera_Pedido_Carbon = 300; // sooner than the real eight minutes
        }
        const Comando& c = *mandos[azar() % mandos.size()];
        Clic clic;
        clic.Indice = static_cast<int16_t>(c.Elementos > 0 ? azar() % c.Elementos : 0);
        clic.Boton_Raton = azar() % 4 == 0 ? Boton::Derecho : Boton::Izquierdo;
        clic.Teclas = static_cast<int16_t>(azar() % 6 == 0 ? azar() % 8 : 0);
        const Resultado_Comando r = Ejecuta_Comando(p, j.plataforma, c, clic);
        ASSERT_TRUE(r == Resultado_Comando::Ejecutado || r == Resultado_Comando::Rehusado)
            << c.Nombre;
        if (r == Resultado_Comando::Ejecutado &&
            (c.Nombre == "C_Descarga_C" || c.Nombre == "C_Descarga_T")) {
            ++descargas;
        }
        Comprueba_Parque(p, ranura);
    }
    EXPECT_GE(pedidos, 3) << "the monkey did get coal";
    EXPECT_GT(descargas, 0) << "and unloaded some";
    EXPECT_EQ(estados.size(), size_t{Numero_Estados_Convoy} + size_t{Numero_Estados_Tren})
        << "every state of the trucks and the train was visited";
}

} // namespace
} // namespace brasalia::prueba
