#pragma once
// Random breakdowns of the automatic controllers, switched on from the menu in
// exchange for cheaper repairs and a better energy price. The fifteen controllers
// break in pairs (1-2, 3-4, ..., 13-14, and 15 alone).

#include <array>
#include <cstdint>
#include <string_view>

namespace brasalia {

struct Planta;

inline constexpr int Numero_Automatismos = 15;
// Names in the maintenance log, controllers 1..15 (0 unused).
extern const std::array<std::string_view, Numero_Automatismos + 1> Nombres_Automatismos;

// Messages: controller n repaired is 6 + n, broken 20 + n; the fuel-oil pair 13-14 has
// one of each (19, 33), the draught controller 20 and 34.
inline constexpr int16_t Mensaje_Automatismo_Reparado = 6;
inline constexpr int16_t Mensaje_Automatismo_Roto = 20;

// The failed flag of controller n (1..15), through the row its area registered.
void Pon_Averia_Automatismo(Planta& p, int n, bool averiado);
bool Automatismo_Roto_Ahora(const Planta& p, int n);

// Breaks controller n's pair now, as the draw breaks the pair it picks; the next draw
// mends it, with the option on or off. Refused while a pair is already broken.
bool Puede_Averiar_Automatismo(const Planta& p);
void Averia_Automatismo(Planta& p, int n);

// The draw itself, Estropear_Automatismos, is declared with the maintenance log.
// The menu option "Averiar Automatismos ...": on or off, then a draw at once.
void Menu_Averiar_Click(Planta& p);

} // namespace brasalia
