#pragma once
// The coal yard: coal comes by a convoy of trucks or by train, is stacked on the pile
// or sent along conveyors C4..C9 to the tripper, which drops it into the mill bunker
// below it; the bucket wheel reclaims it from the pile. Stopping a conveyor stops
// every conveyor that feeds it.

#include "plant/carbones/estado_carbones.h"
#include "plant/comun/entregas_granel.h"

#include <array>
#include <cstdint>

namespace brasalia {

struct Planta;

inline constexpr int Numero_Cintas = 9;        // C1..C9, index 0..8
inline constexpr int Numero_Tolvas = 4;        // bunkers A..D
inline constexpr int16_t Tripper_Maximo = 312; // positions 1..312
inline constexpr int Numero_Vagones = 20;

// Conveyor indices by name.
inline constexpr int Cinta_C1 = 0;
inline constexpr int Cinta_C2 = 1;
inline constexpr int Cinta_C3 = 2;
inline constexpr int Cinta_C4 = 3;
inline constexpr int Cinta_C9 = 8;

inline constexpr Perfil_Convoy Perfil_Camiones_Carbon{
    .Fuera = 600, .Tolva = 450, .Retirada = 550, .Vaciado = 0.5, .Llenado = 1, .Mensaje_Fin = 55};
inline constexpr Perfil_Tren Perfil_Tren_Carbon{.Fuera = 600,
                                                .Parada = -601,
                                                .Paso_Vagon = 42,
                                                .Origen_Vagon = -528,
                                                .Vaciado = 0.5,
                                                .Mensaje_Fin = 55};

Convoy_Camiones Convoy_Carbon(Planta& p);
Tren_Vagones Tren_Carbon(Planta& p);
Espera_Granel Espera_Carbon(Planta& p);

// The tick step of the yard.
void Simula_Carbones(Planta& p);
// Conveyor n trips (C1..C9 are 0..8, the train's CT 9); the chain behind it stops in
// the next tick. The random trip picks n; an instructor's failure names it.
void Dispara_Cinta(Planta& p, int n);

// Stops every conveyor and CT, takes every start permission away and arms only the
// last conveyor of the path of the current mode (C3 stacking, C9 otherwise).
void Parar_Cintas(Planta& p);

// Share in % of the coal falling from the tripper that each bunker A..D takes, by
// the tripper's position.
std::array<int, Numero_Tolvas> Reparto_Tolvas(int posicion);

// The deliveries' entry conveyors are on the current path: stacking, or filling the
// bunkers through C1 and CT rather than from the pile.
bool Entrada_En_Recorrido(const Planta& p);

// Answers of the coal order.
inline constexpr int16_t Mensaje_Pedido_Repetido = 39;
inline constexpr int16_t Mensaje_Pedido_Aceptado = 40;
inline constexpr int16_t Mensaje_Suministro_Prohibido = 42;

// The telephone order "PEDIDO CARBON": refused while supplies are barred or while an
// order is under way; otherwise the price is fixed at today's market price, a convoy of
// 12 to 21 trucks or a 20-wagon train is chosen with equal chance and paid at once,
// whatever is later unloaded. Returns the answer message for the telephone to queue.
int16_t Pide_Carbon(Planta& p);

} // namespace brasalia
