#pragma once
// The condensate step's flows after the unit loop, in their order: make-up, condensate
// and return valves, the stop of what needs condensate flow, the level alarms and the
// protective stops and trips.

namespace brasalia {

struct Planta;

void Reposicion(Planta& p);             // make-up system, make-up tank, alarm 113
void Condensado(Planta& p, float neto); // condensate and return valves, alarm 116
void Sin_Caudal_Condensado(Planta& p);  // no flow: LP heaters and ejectors stop
void Alarmas_Nivel(Planta& p);          // condenser, deaerator and drum bands
void Protecciones(Planta& p);           // protective stops and trips

} // namespace brasalia
