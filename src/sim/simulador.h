#pragma once
// Headless driving of the game: the four timers in simulated time, timed operator
// actions from a script, and the state dump.

#include "base/comando.h"
#include "sim/plataforma_guion.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace brasalia {

struct Planta;

// Advances simulated time in 100 ms slots. In each slot: the tick (unless paused),
// every tenth slot the one-second step and the pause blink, every fifth the sound timer.
class Simulador {
public:
    explicit Simulador(Planta& p) : p_(p) {}

    void Avanza(int64_t ranuras);
    int64_t Ranuras() const { return ranuras_; }
    Plataforma_Guion& Plataforma() { return plataforma_; }

private:
    Planta& p_;
    Plataforma_Guion plataforma_;
    int64_t ranuras_ = 0;
};

struct Accion_Guion {
    int64_t ranura = 0; // runs once this many 100 ms slots have passed
    const Comando* comando = nullptr;
    Clic clic;
    bool respuesta = true;
    int linea = 0;
    // A "set PATH VALUE" line instead of a control: scenario set-up.
    std::string ruta;
    std::string valor;
};

// Reads a script; on a bad line returns "FILE:LINE: reason".
std::optional<std::string> Lee_Guion(std::istream& entrada, const std::string& archivo,
                                     std::vector<Accion_Guion>& acciones);
// "12", "2.5" or "H:M:S" into 100 ms slots; nothing on a bad or negative time.
std::optional<int64_t> Lee_Tiempo(const std::string& texto);

// The runner's JSON dump of the store.
std::string Estado_Json(Planta& p);

// One line per control of the command table: "Screen.Control", its index range for
// control arrays and its help picture.
void Lista_Controles(std::ostream& salida);

// The whole runner; returns the exit status (0, 1 file error, 2 bad arguments).
int Ejecuta_Sim(const std::vector<std::string>& argumentos, std::ostream& salida,
                std::ostream& errores);

} // namespace brasalia
