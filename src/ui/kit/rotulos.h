#pragma once
// The texts every mimic prints the same way: numbers by pattern, remaining times in
// whole seconds, and a unit under repair alternating its seconds with a word.

#include "base/numerico.h"
#include "store/planta.h"

#include <QString>

namespace brasalia::ui {

inline QString Num(double v, const char* patron) {
    return QString::fromStdString(Formato(v, patron));
}

// Seconds left of a countdown in ticks: Int(ticks / Pasos_Por_Segundo) followed by " ''".
inline QString Segundos(const Planta& p, double ticks) {
    return QString::number(static_cast<long long>(Int(ticks / p.Pasos_Por_Segundo))) + " ''";
}

// The seconds on the visible half of the blink, the word ("Avería", "Limpia") on the other.
inline QString Alterna(const Planta& p, double ticks, const char* palabra) {
    return p.Parpadeo != 0 ? Segundos(p, ticks) : QString::fromUtf8(palabra);
}

} // namespace brasalia::ui
