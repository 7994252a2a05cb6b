/*
 * Holds the simulated clock as hours, minutes and seconds, and lists those fields by name for
 * store walkers.
 */
#pragma once
// The simulated clock.

#include "base/visita.h"

#include <cstdint>

namespace brasalia {

struct Reloj_Juego {
    int32_t horas = 0; // 0..999999
    int16_t minutos = 0;
    int16_t segundos = 0;
};

template <class V> void Visita(V& v, Reloj_Juego& s) {
    BR_CAMPO(s, horas);
    BR_CAMPO(s, minutos);
    BR_CAMPO(s, segundos);
}

} // namespace brasalia
