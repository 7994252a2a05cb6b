#include "base/area.h"
#include "plant/carbones/estado_carbones.h"

namespace brasalia {

template <> const Registro_Area& Registro_De<Estado_Carbones>() {
    static constexpr Registro_Area registro{.Nombre = "carbones"};
    return registro;
}

} // namespace brasalia
