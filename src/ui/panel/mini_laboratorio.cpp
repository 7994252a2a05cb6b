/*
 * Draws small copies of laboratory figures through a Mimico: the monovalve filters with their
 * levels and filtering lamps, and the raw and filtered water tanks.
 */
#include "ui/panel/mini_laboratorio.h"

#include "base/nombres.h"
#include "base/numerico.h"
#include "plant/laboratorio/laboratorio.h"
#include "store/planta.h"
#include "ui/kit/mimico.h"
#include "ui/kit/textos_mimico.h"

namespace brasalia::ui {

namespace {

// A tank with its level bar, as on the laboratory screen.
void Tanque(Mimico& m, const QRect& interior, double nivel) {
    // The tank's outline is 2 pixels wider on each side, 4 above and 2 below the level area.
    m.Tanque(interior.adjusted(-2, -4, 2, 2));
    m.Nivel(interior, nivel, colores::Azul);
}

} // namespace

void Dibuja_Mini_Filtros(Mimico& m, const Planta& p) {
    m.Texto(QPoint(2, 0), "FILTROS MONOVALVULA", colores::Blanco);
    for (int f = 0; f < Numero_Filtros_Monovalve; ++f) {
        const Columna& filtro = p.Filtros_Monovalve[static_cast<size_t>(f)];
        // Filters stand 44 pixels apart: filter 1 starts at x 54.
        const QRect interior(10 + 44 * f, 26, 14, 28);
        m.Columna(interior);
        m.Nivel(interior, filtro.Nivel, colores::Azul);
        const int x = interior.right() + 5;
        m.Texto(QPoint(x, 24), Num(filtro.Nivel, "0"), colores::Blanco);
        // The lamp's colour reflects whether the filter is filtering.
        m.Lampara(QPoint(x + 4, 44), Color_Estado(p, filtro.Estado == Filtro_Filtrando), 3);
    }
}

void Dibuja_Mini_Tanques_Agua(Mimico& m, const Planta& p) {
    const float bruta = p.Variables[var::Nivel_Tanque_Agua_Dulce].Valor;
    const float filtrada = p.Variables[var::Nivel_Tanque_Agua_Filtrada].Valor;
    m.Texto(QPoint(4, 0), "BRUTA", colores::Blanco);
    Tanque(m, QRect(8, 18, 28, 44), bruta);
    // A raw-water level of 25 or less is written in red.
    m.Texto(QPoint(40, 22), Num(bruta, "0.0"), bruta > 25 ? colores::Blanco : colores::Rojo);
    // Right-aligned at 135, just past the filtered tank's outline, which ends at 133.
    m.Texto_Derecha(135, 0, QStringLiteral("FILTRADA"), colores::Blanco);
    Tanque(m, QRect(104, 18, 28, 44), filtrada);
    m.Texto_Derecha(98, 48, Num(filtrada, "0.0"), colores::Blanco);
}

} // namespace brasalia::ui
