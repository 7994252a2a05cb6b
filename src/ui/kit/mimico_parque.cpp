// The coal yard's symbols of the mimic kit: towers, arrows, heaps, tipper trucks,
// the train, the bucket wheel, the tripper and the signal lights.

#include "base/numerico.h"
#include "ui/kit/mimico.h"

#include <QPolygon>

#include <algorithm>

namespace brasalia::ui {

namespace {

// Turns a percentage into pixels of `alto`, clamped so that negative or over-100 values give 0 or
// alto. For nivel 50 and alto 9, Int(4.5) is taken and then clamped to 0..9.
int Alto_Por_Ciento(double nivel, int alto) {
    return std::clamp(static_cast<int>(Int(nivel * alto / 100.0)), 0, alto);
}

} // namespace

// A filled box crossed by its two diagonals, each inset 2 pixels from the corners.
void Mimico::Torre(const QRect& r) {
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    p_.setBrush(colores::Chapa);
    p_.drawRect(r);
    p_.setPen(QPen(colores::Negro, 1));
    p_.drawLine(r.left() + 2, r.top() + 2, r.right() - 2, r.bottom() - 2);
    p_.drawLine(r.right() - 2, r.top() + 2, r.left() + 2, r.bottom() - 2);
}

void Mimico::Flecha(QPoint centro, int dx, int dy, const QColor& color) {
    // Tip 4 pixels ahead of the centre, base 3 behind, 4 either side.
    const QPoint punta = centro + QPoint(4 * dx, 4 * dy);
    const QPoint atras = centro - QPoint(3 * dx, 3 * dy);
    // For dx = 1, dy = 0 the tip is at centre + (4, 0), the base at centre - (3, 0), and lado =
    // (0, 4) opens the base 8 pixels wide.
    const QPoint lado(4 * dy, 4 * dx);
    QPolygon forma;
    forma << punta << atras + lado << atras - lado;
    p_.setPen(Qt::NoPen);
    p_.setBrush(color);
    p_.drawPolygon(forma);
}

// The base half-width scales with the heap's height. For a 40 x 20 base at nivel 50: alto is 10
// and ancho is max(4, 20 x 10 / 20) = 10. cima is 2, so the heap spans x ± 10 on the ground with a
// 4-pixel flat top 9 rows up. All of this uses integer division.
void Mimico::Monton(const QRect& base, double nivel, const QColor& carbon) {
    const int alto = Alto_Por_Ciento(nivel, base.height());
    if (alto <= 0) {
        return;
    }
    // The slopes keep their angle: a small heap is also a narrow one.
    const int mitad = base.width() / 2;
    const int ancho = std::max(4, mitad * alto / std::max(1, base.height()));
    const int cima = std::max(1, ancho / 4);
    const int x = base.center().x();
    QPolygon forma;
    forma << QPoint(x - ancho, base.bottom()) << QPoint(x - cima, base.bottom() - alto + 1)
          << QPoint(x + cima, base.bottom() - alto + 1) << QPoint(x + ancho, base.bottom());
    p_.setPen(Qt::NoPen);
    p_.setBrush(carbon);
    p_.drawPolygon(forma);
}

// The cab is 16 wide on the left and the bed spans x + 18 to x + 63. The wheels at y + 22 with
// radius 4 reach y + 26, matching the 64 x 26 footprint.
void Mimico::Volquete(QPoint esquina, double carga, const QColor& carbon) {
    const int x = esquina.x();
    const int y = esquina.y();
    const QRect cabina(x, y + 6, 16, 14);
    const QRect caja(x + 18, y + 6, 46, 14);
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    p_.setBrush(QColor(200, 60, 40));
    p_.drawRect(cabina);
    p_.setBrush(QColor(140, 190, 230));
    p_.drawRect(cabina.left() + 2, cabina.top() + 2, 4, 5);
    // The coal rises at most 9 pixels above the bed's top edge. Its ridge is inset 12 pixels from
    // each end of the bed.
    const int alto = Alto_Por_Ciento(carga, 9);
    if (alto > 0) {
        QPolygon monton;
        monton << QPoint(caja.left() + 3, caja.top() + 1) << QPoint(caja.left() + 12, y + 6 - alto)
               << QPoint(caja.right() - 12, y + 6 - alto)
               << QPoint(caja.right() - 3, caja.top() + 1);
        p_.setPen(Qt::NoPen);
        p_.setBrush(carbon);
        p_.drawPolygon(monton);
    }
    // The bed is filled after the coal, so it hides the coal's base and only the part above the
    // rim shows.
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    p_.setBrush(QColor(120, 110, 60));
    p_.drawRect(caja);
    p_.setBrush(colores::Negro);
    for (int rx : {x + 8, x + 34, x + 56}) {
        p_.drawEllipse(QPoint(rx, y + 22), 4, 4);
    }
}

// The locomotive is locomotora - 2 wide and each wagon is paso - 2 wide, leaving a 2-pixel
// coupling gap. Wagon j starts at esquina.x + locomotora + paso x j, so with locomotora 50 and
// paso 30, wagon 2 starts 110 pixels right.
void Mimico::Tren(QPoint esquina, int locomotora, int paso, std::span<const float> cargas,
                  const QColor& carbon, const QRect& visible) {
    const int y = esquina.y();
    const QRect maquina(esquina.x(), y + 4, locomotora - 2, 14);
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    if (maquina.intersects(visible)) {
        p_.setBrush(QColor(40, 90, 160));
        p_.drawRect(maquina);
        p_.setBrush(QColor(140, 190, 230));
        p_.drawRect(maquina.left() + 3, maquina.top() + 2, 6, 5);
        p_.setBrush(colores::Negro);
        for (int k = 0; k < 3; ++k) {
            p_.drawEllipse(QPoint(maquina.left() + 7 + 13 * k, y + 19), 3, 3);
        }
    }
    for (size_t j = 0; j < cargas.size(); ++j) {
        const int x = esquina.x() + locomotora + paso * static_cast<int>(j);
        const QRect vagon(x, y + 6, paso - 2, 12);
        // The visibility test is stretched 8 pixels up for the coal and 4 down for the wheels, so
        // a wagon whose body is just out of view is still drawn if its load or wheels show.
        if (!vagon.adjusted(0, -8, 0, 4).intersects(visible)) {
            continue;
        }
        // Up to 7 pixels of coal sit on the wagon, inset 4 from each end. The body drawn next
        // covers the coal's bottom edge.
        const int alto = Alto_Por_Ciento(cargas[j], 7);
        if (alto > 0) {
            p_.fillRect(vagon.left() + 4, vagon.top() - alto, vagon.width() - 8, alto, carbon);
        }
        p_.setPen(QPen(colores::Chapa_Clara, 1));
        p_.setBrush(QColor(90, 70, 50));
        p_.drawRect(vagon);
        p_.setBrush(colores::Negro);
        p_.drawEllipse(QPoint(vagon.left() + 7, y + 19), 3, 3);
        p_.drawEllipse(QPoint(vagon.right() - 7, y + 19), 3, 3);
    }
}

// The tower is 12 x 14 with its base on torre.y. The boom is a thick line from 8 pixels up to the
// wheel's hub, with a thin tie from the tower top. Six spokes 60 degrees apart each end in a 3 x 3
// bucket; x comes from Seno_Grados and y from Coseno_Grados, so a change in angulo turns them all
// together.
void Mimico::Rotopala(QPoint torre, QPoint rueda, int radio, int angulo, const QColor& estado) {
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    p_.setBrush(colores::Chapa);
    p_.drawRect(torre.x() - 6, torre.y() - 14, 12, 14);
    p_.setPen(QPen(colores::Chapa_Clara, 3));
    p_.drawLine(torre + QPoint(0, -8), rueda);
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    p_.drawLine(torre + QPoint(0, -14), rueda);
    p_.setBrush(colores::Negro);
    p_.drawEllipse(rueda, radio, radio);
    p_.setPen(QPen(estado, 2));
    for (int k = 0; k < 6; ++k) {
        const float a = static_cast<float>(angulo + 60 * k);
        const QPoint borde(rueda.x() + CInt(radio * Seno_Grados(a)),
                           rueda.y() + CInt(radio * Coseno_Grados(a)));
        p_.drawLine(rueda, borde);
        p_.fillRect(borde.x() - 1, borde.y() - 1, 3, 3, estado);
    }
}

// A 14 x 10 carriage with a 6 x 4 window in `estado`. Its chute narrows from 10 pixels wide just
// under the carriage to 4 wide at carro.y + caida.
void Mimico::Tripper(QPoint carro, int caida, const QColor& estado) {
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    p_.setBrush(colores::Chapa);
    p_.drawRect(carro.x() - 7, carro.y() - 6, 14, 10);
    p_.setBrush(estado);
    p_.drawRect(carro.x() - 3, carro.y() - 4, 6, 4);
    QPolygon tolva;
    tolva << QPoint(carro.x() - 5, carro.y() + 4) << QPoint(carro.x() + 5, carro.y() + 4)
          << QPoint(carro.x() + 2, carro.y() + caida) << QPoint(carro.x() - 2, carro.y() + caida);
    p_.setBrush(colores::Chapa);
    p_.drawPolygon(tolva);
}

// Two 8-pixel strokes, 4 pixels apart, starting at `donde` and going down.
void Mimico::Senal(QPoint donde, const QColor& color) {
    p_.setPen(QPen(color, 2));
    p_.drawLine(donde, donde + QPoint(0, 8));
    p_.drawLine(donde + QPoint(4, 0), donde + QPoint(4, 8));
}

} // namespace brasalia::ui
