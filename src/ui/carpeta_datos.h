#pragma once
// Where the saved game and the last-trip record live: the program's folder when it
// can be written, otherwise the user's data folder; BRASALIA_CARPETA in the environment
// names another.

#include <QString>

namespace brasalia::ui {

QString Carpeta_Datos();

} // namespace brasalia::ui
