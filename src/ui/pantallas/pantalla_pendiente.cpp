/*
 * A placeholder screen that paints its stored title centred and word-wrapped in a large font on a
 * near-black fill. Its Refresca does nothing, so only Qt repaints draw it.
 */
#include "ui/pantallas/pantalla_pendiente.h"

#include "ui/kit/estilo.h"

#include <QPainter>

namespace brasalia::ui {

Pantalla_Pendiente::Pantalla_Pendiente(const Planta& planta, Ejecutor_Comandos& ejecutor,
                                       const QString& titulo, QWidget* padre)
    : Pantalla(planta, ejecutor, padre), titulo_(titulo) {}

void Pantalla_Pendiente::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.fillRect(rect(), QColor(16, 18, 24));
    pintor.setPen(QColor(150, 160, 175));
    pintor.setFont(Letra_Grande(18));
    pintor.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, titulo_);
}

} // namespace brasalia::ui
