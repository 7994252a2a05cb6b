#pragma once
// How widgets act on the game: every click goes through the command table.

#include "base/comando.h"

#include <string_view>

namespace brasalia::ui {

class Ejecutor_Comandos {
public:
    virtual ~Ejecutor_Comandos() = default;
    // Runs the control's command (help mode, index checks and redraws included) and
    // returns the reason a rule gave for refusing it, or for an act that cannot hold;
    // empty when there is none.
    virtual std::string_view Ejecuta(std::string_view nombre, const Clic& clic) = 0;
};

} // namespace brasalia::ui
