#pragma once
// The fixed background of the precipitator and ash screen, drawn once.

#include <QImage>

namespace brasalia::ui {

QImage Dibuja_Fondo_Electr();

} // namespace brasalia::ui
