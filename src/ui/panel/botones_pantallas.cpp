#include "ui/panel/botones_pantallas.h"

#include "base/comando.h"
#include "ui/kit/aviso.h"
#include "ui/kit/ejecutor_comandos.h"
#include "ui/kit/estilo.h"
#include "ui/panel/dibujos_panel.h"

#include <QToolButton>

namespace brasalia::ui {

namespace {

constexpr const char* Consejos[14] = {
    "CALDERA Y COMBUSTIBLES",
    "CONDENSADO Y AGUA ALIMENTACION (AC)",
    "VAPOR Y EXTRACCIONES",
    "REFRIGERACION (RA) (RH)",
    "TURBINA Y ALTERNADOR (AE) (AT)",
    "VENTILADORES",
    "DESULFURADORA",
    "ELECTROFILTROS Y CENIZA",
    "CARBONEO",
    "ESCORIADO Y SOPLADO",
    "LABORATORIO (AD) (AF)",
    "ANALIZA EL HISTORIAL DE ALARMAS",
    "PARTES DE MANTENIMIENTO",
    "BALANCE ECONOMICO",
};

// Top row: 0, 1, 2, 3, 4, 11, 12; bottom row: 5, 6, 7, 8, 9, 10, 13.
constexpr int Columna[14] = {0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 5, 5, 6, 6};
constexpr int Fila[14] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1};

} // namespace

QString Titulo_Pantalla(int n) {
    return n >= 0 && n < 14 ? QString::fromLatin1(Consejos[n]) : QString();
}

Botones_Pantallas::Botones_Pantallas(Ejecutor_Comandos& ejecutor, QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("P_Op_Pantallas"));
    const int lado = Px(525);
    setFixedSize(Px(3705), 2 * lado);
    for (int n = 0; n < 14; ++n) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("Op_Pantallas_%1").arg(n));
        b->setCheckable(true);
        b->setAutoRaise(false);
        b->setFocusPolicy(Qt::NoFocus);
        b->setIcon(QIcon(Icono_Pantalla(n)));
        b->setIconSize(QSize(lado - 6, lado - 6));
        b->setToolTip(Titulo_Pantalla(n));
        b->setGeometry(Columna[n] * lado, Fila[n] * lado, lado, lado);
        b->setStyleSheet(QStringLiteral("QToolButton { background: rgb(200, 200, 196); "
                                        "border: 2px outset rgb(230, 230, 226); }"
                                        "QToolButton:checked { background: rgb(150, 170, 150); "
                                        "border: 2px inset rgb(110, 120, 110); }"));
        connect(b, &QToolButton::clicked, this, [&ejecutor, b, n] {
            Clic c;
            c.Indice = static_cast<int16_t>(n);
            Pulsa_Control(ejecutor, b, "Op_Pantallas", c, b->rect().center());
        });
        botones_[static_cast<size_t>(n)] = b;
    }
}

void Botones_Pantallas::Marca(int pantalla) {
    for (int n = 0; n < 14; ++n) {
        botones_[static_cast<size_t>(n)]->setChecked(n == pantalla);
    }
}

} // namespace brasalia::ui
