/*
 * Shared text and colour helpers for the mimics: number patterns, money in Spanish notation,
 * countdowns in seconds, readings for tooltips, filter cleaning left and colours chosen by band or
 * running state.
 */
#include "ui/kit/textos_mimico.h"

#include "base/numerico.h"
#include "store/planta.h"
#include "ui/kit/mimico.h"

#include <algorithm>
#include <cmath>

namespace brasalia::ui {

QString Num(double valor, const char* patron) {
    return QString::fromStdString(Formato(valor, patron));
}

QString Dinero(double valor, int decimales) {
    if (!std::isfinite(valor)) {
        valor = 0;
    }
    // Digits come from the absolute value; the sign is added at the end.
    const QString cifras = QString::number(std::fabs(valor), 'f', decimales);
    const qsizetype punto = cifras.indexOf(QLatin1Char('.'));
    QString texto = punto < 0 ? cifras : cifras.left(punto);
    // Dots go in every three digits from the right: "2471" becomes "2.471", and "2471.956" with 2
    // decimals ends as "2.471,96".
    for (qsizetype i = texto.size() - 3; i > 0; i -= 3) {
        texto.insert(i, QLatin1Char('.'));
    }
    if (punto >= 0) {
        texto += QLatin1Char(',') + cifras.mid(punto + 1);
    }
    // A value that rounds to all zeros, like -0.001 with 2 decimals, prints as "0,00" without a
    // minus.
    const bool cero = std::none_of(cifras.begin(), cifras.end(), [](QChar c) {
        return c >= QLatin1Char('1') && c <= QLatin1Char('9');
    });
    return valor < 0 && !cero ? QLatin1Char('-') + texto : texto;
}

QString Segundos(const Planta& p, double ticks) {
    // A tick rate below 1 is treated as 1, so the division never goes by zero.
    const double pps = std::max<int>(1, p.Pasos_Por_Segundo);
    return QString::number(static_cast<long long>(Int(ticks / pps))) + " ''";
}

QString Alterna(const Planta& p, double ticks, const char* palabra) {
    return p.Parpadeo != 0 ? Segundos(p, ticks) : QString::fromUtf8(palabra);
}

QString Lectura(const char* que, double valor, const char* unidad) {
    return QString::fromLatin1(que) + QLatin1Char(' ') + Num(valor, "0") +
           QString::fromLatin1(unidad);
}

double Limpieza_Restante(const Planta& p, const Filtro& f) {
    // Capacity 100, remaining 40 and a cleaning step of 3 give 20 ticks; a step below 1 counts as
    // 1.
    return static_cast<double>(f.Capacidad - f.Restante) / std::max<int>(1, p.Paso_Limpieza);
}

QString Porcentaje(double valor, const char* patron) {
    return Num(valor, patron) + " %";
}

bool En_Banda(double valor, double a, double b) {
    // The ends are outside the band, so a value equal to a or b shows red in Color_Banda.
    return valor > a && valor < b;
}

QColor Color_Banda(double valor, double a, double b, const QColor& normal) {
    return En_Banda(valor, a, b) ? normal : colores::Rojo;
}

QColor Color_Estado(const Planta& p, bool marcha) {
    return Color_Bgr(marcha ? p.Color_Marcha : p.Color_Paro);
}

} // namespace brasalia::ui
