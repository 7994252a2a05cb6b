#pragma once
// The handset on the top panel: lifting it takes the oldest waiting message or, with
// none waiting, opens the list of requests; a request chosen is dialled, answered and
// decided later (the sound timer rings, answers and says when); putting the handset
// down ends the call.

#include <cstdint>

namespace brasalia {

struct Planta;

// Picture numbers of the handset button.
inline constexpr int16_t Telefono_Colgado = 0;
inline constexpr int16_t Telefono_Levantado = 1;
inline constexpr int16_t Telefono_Timbre = 2;
inline constexpr int16_t Telefono_Marcando = 3;

// The board's dismissal, queued every second while the balance is negative.
inline constexpr int16_t Mensaje_Despido = 6;

// What the called party says when it answers: the request is taken, or it replaces
// one still waiting to be decided.
inline constexpr int16_t Mensaje_Solicitud_Cursada = 51;
inline constexpr int16_t Mensaje_Solicitud_Sustituida = 52;

// Items of the request list, 0..24.
inline constexpr int16_t Numero_Solicitudes = 25;

void C_Telefono_Click(Planta& p);
// A request chosen in the open list: the call is dialled, and answered after 4 to 9
// rings.
void List_Llamadas_Click(Planta& p, int16_t indice);

// Telephone reset at every start and load: the handset down, the list hidden, no call
// dialled, no cue or siren pending, no price alert asked for, the dismissal not heard,
// the queue empty (the caller stops any sound). A request heard before is forgotten
// too: a coal order or a boiler cooling must never reach the next game.
void Inicializa_Telefono(Planta& p);

} // namespace brasalia
