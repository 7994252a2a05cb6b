#pragma once
// The two fixed backgrounds of the economic screen, drawn once: the accounts' tiles with
// their pictures and figure boxes, and the eleven price charts' frames.

#include <QFont>
#include <QImage>

namespace brasalia::ui {

// The font the figures are printed in; the boxes of the backgrounds fit it.
QFont Letra_Gastos();

QImage Dibuja_Fondo_Cuentas();
QImage Dibuja_Fondo_Precios();

} // namespace brasalia::ui
