#pragma once
// Incoming calls: the queue of waiting message numbers and the telephone's state.

#include "base/visita.h"

#include <array>
#include <cstdint>

namespace brasalia {

inline constexpr int Capacidad_Cola = 100;
inline constexpr int Ultimo_Mensaje = 350;

struct Cola_Mensajes {
    std::array<int16_t, Capacidad_Cola + 1> numeros{}; // 1..cuenta wait, oldest in 1
    int16_t cuenta = 0;
};

template <class V> void Visita(V& v, Cola_Mensajes& s) {
    BR_CAMPO(s, numeros);
    BR_CAMPO(s, cuenta);
}

struct Estado_Telefono {
    Cola_Mensajes Cola_Llamadas;
    int16_t Mensaje_Actual = 0;
    int16_t Mostrar_Mensaje = 0;  // the balloon shows Mensaje_Actual
    int16_t Llamada_Entrante = 0; // a waiting message has been offered
    int16_t Telefono_Sonando = 0;
    int16_t Telefono_Descolgado = 0;
    // An outgoing request: ring-back, answer and the wait before it is carried out.
    int16_t Llamando = 0;
    int16_t Tonos_Respuesta = 0;
    int16_t Respuesta_Pendiente = 0;
    int16_t Solicitud_Pendiente = 0;
    int16_t Espera_Respuesta = 0;
    int16_t Llamada_Seleccionada = -1; // selected entry of the request list
    int16_t Imagen_Telefono = 0;       // picture 0..3 on the handset button
    int16_t List_Llamadas_Visible = 0; // the request list is open
    int16_t Despido_Escuchado = 0;     // the dismissal was taken while the balance was negative
};

template <class V> void Visita(V& v, Estado_Telefono& s) {
    BR_CAMPO(s, Cola_Llamadas);
    BR_CAMPO(s, Mensaje_Actual);
    BR_CAMPO(s, Mostrar_Mensaje);
    BR_CAMPO(s, Llamada_Entrante);
    BR_CAMPO(s, Telefono_Sonando);
    BR_CAMPO(s, Telefono_Descolgado);
    BR_CAMPO(s, Llamando);
    BR_CAMPO(s, Tonos_Respuesta);
    BR_CAMPO(s, Respuesta_Pendiente);
    BR_CAMPO(s, Solicitud_Pendiente);
    BR_CAMPO(s, Espera_Respuesta);
    BR_CAMPO(s, Llamada_Seleccionada);
    BR_CAMPO(s, Imagen_Telefono);
    BR_CAMPO(s, List_Llamadas_Visible);
    BR_CAMPO(s, Despido_Escuchado);
}

} // namespace brasalia
