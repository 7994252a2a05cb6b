#pragma once
// The sound requests the 500 ms timer plays, and its own phases.

#include "base/visita.h"

#include <cstdint>

namespace brasalia {

// Clip numbers.
enum Clip : int {
    Clip_Alarma = 101,
    Clip_Telefono = 102,
    Clip_Llamando = 103,
    Clip_Descuelga = 104,
    Clip_Cuelga = 105,
    Clip_Respuesta = 106,
    Clip_Sirena = 107,
    Clip_Cambio_Carga = 108,
    Clip_Tren_Llega = 109,
    Clip_Tren_Descargado = 110,
    Clip_Descarga_Fin = 111,
};

struct Estado_Sonido {
    int16_t Iniciar_Sirena = 0;
    int16_t Sirena_Valvulas = 0;
    // One-shot requests, cleared when played.
    int16_t Aviso_Cambio_Carga = 0;
    int16_t Aviso_Descuelga = 0;
    int16_t Aviso_Cuelga = 0;
    int16_t Aviso_Respuesta = 0;
    int16_t Aviso_Tren_Llega = 0;
    int16_t Aviso_Tren_Descargado = 0;
    int16_t Aviso_Descarga_Fin = 0;
    // The timer's own phases.
    int16_t Fase_Sonido = 0;
    int16_t Fase_Telefono = 0;
    int16_t Fase_Icono = 0;
    int16_t PSonidoAl_Visible = 0; // the blinking loudspeaker icon
};

template <class V> void Visita(V& v, Estado_Sonido& s) {
    BR_CAMPO(s, Iniciar_Sirena);
    BR_CAMPO(s, Sirena_Valvulas);
    BR_CAMPO(s, Aviso_Cambio_Carga);
    BR_CAMPO(s, Aviso_Descuelga);
    BR_CAMPO(s, Aviso_Cuelga);
    BR_CAMPO(s, Aviso_Respuesta);
    BR_CAMPO(s, Aviso_Tren_Llega);
    BR_CAMPO(s, Aviso_Tren_Descargado);
    BR_CAMPO(s, Aviso_Descarga_Fin);
    BR_CAMPO(s, Fase_Sonido);
    BR_CAMPO(s, Fase_Telefono);
    BR_CAMPO(s, Fase_Icono);
    BR_CAMPO(s, PSonidoAl_Visible);
}

} // namespace brasalia
