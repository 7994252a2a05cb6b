// Coal deliveries: the order, the truck convoy and the train, their timings and what
// the operator's clicks do to them.

#include "cola_prueba.h"
#include "support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace brasalia {
namespace {

using prueba::Juego;
using prueba::Veces_En_Cola;

// Fixture on a plant built by Juego{0, 31}; the constructor sets Tripper_Vida and
// Cuenta_Disparo_Cintas to ten million, far above the longest run here of some 20000 ticks plus
// the order and unload waits.
struct Entregas : ::testing::Test {
    Juego j{0, 31};
    Planta& p = j.p;

    Entregas() {
        p.Tripper_Vida = 10000000;
        p.Cuenta_Disparo_Cintas = 10000000;
    }

    // Steps only Simula_Carbones, one call per tick, rather than the whole simulation that
    // j.Segundos drives in the PedidoCarbon tests, so every count below is in coal-area ticks.
    void Ticks(int n) {
        for (int k = 0; k < n; ++k) {
            Simula_Carbones(p);
        }
    }

    // The state the order leaves, with the delivery chosen.
    void Pedido_Camiones(int16_t numero) {
        // Writes the fields directly instead of calling Pide_Carbon, so the delivery kind and the
        // truck count are fixed instead of drawn at random, and no cost is booked.
        p.Pedido_Carbon = Verdadero;
        // The countdown starts from Espera_Camion; the first test shows the convoy still ordered
        // after 4800 ticks and arriving on tick 4801, so it is eight minutes at ten ticks a
        // second.
        p.Espera_Pedido_Carbon = p.Espera_Camion;
        p.Camiones = Verdadero;
        p.Estado_Camion = Convoy_Pedido;
        p.Numero_Camiones = numero;
    }

    // Same order state for the train; no count is set, since the train always brings the twenty
    // entries of Vagones.
    void Pedido_Tren() {
        p.Pedido_Carbon = Verdadero;
        p.Espera_Pedido_Carbon = p.Espera_Camion;
        p.Tren = Verdadero;
        p.Estado_Tren = Tren_Pedido;
    }

    // Stacking with C3, C2, C1 and CT running.
    void Apilando() {
        // Each click must be Ejecutado, or the ASSERT ends the test. Op_Rotopala index 0 selects
        // stacking, then conveyor indices 2, 1, 0 start one tick apart before CT.
        ASSERT_EQ(j.Pulsa("Op_Rotopala", 0), Resultado_Comando::Ejecutado);
        for (int i : {2, 1, 0}) {
            ASSERT_EQ(j.Pulsa("C_Cinta", static_cast<int16_t>(i)), Resultado_Comando::Ejecutado);
            Ticks(1);
        }
        ASSERT_EQ(j.Pulsa("C_CT"), Resultado_Comando::Ejecutado);
    }
};

// Timeline: 4800 ticks ordered, arrival at 599 on tick 4801, then 151 more ticks rolling to the
// hopper at 450, where the unload button shows and Espera_Descarga starts at 2400 ticks (four
// minutes).
TEST_F(Entregas, TheOrderedConvoyArrivesAfterEightMinutesAndWaitsFourForTheOperator) {
    Pedido_Camiones(12);
    Ticks(4800);
    EXPECT_EQ(p.Estado_Camion, Convoy_Pedido);
    EXPECT_EQ(p.Aviso_Descarga_Fin, Falso);
    Ticks(1);
    EXPECT_EQ(p.Estado_Camion, Convoy_Llegando);
    EXPECT_EQ(p.Aviso_Descarga_Fin, Verdadero);
    EXPECT_EQ(p.Posicion_Camion, 599);
    EXPECT_EQ(p.Dibujo_Camion, 0);
    Ticks(150);
    EXPECT_EQ(p.Estado_Camion, Convoy_Llegando);
    EXPECT_EQ(p.C_Descarga_C_Visible, Falso);
    Ticks(1);
    EXPECT_EQ(p.Estado_Camion, Convoy_Esperando);
    EXPECT_EQ(p.Posicion_Camion, 450);
    EXPECT_EQ(p.C_Descarga_C_Visible, Verdadero);
    EXPECT_EQ(p.Carbon_Esperando, Verdadero);
    EXPECT_EQ(p.Espera_Descarga, 2400);
    // Nobody unloads: four minutes later the trucks leave with their coal.
    p.Aviso_Descarga_Fin = Falso;
    Ticks(2400);
    EXPECT_EQ(p.Estado_Camion, Convoy_Esperando);
    Ticks(1);
    EXPECT_EQ(p.Estado_Camion, Convoy_Saliendo);
    EXPECT_EQ(p.C_Descarga_C_Visible, Falso);
    EXPECT_EQ(p.Carbon_Esperando, Falso);
    EXPECT_EQ(p.Aviso_Descarga_Fin, Verdadero);
    // Leaving takes at most 200 ticks; the delivery then frees the convoy, queues message 55
    // exactly once and closes the order.
    Ticks(200);
    EXPECT_EQ(p.Estado_Camion, Convoy_Libre);
    EXPECT_EQ(p.Camiones, Falso);
    EXPECT_EQ(Veces_En_Cola(p, 55), 1);
    EXPECT_EQ(p.Pedido_Carbon, Falso);
}

// While supplies are barred the order countdown is frozen: 6000 ticks leave it at 4800. Once they
// are allowed again, 4801 ticks bring the train in, as for an unhindered order.
TEST_F(Entregas, ASupplyBanHoldsTheOrder) {
    Pedido_Tren();
    p.Suministro_Permitido = Falso;
    Ticks(6000);
    EXPECT_EQ(p.Espera_Pedido_Carbon, 4800);
    EXPECT_EQ(p.Estado_Tren, Tren_Pedido);
    p.Suministro_Permitido = Verdadero;
    Ticks(4801);
    EXPECT_EQ(p.Estado_Tren, Tren_Llegando);
}

TEST_F(Entregas, TheConvoyTipsTruckAfterTruckOntoThePile) {
    Apilando();
    Pedido_Camiones(12);
    // 4952 = 4801 ticks to arrive + 151 to reach the hopper, so the convoy is already waiting when
    // the button is clicked.
    Ticks(4952);
    ASSERT_EQ(p.Estado_Camion, Convoy_Esperando);
    ASSERT_EQ(j.Pulsa("C_Descarga_C"), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.C_Descarga_C_Visible, Falso);
    // The click hides the button, and a hidden button refuses a second click.
    EXPECT_EQ(j.Pulsa("C_Descarga_C"), Resultado_Comando::Rehusado) << "hidden";

    // Records each change of state, starting from the state right after the click.
    std::vector<uint8_t> estados{p.Estado_Camion};
    int llegadas = 0;
    int flujo = 0;
    const float pila = p.Nivel_Pila;
    // The 20000-tick bound ends the loop if the convoy never finishes, so the checks below fail
    // instead of hanging.
    for (int k = 0; k < 20000 && p.Camiones != 0; ++k) {
        const uint8_t antes = p.Estado_Camion;
        Ticks(1);
        flujo += p.Carbon_A_Pila != 0 ? 1 : 0;
        if (p.Estado_Camion != estados.back()) {
            estados.push_back(p.Estado_Camion);
            if (p.Estado_Camion == Convoy_Siguiente) {
                EXPECT_EQ(p.Posicion_Camion, 450);
                ++llegadas;
            }
        }
        if (antes == Convoy_Siguiente) {
            EXPECT_EQ(p.Dibujo_Camion, 1) << "a loaded truck rolls in";
        }
        // Throughout the unloading a truck stays between the hopper at 450 and the exit at 601.
        ASSERT_GE(p.Posicion_Camion, 450);
        ASSERT_LE(p.Posicion_Camion, 601);
    }
    EXPECT_EQ(p.Camiones, Falso);
    // 4, then per truck: 5 (it rolls in), 7 (backs off tipping), 4 (comes back tipping);
    // the thirteenth rolls in and tips on its way out.
    std::vector<uint8_t> esperados{Convoy_Volcando};
    for (int k = 0; k < 12; ++k) {
        esperados.insert(esperados.end(), {Convoy_Siguiente, Convoy_Retirando, Convoy_Volcando});
    }
    esperados.insert(esperados.end(), {Convoy_Siguiente, Convoy_Saliendo, Convoy_Libre});
    EXPECT_EQ(estados, esperados);
    EXPECT_EQ(llegadas, 13);
    EXPECT_EQ(p.Camiones_Descargados, 13);
    // Each truck is 200 ticks of tipping at 0.5, the last one flowing 199 of them.
    EXPECT_EQ(flujo, 13 * 199);
    // Each tick of flow is expected to raise the pile by 0.025 / 12: 2587 ticks give about 5.39.
    EXPECT_NEAR(p.Nivel_Pila - pila, 13 * 199 * 0.025 / 12, 0.01);
    EXPECT_EQ(Veces_En_Cola(p, 55), 1);
    // The order closes one tick after the last truck clears Camiones.
    Ticks(1);
    EXPECT_EQ(p.Pedido_Carbon, Falso);
}

// No Apilando here, so C1 never runs. The extra 400 ticks spend part of the 2400-tick wait before
// the operator clicks.
TEST_F(Entregas, WithC1StoppedTheTrucksWaitAndLeaveWhenTheTimeIsUp) {
    Pedido_Camiones(12);
    Ticks(4952);
    Ticks(400);
    ASSERT_EQ(j.Pulsa("C_Descarga_C"), Resultado_Comando::Ejecutado);
    // The first truck comes empty and the next one rolls in; C1 never runs, so it
    // backs off and returns without tipping, and stands at the hopper.
    Ticks(101);
    EXPECT_EQ(p.Estado_Camion, Convoy_Retirando);
    // A full 100 shows that nothing was tipped without C1.
    EXPECT_EQ(p.Carga_Camion, 100.0f);
    Ticks(202);
    EXPECT_EQ(p.Estado_Camion, Convoy_Volcando);
    EXPECT_EQ(p.Posicion_Camion, 450);
    EXPECT_EQ(p.Velocidad_Camion, 0);
    EXPECT_EQ(p.Carbon_Esperando, Verdadero);
    EXPECT_EQ(p.Carga_Camion, 100.0f);
    // Called directly so the alarm is judged on this state; it is raised while a loaded truck
    // stands at the hopper.
    Simula_Aviso_Transporte(p);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Transporte_Espera));
    // What was left of the four minutes runs out while it stands there.
    Ticks(p.Espera_Descarga + 1);
    EXPECT_EQ(p.Estado_Camion, Convoy_Saliendo);
    EXPECT_EQ(p.Carbon_Esperando, Falso);
    // The loaded truck waits at the exit until C1 takes its coal.
    Ticks(500);
    EXPECT_EQ(p.Camiones, Verdadero);
    EXPECT_EQ(p.Posicion_Camion, 601);
    EXPECT_EQ(p.Pedido_Carbon, Verdadero);
    Simula_Aviso_Transporte(p);
    // Standing at the exit at 601 no longer raises the transport wait alarm, though the order is
    // still open.
    EXPECT_FALSE(Alarma_Activa(p, alarma::Transporte_Espera));
    // Starting the conveyors lets C1 take the truck's coal, and within 250 ticks the delivery
    // ends.
    Apilando();
    Ticks(250);
    EXPECT_EQ(p.Camiones, Falso);
    EXPECT_EQ(Veces_En_Cola(p, 55), 1);
}

// A train position and the speed expected after one tick from it.
struct Caso_Frenada {
    int16_t posicion;
    int16_t velocidad;
};

class Frenada : public Entregas, public ::testing::WithParamInterface<Caso_Frenada> {};

// One tick from each position: the speed is picked by the band the position falls in, and the
// position then moves by that speed.
TEST_P(Frenada, TheArrivingTrainBrakesByPosition) {
    p.Tren = Verdadero;
    p.Estado_Tren = Tren_Llegando;
    p.Posicion_Tren = GetParam().posicion;
    Ticks(1);
    EXPECT_EQ(p.Velocidad_Tren, GetParam().velocidad);
    EXPECT_EQ(p.Posicion_Tren, GetParam().posicion + GetParam().velocidad);
}

// Cases lie at band edges: -5 from 600 to 361, -4 from 360 to 121, -3 from 120 to -119, -2 from
// -120 to -360, -1 from -361 on. The name generator spells negatives "Menos" plus the magnitude,
// because test names cannot hold a minus sign.
INSTANTIATE_TEST_SUITE_P(Posiciones, Frenada,
                         ::testing::Values(Caso_Frenada{600, -5}, Caso_Frenada{361, -5},
                                           Caso_Frenada{360, -4}, Caso_Frenada{121, -4},
                                           Caso_Frenada{120, -3}, Caso_Frenada{-119, -3},
                                           Caso_Frenada{-120, -2}, Caso_Frenada{-360, -2},
                                           Caso_Frenada{-361, -1}, Caso_Frenada{-601, -1}),
                         [](const ::testing::TestParamInfo<Caso_Frenada>& info) {
                             const int x = info.param.posicion;
                             return (x < 0 ? "Menos" : "") + std::to_string(std::abs(x));
                         });

TEST_F(Entregas, TheTrainDischargesItsTwentyWagonsInOrderOverTheHopper) {
    Apilando();
    Pedido_Tren();
    // Same 4801-tick order wait as the convoy.
    Ticks(4801);
    ASSERT_EQ(p.Estado_Tren, Tren_Llegando);
    EXPECT_EQ(p.Aviso_Tren_Llega, Verdadero);
    for (float v : p.Vagones) {
        EXPECT_EQ(v, 100.0f);
    }
    // Bounded wait until the train stops at -601, where it stands still with the unload button
    // shown.
    for (int k = 0; k < 2000 && p.Estado_Tren == Tren_Llegando; ++k) {
        Ticks(1);
    }
    ASSERT_EQ(p.Estado_Tren, Tren_Esperando);
    EXPECT_EQ(p.Posicion_Tren, -601);
    EXPECT_EQ(p.Velocidad_Tren, 0);
    EXPECT_EQ(p.C_Descarga_T_Visible, Verdadero);
    EXPECT_EQ(p.Carbon_Esperando, Verdadero);
    ASSERT_EQ(j.Pulsa("C_Descarga_T"), Resultado_Comando::Ejecutado);
    // Clicking sets the train moving at one a tick.
    EXPECT_EQ(p.Velocidad_Tren, 1);

    std::vector<int> orden;
    int flujo = 0;
    const float pila = p.Nivel_Pila;
    for (int k = 0; k < 20000 && p.Estado_Tren != Tren_Saliendo; ++k) {
        Ticks(1);
        flujo += p.Carbon_A_Pila != 0 ? 1 : 0;
        if (p.Estado_Tren == Tren_Descargando) {
            // Each wagon stops 42 apart: wagon 0 at -528, wagon 19 at 42 × 19 − 528 = 270.
            ASSERT_EQ(p.Posicion_Tren, 42 * p.Vagon_Actual - 528) << "wagon " << p.Vagon_Actual;
            // Adds a wagon once, when it first starts discharging, so the vector holds the order
            // of wagons.
            if (orden.empty() || orden.back() != p.Vagon_Actual) {
                orden.push_back(p.Vagon_Actual);
            }
        }
    }
    std::vector<int> esperado(20);
    for (int k = 0; k < 20; ++k) {
        esperado[static_cast<size_t>(k)] = k;
    }
    EXPECT_EQ(orden, esperado);
    EXPECT_EQ(p.Aviso_Tren_Descargado, Verdadero);
    for (float v : p.Vagones) {
        EXPECT_EQ(v, 0.0f);
    }
    // Twenty wagons of 200 ticks each, with one tick without flow: 3999 ticks in all.
    EXPECT_EQ(flujo, 20 * 200 - 1);
    EXPECT_NEAR(p.Nivel_Pila - pila, (20 * 200 - 1) * 0.025 / 12, 0.01);
    // From the last wagon's stop at 270 it backs out at one a tick, and calls when gone.
    EXPECT_EQ(p.Posicion_Tren, 42 * 19 - 528 + 1);
    // Starting from 271, the train is still present after 300 more ticks and gone by 340.
    Ticks(300);
    EXPECT_EQ(p.Tren, Verdadero);
    Ticks(40);
    EXPECT_EQ(p.Tren, Falso);
    EXPECT_EQ(p.Estado_Tren, Tren_Libre);
    EXPECT_EQ(Veces_En_Cola(p, 55), 1);
    EXPECT_EQ(p.C_Descarga_T_Visible, Falso);
}

TEST_F(Entregas, WithCTStoppedTheTrainWaitsOverAWagonAndLeavesWhenTheTimeIsUp) {
    Apilando();
    Pedido_Tren();
    Ticks(4801);
    while (p.Estado_Tren == Tren_Llegando) {
        Ticks(1);
    }
    // The 1000 ticks before the click spend part of the train's unload wait.
    Ticks(1000);
    j.Pulsa("C_Descarga_T");
    Ticks(500); // wagon 0 and a bit of wagon 1
    ASSERT_EQ(p.Vagon_Actual, 1);
    // Stopping CT by hand halfway through wagon 1.
    p.Cinta_CT_Marcha = Falso;
    Ticks(50);
    EXPECT_EQ(p.Estado_Tren, Tren_Descargando);
    EXPECT_EQ(p.Carbon_Esperando, Verdadero);
    // With CT stopped nothing reaches the pile, and the train waits over the wagon.
    EXPECT_EQ(p.Carbon_A_Pila, Falso);
    // Whatever wagon 1 still holds must leave with the train unchanged.
    const float resto = p.Vagones[1];
    Ticks(p.Espera_Descarga + 1);
    EXPECT_EQ(p.Estado_Tren, Tren_Saliendo);
    EXPECT_EQ(p.Vagones[1], resto) << "it leaves with its coal";
    // Wagon 2 never reached the hopper, so it is still full.
    EXPECT_EQ(p.Vagones[2], 100.0f);
}

TEST_F(Entregas, ReclaimingGoesOnWhileTrucksWaitAtTheHopper) {
    Pedido_Camiones(12);
    Ticks(4952);
    ASSERT_EQ(j.Pulsa("C_Descarga_C"), Resultado_Comando::Ejecutado);
    // The pile is set to 50 so reclaiming has coal; conveyors 8 down to 3, then 1 and 2, start one
    // tick apart, and index 0 is not among them.
    p.Nivel_Pila = 50;
    for (int i : {8, 7, 6, 5, 4, 3, 1, 2}) {
        ASSERT_EQ(j.Pulsa("C_Cinta", static_cast<int16_t>(i)), Resultado_Comando::Ejecutado);
        Ticks(1);
    }
    const float antes = p.Nivel_Tolva[0];
    Ticks(400);
    EXPECT_EQ(p.Estado_Camion, Convoy_Volcando);
    // Hopper 0 gains 0.025 a tick (10 over 400 ticks) while the trucks wait at the hopper.
    EXPECT_NEAR(p.Nivel_Tolva[0] - antes, 400 * 0.025, 0.01);
}

TEST_F(Entregas, TheEntryConveyorAlarmFollowsTheDeliveryUnderWay) {
    j.Pulsa("Op_Rotopala", 0);
    Ticks(1);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Parada_Cinta_Carbones));
    Pedido_Camiones(12);
    Ticks(1);
    // Once trucks are ordered, the stopped entry conveyors raise the alarm.
    EXPECT_TRUE(Alarma_Activa(p, alarma::Parada_Cinta_Carbones));
    Apilando();
    Ticks(1);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Parada_Cinta_Carbones));
    // Trucks are cleared by hand so that only the train counts as the delivery under way.
    p.Camiones = Falso;
    Pedido_Tren();
    p.Cinta_CT_Marcha = Falso;
    Ticks(1);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Parada_Cinta_Carbones));
    // Reclaiming, the alarm watches C3.
    j.Pulsa("Op_Rotopala", 1);
    Ticks(1);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Parada_Cinta_Carbones));
}

// Seed 5 decides trucks or train; either branch is checked. Pide_Carbon fixes the price in
// Precio_Pedido_Carbon and books the cost at once: the truck count × 17.5, or 20 × 17.5 for the
// train.
TEST(PedidoCarbon, IsPaidOnceAtTheOrderWhateverIsUnloaded) {
    Juego j{0, 5};
    Planta& p = j.p;
    p.Precio_Carbon = 17.5;
    EXPECT_EQ(Pide_Carbon(p), Mensaje_Pedido_Aceptado);
    EXPECT_EQ(p.Precio_Pedido_Carbon, 17.5);
    EXPECT_EQ(p.Pedido_Carbon, Verdadero);
    EXPECT_EQ(p.Espera_Pedido_Carbon, p.Espera_Camion);
    const double camion = p.Gasto_Carbon_Camion;
    const double tren = p.Gasto_Carbon_Tren;
    if (p.Camiones != 0) {
        EXPECT_EQ(p.Estado_Camion, Convoy_Pedido);
        EXPECT_EQ(camion, p.Numero_Camiones * 17.5);
        EXPECT_EQ(tren, 0.0);
    } else {
        EXPECT_EQ(p.Estado_Tren, Tren_Pedido);
        EXPECT_EQ(tren, 20 * 17.5);
        EXPECT_EQ(camion, 0.0);
    }
    // A second order while the first is under way is refused and costs nothing.
    p.Precio_Carbon = 30;
    EXPECT_EQ(Pide_Carbon(p), Mensaje_Pedido_Repetido);
    EXPECT_EQ(p.Precio_Pedido_Carbon, 17.5);
    // The delivery comes and goes unloaded: nothing more is booked.
    j.Segundos(25 * 60);
    EXPECT_EQ(p.Pedido_Carbon, Falso);
    EXPECT_EQ(p.Gasto_Carbon_Camion, camion);
    EXPECT_EQ(p.Gasto_Carbon_Tren, tren);
    // Barred supplies refuse the order first.
    p.Suministro_Permitido = Falso;
    // Checked on a closed order, so the refusal comes from the supply ban and not from a repeat.
    EXPECT_EQ(Pide_Carbon(p), Mensaje_Suministro_Prohibido);
    EXPECT_EQ(p.Pedido_Carbon, Falso);
}

TEST(PedidoCarbon, ChoosesTrucksOrTrainWithEqualChance) {
    Juego j{0, 77};
    Planta& p = j.p;
    int convoyes = 0;
    constexpr int Pedidos = 2000;
    for (int k = 0; k < Pedidos; ++k) {
        // Each round closes the order and zeroes the truck cost, so every order is accepted and
        // the cost check sees one order only.
        p.Pedido_Carbon = Falso;
        p.Gasto_Carbon_Camion = 0;
        ASSERT_EQ(Pide_Carbon(p), Mensaje_Pedido_Aceptado);
        EXPECT_NE(p.Camiones != 0, p.Tren != 0);
        if (p.Camiones != 0) {
            ++convoyes;
            // Convoys are drawn from 12 to 21 trucks.
            ASSERT_GE(p.Numero_Camiones, 12);
            ASSERT_LE(p.Numero_Camiones, 21);
            EXPECT_EQ(p.Gasto_Carbon_Camion, p.Numero_Camiones * p.Precio_Pedido_Carbon);
        }
        EXPECT_EQ(p.C_Descarga_C_Visible, Falso);
        EXPECT_EQ(p.C_Descarga_T_Visible, Falso);
    }
    // Within 120 of 1000 convoys out of 2000 orders.
    EXPECT_NEAR(convoyes, Pedidos / 2, 120);
}

} // namespace
} // namespace brasalia
