#pragma once
// The game's folders. The saved game, the last-trip record and the run record live in
// the program's folder when the program runs from its build folder and that folder can
// be written; an installed program, or one in a folder it cannot write, keeps them in
// the user's data folder. BRASALIA_CARPETA in the environment names another.

#include <QString>

namespace brasalia::ui {

QString Carpeta_Datos();

// The program's own read-only data (share/brasalia), empty when none is found.
QString Carpeta_Datos_Programa();

} // namespace brasalia::ui
