#pragma once
// The fixed background of the steam and extractions screen, drawn once.

#include <QImage>

namespace brasalia::ui {

QImage Dibuja_Fondo_Vapor();

} // namespace brasalia::ui
