#pragma once
// The 500 ms sound timer: alarm beep, telephone cadence, delivery cues, the
// safety-valve siren and the wait before an accepted request is carried out.

#include "alarms/estado_sonido.h"

#include <cstdint>
#include <optional>

namespace brasalia {

struct Planta;
class Plataforma;

// One 500 ms step; runs while paused too. Returns the request heard whose wait has
// run out (its list index), for the game to decide at once; none most of the time.
std::optional<int16_t> TimerSuena_Timer(Planta& p, Plataforma& plataforma);

} // namespace brasalia
