#pragma once
// Generator auxiliaries: seal oil, turbine oil filters, stator water and its tank, the
// generator's hydrogen with its bottles and truck, and the reactive power within the
// 350 MVA of the generator.

#include "plant/alternador/estado_alternador.h"
#include "plant/comun/entregas.h"

#include <cstdint>

namespace brasalia {

struct Planta;

// One tick, after the cooling step.
void Simula_Alternador(Planta& p);

// Apparent power the generator may carry, MVA.
inline constexpr float Limite_Aparente = 350;

// The hydrogen truck drives in from the right and stops at 424.
inline constexpr int16_t Mensaje_Fin_Hidrogeno = 56;
inline constexpr Perfil_Entrega Perfil_Entrega_H2{550, -1, 424, 0.4001, Mensaje_Fin_Hidrogeno};
Camion_Entrega Entrega_H2(Planta& p);

// The telephone's hydrogen order: decides, starts the delivery when accepted and
// returns the answer to queue (42 supplies banned, 41 bottles at 45 % or more, 39 a
// truck already under way, 40 accepted).
int16_t Pide_Hidrogeno(Planta& p);

} // namespace brasalia
