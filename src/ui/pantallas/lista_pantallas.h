#pragma once
// The fourteen screens by number: each entry makes its screen. A new screen is its
// folder here and one line in the list.

#include <QWidget>

namespace brasalia {
struct Planta;
}

namespace brasalia::ui {

class Ejecutor_Comandos;
class Pantalla;

// Screen n (0..13), or a placeholder with its title while its area is not built.
Pantalla* Crea_Pantalla(int n, const Planta& planta, Ejecutor_Comandos& ejecutor, QWidget* padre);

} // namespace brasalia::ui
