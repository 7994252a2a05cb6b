#pragma once
// The delivery trucks ordered by telephone (fuel-oil, gas-oil, hydrogen, water...):
// the truck waits before setting off, drives in, waits for the operator's unload
// order, unloads into its tank, books its price and drives off. A truck left waiting
// too long leaves unpaid; a truck emptied into a tank that is not full yet is
// followed by another one until the tank is full. A truck that tips into an unloading
// hopper (limestone) waits for the hopper to be empty, and a hopper that overflows
// takes the rest of the load without ending the delivery: what lies beyond the hopper
// ends it. The coal yard's convoys and trains, which tip onto a conveyor, are in
// entregas_granel.h.
//
// The collection trucks (gypsum, slag, ash) run the other way round: an empty truck
// drives to its silo, waits for the operator's load order, loads, is paid when full
// and drives off; trucks keep coming until the silo runs dry or one is left waiting.

#include "base/visita.h"

#include <cstdint>

namespace brasalia {

struct Planta;

// The plant-wide alarm "TRANSPORTE EN ESPERA": raised while any truck, convoy or
// train waits at the plant for the operator. A tick step of its own.
void Simula_Aviso_Transporte(Planta& p);

// One truck's state: references to the owning area's own fields.
struct Camion_Entrega {
    int16_t& Descargando;        // unloading ordered
    int16_t& Camion;             // delivery under way
    int16_t& Llegado;            // at the unloading point
    int16_t& Posicion;           // left edge of its picture
    float& Carga;                // load left, %
    int16_t& Marcha;             // movement per tick: 1 in, 0 stopped, -1 out
    int32_t& Espera;             // ticks before it sets off
    int32_t& Plazo;              // ticks it waits for the unload order
    int16_t& Servido;            // delivery complete (or abandoned)
    int16_t& Boton_Visible;      // the unload button is shown
    int16_t* Vaciando = nullptr; // tipping into its hopper (hopper trucks only)
};

// Where a truck drives and what it brings.
struct Perfil_Entrega {
    int16_t Fuera;        // off-screen position it starts from and is reset to
    int16_t Sentido;      // +1: position + movement (enters rightwards); -1: position - movement
    int16_t Llegada;      // unloading point: +1 arrives past it; -1 at it or beyond
    double Llenado;       // tank gain per tick of unloading
    int16_t Mensaje_Fin;  // queued when the delivery ends
    double Vaciado = 0.4; // load lost per tick of unloading
    bool Tolva = false;   // tips into an unloading hopper rather than a tank
};

// What the truck unloads into and is paid from.
struct Destino_Entrega {
    float& Tanque; // 0..100
    double& Gasto; // cost account
    double Precio; // price of one truck, fixed at the order
};

// The order: a full truck off screen, moving in, waiting `espera` ticks to set off.
void Inicia_Entrega(const Camion_Entrega& c, const Perfil_Entrega& perfil, int32_t espera);

// Answers to a supply order by telephone.
inline constexpr int16_t Mensaje_Entrega_En_Curso = 39;
inline constexpr int16_t Mensaje_Entrega_Aceptada = 40;
inline constexpr int16_t Mensaje_Almacen_Lleno = 41;
inline constexpr int16_t Mensaje_Suministro_Vetado = 42;

// A supply order by telephone, one rule for every tank, bottle rack and silo: refused
// while supplies are barred (42), while the store is at 45 % or more (41) or while a
// truck is already under way (39); otherwise the price is fixed at today's market
// price and a full truck is ordered after the plant's truck wait (40). Returns the
// answer for the telephone to queue.
int16_t Pide_Entrega(Planta& p, const Camion_Entrega& c, const Perfil_Entrega& perfil, float nivel,
                     double& precio_pedido, double precio);

// A new game: no delivery under way, truck off screen, button hidden.
void Cancela_Entrega(const Camion_Entrega& c, const Perfil_Entrega& perfil);

// One tick of the truck: Mueve_Entrega, then Plazo_Entrega. `espera_camion` is the
// plant's truck wait (the unload order is awaited half of it); `suministro` false
// holds a truck that has not set off.
void Ciclo_Entrega(Planta& p, const Camion_Entrega& c, const Perfil_Entrega& perfil,
                   const Destino_Entrega& destino, int32_t espera_camion, bool suministro);
// Its two halves, for an area that acts between them (a hopper emptying into its
// silo): the truck's wait, drive and unloading; then the unload button and the wait
// for it.
void Mueve_Entrega(Planta& p, const Camion_Entrega& c, const Perfil_Entrega& perfil,
                   const Destino_Entrega& destino, int32_t espera_camion, bool suministro);
void Plazo_Entrega(Planta& p, const Camion_Entrega& c, const Perfil_Entrega& perfil,
                   const Destino_Entrega& destino);

// The unload button: starts unloading and hides the button. False when it is not shown.
bool Descarga_Entrega(const Camion_Entrega& c);

// Waits for the operator's unload order.
inline bool Espera_Descarga(const Camion_Entrega& c) {
    return c.Plazo > 0;
}

// How long an arrived delivery waits for the operator's unload order: half the
// plant's truck wait.
int32_t Plazo_Descarga(int32_t espera_camion);

// One collection truck's state: references to the owning area's own fields.
struct Camion_Recogida {
    int16_t& Cargando;      // loading ordered
    int16_t& Camion;        // collection under way
    int16_t& Llegado;       // standing at its silo
    int16_t& Sale;          // leaving for good: the last truck of the collection
    int16_t& Posicion;      // left edge of its picture
    float& Carga;           // load, %
    int16_t& Marcha;        // position change per tick
    int32_t& Espera;        // ticks before it sets off
    int32_t& Plazo;         // ticks it waits at the silo for the load order
    int16_t& Cuenta_Cargas; // trucks loaded, for the wait of the next order
    int16_t& Boton_Visible; // the load button is shown
};

// Where a collection truck drives and what its load needs.
struct Perfil_Recogida {
    int16_t Fuera;       // off-screen position it starts from and ends at
    int16_t Entrada;     // movement while driving in: -1 from the right, +1 from the left
    bool Con_Agua;       // the load is wetted: it waits while no fresh-water pump runs
    int16_t Mensaje_Fin; // queued when the collection ends
};

// The silo a truck loads from and what a load earns.
struct Origen_Recogida {
    float& Silo;     // 0..100
    double& Venta;   // sale account
    double& Precio;  // price of one truck, fixed at the order
    int16_t Llegada; // stop under the silo: reached at or beyond it
};

// Wait before an ordered collection truck sets off: the truck wait, or up to half as
// long again while fewer than six trucks were loaded in the last collection.
int32_t Espera_Recogida(Planta& p, int16_t cuenta_cargas);

// The order: an empty truck off screen, about to drive in after `espera` ticks.
void Inicia_Recogida(const Camion_Recogida& c, const Perfil_Recogida& perfil, int32_t espera);

// A new game: no collection under way, truck off screen, button hidden.
void Cancela_Recogida(const Camion_Recogida& c, const Perfil_Recogida& perfil);

// One tick of the truck and its load button. True in the tick the silo ran dry under
// it (the truck then leaves with what it holds).
bool Ciclo_Recogida(Planta& p, const Camion_Recogida& c, const Perfil_Recogida& perfil,
                    const Origen_Recogida& origen, int32_t espera_camion);

// The load button: starts loading and hides the button. False when it is not shown.
bool Carga_Recogida(const Camion_Recogida& c);

} // namespace brasalia
