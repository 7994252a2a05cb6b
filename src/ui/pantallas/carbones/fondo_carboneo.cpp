/*
 * Paints the fixed picture of the coal yard screen once: the track and hoppers of the reception,
 * every conveyor and tower, the pile's ground line, the four mill bunkers and the section titles.
 * All places come from the layout table; vehicles, coal and values are left to the screen's live
 * layer.
 */
#include "ui/pantallas/carbones/fondo_carboneo.h"

#include "ui/kit/mimico.h"
#include "ui/kit/pantalla_mimico.h"
#include "ui/pantallas/carbones/disposicion_carboneo.h"

namespace brasalia::ui {

namespace {

using carboneo::S;

void Dibuja_Recepcion(Mimico& m) {
    QPainter& p = m.Pintor();
    // The track: rails and sleepers.
    const QRect via = S("Via").Caja();
    // Sleepers every 8 px, 4 wide and reaching 1 px past each rail edge (y 26 to 29), laid before
    // the rails so the rails cross them.
    for (int x = 2; x < carboneo::Ancho; x += 8) {
        p.fillRect(x, via.top() - 1, 4, via.height() + 2, QColor(90, 70, 50));
    }
    p.fillRect(via, colores::Chapa_Clara);
    m.Tolva(S("Tolva_Tren").Caja());
    // The road and the truck hopper under it.
    p.fillRect(S("Carretera").Caja(), colores::Chapa);
    m.Tolva(S("Tolva_Camion").Caja());
    const QRect tolva = S("Tolva_Camion").Caja();
    // The truck hopper's chute drops from its bottom centre to one pixel above C1's top, at y 95.
    m.Tuberia({QPoint(tolva.center().x(), tolva.bottom()),
               QPoint(tolva.center().x(), S("Cinta_C1").Y - 1)},
              colores::Chapa, 2);
    m.Texto(S("Pedido").Punto(), "PEDIDO", colores::Chapa_Clara);
}

void Dibuja_Cintas(Mimico& m) {
    for (const Sitio& c : carboneo::Cintas) {
        m.Cinta(c.Caja());
    }
    // CT is not among the nine conveyors in Cintas, so it is drawn on its own.
    m.Cinta(S("Cinta_CT").Caja());
    for (const Sitio& t : carboneo::Torres) {
        m.Torre(t.Caja());
    }
}

void Dibuja_Pila(Mimico& m) {
    QPainter& p = m.Pintor();
    const QRect pila = S("Pila").Caja();
    p.fillRect(pila.left(), pila.bottom() + 1, pila.width(), 2, colores::Chapa);
    m.Texto(S("Valor_Pila").Punto(), "PILA", colores::Chapa_Clara);
}

void Dibuja_Tolvas(Mimico& m) {
    for (int i = 0; i < 4; ++i) {
        // The four bunkers step 89 px apart from x 183; each outline is 2 px wider on every side
        // and 10 px deeper than its box.
        m.Tolva(S("Tolva").Caja(i).adjusted(-2, -2, 2, 10));
    }
    m.Texto(QPoint(S("Tolva").X, S("C_Molino_Llenar").Y + 18), "TOLVAS DE LOS MOLINOS",
            colores::Chapa_Clara);
}

void Dibuja_Mandos(Mimico& m) {
    m.Texto(S("Titulo_Tripper").Punto(), "TRIPPER", colores::Chapa_Clara);
    m.Texto(S("Titulo_Llenado").Punto(), "LLENADO HASTA", colores::Chapa_Clara);
    m.Texto(S("Op_Rotopala").Punto() + QPoint(0, -12), "MODO DEL PARQUE", colores::Chapa_Clara);
}

} // namespace

QImage Dibuja_Fondo_Carboneo() {
    QImage fondo = Lienzo_Fondo(carboneo::Ancho, carboneo::Alto);
    QPainter pintor(&fondo);
    pintor.setFont(Letra_Mimico(9));
    Mimico m(pintor);
    Dibuja_Recepcion(m);
    Dibuja_Cintas(m);
    Dibuja_Pila(m);
    Dibuja_Tolvas(m);
    Dibuja_Mandos(m);
    return fondo;
}

} // namespace brasalia::ui
