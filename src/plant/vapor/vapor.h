#pragma once
// Steam and extractions: the steam drawn from the drum, vacuum, extractions and heater
// drains, and the turbine start-up up to the coupling of the generator.

#include "plant/vapor/estado_vapor.h"

namespace brasalia {

struct Planta;

// The boiler step's block while the generator is not coupled, after the pressure move:
// the one-minute window to couple, and the grid's uncoupled readings (no supplied power,
// 45 MW demanded, no deviation).
void Prueba_Acoplamiento(Planta& p);

} // namespace brasalia
