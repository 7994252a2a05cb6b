/*
 * Builds the economic screen's two fixed backgrounds as images of the 520 x 432 picture area, each
 * filled with the dark Fondo colour first. Both walk the view tables of vistas_gastos.h: each
 * entry's figure place gives its tile through Tesela_De, and that tile is framed, labelled and
 * given the sunken boxes that Pantalla_Gastos later prints figures into. The boxes are measured
 * with the painter's current font, so each builder sets Letra_Gastos before drawing. The live
 * layer prints with the same font; if the two ever differed, figures would no longer fit their
 * boxes.
 */
#include "ui/pantallas/gastos/fondo_gastos.h"

#include "economy/precios.h"
#include "ui/kit/iconos.h"
#include "ui/kit/mimico.h"
#include "ui/kit/pantalla_mimico.h"
#include "ui/pantallas/gastos/vistas_gastos.h"

#include <QFontMetrics>

namespace brasalia::ui {

namespace {

using gastos::S;

const QColor Fondo{12, 14, 22};
const QColor Tesela{30, 34, 44};
const QColor Borde{78, 86, 100};
const QColor Caja_Cifra{0, 0, 0};

QImage Lienzo_Vacio() {
    QImage imagen = Lienzo_Fondo(gastos::Ancho, gastos::Alto);
    imagen.fill(Fondo);
    return imagen;
}

// The rectangle is shrunk by one pixel on the right and bottom so the 1-pixel outline stays inside
// the tile.
void Dibuja_Tesela(QPainter& p, const QRect& r, const QColor& borde) {
    p.setPen(QPen(borde, 1));
    p.setBrush(Tesela);
    p.drawRoundedRect(r.adjusted(0, 0, -1, -1), 4, 4);
}

void Rotulo(Mimico& m, const QRect& tesela, const char* texto, const QColor& color) {
    const QRect r = gastos::En_Tesela(tesela, S("Rotulo"));
    m.Pintor().setPen(color);
    m.Pintor().drawText(r, Qt::AlignHCenter | Qt::AlignTop, QString::fromUtf8(texto));
}

// A sunken box where a figure of the given pattern is printed.
void Caja(QPainter& p, const Sitio& donde, const char* patron) {
    // The box is the pattern's width plus 5 pixels, starting 3 pixels left of and 1 above the
    // figure's place. Cifra right-aligns the figure at X plus that same pattern width, which
    // leaves a pixel or two of margin on the right.
    const QFontMetrics medida(p.font());
    const int ancho = medida.horizontalAdvance(QString::fromLatin1(patron)) + 5;
    const QRect r(donde.X - 3, donde.Y - 1, ancho, medida.height() + 2);
    p.setPen(QPen(Borde, 1));
    p.setBrush(Caja_Cifra);
    p.drawRect(r);
}

QColor Color_Rotulo(gastos::Clase_Cuenta clase) {
    switch (clase) {
    case gastos::Clase_Cuenta::Gasto:
        return colores::Rojo;
    case gastos::Clase_Cuenta::Venta:
        return colores::Blanco;
    case gastos::Clase_Cuenta::Balance:
        return colores::Azul;
    }
    return colores::Blanco;
}

} // namespace

QFont Letra_Gastos() {
    return Letra_Mimico(9);
}

QImage Dibuja_Fondo_Cuentas() {
    QImage imagen = Lienzo_Vacio();
    QPainter p(&imagen);
    p.setFont(Letra_Gastos());
    Mimico m(p);
    for (const gastos::Cuenta_Vista& c : gastos::Cuentas) {
        // Example: Gasto_Fuel at (228, 95) gives column (228 - 31) / 95 = 2 and row (95 - 14) / 95
        // = 0, so its tile is at (221, 14).
        const QRect tesela = gastos::Tesela_De(*c.Figura);
        const bool balance = c.Clase == gastos::Clase_Cuenta::Balance;
        Dibuja_Tesela(p, tesela, balance ? colores::Amarillo : Borde);
        if (balance) {
            // Blue reads on a light plate in a yellow frame.
            const QRect placa = gastos::En_Tesela(tesela, S("Rotulo")).adjusted(8, -1, -8, 1);
            p.setPen(QPen(colores::Amarillo, 1));
            p.setBrush(QColor(225, 225, 215));
            p.drawRect(placa);
        }
        Rotulo(m, tesela, c.Rotulo, Color_Rotulo(c.Clase));
        // QColor::fromRgb ignores the top byte of the 0xRRGGBB tint, so the picture's colour is
        // opaque.
        Dibuja_Icono(m, c.Dibujo, gastos::En_Tesela(tesela, S("Dibujo")),
                     QColor::fromRgb(static_cast<QRgb>(c.Tinte)));
        // Caja_De picks the shorter integer pattern for accounts printed in whole euros.
        Caja(p, *c.Figura, gastos::Caja_De(c.Decimales));
        if (c.Precio != nullptr) {
            Caja(p, *c.Precio, gastos::Caja_Precio);
        }
    }
    // The energy tile also shows the price it sells at and its premium.
    Caja(p, S("Precio_Venta_Actual"), gastos::Caja_Precio_Venta);
    Caja(p, S("Diferencia_Precio"), gastos::Caja_Prima);
    return imagen;
}

QImage Dibuja_Fondo_Precios() {
    QImage imagen = Lienzo_Vacio();
    QPainter p(&imagen);
    p.setFont(Letra_Gastos());
    Mimico m(p);
    for (const gastos::Grafico_Vista& g : gastos::Graficos) {
        const QRect tesela = gastos::Tesela_De(*g.Caja);
        Dibuja_Tesela(p, tesela, Borde);
        Rotulo(m, tesela, g.Rotulo,
               Articulo_Vendido(g.Articulo_Precio) ? colores::Blanco : colores::Rojo);
        const QRect marco = gastos::Marco_Grafico(*g.Caja);
        p.setPen(QPen(Borde, 1));
        p.setBrush(colores::Negro);
        p.drawRect(marco);
        // Faint lines at the dearest, the normal and the cheapest level.
        for (int nivel : {1, 6, 11}) {
            const int y = gastos::Punto_Grafico(*g.Caja, 0, nivel).y();
            p.setPen(QPen(nivel == 6 ? QColor(90, 90, 40) : QColor(44, 50, 60), 1, Qt::DotLine));
            p.drawLine(marco.left() + 1, y, marco.right() - 1, y);
        }
        Caja(p, *g.Caja, gastos::Caja_Precio);
    }
    return imagen;
}

} // namespace brasalia::ui
