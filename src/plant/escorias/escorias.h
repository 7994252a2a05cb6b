#pragma once
// Slag and soot blowing: slag sticks to the thirty tube sections and is blown down into
// the hearth by the soot blowers, by hand or when enough sections are slagged; a drag
// conveyor takes it through a crusher and an elevator into the two slag silos, which
// collection trucks empty. Too much slag raises alarms, brings the boiler's leaks
// nearer, and a full hearth trips the coupled boiler.

#include "plant/comun/entregas.h"
#include "plant/escorias/estado_escorias.h"

#include <cstdint>

namespace brasalia {

struct Planta;

inline constexpr int Ultimo_Soplador = Sopladores_Por_Lado; // 15
inline constexpr int16_t Lado_Terminado = Sopladores_Por_Lado + 1;

// Slag above this counts a section as slagged; above Escoria_Penaliza it shortens the
// time before the boiler leaks.
inline constexpr float Escoria_Alta = 85;
inline constexpr float Escoria_Penaliza = 98;

// The slag truck comes in from the left and stands under silo 1 at 69, silo 2 at 186.
inline constexpr int16_t Fuera_Camion_Escoria = -100;
inline constexpr Perfil_Recogida Perfil_Recogida_Escoria{Fuera_Camion_Escoria, 1, true, 60};
constexpr int16_t Llegada_Camion_Escoria(int silo) {
    return static_cast<int16_t>(117 * silo + 69);
}
Camion_Recogida Recogida_Escoria(Planta& p);

// The tick step, after the coal yard and before the laboratory.
void Simula_Escorias(Planta& p);

// Starts a blowing cycle (the caller sets Soplando): every blower gets its 20 seconds
// again, and a cycle that had not reached its end resumes with the sections not yet
// blown.
void Empieza_soplar(Planta& p);

// Sections of either side slagged now (above 85, blower not failed).
int Secciones_Con_Escoria(const Planta& p);

// The telephone's "DESCARGA ESCORIA": 43 while a collection is under way, otherwise a
// slag truck is ordered at the current slag price: 44. The caller queues the answer.
int16_t Pide_Camion_Escoria(Planta& p);

} // namespace brasalia
