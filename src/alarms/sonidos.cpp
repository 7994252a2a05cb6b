/*
 * Plays the cues queued for one 500 ms step in a fixed priority: a siren start, the valve siren,
 * the delivery cues, the load-change cue, then the telephone one-shots and the alternating
 * telephone and alarm beeps. Other code raises the flags in Estado_Sonido and the telephone
 * fields, and this step reads and clears them. Every early return, the still-playing sequence
 * included, also skips the countdown of Espera_Respuesta at the end.
 */
#include "alarms/sonidos.h"

#include "alarms/alarmas.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "base/plataforma.h"
#include "economy/llamadas.h"
#include "economy/telefono.h"
#include "store/planta.h"

namespace brasalia {

std::optional<int16_t> TimerSuena_Timer(Planta& p, Plataforma& plataforma) {
    // Synchronous cues still playing hold the whole sequence, as a blocking play would.
    if (plataforma.Secuencia_Sonando()) {
        return std::nullopt;
    }
    // A one-shot start becomes the looping Sirena_Valvulas state, which the block below ends.
    if (p.Iniciar_Sirena != 0) {
        plataforma.Suena_Sonido_Bucle(Clip_Sirena);
        p.Iniciar_Sirena = Falso;
        p.Sirena_Valvulas = Verdadero;
        p.Fase_Telefono = Falso;
    }
    p.Fase_Icono = Invierte(p.Fase_Icono);
    p.PSonidoAl_Visible = Booleano(p.Alarma_Nueva != 0 && p.Fase_Icono != 0);

    // While the siren runs, delivery cues are dropped, not kept for later, and the siren stops
    // only once the flame-loss alarm clears.
    if (p.Sirena_Valvulas != 0) {
        p.Aviso_Tren_Llega = Falso;
        p.Aviso_Descarga_Fin = Falso;
        p.Aviso_Tren_Descargado = Falso;
        if (!Alarma_Activa(p, alarma::Perdida_Llama_Algun_Mechero)) {
            plataforma.Calla_Sonido();
            p.Sirena_Valvulas = Falso;
        }
        return std::nullopt;
    }
    if (p.Aviso_Tren_Llega != 0 || p.Aviso_Descarga_Fin != 0 || p.Aviso_Tren_Descargado != 0) {
        const struct {
            int16_t& aviso;
            int clip;
        } cues[] = {{p.Aviso_Tren_Llega, Clip_Tren_Llega},
                    {p.Aviso_Descarga_Fin, Clip_Descarga_Fin},
                    {p.Aviso_Tren_Descargado, Clip_Tren_Descargado}};
        for (const auto& c : cues) {
            if (c.aviso != 0) {
                c.aviso = Falso;
                plataforma.Suena_Sonido(c.clip);
            }
        }
        plataforma.Calla_Sonido();
        return std::nullopt;
    }
    if (p.Aviso_Cambio_Carga != 0) {
        plataforma.Suena_Sonido_Async(Clip_Cambio_Carga);
        p.Aviso_Cambio_Carga = Falso;
        return std::nullopt;
    }

    // Fase_Sonido flips every step and Fase_Telefono every second step, so a ring or dial tone
    // sounds once every four steps (2 s) and the alarm beep every other step.
    p.Fase_Sonido = Invierte(p.Fase_Sonido);
    if (p.Fase_Sonido == 0) {
        p.Fase_Telefono = Invierte(p.Fase_Telefono);
    }
    const struct {
        int16_t& aviso;
        int clip;
    } telefono[] = {{p.Aviso_Descuelga, Clip_Descuelga},
                    {p.Aviso_Cuelga, Clip_Cuelga},
                    {p.Aviso_Respuesta, Clip_Respuesta}};
    for (const auto& t : telefono) {
        if (t.aviso != 0) {
            // A telephone one-shot forces the telephone phase, so the alarm beep is skipped this
            // step.
            p.Fase_Sonido = Falso;
            t.aviso = Falso;
            plataforma.Suena_Sonido_Async(t.clip);
        }
    }

    if (p.Fase_Sonido == 0) {
        if (p.Telefono_Sonando != 0) {
            if (p.Fase_Telefono != 0) {
                plataforma.Suena_Sonido_Async(Clip_Telefono);
                p.Imagen_Telefono = 2;
            } else {
                p.Imagen_Telefono = 0;
            }
        }
        if (p.Llamando != 0) {
            if (p.Fase_Telefono != 0) {
                plataforma.Suena_Sonido_Async(Clip_Llamando);
                p.Imagen_Telefono = 3;
                p.Tonos_Respuesta -= 1;
                // The answer comes on the tone after Tonos_Respuesta reaches 0: with 3 left, on
                // the fourth tone.
                if (p.Tonos_Respuesta < 0) {
                    // The called party answers; the request waits 15 to 29 s more.
                    p.Tonos_Respuesta = 0;
                    p.Respuesta_Pendiente = Verdadero;
                    p.Solicitud_Pendiente = p.Llamada_Seleccionada;
                    p.Mostrar_Mensaje = Verdadero;
                    p.Llamando = Falso;
                    p.Mensaje_Actual = p.Espera_Respuesta > 0 ? Mensaje_Solicitud_Sustituida
                                                              : Mensaje_Solicitud_Cursada;
                    // Rnd in [0, 1) gives 15 to 29 seconds, counted in 500 ms steps: Rnd 0.5 gives
                    // (7 + 15) * 2 = 44 steps.
                    p.Espera_Respuesta =
                        static_cast<int16_t>((Int(p.Rnd() * 15.0f) + 15.0f) * 2.0f);
                    p.Aviso_Respuesta = Verdadero;
                }
            } else {
                p.Imagen_Telefono = 1;
            }
        }
    } else if (p.Alarma_Nueva != 0) {
        plataforma.Suena_Sonido_Async(Clip_Alarma);
    }

    if (p.Espera_Respuesta > 0) {
        p.Espera_Respuesta -= 1;
    }
    // A call being dialled holds the decision until it is answered or abandoned.
    if (p.Respuesta_Pendiente != 0 && p.Llamando == 0 && p.Espera_Respuesta == 0) {
        // Cleared so that the request is handed back only once.
        p.Respuesta_Pendiente = Falso;
        return p.Solicitud_Pendiente;
    }
    return std::nullopt;
}

template <> const Registro_Area& Registro_De<Estado_Sonido>() {
    // Only a name: no start phases, no steps, no commands and no Sanea.
    static constexpr Registro_Area registro{.Nombre = "sonido"};
    return registro;
}

} // namespace brasalia
