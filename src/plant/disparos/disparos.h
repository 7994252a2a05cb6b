#pragma once
// The two trips every protection of the plant calls: the boiler trip (full, or the
// reduced form that cuts back the heavy firing) and the turbine trip. Callers queue
// their explaining message first.

namespace brasalia {

struct Planta;

// Full trip (completo true): the firing is put out, the mills stop and the turbine
// trips. Reduced form (false): called by the turbine trip and the boiler cooling.
void Disparar_Caldera(Planta& p, bool completo);

// The turbine off steam and the generator off the grid; with registro true also the
// trip record, the boiler trip and the cost of the trip.
void Disparar_Turbina(Planta& p, bool registro);

// The boiler step's cooling for the shutdown maintenance, after the natural cooling:
// brings a cold, tripped boiler down to 0 and then renews most of the plant.
void Enfria_Caldera(Planta& p);

} // namespace brasalia
