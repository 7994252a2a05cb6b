/*
 * Keeps the economic screen as one image, lienzo_: the background of the view on show with the
 * current figures printed over it, which paintEvent copies to the widget. Refresca first draws the
 * figures into the Registro_Dibujo to learn which region changed. Only then is lienzo_ rebuilt
 * from its background and the widget updated over that region, or over all of it when Ver_Precios
 * has switched views. paintEvent rebuilds both backgrounds whenever the device scale changes. The
 * view is read from Ver_Precios at every call, so Refresca, Pinta_Lienzo and Dibuja_Vista agree on
 * it.
 */
#include "ui/pantallas/gastos/pantalla_gastos.h"

#include "base/numerico.h"
#include "economy/precios.h"
#include "store/planta.h"
#include "ui/kit/boton_equipo.h"
#include "ui/kit/mimico.h"
#include "ui/kit/pantalla_mimico.h"
#include "ui/kit/textos_mimico.h"
#include "ui/pantallas/gastos/fondo_gastos.h"
#include "ui/pantallas/gastos/vistas_gastos.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace brasalia::ui {

namespace {

using gastos::S;

QColor Color_Cuenta(gastos::Clase_Cuenta clase, double valor) {
    switch (clase) {
    case gastos::Clase_Cuenta::Gasto:
        return colores::Rojo;
    case gastos::Clase_Cuenta::Venta:
        return colores::Blanco;
    case gastos::Clase_Cuenta::Balance:
        return valor < 0 ? colores::Rojo : colores::Blanco;
    }
    return colores::Blanco;
}

// Yellow at the normal level; otherwise white when it favours the plant, red when not.
QColor Color_Nivel(int articulo, int16_t nivel) {
    if (nivel == 6) {
        return colores::Amarillo;
    }
    const bool barato = nivel < 6;
    return barato == Articulo_Vendido(articulo) ? colores::Rojo : colores::Blanco;
}

// A figure right-aligned in its box, which is sized for the pattern.
void Cifra(Mimico& m, const Sitio& donde, const char* caja, const QString& texto,
           const QColor& color) {
    // The width is measured with the painter's font, the same Letra_Gastos the background boxes
    // were sized with.
    const int ancho = m.Pintor().fontMetrics().horizontalAdvance(QString::fromLatin1(caja));
    m.Texto_Derecha(donde.X + ancho, donde.Y, texto, color);
}

} // namespace

// precios_ starts at -1, so the first Refresca below always takes the view-switch branch: it
// paints the whole area and sets the button's text.
Pantalla_Gastos::Pantalla_Gastos(const Planta& planta, Ejecutor_Comandos& ejecutor, QWidget* padre)
    : Pantalla(planta, ejecutor, padre), fondo_cuentas_(Dibuja_Fondo_Cuentas()),
      fondo_precios_(Dibuja_Fondo_Precios()), lienzo_(fondo_cuentas_),
      registro_(QSize(gastos::Ancho, gastos::Alto)) {
    setFixedSize(gastos::Ancho, gastos::Alto);
    // paintEvent covers each exposed rectangle from lienzo_, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    cambio_ = new Boton_Equipo(ejecutor_, "C_CambioP", 0, QString(),
                               QStringLiteral("VER ESTADO DE PRECIOS"), this);
    cambio_->setGeometry(S("C_CambioP").Caja());
    cambio_->Pon_Solo_Izquierdo(true);
    cambio_->Pon_Fondo(QColor(192, 192, 192));
    Refresca();
}

void Pantalla_Gastos::Refresca() {
    const int precios = planta_.Ver_Precios != 0 ? 1 : 0;
    // The figures go through the recorder first; Termina returns the region whose drawing differs
    // from the last refresh, which is empty when nothing moved.
    registro_.Empieza();
    {
        QPainter pintor(&registro_);
        Dibuja_Vista(pintor);
    }
    QRegion zona = registro_.Termina();
    // A switch of view changes the whole background, so the region is widened to the whole widget,
    // and the button then names the view it leads to.
    if (precios != precios_) {
        precios_ = precios;
        zona = rect(); // another background
        cambio_->setText(precios != 0 ? QStringLiteral("CUENTAS") : QStringLiteral("PRECIOS"));
    }
    // With nothing changed, the canvas is left alone and no repaint is asked for.
    if (!zona.isEmpty()) {
        Pinta_Lienzo();
        update(zona);
    }
}

void Pantalla_Gastos::Dibuja_Vista(QPainter& pintor) {
    pintor.setFont(Letra_Gastos());
    Mimico m(pintor);
    if (planta_.Ver_Precios != 0) {
        Dibuja_Precios(m);
    } else {
        Dibuja_Cuentas(m);
    }
}

void Pantalla_Gastos::Pinta_Lienzo() {
    // Copying the background first wipes the previous figures, so any figure not drawn this time,
    // such as the blinking sale price, vanishes.
    lienzo_ = planta_.Ver_Precios != 0 ? fondo_precios_ : fondo_cuentas_;
    QPainter pintor(&lienzo_);
    Dibuja_Vista(pintor);
}

void Pantalla_Gastos::paintEvent(QPaintEvent* evento) {
    QPainter pintor(this);
    // Drawn at the resolution it is shown at, so the figures stay sharp at every size.
    const qreal escala = Escala_Dispositivo(pintor);
    // escala_ starts at 1.0; any scale more than 0.01 away from it rebuilds both backgrounds at
    // that scale and redraws the canvas.
    if (std::abs(escala - escala_) > 0.01) {
        escala_ = escala;
        fondo_cuentas_ = Fondo_A_Escala(&Dibuja_Fondo_Cuentas, escala);
        fondo_precios_ = Fondo_A_Escala(&Dibuja_Fondo_Precios, escala);
        Pinta_Lienzo();
    }
    pintor.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRectF r = evento->rect();
    // The source rectangle is the exposed rectangle times the scale: at 2.0, an exposed (10, 20,
    // 30, 40) reads (20, 40, 60, 80) of lienzo_. Smoothing is off, so pixels are copied as they
    // are.
    pintor.drawImage(
        r, lienzo_,
        QRectF(r.x() * escala_, r.y() * escala_, r.width() * escala_, r.height() * escala_));
}

void Pantalla_Gastos::Dibuja_Cuentas(Mimico& m) {
    const Planta& p = planta_;
    for (const gastos::Cuenta_Vista& c : gastos::Cuentas) {
        const double valor = c.Valor(p);
        Cifra(m, *c.Figura, gastos::Caja_De(c.Decimales), Dinero(valor, c.Decimales),
              Color_Cuenta(c.Clase, valor));
        if (c.Precio != nullptr) {
            // Booked prices are always printed with two decimals, in yellow.
            Cifra(m, *c.Precio, gastos::Caja_Precio, Dinero(c.Valor_Precio(p), gastos::Centimos),
                  colores::Amarillo);
        }
    }
    // Below full maximum power the sale price flashes with the one-second blink.
    if (p.Potencia_Maxima == 300 || p.Parpadeo != 0) {
        Cifra(m, S("Precio_Venta_Actual"), gastos::Caja_Precio_Venta,
              Dinero(p.Precio_Venta_Actual, 3), colores::Amarillo);
    }
    // Example: 0,052 now against 0,050 gives a premium of 0,002, printed blue. A negative premium
    // prints red, and a zero one prints nothing.
    const double prima = p.Precio_Venta_Actual - p.Precio_Venta;
    if (prima != 0) {
        Cifra(m, S("Diferencia_Precio"), gastos::Caja_Prima, Dinero(prima, 3),
              prima > 0 ? colores::Azul : colores::Rojo);
    }
}

void Pantalla_Gastos::Dibuja_Precios(Mimico& m) {
    const Planta& p = planta_;
    QPainter& pintor = m.Pintor();
    for (const gastos::Grafico_Vista& g : gastos::Graficos) {
        const int i = g.Articulo_Precio;
        // The figure's colour comes from the item's current level through Color_Nivel.
        const int16_t nivel = Nivel_Precio(p, i);
        Cifra(m, *g.Caja, gastos::Caja_Precio, Dinero(Precio_Mercado(p, i), g.Decimales),
              Color_Nivel(i, nivel));
        const auto& historia = p.Historial_Precios[static_cast<size_t>(i)];
        QPolygon linea;
        // History entries 1 to Muestras_Precios become the line's points, with entry k at x = box
        // X - 57 + 3k; entry 0 is not plotted.
        for (int k = 1; k <= Muestras_Precios; ++k) {
            linea << gastos::Punto_Grafico(*g.Caja, k, historia[static_cast<size_t>(k)]);
        }
        pintor.setPen(QPen(colores::Cian, 1));
        pintor.drawPolyline(linea);
    }
}

} // namespace brasalia::ui
