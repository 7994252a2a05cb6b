#pragma once
// Pictures of the mini screen: the three faces of the rotation button CRota.

#include "juego/mini_pantallas.h"

#include <QPixmap>

namespace brasalia::ui {

// 35 x 35: a grey circling arrow (rotation off), a green one (rotating), a grey one
// held by a yellow padlock (frozen).
QPixmap Dibuja_Rota(Imagen_Rota imagen);

} // namespace brasalia::ui
