/*
 * Paints the slag screen's static background once into an image. It draws the boiler labels and
 * scales, the furnace outline with its numbered wall sections, blower boxes and lances, and the
 * hearth frame. It also draws the drag conveyor with the pipes to the distributor, elevators and
 * silos, the road, and the labels and dial faces of the unit rows. Dibuja_Fondo_Escorias creates
 * the canvas, sets the font, wraps the painter in a Mimico and calls the four parts in order.
 * Every position comes from escorias::S.
 */
#include "ui/pantallas/escorias/fondo_escorias.h"

#include "ui/kit/mimico.h"
#include "ui/kit/pantalla_mimico.h"
#include "ui/kit/tiro_caldera.h"
#include "ui/pantallas/escorias/disposicion_escorias.h"

#include <QPolygon>

namespace brasalia::ui {

namespace {

using escorias::S;

// Rotulo is used both for label text and for the outlines of the furnace and hearth.
const QColor Rotulo = colores::Chapa_Clara;
const QColor Pared{56, 40, 34}; // the furnace's inside

void Dibuja_Figuras(Mimico& m) {
    m.Texto(S("Titulo").Punto(), "ESCORIADO Y SOPLADO", colores::Blanco);
    m.Texto(S("Rotulo_Calderin").Punto(), "CALDERIN", Rotulo);
    // The boiler scales are placed from the same Sitios table that the live screen reads.
    Dibuja_Escalas_Caldera(m, escorias::Sitios);
    m.Texto(S("Rotulo_Ciclos").Punto(), "CICLOS SOPLADO", Rotulo);
    m.Texto(S("Rotulo_Soplador").Punto(), "SOPLADOR IZQ./DER.", Rotulo);
}

// The furnace with the fifteen tube sections of each wall, their numbers and the
// blowers beside them, and the hopper down to the hearth.
void Dibuja_Hogar(Mimico& m) {
    QPainter& p = m.Pintor();
    const QRect hogar = S("Hogar").Caja();
    const QRect cenicero = S("Cenicero").Caja();
    QPolygon forma;
    // The walls run straight down to 20 pixels above the furnace's bottom, then slope in to 3
    // pixels outside each side of the hearth. With the layout values, the base points are x 235
    // and 290 at y 203.
    forma << hogar.topLeft() << hogar.topRight() << QPoint(hogar.right(), hogar.bottom() - 20)
          << QPoint(cenicero.right() + 3, hogar.bottom())
          << QPoint(cenicero.left() - 3, hogar.bottom())
          << QPoint(hogar.left(), hogar.bottom() - 20);
    p.setPen(QPen(Rotulo, 2));
    p.setBrush(Pared);
    p.drawPolygon(forma);
    p.setPen(QPen(QColor(90, 70, 60), 1));
    // Faint vertical tube lines are drawn every 8 pixels, from x 210 up to below x 294, between
    // the two walls' sections.
    for (int x = S("Seccion_Izquierda").X + 50; x < S("Seccion_Derecha").X - 30; x += 8) {
        p.drawLine(x, hogar.top() + 14, x, hogar.bottom() - 40);
    }
    m.Texto(QPoint(hogar.center().x() - 20, hogar.top() + 80), "HOGAR", Rotulo);
    // Section numbers use font 8, and font 9 is restored below for the wall labels.
    p.setFont(Letra_Mimico(8));
    for (int k = 0; k < escorias::Secciones; ++k) {
        const QString n = QString::number(k + 1);
        m.Texto(S("Numero_Izquierda").Punto(k), n, Rotulo);
        // Right-wall numbers end at their point, while left-wall numbers start at theirs.
        m.Texto_Derecha(S("Numero_Derecha").Punto(k).x(), S("Numero_Derecha").Punto(k).y(), n,
                        Rotulo);
        for (const char* lado : {"Soplador_Izquierda", "Soplador_Derecha"}) {
            p.setPen(QPen(Rotulo, 1));
            p.setBrush(colores::Negro);
            // Each blower box is drawn one pixel larger up and to the left. Its black fill is what
            // an idle blower shows under the live layer.
            p.drawRect(S(lado).Caja(k).adjusted(-1, -1, 0, 0));
        }
        // The blower's lance into the wall.
        const QRect izq = S("Soplador_Izquierda").Caja(k);
        const QRect der = S("Soplador_Derecha").Caja(k);
        p.setPen(QPen(colores::Tuberia, 1));
        // The left lance runs from the box's right edge to one pixel before the section. The right
        // lance runs from the section's right edge to one pixel before the box, from x 366 to 378
        // with the layout values.
        p.drawLine(izq.right() + 1, izq.center().y(), S("Seccion_Izquierda").X - 1,
                   izq.center().y());
        p.drawLine(S("Seccion_Derecha").Caja(k).right() + 1, der.center().y(), der.left() - 1,
                   der.center().y());
    }
    p.setFont(Letra_Mimico(9));
    m.Texto(S("Rotulo_Izquierda").Punto(), "IZQUIERDA", Rotulo);
    m.Texto(S("Rotulo_Derecha").Punto(), "DERECHA", Rotulo);

    p.setPen(QPen(Rotulo, 2));
    p.setBrush(colores::Negro);
    // The hearth frame lies 2 pixels outside the box, so the live level bar inside it is not
    // covered.
    p.drawRect(cenicero.adjusted(-2, -2, 1, 1));
    m.Texto(S("Rotulo_Cenicero").Punto(), "CENICERO", Rotulo);
}

// The drag conveyor takes the hearth's slag to the distributor, whose elevators lift
// it into the silos; the truck drives along the road under them.
void Dibuja_Transporte(Mimico& m) {
    const QRect cinta = S("Cinta").Caja();
    const QRect cenicero = S("Cenicero").Caja();
    m.Tuberia({QPoint(cenicero.center().x(), cenicero.bottom() + 2),
               QPoint(cenicero.center().x(), cinta.top())},
              colores::Tuberia, 4);
    m.Cinta(cinta);
    m.Motor(QRect(cinta.right() - 4, cinta.top() - 12, 14, 10), colores::Chapa);
    m.Texto(S("Rotulo_Cinta").Punto(), "ARRASTRE", Rotulo);
    const Sitio& distribuidor = S("Distribuidor");
    // The pipe leaves the conveyor's left end, turns 8 pixels out and drops to the distributor's
    // height. The distributor then runs 117 pixels, from elevator 1 to elevator 2.
    m.Tuberia({QPoint(cinta.left(), cinta.center().y()),
               QPoint(cinta.left() - 8, cinta.center().y()),
               QPoint(cinta.left() - 8, distribuidor.Y)});
    m.Tuberia({QPoint(distribuidor.X, distribuidor.Y),
               QPoint(distribuidor.X + distribuidor.Ancho, distribuidor.Y)});
    for (int i = 0; i < 2; ++i) {
        const QRect silo = S("Silo").Caja(i);
        const QPoint elevador = S("Elevador").Punto(i);
        // Each elevator's pipe stops 6 pixels above its silo.
        m.Tuberia({elevador, QPoint(elevador.x(), silo.top() - 6)}, colores::Tuberia, 4);
        m.Silo(silo);
        m.Texto(S("Rotulo_Silo").Punto(i), "SILO " + QString::number(i + 1), Rotulo);
    }
    m.Pintor().fillRect(S("Carretera").Caja(), colores::Chapa);
    m.Texto(S("Rotulo_Camion").Punto(), "CAMION ESCORIA", Rotulo);
}

void Dibuja_Unidades(Mimico& m) {
    static constexpr const char* Filas[] = {"MOTORES CINTA ARRASTRE", "TRITURADORES", "ELEVADORES"};
    for (int fila = 0; fila < 3; ++fila) {
        // Each row is 58 pixels lower than the one before, the same step that the live screen's
        // Bajada uses.
        const QPoint bajada(0, fila * escorias::Paso_Fila);
        m.Texto(S("Rotulo_Fila").Punto(fila), Filas[fila], Rotulo);
        for (int i = 0; i < 2; ++i) {
            m.Esfera(S("Aguja_Unidad").Punto(i) + bajada, S("Aguja_Unidad").Ancho);
        }
    }
    m.Texto(S("Rotulo_Soplado").Punto(), "SOPLADO", Rotulo);
}

} // namespace

QImage Dibuja_Fondo_Escorias() {
    QImage fondo = Lienzo_Fondo(escorias::Ancho, escorias::Alto);
    QPainter pintor(&fondo);
    pintor.setFont(Letra_Mimico(9));
    Mimico m(pintor);
    Dibuja_Figuras(m);
    Dibuja_Hogar(m);
    Dibuja_Transporte(m);
    Dibuja_Unidades(m);
    return fondo;
}

} // namespace brasalia::ui
