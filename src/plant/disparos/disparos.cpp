#include "plant/disparos/disparos.h"

#include "alarms/alarmas.h"
#include "base/nombres.h"
#include "store/planta.h"

namespace brasalia {

// Until the trips are complete: the boiler trip raises its alarm, the turbine trip
// uncouples.
void Disparar_Caldera(Planta& p, bool completo) {
    if (completo) {
        Cuenta_Alarma(p, alarma::Disparo_Caldera);
    }
}

void Disparar_Turbina(Planta& p, bool /*registro*/) {
    p.Acoplado = 0;
}

// Nothing to cool until the telephone can ask for the shutdown maintenance.
void Enfria_Caldera(Planta& /*p*/) {}

} // namespace brasalia
