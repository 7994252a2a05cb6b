#pragma once
// The handset on the top panel: lifting it takes the oldest waiting message,
// putting it down ends the call.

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

void C_Telefono_Click(Planta& p);

// Telephone reset at every start and load: the handset down, no call, no cue or
// siren pending, no price alert asked for, the dismissal not heard, the queue empty
// (the caller stops any sound). A request already heard
// (Respuesta_Pendiente, Solicitud_Pendiente, Espera_Respuesta) is still decided.
void Inicializa_Telefono(Planta& p);

} // namespace brasalia
