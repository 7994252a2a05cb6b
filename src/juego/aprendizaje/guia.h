#pragma once
// The live start-up guide ("GUIA DE OPERACION"): the operating procedure for where the
// plant is, as one table of steps whose "done" conditions read the plant. It only
// reads: evaluating it never changes the simulation.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace brasalia {

struct Planta;

struct Paso_Guia {
    std::string_view Titulo;
    std::string_view Por_Que; // what goes wrong when it is skipped
    int16_t Pantalla = -1;    // plant screen of the control; -1 the top panel
    std::string_view Control; // its name in the command table
    int16_t Indice = 0;       // element of a control array, else 0
    bool (*Hecho)(const Planta&) = nullptr;
};

// The procedure of each start mode (0 from cold, 1 ready to couple), each ending with
// the routine of a coupled shift.
std::span<const Paso_Guia> Pasos_Guia(int modo);

enum class Estado_Paso : uint8_t { Pendiente, Actual, Hecho };

struct Guia {
    int modo = -1;
    std::vector<uint8_t> Alcanzado; // done at some time in this game
    std::vector<Estado_Paso> Estados;
    std::vector<uint8_t> De_Nuevo; // was done and is no longer true: shown again, marked

    // Once a second: each step's condition; the first one not done is the current one.
    // A new game (another start mode, or the clock gone back) forgets what was done.
    void Evalua(const Planta& p);

private:
    int32_t segundo_ = 0; // game second of the last evaluation: a new game goes back
};

std::string_view Texto_Estado(Estado_Paso e);

} // namespace brasalia
