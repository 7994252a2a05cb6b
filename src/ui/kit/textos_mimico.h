#pragma once
// The texts every mimic prints the same way: numbers by pattern, remaining times in
// whole seconds, and the alternation of a countdown with its word under repair or
// cleaning.

#include <QString>

namespace brasalia {
struct Planta;
struct Filtro;
} // namespace brasalia

namespace brasalia::ui {

// A value by a format pattern ("0", "0.0", "0.00").
QString Numero_Mimico(double valor, const char* patron);
// Int(ticks / Pasos_Por_Segundo) followed by " ''".
QString Segundos_Mimico(const Planta& p, double ticks);
// The seconds left on the visible half of the blink, the word on the other.
QString Alterna_Mimico(const Planta& p, double ticks, const char* palabra);
// Ticks of cleaning a filter has left.
double Limpieza_Restante(const Planta& p, const Filtro& f);

} // namespace brasalia::ui
