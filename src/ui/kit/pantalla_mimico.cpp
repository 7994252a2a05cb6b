#include "ui/kit/pantalla_mimico.h"

#include "ui/kit/boton_equipo.h"
#include "ui/kit/mimico.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <utility>

namespace brasalia::ui {

QRegion Zona_Cambiada(const QImage& antes, const QImage& ahora) {
    if (antes.size() != ahora.size() || antes.format() != ahora.format() || ahora.depth() != 32) {
        return QRegion(ahora.rect());
    }
    constexpr int Lado_X = 32;
    constexpr int Lado_Y = 16;
    QRegion zona;
    for (int y0 = 0; y0 < ahora.height(); y0 += Lado_Y) {
        const int y1 = std::min(y0 + Lado_Y, ahora.height());
        int desde = -1; // first changed tile of a run along the band
        for (int x0 = 0; x0 <= ahora.width(); x0 += Lado_X) {
            bool distinto = false;
            if (x0 < ahora.width()) {
                const int ancho = std::min(Lado_X, ahora.width() - x0);
                for (int y = y0; y < y1 && !distinto; ++y) {
                    distinto = std::memcmp(antes.constScanLine(y) + 4 * x0,
                                           ahora.constScanLine(y) + 4 * x0,
                                           static_cast<size_t>(4 * ancho)) != 0;
                }
            }
            if (distinto && desde < 0) {
                desde = x0;
            } else if (!distinto && desde >= 0) {
                zona += QRect(desde, y0, std::min(x0, ahora.width()) - desde, y1 - y0);
                desde = -1;
            }
        }
    }
    return zona;
}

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
    // Two pictures take turns, so no frame allocates: the background is copied into the
    // older one and the live layer drawn over it.
    std::swap(lienzo_, anterior_);
    if (lienzo_.size() != fondo_.size() || lienzo_.format() != fondo_.format()) {
        lienzo_ = QImage(fondo_.size(), fondo_.format());
    }
    std::memcpy(lienzo_.bits(), fondo_.constBits(), static_cast<size_t>(fondo_.sizeInBytes()));
    {
        QPainter pintor(&lienzo_);
        pintor.setFont(Letra_Mimico(9));
        Mimico m(pintor);
        Dibuja(m);
    }
    Colorea_Botones();
    // Only what changed is painted again, and with it only the buttons it touches.
    update(Zona_Cambiada(anterior_, lienzo_));
}

void Pantalla_Mimico::paintEvent(QPaintEvent* evento) {
    QPainter pintor(this);
    pintor.drawImage(evento->rect(), lienzo_, evento->rect());
}

} // namespace brasalia::ui
