#pragma once
// Fans and draught: the six fans and two secondary-air heaters, the furnace draught and
// the limits the fans set on the boiler.

#include "plant/ventiladores/estado_ventiladores.h"

namespace brasalia {

struct Planta;

// Fans 0, 1 forced draught; 2, 3 induced draught; 4, 5 primary air.
inline constexpr int Numero_Ventiladores = 6;

// The fans' step of the tick: draught, load limit, interlocks, mills allowed, the six
// fans' cycle, pair alarms and trips, the air heaters and the secondary-air temperature.
void Simula_Ventiladores(Planta& p);

// Both forced-draught or both induced-draught fans stopped: no firing, no draught.
bool Falta_Tiro(const Planta& p);
// Both primary-air fans stopped: no coal firing.
bool Falta_Aire_Primario(const Planta& p);
// Coal mills allowed in service: Molinos_Permitidos, as the fans' step last set it.
int Limite_Molinos(const Planta& p);

} // namespace brasalia
