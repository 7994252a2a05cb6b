#pragma once
// The grid: demand, regulated market, load controls and the supervision of the supplied
// power against the demand.

#include "plant/red/estado_red.h"

namespace brasalia {

struct Planta;

// The boiler step's block while the generator is coupled, after the pressure move: the
// supplied power, the deviation needle and the active and reactive tolerances with
// their penalties.
void Supervisa_Carga(Planta& p);

// End of the boiler step: alarm 108 while the maximum power is below 300, which also
// ends the regulated market.
void Vigila_Carga_Maxima(Planta& p);

} // namespace brasalia
