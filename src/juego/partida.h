#pragma once
// A game driven slot by slot: each 100 ms slot runs the tick (unless paused), every
// tenth the one-second work and the pause blink, every fifth the sound timer. The
// game window and the headless runner both advance it, and every operator command
// goes through it, so a game can be recorded and replayed exactly.

#include "base/comando.h"

#include <cstdint>
#include <ostream>
#include <string_view>

namespace brasalia {

struct Planta;
class Plataforma;

class Partida {
public:
    Partida(Planta& p, Plataforma& plataforma) : p_(p), plataforma_(plataforma) {}

    // Starts the program with its seed; the recording, if any, begins with it.
    void Arranca(uint64_t semilla);

    // What one slot did, for the window's redraws.
    struct Ranura {
        bool tick = false;
        bool segundo = false;
        bool pausa = false;
        bool sonido = false;
        bool aviso = false; // the one-second work asks for a box; nothing runs until it closes
    };
    // Whether the next slot runs the one-second work (the trend is drawn before it).
    bool Toca_Segundo() const { return (ranuras_ + 1) % 10 == 0; }
    Ranura Avanza();
    // Slots in a row, each box asked for closed at once in its own slot (the runner).
    void Avanza(int64_t ranuras);
    // Shows the box asked for and carries on after it (game over: a new game from cold).
    // The window calls it right after the slot that asked, as the runner does.
    void Atiende_Aviso();
    int64_t Ranuras() const { return ranuras_; }

    // Runs a command through the dispatcher and records it with the slot it acted on
    // and the answer to its question.
    Resultado_Comando Ejecuta(const Comando& comando, const Clic& clic,
                              std::string_view* motivo = nullptr);

    // Every command from now on, as lines of a runner script.
    void Graba_En(std::ostream* destino) { grabacion_ = destino; }

    Planta& Estado() { return p_; }

private:
    Planta& p_;
    Plataforma& plataforma_;
    int64_t ranuras_ = 0;
    std::ostream* grabacion_ = nullptr;
};

// One line of a runner script for a command acted on after `ranuras` slots.
std::string Linea_Guion(int64_t ranuras, const Comando& comando, const Clic& clic,
                        const int16_t* respuesta);

} // namespace brasalia
