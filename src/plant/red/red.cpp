#include "plant/red/red.h"

#include "base/area.h"
#include "store/planta.h"

namespace brasalia {

// Until the grid is modelled the generator delivers nothing and nothing is supervised.
void Supervisa_Carga(Planta& /*p*/) {}

// Until the load controls exist there is no maximum power to watch.
void Vigila_Carga_Maxima(Planta& /*p*/) {}

template <> const Registro_Area& Registro_De<Estado_Red>() {
    static constexpr Registro_Area registro{.Nombre = "red"};
    return registro;
}

} // namespace brasalia
