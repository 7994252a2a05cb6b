#pragma once
// The fixed background of the condensate and feedwater screen, drawn once.

#include <QImage>

namespace brasalia::ui {

QImage Dibuja_Fondo_Aguas();

} // namespace brasalia::ui
