#pragma once
// Fans and draught: the six fans, the two secondary-air heaters and the limits they set.
// The draught controller Ctr_Tiro and the secondary-air temperature are kept with the
// boiler, which reads them every tick.

#include "base/registros.h"
#include "base/visita.h"

#include <array>
#include <cstdint>

namespace brasalia {

struct Estado_Ventiladores {
    // Forced draught 1-2 (0, 1), induced draught 1-2 (2, 3), primary air 1-2 (4, 5).
    std::array<Equipo, 6> Ventiladores{};
    std::array<Equipo, 2> Calentadores_Aire{}; // secondary-air heaters
    float Tiro_Maximo = 0;                     // draught ceiling: 100, 50 or 0
    int16_t Molinos_Permitidos = 0;            // coal mills allowed in service: 4, or 2
    int16_t Ventilador_Desgaste = 0;           // the fan that ages this tick, 0..5
    float Temp_Aire_Objetivo = 0;              // target secondary-air temperature
};

template <class V> void Visita(V& v, Estado_Ventiladores& s) {
    BR_CAMPO(s, Ventiladores);
    BR_CAMPO(s, Calentadores_Aire);
    BR_CAMPO(s, Tiro_Maximo);
    BR_CAMPO(s, Molinos_Permitidos);
    BR_CAMPO(s, Ventilador_Desgaste);
    BR_CAMPO(s, Temp_Aire_Objetivo);
}

} // namespace brasalia
