// Deciding the telephone's requests: the refusals of each row in their order, and
// what an acceptance starts and books.

#include "support.h"

#include "economy/precios.h"
#include "juego/solicitudes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace brasalia::prueba {
namespace {

// Positions in the request list; 11 to 20 are the other price alerts, which the tests reach by
// number.
enum Indice : int16_t {
    Fuel = 0,
    Gasoil = 1,
    Carbon = 2,
    Hidrogeno = 3,
    Agua = 4,
    Caliza = 5,
    Yeso = 6,
    Escoria = 7,
    Ceniza_Camion = 8,
    Ceniza_Bombeo = 9,
    Aviso_Carbon = 10,
    Enfriar = 21,
    Cambiar_Carga = 22,
    Entrar_Regulacion = 23,
    Salir_Regulacion = 24,
};

// Reads from numeros[1] up to numeros[cuenta], so slot 0 is never part of the queue; for example
// cuenta 2 gives numeros[1] and numeros[2].
std::vector<int16_t> Cola(const Planta& p) {
    return {p.Cola_Llamadas.numeros.begin() + 1,
            p.Cola_Llamadas.numeros.begin() + 1 + p.Cola_Llamadas.cuenta};
}

// The answer a request queues (none: empty).
std::vector<int16_t> Decide(Planta& p, int16_t indice) {
    // Empties the queue first, so the result holds only this decision's answers.
    Vacia_Llamadas(p);
    Procesa_Respuesta(p, indice);
    return Cola(p);
}

using Mensajes = std::vector<int16_t>;

TEST(Solicitudes, LaListaTieneLosVeinticincoTextos) {
    const char* textos[] = {"PEDIDO DE FUEL",       "PEDIDO GASOIL",         "PEDIDO CARBON",
                            "PEDIDO HIDROGENO",     "PEDIDO DE AGUA",        "PEDIDO CALIZA",
                            "DESCARGA YESO",        "DESCARGA ESCORIA",      "DESCARGA CENIZA",
                            "BOMBEAR CENIZA",       "AVISA PRECIO CARBON",   "AVISA PRECIO FUEL",
                            "AVISA PRECIO GASOIL",  "AVISA PRECIO AGUA",     "AVISA PRECIO H2",
                            "AVISA PRECIO CALIZA",  "AVISA PRECIO LABORAT.", "AVISA PRECIO YESO",
                            "AVISA PRECIO ESCORIA", "AVISA PRECIO CENIZA",   "AVISA PRECIO ENERGIA",
                            "ENFRIAR CALDERA",      "CAMBIAR CARGA",         "ENTRAR EN REGULACION",
                            "SALIR DE REGULACION"};
    // There are 25 texts, and an index just outside the list gives an empty text.
    for (int16_t i = 0; i < Numero_Solicitudes; ++i) {
        EXPECT_EQ(Texto_Solicitud(i), textos[i]) << i;
    }
    EXPECT_EQ(Texto_Solicitud(-1), "");
    EXPECT_EQ(Texto_Solicitud(Numero_Solicitudes), "");
}

TEST(Solicitudes, UnIndiceFueraDeLaListaNoHaceNada) {
    Juego j;
    // Both ends of the list and both ends of the int16_t range.
    for (const int16_t i : {int16_t{-1}, Numero_Solicitudes, int16_t{32767}, int16_t{-32768}}) {
        // The copy and the plant draw the same next value only if deciding drew nothing from
        // p.Azar.
        Aleatorio antes = j.p.Azar;
        EXPECT_EQ(Decide(j.p, i), Mensajes{}) << i;
        EXPECT_EQ(j.p.Azar.Siguiente(), antes.Siguiente()) << "nothing drawn for " << i;
    }
}

// The supply rule, the same for every tank, bottle rack and silo.
struct Caso_Suministro {
    // Whether supplies are forbidden.
    bool prohibido;
    // The level written into the item's tank, rack or silo.
    float nivel;
    // Whether that item's truck is already on its way.
    bool en_curso;
    // The single answer expected in the queue.
    int16_t mensaje;
};

class Suministro : public testing::TestWithParam<Caso_Suministro> {};

TEST_P(Suministro, CadaPedidoSeRehusaEnElOrdenDeSusReglas) {
    const Caso_Suministro c = GetParam();
    struct Articulo {
        int16_t indice;
        float Planta::*nivel;
        int16_t Planta::*camion;
    };
    // Member pointers let one loop apply the same case to all five items.
    for (const Articulo a : {Articulo{Fuel, &Planta::Tanque_Fuel, &Planta::Camion_Fuel},
                             Articulo{Gasoil, &Planta::Tanque_Gasoil, &Planta::Camion_Gasoil},
                             Articulo{Hidrogeno, &Planta::Botellas_H2, &Planta::Camion_H2},
                             Articulo{Agua, &Planta::Tanque_Agua_Bruta, &Planta::Camion_Agua},
                             Articulo{Caliza, &Planta::Silo_Caliza, &Planta::Camion_Caliza}}) {
        Juego j;
        j.p.Suministro_Permitido = c.prohibido ? Falso : Verdadero;
        j.p.*a.nivel = c.nivel;
        j.p.*a.camion = c.en_curso ? Verdadero : Falso;
        EXPECT_EQ(Decide(j.p, a.indice), Mensajes{c.mensaje}) << a.indice;
        // The truck flag ends set only if it was already set or the order was accepted with answer
        // 40.
        EXPECT_EQ(j.p.*a.camion != 0, c.en_curso || c.mensaje == 40) << a.indice;
    }
}

// The rules apply in order: forbidden gives 42 whatever the level or truck; then a level of 45 or
// more gives 41, even with a truck on the way; then a truck on the way gives 39; otherwise 40. So
// 45 is refused and 44.9 accepted.
INSTANTIATE_TEST_SUITE_P(Solicitudes, Suministro,
                         testing::Values(Caso_Suministro{true, 90, true, 42},
                                         Caso_Suministro{true, 10, false, 42},
                                         Caso_Suministro{false, 45, true, 41},
                                         Caso_Suministro{false, 45, false, 41},
                                         Caso_Suministro{false, 44.9f, true, 39},
                                         Caso_Suministro{false, 44.9f, false, 40},
                                         Caso_Suministro{false, 0, false, 40}));

TEST(Solicitudes, ElPedidoDeFuelFijaElPrecioYPoneElCamionEnCamino) {
    Juego j;
    j.p.Tanque_Fuel = 20;
    j.p.Precio_Fuel = 27;
    // A tank at 20 is below the 45 limit, so the order is accepted.
    ASSERT_EQ(Decide(j.p, Fuel), Mensajes{40});
    EXPECT_EQ(j.p.Precio_Pedido_Fuel, 27);
    EXPECT_EQ(j.p.Camion_Fuel, Verdadero);
    EXPECT_EQ(j.p.Carga_Camion_Fuel, 100);
    // The fuel truck starts at -100 and moves in direction +1.
    EXPECT_EQ(j.p.Posicion_Camion_Fuel, -100);
    EXPECT_EQ(j.p.Marcha_Camion_Fuel, 1);
    EXPECT_EQ(j.p.Espera_Camion_Fuel, j.p.Espera_Camion);
    EXPECT_EQ(j.p.Camion_Fuel_Llegado, Falso);
    // The market moves on; the order keeps its price.
    j.p.Precio_Fuel = 33;
    EXPECT_EQ(j.p.Precio_Pedido_Fuel, 27);
}

TEST(Solicitudes, ElPedidoDeGasoilEntraPorLaDerecha) {
    Juego j;
    j.p.Precio_Gasoil = 44;
    ASSERT_EQ(Decide(j.p, Gasoil), Mensajes{40});
    EXPECT_EQ(j.p.Precio_Pedido_Gasoil, 44);
    // The gasoil truck starts at 550, the other edge from the fuel truck's -100.
    EXPECT_EQ(j.p.Posicion_Camion_Gasoil, 550);
    EXPECT_EQ(j.p.Carga_Camion_Gasoil, 100);
    EXPECT_EQ(j.p.Espera_Camion_Gasoil, j.p.Espera_Camion);
}

TEST(Solicitudes, ElCarbonSePagaAlPedirloYNuncaSeRehusaPorElParqueLleno) {
    Juego j;
    // Full park and hoppers, yet the coal order is still accepted.
    j.p.Nivel_Pila = 100;
    j.p.Nivel_Tolva.fill(100);
    j.p.Precio_Carbon = 16;
    ASSERT_EQ(Decide(j.p, Carbon), Mensajes{40});
    EXPECT_EQ(j.p.Pedido_Carbon, Verdadero);
    const double pagado = j.p.Gasto_Carbon_Camion + j.p.Gasto_Carbon_Tren;
    // By train the charge is 20 units at the price, 20 × 16 = 320; by truck it is one unit per
    // truck, with 12 to 21 trucks.
    if (j.p.Tren != 0) {
        EXPECT_EQ(pagado, 20 * 16.0);
    } else {
        EXPECT_GE(j.p.Numero_Camiones, 12);
        EXPECT_LE(j.p.Numero_Camiones, 21);
        EXPECT_EQ(pagado, j.p.Numero_Camiones * 16.0);
    }
    // A second order while one is pending gets 39 and no new charge; once supplies are forbidden
    // the answer is 42, even with that order still pending.
    EXPECT_EQ(Decide(j.p, Carbon), Mensajes{39});
    EXPECT_EQ(j.p.Gasto_Carbon_Camion + j.p.Gasto_Carbon_Tren, pagado) << "paid once";
    j.p.Suministro_Permitido = Falso;
    EXPECT_EQ(Decide(j.p, Carbon), Mensajes{42});
}

TEST(Solicitudes, LaCenizaVaAlSiloCuandoLaCementeraLaPide) {
    Juego j;
    j.p.Silo_Pide_Ceniza = Verdadero;
    j.p.Camion_Ceniza = Verdadero;
    // When the silo asks, the ash-truck request is answered 49 even with a truck already on its
    // way.
    EXPECT_EQ(Decide(j.p, Ceniza_Camion), Mensajes{49});
    j.p.Silo_Pide_Ceniza = Falso;
    // Without the silo asking, a truck on its way gets 43, and pumping gets 46.
    EXPECT_EQ(Decide(j.p, Ceniza_Camion), Mensajes{43});
    EXPECT_EQ(Decide(j.p, Ceniza_Bombeo), Mensajes{46});
    j.p.Silo_Pide_Ceniza = Verdadero;
    j.p.Precio_Ceniza = 7;
    // When the silo asks, pumping is accepted with 45: the silo transport starts by filling its
    // hopper, not pumping yet, and the order takes the current price.
    EXPECT_EQ(Decide(j.p, Ceniza_Bombeo), Mensajes{45});
    EXPECT_EQ(j.p.Silo_Aceptado, Verdadero);
    EXPECT_EQ(j.p.Transporte_Silo, Verdadero);
    EXPECT_EQ(j.p.Llenando_Tolva_Silo, Verdadero);
    EXPECT_EQ(j.p.Bombeando_Silo, Falso);
    EXPECT_EQ(j.p.Precio_Pedido_Ceniza, 7);
}

// W(c): the truck wait, or up to half as long again after fewer than six loads.
TEST(Solicitudes, LaRecogidaEsperaMasTrasPocasCargas) {
    // One collection item; salida and sentido default to 550 and -1, and slag overrides them with
    // -100 and +1.
    struct Recogida {
        int16_t indice;
        int16_t Planta::*cargas;
        int32_t Planta::*espera;
        int16_t Planta::*camion;
        int16_t Planta::*posicion;
        int16_t Planta::*marcha;
        double Planta::*precio_pedido;
        double Planta::*precio;
        int16_t salida = 550; // where the truck sets off, and which way
        int16_t sentido = -1;
    };
    for (const Recogida& r :
         {Recogida{Ceniza_Camion, &Planta::Cuenta_Cargas_Ceniza, &Planta::Espera_Camion_Ceniza,
                   &Planta::Camion_Ceniza, &Planta::Posicion_Camion_Ceniza,
                   &Planta::Marcha_Camion_Ceniza, &Planta::Precio_Pedido_Ceniza,
                   &Planta::Precio_Ceniza},
          Recogida{Yeso, &Planta::Cuenta_Cargas_Yeso, &Planta::Espera_Camion_Yeso,
                   &Planta::Camion_Yeso, &Planta::Posicion_Camion_Yeso, &Planta::Marcha_Camion_Yeso,
                   &Planta::Precio_Pedido_Yeso, &Planta::Precio_Yeso},
          Recogida{Escoria, &Planta::Cuenta_Cargas_Escoria, &Planta::Espera_Camion_Escoria,
                   &Planta::Camion_Escoria, &Planta::Posicion_Camion_Escoria,
                   &Planta::Marcha_Camion_Escoria, &Planta::Precio_Pedido_Escoria,
                   &Planta::Precio_Escoria, -100, 1}}) {
        // 0 and 5 are fewer than six loads, while 6 and 9 are not.
        for (const int16_t cargas : {0, 5, 6, 9}) {
            // Twenty seeds exercise the random extra wait.
            for (uint64_t semilla = 1; semilla <= 20; ++semilla) {
                Juego j(0, semilla);
                j.p.*r.cargas = cargas;
                j.p.*r.precio = 5;
                ASSERT_EQ(Decide(j.p, r.indice), Mensajes{44}) << r.indice;
                const int32_t e = j.p.Espera_Camion;
                // With Espera_Camion 100, six or more loads wait exactly 100, and fewer wait from
                // 100 to 149.
                if (cargas >= 6) {
                    ASSERT_EQ(j.p.*r.espera, e);
                } else {
                    ASSERT_GE(j.p.*r.espera, e);
                    ASSERT_LT(j.p.*r.espera, e + e / 2);
                }
                // An accepted collection resets the load count.
                EXPECT_EQ(j.p.*r.cargas, 0);
                EXPECT_EQ(j.p.*r.camion, Verdadero);
                EXPECT_EQ(j.p.*r.posicion, r.salida);
                EXPECT_EQ(j.p.*r.marcha, r.sentido);
                EXPECT_EQ(j.p.*r.precio_pedido, 5);
                // One collection at a time.
                ASSERT_EQ(Decide(j.p, r.indice), Mensajes{43}) << r.indice;
            }
        }
    }
}

TEST(Solicitudes, CadaAvisoDePrecioSePideUnaVezYSaltaUnaVez) {
    Juego j;
    // Requests 10 to 20 are articles 1 to 11 (index minus 9); from Art_Yeso on, acceptance answers
    // 301 instead of 300, and asking again answers 302.
    for (int16_t indice = 10; indice <= 20; ++indice) {
        const int articulo = indice - 9;
        const int16_t aceptado = articulo >= Art_Yeso ? 301 : 300;
        EXPECT_EQ(Decide(j.p, indice), Mensajes{aceptado}) << indice;
        EXPECT_EQ(j.p.Avisos_Precio[static_cast<size_t>(articulo)], Verdadero);
        EXPECT_EQ(Decide(j.p, indice), Mensajes{302}) << indice;
    }
    // Coal turns cheap: its alert rings once, and is free to be asked for again.
    Vacia_Llamadas(j.p);
    // Cheap coal with no trend: two price passes queue 303 only once, and the alert is then
    // cleared, so asking again is accepted with 300.
    Nivel_Precio(j.p, Art_Carbon) = 2;
    Tendencia_Precio(j.p, Art_Carbon) = 0;
    Marcar_Precios(j.p);
    Marcar_Precios(j.p);
    const auto cola = Cola(j.p);
    EXPECT_EQ(std::count(cola.begin(), cola.end(), int16_t{303}), 1);
    EXPECT_EQ(Decide(j.p, Aviso_Carbon), Mensajes{300});
}

TEST(Solicitudes, EnfriarCalderaPideCalderinSinPresionYPermiso) {
    Juego j;
    // A reference, so the assignments below change the plant's drum pressure.
    auto& presion = j.p.Variables[var::Presion_Calderin].Valor;
    presion = 0.5f;
    j.p.Permiso_Enfriar = Verdadero;
    // Pressure 0.5 with permission, and then pressure 0 without it, both give 47: cooling needs
    // both conditions.
    EXPECT_EQ(Decide(j.p, Enfriar), Mensajes{47});
    presion = 0;
    j.p.Permiso_Enfriar = Falso;
    EXPECT_EQ(Decide(j.p, Enfriar), Mensajes{47});
    j.p.Enfriando_Caldera = Verdadero;
    // With a cooling under way and no permission, the answer is 43.
    EXPECT_EQ(Decide(j.p, Enfriar), Mensajes{43});
    // Both conditions met while a cooling already runs: nothing, not even an answer.
    j.p.Permiso_Enfriar = Verdadero;
    const double averias = j.p.Gasto_Averias;
    // Permission plus a cooling already under way queues nothing and charges nothing.
    EXPECT_EQ(Decide(j.p, Enfriar), Mensajes{});
    EXPECT_EQ(j.p.Gasto_Averias, averias);
}

TEST(Solicitudes, EnfriarCalderaDisparaYCobraAlDecidir) {
    Juego j;
    j.p.Variables[var::Presion_Calderin].Valor = 0;
    j.p.Permiso_Enfriar = Verdadero;
    // The cooling charge is 400 × 0.4 = 160, and the unit cost is kept as the last failure cost.
    j.p.Precio_Averia = 0.4f;
    const double averias = j.p.Gasto_Averias;
    ASSERT_EQ(Decide(j.p, Enfriar), Mensajes{48});
    EXPECT_EQ(j.p.Enfriando_Caldera, Verdadero);
    // Accepting the request uses up the permission.
    EXPECT_EQ(j.p.Permiso_Enfriar, Falso);
    EXPECT_DOUBLE_EQ(j.p.Gasto_Averias - averias, 400 * static_cast<double>(0.4f));
    EXPECT_DOUBLE_EQ(j.p.Coste_Ultima_Averia, 0.4f);
    // Cooling is not permitted again until the next trip.
    EXPECT_EQ(Decide(j.p, Enfriar), Mensajes{43});
}

TEST(Solicitudes, CambiarCargaSoloAcopladoYConLaDemandaQuieta) {
    Juego j;
    // Uncoupled gives 3. Coupled with a target of 200 but 180 demanded gives 2. With demand at the
    // target, the request gives 1 and sets the counter to 120.
    EXPECT_EQ(Decide(j.p, Cambiar_Carga), Mensajes{3});
    j.p.Acoplado = Verdadero;
    j.p.Demanda_Objetivo = 200;
    j.p.Variables[var::Potencia_Demandada].Valor = 180;
    EXPECT_EQ(Decide(j.p, Cambiar_Carga), Mensajes{2});
    j.p.Variables[var::Potencia_Demandada].Valor = 200;
    j.p.Cuenta_Demanda = 30000;
    EXPECT_EQ(Decide(j.p, Cambiar_Carga), Mensajes{1});
    EXPECT_EQ(j.p.Cuenta_Demanda, 120);
}

TEST(Solicitudes, EntrarYSalirDeRegulacion) {
    Juego j;
    // Uncoupled, both requests give 3. Coupled, 298 answers both a leave while out of regulation
    // and an enter while in it; entering gives 295 when regulation is not offered and 294 when it
    // is, and leaving gives 297 and marks regulation as abandoned.
    EXPECT_EQ(Decide(j.p, Entrar_Regulacion), Mensajes{3});
    EXPECT_EQ(Decide(j.p, Salir_Regulacion), Mensajes{3});
    j.p.Acoplado = Verdadero;
    j.p.Regulacion_Ofrecida = Falso;
    EXPECT_EQ(Decide(j.p, Salir_Regulacion), Mensajes{298});
    EXPECT_EQ(Decide(j.p, Entrar_Regulacion), Mensajes{295});
    j.p.Regulacion_Ofrecida = Verdadero;
    EXPECT_EQ(Decide(j.p, Entrar_Regulacion), Mensajes{294});
    EXPECT_EQ(j.p.Regulacion, Verdadero);
    EXPECT_EQ(Decide(j.p, Entrar_Regulacion), Mensajes{298});
    EXPECT_EQ(Decide(j.p, Salir_Regulacion), Mensajes{297});
    EXPECT_EQ(j.p.Regulacion, Falso);
    EXPECT_EQ(j.p.Regulacion_Abandonada, Verdadero);
}

} // namespace
} // namespace brasalia::prueba
