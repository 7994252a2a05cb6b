#pragma once

#include <QImage>

namespace brasalia::ui {

// The slag screen's background, drawn once from its layout table.
QImage Dibuja_Fondo_Escorias();

} // namespace brasalia::ui
