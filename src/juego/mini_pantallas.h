#pragma once
// The mini screen of the top panel: which of its eleven views shows, the rotation
// button CRota, and the stack smoke's random polyline.

#include "store/estado_mini_pantallas.h"

#include <array>
#include <cstdint>
#include <span>

namespace brasalia {

struct Comando;
struct Planta;

// Offset of each screen's view in the rotation.
inline constexpr std::array<int16_t, 14> Desfase_Mini = {0, 1, 2, 3, 4, 0, 1, 2, 5, 6, 3, 7, 8, 9};

// The view the selected screen shows now, 0..10 (10: the stack).
int16_t Mini_Pantalla_Elegida(const Planta& p);
// Done on every tick with the panel: records the view shown in Mini_Actual.
void Elige_Mini_Pantalla(Planta& p);

// Step of the tick: on every second call a new smoke line from (10, 68) rising to
// the right up to the top edge.
void Mover_Humo(Planta& p);

// Grey level (0..255) of the smoke at drum pressure `presion` with the dust left
// after the precipitators.
int16_t Gris_Humo(float presion, float polvo_residual);

// Picture of CRota: rotation off, rotation on, frozen.
enum class Imagen_Rota : uint8_t { Parada = 0, Rotando = 1, Fija = 2 };
Imagen_Rota Imagen_CRota(const Planta& p);

} // namespace brasalia
