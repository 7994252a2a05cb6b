#pragma once
// Headless driving of the game: the slots of simulated time, timed operator actions
// from a script or a recorded game, and the state dump.

#include "juego/partida.h"
#include "sim/guion.h"
#include "sim/plataforma_guion.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace brasalia {

struct Planta;

// A game on the scripted platform, advanced in 100 ms slots as fast as the machine
// allows.
class Simulador {
public:
    explicit Simulador(Planta& p) : partida_(p, plataforma_) {}

    void Avanza(int64_t ranuras) {
        partida_.Avanza(ranuras);
        plataforma_.Olvida();
    }
    int64_t Ranuras() const { return partida_.Ranuras(); }
    Plataforma_Guion& Plataforma() { return plataforma_; }
    Partida& Juego() { return partida_; }

private:
    Plataforma_Guion plataforma_;
    Partida partida_;
};

// One line per control of the command table: "Screen.Control", its index range for
// control arrays and its help picture.
void Lista_Controles(std::ostream& salida);

// The whole runner; returns the exit status (0, 1 file error, 2 bad arguments).
int Ejecuta_Sim(const std::vector<std::string>& argumentos, std::ostream& salida,
                std::ostream& errores);

} // namespace brasalia
