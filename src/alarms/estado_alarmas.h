#pragma once
// The 144 alarms, the alarm history and the annunciator's state.

#include "base/visita.h"

#include <array>
#include <cstdint>
#include <string>

namespace brasalia {

inline constexpr int Numero_Alarmas = 144;
inline constexpr int Lineas_Historial = 800; // lines 1..800, 800 the newest

struct Alarma {
    std::string Texto;
    int16_t Activa = 0;
    uint8_t Clase = 8;     // index into Colores_Alarma
    int16_t Pendiente = 0; // raised and not yet acknowledged: blinks
    int32_t Veces = 0;
    int32_t Horas = 0; // clock at the last raise
    int16_t Minutos = 0;
    int16_t Segundos = 0;
};

template <class V> void Visita(V& v, Alarma& s) {
    BR_CAMPO(s, Texto);
    BR_CAMPO(s, Activa);
    BR_CAMPO(s, Clase);
    BR_CAMPO(s, Pendiente);
    BR_CAMPO(s, Veces);
    BR_CAMPO(s, Horas);
    BR_CAMPO(s, Minutos);
    BR_CAMPO(s, Segundos);
}

struct Estado_Alarmas {
    std::array<Alarma, Numero_Alarmas + 1> Alarmas;                  // numbered 1..144; 0 unused
    std::array<std::string, Lineas_Historial + 1> Historial_Alarmas; // 0 unused
    int16_t Alarma_Nueva = 0;
    int16_t Enterado_Pedido = 0;
    int16_t Pagina_Alarmas = 1; // first column on view, 1..33
    int16_t Prueba_Alarmas = 0; // lamp-test seconds left
    int16_t Alarma_Fuera = 0;   // "ALARMA -OUT-" shown
    int16_t Cuenta_Alarma_Fuera = 0;
};

template <class V> void Visita(V& v, Estado_Alarmas& s) {
    BR_CAMPO(s, Alarmas);
    BR_CAMPO(s, Historial_Alarmas);
    BR_CAMPO(s, Alarma_Nueva);
    BR_CAMPO(s, Enterado_Pedido);
    BR_CAMPO(s, Pagina_Alarmas);
    BR_CAMPO(s, Prueba_Alarmas);
    BR_CAMPO(s, Alarma_Fuera);
    BR_CAMPO(s, Cuenta_Alarma_Fuera);
}

} // namespace brasalia
