#pragma once
// The mini screen of the top panel and the stack smoke.

#include "base/visita.h"

#include <array>
#include <cstdint>

namespace brasalia {

inline constexpr int Numero_Minis = 10; // views that rotate; the stack is one more
inline constexpr int16_t Mini_Chimenea = 10;
inline constexpr int Puntos_Humo = 5;

struct Estado_Mini_Pantallas {
    int16_t Mini_Actual = 0; // the view drawn last; the stack is kept as 0
    std::array<int16_t, Puntos_Humo> Humo_X{};
    std::array<int16_t, Puntos_Humo> Humo_Y{};
    int16_t Turno_Humo = 0; // the smoke moves on every second call
};

template <class V> void Visita(V& v, Estado_Mini_Pantallas& s) {
    BR_CAMPO(s, Mini_Actual);
    BR_CAMPO(s, Humo_X);
    BR_CAMPO(s, Humo_Y);
    BR_CAMPO(s, Turno_Humo);
}

} // namespace brasalia
