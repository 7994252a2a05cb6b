#pragma once
// How every mimic prints and colours a value: numbers by pattern, countdowns in whole
// seconds, a unit under repair alternating its seconds with a word, the running/stopped
// colour and the colour of a value by its band. The one copy of these helpers.

#include <QColor>
#include <QString>

namespace brasalia {
struct Planta;
struct Filtro;
} // namespace brasalia

namespace brasalia::ui {

// A value in one of the format patterns ("0", "0.0", "0.00").
QString Num(double valor, const char* patron);

// Money as a Spanish reader writes it: "2.471,96" (thousands dot, decimal comma, no
// leading zeros, no "-0,00").
QString Dinero(double valor, int decimales);

// Seconds left of a countdown in ticks: Int(ticks / Pasos_Por_Segundo) followed by " ''".
QString Segundos(const Planta& p, double ticks);

// A unit under repair or restoration: its seconds left on the visible half of the
// blink, the word ("Avería", "Limpia") on the other.
QString Alterna(const Planta& p, double ticks, const char* palabra);

// What a "+/-" button moves, for its tooltip: "CONSIGNA 17", "VALVULA 40 %".
QString Lectura(const char* que, double valor, const char* unidad = "");

// Ticks of cleaning a filter has left.
double Limpieza_Restante(const Planta& p, const Filtro& f);

// A value and " %".
QString Porcentaje(double valor, const char* patron = "0");

// A band a..b holds the values strictly between its ends.
bool En_Banda(double valor, double a, double b);

// The element's own colour strictly inside the band a..b, red outside it.
QColor Color_Banda(double valor, double a, double b, const QColor& normal);

// The player's running colour while `marcha`, the stopped colour otherwise.
QColor Color_Estado(const Planta& p, bool marcha);

} // namespace brasalia::ui
