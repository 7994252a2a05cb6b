/*
 * Keeps the colours of alarms 1 to 144 in a 145-slot array, index 0 unused, filled from the store
 * only by Captura and painted as four rows of 36 small blocks. The red frame's left edge, by
 * contrast, is read from the store on every paint. A left or right press becomes command
 * P_Alam_Gene with the press x in Clic.X.
 */
#include "ui/curvas/resumen_alarmas.h"

#include "ui/kit/aviso.h"

#include "store/planta.h"
#include "ui/kit/boton_equipo.h"
#include "ui/kit/ejecutor_comandos.h"
#include "ui/kit/estilo.h"

#include <QMouseEvent>
#include <QPainter>

namespace brasalia::ui {

Resumen_Alarmas::Resumen_Alarmas(const Planta& planta, Ejecutor_Comandos& ejecutor, QWidget* padre)
    : QWidget(padre), planta_(planta), ejecutor_(ejecutor),
      reconoce_(Ejecutor_Comandos::Resuelve("P_Alam_Gene")) {
    setObjectName(QStringLiteral("P_Alam_Gene"));
    setFixedSize(reconoce_.Area.Ancho, reconoce_.Area.Alto); // the strip a click may hit
    // Every block starts in the off colour until the first Captura.
    bloques_.fill(Color_Rgb(Color_Alarma_Apagada));
}

void Resumen_Alarmas::Captura() {
    for (int16_t n = 1; n <= Numero_Alarmas; ++n) {
        bloques_[static_cast<size_t>(n)] = Color_Rgb(Color_Resumen_Alarma(planta_, n));
    }
    update();
}

void Resumen_Alarmas::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.fillRect(rect(), Qt::black);
    for (int fila = 0; fila < 4; ++fila) {
        for (int columna = 1; columna <= 36; ++columna) {
            // Row 1, column 3 is alarm 39 at x 20, y 8; each block spans 7 by 3 pixels at an
            // 8-pixel pitch.
            const int n = 36 * fila + columna;
            const int x = 8 * (columna - 1) + 4;
            const int y = 4 * fila + 4;
            pintor.fillRect(QRect(QPoint(x, y), QPoint(x + 6, y + 2)),
                            bloques_[static_cast<size_t>(n)]);
        }
    }
    // The frame moves at once with the page, without waiting for a refresh.
    pintor.setPen(QPen(Qt::red, 1));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawRect(Izquierda_Marco_Alarmas(planta_), 1, 31, 19);
}

void Resumen_Alarmas::mousePressEvent(QMouseEvent* evento) {
    const auto clic =
        Clic_De(evento->button(), evento->modifiers(), evento->position().toPoint(), 0);
    if (!clic) {
        return;
    }
    Clic c = *clic;
    // X is replaced by the unrounded press x.
    c.X = static_cast<float>(evento->position().x());
    Pulsa_Control(ejecutor_, this, reconoce_, c, evento->position().toPoint());
}

} // namespace brasalia::ui
