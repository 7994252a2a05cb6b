#pragma once
// Places of the two record screens (alarm history, maintenance log), in pixels of their
// 522 x 434 picture area: a title strip over the list List1.

#include "ui/kit/disposicion.h"

namespace brasalia::ui::registros {

inline constexpr int Ancho = 522;
inline constexpr int Alto = 434;

inline constexpr Sitio Sitios[] = {
    {"Titulo", 0, 0, 522, 20},
    {"List1", 4, 22, 514, 408},
};

constexpr const Sitio& S(std::string_view nombre) {
    return Busca_Sitio(Sitios, nombre);
}

} // namespace brasalia::ui::registros
