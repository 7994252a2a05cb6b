#include "plant/ventiladores/ventiladores.h"

#include "alarms/alarmas.h"
#include "base/area.h"
#include "base/nombres.h"
#include "store/planta.h"

namespace brasalia {

// Until the fans run, the boiler never lacks draught or primary air.
bool Falta_Tiro(const Planta& /*p*/) {
    return false;
}

bool Falta_Aire_Primario(const Planta& /*p*/) {
    return false;
}

// Read from the primary-fan alarm until the fans keep Molinos_Permitidos themselves.
int Limite_Molinos(const Planta& p) {
    return Alarma_Activa(p, alarma::Parado_Ventilad_Primario) ? 2 : 4;
}

template <> const Registro_Area& Registro_De<Estado_Ventiladores>() {
    static constexpr Registro_Area registro{.Nombre = "ventiladores"};
    return registro;
}

} // namespace brasalia
