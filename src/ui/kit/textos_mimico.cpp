#include "ui/kit/textos_mimico.h"

#include "base/numerico.h"
#include "store/planta.h"

#include <algorithm>

namespace brasalia::ui {

QString Numero_Mimico(double valor, const char* patron) {
    return QString::fromStdString(Formato(valor, patron));
}

QString Segundos_Mimico(const Planta& p, double ticks) {
    return QString::number(static_cast<long long>(Int(ticks / p.Pasos_Por_Segundo))) +
           QStringLiteral(" ''");
}

QString Alterna_Mimico(const Planta& p, double ticks, const char* palabra) {
    return p.Parpadeo != 0 ? Segundos_Mimico(p, ticks) : QString::fromUtf8(palabra);
}

double Limpieza_Restante(const Planta& p, const Filtro& f) {
    return static_cast<double>(f.Capacidad - f.Restante) / std::max<int>(1, p.Paso_Limpieza);
}

} // namespace brasalia::ui
