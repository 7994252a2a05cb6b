/*
 * Paints the fixed picture of the turbine and generator screen once into an image: labels, pipes
 * and the static symbols of the seal oil, generator, hydrogen, turbine oil and stator water
 * sections. Every position comes from the layout table through S, so moving a site there moves its
 * pipes with it. Within each section painter, pipes are laid before the symbol they end at, so the
 * symbol covers the pipe end. Pumps, values and buttons are left to the live layer.
 */
#include "ui/pantallas/alternador/fondo_alterna.h"

#include "ui/kit/mimico.h"
#include "ui/kit/pantalla_mimico.h"
#include "ui/pantallas/alternador/disposicion_alterna.h"

namespace brasalia::ui {

namespace {

using alterna::S;

// Line colours by fluid: Aceite for oil, Agua for water and Gas for hydrogen; Rotulo colours the
// captions.
const QColor Rotulo = colores::Chapa_Clara;
const QColor Aceite(150, 120, 40);
const QColor Agua(40, 90, 170);
const QColor Gas(120, 160, 120);

// Centre of a site's box, the same box the screen gives its button of that name, so a line drawn
// through this point passes under the button.
QPoint Centro(std::string_view sitio) {
    return S(sitio).Caja().center();
}

// Writes a caption dy pixels off the site's point; the default -11 lifts it above the value there,
// e.g. Temp_AT at (114, 244) gets its caption at y 233.
void Etiqueta(Mimico& m, std::string_view sitio, const char* texto, int dy = -11) {
    m.Texto(S(sitio).Punto() + QPoint(0, dy), texto, Rotulo);
}

void Cierres(Mimico& m) {
    m.Texto(S("Titulo_Cierres").Punto(), "ACEITE DE CIERRES", colores::Blanco);
    m.Texto(S("Rotulo_Aire").Punto(), "+ AIRE", Rotulo);
    m.Texto(S("Rotulo_H2").Punto(), "+ H2", Rotulo);
    m.Texto(S("Rotulo_Vacio").Punto(), "VACIO", Rotulo);
    // Every pump feeds one header to the shaft seals.
    const QPoint colector = S("Colector_Cierres").Punto();
    // The shared header runs 6 px below the collector point, at y 34.
    const int y = colector.y() + 6;
    for (int i = 0; i < 2; ++i) {
        // Each pipe leaves nine pixels left of the pump centre, the radius the live layer draws
        // pumps with. Air pumps return along x 8 and hydrogen-side pumps along x 130.
        const QPoint aire = S("Bomba_Aire").Punto(i);
        m.Tuberia({QPoint(aire.x() - 9, aire.y()), QPoint(8, aire.y()), QPoint(8, y)}, Aceite);
        const QPoint h2 = S("Bomba_H2").Punto(i);
        m.Tuberia({QPoint(h2.x() - 9, h2.y()), QPoint(130, h2.y()), QPoint(130, y)}, Aceite);
        // Only the backing of each air pump's gauge is fixed here; the needle is drawn at the same
        // point each refresh.
        m.Esfera(S("Aguja_B_Aire").Punto(i), S("Aguja_B_Aire").Ancho);
    }
    const QPoint vacio = S("Bomba_Vacio").Punto();
    m.Tuberia({QPoint(vacio.x() - 9, vacio.y()), QPoint(130, vacio.y()), QPoint(130, y)}, Aceite);
    const QRect alternador = S("Alternador").Caja();
    // From the header the oil runs right to the collector at x 206, down to the generator's
    // mid-height (75 for its 48..103 box), and stops 10 px short of its left side.
    m.Tuberia({QPoint(8, y), QPoint(colector.x(), y), QPoint(colector.x(), alternador.center().y()),
               QPoint(alternador.left() - 10, alternador.center().y())},
              Aceite);
}

void Alternador(Mimico& m) {
    const QRect alternador = S("Alternador").Caja();
    m.Texto(S("Titulo_Alternador").Punto(), "ALTERNADOR", colores::Blanco);
    // The hydrogen vent over the casing, through its purge valve.
    const QPoint purga = Centro("C_VP_TAL");
    // The vent rises at the purge button's centre x (333) from the casing top to y 6, and is laid
    // before Generador so the casing covers its lower end.
    m.Tuberia({QPoint(purga.x(), alternador.top()), QPoint(purga.x(), 6)}, Gas, 2);
    m.Generador(alternador);
    QPainter& p = m.Pintor();
    p.fillRect(S("Presion_H2").Caja(), Placa_Alterna);
    p.fillRect(S("Temp_H2").Caja(), Placa_Alterna);
    m.Texto(S("Presion_H2").Punto() + QPoint(0, 16), "PRESION H2", Rotulo);
    m.Texto(S("Temp_H2").Punto() + QPoint(0, 16), "TEMP. H2", Rotulo);
}

void Hidrogeno(Mimico& m) {
    m.Texto(S("Titulo_Hidrogeno").Punto(), "BOTELLAS H2", colores::Blanco);
    const QRect botellas = S("Botellas").Caja();
    const QRect alternador = S("Alternador").Caja();
    const QPoint aporte = Centro("C_VH2_TAL");
    // Supply leaves the bottles' left side at mid-height (y 40), runs across to the supply valve's
    // x (391), then down and into the generator's right side 14 px above its bottom.
    m.Tuberia({QPoint(botellas.left(), botellas.center().y()),
               QPoint(aporte.x(), botellas.center().y()),
               QPoint(aporte.x(), alternador.bottom() - 14),
               QPoint(alternador.right(), alternador.bottom() - 14)},
              Gas, 2);
    // The line down to the stator water tank's cushion.
    const QRect tanque = S("Tanque_AE").Caja();
    const int x = Centro("C_VH2_TAQ").x();
    // This line ends on the tank's right side 10 px below its top; the tank is painted later in
    // Agua_Estator and covers that end.
    m.Tuberia({QPoint(botellas.right() - 2, botellas.bottom()), QPoint(x, botellas.bottom()),
               QPoint(x, tanque.top() + 10), QPoint(tanque.right(), tanque.top() + 10)},
              Gas, 2);
    // The truck's hose.
    const QRect camion = S("Camion_H2").Caja();
    // Hose and road stay fixed while the truck's x comes from the plant on each refresh.
    m.Tuberia({QPoint(498, camion.top() + 4), QPoint(498, botellas.bottom())}, colores::Chapa, 2);
    m.Botellas(botellas, 6);
    m.Pintor().fillRect(S("Valor_Botellas").Caja(), Placa_Alterna);
    m.Pintor().fillRect(400, camion.bottom() + 2, alterna::Ancho - 400, 2, colores::Chapa);
}

void Aceite_Turbina(Mimico& m) {
    m.Texto(S("Titulo_Aceite").Punto(), "ACEITE TURBINA", colores::Blanco);
    const QRect f0 = S("Filtro_AT").Caja(0);
    const QRect f1 = S("Filtro_AT").Caja(1);
    m.Tuberia({QPoint(4, f0.top() - 6), QPoint(f1.right() + 20, f0.top() - 6)}, Aceite);
    for (const QRect& f : {f0, f1}) {
        m.Tuberia({QPoint(f.center().x(), f.top() - 6), QPoint(f.center().x(), f.top())}, Aceite);
        m.Filtro(f, colores::Chapa_Clara);
    }
    Etiqueta(m, "Presion_AT", "PRESION");
    Etiqueta(m, "Temp_AT", "TEMPERATURA");
    Etiqueta(m, "C_Temp_AT", "REFRIGERANTE");
}

void Agua_Estator(Mimico& m) {
    m.Texto(S("Titulo_Estator").Punto(), "AGUA DEL ESTATOR", colores::Blanco);
    const QRect tanque = S("Tanque_AE").Caja();
    // From the tank to both pumps, and from the pumps through the filters.
    const int y = S("Titulo_Estator").Y + 14;
    const int x_bajada = S("Bomba_AE").X - 14;
    const int x_subida = S("Subida_AE").X;
    // The tank outlet climbs at x 356 to y 204, runs left to x 222 and drops to y 276, the second
    // pump's row (pump Y 226 plus its step of 50).
    m.Tuberia({QPoint(tanque.left(), tanque.bottom() - 8), QPoint(x_subida, tanque.bottom() - 8),
               QPoint(x_subida, y), QPoint(x_bajada, y),
               QPoint(x_bajada, S("Bomba_AE").Y + S("Bomba_AE").Dy)},
              Agua);
    for (int i = 0; i < 2; ++i) {
        const QPoint b = S("Bomba_AE").Punto(i);
        m.Tuberia({QPoint(x_bajada, b.y()), QPoint(b.x() - 9, b.y())}, Agua);
        m.Esfera(S("Aguja_B_AE").Punto(i), S("Aguja_B_AE").Ancho);
    }
    const QRect f0 = S("Filtro_AE").Caja(0);
    const QRect f1 = S("Filtro_AE").Caja(1);
    const int y_filtros = f0.top() - 8;
    const QPoint b1 = S("Bomba_AE").Punto(1);
    // Only the second pump's outlet is drawn. It starts at the bottom of its radius-9 symbol and
    // runs down to 8 px over the filters, then across to the second filter's centre.
    m.Tuberia(
        {QPoint(b1.x(), b1.y() + 9), QPoint(b1.x(), y_filtros), QPoint(f1.center().x(), y_filtros)},
        Agua);
    for (const QRect& f : {f0, f1}) {
        m.Tuberia({QPoint(f.center().x(), y_filtros), QPoint(f.center().x(), f.top())}, Agua);
        m.Filtro(f, colores::Chapa_Clara);
    }
    // Make-up in from the left, the hydrogen vent on top, the drain below.
    const QRect reposicion = S("C_VAC_AE").Caja();
    m.Tuberia({QPoint(reposicion.left() - 12, reposicion.center().y()),
               QPoint(tanque.left(), reposicion.center().y())},
              Agua);
    m.Texto(S("Reposicion").Punto(), "REPOSICION", Rotulo);
    const QPoint venteo = Centro("C_VP_TAQ");
    // The vent and drain each run 12 px past their valve's centre, so each line passes through its
    // button.
    m.Tuberia({QPoint(venteo.x(), tanque.top()), QPoint(venteo.x(), venteo.y() - 12)}, Gas, 2);
    const QPoint purga = Centro("C_VP_AE");
    m.Tuberia({QPoint(purga.x(), tanque.bottom()), QPoint(purga.x(), purga.y() + 12)}, Agua);
    m.Recipiente(tanque, 0, Agua);
    m.Pintor().fillRect(S("Valor_Tanque_AE").Caja(), Placa_Alterna);
    m.Pintor().fillRect(S("Presion_Tanque_AE").Caja(), Placa_Alterna);
    Etiqueta(m, "Valor_Tanque_AE", "NIVEL");
    Etiqueta(m, "Presion_Tanque_AE", "PRES. H2 TANQUE");
    Etiqueta(m, "Presion_AE", "PRESION");
    Etiqueta(m, "Temp_AE", "TEMPERATURA");
    Etiqueta(m, "C_Temp_AE", "REFRIGERANTE");
}

} // namespace

QImage Dibuja_Fondo_Alterna() {
    QImage fondo = Lienzo_Fondo(alterna::Ancho, alterna::Alto);
    QPainter pintor(&fondo);
    pintor.setFont(Letra_Mimico(9));
    Mimico m(pintor);
    Cierres(m);
    Alternador(m);
    Hidrogeno(m);
    Aceite_Turbina(m);
    Agua_Estator(m);
    return fondo;
}

} // namespace brasalia::ui
