#include "base/area.h"
#include "plant/vapor/estado_vapor.h"

namespace brasalia {

template <> const Registro_Area& Registro_De<Estado_Vapor>() {
    static constexpr Registro_Area registro{.Nombre = "vapor"};
    return registro;
}

} // namespace brasalia
