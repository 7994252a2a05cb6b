#pragma once
// Condensate and feedwater: the make-up system into the condenser, the condensate
// flow to the deaerator, the ejectors, the heaters as equipment, the feedwater pumps
// and their speed controller, the fill valves, the level alarms and the trips the
// levels cause; and the buttons of the F_Aguas screen.

#include "plant/condensado/estado_condensado.h"

#include <cstdint>
#include <string>

namespace brasalia {

struct Planta;

// Pasos_Por_Segundo x 120: a flow of F % moves a vessel F / Factor_Caudal level-% per
// tick, so a flow of 100 fills it in 120 s.
float Factor_Caudal(const Planta& p);

// Condensate step of the tick, after the burner purging and before the steam step.
void Simula_Condensado(Planta& p);

// A heater out of service while it still holds water: its drain controller i goes to
// manual at 10 %, so it can be emptied before the repair.
void Drena_Calentador_Averiado(Planta& p, const Equipo& calentador, int drenaje);

// "REPARANDO EYECTOR DE SERVICIO 1": an ejector stopped by a failure or by hand.
void Anota_Parada_Eyector(Planta& p, int i);

} // namespace brasalia
