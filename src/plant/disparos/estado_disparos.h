#pragma once
// The trips keep only a count of the trip events they recorded: the record itself is
// the whole game state, taken into the store and written to disk by the game level.

#include "base/visita.h"

#include <cstdint>

namespace brasalia {

struct Estado_Disparos {
    int32_t Registros_Disparo = 0; // trip events recorded since the program started
};

template <class V> void Visita(V& v, Estado_Disparos& s) {
    BR_CAMPO(s, Registros_Disparo);
}

} // namespace brasalia
