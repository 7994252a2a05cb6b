/*
 * Paints the fixed background of the boiler and fuels screen into one 522 x 434 image.
 * Pantalla_Combustibles passes this function to its base class and draws the live values over the
 * image. Dibuja_Fondo_Combustibles makes the canvas, sets a 9-point mimic font and runs four
 * painters in turn: fuel-oil supply, furnace and burners, the gas-oil side, then the coal mills.
 * Places come from combustibles::Sitios through S. The pipe runs also use fixed pixel lines that
 * meet those places, so moving a place may mean changing those numbers too.
 */
#include "ui/pantallas/combustibles/fondo_combustibles.h"

#include "ui/kit/mimico.h"
#include "ui/kit/pantalla_mimico.h"
#include "ui/kit/tiro_caldera.h"
#include "ui/pantallas/combustibles/disposicion_combustibles.h"

namespace brasalia::ui {

namespace {

using combustibles::S;

QPoint Centro(const QRect& r) {
    return r.center();
}

void Dibuja_Fuel(Mimico& m) {
    const QRect tanque = S("Tanque_Fuel").Caja();
    m.Texto(S("Titulo_Fuel").Punto(), "FUEL", colores::Blanco);
    // The outline is 2 px wider on each side and 4 px taller than the Tanque_Fuel interior, which
    // is the rectangle the screen's level bar fills.
    m.Tanque(tanque.adjusted(-2, -4, 2, 2));
    for (int i = 0; i < 2; ++i) {
        const QPoint bomba = S("Bomba_Fuel").Punto(i);
        // The suction leaves 6 px above the tank bottom and runs along x = 58 to each pump. The
        // shared first segments are drawn once per pump and simply overlap.
        m.Tuberia({QPoint(tanque.right() + 2, tanque.bottom() - 6), QPoint(58, tanque.bottom() - 6),
                   QPoint(58, bomba.y()), bomba});
        m.Esfera(S("Aguja_B_Fuel").Punto(i), S("Aguja_B_Fuel").Ancho);
        const QRect filtro = S("Filtro_Fuel").Caja(i);
        m.Tuberia({QPoint(bomba.x() + 9, bomba.y() - 9), QPoint(128, bomba.y() - 9)});
        // Filter outlets rise to y = 90 and run to x = 170, and the x = 128 collector meets this
        // run. From x = 170 the supply goes down to y = 200 and stops 8 px short of the furnace,
        // at x = 198.
        m.Tuberia({QPoint(Centro(filtro).x(), filtro.top()), QPoint(Centro(filtro).x(), 90),
                   QPoint(170, 90)});
        m.Filtro(filtro, colores::Chapa_Clara);
    }
    m.Tuberia({QPoint(128, 21), QPoint(128, 90)});
    m.Tuberia({QPoint(170, 90), QPoint(170, 200), QPoint(S("Hogar").X - 8, 200)});
    m.Texto(S("Temp_Fuel").Punto() + QPoint(0, -10), "TEMP. FUEL", colores::Chapa_Clara);
    m.Texto(S("Presion_Fuel").Punto() + QPoint(0, -10), "PRES. FUEL", colores::Chapa_Clara);
    // The tanker's road and unloading point.
    const QRect camion = S("Camion_Fuel").Caja();
    // The road runs under the wheels, clear of the texts below.
    m.Pintor().fillRect(0, camion.bottom() + 2, 180, 2, colores::Chapa);
    // The unloading line runs from 2 px above the tanker to 4 px below the tank. With the given
    // places that is x = 30, from y = 146 up to y = 118.
    m.Tuberia({QPoint(30, camion.top() - 2), QPoint(30, tanque.bottom() + 4)}, colores::Chapa, 2);
}

void Dibuja_Caldera(Mimico& m) {
    Dibuja_Hogar_Calderin(m, combustibles::Sitios);
    const QRect hogar = S("Hogar").Caja();
    const char* letras[] = {"A", "B", "C", "D"};
    for (int g = 0; g < 4; ++g) {
        const QPoint letra = S("Letra_Grupo").Punto(g);
        m.Texto(letra, letras[g], QColor(140, 120, 110));
        for (int j = 0; j < 3; ++j) {
            // Both walls take their height from Mechero_Izq.Y. Group g, burner j sits at 44 + 52g
            // + 14j, so g = 1, j = 2 gives 124. Each mark is drawn 2 px lower and 4 px outside the
            // furnace edges.
            const int y =
                S("Mechero_Izq").Y + g * combustibles::Paso_Grupo + j * combustibles::Paso_Mechero;
            m.Quemador(QPoint(hogar.left() - 4, y + 2), true);
            m.Quemador(QPoint(hogar.right() + 4, y + 2), false);
        }
    }
}

void Dibuja_Derecha(Mimico& m) {
    QPainter& p = m.Pintor();
    Dibuja_Escalas_Caldera(m, combustibles::Sitios);
    m.Texto(S("Titulo_Gasoil").Punto(), "GASOIL", colores::Blanco);
    const QRect tanque = S("Tanque_Gasoil").Caja();
    m.Tanque(tanque.adjusted(-2, -4, 2, 2));
    for (int i = 0; i < 2; ++i) {
        const QPoint bomba = S("Bomba_Gasoil").Punto(i);
        m.Esfera(S("Aguja_B_Gasoil").Punto(i), S("Aguja_B_Gasoil").Ancho);
        m.Tuberia({QPoint(tanque.left() - 2, tanque.bottom() - 6), QPoint(466, tanque.bottom() - 6),
                   QPoint(466, 160), QPoint(356, 160), QPoint(356, bomba.y()), bomba});
    }
    // From the pumps' junction at (356, 160) the gas-oil supply climbs x = 340 to y = 32 and
    // enters 8 px right of the furnace.
    m.Tuberia({QPoint(356, 160), QPoint(340, 160), QPoint(340, 32),
               QPoint(S("Hogar").Caja().right() + 8, 32)});
    const QRect camion = S("Camion_Gasoil").Caja();
    p.fillRect(420, camion.bottom() + 2, combustibles::Ancho - 420, 2, colores::Chapa);
}

void Dibuja_Molinos(Mimico& m) {
    QPainter& p = m.Pintor();
    const char* nombres[] = {"MOLINO A", "MOLINO B", "MOLINO C", "MOLINO D"};
    for (int i = 0; i < 4; ++i) {
        const QRect tolva = S("Tolva").Caja(i);
        m.Tolva(tolva.adjusted(-2, -2, 2, 8));
        const QRect nivel = S("Nivel_Molino").Caja(i);
        const QRect temperatura = S("Temp_Alimentador").Caja(i);
        const QPoint molino = S("Molino").Punto(i);
        // The chute starts 8 px below the level interior, where the enlarged hopper outline ends.
        // It runs down to y = 368, then across and up into the bottom of the mill level bar.
        m.Tuberia({QPoint(tolva.center().x(), tolva.bottom() + 8), QPoint(tolva.center().x(), 368),
                   QPoint(nivel.center().x(), 368), QPoint(nivel.center().x(), nivel.bottom() + 2)},
                  colores::Chapa, 2);
        p.setPen(QPen(colores::Chapa_Clara, 1));
        p.setBrush(colores::Negro);
        p.drawRect(nivel.adjusted(-1, -1, 0, 0));
        p.drawRect(temperatura.adjusted(-1, -1, 0, 0));
        m.Esfera(S("Aguja_Molino").Punto(i), S("Aguja_Molino").Ancho);
        m.Texto(QPoint(molino.x() - 24, 266), nombres[i], colores::Blanco);
        const QPoint rotulos = S("Rotulos_Molino").Punto(i);
        m.Texto(rotulos, "ALIM.", colores::Chapa_Clara);
        m.Texto(rotulos + QPoint(34, 0), "AIRE", colores::Chapa_Clara);
        // Light plates under the black count of stops and the blue running time.
        p.fillRect(S("Paradas_Molino").Caja(i), QColor(200, 200, 200));
        p.fillRect(S("Marcha_Molino").Caja(i), QColor(200, 200, 200));
    }
}

} // namespace

QImage Dibuja_Fondo_Combustibles() {
    QImage fondo = Lienzo_Fondo(combustibles::Ancho, combustibles::Alto);
    QPainter pintor(&fondo);
    pintor.setFont(Letra_Mimico(9));
    Mimico m(pintor);
    Dibuja_Fuel(m);
    Dibuja_Caldera(m);
    Dibuja_Derecha(m);
    Dibuja_Molinos(m);
    return fondo;
}

} // namespace brasalia::ui
