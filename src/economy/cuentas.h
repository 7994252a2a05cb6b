#pragma once
// The money accounts and the per-tick cost of the unit's own auxiliaries.

#include "economy/estado_cuentas.h"

#include <cstdint>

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

} // namespace brasalia
