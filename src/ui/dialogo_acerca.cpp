/*
 * Builds the About dialog on black with a fixed size, stacking centred, word-wrapped labels at
 * fixed heights: name, version, the emblem, a help hint and the save location. The save path is
 * built from Carpeta_Datos whether or not the file exists, and can be selected with the mouse.
 */
#include "ui/dialogo_acerca.h"

#include "ui/carpeta_datos.h"
#include "ui/kit/estilo.h"
#include "ui/panel/dibujos_panel.h"

#include <QDir>
#include <QLabel>

namespace brasalia::ui {

namespace {

// Creates a centred, wrapping label in the given font and colour inside caja, owned by padre.
QLabel* Rotulo(QWidget* padre, const QString& texto, const QFont& letra, const QColor& color,
               const QRect& caja) {
    auto* l = new QLabel(texto, padre);
    l->setFont(letra);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    QPalette paleta = l->palette();
    paleta.setColor(QPalette::WindowText, color);
    l->setPalette(paleta);
    l->setGeometry(caja);
    return l;
}

} // namespace

Dialogo_Acerca::Dialogo_Acerca(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("F_Acerca"));
    setWindowTitle(QStringLiteral("Acerca de ..."));
    setFixedSize(Px(3855), Px(3990));
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::black);
    setPalette(paleta);

    // Read after setFixedSize, so every row spans the dialog's fixed width.
    const int ancho = width();
    Rotulo(this, QStringLiteral("Brasalia"), Letra_Grande(30), Qt::white, QRect(0, 8, ancho, 40));
    Rotulo(this, QStringLiteral("V 4.0"), Letra_Grande(13), QColor(200, 200, 200),
           QRect(0, 48, ancho, 20));
    auto* emblema = new QLabel(this);
    emblema->setPixmap(Dibuja_Emblema());
    // The 64-pixel emblem is centred: its left edge is (ancho - 64) / 2.
    emblema->setGeometry((ancho - 64) / 2, 74, 64, 64);
    // There is no web page to visit: the hint points to the help the game carries.
    auto* consejo =
        Rotulo(this,
               QStringLiteral("Pulsa el botón \"?\" y después cualquier mando para "
                              "ver con tranquilidad cómo funciona."),
               Letra_Pequena(7.5), QColor(255, 128, 128), QRect(8, 144, ancho - 16, 40));
    consejo->setObjectName(QStringLiteral("L_Consejo"));
    // Where a save goes, whether or not one has been made.
    const QString partida =
        QDir::toNativeSeparators(Carpeta_Datos() + QStringLiteral("/Brasalia40.DAT"));
    auto* donde =
        Rotulo(this, QStringLiteral("Las partidas se guardan en:\n") + partida,
               Letra_Pequena(6.75, false), QColor(160, 200, 255), QRect(8, 188, ancho - 16, 70));
    donde->setObjectName(QStringLiteral("L_Partida"));
    // Selectable so the path can be copied.
    donde->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

} // namespace brasalia::ui
