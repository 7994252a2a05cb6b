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

// Inline: every running unit asks it every tick.
inline double Coste_Por_Tick(const Estado_Cuentas& c, Clase_Coste clase) {
    switch (clase) {
    case Clase_Coste::Aux_300:
        return c.Coste_Aux_300;
    case Clase_Coste::Aux_200:
        return c.Coste_Aux_200;
    case Clase_Coste::Aux_100:
        return c.Coste_Aux_100;
    case Clase_Coste::Aux_50:
        return c.Coste_Aux_50;
    case Clase_Coste::Aux_25:
        return c.Coste_Aux_25;
    case Clase_Coste::Aux_15:
        return c.Coste_Aux_15;
    case Clase_Coste::Aux_10:
        return c.Coste_Aux_10;
    case Clase_Coste::Aux_5:
        return c.Coste_Aux_5;
    }
    return 0;
}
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
