/*
 * Paints the water laboratory's fixed background once into an image of the 522 x 434 picture area:
 * road, tanks, pipe runs, clarifier, filters and demineraliser columns, with their titles.
 * Dibuja_Fondo_Laboratorio runs four painters in order on one Mimico with a 9-point font, each
 * following the water through one stretch of the plant. Every coordinate comes from the places and
 * line constants of disposicion_laboratorio.h. The filter and column loops take their counts from
 * Numero_Filtros_Monovalve and Numero_Columnas, so the layout's steps of 70 and 44 pixels must
 * leave room for that many.
 */
#include "ui/pantallas/laboratorio/fondo_laboratorio.h"

#include "plant/laboratorio/laboratorio.h"
#include "ui/kit/mimico.h"
#include "ui/kit/pantalla_mimico.h"
#include "ui/pantallas/laboratorio/disposicion_laboratorio.h"

namespace brasalia::ui {

namespace {

using namespace laboratorio;

// The lighter plate colour sets the auxiliary make-up label apart from the white titles.
const QColor Rotulo = colores::Chapa_Clara;

// Water comes in by road into the raw-water tank and is pumped up to the clarifier.
void Dibuja_Entrada(Mimico& m) {
    QPainter& p = m.Pintor();
    // The road runs from the left edge to 6 pixels short of the raw tank, here 88 pixels wide and
    // 3 high.
    p.fillRect(0, Linea_Carretera_Y, S("Tanque_Agua_Bruta").X - 6, 3, colores::Chapa);
    const QRect bruta = S("Tanque_Agua_Bruta").Caja();
    m.Texto(S("Titulo_Bruta").Punto(), "AGUA BRUTA", colores::Blanco);
    // The shell is drawn 2 pixels outside the interior on the sides and bottom and 4 above it,
    // leaving the interior rectangle free for the level bar.
    m.Tanque(bruta.adjusted(-2, -4, 2, 2));
    // The truck's hose goes in at the tank's foot.
    m.Tuberia({QPoint(bruta.left() - 10, bruta.bottom() - 20),
               QPoint(bruta.left() - 3, bruta.bottom() - 20)});
    // The outlet leaves 8 pixels above the tank's floor: with a bottom of 217 it runs at y 209
    // from x 136 to the riser at x 150, then down to the first pump's row at 146.
    m.Tuberia({QPoint(bruta.right() + 3, bruta.bottom() - 8),
               QPoint(Linea_Dulce_X, bruta.bottom() - 8),
               QPoint(Linea_Dulce_X, S("Bomba_Dulce").Y)});
    m.Texto(S("Titulo_Dulce").Punto(), "B. AGUA DULCE", colores::Blanco);
    // Each of the two pumps takes water off the riser at its own row and discharges from 6 pixels
    // right of its point and 9 above it, up to the common line at y 128.
    for (int i = 0; i < 2; ++i) {
        const QPoint bomba = S("Bomba_Dulce").Punto(i);
        m.Tuberia({QPoint(Linea_Dulce_X, bomba.y()), QPoint(bomba.x() - 8, bomba.y())});
        m.Tuberia({QPoint(bomba.x() + 6, bomba.y() - 9), QPoint(bomba.x() + 6, Linea_Impulsion_Y)});
    }
    const QRect decantador = S("Decantador").Caja();
    // The common discharge starts above the first pump's x + 6, runs right to x 222, climbs to y
    // 36 (8 pixels below the clarifier's top), and ends 3 pixels short of its left side.
    m.Tuberia({QPoint(S("Bomba_Dulce").X + 6, Linea_Impulsion_Y),
               QPoint(Linea_Decantador_X, Linea_Impulsion_Y),
               QPoint(Linea_Decantador_X, decantador.top() + 8),
               QPoint(decantador.left() - 3, decantador.top() + 8)});
}

// The clarifier overflows into the clarified water, which rises to the filters.
void Dibuja_Decantador(Mimico& m) {
    const QRect decantador = S("Decantador").Caja();
    const QRect decantada = S("Agua_Decantada").Caja();
    m.Texto(S("Titulo_Decantador").Punto(), "DECANTADOR", colores::Blanco);
    m.Texto(S("Titulo_Decantada").Punto(), "DECANTADA", colores::Blanco);
    // The overflow leaves 4 pixels below the clarifier's top, drops at x 296, and enters the
    // clarified vessel from the right 6 pixels below its top, at y 132.
    m.Tuberia({QPoint(decantador.right() + 4, decantador.top() + 4),
               QPoint(Linea_Rebose_X, decantador.top() + 4),
               QPoint(Linea_Rebose_X, decantada.top() + 6),
               QPoint(decantada.right() + 3, decantada.top() + 6)});
    // The outlet leaves 6 pixels above the clarified vessel's floor, climbs at x 304 to y 18 and
    // runs along to the last filter's centre, so every filter's feed drawn below meets it.
    m.Tuberia({QPoint(decantada.right() + 3, decantada.bottom() - 6),
               QPoint(Linea_Subida_X, decantada.bottom() - 6),
               QPoint(Linea_Subida_X, Linea_Decantada_Y),
               QPoint(S("Filtro_Monovalve").Caja(Numero_Filtros_Monovalve - 1).center().x(),
                      Linea_Decantada_Y)});
    m.Decantador(decantador);
    m.Recipiente(decantada.adjusted(-2, -2, 1, 1), 0, colores::Azul);
}

// Three filters pass the clarified water down into the filtered-water tank.
void Dibuja_Filtros(Mimico& m) {
    m.Texto(S("Titulo_Filtros").Punto(), "FILTROS MONOVALVULA", colores::Blanco);
    const QRect filtrada = S("Tanque_Agua_Filtrada").Caja();
    // The drop into the filtered tank is at its centre, x 184, and stops at y 256, 6 pixels above
    // its top.
    const int bajada = filtrada.center().x();
    // The header starts at the last filter's outlet, 8 pixels past its right edge, so every outlet
    // in the loop below joins it.
    const int ultimo = S("Filtro_Monovalve").Caja(Numero_Filtros_Monovalve - 1).right() + 8;
    m.Tuberia({QPoint(ultimo, Linea_Filtrada_Y), QPoint(bajada, Linea_Filtrada_Y),
               QPoint(bajada, filtrada.top() - 6)});
    for (int f = 0; f < Numero_Filtros_Monovalve; ++f) {
        const QRect filtro = S("Filtro_Monovalve").Caja(f);
        // Each filter is fed down from the clarified-water line to 6 pixels above its top.
        m.Tuberia({QPoint(filtro.center().x(), Linea_Decantada_Y),
                   QPoint(filtro.center().x(), filtro.top() - 6)});
        // Example for the first filter, whose box spans x 320 to 343 with its bottom at 109: the
        // outlet leaves at y 103 from x 346, turns at x 351 and drops to y 214.
        const int salida = filtro.right() + 8;
        m.Tuberia({QPoint(filtro.right() + 3, filtro.bottom() - 6),
                   QPoint(salida, filtro.bottom() - 6), QPoint(salida, Linea_Filtrada_Y)});
        m.Columna(filtro);
    }
}

// The filtered water is pumped through the columns into the make-up tank; drained
// water goes to the effluent tank.
void Dibuja_Salida(Mimico& m) {
    const QRect filtrada = S("Tanque_Agua_Filtrada").Caja();
    m.Texto(S("Titulo_Filtrada").Punto(), "AGUA FILTRADA", colores::Blanco);
    m.Tanque(filtrada.adjusted(-2, -4, 2, 2));
    // Suction leaves at y 363, 8 pixels above the filtered tank's floor, runs to x 240, and goes
    // down to the first pump's row at 318.
    const int aspiracion = filtrada.bottom() - 8;
    m.Tuberia({QPoint(filtrada.right() + 3, aspiracion), QPoint(Linea_Aspiracion_X, aspiracion),
               QPoint(Linea_Aspiracion_X, S("Bomba_Filtrada").Y)});
    m.Texto(S("Titulo_B_Filtrada").Punto(), "B. FILTRADA", colores::Blanco);
    // The pumps share one discharge at the first pump's x + 6, which is 264. It rises from y 309
    // to the columns' feed line at 282 and runs to the last column's centre.
    const int impulsion = S("Bomba_Filtrada").X + 6;
    for (int i = 0; i < 2; ++i) {
        const QPoint bomba = S("Bomba_Filtrada").Punto(i);
        m.Tuberia({QPoint(Linea_Aspiracion_X, bomba.y()), QPoint(bomba.x() - 8, bomba.y())});
    }
    const QRect ultima = S("Columna").Caja(Numero_Columnas - 1);
    m.Tuberia({QPoint(impulsion, S("Bomba_Filtrada").Y - 9), QPoint(impulsion, Linea_Columnas_Y),
               QPoint(ultima.center().x(), Linea_Columnas_Y)});
    m.Texto(S("Titulo_Desmineralizador").Punto(), "DESMINERALIZADOR", colores::Blanco);
    const QRect reposicion = S("Tanque_Reposicion").Caja();
    const QRect efluentes = S("Tanque_Efluentes").Caja();
    // The outlet header starts at x 328, 14 pixels left of the first column's centre, and both the
    // make-up run and the drain run below share it.
    const int primera = S("Columna").Caja(0).center().x() - 14;
    // It runs at y 390 to the make-up tank's centre, x 487, and rises to y 363, 8 pixels below the
    // tank's floor.
    m.Tuberia({QPoint(primera, Linea_Salida_Y), QPoint(reposicion.center().x(), Linea_Salida_Y),
               QPoint(reposicion.center().x(), reposicion.bottom() + 8)});
    // The drain drops from the header's start to y 428, runs left to x 96, and rises to the
    // effluent tank's middle height, y 351, entering at x 80, 3 pixels right of its side.
    m.Tuberia({QPoint(primera, Linea_Salida_Y), QPoint(primera, Linea_Efluentes_Y),
               QPoint(Linea_Efluentes_X, Linea_Efluentes_Y),
               QPoint(Linea_Efluentes_X, efluentes.center().y()),
               QPoint(efluentes.right() + 3, efluentes.center().y())});
    // Each column takes water from the feed line at 282 down to 6 pixels above its top, and drains
    // from 6 pixels below its bottom to the outlet header at 390. For column 0 that is x 342,
    // draining from y 377 down.
    for (int c = 0; c < Numero_Columnas; ++c) {
        const QRect columna = S("Columna").Caja(c);
        m.Tuberia({QPoint(columna.center().x(), Linea_Columnas_Y),
                   QPoint(columna.center().x(), columna.top() - 6)});
        m.Tuberia({QPoint(columna.center().x(), columna.bottom() + 6),
                   QPoint(columna.center().x(), Linea_Salida_Y)});
        m.Columna(columna);
    }
    m.Texto(S("Titulo_Reposicion").Punto(), "REPOSICION", colores::Blanco);
    m.Tanque(reposicion.adjusted(-2, -4, 2, 2));
    m.Texto(S("Titulo_Efluentes").Punto(), "EFLUENTES", colores::Blanco);
    m.Recipiente(efluentes.adjusted(-2, -2, 1, 1), 0, colores::Azul);
    m.Texto(S("Aporte_Refrig").Punto(), "APORTE R. AUX.", Rotulo);
}

} // namespace

QImage Dibuja_Fondo_Laboratorio() {
    QImage fondo = Lienzo_Fondo(Ancho, Alto);
    QPainter pintor(&fondo);
    // The font is set before the Mimico is made, so every title of the four stretches prints in
    // the 9-point mimic font.
    pintor.setFont(Letra_Mimico(9));
    Mimico m(pintor);
    Dibuja_Entrada(m);
    Dibuja_Decantador(m);
    Dibuja_Filtros(m);
    Dibuja_Salida(m);
    return fondo;
}

} // namespace brasalia::ui
