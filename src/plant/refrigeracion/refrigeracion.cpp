#include "base/area.h"
#include "plant/refrigeracion/estado_refrigeracion.h"

namespace brasalia {

template <> const Registro_Area& Registro_De<Estado_Refrigeracion>() {
    static constexpr Registro_Area registro{.Nombre = "refrigeracion"};
    return registro;
}

} // namespace brasalia
