#pragma once
// How the mimics print values: number patterns, remaining times in whole seconds and
// the alternation of a unit under repair or a filter being cleaned.

#include "base/numerico.h"
#include "base/registros.h"
#include "store/planta.h"

#include <QString>

#include <algorithm>

namespace brasalia::ui {

inline QString Num(double v, const char* patron) {
    return QString::fromStdString(Formato(v, patron));
}

// Seconds left of a countdown in ticks: Int(ticks / Pasos_Por_Segundo) and " ''".
inline QString Segundos(const Planta& p, double ticks) {
    const double pps = std::max<int16_t>(p.Pasos_Por_Segundo, 1);
    return QString::number(static_cast<long long>(Int(ticks / pps))) + " ''";
}

// The seconds left on the visible half of the blink, the word on the other.
inline QString Alterna(const Planta& p, double ticks, const char* palabra) {
    return p.Parpadeo != 0 ? Segundos(p, ticks) : QString::fromUtf8(palabra);
}

// Ticks of cleaning a filter has left.
inline double Limpieza_Restante(const Planta& p, const Filtro& f) {
    return static_cast<double>(f.Capacidad - f.Restante) / std::max<int16_t>(p.Paso_Limpieza, 1);
}

} // namespace brasalia::ui
