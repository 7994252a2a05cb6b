#pragma once
// The grid: demand, regulated market, load controls and the supervision of the supplied
// power against the demand.

#include "plant/red/estado_red.h"

#include <algorithm>
#include <cstdint>

namespace brasalia {

struct Planta;

// The demand step of the tick: the random demand changes announced by alarm 107, the
// ramp of variable 3, the regulated steps and the offer of the regulated market.
void Simula_Demanda(Planta& p);

// The grid block of the boiler's firing step, after the pressure move. Coupled: the
// load supervision. Uncoupled: no deviation, the coupling test, no supplied power and
// 45 MW shown as demanded. Then the supplied-power variable takes the supplied power.
void Supervisa_Red(Planta& p);

// Its coupled half: the supplied power, the deviation needle and the active and
// reactive tolerances with their penalties.
void Supervisa_Carga(Planta& p);

// Ticks of tolerance a deviation costs each tick as things now stand: the active one by
// the deviation's size in MW and the regulated market (0 for a deviation that costs
// nothing yet, -1 for one that empties it at once), the reactive one always the same.
// The panel's countdowns divide the tolerance left by them.
int Perdida_Tolerancia_Activa(const Planta& p);
inline constexpr int Perdida_Tolerancia_Reactiva = 3;
// Ticks until a tolerance runs out (falls below 1) losing perdida ticks a tick; -1
// empties it on the next tick. perdida must not be 0.
constexpr int Ticks_Hasta_Agotar(int tolerancia, int perdida) {
    return perdida < 0 ? 1 : (std::max(0, tolerancia - 1) + perdida) / perdida;
}

// A tick step after the boiler's: "CARGA MAXIMA LIMITADA" while the maximum power is
// below 300, which also ends the regulated market.
void Vigila_Carga_Maxima(Planta& p);

// One-second work, right after the clock: every even minute the regulated demand may
// step and the market may be offered.
void Marca_Paso_Regulacion(Planta& p);

// The grid's side of the coupling, called by the coupling button once Acoplado is set:
// no regulation, 45 MW demanded with the reactive power of the generator's angle, and a
// full period to the first demand change.
void Acopla_Red(Planta& p);

// Reactive power that goes with an active power at a power factor; 0 at a factor of 1
// or one out of (0, 1).
float Reactiva_De(float activa, float factor);

// Telephone requests on the grid. Each decides, acts when accepted and returns the
// answer the telephone queues:
// a new demand (3 not coupled, 2 the demand still moving, 1 accepted: it comes in 12 s);
int16_t Pide_Cambio_Demanda(Planta& p);
// entering the regulated market (3 not coupled, 298 already in it, 295 not offered,
// 294 accepted);
int16_t Pide_Entrar_Regulacion(Planta& p);
// leaving it (3 not coupled, 298 not in it, 297 accepted).
int16_t Pide_Dejar_Regulacion(Planta& p);

} // namespace brasalia
