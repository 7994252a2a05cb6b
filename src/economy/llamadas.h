#pragma once
// Incoming calls: the queue of waiting message numbers and the telephone's state.

#include "economy/estado_telefono.h"

#include <array>
#include <cstdint>

namespace brasalia {

struct Planta;

// Queues a message. With 100 waiting the newest entry is overwritten. A number
// outside the catalogue is ignored rather than written into the queue.
void Recibe_Llamada(Planta& p, int16_t numero);
// Once per second: rings for the oldest waiting message while the handset is down.
void Mira_Llamadas(Planta& p);
// Handset lifted while a call waits: the oldest message goes to the balloon.
void Toma_Llamada(Planta& p);
// Empties the queue and silences the telephone (every start and every load).
void Vacia_Llamadas(Planta& p);

} // namespace brasalia
