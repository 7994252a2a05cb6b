#pragma once
// The money accounts and the per-tick cost of the unit's own auxiliaries.

#include "economy/estado_cuentas.h"

#include <cstdint>
#include <string_view>

namespace brasalia {

// The auxiliary sizes a unit's running cost is charged by.
enum class Clase_Coste : uint8_t {
    Aux_300,
    Aux_200,
    Aux_100,
    Aux_50,
    Aux_25,
    Aux_15,
    Aux_10,
    Aux_5
};

struct Planta;

double Coste_Por_Tick(const Planta& p, Clase_Coste clase);
// Resets every account; the capital goes back to 5000.
void Inicializa_Gastos(Planta& p);

// Each second: the totals and the balance; with a negative balance the board's
// dismissal is queued until it has been heard, and once the handset is down again the
// game is over (the box below is asked for and the plant timers stop).
void Calcula_Balance(Planta& p);
// Each second after the calls: totals beyond 9999999999 reset every account.
void Vigila_Desbordamiento(Planta& p);

// The box that ends the game; a new game from cold follows it.
inline constexpr std::string_view Titulo_Fin_Juego = "JUEGO TERMINADO";
inline constexpr std::string_view Texto_Fin_Juego = "*** BALANCE * ECONOMICO * NEGATIVO ***"
                                                    "\n\r\n\r"
                                                    "**** LO SIENTO ** EL JUEGO SE HA TERMINADO **";

} // namespace brasalia
