#pragma once
// The boiler as every screen that shows it draws it: the furnace with its drum, the
// drum gauge, the draught setting with its deviation mark, the boiler-leak bar and the
// soot-blowing notice. Each screen gives the places in its layout table under the
// same names.

#include "ui/kit/disposicion.h"

#include <QPoint>
#include <QRect>

#include <random>
#include <span>

namespace brasalia {
struct Planta;
}

namespace brasalia::ui {

class Mimico;

// The furnace ("Hogar") with its water walls across "Paredes_Hogar", the drum
// ("Calderin") and the two risers between them.
void Dibuja_Hogar_Calderin(Mimico& m, std::span<const Sitio> tabla);

// The plates under the live boiler values: the drum gauge's frame ("Nivel_Calderin"),
// the deviation scale ("Desvio_Tiro"), the leak scale ("Fugas") and their captions
// ("Rotulo_Tiro", "Rotulo_Fugas").
void Dibuja_Escalas_Caldera(Mimico& m, std::span<const Sitio> tabla);

// The live boiler values over those plates: the drum level; the draught setting in
// cyan at "Tiro" with a red mark 2 pixels per unit of its deviation from the demand
// (within -10..+10); the red leak bar while the drum pressure is above 5, redrawn from
// `azar` on every refresh so it flickers; "SOPLANDO" at "Soplando" on the visible
// half of the blink while the soot blowers run.
void Dibuja_Lecturas_Caldera(Mimico& m, const Planta& p, std::span<const Sitio> tabla,
                             std::minstd_rand& azar);

} // namespace brasalia::ui
