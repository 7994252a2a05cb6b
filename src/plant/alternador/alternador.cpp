#include "base/area.h"
#include "plant/alternador/estado_alternador.h"

namespace brasalia {

template <> const Registro_Area& Registro_De<Estado_Alternador>() {
    static constexpr Registro_Area registro{.Nombre = "alternador"};
    return registro;
}

} // namespace brasalia
