#pragma once
// The boiler elements several screens repeat: the draught setting with its deviation
// mark, the boiler-leak bar and the soot-blowing notice.

#include <QPoint>
#include <QRect>

#include <random>

namespace brasalia {
struct Planta;
}

namespace brasalia::ui {

class Mimico;

// Tiro_Ventiladores followed by " %" in cyan at `valor`, and a red mark 2 pixels per
// unit of the setting's deviation from Tiro_Demandado, within -10..+10, about `centro`.
void Dibuja_Tiro(Mimico& m, const Planta& p, QPoint valor, QPoint centro);

// The leak share v: 100 while soot blowing, else what is left of the boiler's leak-free
// time, not below 0.
int Fugas_Caldera(const Planta& p);

// The red leak bar standing in `barra` while the drum pressure is above 5: a v above 5
// is drawn again as Int(Rnd x v) + 1 on every refresh, so the bar flickers.
void Dibuja_Fugas(Mimico& m, const Planta& p, const QRect& barra, std::minstd_rand& azar);

// The background of the leak bar: a light plate with black scale lines every 5 pixels.
void Dibuja_Escala_Fugas(Mimico& m, const QRect& barra);

// "SOPLANDO" on the visible half of the blink while the soot blowers run.
void Dibuja_Soplando(Mimico& m, const Planta& p, QPoint donde);

} // namespace brasalia::ui
