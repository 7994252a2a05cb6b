#pragma once
// Failures on demand, for the player or an instructor: one command per kind of unit,
// named "Averia_" and the units' state name (Averia_Bombas_Condensado 1). Each hands the
// unit to the plant's own failure rule for it, never to a shortcut.

#include "base/comando.h"

#include <span>

namespace brasalia {

// The commands, gathered into the game's table after the plant's own.
std::span<const Comando> Comandos_Averias();

} // namespace brasalia
