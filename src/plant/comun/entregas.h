#pragma once
// The delivery trucks ordered by telephone (fuel-oil, gas-oil, hydrogen, water...):
// the truck waits before setting off, drives in, waits for the operator's unload
// order, unloads into its tank, books its price and drives off. A truck left waiting
// too long leaves unpaid; a truck emptied into a tank that is not full yet is
// followed by another one until the tank is full. The coal yard's convoys and trains,
// which tip onto a conveyor, are in entregas_granel.h.

#include "base/visita.h"

#include <cstdint>

namespace brasalia {

struct Planta;

// One truck's state: references to the owning area's own fields.
struct Camion_Entrega {
    int16_t& Descargando;   // unloading ordered
    int16_t& Camion;        // delivery under way
    int16_t& Llegado;       // at the unloading point
    int16_t& Posicion;      // left edge of its picture
    float& Carga;           // load left, %
    int16_t& Marcha;        // movement per tick: 1 in, 0 stopped, -1 out
    int32_t& Espera;        // ticks before it sets off
    int32_t& Plazo;         // ticks it waits for the unload order
    int16_t& Servido;       // delivery complete (or abandoned)
    int16_t& Boton_Visible; // the unload button is shown
};

// Where a truck drives and what it brings.
struct Perfil_Entrega {
    int16_t Fuera;        // off-screen position it starts from and is reset to
    int16_t Sentido;      // +1: position + movement (enters rightwards); -1: position - movement
    int16_t Llegada;      // unloading point: +1 arrives past it; -1 at it or beyond
    double Llenado;       // tank gain per tick of unloading
    int16_t Mensaje_Fin;  // queued when the delivery ends
    double Vaciado = 0.4; // load lost per tick of unloading
};

// What the truck unloads into and is paid from.
struct Destino_Entrega {
    float& Tanque; // 0..100
    double& Gasto; // cost account
    double Precio; // price of one truck, fixed at the order
};

// The order: a full truck off screen, moving in, waiting `espera` ticks to set off.
void Inicia_Entrega(const Camion_Entrega& c, const Perfil_Entrega& perfil, int32_t espera);

// A new game: no delivery under way, truck off screen, button hidden.
void Cancela_Entrega(const Camion_Entrega& c, const Perfil_Entrega& perfil);

// One tick of the truck. `espera_camion` is the plant's truck wait (the unload order
// is awaited half of it); `suministro` false holds a truck that has not set off.
void Ciclo_Entrega(Planta& p, const Camion_Entrega& c, const Perfil_Entrega& perfil,
                   const Destino_Entrega& destino, int32_t espera_camion, bool suministro);

// The unload button: starts unloading and hides the button. False when it is not shown.
bool Descarga_Entrega(const Camion_Entrega& c);

// Waits for the operator's unload order.
inline bool Espera_Descarga(const Camion_Entrega& c) {
    return c.Plazo > 0;
}

// How long an arrived delivery waits for the operator's unload order: half the
// plant's truck wait.
int32_t Plazo_Descarga(int32_t espera_camion);

} // namespace brasalia
