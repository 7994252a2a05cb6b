#pragma once
// The mimics' number and countdown texts and the colour of a value by its band.

#include <QColor>
#include <QString>

namespace brasalia {
struct Planta;
struct Filtro;
} // namespace brasalia

namespace brasalia::ui {

// A value in one of the format patterns ("0", "0.0", "0.00").
QString Numero(double valor, const char* patron);

// Seconds left of a countdown in ticks: Int(ticks / Pasos_Por_Segundo) followed by " ''".
QString Segundos(const Planta& p, double ticks);

// A unit under repair or restoration: its seconds left on the visible half of the
// blink, the word ("Avería", "Limpia") on the other.
QString Alterna(const Planta& p, double ticks, const char* palabra);

// What a "+/-" button moves, for its tooltip: "CONSIGNA 17", "VALVULA 40 %".
QString Lectura(const char* que, double valor, const char* unidad = "");

// Ticks of cleaning a filter has left.
double Limpieza_Restante(const Planta& p, const Filtro& f);

// The element's own colour strictly inside the band a..b, red outside it.
QColor Color_Banda(double valor, double a, double b, const QColor& normal);

} // namespace brasalia::ui
