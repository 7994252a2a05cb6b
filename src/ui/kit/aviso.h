#pragma once
// The hint a control shows for a moment by the pointer when a rule refuses its click
// ("TANQUE DE GASOIL VACIO"). It is only a view: nothing reaches the telephone and
// the plant is not touched.

#include "base/comando.h"

#include <QLabel>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <string_view>

namespace brasalia::ui {

class Ejecutor_Comandos;

class Aviso_Puntero : public QLabel {
public:
    // How long a hint stays up.
    static constexpr int Duracion_Ms = 1800;

    explicit Aviso_Puntero(QWidget* ventana);

    // Shows the text beside `donde` (window coordinates), kept inside the window.
    void Muestra(QPoint donde, const QString& texto);
    // The window's hint, made on first use.
    static Aviso_Puntero& De(QWidget* ventana);

private:
    QTimer reloj_;
};

// Shows the hint by the point `donde` of `control`; an empty text shows nothing.
void Muestra_Aviso(QWidget* control, QPoint donde, std::string_view texto);

// A click on a control: runs its command and shows the reason a rule gives, if any.
void Pulsa_Control(Ejecutor_Comandos& ejecutor, QWidget* control, const Comando& comando,
                   const Clic& clic, QPoint donde);

} // namespace brasalia::ui
