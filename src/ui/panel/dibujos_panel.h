#pragma once
// The top panel's small pictures, drawn by our own code: the handset in its four
// states, the loudspeaker, the lamp-test lamp, the help sign, the fourteen screen
// buttons and the program's emblem.

#include <QPixmap>

namespace brasalia::ui {

// 0 handset down, 1 lifted, 2 ringing, 3 calling; 35 x 35.
QPixmap Dibuja_Telefono(int imagen);
QPixmap Dibuja_Altavoz();       // 24 x 24
QPixmap Dibuja_Lampara();       // 35 x 35
QPixmap Dibuja_Interrogacion(); // 35 x 35
QPixmap Icono_Pantalla(int n);  // 33 x 33, screens 0..13
QPixmap Dibuja_Emblema();       // 64 x 64

} // namespace brasalia::ui
