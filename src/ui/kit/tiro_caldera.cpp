#include "ui/kit/tiro_caldera.h"

#include "base/numerico.h"
#include "store/planta.h"
#include "ui/kit/mimico.h"

#include <algorithm>

namespace brasalia::ui {

void Dibuja_Tiro(Mimico& m, const Planta& p, QPoint valor, QPoint centro) {
    m.Texto(valor, QString::number(p.Tiro_Ventiladores()) + " %", colores::Cian);
    const int desvio = std::clamp<int>(
        CInt(static_cast<double>(p.Tiro_Ventiladores()) - static_cast<double>(p.Tiro_Demandado())),
        -10, 10);
    m.Pintor().fillRect(centro.x() + 2 * desvio - 1, centro.y() - 4, 3, 9, colores::Rojo);
}

int Fugas_Caldera(const Planta& p) {
    if (p.Soplando != 0) {
        return 100;
    }
    const double sin_fugas = static_cast<double>(p.Pasos_Por_Segundo) * 2700;
    return std::max(0, static_cast<int>(CLng(100 - p.Tiempo_Fugas * 100 / sin_fugas)));
}

void Dibuja_Fugas(Mimico& m, const Planta& p, const QRect& barra, std::minstd_rand& azar) {
    if (!(p.Variables[1].Valor > 5)) {
        return;
    }
    int v = Fugas_Caldera(p);
    if (v > 5) {
        const double r = std::uniform_real_distribution<double>(0.0, 1.0)(azar);
        v = static_cast<int>(Int(r * v)) + 1;
    }
    const int alto = std::clamp<int>(CInt(v * 41 / 100.0), 0, barra.height());
    if (alto > 0) {
        m.Pintor().fillRect(barra.left(), barra.bottom() - alto + 1, barra.width(), alto,
                            colores::Rojo);
    }
}

void Dibuja_Escala_Fugas(Mimico& m, const QRect& barra) {
    QPainter& p = m.Pintor();
    p.fillRect(barra, QColor(200, 200, 200));
    p.setPen(QPen(colores::Negro, 1));
    for (int y = barra.bottom(); y >= barra.top(); y -= 5) {
        p.drawLine(barra.left(), y, barra.right(), y);
    }
}

void Dibuja_Soplando(Mimico& m, const Planta& p, QPoint donde) {
    if (p.Soplando != 0 && p.Parpadeo != 0) {
        m.Texto(donde, "SOPLANDO", colores::Amarillo);
    }
}

} // namespace brasalia::ui
