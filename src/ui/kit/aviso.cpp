/*
 * Gives each top-level window one hint label, found by its object name among the window's direct
 * children and created on first use. Muestra places it near a point, keeps it inside the window
 * and hides it after Duracion_Ms through a single-shot timer that each new hint restarts.
 * Pulsa_Control runs a control's command and shows the reason it returns beside the control.
 */
#include "ui/kit/aviso.h"

#include "ui/kit/ejecutor_comandos.h"
#include "ui/kit/estilo.h"

#include <algorithm>

namespace brasalia::ui {

namespace {

// Beside and below the pointer, as a tooltip sits.
constexpr QPoint Desplazamiento(12, 14);

} // namespace

Aviso_Puntero::Aviso_Puntero(QWidget* ventana) : QLabel(ventana) {
    setObjectName(QStringLiteral("Aviso_Rehusado"));
    // Clicks pass through the hint to the control under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(Letra_Pequena_En_Pixeles(11));
    setMargin(3);
    setStyleSheet(QStringLiteral("QLabel { background: rgb(255, 255, 204); color: black; "
                                 "border: 1px solid black; }"));
    reloj_.setSingleShot(true);
    reloj_.setInterval(Duracion_Ms);
    connect(&reloj_, &QTimer::timeout, this, &QWidget::hide);
    hide();
}

Aviso_Puntero& Aviso_Puntero::De(QWidget* ventana) {
    auto* aviso = ventana->findChild<Aviso_Puntero*>(QStringLiteral("Aviso_Rehusado"),
                                                     Qt::FindDirectChildrenOnly);
    return aviso != nullptr ? *aviso : *new Aviso_Puntero(ventana);
}

void Aviso_Puntero::Muestra(QPoint donde, const QString& texto) {
    setText(texto);
    adjustSize();
    const QRect ventana = parentWidget()->rect();
    QPoint esquina = donde + Desplazamiento;
    // The max keeps the clamp's bounds in order when the hint is wider than the window, pinning it
    // at 0.
    esquina.setX(std::clamp(esquina.x(), 0, std::max(0, ventana.width() - width())));
    // Too low to fit below, it goes above: with the pointer at y 280, a 20-pixel hint and a
    // 300-pixel window, it lands at 280 - 14 - 20 = 246.
    if (esquina.y() + height() > ventana.height()) {
        esquina.setY(donde.y() - Desplazamiento.y() - height()); // above the pointer
    }
    esquina.setY(std::max(0, esquina.y()));
    move(esquina);
    show();
    raise();
    reloj_.start();
}

void Muestra_Aviso(QWidget* control, QPoint donde, std::string_view texto) {
    if (texto.empty() || control == nullptr) {
        return;
    }
    QWidget* ventana = control->window();
    // mapTo turns the control's point into window coordinates, as Muestra expects.
    Aviso_Puntero::De(ventana).Muestra(control->mapTo(ventana, donde), Texto_Qt(texto));
}

void Pulsa_Control(Ejecutor_Comandos& ejecutor, QWidget* control, const Comando& comando,
                   const Clic& clic, QPoint donde) {
    // The widget may be rebuilt by the command (a new game): keep it guarded.
    QPointer<QWidget> vigilado(control);
    const std::string_view motivo = ejecutor.Ejecuta(comando, clic);
    if (vigilado) {
        Muestra_Aviso(vigilado, donde, motivo);
    }
}

} // namespace brasalia::ui
