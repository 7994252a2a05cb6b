/*
 * Paints the fixed background of the cooling screen into an image that is drawn once. It draws
 * titles, labels, empty vessels, pipes, dial faces, filters and the condenser. Every position
 * comes from S and Caja_BAA in the layout header, so the live layer drawn by
 * Pantalla_Refrigeracion lines up with it. Dibuja_Fondo_Refrigeracion makes a canvas of the
 * layout's size, sets the 9-point mimic font, and draws the circulating-water part, the coolers
 * and the auxiliary circuit in turn. No plant state is read here.
 */
#include "ui/pantallas/refrigeracion/fondo_refrigeracion.h"

#include "ui/kit/mimico.h"
#include "ui/kit/pantalla_mimico.h"
#include "ui/pantallas/refrigeracion/disposicion_refrigeracion.h"

namespace brasalia::ui {

namespace {

using refrigeracion::Caja_BAA;
using refrigeracion::S;

// The tide plate's fill, on which the live layer writes the tide text in black, red or blue.
const QColor Placa{200, 200, 200}; // light plates under black and coloured texts
const QColor Mar{0, 40, 90};

void Dibuja_Circulacion(Mimico& m) {
    QPainter& p = m.Pintor();
    m.Texto(S("Titulo_Circulacion").Punto(), "AGUA DE CIRCULACION", colores::Blanco);
    m.Texto(S("Rotulo_Rejillas").Punto(), "REJILLAS", colores::Chapa_Clara);
    m.Texto(S("Rotulo_Bombas").Punto(), "BOMBAS", colores::Chapa_Clara);
    const int subida = S("Subida").X;
    const int colector_alto = S("Subida").Y;
    for (int r = 0; r < 2; ++r) {
        const int y = S("Linea_Fila").Punto(r).y();
        const QRect toma = S("Toma").Caja(r);
        // The sea comes in at the left of each intake channel.
        p.fillRect(0, toma.top() + 8, toma.left() - 2, toma.height() - 8, Mar);
        // The vessel outline sits just outside the intake box so the live tide level drawn into
        // that box stays inside it.
        m.Recipiente(toma.adjusted(-2, -2, 1, 1), 0, colores::Azul);
        // Each row's pipe runs from the intake's right edge along its row line to the riser, then
        // up to the upper header at the riser's y.
        m.Tuberia({QPoint(toma.right() + 2, y), QPoint(subida, y), QPoint(subida, colector_alto)});
        // Only the dial faces are drawn here; the needles are drawn each refresh by Aguja at the
        // same points.
        m.Esfera(S("Aguja_Rejilla").Punto(r), S("Aguja_Rejilla").Ancho);
        m.Esfera(S("Aguja_B_Refrig_Prin").Punto(r), S("Aguja_B_Refrig_Prin").Ancho);
    }
    m.Texto(S("Toma").Punto() + QPoint(0, -12), "TOMA", colores::Chapa_Clara);
    p.fillRect(S("Placa_Marea").Caja(), Placa);

    // Header to the three filters, their outlet collector to the condenser.
    const int colector_bajo = S("Colector_Bajo").Y;
    const QRect condensador = S("Condensador").Caja();
    // The drop to the condenser is 8 px inside its right edge, so the tube lines below stop short
    // of it.
    const int bajada = condensador.right() - 8;
    // Each of the three filters hangs between the upper header and the lower collector, with one
    // pipe to its top and one from its bottom.
    for (int i = 0; i < 3; ++i) {
        const QRect f = S("Filtro_Circ").Caja(i);
        m.Tuberia({QPoint(f.center().x(), colector_alto), QPoint(f.center().x(), f.top())});
        m.Tuberia({QPoint(f.center().x(), f.bottom()), QPoint(f.center().x(), colector_bajo)});
        m.Filtro(f, colores::Chapa_Clara);
    }
    // The upper header runs from the riser to the third filter's centre. The lower collector runs
    // from the first filter's centre to the drop and down to the condenser.
    m.Tuberia({QPoint(subida, colector_alto),
               QPoint(S("Filtro_Circ").Caja(2).center().x(), colector_alto)});
    m.Tuberia({QPoint(S("Filtro_Circ").Caja(0).center().x(), colector_bajo),
               QPoint(bajada, colector_bajo), QPoint(bajada, condensador.top())});
    m.Esfera(S("Aguja_Filtro").Punto(), S("Aguja_Filtro").Ancho);
    m.Texto(S("Rotulo_Filtro").Punto(), "PRES. DIF.", colores::Chapa_Clara);
    p.setPen(QPen(colores::Chapa_Clara, 2));
    p.setBrush(QColor(30, 34, 40));
    p.drawRect(condensador);
    p.setPen(QPen(colores::Chapa, 1));
    // For the condenser box at y 140, 40 high, lines fall at y 146, 150 and so on up to 174, eight
    // in all. Each line stops at x 497, 16 px short of the right edge, leaving the drop at x 505
    // clear.
    for (int y = condensador.top() + 6; y < condensador.bottom() - 2; y += 4) {
        p.drawLine(condensador.left() + 4, y, condensador.right() - 16, y);
    }
    m.Texto(condensador.topLeft() + QPoint(6, condensador.height() / 2 - 5), "CONDENSADOR",
            colores::Blanco);
    m.Texto(S("Rotulo_Caudal").Punto(), "CAUDAL", colores::Chapa_Clara);
}

// Divides the two halves with a line across the full width at Linea_Auxiliar, then draws the
// booster header and its branches to the coolers.
void Dibuja_Refrigerantes(Mimico& m) {
    QPainter& p = m.Pintor();
    p.setPen(QPen(colores::Chapa, 1));
    p.drawLine(0, refrigeracion::Linea_Auxiliar, refrigeracion::Ancho,
               refrigeracion::Linea_Auxiliar);
    m.Texto(S("Titulo_Refuerzo").Punto(), "B. REFUERZO", colores::Blanco);
    // The boosters feed one header along every cooler.
    const QRect colector = S("Colector_Refuerzo").Caja();
    const int x = colector.left();
    // The header is vertical at the box's left x, spanning the box's full height.
    m.Tuberia({QPoint(x, colector.top()), QPoint(x, colector.bottom())});
    for (int i = 0; i < 2; ++i) {
        const QPoint bomba = S("Bomba_Refuerzo").Punto(i);
        const int y = S("C_B_Booster").Caja(i).top() - 6;
        // Each booster pipe leaves the pump 9 px above its centre, rises to 6 px above its button,
        // then turns right to the header.
        m.Tuberia({QPoint(bomba.x(), bomba.y() - 9), QPoint(bomba.x(), y), QPoint(x, y)});
    }
    // A branch from the header to the left edge of a cooler button, at the button's mid-height.
    auto entrada = [&](const QRect& boton) {
        m.Tuberia({QPoint(x, boton.center().y()), QPoint(boton.left() - 1, boton.center().y())},
                  colores::Tuberia, 2);
    };
    m.Texto(S("Titulo_BAA").Punto(), "REFRIG. ACEITE B.A.A.", colores::Blanco);
    for (int b = 0; b < 2; ++b) {
        // Only coolers 0 and 2, the first of each pump's pair, get a branch, one per row 34 px
        // apart.
        entrada(Caja_BAA("C_R_BAA", 2 * b));
        const QString n = QString::number(b + 1);
        m.Texto(S("Rotulo_Aceite_BAA").Punto(b), "ACEITE B" + n, colores::Chapa_Clara);
    }
    m.Texto(S("Titulo_AT").Punto(), "REFRIG. ACEITE TURBINA", colores::Blanco);
    entrada(S("C_R_AT").Caja());
    m.Texto(S("Titulo_AE").Punto(), "REFRIG. AGUA ESTATOR", colores::Blanco);
    entrada(S("C_R_AE").Caja());
    m.Texto(S("Titulo_H2").Punto(), "HIDROGENO", colores::Blanco);
    // The temperature values are written 34 px right of these labels by the live layer.
    for (const char* t : {"Temp_AT", "Temp_AE", "Temp_H2"}) {
        m.Texto(S(t).Punto(), "TEMP.", colores::Chapa_Clara);
    }
}

// The make-up pipe enters from 14 px right of the APORTE button, runs to above the tank centre,
// and drops to its top.
void Dibuja_Auxiliar(Mimico& m) {
    m.Texto(S("Titulo_Aux").Punto(), "REFRIGERACION AUXILIAR", colores::Blanco);
    const QRect tanque = S("Tanque_Aux").Caja();
    m.Recipiente(tanque.adjusted(-2, -2, 1, 1), 0, colores::Azul);
    const QRect aporte = S("C_VAF_RA").Caja();
    m.Tuberia({QPoint(aporte.right() + 14, aporte.center().y()),
               QPoint(tanque.center().x(), aporte.center().y()),
               QPoint(tanque.center().x(), tanque.top() - 2)},
              colores::Tuberia, 2);
    // Each pump is fed from the tank's right side. Its discharge goes down to y 322, between the
    // pump rows and the cooler buttons at y 330, then across and up into its cooler button.
    for (int i = 0; i < 2; ++i) {
        const QPoint bomba = S("Bomba_RAUX").Punto(i);
        m.Tuberia({QPoint(tanque.right() + 2, bomba.y()), QPoint(bomba.x() - 9, bomba.y())},
                  colores::Tuberia, 2);
        const QRect refrigerante = S("C_F_Aux").Caja(i);
        m.Tuberia({QPoint(bomba.x() - 4, bomba.y() + 9), QPoint(bomba.x() - 4, 322),
                   QPoint(refrigerante.center().x(), 322),
                   QPoint(refrigerante.center().x(), refrigerante.top() - 1)},
                  colores::Tuberia, 2);
    }
    m.Texto(S("C_F_Aux").Punto() + QPoint(-44, 2), "REFRIG.", colores::Chapa_Clara);
    m.Texto(S("Rotulo_Temp_Aux").Punto(), "TEMP. AGUA AUX.", colores::Chapa_Clara);
}

} // namespace

// The image is sized from the layout's width and height; the three sections draw onto the same
// painter in order.
QImage Dibuja_Fondo_Refrigeracion() {
    QImage fondo = Lienzo_Fondo(refrigeracion::Ancho, refrigeracion::Alto);
    QPainter pintor(&fondo);
    pintor.setFont(Letra_Mimico(9));
    Mimico m(pintor);
    Dibuja_Circulacion(m);
    Dibuja_Refrigerantes(m);
    Dibuja_Auxiliar(m);
    return fondo;
}

} // namespace brasalia::ui
