#pragma once
// The 500 ms sound timer: alarm beep, telephone cadence, delivery cues, the
// safety-valve siren and the wait before an accepted request is carried out.

#include "alarms/estado_sonido.h"

#include <cstdint>

namespace brasalia {

struct Planta;
class Plataforma;

// One 500 ms step; runs while paused too.
void TimerSuena_Timer(Planta& p, Plataforma& plataforma);

} // namespace brasalia
