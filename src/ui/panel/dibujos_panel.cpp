/*
 * Paints the panel's small icons by hand into transparent pixmaps: the telephone in its states, a
 * speaker, a lamp, a question mark, the fourteen screen icons and an emblem. Each function gets a
 * fixed-size canvas from Lienzo, turns on antialiasing, and draws in that canvas's pixel
 * coordinates, so the shapes are tied to those sizes. The helpers Auricular, Base_Telefono and
 * Ondas are shared pieces of the telephone and speaker pictures.
 */
#include "ui/panel/dibujos_panel.h"

#include "ui/kit/estilo.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace brasalia::ui {

namespace {

// Transparent, so only the drawn shapes show over a button's face.
QPixmap Lienzo(int ancho, int alto) {
    QPixmap imagen(ancho, alto);
    imagen.fill(Qt::transparent);
    return imagen;
}

// The handset's shape: two cups joined by a curved grip.
QPainterPath Auricular() {
    QPainterPath p;
    p.moveTo(4, 10);
    p.cubicTo(4, 4, 10, 2, 17, 2);
    p.cubicTo(24, 2, 30, 4, 30, 10);
    p.lineTo(25, 12);
    p.lineTo(22, 8);
    p.cubicTo(19, 7, 15, 7, 12, 8);
    p.lineTo(9, 12);
    p.closeSubpath();
    return p;
}

// A trapezoid from x 6 to 29 at y 31, narrowing to 10 to 25 at y 17, with a dial ringed around its
// centre.
void Base_Telefono(QPainter& pintor) {
    pintor.setPen(QPen(QColor(20, 20, 20), 1));
    pintor.setBrush(QColor(40, 40, 44));
    QPainterPath base;
    base.moveTo(6, 31);
    base.lineTo(10, 17);
    base.lineTo(25, 17);
    base.lineTo(29, 31);
    base.closeSubpath();
    pintor.drawPath(base);
    // The dial.
    pintor.setBrush(QColor(200, 200, 200));
    pintor.drawEllipse(QPointF(17.5, 24.5), 4.5, 4.5);
    pintor.setBrush(QColor(40, 40, 44));
    pintor.drawEllipse(QPointF(17.5, 24.5), 1.5, 1.5);
}

// Two arcs of 90 degrees at radii 4 and 7 around centro. On the left they span 135 to 225 degrees,
// and on the right -45 to 45.
void Ondas(QPainter& pintor, const QColor& color, QPointF centro, bool izquierda) {
    pintor.setPen(QPen(color, 1.6));
    pintor.setBrush(Qt::NoBrush);
    for (int k = 0; k < 2; ++k) {
        const double r = 4 + 3 * k;
        const QRectF caja(centro.x() - r, centro.y() - r, 2 * r, 2 * r);
        pintor.drawArc(caja, (izquierda ? 135 : -45) * 16, 90 * 16);
    }
}

} // namespace

// Images 0 and 2 show the handset on the cradle. Image 2 has a red handset and yellow waves on
// both sides. Images 1 and 3 show it lifted, and 3 adds a green wave at the right. Any other value
// draws the lifted handset without waves.
QPixmap Dibuja_Telefono(int imagen) {
    QPixmap lienzo = Lienzo(35, 35);
    QPainter pintor(&lienzo);
    pintor.setRenderHint(QPainter::Antialiasing);
    Base_Telefono(pintor);
    const bool colgado = imagen == 0 || imagen == 2;
    pintor.setPen(QPen(Qt::black, 1));
    pintor.setBrush(imagen == 2 ? QColor(220, 30, 30) : QColor(30, 30, 34));
    if (colgado) {
        pintor.save();
        // Moving it down 8 puts the handset between y 10 and 20, over the top of the base at y 17.
        pintor.translate(0.5, 8);
        pintor.drawPath(Auricular());
        pintor.restore();
        if (imagen == 2) {
            Ondas(pintor, Qt::yellow, QPointF(4, 12), true);
            Ondas(pintor, Qt::yellow, QPointF(31, 12), false);
        }
    } else {
        // Lifted: the handset tilted above the empty cradle.
        pintor.save();
        // Transforms apply to the path in reverse order: it is first shifted by (2, -1), then
        // turned 25 degrees counterclockwise about the point (17, 8).
        pintor.translate(17, 8);
        pintor.rotate(-25);
        pintor.translate(-17, -8);
        pintor.translate(2, -1);
        pintor.drawPath(Auricular());
        pintor.restore();
        pintor.setPen(QPen(QColor(90, 90, 90), 1));
        // The cradle line at y 18 lies just below the base's top edge.
        pintor.drawLine(8, 18, 27, 18);
        if (imagen == 3) {
            Ondas(pintor, QColor(0, 230, 0), QPointF(31, 6), false);
        }
    }
    return lienzo;
}

QPixmap Dibuja_Altavoz() {
    QPixmap lienzo = Lienzo(24, 24);
    QPainter pintor(&lienzo);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(Qt::black, 1));
    pintor.setBrush(QColor(250, 210, 40));
    // A rectangle at the left widening into a cone that opens to x 13. The wave is centred on the
    // cone's mouth.
    const QPolygonF cono({QPointF(2, 9), QPointF(7, 9), QPointF(13, 3), QPointF(13, 21),
                          QPointF(7, 15), QPointF(2, 15)});
    pintor.drawPolygon(cono);
    Ondas(pintor, QColor(255, 80, 60), QPointF(13, 12), false);
    return lienzo;
}

QPixmap Dibuja_Lampara() {
    QPixmap lienzo = Lienzo(35, 35);
    QPainter pintor(&lienzo);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(QColor(120, 90, 0), 1));
    pintor.setBrush(QColor(255, 230, 90));
    // The bulb's circle is centred at (17.5, 14), with a grey screw base below it from y 21 to 27.
    pintor.drawEllipse(QPointF(17.5, 14), 8, 8);
    pintor.setBrush(QColor(150, 150, 150));
    pintor.drawRect(QRectF(13.5, 21, 8, 6));
    pintor.setPen(QPen(QColor(255, 200, 0), 1.5));
    // Eight rays, 45 degrees apart, each from radius 10 to 13 around the bulb's centre.
    for (int k = 0; k < 8; ++k) {
        const double a = k * 3.1415926 / 4;
        pintor.drawLine(QPointF(17.5 + 10 * std::cos(a), 14 + 10 * std::sin(a)),
                        QPointF(17.5 + 13 * std::cos(a), 14 + 13 * std::sin(a)));
    }
    return lienzo;
}

QPixmap Dibuja_Interrogacion() {
    QPixmap lienzo = Lienzo(35, 35);
    QPainter pintor(&lienzo);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(QColor(0, 0, 120), 1));
    pintor.setBrush(QColor(60, 110, 230));
    pintor.drawEllipse(QPointF(17.5, 17.5), 12, 12);
    pintor.setPen(Qt::white);
    pintor.setFont(Letra_Grande(18));
    // The "?" is centred over the whole canvas, and with it the blue disc.
    pintor.drawText(QRectF(0, 0, 35, 35), Qt::AlignCenter, QStringLiteral("?"));
    return lienzo;
}

QPixmap Icono_Pantalla(int n) {
    QPixmap lienzo = Lienzo(33, 33);
    QPainter pintor(&lienzo);
    pintor.setRenderHint(QPainter::Antialiasing);
    const QColor tinta(30, 30, 30);
    pintor.setPen(QPen(tinta, 1.5));
    // Cases 0 to 12 draw their own icon. The default covers 13 and any other n.
    switch (n) {
    case 0: { // flame under the boiler
        QPainterPath llama;
        llama.moveTo(16.5, 4);
        llama.cubicTo(24, 12, 26, 20, 16.5, 28);
        llama.cubicTo(7, 20, 10, 13, 16.5, 4);
        pintor.setBrush(QColor(255, 120, 0));
        pintor.drawPath(llama);
        pintor.setBrush(QColor(255, 230, 0));
        pintor.drawEllipse(QPointF(16.5, 21), 3.5, 5);
        break;
    }
    case 1: { // water drop
        QPainterPath gota;
        gota.moveTo(16.5, 4);
        gota.cubicTo(26, 17, 24, 28, 16.5, 28);
        gota.cubicTo(9, 28, 7, 17, 16.5, 4);
        pintor.setBrush(QColor(40, 120, 255));
        pintor.drawPath(gota);
        break;
    }
    case 2: // steam puffs
        pintor.setBrush(QColor(235, 235, 235));
        pintor.drawEllipse(QPointF(11, 20), 6, 6);
        pintor.drawEllipse(QPointF(19, 15), 7, 7);
        pintor.drawEllipse(QPointF(24, 22), 5, 5);
        break;
    case 3: // cooling: snowflake
        pintor.setPen(QPen(QColor(0, 140, 220), 2));
        // Three lines through the centre, 60 degrees apart, give six arms.
        for (int k = 0; k < 3; ++k) {
            const double a = k * 3.1415926 / 3;
            pintor.drawLine(QPointF(16.5 - 11 * std::cos(a), 16.5 - 11 * std::sin(a)),
                            QPointF(16.5 + 11 * std::cos(a), 16.5 + 11 * std::sin(a)));
        }
        break;
    case 4: // generator
        pintor.setBrush(QColor(250, 200, 60));
        pintor.drawEllipse(QPointF(16.5, 16.5), 11, 11);
        pintor.setFont(Letra_Grande(13));
        pintor.drawText(QRectF(0, 0, 33, 33), Qt::AlignCenter, QStringLiteral("G"));
        break;
    case 5: // fan blades
        pintor.setBrush(QColor(120, 200, 120));
        for (int k = 0; k < 3; ++k) {
            pintor.save();
            pintor.translate(16.5, 16.5);
            // Each blade is an ellipse from 13 to 1 pixels above the centre, turned 0, 120 and 240
            // degrees.
            pintor.rotate(120 * k);
            pintor.drawEllipse(QRectF(-3, -13, 6, 12));
            pintor.restore();
        }
        pintor.setBrush(tinta);
        pintor.drawEllipse(QPointF(16.5, 16.5), 2.5, 2.5);
        break;
    case 6: // gas washing: SO2
        pintor.setFont(Letra_Grande(11));
        pintor.setPen(QColor(160, 0, 160));
        pintor.drawText(QRectF(0, 0, 33, 33), Qt::AlignCenter, QStringLiteral("SO2"));
        break;
    case 7: // precipitator plates and sparks
        pintor.setBrush(QColor(170, 170, 170));
        for (int k = 0; k < 4; ++k) {
            // Plates at x = 5, 11.5, 18 and 24.5.
            pintor.drawRect(QRectF(5 + 6.5 * k, 6, 3, 21));
        }
        pintor.setPen(QPen(QColor(30, 110, 255), 1.5));
        pintor.drawLine(QPointF(9, 16), QPointF(12, 12));
        pintor.drawLine(QPointF(21, 20), QPointF(24, 15));
        break;
    case 8: // coal pile on a belt
        pintor.setBrush(QColor(20, 20, 20));
        pintor.drawPolygon(QPolygonF({QPointF(5, 22), QPointF(16.5, 8), QPointF(28, 22)}));
        pintor.setBrush(QColor(130, 130, 130));
        pintor.drawRect(QRectF(3, 24, 27, 4));
        break;
    case 9: // slag and soot
        pintor.setBrush(QColor(140, 90, 60));
        pintor.drawEllipse(QPointF(11, 22), 6, 4);
        pintor.drawEllipse(QPointF(21, 23), 7, 4);
        pintor.setBrush(QColor(90, 90, 90));
        pintor.drawEllipse(QPointF(17, 11), 6, 5);
        break;
    case 10: { // laboratory flask
        QPainterPath matraz;
        matraz.moveTo(13, 4);
        matraz.lineTo(20, 4);
        matraz.lineTo(20, 13);
        matraz.lineTo(28, 28);
        matraz.lineTo(5, 28);
        matraz.lineTo(13, 13);
        matraz.closeSubpath();
        pintor.setBrush(QColor(120, 230, 200));
        pintor.drawPath(matraz);
        break;
    }
    case 11: // alarm history: a bell
        pintor.setBrush(QColor(240, 80, 80));
        // The chord is the upper half of an ellipse spanning y 5 to 39, so its flat edge lies at y
        // 22, just above the clapper at y 25.
        pintor.drawChord(QRectF(7, 5, 19, 34), 0, 180 * 16);
        pintor.drawEllipse(QPointF(16.5, 25), 2.5, 2.5);
        break;
    case 12: // maintenance: a spanner
        pintor.setPen(QPen(QColor(90, 90, 110), 4, Qt::SolidLine, Qt::RoundCap));
        pintor.drawLine(QPointF(9, 25), QPointF(22, 11));
        pintor.setPen(QPen(QColor(90, 90, 110), 1.5));
        pintor.setBrush(QColor(90, 90, 110));
        pintor.drawEllipse(QPointF(23, 10), 5, 5);
        break;
    default: // accounts: coins
        pintor.setBrush(QColor(230, 190, 40));
        for (int k = 0; k < 3; ++k) {
            // Three coins stacked upward at y 22, 16 and 10, with each one drawn over the one
            // below.
            pintor.drawEllipse(QRectF(7, 22 - 6 * k, 19, 7));
        }
        break;
    }
    return lienzo;
}

QPixmap Dibuja_Emblema() {
    QPixmap lienzo = Lienzo(64, 64);
    QPainter pintor(&lienzo);
    pintor.setRenderHint(QPainter::Antialiasing);
    // A chimney with smoke over a flame: the power station.
    pintor.setPen(QPen(QColor(60, 60, 60), 1));
    pintor.setBrush(QColor(170, 170, 180));
    pintor.drawRect(QRectF(8, 34, 36, 24));
    pintor.drawPolygon(
        QPolygonF({QPointF(46, 58), QPointF(49, 12), QPointF(55, 12), QPointF(58, 58)}));
    // The smoke is partly transparent, with an alpha of 200.
    pintor.setBrush(QColor(200, 200, 200, 200));
    pintor.drawEllipse(QPointF(52, 8), 5, 4);
    pintor.drawEllipse(QPointF(44, 4), 4, 3);
    QPainterPath llama;
    llama.moveTo(26, 36);
    llama.cubicTo(34, 44, 34, 52, 26, 56);
    llama.cubicTo(18, 52, 18, 44, 26, 36);
    // The flame sits inside the building, from y 36 to 56.
    pintor.setBrush(QColor(255, 110, 0));
    pintor.drawPath(llama);
    return lienzo;
}

} // namespace brasalia::ui
