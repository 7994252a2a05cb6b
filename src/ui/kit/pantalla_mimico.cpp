#include "ui/kit/pantalla_mimico.h"

#include "ui/kit/boton_equipo.h"
#include "ui/kit/mimico.h"

#include <QPaintEvent>
#include <QPainter>

namespace brasalia::ui {

Pantalla_Mimico::Pantalla_Mimico(const Planta& planta, Ejecutor_Comandos& ejecutor,
                                 std::string_view nombre, QImage fondo, QWidget* padre)
    : Pantalla(planta, ejecutor, padre), nombre_(nombre), fondo_(std::move(fondo)),
      lienzo_(fondo_) {
    setFixedSize(fondo_.size());
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Boton_Equipo* Pantalla_Mimico::Crea_Boton(std::string_view nombre, int indice, const QRect& caja,
                                          const QString& texto, const QString& consejo,
                                          bool solo_izquierdo) {
    // Qualified by the screen, as controls of the same name live on other screens.
    const std::string completo = nombre_ + "." + std::string(nombre);
    auto* b =
        new Boton_Equipo(ejecutor_, completo, static_cast<int16_t>(indice), texto, consejo, this);
    b->setGeometry(caja);
    b->Pon_Solo_Izquierdo(solo_izquierdo);
    botones_.push_back(b);
    return b;
}

Boton_Equipo* Pantalla_Mimico::Boton(std::string_view nombre, int indice) const {
    for (Boton_Equipo* b : botones_) {
        const std::string_view completo = b->Nombre();
        if (completo.substr(completo.find('.') + 1) == nombre && b->Indice() == indice) {
            return b;
        }
    }
    return nullptr;
}

void Pantalla_Mimico::Refresca() {
    lienzo_ = fondo_;
    {
        QPainter pintor(&lienzo_);
        pintor.setFont(Letra_Mimico(9));
        Mimico m(pintor);
        Dibuja(m);
    }
    Colorea_Botones();
    update();
}

void Pantalla_Mimico::paintEvent(QPaintEvent* evento) {
    QPainter pintor(this);
    pintor.drawImage(evento->rect(), lienzo_, evento->rect());
}

} // namespace brasalia::ui
