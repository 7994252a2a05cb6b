#pragma once
// The maintenance log and the controller breakdowns.

#include "alarms/estado_alarmas.h"
#include "base/visita.h"

#include <array>
#include <cstdint>
#include <string>

namespace brasalia {

struct Estado_Mantenimiento {
    std::array<std::string, Lineas_Historial + 1> Partes; // 1..800, 800 newest; 0 unused
    float Precio_Averia = 0.5f;                           // money per repair minute
    double Coste_Ultima_Averia = 0;
    // Random controller breakdowns, switched on from the menu.
    int16_t Averiar_Automatismos = 0;
    int16_t Automatismo_Averiado = 0;
    int16_t Automatismo_Roto = 0;
    int16_t Ultimo_Automatismo_Roto = 0;
    int32_t Periodo_Automatismos = 0;
    int32_t Cuenta_Automatismos = 0;
};

template <class V> void Visita(V& v, Estado_Mantenimiento& s) {
    BR_CAMPO(s, Partes);
    BR_CAMPO(s, Precio_Averia);
    BR_CAMPO(s, Coste_Ultima_Averia);
    BR_CAMPO(s, Averiar_Automatismos);
    BR_CAMPO(s, Automatismo_Averiado);
    BR_CAMPO(s, Automatismo_Roto);
    BR_CAMPO(s, Ultimo_Automatismo_Roto);
    BR_CAMPO(s, Periodo_Automatismos);
    BR_CAMPO(s, Cuenta_Automatismos);
}

} // namespace brasalia
