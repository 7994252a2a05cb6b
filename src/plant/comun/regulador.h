#pragma once
// The rule of a "+/-" button as a command's permission, for buttons whose controller is
// one member of the store. While the controller is automatic and failed the click is
// refused but for Ctrl alone; while it is automatic and sound the click acts as before,
// but the controller drives the setting again: the player is told so, and how to take
// it over (see Permiso_Mas_Menos).

#include "plant/comun/kit.h"

namespace brasalia {

template <auto Ctr> Permiso Permiso_Regulador(const Planta& p, const Clic& clic) {
    return Permiso_Mas_Menos(clic, p.*Ctr);
}

} // namespace brasalia
