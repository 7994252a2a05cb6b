#include "base/area.h"
#include "plant/laboratorio/estado_laboratorio.h"

namespace brasalia {

template <> const Registro_Area& Registro_De<Estado_Laboratorio>() {
    static constexpr Registro_Area registro{.Nombre = "laboratorio"};
    return registro;
}

} // namespace brasalia
