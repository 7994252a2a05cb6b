#pragma once
// The grid: demand, regulated market, load controls and the supervision of the supplied
// power against the demand.

#include "plant/red/estado_red.h"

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
