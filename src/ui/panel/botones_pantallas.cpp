/*
 * Lays out fourteen checkable picture buttons in a grid of square cells, 7 columns by 2 rows. Each
 * button shows Icono_Pantalla(n), has its screen title as a tooltip, and runs the "Op_Pantallas"
 * command with Indice n when clicked. Marca leaves checked only the button of the screen on view.
 * Boton_Pantalla draws its raised and pressed faces into two cached pixmaps and redraws a face
 * only when its size no longer matches the button.
 */
#include "ui/panel/botones_pantallas.h"

#include "base/comando.h"
#include "ui/kit/aviso.h"
#include "ui/kit/ejecutor_comandos.h"
#include "ui/kit/estilo.h"
#include "ui/panel/dibujos_panel.h"

#include <QAbstractButton>
#include <QPainter>

namespace brasalia::ui {

namespace {

// Indexed by screen number, from 0 to 13.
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
// For example, screen 11 sits at column 5 of the top row, and screen 13 at column 6 of the bottom
// row.
constexpr int Fila[14] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1};

// A picture button whose two faces (raised, pressed in) are drawn once and copied.
class Boton_Pantalla : public QAbstractButton {
public:
    Boton_Pantalla(const QPixmap& icono, QWidget* padre) : QAbstractButton(padre), icono_(icono) {
        setCheckable(true);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // A checked button and a held button both show the pressed face.
        const bool hundido = isChecked() || isDown();
        QPixmap& cara = caras_[hundido ? 1 : 0];
        // A null pixmap has zero size, so the first paint of each face always builds it.
        if (cara.size() != size()) {
            cara = Cara(hundido);
        }
        QPainter pintor(this);
        pintor.drawPixmap(0, 0, cara);
    }

private:
    QPixmap Cara(bool hundido) const {
        QPixmap cara(size());
        QPainter pintor(&cara);
        const QRect r = rect();
        pintor.fillRect(r, hundido ? QColor(150, 170, 150) : QColor(200, 200, 196));
        const QColor luz = hundido ? QColor(110, 120, 110) : QColor(236, 236, 232);
        const QColor sombra = hundido ? QColor(200, 214, 200) : QColor(120, 120, 116);
        // Two nested rectangles give a bevel 2 pixels wide.
        for (int k = 0; k < 2; ++k) {
            const QRect b = r.adjusted(k, k, -k, -k);
            pintor.setPen(luz);
            pintor.drawLine(b.topLeft(), b.topRight());
            pintor.drawLine(b.topLeft(), b.bottomLeft());
            pintor.setPen(sombra);
            pintor.drawLine(b.bottomLeft(), b.bottomRight());
            pintor.drawLine(b.topRight(), b.bottomRight());
        }
        // On the pressed face the icon is drawn 1 pixel down and right.
        const int d = hundido ? 1 : 0;
        pintor.drawPixmap((width() - icono_.width()) / 2 + d, (height() - icono_.height()) / 2 + d,
                          icono_);
        return cara;
    }

    QPixmap icono_;
    QPixmap caras_[2];
};

} // namespace

QString Titulo_Pantalla(int n) {
    // Out-of-range numbers give an empty title.
    return n >= 0 && n < 14 ? QString::fromLatin1(Consejos[n]) : QString();
}

Botones_Pantallas::Botones_Pantallas(Ejecutor_Comandos& ejecutor, QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("P_Op_Pantallas"));
    // lado is the side of one square cell. The widget is two cells high.
    const int lado = Px(525);
    setFixedSize(Px(3705), 2 * lado);
    const Comando& elige = Ejecutor_Comandos::Resuelve("Op_Pantallas");
    for (int n = 0; n < 14; ++n) {
        auto* b = new Boton_Pantalla(Icono_Pantalla(n), this);
        b->setObjectName(QStringLiteral("Op_Pantallas_%1").arg(n));
        b->setToolTip(Titulo_Pantalla(n));
        b->setGeometry(Columna[n] * lado, Fila[n] * lado, lado, lado);
        // ejecutor and the resolved command are captured by reference, so both must outlive the
        // buttons. The button is the click's source and its centre is the point.
        connect(b, &QAbstractButton::clicked, this, [&ejecutor, &elige, b, n] {
            Clic c;
            c.Indice = static_cast<int16_t>(n);
            Pulsa_Control(ejecutor, b, elige, c, b->rect().center());
        });
        botones_[static_cast<size_t>(n)] = b;
    }
}

// Clicking toggles a checkable button by itself, so Marca sets every button again. A pantalla
// outside 0 to 13 unchecks all of them.
void Botones_Pantallas::Marca(int pantalla) {
    for (int n = 0; n < 14; ++n) {
        botones_[static_cast<size_t>(n)]->setChecked(n == pantalla);
    }
}

} // namespace brasalia::ui
