#pragma once
// The live figures drawn straight on the top panel: the burner map, the store bars
// and the supply-ban box. Places are pixels of P_Panel.

#include <QPainter>
#include <QRect>

namespace brasalia {
struct Planta;
}

namespace brasalia::ui {

// Bottoms of the four rows of store bars; a full bar is 21 pixels high.
inline constexpr int Fondo_Fila_Almacen[4] = {30, 54, 78, 104};
inline constexpr int Alto_Barra_Almacen = 21;

// The filled part of a store bar from x0 to x1 on row `fila` (0..3) at `nivel` %.
QRect Barra_Almacen(int fila, int x0, int x1, double nivel);

// The box that hides the bars while suppliers refuse deliveries.
inline constexpr QRect Caja_Sin_Suministro(765, 9, 71, 70);

void Dibuja_Mapa_Mecheros(QPainter& pintor, const Planta& p);
void Dibuja_Almacenes(QPainter& pintor, const Planta& p);
void Dibuja_Sin_Suministro(QPainter& pintor, const Planta& p);

} // namespace brasalia::ui
