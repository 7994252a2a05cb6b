#pragma once
// The boiler's steps: the burners' heat balance, drum pressure and boiler temperature,
// the tripped hold, the draught and the controllers' breakdown timer; and the draught
// "+/-" button of the boiler screen.

#include "plant/caldera/estado_caldera.h"

#include <cstdint>
#include <span>

namespace brasalia {

struct Comando;
struct Planta;

// The firing step: the tripped hold, or the burners' heat balance, the draught, the
// pressure move, the load supervision or coupling test, the supplied power and the
// burner limits.
void Simula_Fuego(Planta& p);

} // namespace brasalia
