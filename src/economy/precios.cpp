// The price market.

#include "store/planta.h"

namespace brasalia {

template <> const Registro_Area& Registro_De<Estado_Precios>() {
    static constexpr Registro_Area registro{.Nombre = "precios"};
    return registro;
}

} // namespace brasalia
