/*
 * Builds the five load buttons from one table. Each row holds the command name, an x in twips, an
 * arrow drawing and a tooltip. All buttons share one y and a 255-twip square. Flecha paints each
 * arrow into a 13 x 13 transparent pixmap.
 */
#include "ui/panel/mandos_carga.h"

#include "ui/kit/estilo.h"
#include "ui/panel/boton_panel.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace brasalia::ui {

namespace {

enum class Dibujo { Emergencia, Menos, Mas };

// A triangle pointing down or up; the emergency lowering is a red double one.
QPixmap Flecha(Dibujo dibujo) {
    // Filled transparent so only the triangles show on the button.
    QPixmap lienzo(13, 13);
    lienzo.fill(Qt::transparent);
    QPainter pintor(&lienzo);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(Qt::NoPen);
    // Each triangle has its base on y and its point 5 pixels lower at x 6.5.
    const auto abajo = [&](double y, const QColor& color) {
        pintor.setBrush(color);
        pintor.drawPolygon(QPolygonF({QPointF(1.5, y), QPointF(11.5, y), QPointF(6.5, y + 5)}));
    };
    switch (dibujo) {
    case Dibujo::Emergencia:
        // Two stacked triangles at y 1 and y 7 fill rows 1..12 of the 13.
        abajo(1, QColor(200, 0, 0));
        abajo(7, QColor(200, 0, 0));
        break;
    case Dibujo::Menos:
        abajo(4, QColor(20, 20, 20));
        break;
    case Dibujo::Mas:
        pintor.setBrush(QColor(20, 20, 20));
        // The upward arrow mirrors the downward one: base at 9, point at 4.
        pintor.drawPolygon(QPolygonF({QPointF(1.5, 9), QPointF(11.5, 9), QPointF(6.5, 4)}));
        break;
    }
    return lienzo;
}

struct Mando {
    const char* nombre;
    int x; // twips; all stand at y 2565
    Dibujo dibujo;
    const char* consejo;
};

} // namespace

void Crea_Mandos_Carga(Ejecutor_Comandos& ejecutor, QWidget* panel) {
    const Mando mandos[] = {
        {"C_Bajar_150", 8700, Dibujo::Emergencia, "BAJADA EMERGENCIA A 150 Mw"},
        {"C_Me_Pot", 9000, Dibujo::Menos, "BAJAR LA POTENCIA MÁXIMA POSIBLE"},
        {"C_Ma_Pot", 9840, Dibujo::Mas, "SUBIR LA POTENCIA MÁXIMA POSIBLE"},
        {"C_Me_Factor", 10260, Dibujo::Menos, "BAJAR FACTOR DE POTENCIA"},
        {"C_Ma_Factor", 11100, Dibujo::Mas, "SUBIR FACTOR DE POTENCIA"},
    };
    for (const Mando& m : mandos) {
        // The emergency lowering acts on a click; the others on the press, with its keys.
        const auto disparo = m.dibujo == Dibujo::Emergencia ? Boton_Panel::Disparo::Al_Soltar
                                                            : Boton_Panel::Disparo::Al_Pulsar;
        // The panel parents the button and so owns it; no pointer is kept here.
        auto* boton = new Boton_Panel(ejecutor, m.nombre, disparo, panel);
        boton->setToolTip(QString::fromUtf8(m.consejo));
        boton->Pon_Imagen(Flecha(m.dibujo));
        // Twips go through Px, like the rest of the panel.
        boton->setGeometry(Px(m.x), Px(2565), Px(255), Px(255));
    }
}

} // namespace brasalia::ui
