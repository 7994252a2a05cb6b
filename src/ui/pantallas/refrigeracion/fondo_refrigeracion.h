#pragma once
// The fixed background of the cooling screen, drawn once.

#include <QImage>

namespace brasalia::ui {

QImage Dibuja_Fondo_Refrigeracion();

} // namespace brasalia::ui
