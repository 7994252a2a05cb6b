#pragma once
// The fixed background of the coal yard screen, drawn once.

#include <QImage>

namespace brasalia::ui {

QImage Dibuja_Fondo_Carboneo();

} // namespace brasalia::ui
