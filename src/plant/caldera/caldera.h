#pragma once
// The boiler step: fuel supply, mills, the burners' heat balance, drum pressure and
// boiler temperature, the tripped hold, the draught and the controllers' breakdown
// timer; and the draught "+/-" button of the boiler screen.

#include "plant/caldera/estado_caldera.h"

#include <cstdint>
#include <span>

namespace brasalia {

struct Comando;
struct Planta;

// Second step of the tick.
void Simula_Caldera(Planta& p);
// Its firing part: the tripped hold, or the burners' heat balance, the draught, the
// pressure move and the burner limits.
void Simula_Fuego(Planta& p);

// Both forced-draught or both induced-draught fans stopped: no firing, no draught.
bool Falta_Tiro(const Planta& p);
// Both primary-air fans stopped: no coal firing.
bool Falta_Aire_Primario(const Planta& p);

} // namespace brasalia
