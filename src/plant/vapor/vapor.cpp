#include "plant/vapor/vapor.h"

#include "base/area.h"
#include "store/planta.h"

namespace brasalia {

// No steam reaches the turbine yet, so there is no window to count down.
void Prueba_Acoplamiento(Planta& /*p*/) {}

template <> const Registro_Area& Registro_De<Estado_Vapor>() {
    static constexpr Registro_Area registro{.Nombre = "vapor"};
    return registro;
}

} // namespace brasalia
