#pragma once
// Choice of the plant or record screen shown beside the trend screen.

#include "base/nombres.h"

#include <cstdint>

#include <array>

namespace brasalia {

struct Planta;

// First annunciator column shown with each screen: the alarms of its area.
inline constexpr std::array<int16_t, Numero_Pantallas> Pagina_Alarmas_Pantalla = {
    1, 5, 9, 12, 16, 19, 22, 24, 27, 28, 32, 33, 33, 33};

inline constexpr int16_t Pantalla_Estad = 11;   // the alarm history
inline constexpr int16_t Pantalla_Averias = 12; // the maintenance log
inline constexpr int16_t Pantalla_Gastos = 13;  // the accounts and prices

// Selects screen n (0..13); out of range does nothing.
void Op_Pantallas_Click(Planta& p, int16_t n);

} // namespace brasalia
