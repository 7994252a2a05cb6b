/*
 * A hand-painted raised button whose press runs one command through Pulsa_Control. In Al_Soltar
 * mode Qt's normal click, a press and release inside the button, emits clicked, and the command
 * runs with an empty Clic at the button's centre. In Al_Pulsar mode the command runs at the press
 * itself, with a Clic built from the mouse button, modifiers and position. Pon_Imagen and
 * Pon_Fondo repaint, and Pon_Fondo does so only on a real change.
 */
#include "ui/panel/boton_panel.h"

#include "ui/kit/aviso.h"
#include "ui/kit/boton_equipo.h"
#include "ui/kit/ejecutor_comandos.h"
#include "ui/kit/estilo.h"

#include <QMouseEvent>
#include <QPainter>

namespace brasalia::ui {

// The command is resolved once by name and kept by reference. The background starts as the
// palette's button colour.
Boton_Panel::Boton_Panel(Ejecutor_Comandos& ejecutor, std::string_view nombre, Disparo disparo,
                         QWidget* padre)
    : QAbstractButton(padre), ejecutor_(ejecutor), comando_(Ejecutor_Comandos::Resuelve(nombre)),
      disparo_(disparo), fondo_(palette().color(QPalette::Button)) {
    setObjectName(Texto_Qt(nombre));
    setFocusPolicy(Qt::NoFocus);
    // Only release mode uses the clicked signal. Press mode handles the event itself in
    // mousePressEvent.
    if (disparo_ == Disparo::Al_Soltar) {
        connect(this, &QAbstractButton::clicked, this,
                [this] { Pulsa_Control(ejecutor_, this, comando_, {}, rect().center()); });
    }
}

void Boton_Panel::Pon_Imagen(const QPixmap& imagen) {
    imagen_ = imagen;
    update();
}

void Boton_Panel::Pon_Fondo(const QColor& fondo) {
    if (fondo != fondo_) {
        fondo_ = fondo;
        update();
    }
}

void Boton_Panel::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    const QRect r = rect();
    pintor.fillRect(r, fondo_);
    const bool hundido = isDown();
    // The bevel is light on the top and left and dark on the bottom and right. The two are swapped
    // while the button is held down, so it looks sunken.
    pintor.setPen(hundido ? fondo_.darker(200) : fondo_.lighter(150));
    pintor.drawLine(r.topLeft(), r.topRight());
    pintor.drawLine(r.topLeft(), r.bottomLeft());
    pintor.setPen(hundido ? fondo_.lighter(150) : fondo_.darker(200));
    pintor.drawLine(r.bottomLeft(), r.bottomRight());
    pintor.drawLine(r.topRight(), r.bottomRight());
    // The picture and caption shift 1 pixel down and right while pressed.
    const int d = hundido ? 1 : 0;
    if (!imagen_.isNull()) {
        pintor.drawPixmap((width() - imagen_.width()) / 2 + d,
                          (height() - imagen_.height()) / 2 + d, imagen_);
    }
    if (!text().isEmpty()) {
        pintor.setPen(Qt::black);
        pintor.setFont(Letra_Pequena(6.75));
        pintor.drawText(r.adjusted(2 + d, 2 + d, -2 + d, -2 + d),
                        Qt::AlignCenter | Qt::TextWordWrap, text());
    }
}

void Boton_Panel::mousePressEvent(QMouseEvent* evento) {
    if (disparo_ == Disparo::Al_Soltar) {
        QAbstractButton::mousePressEvent(evento);
        return;
    }
    setDown(true);
    // When Clic_De yields no click, nothing runs. The button never stays down, because it is
    // released before the command is given.
    const auto clic =
        Clic_De(evento->button(), evento->modifiers(), evento->position().toPoint(), 0);
    setDown(false);
    if (clic) {
        Pulsa_Control(ejecutor_, this, comando_, *clic, evento->position().toPoint());
    }
}

} // namespace brasalia::ui
