#pragma once
// Which stored value is out of its range: what each part's range check (`Sanea`) would
// put back. The runner refuses such a value from --set or a script's "set", and the
// loader a file holding one, by the field's name.

#include <optional>
#include <string>

namespace brasalia {

struct Planta;

// The first field, by its state path ("Tanque_Fuel", "Molinos[2].Nivel",
// "Cola_Llamadas.cuenta"), whose value a range check would change; nothing when every
// value is in range.
std::optional<std::string> Fuera_De_Rango(const Planta& p);

// The first floating value, by its state path, that is not a finite number; nothing
// when all are.
std::optional<std::string> Valor_No_Finito(const Planta& p);

} // namespace brasalia
