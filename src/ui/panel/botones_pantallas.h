#pragma once
// The fourteen picture buttons that choose the screen (P_Op_Pantallas).

#include <QWidget>

#include <array>

class QAbstractButton;

namespace brasalia::ui {

// The screen's own title (also its button's tooltip).
QString Titulo_Pantalla(int n);

class Ejecutor_Comandos;

class Botones_Pantallas : public QWidget {
public:
    explicit Botones_Pantallas(Ejecutor_Comandos& ejecutor, QWidget* padre = nullptr);

    // The button of the screen on view stays pressed.
    void Marca(int pantalla);
    QAbstractButton* Boton(int n) { return botones_[static_cast<size_t>(n)]; }

private:
    std::array<QAbstractButton*, 14> botones_{};
};

} // namespace brasalia::ui
