/*
 * Builds the fixed background image of the precipitator and ash screen. It creates an
 * electr::Ancho by electr::Alto canvas and draws on it through a Mimico in this order:
 * precipitator, hoppers, extractors, vacuum trace frames, transfer to the cement works, silo and
 * road. Every place comes by name from the electr layout, so moving a Sitio there moves both this
 * drawing and the live layer that Pantalla_Electr paints on top. The helpers share one painter.
 * Those that change its font set it back to size 9.
 */
#include "ui/pantallas/ceniza/fondo_electr.h"

#include "ui/kit/mimico.h"
#include "ui/kit/pantalla_mimico.h"
#include "ui/pantallas/ceniza/disposicion_electr.h"

namespace brasalia::ui {

namespace {

using electr::S;

// The one label colour used by every helper here.
const QColor Rotulo = colores::Chapa_Clara;

void Dibuja_Precipitador(Mimico& m) {
    QPainter& p = m.Pintor();
    m.Texto(S("Titulo").Punto(), "ELECTROFILTRO", colores::Blanco);
    const QRect entrada = S("Entrada_Gases").Caja();
    const QRect salida = S("Salida_Gases").Caja();
    p.fillRect(entrada, colores::Chapa);
    p.fillRect(salida, colores::Chapa);
    m.Texto(entrada.topLeft() + QPoint(3, 4), "GAS", colores::Negro);
    m.Flecha(entrada.center() + QPoint(0, 6), 0, colores::Negro, 16);
    m.Flecha(salida.center(), 0, colores::Negro, 16);
    m.Chimenea(S("Chimenea").Caja());
    // Field k takes the k-th step of each repeated place. The font drops to 8 for the label on its
    // dark 38 x 10 backing and returns to 9 before the dial and the later helpers draw.
    for (int k = 0; k < 8; ++k) {
        m.Campo_Electrofiltro(S("Campo").Caja(k));
        p.setFont(Letra_Mimico(8));
        const QPoint rotulo = S("Rotulo_Campo").Punto(k);
        p.fillRect(rotulo.x() - 1, rotulo.y(), 38, 10, QColor(34, 36, 40));
        m.Texto(rotulo, "CAMPO " + QString::number(k + 1), Rotulo);
        p.setFont(Letra_Mimico(9));
        m.Esfera(S("Aguja_Campo").Punto(k), S("Aguja_Campo").Ancho);
    }
    m.Texto(S("Polvo").Punto(), "POLVO", Rotulo);
    m.Texto(S("SO2").Punto(), "SO2", Rotulo);
}

void Dibuja_Tolvas(Mimico& m) {
    // Each of the 16 hoppers gets a pipe from its bottom to its valve and on down to Colector_A's
    // y. This line reaches loop B's collector too only while both collectors share that y.
    for (int h = 0; h < 16; ++h) {
        m.Tolva(S("Tolva").Caja(h));
        const QPoint valvula = S("Valvula_Tolva").Punto(h);
        m.Tuberia({QPoint(valvula.x(), S("Tolva").Caja(h).bottom()), valvula,
                   QPoint(valvula.x(), S("Colector_A").Y)},
                  colores::Tuberia, 2);
        m.Texto(S("Numero_Tolva").Punto(h), QString::number(h + 1), Rotulo);
    }
    const Sitio& a = S("Colector_A");
    const Sitio& b = S("Colector_B");
    m.Tuberia({QPoint(a.X, a.Y), QPoint(a.X + a.Ancho, a.Y)});
    m.Tuberia({QPoint(b.X, b.Y), QPoint(b.X + b.Ancho, b.Y)});
}

void Dibuja_Extractores(Mimico& m) {
    const int y_colector = S("Colector_A").Y;
    const Sitio& salida = S("Colector_Silo");
    // Each extractor gets a pipe from the collector line to the top of its fan (y minus its
    // radius), and another from its right side 20 px out and down to the silo collector.
    for (int u = 0; u < 3; ++u) {
        const QPoint e = S("Extractor").Punto(u);
        const int r = S("Extractor").Ancho;
        m.Tuberia({QPoint(e.x(), y_colector), QPoint(e.x(), e.y() - r)});
        m.Tuberia(
            {QPoint(e.x() + r, e.y()), QPoint(e.x() + 20, e.y()), QPoint(e.x() + 20, salida.Y)});
        m.Esfera(S("Aguja_Extractor").Punto(u), S("Aguja_Extractor").Ancho);
    }
    // The spare reaches loop A by a branch from the end of its collector.
    const Sitio& a = S("Colector_A");
    const QPoint reserva = S("Extractor").Punto(1);
    m.Tuberia(
        {QPoint(a.X + a.Ancho, a.Y), QPoint(a.X + a.Ancho, a.Y + 8), QPoint(reserva.x(), a.Y + 8)});
    m.Tuberia({QPoint(salida.X, salida.Y), QPoint(salida.X + salida.Ancho, salida.Y)});
    m.Texto(S("Bucle_A").Punto(), "BUCLE A", colores::Blanco);
    m.Texto(S("Bucle_B").Punto(), "BUCLE B", colores::Blanco);
}

void Dibuja_Vacios(Mimico& m) {
    QPainter& p = m.Pintor();
    for (int u = 0; u < 3; ++u) {
        const QRect caja = S("Vacio").Caja(u);
        p.setPen(QPen(Rotulo, 1));
        p.setBrush(QColor(16, 20, 24));
        p.drawRect(caja);
        // Grid lines at 25, 50 and 75.
        p.setPen(QPen(QColor(44, 50, 58), 1, Qt::DotLine));
        // Lines at 25, 50 and 75 on the same scale as the live trace: y = bottom - 1 - v * (height
        // - 3) / 100. With a height of 28, v = 25 gives 625 / 100 = 6, so y = bottom - 7.
        for (int v = 25; v < 100; v += 25) {
            const int y = caja.bottom() - 1 - v * (caja.height() - 3) / 100;
            p.drawLine(caja.left() + 1, y, caja.right() - 1, y);
        }
    }
}

void Dibuja_Cementos(Mimico& m) {
    const QRect cuba = S("Cuba").Caja();
    const QRect silo = S("Silo").Caja();
    const QPoint llena = S("Flecha_Llena").Punto();
    const QPoint vacia = S("Flecha_Vacia").Punto();
    // Silo to vessel, vessel to the works, compressed air into the vessel's bottom.
    m.Tuberia({QPoint(silo.left() + 4, llena.y()), QPoint(cuba.center().x(), llena.y()),
               QPoint(cuba.center().x(), cuba.top() - 2)});
    m.Tuberia({QPoint(cuba.right() + 2, vacia.y()), QPoint(S("Carretera").X - 2, vacia.y())});
    // Both compressor lines drop through a shared riser at x 126 to y_aire, then run along it to
    // the vessel's bottom.
    const int y_aire = 428;
    for (int i = 0; i < 2; ++i) {
        const QPoint c = S("Compresor").Punto(i);
        m.Tuberia(
            {QPoint(c.x() - S("Compresor").Ancho, c.y()), QPoint(126, c.y()), QPoint(126, y_aire)},
            colores::Tuberia, 2);
        m.Esfera(S("Aguja_Compresor").Punto(i), S("Aguja_Compresor").Ancho);
    }
    m.Tuberia({QPoint(126, y_aire), QPoint(cuba.center().x(), y_aire),
               QPoint(cuba.center().x(), cuba.bottom() + 2)},
              colores::Tuberia, 2);
    m.Pintor().setPen(QPen(colores::Chapa_Clara, 2));
    m.Pintor().setBrush(colores::Negro);
    // The vessel's frame is drawn after the pipes so it closes over their ends, which stop 2 px
    // outside it.
    m.Pintor().drawRect(cuba.adjusted(-2, -2, 1, 1));
    m.Texto(S("Cementos").Punto(), "A CEMENTOS", Rotulo);
}

void Dibuja_Silo(Mimico& m) {
    m.Silo(S("Silo").Caja());
    // The label sits 20 px above the silo's top-left corner.
    m.Texto(S("Silo").Caja().topLeft() + QPoint(2, -20), "SILO", colores::Blanco);
    const Sitio& carretera = S("Carretera");
    m.Pintor().fillRect(carretera.Caja(), colores::Chapa);
}

} // namespace

// Sets size 9 as the base font, which the helpers restore after any change.
QImage Dibuja_Fondo_Electr() {
    QImage fondo = Lienzo_Fondo(electr::Ancho, electr::Alto);
    QPainter pintor(&fondo);
    pintor.setFont(Letra_Mimico(9));
    Mimico m(pintor);
    Dibuja_Precipitador(m);
    Dibuja_Tolvas(m);
    Dibuja_Extractores(m);
    Dibuja_Vacios(m);
    Dibuja_Cementos(m);
    Dibuja_Silo(m);
    return fondo;
}

} // namespace brasalia::ui
