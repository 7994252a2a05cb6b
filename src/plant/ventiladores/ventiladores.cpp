#include "base/area.h"
#include "plant/ventiladores/estado_ventiladores.h"

namespace brasalia {

template <> const Registro_Area& Registro_De<Estado_Ventiladores>() {
    static constexpr Registro_Area registro{.Nombre = "ventiladores"};
    return registro;
}

} // namespace brasalia
