#pragma once
// The trips keep only a count of the trip records they asked for: the record itself is
// the whole game state, written by the game level's Grabador_Disparo.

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
