/*
 * A mimic screen keeps two images: the background (fondo_), drawn once by the function it is
 * given, and the canvas (lienzo_), which is that background with the live layer on top. Each
 * Refresca draws the live layer into registro_ between Empieza and Termina. Only the region
 * Termina returns is restored from the background, redrawn on the canvas and passed to update.
 * paintEvent copies the canvas to the widget. When the device pixel ratio changes, the background
 * is redrawn at the new scale. Background functions read their scale from escala_fondo, which
 * Fondo_A_Escala sets only for the length of one call.
 */
#include "ui/kit/pantalla_mimico.h"

#include "ui/kit/boton_equipo.h"
#include "ui/kit/mimico.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace brasalia::ui {

namespace {

// The scale backgrounds are drawn at while a screen draws its own.
qreal escala_fondo = 1.0;

} // namespace

// The size is rounded up to whole device pixels: 801 x 600 at scale 1.5 gives 1202 x 900. The
// pixel ratio lets callers keep drawing in logical coordinates.
QImage Lienzo_Fondo(int ancho, int alto) {
    QImage imagen(static_cast<int>(std::ceil(ancho * escala_fondo)),
                  static_cast<int>(std::ceil(alto * escala_fondo)), QImage::Format_RGB32);
    imagen.setDevicePixelRatio(escala_fondo);
    imagen.fill(Qt::black);
    return imagen;
}

// The scale is set only while dibuja runs and is reset to 1.0 afterwards. Any other call to a
// background function therefore draws at scale 1.
QImage Fondo_A_Escala(QImage (*dibuja)(), qreal escala) {
    escala_fondo = escala;
    QImage fondo = dibuja();
    escala_fondo = 1.0;
    return fondo;
}

// The constructor draws the background at scale 1 and fixes the widget to that logical size.
// WA_OpaquePaintEvent fits because paintEvent covers the whole area it is given from the opaque
// canvas.
Pantalla_Mimico::Pantalla_Mimico(const Planta& planta, Ejecutor_Comandos& ejecutor,
                                 std::string_view nombre, Dibujo_Fondo fondo, QWidget* padre)
    : Pantalla(planta, ejecutor, padre), nombre_(nombre), dibuja_fondo_(fondo),
      fondo_(dibuja_fondo_()), lienzo_(fondo_), registro_(fondo_.size()) {
    setFixedSize(fondo_.size());
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Each button is parented to this widget and also kept in botones_ so that Boton can find it.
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
        // Only the part after the first '.' is compared. If a name has no '.', npos + 1 wraps to 0
        // and the whole name is compared. The first match in creation order wins.
        if (completo.substr(completo.find('.') + 1) == nombre && b->Indice() == indice) {
            return b;
        }
    }
    return nullptr;
}

void Pantalla_Mimico::Refresca() {
    ++cuadro_;
    // Noting the calls costs a small part of painting them: most frames change a few
    // numbers, or nothing.
    registro_.Empieza();
    {
        // The painter is scoped so it finishes before Colorea_Botones and Termina.
        QPainter pintor(&registro_);
        pintor.setFont(Letra_Mimico(9));
        Mimico m(pintor);
        Dibuja(m);
    }
    Colorea_Botones();
    ultima_zona_ = registro_.Termina();
    if (!ultima_zona_.isEmpty()) {
        Pinta_Lienzo(ultima_zona_);
        update(ultima_zona_);
    }
}

// Inside the clip, the background is restored and the live layer is drawn again with the same font
// size used for recording. Pixels outside the zone keep their previous frame.
void Pantalla_Mimico::Pinta_Lienzo(const QRegion& zona) {
    QPainter pintor(&lienzo_);
    pintor.setClipRegion(zona);
    pintor.drawImage(QPoint(0, 0), fondo_);
    pintor.setFont(Letra_Mimico(9));
    Mimico m(pintor);
    Dibuja(m);
}

// Both images are rebuilt at the new scale and the whole widget is repainted, since no earlier
// frame survives.
void Pantalla_Mimico::Pon_Escala(qreal escala) {
    escala_ = escala;
    fondo_ = Fondo_A_Escala(dibuja_fondo_, escala);
    lienzo_ = fondo_.copy();
    lienzo_.setDevicePixelRatio(escala);
    Pinta_Lienzo(rect());
}

void Pantalla_Mimico::paintEvent(QPaintEvent* evento) {
    QPainter pintor(this);
    // Drawn at the resolution it is shown at: text and lines stay sharp at every size.
    const qreal escala = Escala_Dispositivo(pintor);
    // The 0.01 tolerance stops tiny differences in ratio from forcing a costly rebuild on every
    // paint.
    if (std::abs(escala - escala_) > 0.01) {
        Pon_Escala(escala);
    }
    pintor.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRectF r = evento->rect();
    // The logical rectangle is mapped onto canvas pixels: (10, 20, 100, 50) at scale 2 reads (20,
    // 40, 200, 100). Smoothing is off because the source pixels already match the device's.
    pintor.drawImage(
        r, lienzo_,
        QRectF(r.x() * escala_, r.y() * escala_, r.width() * escala_, r.height() * escala_));
}

} // namespace brasalia::ui
