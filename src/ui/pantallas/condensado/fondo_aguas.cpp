/*
 * Paints the static part of the condensate and feedwater mimic into an image: pipes, vessels, pump
 * outlines, frames and fixed captions, with no plant values. Dibuja_Fondo_Aguas opens one painter
 * with the 9-point mimic font on a blank canvas of the layout's Ancho by Alto. It hands a single
 * Mimico to each section painter in turn, so later sections paint over earlier ones where they
 * overlap. Every position comes from the aguas layout places and line constants, the same places
 * Pantalla_Aguas uses for its live values, so the drum plate, speed bars and needle dials framed
 * here are the boxes those values are later drawn into.
 */
#include "ui/pantallas/condensado/fondo_aguas.h"

#include "ui/kit/mimico.h"
#include "ui/kit/pantalla_mimico.h"
#include "ui/pantallas/condensado/disposicion_aguas.h"

namespace brasalia::ui {

namespace {

using namespace aguas;

// Shade for secondary captions; section titles use white instead.
const QColor Rotulo = colores::Chapa_Clara;
// Light grey plate behind the drum level reading, which Pantalla_Aguas writes over in black.
const QColor Placa{200, 200, 200};

// Make-up tank section: its two pumps take water from the tank through one suction line and
// discharge to the make-up line at Linea_Reposicion_X, which feeds the condenser and the fill
// header for the deaerator and drum.
void Dibuja_Reposicion(Mimico& m) {
    const QRect tanque = S("Tanque_Reposicion").Caja();
    m.Texto(S("Titulo_Reposicion").Punto(), "TANQUE REPOSICION", colores::Blanco);
    // Suction from the tank to both pumps.
    const int aspiracion = 66;
    // The suction leaves 3 px right of the tank box, one pixel clear of the outline drawn below at
    // tanque.right() + 2, then turns down at x 66 to the pumps' row.
    m.Tuberia({QPoint(tanque.right() + 3, tanque.bottom() - 6),
               QPoint(aspiracion, tanque.bottom() - 6),
               QPoint(aspiracion, S("Bomba_Reposicion").Y)});
    for (int i = 0; i < 2; ++i) {
        const QPoint bomba = S("Bomba_Reposicion").Punto(i);
        m.Tuberia({QPoint(aspiracion, bomba.y()), QPoint(bomba.x() - 8, bomba.y())});
        // Discharge from the outlet to the make-up line.
        m.Tuberia({QPoint(bomba.x() + 6, bomba.y() - 9), QPoint(bomba.x() + 6, bomba.y() - 11),
                   QPoint(Linea_Reposicion_X, bomba.y() - 11)});
    }
    // The tank is drawn after the pipes, widened 2 px at the sides and bottom and 4 px at the top,
    // so its outline lies over the pipe ends.
    m.Tanque(tanque.adjusted(-2, -4, 2, 2));
    // Down through the make-up valve into the condenser.
    const QRect condensador = S("Condensador").Caja();
    // Inlet 20 px in from the condenser's right side; the pipe stops at top - 3, just above the
    // vessel outline that Dibuja_Condensador draws 2 px outside the box.
    const int entrada = condensador.right() - 20;
    m.Tuberia({QPoint(Linea_Reposicion_X, S("Bomba_Reposicion").Y - 11),
               QPoint(Linea_Reposicion_X, condensador.top() - 6),
               QPoint(entrada, condensador.top() - 6), QPoint(entrada, condensador.top() - 3)});
    m.Texto(S("Rotulo_Aporta").Punto(), "APORTE", Rotulo);
    // The make-up header to the deaerator and drum fill valves.
    const QRect desgasificador = S("Desgasificador").Caja();
    const int a_desgasificador = S("Valvula_Desga").X;
    const int a_calderin = S("Valvula_Calde").X;
    // Both branches leave the fill line at the x of their fill valves, where Pantalla_Aguas draws
    // those valves; the drum branch ends 2 px below the drum level box and the deaerator branch 3
    // px below the deaerator.
    m.Tuberia({QPoint(Linea_Reposicion_X, Linea_Llenado_Y), QPoint(a_calderin, Linea_Llenado_Y),
               QPoint(a_calderin, S("Nivel_Calderin").Caja().bottom() + 2)});
    m.Tuberia({QPoint(a_desgasificador, Linea_Llenado_Y),
               QPoint(a_desgasificador, desgasificador.bottom() + 3)});
}

// Deaerator vessel, its fill caption and the outlet that runs right and then down along
// Linea_Aspiracion_X to the feed pumps.
void Dibuja_Desgasificador(Mimico& m) {
    const QRect d = S("Desgasificador").Caja();
    m.Texto(S("Titulo_Desgasificador").Punto(), "DESGASIFICADOR", colores::Blanco);
    m.Deposito(d);
    // Caption offset from the deaerator fill button's place so that it sits beside that button.
    m.Texto(S("C_V_Desga").Punto() + QPoint(56, 3), "LLENADO", Rotulo);
    // Down to the feed pumps.
    m.Tuberia({QPoint(d.right() + 3, d.center().y()), QPoint(Linea_Aspiracion_X, d.center().y()),
               QPoint(Linea_Aspiracion_X, S("Bomba_Alimenta").Y + S("Bomba_Alimenta").Dy)});
}

// Drum level gauge frame and reading plate; the level itself and its number are drawn live by
// Pantalla_Aguas.
void Dibuja_Calderin(Mimico& m) {
    QPainter& p = m.Pintor();
    m.Texto(S("Titulo_Calderin").Punto(), "NIVEL CALDERIN", colores::Blanco);
    const QRect nivel = S("Nivel_Calderin").Caja();
    p.setPen(QPen(colores::Amarillo, 1));
    p.setBrush(colores::Negro);
    // Moving only the top-left corner out by one pixel makes the 1 px yellow outline run around
    // the whole level box rather than across its top and left pixels.
    p.drawRect(nivel.adjusted(-1, -1, 0, 0));
    p.fillRect(S("Valor_Calderin").Caja(), Placa);
    m.Texto(S("C_V_Calde").Punto() + QPoint(-2, -12), "LLENADO", Rotulo);
}

// Condenser vessel with the condensate pumps below it: one suction line drops from the condenser
// bottom to the pumps' row, and each pump discharges into the collector at Linea_Colector_X, which
// rises to the main line.
void Dibuja_Condensador(Mimico& m) {
    const QRect c = S("Condensador").Caja();
    m.Texto(S("Titulo_Condensador").Punto(), "CONDENSADOR", colores::Blanco);
    m.Recipiente(c.adjusted(-2, -2, 1, 1), 0, colores::Azul);
    // Suction of the condensate pumps.
    const int aspiracion = 8;
    // The suction leaves 16 px in from the condenser's left side, drops 12 px below it, then runs
    // left to x 8 and down past the pumps.
    const int bajada = c.left() + 16;
    m.Tuberia({QPoint(bajada, c.bottom() + 3), QPoint(bajada, c.bottom() + 12),
               QPoint(aspiracion, c.bottom() + 12),
               QPoint(aspiracion, S("Bomba_Condensado").Y + S("Bomba_Condensado").Dy)});
    for (int i = 0; i < 2; ++i) {
        const QPoint bomba = S("Bomba_Condensado").Punto(i);
        m.Tuberia({QPoint(aspiracion, bomba.y()), QPoint(bomba.x() - 8, bomba.y())});
        m.Tuberia({QPoint(bomba.x() + 6, bomba.y() - 9), QPoint(Linea_Colector_X, bomba.y() - 9)});
        // Dial faces for the vibration needles that Pantalla_Aguas draws at the same places.
        m.Esfera(S("Aguja_B_Condensado").Punto(i), S("Aguja_B_Condensado").Ancho);
    }
    m.Texto(S("Titulo_Condensado").Punto(), "B. CONDENSADO", colores::Blanco);
    m.Tuberia({QPoint(Linea_Colector_X, S("Bomba_Condensado").Y - 9),
               QPoint(Linea_Colector_X, Linea_Principal_Y)});
}

// Condensate main from the collector: one route rises along Linea_Subida_X and runs at y 80 to an
// inlet 20 px in from the deaerator's right side, and branches go to the make-up tank return, the
// ejector coolers and the two LP heaters.
void Dibuja_Linea_Principal(Mimico& m) {
    const QRect desgasificador = S("Desgasificador").Caja();
    const int entrada = desgasificador.right() - 20;
    m.Tuberia({QPoint(Linea_Colector_X, Linea_Principal_Y),
               QPoint(Linea_Subida_X, Linea_Principal_Y), QPoint(Linea_Subida_X, 80),
               QPoint(entrada, 80), QPoint(entrada, desgasificador.bottom() + 3)});
    // The return branch, up to the make-up tank's side.
    const QRect tanque = S("Tanque_Reposicion").Caja();
    // The return rises to y 30 and ends 3 px right of the tank box, beside the tank outline.
    m.Tuberia({QPoint(Linea_Retorno_X, Linea_Principal_Y), QPoint(Linea_Retorno_X, 30),
               QPoint(tanque.right() + 3, 30)});
    m.Texto(S("Rotulo_Retorno").Punto(), "RETORNO", Rotulo);
    // The ejectors' coolers and the LP heaters hang off the main.
    const int primero = S("Eyector").Y;
    // A single riser goes from the main up to the first ejector's height; the loop below adds a
    // tap to each ejector.
    m.Tuberia({QPoint(Linea_Eyectores_X, Linea_Principal_Y), QPoint(Linea_Eyectores_X, primero)});
    m.Texto(S("Titulo_Eyectores").Punto(), "EYECTORES", colores::Blanco);
    for (int i = 0; i < 2; ++i) {
        const QPoint eyector = S("Eyector").Punto(i);
        m.Tuberia({QPoint(Linea_Eyectores_X, eyector.y()), QPoint(eyector.x() - 10, eyector.y())});
        // Each LP heater is fed from the main by a vertical pipe through its centre, ending 6 px
        // below it.
        const QRect bp = S("Cal_BP").Caja(i);
        m.Tuberia(
            {QPoint(bp.center().x(), Linea_Principal_Y), QPoint(bp.center().x(), bp.bottom() + 6)});
        m.Calentador(bp);
    }
    m.Texto(S("Titulo_Cal_BP").Punto(), "CALENT. B.P.", colores::Blanco);
    m.Texto(S("C_V_Cond").Punto() + QPoint(0, 18), "CONDENSADO", Rotulo);
}

// Feed pumps taking suction from Linea_Aspiracion_X and discharging up to Linea_Impulsion_Y, the
// frames of their speed bars, and the discharge header over to the two HP heaters.
void Dibuja_Alimentacion(Mimico& m) {
    QPainter& p = m.Pintor();
    m.Texto(S("Titulo_Alimentacion").Punto(), "BOMBAS A.A.", colores::Blanco);
    // The header's down-run sits 4 px in from the picture's right edge.
    const int derecha = Ancho - 4;
    for (int i = 0; i < 2; ++i) {
        const QPoint bomba = S("Bomba_Alimenta").Punto(i);
        m.Tuberia({QPoint(Linea_Aspiracion_X, bomba.y()), QPoint(bomba.x() - 8, bomba.y())});
        m.Tuberia({QPoint(bomba.x() + 6, bomba.y() - 9), QPoint(bomba.x() + 6, Linea_Impulsion_Y)});
        // Frame for the speed bar that Pantalla_Aguas fills in green; like the drum gauge, it is
        // moved out by one pixel at the top and left.
        const QRect barra = S("Velocidad").Caja(i);
        p.setPen(QPen(Rotulo, 1));
        p.setBrush(colores::Negro);
        p.drawRect(barra.adjusted(-1, -1, 0, 0));
        m.Esfera(S("Aguja_B_Alimenta").Punto(i), S("Aguja_B_Alimenta").Ancho);
    }
    // Discharge along the top, down the right edge into the HP heaters.
    m.Tuberia({QPoint(S("Bomba_Alimenta").X + 6, Linea_Impulsion_Y),
               QPoint(derecha, Linea_Impulsion_Y), QPoint(derecha, Linea_Calentadores_Y),
               QPoint(S("Cal_AP").X + 4, Linea_Calentadores_Y)});
    m.Texto(S("Titulo_Cal_AP").Punto(), "CALENT. A.P.", colores::Blanco);
    for (int i = 0; i < 2; ++i) {
        const QRect ap = S("Cal_AP").Caja(i);
        m.Tuberia(
            {QPoint(ap.left() + 4, Linea_Calentadores_Y), QPoint(ap.left() + 4, ap.top() - 6)});
        m.Calentador(ap);
    }
}

// Captions for the readings column, each on the same row as the value Pantalla_Aguas prints at the
// Consigna, Caudal_Alimentacion and Caudal_Condensado places.
void Dibuja_Lecturas(Mimico& m) {
    const QPoint rotulo = S("Rotulo_Lecturas").Punto();
    m.Texto(rotulo, "LECTURAS", colores::Blanco);
    m.Texto(QPoint(rotulo.x(), S("Consigna").Y), "CONSIGNA VEL. B.A.A.", Rotulo);
    m.Texto(QPoint(rotulo.x(), S("Caudal_Alimentacion").Y), "CAUDAL AGUA ALIM.", Rotulo);
    m.Texto(QPoint(rotulo.x(), S("Caudal_Condensado").Y), "CAUDAL CONDENSADO", Rotulo);
}

} // namespace

QImage Dibuja_Fondo_Aguas() {
    QImage fondo = Lienzo_Fondo(Ancho, Alto);
    QPainter pintor(&fondo);
    pintor.setFont(Letra_Mimico(9));
    Mimico m(pintor);
    // Order matters only where shapes overlap: a later section paints over an earlier one.
    Dibuja_Reposicion(m);
    Dibuja_Desgasificador(m);
    Dibuja_Calderin(m);
    Dibuja_Condensador(m);
    Dibuja_Linea_Principal(m);
    Dibuja_Alimentacion(m);
    Dibuja_Lecturas(m);
    return fondo;
}

} // namespace brasalia::ui
