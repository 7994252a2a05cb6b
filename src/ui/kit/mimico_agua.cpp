// The water laboratory's symbols of the mimic kit: pressure columns and the clarifier.

#include "ui/kit/mimico.h"

#include <QPainterPath>
#include <QPolygon>

#include <algorithm>

namespace brasalia::ui {

// The shell sits 2 pixels outside the interior. Each dome's control point lies 2 x domo beyond the
// flat end, so the curve bulges domo pixels out. For an interior 16 wide, r is 20 wide and domo is
// max(4, 6) = 6.
void Mimico::Columna(const QRect& interior) {
    const QRect r = interior.adjusted(-2, -2, 2, 2);
    const int domo = std::max(4, r.width() / 3);
    QPainterPath cuerpo;
    cuerpo.moveTo(r.left(), r.bottom());
    cuerpo.lineTo(r.left(), r.top());
    cuerpo.quadTo(r.center().x(), r.top() - 2 * domo, r.right(), r.top());
    cuerpo.lineTo(r.right(), r.bottom());
    cuerpo.quadTo(r.center().x(), r.bottom() + 2 * domo, r.left(), r.bottom());
    cuerpo.closeSubpath();
    p_.setPen(QPen(colores::Chapa_Clara, 2));
    p_.setBrush(colores::Negro);
    p_.drawPath(cuerpo);
    // Legs.
    p_.setPen(QPen(colores::Chapa, 2));
    // Each leg starts 2 pixels inside the lower dome's tip (r.bottom() + domo) and splays 3 pixels
    // outward over 6 down.
    p_.drawLine(r.left() + 1, r.bottom() + domo - 2, r.left() - 2, r.bottom() + domo + 4);
    p_.drawLine(r.right() - 1, r.bottom() + domo - 2, r.right() + 2, r.bottom() + domo + 4);
}

// The basin is widened only sideways and downward, so its open rim stays on the interior's top.
// The cone, at least 6 pixels deep, ends in a flat 6 pixels wide.
void Mimico::Decantador(const QRect& interior) {
    const QRect r = interior.adjusted(-2, 0, 2, 2);
    const int cono = std::max(6, r.height() / 3);
    QPolygon forma;
    forma << QPoint(r.left(), r.top()) << QPoint(r.left(), r.bottom())
          << QPoint(r.center().x() - 3, r.bottom() + cono)
          << QPoint(r.center().x() + 3, r.bottom() + cono) << QPoint(r.right(), r.bottom())
          << QPoint(r.right(), r.top());
    p_.setPen(QPen(colores::Chapa_Clara, 2));
    p_.setBrush(colores::Negro);
    p_.drawPolygon(forma);
    // The overflow weir along the rim.
    p_.setPen(QPen(colores::Chapa, 2));
    // The weir overhangs the basin by 3 pixels on each side.
    p_.drawLine(r.left() - 3, r.top(), r.right() + 3, r.top());
}

} // namespace brasalia::ui
