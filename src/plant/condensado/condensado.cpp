#include "base/area.h"
#include "plant/condensado/estado_condensado.h"

namespace brasalia {

template <> const Registro_Area& Registro_De<Estado_Condensado>() {
    static constexpr Registro_Area registro{.Nombre = "condensado"};
    return registro;
}

} // namespace brasalia
