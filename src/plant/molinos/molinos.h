#pragma once
// The four coal mills A to D with their feeders and primary-air settings.

#include "plant/molinos/estado_molinos.h"

#include <array>
#include <cstdint>
#include <span>

namespace brasalia {

struct Planta;
struct Comando;

// The mills' tick step, after the fuel supply and before the burners: mills A to D,
// the running limit and the mills' alarms.
void Simula_Molinos(Planta& p);

// Sends mill i to repair (long repair unless ordered with the mill empty).
void Reparar_Molino(Planta& p, int i);

} // namespace brasalia
