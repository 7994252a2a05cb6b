#include "ui/kit/rotulo.h"

#include <QPainter>

namespace brasalia::ui {

void Rotulo::paintEvent(QPaintEvent*) {
    if (texto_.text() != text() || letra_ != font()) {
        texto_.setText(text());
        texto_.setTextFormat(Qt::PlainText);
        letra_ = font();
        texto_.prepare(QTransform(), letra_);
    }
    QPainter pintor(this);
    pintor.setFont(font());
    pintor.setPen(palette().color(QPalette::WindowText));
    const QSizeF tam = texto_.size();
    const QRect r = contentsRect();
    double x = r.left();
    if (alignment() & Qt::AlignRight) {
        x = r.right() + 1 - tam.width();
    } else if (alignment() & Qt::AlignHCenter) {
        x = r.left() + (r.width() - tam.width()) / 2;
    }
    const double y = r.top() + (r.height() - tam.height()) / 2;
    pintor.drawStaticText(QPointF(x, y), texto_);
}

} // namespace brasalia::ui
