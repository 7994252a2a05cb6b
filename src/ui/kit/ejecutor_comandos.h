#pragma once
// How widgets act on the game: every click goes through the command table.

#include "base/comando.h"

#include <stdexcept>
#include <string_view>

namespace brasalia::ui {

// A widget names a control the command table cannot find.
struct Control_Desconocido : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Ejecutor_Comandos {
public:
    virtual ~Ejecutor_Comandos() = default;
    // The command a widget will run, found once when the widget is built: a name the
    // table does not know (or knows on several screens) throws Control_Desconocido,
    // so a misspelt control stops the game at start instead of doing nothing.
    static const Comando& Resuelve(std::string_view nombre);
    // Runs the command (help mode, index checks and redraws included) and returns the
    // reason a rule gave for refusing it, or for an act that cannot hold; empty when
    // there is none.
    virtual std::string_view Ejecuta(const Comando& comando, const Clic& clic) = 0;
    // The same by name, for tests and tools that act without a widget.
    std::string_view Ejecuta(std::string_view nombre, const Clic& clic) {
        return Ejecuta(Resuelve(nombre), clic);
    }
};

} // namespace brasalia::ui
