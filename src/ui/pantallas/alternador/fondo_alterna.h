#pragma once
// The fixed background of the turbine and generator screen, drawn once.

#include <QColor>
#include <QImage>

namespace brasalia::ui {

QImage Dibuja_Fondo_Alterna();

// The light plates black values are printed on.
inline const QColor Placa_Alterna(200, 200, 200);

} // namespace brasalia::ui
