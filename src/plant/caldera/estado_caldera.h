#pragma once
// The boiler's own state: firing figures, the draught controller, the suppliers' ban
// and the boiler cooling.

#include "base/registros.h"
#include "base/visita.h"

#include <cstdint>

namespace brasalia {

struct Estado_Caldera {
    float Presion_Objetivo = 0;    // pressure the present firing sustains; rebuilt every tick
    float Caudal_Vapor = 0;        // firing figure handed to the steam model
    float Caudal_Alimentacion = 0; // feedwater to the drum; caps the firing while coupled
    int16_t Inestabilidad = 0;     // stability every burning flame loses per tick
    // Draught controller: setting Tiro_Ventiladores (0..100), target Tiro_Demandado.
    Automatismo Ctr_Tiro{};
    float Temp_Aire_Secundario = 0;
    // Suppliers' ban after a reactive-power failure, and the ticks it has left.
    int16_t Suministro_Permitido = -1;
    int32_t Espera_Suministro = 0;
    int16_t Permiso_Enfriar = 0;   // the telephone request to cool the boiler is allowed
    int16_t Enfriando_Caldera = 0; // the shutdown maintenance is cooling the boiler

    int16_t& Tiro_Ventiladores() { return Ctr_Tiro.Ajuste; }
    int16_t Tiro_Ventiladores() const { return Ctr_Tiro.Ajuste; }
    float& Tiro_Demandado() { return Ctr_Tiro.Objetivo; }
    float Tiro_Demandado() const { return Ctr_Tiro.Objetivo; }
};

template <class V> void Visita(V& v, Estado_Caldera& s) {
    BR_CAMPO(s, Presion_Objetivo);
    BR_CAMPO(s, Caudal_Vapor);
    BR_CAMPO(s, Caudal_Alimentacion);
    BR_CAMPO(s, Inestabilidad);
    BR_CAMPO(s, Ctr_Tiro);
    v("Tiro_Ventiladores", s.Ctr_Tiro.Ajuste);
    v("Tiro_Demandado", s.Ctr_Tiro.Objetivo);
    BR_CAMPO(s, Temp_Aire_Secundario);
    BR_CAMPO(s, Suministro_Permitido);
    BR_CAMPO(s, Espera_Suministro);
    BR_CAMPO(s, Permiso_Enfriar);
    BR_CAMPO(s, Enfriando_Caldera);
}

} // namespace brasalia
