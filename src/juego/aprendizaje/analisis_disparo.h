#pragma once
// The debrief of a trip ("ANALISIS DEL DISPARO"): what tripped, when, the alarm that
// started the chain and the alarms of the five minutes before, read from the plant at
// the moment of the trip (the live game, or a trip record loaded for analysis).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brasalia {

struct Planta;

struct Analisis_Disparo {
    int16_t Mensaje = 0;        // the trip's message, 0 when none was queued
    std::string Hora;           // "H:MM:SS" of the game clock
    int16_t Primera_Alarma = 0; // 0 when no alarm led to it
    struct Alarma_Vista {
        int16_t Numero;
        int32_t Segundo; // game seconds since 0:00:00
    };
    std::vector<Alarma_Vista> Alarmas; // oldest first
};

// Seconds of alarm history the debrief looks back over.
inline constexpr int32_t Ventana_Analisis = 300;

// Built at the trip, before the trip changes anything: the cause's message is the
// newest one queued, the alarms come from the alarm history's lines.
Analisis_Disparo Analiza_Disparo(const Planta& p);

// One or two sentences of how the trip could have been avoided; empty for a message
// that is no trip.
std::string_view Consejo_Disparo(int16_t mensaje);

} // namespace brasalia
