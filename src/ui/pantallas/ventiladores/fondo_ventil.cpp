/*
 * Paints the fans screen's fixed picture into one image: ducts, equipment outlines, the furnace,
 * dial faces and labels, each placed from the ventil layout table. Dibuja_Fondo_Ventil runs the
 * helpers in a fixed order on one painter, so later drawing lies over earlier drawing where the
 * two meet. Nothing here reads the plant. The live layer in pantalla_ventil.cpp repaints the
 * fields, hoppers, markers, needles and texts over this image.
 */
#include "ui/pantallas/ventiladores/fondo_ventil.h"

#include "ui/kit/mimico.h"
#include "ui/kit/pantalla_mimico.h"
#include "ui/kit/tiro_caldera.h"
#include "ui/pantallas/ventiladores/disposicion_ventil.h"

namespace brasalia::ui {

namespace {

using ventil::S;

const QColor Humos(112, 88, 72); // flue-gas ducts
const QColor Aire(86, 110, 140); // air ducts
const QColor Rotulo = colores::Chapa_Clara;

void Dibuja_Caldera(Mimico& m) {
    Dibuja_Hogar_Calderin(m, ventil::Sitios);
    const QRect hogar = S("Hogar").Caja();
    m.Texto(hogar.topLeft() + QPoint(18, hogar.height() / 2 - 6), "CALDERA", Rotulo);
    Dibuja_Escalas_Caldera(m, ventil::Sitios);
}

// Flue gas leaves the furnace through the heaters into the precipitator; the forced
// fans' air comes back through them into the furnace.
void Dibuja_Calentadores(Mimico& m) {
    const QRect hogar = S("Hogar").Caja();
    const int elevador = 190;
    for (int k = 0; k < 2; ++k) {
        // Gas runs 9 px below the heater box's top and air 8 px above its bottom; for a box with
        // top 46 and bottom 81 that puts gas at y 55 and air at y 73.
        const QRect c = S("Calentador").Caja(k);
        const int gas = c.top() + 9;
        const int aire = c.bottom() - 8;
        m.Tuberia({QPoint(hogar.right() + 1, gas), QPoint(S("Electrofiltro").X, gas)}, Humos, 6);
        m.Tuberia({QPoint(elevador, aire), QPoint(hogar.right() + 1, aire)}, Aire, 6);
        // The heater is drawn after both ducts, so its box covers the stretch of duct that passes
        // through it.
        m.Calentador_Aire(c);
    }
    // The forced fans blow up into one collector that rises to the heaters.
    const int colector = 262;
    const QPoint f1 = S("Ventilador_Forzado").Punto(0);
    const QPoint f2 = S("Ventilador_Forzado").Punto(1);
    // The riser at x 190 runs from the first heater's air row down to the collector at y 262; both
    // heaters' air ducts begin at that x, so both are fed from it.
    m.Tuberia({QPoint(elevador, S("Calentador").Caja(0).bottom() - 8), QPoint(elevador, colector)},
              Aire, 6);
    // Each forced fan's branch starts 13 px above its point, the size the layout gives the fan
    // symbols, and climbs to the collector, where the two branches are joined.
    m.Tuberia({QPoint(f1.x(), f1.y() - 13), QPoint(f1.x(), colector), QPoint(f2.x(), colector),
               QPoint(f2.x(), f2.y() - 13)},
              Aire, 6);
    m.Texto(S("Calentador").Punto(0) + QPoint(-2, -12), "CAL. AIRE", Rotulo);
}

void Dibuja_Electrofiltro(Mimico& m) {
    QPainter& p = m.Pintor();
    const QRect caja = S("Electrofiltro").Caja();
    m.Texto(S("Rotulo_Electrofiltro").Punto(), "ELECTROFILTROS", Rotulo);
    p.setPen(QPen(colores::Chapa_Clara, 2));
    p.setBrush(QColor(30, 32, 36));
    p.drawRect(caja);
    for (int k = 0; k < 8; ++k) {
        // Field k goes in the layout's column k % 4 and sits Paso_Fila_Campo pixels further down
        // for each row; field 5, for example, takes the second column of the second row, 48 px
        // below field 1. All fields are plain here, and the live layer recolours them.
        m.Campo_Electrofiltro(S("Campo").Caja(k % 4).translated(0, k / 4 * ventil::Paso_Fila_Campo),
                              colores::Chapa);
    }
    for (int h = 0; h < 16; ++h) {
        // Hoppers repeat the pattern in four rows 17 px apart: hopper 9 is in column 1 of row 2,
        // 34 px below hopper 1.
        m.Tolva(S("Tolva_Ceniza").Caja(h % 4).translated(0, h / 4 * ventil::Paso_Fila_Tolva));
    }
}

// From the precipitator through the induced fans and the exchanger to the stack.
void Dibuja_Salida_Humos(Mimico& m) {
    const QRect caja = S("Electrofiltro").Caja();
    // x 482 is the vertical collector between the induced fans and the exchanger.
    const int colector = 482;
    for (int n = 0; n < 2; ++n) {
        const QPoint v = S("Ventilador_Inducido").Punto(n);
        // Each fan row gets one duct from the precipitator's right edge to 13 px before the fan
        // and another from 13 px after it to the collector, which leaves the symbol itself
        // uncovered.
        m.Tuberia({QPoint(caja.right(), v.y()), QPoint(v.x() - 13, v.y())}, Humos, 4);
        m.Tuberia({QPoint(v.x() + 13, v.y()), QPoint(colector, v.y())}, Humos, 4);
    }
    const QRect inter = S("Intercambiador").Caja();
    const QRect chimenea = S("Chimenea").Caja();
    // A short vertical link, 6 px right of the precipitator, joins the two induced-fan rows.
    m.Tuberia({QPoint(caja.right() + 6, S("Ventilador_Inducido").Y),
               QPoint(caja.right() + 6, S("Ventilador_Inducido").Punto(1).y())},
              Humos, 4);
    // The collector drops from the first fan row to 12 px above the exchanger, turns to the
    // exchanger's centre and enters its top; the outlet then runs from its right side to 3 px
    // inside the stack's left edge.
    m.Tuberia({QPoint(colector, S("Ventilador_Inducido").Y), QPoint(colector, inter.top() - 12),
               QPoint(inter.center().x(), inter.top() - 12),
               QPoint(inter.center().x(), inter.top())},
              Humos, 6);
    m.Tuberia({QPoint(inter.right(), inter.center().y()),
               QPoint(chimenea.left() + 3, inter.center().y())},
              Humos, 6);
    m.Intercambiador(inter);
    m.Chimenea(chimenea);
    m.Texto(S("Rotulo_Intercambiador").Punto(), "INTERCAMBIADOR", Rotulo);
}

void Dibuja_Ventiladores(Mimico& m) {
    static constexpr const char* Nombres[] = {"FORZADO 1",  "FORZADO 2",  "INDUCIDO 1",
                                              "INDUCIDO 2", "PRIMARIO 1", "PRIMARIO 2"};
    for (int i = 0; i < 6; ++i) {
        const ventil::Lugar_Ventilador l = ventil::Lugar(i);
        m.Texto(l.rotulo.Punto(l.n), Nombres[i], Rotulo);
        // Only the dial faces go in the background; the live layer draws the needles from each
        // fan's vibration.
        m.Esfera(l.aguja.Punto(l.n), l.aguja.Ancho);
    }
    // Primary air goes to the mills.
    const QPoint p1 = S("Ventilador_Primario").Punto(0);
    const QPoint p2 = S("Ventilador_Primario").Punto(1);
    const QPoint molinos = S("A_Molinos").Punto();
    // The collector runs 18 px above the first primary fan. The second fan's duct follows it to 24
    // px right of the mills label and then drops to just above that label, while the first fan's
    // duct only rises to meet that run.
    const int colector = p1.y() - 18;
    m.Tuberia({QPoint(p2.x(), p2.y() - 13), QPoint(p2.x(), colector),
               QPoint(molinos.x() + 24, colector), QPoint(molinos.x() + 24, molinos.y() - 4)},
              Aire, 4);
    m.Tuberia({QPoint(p1.x(), p1.y() - 13), QPoint(p1.x(), colector)}, Aire, 4);
    m.Texto(molinos, "A MOLINOS", Rotulo);
}

void Dibuja_Rotulos(Mimico& m) {
    m.Texto(S("Rotulo_Polvo").Punto(), "POLVO RESIDUAL", Rotulo);
    m.Texto(S("Rotulo_Potencia").Punto(), "POTENCIA", Rotulo);
    m.Texto(S("Rotulo_SO2").Punto(), "SO2 SALIDA", Rotulo);
}

} // namespace

QImage Dibuja_Fondo_Ventil() {
    QImage fondo = Lienzo_Fondo(ventil::Ancho, ventil::Alto);
    QPainter pintor(&fondo);
    // The font is set before any helper draws text.
    pintor.setFont(Letra_Mimico(9));
    Mimico m(pintor);
    Dibuja_Calentadores(m);
    Dibuja_Caldera(m);
    Dibuja_Electrofiltro(m);
    Dibuja_Salida_Humos(m);
    Dibuja_Ventiladores(m);
    Dibuja_Rotulos(m);
    return fondo;
}

} // namespace brasalia::ui
