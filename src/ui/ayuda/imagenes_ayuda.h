#pragma once
// The 34 help pictures shown in help mode: a small sketch of the controls of one
// group and what the mouse buttons, Shift and Ctrl do with them.

#include <QPixmap>

namespace brasalia::ui {

inline constexpr int Numero_Ayudas = 34;
inline constexpr int Ancho_Ayuda = 313;
inline constexpr int Alto_Ayuda = 177;

// Picture n (0..33); any other number gives an empty black picture.
QPixmap Dibuja_Ayuda(int n);

} // namespace brasalia::ui
