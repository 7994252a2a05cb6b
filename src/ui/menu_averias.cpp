// The "Averías" menu: every failure command of the game, its units by name or number.

#include "alarms/automatismos.h"
#include "base/comando.h"
#include "juego/averias.h"
#include "ui/menus_principales.h"

#include <QMenu>
#include <QMenuBar>

#include <string>

namespace brasalia::ui {

namespace {

// "Averia_Bombas_Condensado" → "Bombas Condensado".
QString Titulo(std::string_view nombre) {
    QString t = QString::fromLatin1(nombre.substr(7).data(), static_cast<int>(nombre.size() - 7));
    return t.replace(QLatin1Char('_'), QLatin1Char(' '));
}

QString Unidad(std::string_view nombre, int i) {
    if (nombre == "Averia_Automatismos") {
        return QString::fromLatin1(Nombres_Automatismos[static_cast<size_t>(i) + 1].data())
            .trimmed();
    }
    if (nombre == "Averia_Molinos") {
        return QStringLiteral("Molino %1").arg(QChar(QLatin1Char('A' + i)));
    }
    if (nombre == "Averia_Cintas") {
        return i < 9 ? QStringLiteral("C%1").arg(i + 1) : QStringLiteral("CT");
    }
    return QString::number(i + 1);
}

} // namespace

void Menus_Principales::Agrega_Averias(QMenuBar& barra) {
    QMenu* averias = barra.addMenu(QStringLiteral("Averías"));
    for (const Comando& c : Comandos_Averias()) {
        const std::string nombre(c.Nombre);
        // The names live as long as the table: the item keeps a pointer to them.
        const char* clave = c.Nombre.data();
        if (c.Nombre == "Averia_Cuenta_Demanda") {
            averias->addSeparator();
            Agrega(*averias, QStringLiteral("Cambio de Demanda de la Red"), clave);
            continue;
        }
        QMenu* sub = averias->addMenu(Titulo(c.Nombre));
        for (int16_t i = 0; i < c.Elementos; ++i) {
            Agrega(*sub, Unidad(c.Nombre, i), clave, nullptr, i);
        }
    }
}

} // namespace brasalia::ui
