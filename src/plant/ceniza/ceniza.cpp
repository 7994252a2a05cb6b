#include "base/area.h"
#include "plant/ceniza/estado_ceniza.h"

namespace brasalia {

template <> const Registro_Area& Registro_De<Estado_Ceniza>() {
    static constexpr Registro_Area registro{.Nombre = "ceniza"};
    return registro;
}

} // namespace brasalia
