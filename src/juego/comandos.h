#pragma once
// The command table of the whole game, gathered from every part's registration, and
// the dispatcher that owns a click from start to end.

#include "base/comando.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brasalia {

struct Planta;
class Plataforma;

class Tabla_Comandos {
public:
    explicit Tabla_Comandos(std::vector<Comando> comandos) : comandos_(std::move(comandos)) {}

    // Every command of the game.
    static const Tabla_Comandos& Juego();

    // By "Control" when only one screen has it, or by "Pantalla.Control".
    // Sets error (when given) to a one-line reason if nothing or several match.
    const Comando* Busca(std::string_view nombre, std::string* error = nullptr) const;
    std::span<const Comando> Todos() const { return comandos_; }

private:
    std::vector<Comando> comandos_;
};

// One click, in this order: the index must exist, and a pointer the action reads lie
// in the control's area (else refused quietly); in help mode a control with help
// only shows its picture; the control's rule may refuse it (with a reason in motivo,
// which an allowed click may also carry);
// its question is asked; after a Yes the rule and the question are checked again,
// since the plant ran on while the box was open, and only an unchanged situation
// acts.
Resultado_Comando Ejecuta_Comando(Planta& p, Plataforma& plataforma, const Comando& comando,
                                  const Clic& clic, std::string_view* motivo = nullptr);
// By name; error (when given) says why an unknown name or a bad index did nothing.
Resultado_Comando Ejecuta_Comando(Planta& p, Plataforma& plataforma, std::string_view nombre,
                                  const Clic& clic, std::string* error = nullptr);
// Why a click's x or y is refused: the values and the control's area.
std::string Fuera_Del_Area(const Comando& c, const Clic& clic);

} // namespace brasalia
