/*
 * Draws the record screens' small pictures through a Mimico's painter. Dibuja_Icono saves the
 * painter state, turns on antialiasing, takes the centre of the box and hands that point to one
 * drawing function per Icono. Each function draws at fixed pixel offsets from that centre, so the
 * picture keeps its size whatever box it gets. Two pictures reuse Mimico's own shapes, the tanker
 * and the motor. Every function sets its own pen and brush, and the save and restore around the
 * switch keep those settings and the antialiasing from reaching the caller's later drawing.
 */
#include "ui/kit/iconos.h"

#include <QPainterPath>
#include <QPolygon>

namespace brasalia::ui {

namespace {

// Two wagons sit at offsets -24 and 2, each 24 wide with a 2-pixel gap between them, over a
// 60-pixel rail at y+16. Each load is the upper half of a chord, from 0 spanning 180*16 sixteenths
// of a degree, whose flat edge lies on the wagon's top. The load is drawn before the body so the
// body's outline covers that edge.
void Tren(Mimico& m, QPoint c, const QColor& carga) {
    QPainter& p = m.Pintor();
    p.setPen(QPen(colores::Chapa_Clara, 2));
    p.drawLine(c.x() - 30, c.y() + 16, c.x() + 30, c.y() + 16);
    p.setPen(QPen(colores::Chapa_Clara, 1));
    for (int dx : {-24, 2}) {
        const QRect vagon(c.x() + dx, c.y() - 6, 24, 14);
        p.setBrush(carga);
        p.drawChord(QRect(vagon.left() + 1, vagon.top() - 5, vagon.width() - 2, 10), 0, 180 * 16);
        p.setBrush(colores::Chapa);
        p.drawRect(vagon);
        p.setBrush(colores::Negro);
        p.drawEllipse(QPoint(vagon.left() + 5, c.y() + 11), 3, 3);
        p.drawEllipse(QPoint(vagon.right() - 5, c.y() + 11), 3, 3);
    }
}

// The box is a trapezoid that narrows by 4 pixels at each bottom corner, with the load heaped
// above it as an upper half chord. The red cab and its blue window sit at x+12 to x+28, to the
// right of the box, so the truck faces right. The wheels are centred at -22, -4 and +20 from the
// centre.
void Camion_Volquete(Mimico& m, QPoint c, const QColor& carga) {
    QPainter& p = m.Pintor();
    const QRect caja(c.x() - 30, c.y() - 8, 40, 16);
    p.setPen(QPen(colores::Chapa_Clara, 1));
    p.setBrush(carga);
    p.drawChord(QRect(caja.left() + 2, caja.top() - 7, caja.width() - 4, 14), 0, 180 * 16);
    p.setBrush(colores::Chapa);
    p.drawPolygon(QPolygon({caja.topLeft(), caja.topRight(), caja.bottomRight() + QPoint(-4, 0),
                            caja.bottomLeft() + QPoint(4, 0)}));
    p.setBrush(QColor(200, 60, 40));
    p.drawRect(c.x() + 12, c.y() - 4, 16, 12);
    p.setBrush(QColor(140, 190, 230));
    p.drawRect(c.x() + 20, c.y() - 2, 5, 5);
    p.setBrush(colores::Negro);
    for (int rx : {c.x() - 22, c.x() - 4, c.x() + 20}) {
        p.drawEllipse(QPoint(rx, c.y() + 11), 4, 4);
    }
}

// A four-point heap whose peak leans slightly right. It is outlined with darker(150), the load
// colour at two thirds of its brightness, so its edge shows against a fill of the same hue. The
// ground line is drawn last so it covers the heap's base edge.
void Monton(Mimico& m, QPoint c, const QColor& carga) {
    QPainter& p = m.Pintor();
    p.setPen(QPen(carga.darker(150), 1));
    p.setBrush(carga);
    p.drawPolygon(QPolygon({QPoint(c.x() - 26, c.y() + 14), QPoint(c.x() - 6, c.y() - 10),
                            QPoint(c.x() + 4, c.y() - 12), QPoint(c.x() + 26, c.y() + 14)}));
    p.setPen(QPen(colores::Chapa_Clara, 2));
    p.drawLine(c.x() - 30, c.y() + 15, c.x() + 30, c.y() + 15);
}

// The tip is 16 above the centre. Two cubic curves meet a lower semicircle of radius 12 centred 6
// below the centre. arcTo starts at angle 0, which is the point (x+12, y+6) where the first curve
// ends, and sweeps -180 through the bottom to (x-12, y+6). From there the last curve closes the
// outline back at the tip.
void Gota(Mimico& m, QPoint c, const QColor& agua) {
    QPainter& p = m.Pintor();
    QPainterPath gota;
    gota.moveTo(c.x(), c.y() - 16);
    gota.cubicTo(c.x() + 4, c.y() - 6, c.x() + 12, c.y(), c.x() + 12, c.y() + 6);
    gota.arcTo(QRectF(c.x() - 12, c.y() - 6, 24, 24), 0, -180);
    gota.cubicTo(c.x() - 12, c.y(), c.x() - 4, c.y() - 6, c.x(), c.y() - 16);
    p.setPen(QPen(colores::Blanco, 1));
    p.setBrush(agua);
    p.drawPath(gota);
}

// Two bottles sit at offsets -12 and 4, each 12 wide with a 4-pixel gap. Each valve stub is a 4×6
// rectangle centred on its bottle's top, ending exactly at y-10, where the bottle begins.
void Botella(Mimico& m, QPoint c, const QColor& gas) {
    QPainter& p = m.Pintor();
    p.setPen(QPen(colores::Chapa_Clara, 1));
    for (int dx : {-12, 4}) {
        p.setBrush(gas);
        p.drawRoundedRect(QRect(c.x() + dx, c.y() - 10, 12, 28), 5, 5);
        p.setBrush(colores::Chapa);
        p.drawRect(c.x() + dx + 4, c.y() - 16, 4, 6);
    }
}

// The liquid is a trapezoid from y+4 to the base, drawn first and with no pen. Its slanted sides
// lie on the glass walls: the wall from (x+4, y-4) to (x+16, y+16) is at x+8.8 at y+4, which
// rounds to the 9 used. The glass outline is then drawn with no brush, so the liquid shows through
// it.
void Matraz(Mimico& m, QPoint c, const QColor& liquido) {
    QPainter& p = m.Pintor();
    const QPolygon vidrio({QPoint(c.x() - 4, c.y() - 18), QPoint(c.x() + 4, c.y() - 18),
                           QPoint(c.x() + 4, c.y() - 4), QPoint(c.x() + 16, c.y() + 16),
                           QPoint(c.x() - 16, c.y() + 16), QPoint(c.x() - 4, c.y() - 4)});
    p.setPen(Qt::NoPen);
    p.setBrush(liquido);
    p.drawPolygon(QPolygon({QPoint(c.x() - 9, c.y() + 4), QPoint(c.x() + 9, c.y() + 4),
                            QPoint(c.x() + 16, c.y() + 16), QPoint(c.x() - 16, c.y() + 16)}));
    p.setPen(QPen(colores::Blanco, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(vidrio);
}

// Draws in a frame moved to the centre and turned by -35 degrees, and keeps its own save and
// restore so the rotation ends here. Here `color` is the pen, not the fill. The black rectangle at
// x 13 to 24 covers the ring's right side and forms the open jaw.
void Llave(Mimico& m, QPoint c, const QColor& color) {
    QPainter& p = m.Pintor();
    p.save();
    p.translate(c);
    p.rotate(-35);
    p.setPen(QPen(color, 1));
    p.setBrush(colores::Chapa_Clara);
    p.drawRect(-18, -3, 30, 6);
    p.drawEllipse(QPoint(15, 0), 8, 8);
    p.setBrush(colores::Negro);
    p.drawRect(13, -3, 11, 6);
    p.restore();
}

// Body, head and helmet are drawn in that order, so each covers the one before it. The helmet is
// an upper half chord whose flat edge is at y-10. That puts it over the top of the head, which is
// centred at y-6 with radius 7 and so reaches y-13.
void Operario(Mimico& m, QPoint c, const QColor& casco) {
    QPainter& p = m.Pintor();
    p.setPen(QPen(colores::Chapa_Clara, 1));
    p.setBrush(QColor(90, 110, 170));
    p.drawRoundedRect(QRect(c.x() - 12, c.y() + 2, 24, 18), 6, 6);
    p.setBrush(QColor(230, 190, 150));
    p.drawEllipse(QPoint(c.x(), c.y() - 6), 7, 7);
    p.setBrush(casco);
    p.drawChord(QRect(c.x() - 9, c.y() - 17, 18, 14), 0, 180 * 16);
}

// An open five-point polyline, 3 pixels thick, forming a summation sign: top bar, a diagonal in to
// the middle point at x+2, a diagonal out, then the bottom bar. No brush is set, so the open shape
// is not filled.
void Suma(Mimico& m, QPoint c, const QColor& color) {
    QPainter& p = m.Pintor();
    p.setPen(QPen(color, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygon({QPoint(c.x() + 12, c.y() - 14), QPoint(c.x() - 12, c.y() - 14),
                             QPoint(c.x() + 2, c.y()), QPoint(c.x() - 12, c.y() + 14),
                             QPoint(c.x() + 12, c.y() + 14)}));
}

// The post, foot and beam are drawn 2 pixels thick. At each beam end, ±22, two 1-pixel strings
// hang down to y+4. Each pan is the lower half chord of an 18×12 box, starting at 180 degrees and
// spanning 180, and its straight edge lies at y+4 where the strings end.
void Balanza(Mimico& m, QPoint c, const QColor& color) {
    QPainter& p = m.Pintor();
    p.setPen(QPen(color, 2));
    p.drawLine(c.x(), c.y() - 14, c.x(), c.y() + 14);
    p.drawLine(c.x() - 10, c.y() + 15, c.x() + 10, c.y() + 15);
    p.drawLine(c.x() - 22, c.y() - 10, c.x() + 22, c.y() - 10);
    p.setPen(QPen(color, 1));
    p.setBrush(Qt::NoBrush);
    for (int dx : {-22, 22}) {
        p.drawLine(c.x() + dx, c.y() - 10, c.x() + dx - 7, c.y() + 4);
        p.drawLine(c.x() + dx, c.y() - 10, c.x() + dx + 7, c.y() + 4);
        p.drawChord(QRect(c.x() + dx - 9, c.y() - 2, 18, 12), 180 * 16, 180 * 16);
    }
}

// A six-point zigzag bolt from (x+4, y-18) to (x-5, y+18), filled with the colour and outlined
// with darker(140) of it.
void Rayo(Mimico& m, QPoint c, const QColor& color) {
    QPainter& p = m.Pintor();
    p.setPen(QPen(color.darker(140), 1));
    p.setBrush(color);
    p.drawPolygon(QPolygon({QPoint(c.x() + 4, c.y() - 18), QPoint(c.x() - 10, c.y() + 2),
                            QPoint(c.x() - 1, c.y() + 2), QPoint(c.x() - 5, c.y() + 18),
                            QPoint(c.x() + 10, c.y() - 3), QPoint(c.x() + 1, c.y() - 3)}));
}

// The body is drawn first. A band of the load colour is then drawn inside it with no pen, so the
// body's outline stays visible. The two legs splay out from the corners where the cone starts,
// reaching 4 pixels wider at the bottom.
void Silo(Mimico& m, QPoint c, const QColor& carga) {
    QPainter& p = m.Pintor();
    p.setPen(QPen(colores::Chapa_Clara, 1));
    p.setBrush(colores::Chapa);
    p.drawPolygon(QPolygon({QPoint(c.x() - 10, c.y() - 18), QPoint(c.x() + 10, c.y() - 18),
                            QPoint(c.x() + 10, c.y() + 6), QPoint(c.x() + 2, c.y() + 14),
                            QPoint(c.x() - 2, c.y() + 14), QPoint(c.x() - 10, c.y() + 6)}));
    p.setPen(Qt::NoPen);
    p.setBrush(carga);
    p.drawRect(c.x() - 9, c.y() - 6, 19, 12);
    p.setPen(QPen(colores::Chapa_Clara, 1));
    p.drawLine(c.x() - 10, c.y() + 6, c.x() - 14, c.y() + 18);
    p.drawLine(c.x() + 10, c.y() + 6, c.x() + 14, c.y() + 18);
}

} // namespace

void Dibuja_Icono(Mimico& m, Icono icono, const QRect& caja, const QColor& color) {
    QPainter& p = m.Pintor();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPoint c = caja.center();
    // With no default case, a value outside the listed Icono draws nothing, but the painter is
    // still restored.
    switch (icono) {
    case Icono::Tren:
        Tren(m, c, color);
        break;
    case Icono::Camion:
        Camion_Volquete(m, c, color);
        break;
    case Icono::Cisterna:
        // Camion takes the top-left corner of a tanker 64 long and 26 tall. The shift of (32, 14)
        // is about half of each, which roughly centres it, and true turns it to face right.
        m.Camion(c - QPoint(32, 14), color, true);
        break;
    case Icono::Monton:
        Monton(m, c, color);
        break;
    case Icono::Gota:
        Gota(m, c, color);
        break;
    case Icono::Botella:
        Botella(m, c, color);
        break;
    case Icono::Matraz:
        Matraz(m, c, color);
        break;
    case Icono::Llave:
        Llave(m, c, color);
        break;
    case Icono::Operario:
        Operario(m, c, color);
        break;
    case Icono::Motor:
        // Mimico::Motor fills the 36×20 box. The thick line drawn after it is the shaft stub,
        // starting just past the box's right edge at x+17.
        m.Motor(QRect(c.x() - 18, c.y() - 10, 36, 20), color);
        p.setPen(QPen(colores::Chapa_Clara, 3));
        p.drawLine(c.x() + 18, c.y(), c.x() + 26, c.y());
        break;
    case Icono::Suma:
        Suma(m, c, color);
        break;
    case Icono::Balanza:
        Balanza(m, c, color);
        break;
    case Icono::Rayo:
        Rayo(m, c, color);
        break;
    case Icono::Silo:
        Silo(m, c, color);
        break;
    }
    p.restore();
}

} // namespace brasalia::ui
