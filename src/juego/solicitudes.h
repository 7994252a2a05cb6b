#pragma once
// The requests of the telephone's list: their texts and how each one is decided when
// its wait has run out. Each acceptance is the owning area's; the telephone queues the
// answer.

#include <cstdint>
#include <string_view>

namespace brasalia {

struct Planta;
class Plataforma;

// Text of list item i (0..24); empty outside the list.
std::string_view Texto_Solicitud(int16_t indice);

// Decides request i: the first refusal that holds is queued, or the request is
// carried out and its acceptance queued. An index outside 0..24 does nothing.
void Procesa_Respuesta(Planta& p, int16_t indice);

// One 500 ms step of the sound timer, with the decision it calls for.
void Timer_Sonido(Planta& p, Plataforma& plataforma);

} // namespace brasalia
