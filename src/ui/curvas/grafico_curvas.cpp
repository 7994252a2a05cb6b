/*
 * Paints the trend panel into a 297 x 169 pixmap. Each slot of Planta::Variables_Curvas names a
 * process variable, drawn in that slot's colour. The plant's Mostrar_Lineas and Mostrar_Barras
 * flags pick one of four styles: history lines, lines plus narrow bars on the right, wide bar
 * columns, or text rows with horizontal bars. Grafico_Curvas::Dibuja repaints the pixmap from a
 * Planta and schedules a repaint. paintEvent only copies the pixmap, so the widget shows the last
 * Dibuja until the next.
 */
#include "ui/curvas/grafico_curvas.h"

#include "history/curvas.h"
#include "history/variables.h"
#include "store/planta.h"
#include "ui/kit/estilo.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <QStringList>

#include <cmath>

namespace brasalia::ui {

namespace {

constexpr int Ancho = 297;
constexpr int Alto = 169;

// Filled box between two corners, both included, as the drawing's boxes are.
void Caja(QPainter& pintor, double x1, double y1, double x2, double y2, const QColor& color) {
    // Corners are rounded to whole pixels. normalized() lets the corners come in either order, so
    // a bar whose top lies below the 148 baseline still fills.
    const QRect r(QPoint(static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1))),
                  QPoint(static_cast<int>(std::lround(x2)), static_cast<int>(std::lround(y2))));
    pintor.fillRect(r.normalized(), color);
}

// Rising, falling or steady against the sample two seconds old.
int Tendencia(const Variable_Proceso& v) {
    const float antes = v.Historico[Muestras_Historico - 2];
    // Equal values give 0, and callers then draw no trend mark.
    return v.Valor > antes ? 1 : (v.Valor < antes ? -1 : 0);
}

// 99 segments join Historico[j] to Historico[j + 1] at a 2.9-pixel step: j = 1 starts at x = 0,
// and j = 99 ends at x = 287.1. Only slot 2 draws the time grid, so it appears once, and only when
// slot 2 holds a valid variable. Every 10 samples it draws a dotted line and the label j - 100
// seconds; j = 10 is x = 26.1, "-90 s".
void Lineas(QPainter& pintor, const Variable_Proceso& v, int ranura, const QColor& color) {
    pintor.setFont(Letra_Pequena(5));
    for (int j = 1; j <= 99; ++j) {
        const double x1 = 2.9 * j - 2.9;
        const double x2 = 2.9 * (j + 1) - 2.9;
        pintor.setPen(color);
        pintor.drawLine(QPointF(x1, Y_Curva(v, v.Historico[static_cast<size_t>(j)])),
                        QPointF(x2, Y_Curva(v, v.Historico[static_cast<size_t>(j + 1)])));
        if (ranura == 2 && j % 10 == 0) {
            pintor.setPen(QPen(Qt::cyan, 1, Qt::DotLine));
            pintor.drawLine(QPointF(x1, 0), QPointF(x1, 148));
            pintor.setPen(color);
            Texto_En(pintor, x1, 150, QString::number(j - 100) + QStringLiteral(" s"));
        }
    }
}

// A 6-pixel bar per slot at an 8-pixel pitch, from the value's height down to the 148 baseline;
// slot 4 spans x 282 to 288. A "^" or "v" is placed 15 pixels above the bar top.
void Barra_Estrecha(QPainter& pintor, const Variable_Proceso& v, int i, const QColor& color) {
    const double y = std::round(Y_Curva(v, v.Valor));
    Caja(pintor, 250 + 8 * i, y, 256 + 8 * i, 148, color);
    const int t = Tendencia(v);
    if (t != 0) {
        pintor.setPen(color);
        Texto_En(pintor, 252 + 8 * i, y - 15, t > 0 ? QStringLiteral("^") : QStringLiteral("v"));
    }
}

// Black or white, whichever reads on the colour.
QColor Contraste(const QColor& fondo) {
    // Integer luminance weighted 299/587/114 per mille. Yellow gives 225, so its contrast colour
    // is black; the blue slot colour (40, 90, 255) gives 93, so white.
    const int luz = (299 * fondo.red() + 587 * fondo.green() + 114 * fondo.blue()) / 1000;
    return luz > 128 ? QColor(Qt::black) : QColor(Qt::white);
}

// Text in the slot's colour; where it crosses the slot's own bar, in a colour that reads
// on the bar.
void Texto_Sobre_Barra(QPainter& pintor, double x, double y, const QString& texto,
                       const QColor& color, const QRect& barra) {
    pintor.save();
    // The text is drawn twice under complementary clips: outside the bar in the slot's colour,
    // then inside the bar in the contrast colour. A letter crossing the bar's edge changes colour
    // exactly at the edge. restore() drops the clip.
    pintor.setClipRegion(QRegion(0, 0, Ancho, Alto).subtracted(barra));
    pintor.setPen(color);
    Texto_En(pintor, x, y, texto);
    pintor.setClipRect(barra);
    pintor.setPen(Contraste(color));
    Texto_En(pintor, x, y, texto);
    pintor.restore();
}

void Barra_Ancha(QPainter& pintor, const Variable_Proceso& v, int i, const QColor& color) {
    // Columns are 56 pixels wide at a 58-pixel pitch, so slot 4 spans x 232 to 288.
    const int x0 = 58 * i;
    Caja(pintor, x0, Y_Curva(v, v.Valor), x0 + 56, 148, color);
    const QRect barra(QPoint(x0, static_cast<int>(std::lround(Y_Curva(v, v.Valor)))),
                      QPoint(x0 + 56, 148));
    pintor.setFont(Letra_Pequena(7));
    // Value labels are red for slots 1, 2 and 4, and yellow otherwise.
    pintor.setPen(i == 1 || i == 2 || i == 4 ? Qt::red : Qt::yellow);
    Texto_En(pintor, x0 + 15, 40, Texto_Qt(Etiqueta_Valor(v)));

    // The name, one word a line, centred in the column or cut to fit it.
    pintor.setFont(Letra_Pequena(5));
    pintor.setPen(color);
    const QFontMetrics medida(pintor.font());
    const QStringList palabras = Texto_Qt(v.Nombre).split(QLatin1Char(' '));
    int y = 60;
    for (int k = 0; k < palabras.size(); ++k) {
        QString linea = palabras[k];
        int x = x0;
        // A word of 56 pixels or less is centred. A longer one loses characters from its end until
        // it fits in 55 pixels, and is drawn from the column's left edge.
        if (medida.horizontalAdvance(linea) <= 56) {
            x = x0 + (56 - medida.horizontalAdvance(linea)) / 2;
        } else {
            while (!linea.isEmpty() && medida.horizontalAdvance(linea) > 55) {
                linea.chop(1);
            }
        }
        Texto_Sobre_Barra(pintor, x, y, linea, color, barra.normalized());
        // The line step grows by one pixel per word, on top of the font height plus 5.
        y += medida.height() + (k + 1) + 5;
    }

    const int t = Tendencia(v);
    if (t != 0) {
        const int x = x0 + 30;
        // The arrow's shaft runs from y 15 to 35. Its head is at the top (15) for a rise and at
        // the bottom (35) for a fall, with wings from x0 + 25 and x0 + 35.
        const int punta = t > 0 ? 15 : 35;
        const int alas = t > 0 ? 20 : 30;
        pintor.setPen(QPen(color, 3));
        pintor.drawLine(x, 15, x, 35);
        pintor.drawLine(x0 + 25, alas, x, punta);
        pintor.drawLine(x0 + 35, alas, x, punta);
    }
}

// One row per slot, 30 pixels apart, with name and value on the text line and a bar from 15 to 25
// pixels below it. The default (Porcentaje) maps 100 to 290 pixels.
void Fila_Texto(QPainter& pintor, const Variable_Proceso& v, int i, const QColor& color) {
    pintor.setFont(Letra_Pequena(7));
    pintor.setPen(color);
    Texto_En(pintor, 0, 30 * i, Texto_Qt(v.Nombre));
    Texto_En(pintor, 250, 30 * i, Texto_Qt(Etiqueta_Valor(v)));
    double desde = 0;
    double hasta = 2.9 * static_cast<double>(v.Valor);
    switch (Escala_Variable(v)) {
    case Escala::Centrada:
        desde = 146;
        // A centred scale starts at x 146 and moves 1.45 pixels per unit: -100 reaches x 1 and
        // +100 reaches x 291. Caja's normalisation handles the leftward bars.
        hasta = 146 + 1.45 * static_cast<double>(v.Valor);
        break;
    case Escala::Hasta_Maximo:
        // Scaled so Valor equal to Maximo reaches 290 pixels.
        hasta = 290.0 * static_cast<double>(v.Valor) / static_cast<double>(v.Maximo);
        break;
    case Escala::Porcentaje:
        break;
    }
    Caja(pintor, desde, 30 * i + 15, hasta, 30 * i + 25, color);
    const int t = Tendencia(v);
    if (t != 0) {
        Texto_En(pintor, 220, 30 * i, t > 0 ? QStringLiteral(">") : QStringLiteral("<"));
    }
}

} // namespace

// Slot colours by slot index, built once and shared with code outside this file.
const std::array<QColor, 5>& Colores_Curvas() {
    static const std::array<QColor, 5> colores = {QColor(255, 0, 0), QColor(255, 255, 0),
                                                  QColor(0, 255, 0), QColor(40, 90, 255),
                                                  QColor(255, 255, 255)};
    return colores;
}

void Dibuja_Curvas(QPainter& pintor, const Planta& p) {
    pintor.fillRect(0, 0, Ancho, Alto, Qt::black);
    const bool lineas = p.Mostrar_Lineas != 0;
    const bool barras = p.Mostrar_Barras != 0;
    for (int i = 0; i < Numero_Curvas; ++i) {
        const int n = p.Variables_Curvas[static_cast<size_t>(i)];
        // A slot whose variable index falls outside the variable table is left blank.
        if (n < 0 || n >= Numero_Variables) {
            continue;
        }
        const Variable_Proceso& v = p.Variables[static_cast<size_t>(n)];
        const QColor& color = Colores_Curvas()[static_cast<size_t>(i)];
        if (lineas) {
            Lineas(pintor, v, i, color);
            if (barras) {
                Barra_Estrecha(pintor, v, i, color);
            }
        } else if (barras) {
            Barra_Ancha(pintor, v, i, color);
        } else {
            Fila_Texto(pintor, v, i, color);
        }
    }
}

Grafico_Curvas::Grafico_Curvas(QWidget* padre) : QWidget(padre), imagen_(Ancho, Alto) {
    setObjectName(QStringLiteral("P_Graph"));
    // A fixed size, so the pixmap is shown one to one without scaling.
    setFixedSize(Ancho, Alto);
    // Black before the first Dibuja, so the first paint never shows an uninitialised pixmap.
    imagen_.fill(Qt::black);
}

void Grafico_Curvas::Dibuja(const Planta& p) {
    // Device pixel ratio 1 keeps drawing coordinates equal to the pixmap's 297 x 169 pixels.
    imagen_.setDevicePixelRatio(1);
    QPainter pintor(&imagen_);
    Dibuja_Curvas(pintor, p);
    // Painting into the pixmap must finish before the widget can draw it.
    pintor.end();
    // Only schedules a repaint; paintEvent then copies the finished pixmap.
    update();
}

void Grafico_Curvas::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.drawPixmap(0, 0, imagen_);
}

} // namespace brasalia::ui
