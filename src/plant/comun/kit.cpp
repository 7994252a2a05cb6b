#include "plant/comun/kit.h"

#include "alarms/alarmas.h"
#include "store/planta.h"

namespace brasalia {

int32_t Sorteo(Planta& p, int32_t base) {
    return CLng(Int(static_cast<double>(p.Rnd()) * base) + base);
}

int Paso_Teclas(const Clic& clic) {
    if (clic.Teclas == 0) {
        return 1;
    }
    return clic.Teclas == Tecla_Mayus ? 10 : 0;
}

std::optional<int> Paso_Mas_Menos(const Clic& clic, int16_t& automatico, int16_t averiado) {
    const int paso = Paso_Teclas(clic);
    if (clic.Teclas == Tecla_Control) {
        automatico = Invierte(automatico);
    }
    if (automatico != 0 && averiado != 0) {
        return std::nullopt;
    }
    return clic.Boton_Raton == Boton::Derecho ? -paso : paso;
}

Permiso Permiso_Mas_Menos(const Clic& clic, int16_t automatico, int16_t averiado) {
    if (automatico != 0 && averiado != 0 && clic.Teclas != Tecla_Control) {
        return Rehusar("AUTOMATICO AVERIADO");
    }
    // Automatic and sound: the click still acts, but the controller takes the setting
    // back, so the player is told why nothing seems to change.
    if (automatico != 0 && clic.Teclas != Tecla_Control) {
        return Avisar("EN AUTOMATICO: CTRL+CLIC PARA MANUAL");
    }
    return Permitir;
}

} // namespace brasalia
