#pragma once
// A random operator: every few seconds a click on any command of the table, with a
// random button, modifier keys, pointer position and answer to a question. The entries
// that would keep it from playing are skipped: the new starts and the other menu
// entries that replace the game, the pause and the help button.

#include "base/comando.h"

#include <cstdint>
#include <random>
#include <span>

namespace brasalia {

struct Jugada_Mono {
    int64_t espera = 0;               // slots to run first, 1..40
    const Comando* comando = nullptr; // nothing when the drawn entry is skipped
    Clic clic;
    bool respuesta = false; // Yes to a question
};

class Mono {
public:
    explicit Mono(uint32_t semilla) : azar_(semilla) {}
    // The next wait and click, drawn from the given table.
    Jugada_Mono Siguiente(std::span<const Comando> comandos);

private:
    std::mt19937 azar_;
};

} // namespace brasalia
