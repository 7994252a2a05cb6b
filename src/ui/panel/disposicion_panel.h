#pragma once
// The instrument area of the top panel: where each live value and store bar goes and
// the label the panel's background prints for it. A value of an area not in the game
// yet has no drawing (nullptr): its label and its empty window show, never a stray 0.
// The areas fill their values in here without moving a label.

#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRgb>

#include "ui/panel/indicadores_red.h"

#include <optional>
#include <string_view>

namespace brasalia {
struct Planta;
}

namespace brasalia::ui::panel {

// A label of the panel's background, its top-left corner, or its top-right corner when
// right-aligned; in the labels' grey unless a colour is given (0: grey). The bars'
// legend is a pixel smaller to fit beside them.
struct Rotulo {
    std::string_view Texto;
    int X;
    int Y;
    bool A_La_Derecha = false;
    QRgb Color = 0;
    int Pixeles = 8;
};

// A live figure printed at its place (P_Panel's pixel positions); its
// window is the dark recess the background draws for it.
struct Valor {
    std::string_view Nombre;
    int X;
    int Y;
    int Ancho;
    void (*Dibuja)(QPainter&, const Planta&, QPoint) = nullptr;
    constexpr QRect Ventana() const { return QRect(X - 3, Y - 1, Ancho, 12); }
};

// A store bar: row 0..3 of the block, from x0 to x1, its colour and its level.
struct Barra {
    std::string_view Nombre;
    int Fila;
    int X0;
    int X1;
    QRgb Color;
    std::optional<float> (*Nivel)(const Planta&) = nullptr;
};

inline constexpr QRgb Gris_Rotulo = 0xFF8C96A5;

// clang-format off
inline constexpr Rotulo Rotulos[] = {
    // Columns of the power table, and its rows.
    {"MW", 623, 7},
    {"MVAr", 690, 7},
    {"OBJETIVO", 597, 37},
    {"DEMANDA", 597, 78},
    {"GENERADA", 597, 119},
    {"MAX", 628, 160},
    {"cos φ", 707, 160},
    {"MWh", 645, 189},
    {"MVArh", 729, 189},
    // Left of the strip: the next demand change and the deviation needle.
    {"CAMBIO", 517, 65},
    {"DESVIO", 544, 150},
    // The store bars, one row of the block a pair of lines, each name in its bar's colour.
    {"FUEL", 762, 11, true, 0xFF7A8CFF, 7},
    {"GASOIL", 762, 21, true, 0xFFA5A5C0, 7},
    {"TOLVAS·PILA", 762, 35, true, 0xFFFF6A6A, 7},
    {"H2", 762, 45, true, 0xFFC8C8D4, 7},
    {"AGUA", 762, 59, true, 0xFF7A8CFF, 7},
    {"CALIZA", 762, 69, true, 0xFF88BCB4, 7},
    {"YESO·CENIZA", 762, 85, true, 0xFFD8DC90, 7},
    {"ESCORIA", 762, 95, true, 0xFFC08C8C, 7},
    {"CALDERIN", 780, 179},
};

// The grid area fills these in.
inline constexpr Valor Valores[] = {
    {"Demanda_Objetivo", 623, 48, 31, Valor_Demanda_Objetivo},
    {"Reactiva_Objetivo", 690, 48, 25, Valor_Reactiva_Objetivo},
    {"Demandada", 623, 89, 31, Valor_Demandada},
    {"Reactiva_Demandada", 690, 89, 25, Valor_Reactiva_Demandada},
    {"Potencia_Generada", 623, 130, 31, Valor_Potencia_Generada},
    {"Reactiva_Generada", 690, 130, 25, Valor_Reactiva_Generada},
    {"Contador_MWh", 600, 188, 44, Valor_Contador_MWh},
    {"Contador_MVArh", 684, 188, 44, Valor_Contador_MVArh},
    {"Potencia_Maxima", 628, 173, 30, Valor_Potencia_Maxima},
    {"Factor_Potencia", 707, 173, 32, Valor_Factor_Potencia},
};
// clang-format on

// Every store bar, in its place on the panel; defined with the drawing.
extern const Barra Barras[14];

} // namespace brasalia::ui::panel
