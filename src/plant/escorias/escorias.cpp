#include "base/area.h"
#include "plant/escorias/estado_escorias.h"

namespace brasalia {

template <> const Registro_Area& Registro_De<Estado_Escorias>() {
    static constexpr Registro_Area registro{.Nombre = "escorias"};
    return registro;
}

} // namespace brasalia
