#pragma once
// The live figures drawn straight on the top panel: the burner map, the store bars
// and the supply-ban box. Places are pixels of P_Panel.

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>

#include <vector>

namespace brasalia {
struct Planta;
}

namespace brasalia::ui {

namespace panel {
struct Rotulo;
}

// Bottoms of the four rows of store bars; a full bar is 21 pixels high.
inline constexpr int Fondo_Fila_Almacen[4] = {30, 54, 78, 104};
inline constexpr int Alto_Barra_Almacen = 21;

// The filled part of a store bar from x0 to x1 on row `fila` (0..3) at `nivel` %.
QRect Barra_Almacen(int fila, int x0, int x1, double nivel);

// The box that hides the bars while suppliers refuse deliveries.
inline constexpr QRect Caja_Sin_Suministro(765, 9, 71, 70);

// The labels' face, and where a label of the background sits.
QFont Letra_Rotulo_Panel(int pixeles);
QRect Caja_Rotulo(const panel::Rotulo& r);
// Every place a live value or bar is drawn: no label may cover one.
std::vector<QRect> Sitios_Valores();

// The unchanging layer of the instruments: labels, value windows and empty bar slots.
void Dibuja_Fondo_Instrumentos(QPainter& pintor);

// The store bar under the point, as its tooltip says it ("TANQUE DE FUEL: 57 %");
// empty when none is there or its store is hidden by a supply ban.
QString Consejo_Almacen(const Planta& p, QPoint donde);
// The burner map's box.
QRect Caja_Mapa_Mecheros();

void Dibuja_Mapa_Mecheros(QPainter& pintor, const Planta& p);
void Dibuja_Almacenes(QPainter& pintor, const Planta& p);
void Dibuja_Sin_Suministro(QPainter& pintor, const Planta& p);
// The power table's values, through the panel's table of places.
void Dibuja_Potencias(QPainter& pintor, const Planta& p);

} // namespace brasalia::ui
