/*
 * Paints the faces of the rotation button onto transparent 35 by 35 pixmaps, all around a shared
 * centre of 17.5 and a radius of 11. Every face has the circular arrow: green with a green centre
 * dot for Rotando, and grey otherwise. The Fija face adds a padlock over the grey arrow.
 */
#include "ui/panel/dibujos_mini.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace brasalia::ui {

namespace {

constexpr double Centro = 17.5;
constexpr double Radio = 11;

// An arc of 300 degrees with its arrowhead, leaving a gap at the top right.
void Flecha_Circular(QPainter& pintor, const QColor& color) {
    const QRectF caja(Centro - Radio, Centro - Radio, 2 * Radio, 2 * Radio);
    pintor.setPen(QPen(color, 3, Qt::SolidLine, Qt::FlatCap));
    pintor.setBrush(Qt::NoBrush);
    // Qt angles are in sixteenths of a degree and run counterclockwise from 3 o'clock. The arc
    // starts at the top (90) and sweeps 300 degrees to 390, that is 30 degrees, leaving the gap
    // between 30 and 90.
    pintor.drawArc(caja, 90 * 16, 300 * 16);
    // The head at the arc's end, 30 degrees above the horizontal on the right,
    // pointing along the turn.
    const double fin = 30 * 3.1415926 / 180;
    // At 30 degrees the tip sits near (27.0, 12.0). avance, about (-0.5, -0.87), is the
    // counterclockwise tangent in screen coordinates, where y points down. lado is the outward
    // radial direction.
    const QPointF punta(Centro + Radio * std::cos(fin), Centro - Radio * std::sin(fin));
    const QPointF avance(-std::sin(fin), -std::cos(fin));
    const QPointF lado(std::cos(fin), -std::sin(fin));
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(color);
    // The triangle's point is 6 pixels ahead along the turn, with its base 4.5 pixels to either
    // side across the arc.
    pintor.drawPolygon(QPolygonF({punta + 6 * avance, punta + 4.5 * lado, punta - 4.5 * lado}));
}

void Candado(QPainter& pintor) {
    pintor.setPen(QPen(QColor(120, 90, 0), 1.5));
    pintor.setBrush(Qt::NoBrush);
    // The shackle is the upper half of an 8 by 9 ellipse, with two short legs that reach the
    // body's top edge at Centro - 1.
    pintor.drawArc(QRectF(Centro - 4, Centro - 8, 8, 9), 0, 180 * 16);
    pintor.drawLine(QPointF(Centro - 4, Centro - 3.5), QPointF(Centro - 4, Centro - 1));
    pintor.drawLine(QPointF(Centro + 4, Centro - 3.5), QPointF(Centro + 4, Centro - 1));
    pintor.setPen(QPen(QColor(120, 90, 0), 1));
    pintor.setBrush(QColor(250, 210, 40));
    pintor.drawRect(QRectF(Centro - 6, Centro - 1, 12, 9));
    pintor.setBrush(Qt::black);
    pintor.drawEllipse(QPointF(Centro, Centro + 3), 1.2, 1.2);
}

} // namespace

QPixmap Dibuja_Rota(Imagen_Rota imagen) {
    QPixmap lienzo(35, 35);
    lienzo.fill(Qt::transparent);
    QPainter pintor(&lienzo);
    pintor.setRenderHint(QPainter::Antialiasing);
    const bool rotando = imagen == Imagen_Rota::Rotando;
    Flecha_Circular(pintor, rotando ? QColor(0, 200, 0) : QColor(110, 110, 110));
    if (rotando) {
        pintor.setPen(Qt::NoPen);
        pintor.setBrush(QColor(0, 200, 0));
        pintor.drawEllipse(QPointF(Centro, Centro), 3, 3);
    } else if (imagen == Imagen_Rota::Fija) {
        // Any value other than Rotando or Fija leaves the grey arrow alone.
        Candado(pintor);
    }
    return lienzo;
}

} // namespace brasalia::ui
