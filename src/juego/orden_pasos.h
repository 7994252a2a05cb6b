#pragma once
// The order of the 100 ms tick and of the one-second work: one table of steps, each
// named by its part and the name the part registered it under. A new area adds its
// rows here and nothing in the ground layer.

#include "base/area.h"

#include <span>
#include <string_view>
#include <vector>

namespace brasalia {

struct Lugar_Paso {
    std::string_view Area; // the part's registered name
    std::string_view Paso; // the step's registered name
};

extern const std::span<const Lugar_Paso> Orden_Tick;
extern const std::span<const Lugar_Paso> Orden_Segundo;

// The steps of the parts' registrations (their Tick or Segundo list) in the order of
// the table. Throws std::logic_error naming the row that names no registered step, or
// the registered step that has no row or more than one.
std::vector<void (*)(Planta&)> Ordena_Pasos(std::span<const Lugar_Paso> orden,
                                            std::span<const Registro_Area* const> areas,
                                            std::span<const Paso> Registro_Area::*lista);

} // namespace brasalia
