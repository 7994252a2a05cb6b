#pragma once
// The fixed background of the water-laboratory screen, drawn once.

#include <QImage>

namespace brasalia::ui {

QImage Dibuja_Fondo_Laboratorio();

} // namespace brasalia::ui
