#pragma once
// Steam and extractions: the steam drawn from the drum, vacuum, extractions and heater
// drains, and the turbine start-up up to the coupling of the generator.

#include "plant/vapor/estado_vapor.h"

namespace brasalia {

struct Planta;

// Called by the boiler step's grid block while the generator is not coupled: the
// one-minute window to couple.
void Prueba_Acoplamiento(Planta& p);

} // namespace brasalia
