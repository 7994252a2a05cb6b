#pragma once
// Steam and extractions: the steam drawn from the drum, the condenser vacuum, the
// condensed and retained steam, the boiler leaks, the turbine start-up up to the
// coupling of the generator, the extraction steam, heater levels and drains and the
// feedwater temperatures; and the buttons of the F_Vapor screen.

#include "plant/vapor/estado_vapor.h"

namespace brasalia {

struct Planta;

// Steam step of the tick, after the condensate step and before the cooling step.
void Simula_Vapor(Planta& p);

// The coupling test while the generator is not coupled: the one-minute window after
// MP admission, while the pressure is near the coupling load and both bodies have
// steam. It shows C_Acoplar and counts the window down; when the window runs out the
// turbine trips (message 279). Run by the grid block of the boiler step.
void Prueba_Acoplamiento(Planta& p);

// Leak share of the boiler, 0..100: it grows over the last 2700 s of Tiempo_Fugas.
int16_t Parte_Fugas(const Planta& p);

} // namespace brasalia
