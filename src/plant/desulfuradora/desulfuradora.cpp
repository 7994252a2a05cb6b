#include "base/area.h"
#include "plant/desulfuradora/estado_desulfuradora.h"

namespace brasalia {

template <> const Registro_Area& Registro_De<Estado_Desulfuradora>() {
    static constexpr Registro_Area registro{.Nombre = "desulfuradora"};
    return registro;
}

} // namespace brasalia
