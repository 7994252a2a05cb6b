#include "base/area.h"
#include "plant/red/estado_red.h"

namespace brasalia {

template <> const Registro_Area& Registro_De<Estado_Red>() {
    static constexpr Registro_Area registro{.Nombre = "red"};
    return registro;
}

} // namespace brasalia
