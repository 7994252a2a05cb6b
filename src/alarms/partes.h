#pragma once
// The maintenance log: every repair start and end, with the cost booking.

#include "alarms/estado_partes.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace brasalia {

struct Planta;

// Adds a maintenance line. A repair start (finished false) books its cost into
// Gasto_Averias by duration in ticks; a finished line ("REPARADO ...") books nothing.
void Anota_Parte(Planta& p, std::string_view texto, bool terminado, int32_t duracion);

// The cost Anota_Parte books for a repair start of the given duration.
double Coste_Reparacion(float precio_averia, int32_t duracion);

// The controller draw: repairs the broken controller pair and, with breakdowns switched
// on, perhaps breaks another.
void Estropear_Automatismos(Planta& p);

} // namespace brasalia
