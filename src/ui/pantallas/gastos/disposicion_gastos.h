#pragma once
// Places of the economic screen, in pixels of its 520 x 432 picture area P_Gastos. Both
// views share one grid of 5 x 4 tiles, 95 pixels apart; the figures sit at the places
// the accounts and the price charts are read at. A chart's point m of 25 is at
// x = (box x - 57) + 3m, y = (box y - 6) - 5 x level, over the value box at (x, y).

#include "ui/kit/disposicion.h"

namespace brasalia::ui::gastos {

inline constexpr int Ancho = 520;
inline constexpr int Alto = 432;

inline constexpr Sitio Sitios[] = {
    // The grid: tile (column c, row r) at (X + c Dx, Y + r Dy).
    {"Tesela", 31, 14, 93, 93, 95, 95},
    // Inside a tile: the label, the picture, the figure boxes.
    {"Rotulo", 4, 2, 85, 12},
    {"Dibujo", 12, 30, 69, 48},
    {"C_CambioP", 41, 327, 73, 34},
    // Accounts view: the account and, above it, the price it was booked at.
    {"Gasto_Carbon_Tren", 38, 95},
    {"Precio_Pedido_Carbon", 38, 30},
    {"Gasto_Carbon_Camion", 133, 95},
    {"Gasto_Fuel", 228, 95},
    {"Precio_Pedido_Fuel", 228, 30},
    {"Gasto_Gasoil", 323, 95},
    {"Precio_Pedido_Gasoil", 323, 30},
    {"Venta_Yeso", 418, 95},
    {"Precio_Pedido_Yeso", 418, 30},
    {"Gasto_Agua", 38, 190},
    {"Precio_Pedido_Agua", 38, 125},
    {"Gasto_Hidrogeno", 140, 190},
    {"Precio_Pedido_Hidrogeno", 140, 125},
    {"Gasto_Caliza", 228, 190},
    {"Precio_Pedido_Caliza", 228, 125},
    {"Gasto_Laboratorio", 330, 190},
    {"Precio_Pedido_Laboratorio", 323, 125},
    {"Venta_Escoria", 418, 190},
    {"Precio_Pedido_Escoria", 418, 125},
    {"Gasto_Averias", 38, 285},
    {"Gasto_Personal", 140, 285},
    {"Coste_Consumo_Auxiliar", 228, 285},
    {"Gasto_Total", 323, 285},
    {"Venta_Ceniza_Camion", 418, 285},
    {"Precio_Pedido_Ceniza", 418, 220},
    {"Balance", 133, 380},
    {"Venta_Total", 228, 380},
    {"Venta_Energia", 323, 380},
    {"Precio_Venta_Actual", 323, 315},
    {"Diferencia_Precio", 370, 315},
    {"Venta_Ceniza_Silo", 418, 380},
    // Price view: the value boxes of the eleven charts.
    {"Precio_Carbon", 88, 95},
    {"Precio_Fuel", 278, 95},
    {"Precio_Gasoil", 373, 95},
    {"Precio_Yeso", 468, 95},
    {"Precio_Agua", 88, 190},
    {"Precio_Hidrogeno", 183, 190},
    {"Precio_Caliza", 278, 190},
    {"Precio_Laboratorio", 373, 190},
    {"Precio_Escoria", 468, 190},
    {"Precio_Ceniza", 468, 285},
    {"Precio_Energia", 373, 380},
};

constexpr const Sitio& S(std::string_view nombre) {
    return Busca_Sitio(Sitios, nombre);
}

// Tile (column, row) of the grid.
constexpr QRect Tesela(int columna, int fila) {
    const Sitio& t = S("Tesela");
    return QRect(t.X + columna * t.Dx, t.Y + fila * t.Dy, t.Ancho, t.Alto);
}

// The tile a figure sits in.
constexpr QRect Tesela_De(const Sitio& figura) {
    const Sitio& t = S("Tesela");
    return Tesela((figura.X - t.X) / t.Dx, (figura.Y - t.Y) / t.Dy);
}

// A place inside a tile.
constexpr QRect En_Tesela(const QRect& tesela, const Sitio& dentro) {
    return QRect(tesela.left() + dentro.X, tesela.top() + dentro.Y, dentro.Ancho, dentro.Alto);
}

} // namespace brasalia::ui::gastos
