#pragma once
// State every plant area shares: the time bases of lives and repairs, the filters'
// cleaning rate and life, the delivery trucks' wait, and whether the generator is
// coupled.

#include "base/visita.h"

#include <array>
#include <cstdint>

namespace brasalia {

struct Estado_Comun {
    // Time bases, in ticks.
    int32_t Vida_Base = 0;                     // 90 minutes: a new life is 90 to 180 minutes
    int32_t Reparacion_Base = 0;               // 20 minutes: a repair is 20 to 40 minutes
    std::array<int32_t, 2> Reparacion_Corta{}; // 15 and 40 minutes
    // Filters.
    int16_t Paso_Limpieza = 3; // ticks of service restored per tick of cleaning
    int32_t Vida_Filtro = 0;   // base service life of a clean filter
    // Deliveries.
    int32_t Espera_Camion = 0; // ticks an ordered truck waits before setting off
    int16_t Acoplado = 0;      // the generator is coupled to the grid
};

template <class V> void Visita(V& v, Estado_Comun& s) {
    BR_CAMPO(s, Vida_Base);
    BR_CAMPO(s, Reparacion_Base);
    BR_CAMPO(s, Reparacion_Corta);
    BR_CAMPO(s, Paso_Limpieza);
    BR_CAMPO(s, Vida_Filtro);
    BR_CAMPO(s, Espera_Camion);
    BR_CAMPO(s, Acoplado);
}

} // namespace brasalia
