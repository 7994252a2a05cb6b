/*
 * Draws the boiler shared by screens, with each place looked up by name in the screen's layout
 * table. Dibuja_Hogar_Calderin and Dibuja_Escalas_Caldera paint the fixed parts;
 * Dibuja_Lecturas_Caldera paints the live values over them, in order: drum level, draught, leak
 * bar and soot-blowing notice. The leak bar reads from the caller's random generator.
 */
#include "ui/kit/tiro_caldera.h"

#include "base/nombres.h"
#include "base/numerico.h"
#include "store/planta.h"
#include "ui/kit/mimico.h"

#include <algorithm>

namespace brasalia::ui {

namespace {

void Dibuja_Tiro(Mimico& m, const Planta& p, QPoint valor, QPoint centro) {
    m.Texto(valor, QString::number(p.Tiro_Ventiladores()) + " %", colores::Cian);
    // The deviation is clamped to -10..10: fans at 60 and demand at 55 give 5, so the 3-pixel mark
    // covers centro.x + 9 to + 11, inside the ±22 scale line.
    const int desvio = std::clamp<int>(
        CInt(static_cast<double>(p.Tiro_Ventiladores()) - static_cast<double>(p.Tiro_Demandado())),
        -10, 10);
    m.Pintor().fillRect(centro.x() + 2 * desvio - 1, centro.y() - 4, 3, 9, colores::Rojo);
}

int Fugas_Caldera(const Planta& p) {
    // While soot blowing the leak value is 100.
    if (p.Soplando != 0) {
        return 100;
    }
    const double sin_fugas = static_cast<double>(p.Pasos_Por_Segundo) * 2700;
    // Falls from 100 as Tiempo_Fugas grows, never below 0: at 10 ticks a second, Tiempo_Fugas
    // 13500 gives 100 - 1350000/27000 = 50.
    return std::max(0, static_cast<int>(CLng(100 - p.Tiempo_Fugas * 100 / sin_fugas)));
}

void Dibuja_Fugas(Mimico& m, const Planta& p, const QRect& barra, std::minstd_rand& azar) {
    // The bar is hidden unless Variables[1] exceeds 5; a NaN value also hides it.
    if (!(p.Variables[1].Valor > 5)) {
        return;
    }
    int v = Fugas_Caldera(p);
    // Values above 5 are replaced by a random one drawn from r * v plus one, so the bar flickers;
    // 5 or less stays steady.
    if (v > 5) {
        const double r = std::uniform_real_distribution<double>(0.0, 1.0)(azar);
        v = static_cast<int>(Int(r * v)) + 1;
    }
    // 41 pixels at 100; the height is clamped to the bar's own height.
    const int alto = std::clamp<int>(CInt(v * 41 / 100.0), 0, barra.height());
    if (alto > 0) {
        m.Pintor().fillRect(barra.left(), barra.bottom() - alto + 1, barra.width(), alto,
                            colores::Rojo);
    }
}

void Dibuja_Escala_Fugas(Mimico& m, const QRect& barra) {
    QPainter& p = m.Pintor();
    p.fillRect(barra, QColor(200, 200, 200));
    p.setPen(QPen(colores::Negro, 1));
    // A tick every 5 pixels, from the bottom up.
    for (int y = barra.bottom(); y >= barra.top(); y -= 5) {
        p.drawLine(barra.left(), y, barra.right(), y);
    }
}

void Dibuja_Soplando(Mimico& m, const Planta& p, QPoint donde) {
    if (p.Soplando != 0 && p.Parpadeo != 0) {
        m.Texto(donde, "SOPLANDO", colores::Amarillo);
    }
}

} // namespace

void Dibuja_Hogar_Calderin(Mimico& m, std::span<const Sitio> tabla) {
    QPainter& p = m.Pintor();
    const QRect hogar = Busca_Sitio(tabla, "Hogar").Caja();
    const QRect calderin = Busca_Sitio(tabla, "Calderin").Caja();
    // The furnace is drawn dark with a light 2-pixel edge before the drum, so the drum lies over
    // it where they meet.
    p.setPen(QPen(colores::Chapa_Clara, 2));
    p.setBrush(QColor(40, 24, 20));
    p.drawRect(hogar);
    p.setBrush(colores::Chapa);
    p.drawRoundedRect(calderin, 7, 7);
    // Each riser runs from the drum's bottom to the furnace's top, 10 pixels in from that side.
    m.Tuberia(
        {QPoint(calderin.left() + 10, calderin.bottom()), QPoint(hogar.left() + 10, hogar.top())});
    m.Tuberia({QPoint(calderin.right() - 10, calderin.bottom()),
               QPoint(hogar.right() - 10, hogar.top())});
    const QRect paredes = Busca_Sitio(tabla, "Paredes_Hogar").Caja();
    p.setPen(QPen(QColor(70, 60, 60), 1));
    for (int x = paredes.left(); x <= paredes.right(); x += 6) {
        p.drawLine(x, paredes.top(), x, paredes.bottom());
    }
}

void Dibuja_Escalas_Caldera(Mimico& m, std::span<const Sitio> tabla) {
    QPainter& p = m.Pintor();
    const QRect nivel = Busca_Sitio(tabla, "Nivel_Calderin").Caja();
    p.setPen(QPen(colores::Amarillo, 1));
    p.setBrush(Qt::NoBrush);
    // The frame is grown one pixel at the top and left around the gauge box.
    p.drawRect(nivel.adjusted(-1, -1, 0, 0));
    m.Texto(Busca_Sitio(tabla, "Rotulo_Tiro").Punto(), "TIRO", colores::Chapa_Clara);
    const QPoint desvio = Busca_Sitio(tabla, "Desvio_Tiro").Punto();
    p.setPen(QPen(colores::Chapa_Clara, 1));
    // The scale line spans 22 pixels either side of the centre, with a short white tick marking
    // zero deviation.
    p.drawLine(desvio.x() - 22, desvio.y(), desvio.x() + 22, desvio.y());
    p.setPen(QPen(colores::Blanco, 1));
    p.drawLine(desvio.x(), desvio.y() - 3, desvio.x(), desvio.y() + 3);
    Dibuja_Escala_Fugas(m, Busca_Sitio(tabla, "Fugas").Caja());
    m.Texto(Busca_Sitio(tabla, "Rotulo_Fugas").Punto(), "FUGAS", colores::Chapa_Clara);
}

void Dibuja_Lecturas_Caldera(Mimico& m, const Planta& p, std::span<const Sitio> tabla,
                             std::minstd_rand& azar) {
    // The level is drawn into the same Nivel_Calderin box that Dibuja_Escalas_Caldera framed.
    m.Nivel(Busca_Sitio(tabla, "Nivel_Calderin").Caja(), p.Variables[var::Nivel_Calderin].Valor,
            colores::Azul_Claro);
    Dibuja_Tiro(m, p, Busca_Sitio(tabla, "Tiro").Punto(),
                Busca_Sitio(tabla, "Desvio_Tiro").Punto());
    Dibuja_Fugas(m, p, Busca_Sitio(tabla, "Fugas").Caja(), azar);
    Dibuja_Soplando(m, p, Busca_Sitio(tabla, "Soplando").Punto());
}

} // namespace brasalia::ui
