#pragma once
// One of the fourteen screens shown to the right of the trend screen.

#include <QWidget>

namespace brasalia {
struct Planta;
}

namespace brasalia::ui {

class Ejecutor_Comandos;

class Pantalla : public QWidget {
public:
    Pantalla(const Planta& planta, Ejecutor_Comandos& ejecutor, QWidget* padre = nullptr)
        : QWidget(padre), planta_(planta), ejecutor_(ejecutor) {}

    // Redraws every live element from the store; called on every tick while shown.
    virtual void Refresca() = 0;
    // Another game is on view (a new start, a loaded game): view state such as a list's
    // selection starts again.
    virtual void Nueva_Partida() {}

protected:
    const Planta& planta_;
    Ejecutor_Comandos& ejecutor_;
};

} // namespace brasalia::ui
