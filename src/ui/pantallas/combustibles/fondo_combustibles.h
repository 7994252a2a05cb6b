#pragma once
// The fixed background of the boiler and fuels screen, drawn once.

#include <QImage>

namespace brasalia::ui {

QImage Dibuja_Fondo_Combustibles();

} // namespace brasalia::ui
