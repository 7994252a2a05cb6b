#include "ui/kit/textos_mimico.h"

#include "base/numerico.h"
#include "store/planta.h"
#include "ui/kit/mimico.h"

#include <algorithm>

namespace brasalia::ui {

QString Num(double valor, const char* patron) {
    return QString::fromStdString(Formato(valor, patron));
}

QString Segundos(const Planta& p, double ticks) {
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
    return static_cast<double>(f.Capacidad - f.Restante) / std::max<int>(1, p.Paso_Limpieza);
}

QString Porcentaje(double valor, const char* patron) {
    return Num(valor, patron) + " %";
}

bool En_Banda(double valor, double a, double b) {
    return valor > a && valor < b;
}

QColor Color_Banda(double valor, double a, double b, const QColor& normal) {
    return En_Banda(valor, a, b) ? normal : colores::Rojo;
}

QColor Color_Estado(const Planta& p, bool marcha) {
    return Color_Bgr(marcha ? p.Color_Marcha : p.Color_Paro);
}

} // namespace brasalia::ui
