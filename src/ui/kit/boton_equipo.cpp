/*
 * Draws a flat command button whose face is cached in a pixmap keyed by its colours, pressed look,
 * size and caption, so most repaints just copy it. Setters compare before storing and only then
 * schedule a repaint. A press is turned by Clic_De into a Clic with button, modifier mask, point
 * and the button's index, and runs the command resolved once by name through Pulsa_Control;
 * release only lifts the face. The tooltip is the fixed hint plus a reading line that Pon_Lectura
 * keeps current.
 */
#include "ui/kit/boton_equipo.h"

#include "store/planta.h"
#include "ui/kit/aviso.h"
#include "ui/kit/ejecutor_comandos.h"
#include "ui/kit/mimico.h"
#include "ui/kit/textos_mimico.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace brasalia::ui {

std::optional<Clic> Clic_De(Qt::MouseButton boton, Qt::KeyboardModifiers teclas, QPoint donde,
                            int16_t indice) {
    Clic c;
    if (boton == Qt::LeftButton) {
        c.Boton_Raton = Boton::Izquierdo;
    } else if (boton == Qt::RightButton) {
        c.Boton_Raton = Boton::Derecho;
    } else {
        return std::nullopt;
    }
    c.Indice = indice;
    // Each modifier adds its bit: Shift with Ctrl gives Tecla_Mayus | Tecla_Control; a middle
    // press has already returned nullopt above.
    c.Teclas = static_cast<int16_t>((teclas.testFlag(Qt::ShiftModifier) ? Tecla_Mayus : 0) |
                                    (teclas.testFlag(Qt::ControlModifier) ? Tecla_Control : 0) |
                                    (teclas.testFlag(Qt::AltModifier) ? Tecla_Alt : 0));
    c.X = static_cast<float>(donde.x());
    c.Y = static_cast<float>(donde.y());
    return c;
}

QColor Color_Regulador(int16_t automatico, int16_t averiado, int16_t parpadeo) {
    // Failure is tested before blinking, so a failed automatic controller stays magenta whatever
    // the blink; in manual both flags are ignored and it is cyan.
    if (automatico != 0 && averiado != 0) {
        return colores::Magenta;
    }
    if (automatico != 0 && parpadeo != 0) {
        return colores::Amarillo;
    }
    return colores::Cian;
}

QString Modo_Regulador(int16_t automatico, int16_t averiado) {
    if (automatico == 0) {
        return QStringLiteral("MANUAL");
    }
    return averiado != 0 ? QStringLiteral("AUTOMATICO AVERIADO") : QStringLiteral("AUTOMATICO");
}

Boton_Equipo::Boton_Equipo(Ejecutor_Comandos& ejecutor, std::string_view nombre, int16_t indice,
                           const QString& texto, const QString& consejo, QWidget* padre)
    : QAbstractButton(padre), ejecutor_(ejecutor), comando_(Ejecutor_Comandos::Resuelve(nombre)),
      nombre_(nombre), consejo_(consejo), indice_(indice) {
    setText(texto);
    setToolTip(consejo);
    setFocusPolicy(Qt::NoFocus);
    setFont(Letra_Mimico(9));
}

void Boton_Equipo::Pon_Fondo(const QColor& color) {
    if (color != fondo_) {
        fondo_ = color;
        update();
    }
}

void Boton_Equipo::Pon_Color_Texto(const QColor& color) {
    if (color != texto_) {
        texto_ = color;
        update();
    }
}

void Boton_Equipo::Pon_Hundido(bool hundido) {
    if (hundido != hundido_) {
        hundido_ = hundido;
        update();
    }
}

void Boton_Equipo::Pon_Marcha(const Planta& p, bool marcha) {
    Pon_Fondo(Color_Estado(p, marcha));
}

void Boton_Equipo::Pon_Regulador(const Planta& p, int16_t automatico, int16_t averiado,
                                 const QString& lectura) {
    Pon_Fondo(Color_Regulador(automatico, averiado, p.Parpadeo));
    Pon_Lectura(lectura + QStringLiteral(" - ") + Modo_Regulador(automatico, averiado));
}

void Boton_Equipo::Pon_Lectura(const QString& lectura) {
    if (lectura == lectura_) {
        return;
    }
    lectura_ = lectura;
    // The old text is kept so that only a tooltip showing this button's text is replaced.
    const QString anterior = toolTip();
    const QString consejo = consejo_ + QLatin1Char('\n') + lectura_;
    setToolTip(consejo);
    // This button's tooltip, if on view, follows the value.
    if (QToolTip::isVisible() && QToolTip::text() == anterior) {
        QToolTip::showText(QCursor::pos(), consejo, this);
    }
}

void Boton_Equipo::paintEvent(QPaintEvent*) {
    // The face changes only with the colours, the caption or the press: it is drawn
    // once for each look and copied on every other paint.
    const bool dentro = isDown() || hundido_;
    // The press state is part of the key, so pressing and releasing each draw a new face once.
    const Cara clave{fondo_.rgba(), texto_.rgba(), dentro, size(), text()};
    if (!(clave == cara_)) {
        cara_ = clave;
        imagen_ = Dibuja_Cara(dentro);
    }
    QPainter pintor(this);
    pintor.drawPixmap(0, 0, imagen_);
}

QPixmap Boton_Equipo::Dibuja_Cara(bool dentro) const {
    QPixmap imagen(size());
    QPainter pintor(&imagen);
    const QRect r = rect();
    pintor.fillRect(r, fondo_);
    // A thin raised bevel; sunken while pressed or chosen.
    const QColor luz = dentro ? QColor(24, 24, 24) : QColor(255, 255, 255);
    const QColor sombra = dentro ? QColor(255, 255, 255) : QColor(24, 24, 24);
    pintor.setPen(luz);
    pintor.drawLine(r.topLeft(), r.topRight());
    pintor.drawLine(r.topLeft(), r.bottomLeft());
    pintor.setPen(sombra);
    pintor.drawLine(r.bottomLeft(), r.bottomRight());
    pintor.drawLine(r.topRight(), r.bottomRight());
    if (!text().isEmpty()) {
        const QStaticText& rotulo = Texto_Preparado(font(), text());
        const QSizeF tam = rotulo.size();
        // The caption is centred: a 60-pixel button with 40-pixel text puts it 10 pixels in;
        // pressed, it moves one pixel right and down.
        const QPoint esquina(r.left() + static_cast<int>((r.width() - tam.width()) / 2),
                             r.top() + static_cast<int>((r.height() - tam.height()) / 2));
        pintor.setPen(texto_);
        pintor.setFont(font());
        pintor.drawStaticText(dentro ? esquina + QPoint(1, 1) : esquina, rotulo);
    }
    return imagen;
}

void Boton_Equipo::mousePressEvent(QMouseEvent* evento) {
    // The face goes down even for a press that makes no click, such as a middle button or a right
    // press on a left-only button, and stays down until release.
    setDown(true);
    const auto clic =
        Clic_De(evento->button(), evento->modifiers(), evento->position().toPoint(), indice_);
    if (!clic || (solo_izquierdo_ && clic->Boton_Raton != Boton::Izquierdo)) {
        return;
    }
    Pulsa_Control(ejecutor_, this, comando_, *clic, evento->position().toPoint());
}

// The base class's release handling is not called, so no clicked signal is emitted; the command
// already ran on press.
void Boton_Equipo::mouseReleaseEvent(QMouseEvent*) {
    setDown(false);
}

} // namespace brasalia::ui
