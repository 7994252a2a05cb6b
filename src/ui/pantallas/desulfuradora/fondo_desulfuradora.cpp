/*
 * Paints the fixed part of the desulphurisation mimic into an image of the 522 by 434 layout: gas
 * ducts and stack, the absorber with its water and oxidation air, recirculation and gypsum piping,
 * and the limestone handling along the bottom. Dibuja_Fondo_Desulfuradora opens one painter with
 * the 9-point mimic font and passes one Mimico to four section painters in order, each later one
 * painting over the earlier ones. Positions come from S, which looks a name up in the
 * desulfuradora Sitios table, mixed with fixed pixel coordinates that must stay in step with that
 * table.
 */
#include "ui/pantallas/desulfuradora/fondo_desulfuradora.h"

#include "ui/kit/mimico.h"
#include "ui/kit/pantalla_mimico.h"
#include "ui/pantallas/desulfuradora/disposicion_desulfuradora.h"

namespace brasalia::ui {

namespace {

using desulfuradora::S;

const QColor Rotulo = colores::Chapa_Clara;

void Dibuja_Gases(Mimico& m) {
    QPainter& p = m.Pintor();
    m.Texto(S("Titulo").Punto(), "DESULFURADORA", colores::Blanco);
    const QRect entrada = S("Entrada_Gases").Caja();
    p.fillRect(entrada, colores::Chapa);
    m.Texto(entrada.topLeft() + QPoint(3, 2), "GAS", colores::Negro);
    // The arrow sits 6 px below the inlet box centre, clear of the GAS caption.
    m.Flecha(entrada.center() + QPoint(0, 6), 0, colores::Negro, 16);
    const QRect cambiador = S("Intercambiador").Caja();
    m.Intercambiador(cambiador);
    const QRect torre = S("Absorbedor").Caja();
    // Exchanger to the absorber, absorber top to the stack.
    p.fillRect(cambiador.right() + 1, 62, torre.left() - cambiador.right() - 3, 16, colores::Chapa);
    const Sitio& salida = S("Conducto_Salida");
    // Stack duct: Conducto_Salida gives x 276 and y 70, so the fill runs 210 px from x 278 at y
    // 62, with its arrow at x 381, the duct's middle.
    p.fillRect(salida.X + 2, salida.Y - 8, salida.Ancho, 16, colores::Chapa);
    m.Flecha(QPoint(salida.X + salida.Ancho / 2, salida.Y), 0, colores::Negro, 16);
    m.Chimenea(S("Chimenea").Caja());
    for (int i = 0; i < 2; ++i) {
        const QRect motor = S("Motor_Intercambiador").Caja(i);
        // Drive shaft from the exchanger's bottom to the top of each motor box, through the
        // motor's centre.
        m.Tuberia({QPoint(motor.center().x(), cambiador.bottom()),
                   QPoint(motor.center().x(), motor.top())},
                  colores::Chapa_Clara, 2);
        m.Esfera(S("Aguja_Intercambiador").Punto(i), S("Aguja_Intercambiador").Ancho);
    }
    m.Texto(S("Polvo").Punto(), "POLVO", Rotulo);
    m.Texto(S("SO2").Punto(), "SO2", Rotulo);
}

void Dibuja_Torre(Mimico& m) {
    const QRect torre = S("Absorbedor").Caja();
    const Sitio& ducha = S("Ducha");
    // The two Ducha points give the spray header heights the absorber is drawn with, the same
    // heights the recirculation lines reach in Dibuja_Bombas.
    m.Absorbedor(torre, {ducha.Punto(0).y(), ducha.Punto(1).y()});
    m.Texto(torre.topLeft() + QPoint(6, 70), "ABSORBEDOR", Rotulo);
    // Absorber water from above.
    const QPoint agua = S("C_Mando_Agua").Caja().bottomLeft();
    // The water line drops from 15 px right of the water button's bottom-left corner to 2 px above
    // the tower.
    m.Tuberia({QPoint(agua.x() + 15, agua.y() + 2), QPoint(agua.x() + 15, torre.top() - 2)},
              colores::Azul, 2);
    m.Texto(S("Agua").Punto(), "AGUA", Rotulo);
    // Oxidation air into the sump.
    const QPoint aire = S("Aire").Punto();
    for (int i = 0; i < 2; ++i) {
        const QPoint c = S("Soplante").Punto(i);
        // Each blower pipe starts at the top of its symbol, Ancho above the centre, rises to 14 px
        // above the centre and runs over to the air riser at x 170.
        m.Tuberia({QPoint(c.x(), c.y() - S("Soplante").Ancho), QPoint(c.x(), c.y() - 14),
                   QPoint(aire.x(), c.y() - 14)},
                  colores::Tuberia, 2);
    }
    // The shared riser goes from y 176, 14 px above the first blower, down to y 240 and across to
    // 2 px left of the tower.
    m.Tuberia({QPoint(aire.x(), S("Soplante").Y - 14), aire, QPoint(torre.left() - 2, aire.y())},
              colores::Tuberia, 2);
    m.Texto(QPoint(4, 160), "AIRE OXIDACION", Rotulo);
}

void Dibuja_Bombas(Mimico& m) {
    const QRect torre = S("Absorbedor").Caja();
    // Recirculation: the sump to the pumps, up to both spray headers.
    const int x_subida = 290;
    for (int i = 0; i < 2; ++i) {
        const QPoint b = S("Bomba_Recir").Punto(i);
        // From the sump to each pump, starting 2 px right of the tower and stopping 9 px, the pump
        // radius, short of the pump centre.
        m.Tuberia({QPoint(torre.right() + 2, b.y()), QPoint(b.x() - 9, b.y())}, colores::Tuberia,
                  2);
        m.Tuberia(
            {QPoint(b.x(), b.y() - 9), QPoint(b.x(), b.y() - 14), QPoint(x_subida, b.y() - 14)},
            colores::Tuberia, 2);
        m.Esfera(S("Aguja_Recir").Punto(i), S("Aguja_Recir").Ancho);
        const int y_ducha = S("Ducha").Punto(i).y();
        m.Tuberia({QPoint(x_subida, b.y() - 14), QPoint(x_subida, y_ducha),
                   QPoint(torre.right() - 4, y_ducha)},
                  colores::Tuberia, 2);
    }
    // Gypsum: the sump to the pumps and on to the silo.
    const QRect silo = S("Silo_Yeso").Caja();
    // The gypsum header runs 22 px above the silo top, at y 210.
    const int y_yeso = silo.top() - 22;
    for (int i = 0; i < 2; ++i) {
        const QPoint b = S("Bomba_Yeso").Punto(i);
        // Take-offs are at y 255 for the first pump and 245 for the second, 10 px apart so that
        // the two lines do not overlap.
        m.Tuberia({QPoint(torre.right() + 2, torre.bottom() - 4 - 10 * i),
                   QPoint(b.x(), torre.bottom() - 4 - 10 * i), QPoint(b.x(), b.y() - 9)},
                  colores::Tuberia, 2);
        // Both discharges join at x 340 and rise to y 236, where the common line continues.
        m.Tuberia({QPoint(b.x() + 9, b.y()), QPoint(340, b.y()), QPoint(340, 236)},
                  colores::Tuberia, 2);
    }
    m.Tuberia({QPoint(340, 236), QPoint(340, y_yeso), QPoint(silo.center().x(), y_yeso),
               QPoint(silo.center().x(), silo.top() - 4)},
              colores::Tuberia, 2);
    m.Texto(S("Valor_Silo_Yeso").Caja().topRight() + QPoint(4, 0), "YESO", Rotulo);
    m.Silo(silo);
    m.Pintor().fillRect(S("Carretera_Yeso").Caja(), colores::Chapa);
}

// Limestone road and hopper, the elevator to the silo, the mills, the grinding and slurry tanks,
// and the pumps up into the absorber sump.
void Dibuja_Caliza(Mimico& m) {
    QPainter& p = m.Pintor();
    p.fillRect(S("Carretera_Caliza").Caja(), colores::Chapa);
    m.Tolva(S("Tolva").Caja());
    const QRect silo = S("Silo_Caliza").Caja();
    const QRect elevador = S("Elevador").Caja();
    // The elevator's head drops into the silo.
    m.Tuberia({QPoint(elevador.right(), elevador.top() + 4),
               QPoint(silo.center().x(), elevador.top() + 4),
               QPoint(silo.center().x(), silo.top() - 4)},
              colores::Chapa_Clara, 2);
    m.Silo(silo);
    m.Texto(QPoint(4, 252), "ELEVADORES", Rotulo);
    // Silo to the belt, mills to the grinding tank, on to the slurry tank.
    const QRect molienda = S("Tanque_Molienda").Caja();
    const QRect caliza = S("Tanque_Caliza").Caja();
    for (int i = 0; i < 2; ++i) {
        const QPoint c = S("Molino").Punto(i);
        // Each mill's feed runs from x 182 to 10 px left of the mill centre.
        m.Tuberia({QPoint(c.x() - 10, c.y()), QPoint(182, c.y())}, colores::Chapa_Clara, 2);
    }
    m.Tuberia({QPoint(204, S("Molino").Y - 12), QPoint(molienda.center().x(), S("Molino").Y - 12),
               QPoint(molienda.center().x(), molienda.top() - 2)},
              colores::Tuberia, 2);
    m.Recipiente(molienda.adjusted(-2, -2, 1, 1), 0, colores::Negro);
    m.Recipiente(caliza.adjusted(-2, -2, 1, 1), 0, colores::Negro);
    m.Tuberia({QPoint(molienda.right() + 2, molienda.bottom() - 4),
               QPoint(caliza.left() - 2, molienda.bottom() - 4)},
              colores::Tuberia, 2);
    // Tank captions use the 8-point font; size 9 is restored for the rest of the picture.
    p.setFont(Letra_Mimico(8));
    m.Texto(S("Rotulo_Molienda").Punto(), "MOLIEN.", Rotulo);
    m.Texto(S("Rotulo_Caliza").Punto(), "CALIZA", Rotulo);
    p.setFont(Letra_Mimico(9));
    // The slurry tank to the limestone pumps and up into the absorber sump.
    const QRect torre = S("Absorbedor").Caja();
    for (int i = 0; i < 2; ++i) {
        const QPoint b = S("Bomba_Caliza").Punto(i);
        m.Tuberia({QPoint(caliza.right() + 2, b.y()), QPoint(b.x() - 8, b.y())}, colores::Tuberia,
                  2);
        // Each pump discharge rises to y 356, the height of the common line.
        m.Tuberia({QPoint(b.x(), b.y() - 8), QPoint(b.x(), 356)}, colores::Tuberia, 2);
    }
    // The common line goes left to x 326, up to y 330, across to the tower centre at x 237, and
    // into the sump 2 px below the tower's bottom at 259.
    m.Tuberia({QPoint(340, 356), QPoint(326, 356), QPoint(326, 330),
               QPoint(torre.center().x(), 330), QPoint(torre.center().x(), torre.bottom() + 2)},
              colores::Tuberia, 2);
}

} // namespace

QImage Dibuja_Fondo_Desulfuradora() {
    QImage fondo = Lienzo_Fondo(desulfuradora::Ancho, desulfuradora::Alto);
    QPainter pintor(&fondo);
    pintor.setFont(Letra_Mimico(9));
    Mimico m(pintor);
    // Sections paint in this order, and later ones overlay earlier shapes.
    Dibuja_Gases(m);
    Dibuja_Torre(m);
    Dibuja_Bombas(m);
    Dibuja_Caliza(m);
    return fondo;
}

} // namespace brasalia::ui
