#pragma once

#include <QImage>

namespace brasalia::ui {

// The desulphurisation screen's static drawing, painted once.
QImage Dibuja_Fondo_Desulfuradora();

} // namespace brasalia::ui
