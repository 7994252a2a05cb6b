#pragma once

#include <QImage>

namespace brasalia::ui {

// The fans screen's background, drawn once from its layout table.
QImage Dibuja_Fondo_Ventil();

} // namespace brasalia::ui
