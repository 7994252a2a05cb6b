/*
 * Builds the help box at a fixed size on a black ground, with a picture label centred in it.
 * Ayudar puts in a picture and remembers its number. Any mouse press on the box rejects it.
 */
#include "ui/ayuda/dialogo_ayuda.h"

#include "ui/ayuda/imagenes_ayuda.h"
#include "ui/kit/estilo.h"

#include <QLabel>

namespace brasalia::ui {

Dialogo_Ayuda::Dialogo_Ayuda(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("F_Ayuda"));
    setWindowTitle(QStringLiteral("AYUDA"));
    setFixedSize(Px(5130), Px(3150));
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::black);
    setPalette(paleta);
    dibujo_ = new QLabel(this);
    dibujo_->setObjectName(QStringLiteral("Imagen_Ayuda"));
    dibujo_->setGeometry((width() - Ancho_Ayuda) / 2, (height() - Alto_Ayuda) / 2, Ancho_Ayuda,
                         Alto_Ayuda);
    // A click anywhere closes the box, as Escape does.
    dibujo_->setAttribute(Qt::WA_TransparentForMouseEvents);
    setCursor(Qt::PointingHandCursor);
}

void Dialogo_Ayuda::mousePressEvent(QMouseEvent*) {
    reject();
}

void Dialogo_Ayuda::Ayudar(int n) {
    // Kept so Imagen reports the picture last asked for; it is -1 before the first call.
    imagen_ = n;
    dibujo_->setPixmap(Dibuja_Ayuda(n));
}

} // namespace brasalia::ui
