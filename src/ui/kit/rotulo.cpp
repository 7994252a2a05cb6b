/*
 * Paints a QLabel's text from a cached pixmap, reshaping the QStaticText and redrawing the pixmap
 * only when the text, font, text colour or widget size changed since the last paint.
 */
#include "ui/kit/rotulo.h"

#include <QPainter>

namespace brasalia::ui {

void Rotulo::paintEvent(QPaintEvent*) {
    const QColor color = palette().color(QPalette::WindowText);
    // Any of the four changes invalidates the cached picture; otherwise the paint is a single
    // pixmap copy.
    if (texto_.text() != text() || letra_ != font() || color != color_ || cara_.size() != size()) {
        texto_.setText(text());
        texto_.setTextFormat(Qt::PlainText);
        letra_ = font();
        color_ = color;
        texto_.prepare(QTransform(), letra_);
        Dibuja_Cara();
    }
    QPainter pintor(this);
    pintor.drawPixmap(0, 0, cara_);
}

void Rotulo::Dibuja_Cara() {
    // A fresh transparent pixmap of the widget's size, so a resize never shows the old picture.
    cara_ = QPixmap(size());
    cara_.fill(Qt::transparent);
    QPainter pintor(&cara_);
    pintor.setFont(letra_);
    pintor.setPen(color_);
    const QSizeF tam = texto_.size();
    const QRect r = contentsRect();
    double x = r.left();
    if (alignment() & Qt::AlignRight) {
        // QRect::right is one less than left plus width: a 100-wide rectangle from 0 with 40-wide
        // text gives x = 60.
        x = r.right() + 1 - tam.width();
    } else if (alignment() & Qt::AlignHCenter) {
        x = r.left() + (r.width() - tam.width()) / 2;
    }
    // Vertical placement is always centred, whatever the alignment says.
    const double y = r.top() + (r.height() - tam.height()) / 2;
    pintor.drawStaticText(QPointF(x, y), texto_);
}

} // namespace brasalia::ui
