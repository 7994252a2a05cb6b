#pragma once
// Fans and draught: the six fans and two secondary-air heaters, the furnace draught and
// the limits the fans set on the boiler.

#include "plant/ventiladores/estado_ventiladores.h"

namespace brasalia {

struct Planta;

// Both forced-draught or both induced-draught fans stopped: no firing, no draught.
bool Falta_Tiro(const Planta& p);
// Both primary-air fans stopped: no coal firing.
bool Falta_Aire_Primario(const Planta& p);
// Coal mills allowed in service: 4, or 2 while a primary-air fan is stopped.
int Limite_Molinos(const Planta& p);

} // namespace brasalia
