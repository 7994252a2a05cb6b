/*
 * Shows the message on view as a rounded blue balloon with a tail. Refresca runs each tick and
 * reads Mostrar_Mensaje and Mensaje_Actual from the store. It re-wraps the text only when the
 * message number changes and keeps the lines in lineas_. paintEvent then draws the bubble and
 * those cached lines. mensaje_ starts at -1, so the first message whose number differs from it is
 * wrapped.
 */
#include "ui/panel/globo.h"

#include "economy/mensajes.h"
#include "store/planta.h"
#include "ui/kit/estilo.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace brasalia::ui {

namespace {

constexpr double Ancho_Linea = 200;
constexpr double Margen_X = 15;
constexpr double Margen_Y = 12;
constexpr double Interlinea = 7;

} // namespace

// Characters gather into palabra until a blank. The word, with its blank, is then tried against
// the line. It is measured in the font's real advance, not in characters.
QStringList Lineas_Globo(const QString& texto, const QFontMetricsF& medida) {
    QStringList lineas;
    QString palabra;
    QString linea;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        palabra += texto[i];
        if (texto[i] != QLatin1Char(' ')) {
            continue;
        }
        // Rounding happens before the test, so a line measuring 199.5 pixels rounds to 200 and no
        // longer fits.
        if (std::lround(medida.horizontalAdvance(linea + palabra)) < Ancho_Linea) {
            linea += palabra;
            palabra.clear();
        } else {
            // The pending word waits and is tried again with the next one.
            lineas << linea;
            linea.clear();
            // When the refused blank is the text's last character, the pending word starts the new
            // line so the final push keeps it.
            if (i == texto.size() - 1) {
                linea = palabra;
            }
        }
    }
    lineas << linea;
    return lineas;
}

Globo::Globo(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("PGlobo"));
    // The size is fixed because the tail's corners are placed from the right and bottom edges.
    setFixedSize(Px(3375), Px(1890));
    setFont(Letra_Globo());
    hide();
}

void Globo::Refresca(const Planta& p) {
    if (p.Mostrar_Mensaje == 0) {
        if (!isHidden()) {
            hide();
        }
        return;
    }
    // Wrapping uses the font set in the constructor; an unchanged message keeps its lines.
    if (p.Mensaje_Actual != mensaje_) {
        mensaje_ = p.Mensaje_Actual;
        lineas_ = Lineas_Globo(Texto_Qt(Texto_Mensaje(mensaje_)), QFontMetricsF(font()));
    }
    // Raised every tick so the balloon stays above the panel's other children.
    show();
    raise();
    update();
}

void Globo::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    // The balloon: a rounded bubble with its tail towards the telephone below.
    QPainterPath burbuja;
    // The bubble leaves 20 pixels at the bottom for the tail. The tail starts 2 pixels inside the
    // bubble, so their union is one closed outline.
    burbuja.addRoundedRect(QRectF(2, 2, width() - 4, height() - 22), 18, 18);
    QPainterPath cola;
    cola.moveTo(width() - 70, height() - 24);
    cola.lineTo(width() - 48, height() - 2);
    cola.lineTo(width() - 44, height() - 24);
    cola.closeSubpath();
    burbuja = burbuja.united(cola);
    pintor.setPen(QPen(QColor(210, 210, 230), 2));
    pintor.setBrush(QColor(20, 40, 110));
    pintor.drawPath(burbuja);

    // The text is drawn without antialiasing; only the outline is smoothed.
    pintor.setRenderHint(QPainter::Antialiasing, false);
    pintor.setPen(Qt::white);
    pintor.setFont(font());
    const QFontMetricsF medida(font());
    double y = Margen_Y;
    for (const QString& linea : lineas_) {
        Texto_En(pintor, Margen_X, y, linea);
        y += medida.height() + Interlinea;
    }
}

} // namespace brasalia::ui
