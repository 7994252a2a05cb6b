#pragma once
// Cooling: the sea-water circulating system (pumps, travelling screens, filters, tide
// and booster pumps) and the closed auxiliary circuit with the coolers that hold the
// feedwater-pump oil, turbine oil, stator water and hydrogen temperatures.

namespace brasalia {

struct Planta;

// One tick: the cooled temperatures and the auxiliary circuit first, then unit by
// unit the coolers, booster, auxiliary and circulating pumps and screens, then the
// circulating-water flow.
void Simula_Refrigera(Planta& p);

// Once per simulated second: timed filter washing, the tide, the debris-surge countdown.
void Marea_Y_Lavado(Planta& p);

} // namespace brasalia
