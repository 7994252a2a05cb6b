#pragma once
// Run control: the tick constants, the clock, start mode, blink phases, colours, help
// mode, the selected screen and the window-level state the timers drive.

#include "base/numerico.h"
#include "base/reloj.h"
#include "base/visita.h"

#include <cstdint>

namespace brasalia {

inline constexpr int32_t Color_Verde = 65280; // colours are 0x00BBGGRR
inline constexpr int32_t Color_Rojo = 255;

// A box the one-second work needs the player to close before the game goes on.
enum Aviso_Modal : int16_t {
    Sin_Aviso = 0,
    Aviso_Fin_Juego = 1, // "JUEGO TERMINADO": a new game from cold follows
};

struct Estado_Control {
    int16_t Pasos_Por_Segundo = 10;
    float Factor_Inercia = 0.25f;
    float Paso_Inercia = 0.025f;
    int16_t Periodo_Demanda = 24000;
    Reloj_Juego Reloj;
    uint8_t Modo_Inicio = 0;
    int16_t Analizando_Disparo = 0;
    int16_t Parpadeo = 0;
    int16_t Cuenta_Parpadeo = 0;
    int16_t Parpadeo_Lento = 0;
    int16_t Cuenta_Parpadeo_Lento = 0;
    int32_t Color_Marcha = Color_Verde;
    int32_t Color_Paro = Color_Rojo;
    int16_t Modo_Ayuda = 0;
    int16_t Pantalla_Actual = 0;
    // A saved game is being loaded: the screens' option buttons are set to the loaded
    // values and must not act on the plant.
    int16_t Cargando_Datos = 0;

    // Timers of the main window.
    int16_t Transcurrir_Activo = 0;
    int16_t Timer_Historico_Activo = 0;
    int16_t Timer_Pausa_Activo = 0;
    // The box asked for by the one-second work (an Aviso_Modal) and whether it is on
    // screen now; the plant timers stay stopped from the ask until it is closed.
    int16_t Aviso_Pendiente = Sin_Aviso;
    int16_t Aviso_Abierto = 0;

    // Window items the one-second sequence sets.
    int16_t L_Pausa_Visible = 0;  // "EN PAUSA"
    int16_t LDisparo_Visible = 0; // "VALVULAS SEGURIDAD ABIERTAS"
    int16_t C_Ayuda_En_Rojo = 0;  // help button blinking red in help mode

    // Check marks of the run-control menus.
    int16_t Ine_Lenta_Marcado = Verdadero;
    int16_t Ine_Rapida_Marcado = 0;
    int16_t Menu_para_Marcado = 0;
    int16_t Menu_Verde_Marcado = Verdadero;
    int16_t Menu_Rojo_Marcado = 0;

    // Mini screens of the top panel.
    int16_t Rotar_Mini = 0;
    int16_t Cuenta_Mini = 0;
    int16_t Mini_Fija = 0;
};

template <class V> void Visita(V& v, Estado_Control& s) {
    BR_CAMPO(s, Pasos_Por_Segundo);
    BR_CAMPO(s, Factor_Inercia);
    BR_CAMPO(s, Paso_Inercia);
    BR_CAMPO(s, Periodo_Demanda);
    BR_CAMPO(s, Reloj);
    BR_CAMPO(s, Modo_Inicio);
    BR_CAMPO(s, Analizando_Disparo);
    BR_CAMPO(s, Parpadeo);
    BR_CAMPO(s, Cuenta_Parpadeo);
    BR_CAMPO(s, Parpadeo_Lento);
    BR_CAMPO(s, Cuenta_Parpadeo_Lento);
    BR_CAMPO(s, Color_Marcha);
    BR_CAMPO(s, Color_Paro);
    BR_CAMPO(s, Modo_Ayuda);
    BR_CAMPO(s, Pantalla_Actual);
    BR_CAMPO(s, Cargando_Datos);
    BR_CAMPO(s, Transcurrir_Activo);
    BR_CAMPO(s, Timer_Historico_Activo);
    BR_CAMPO(s, Timer_Pausa_Activo);
    BR_CAMPO(s, Aviso_Pendiente);
    BR_CAMPO(s, Aviso_Abierto);
    BR_CAMPO(s, L_Pausa_Visible);
    BR_CAMPO(s, LDisparo_Visible);
    BR_CAMPO(s, C_Ayuda_En_Rojo);
    BR_CAMPO(s, Ine_Lenta_Marcado);
    BR_CAMPO(s, Ine_Rapida_Marcado);
    BR_CAMPO(s, Menu_para_Marcado);
    BR_CAMPO(s, Menu_Verde_Marcado);
    BR_CAMPO(s, Menu_Rojo_Marcado);
    BR_CAMPO(s, Rotar_Mini);
    BR_CAMPO(s, Cuenta_Mini);
    BR_CAMPO(s, Mini_Fija);
}

// Asks for a box and stops the plant timers; a box already asked for is kept, so only
// one is ever shown.
inline void Pide_Aviso(Estado_Control& c, Aviso_Modal aviso) {
    if (c.Aviso_Pendiente != Sin_Aviso) {
        return;
    }
    c.Aviso_Pendiente = aviso;
    c.Transcurrir_Activo = Falso;
    c.Timer_Historico_Activo = Falso;
}

} // namespace brasalia
