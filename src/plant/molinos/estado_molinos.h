#pragma once
// The four coal mills A to D with their feeders and primary-air settings.

#include "base/registros.h"
#include "base/visita.h"

#include <array>
#include <cstdint>

namespace brasalia {

// A mill: its motor first, then the feeder and primary-air controllers laid out as
// Automatismo records (automatic, failed, setting, spare).
struct Molino : Equipo {
    float Nivel = 0; // coal in the mill, 0..100
    int16_t Alimentador_Auto = 0;
    int16_t Alimentador_Averiado = 0;
    int16_t Alimentador = 0; // feeder speed 0..100
    float Repuesto_Alimentador = 0;
    float Temp_Alimentador = 0; // 0..100
    int16_t Aire_Auto = 0;
    int16_t Aire_Averiado = 0;
    int16_t Aire = 0; // primary-air bias -50..+50
    float Repuesto_Aire = 0;
    int16_t Caliente = 0;            // the feeder has overheated
    int16_t Reparacion_Ordenada = 0; // the running repair was ordered by the operator
};

template <class V> void Visita(V& v, Molino& s) {
    Visita(v, static_cast<Equipo&>(s));
    BR_CAMPO(s, Nivel);
    BR_CAMPO(s, Alimentador_Auto);
    BR_CAMPO(s, Alimentador_Averiado);
    BR_CAMPO(s, Alimentador);
    BR_CAMPO(s, Repuesto_Alimentador);
    BR_CAMPO(s, Temp_Alimentador);
    BR_CAMPO(s, Aire_Auto);
    BR_CAMPO(s, Aire_Averiado);
    BR_CAMPO(s, Aire);
    BR_CAMPO(s, Repuesto_Aire);
    BR_CAMPO(s, Caliente);
    BR_CAMPO(s, Reparacion_Ordenada);
}

struct Estado_Molinos {
    std::array<Molino, 4> Molinos{};
};

template <class V> void Visita(V& v, Estado_Molinos& s) {
    BR_CAMPO(s, Molinos);
}

} // namespace brasalia
