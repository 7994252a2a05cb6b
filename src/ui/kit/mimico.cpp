/*
 * Draws the mimic screens' plant parts, lamps, pointers and text through the single QPainter p_
 * held by Mimico. Each method sets its own pen and brush before drawing, so calls may come in any
 * order, but they leave those settings changed for whatever is drawn next. Two function-local
 * caches save repeated work. Sello keeps each small round shape as an image, keyed by kind, radius
 * and colour. Texto_Preparado keeps each text shaped for its font. Both caches are emptied whole
 * once they grow past a set size. Texts are offered to Anota_Texto first and drawn only when it
 * returns false. Turning parts take their x offsets from Seno_Grados and their y offsets from
 * Coseno_Grados.
 */
#include "ui/kit/mimico.h"

#include "ui/kit/registro_dibujo.h"

#include "base/numerico.h"
#include "ui/kit/estilo.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainterPath>
#include <QPolygon>
#include <QStaticText>

#include <algorithm>
#include <cmath>
#include <vector>

namespace brasalia::ui {

namespace {

// A small round shape drawn once per look and kept: the screens print dozens of lamps
// and drums every tick, and tracing a circle costs more than copying it.
template <class Dibujo>
void Sello(QPainter& p, QPoint centro, int radio, quint64 clave, Dibujo dibuja) {
    // One cache serves every caller. The image holds only the shape and is placed at the given
    // centre on each call, so a given key must always draw the same picture whatever the position.
    static QHash<quint64, QImage> sellos;
    auto it = sellos.find(clave);
    if (it == sellos.end()) {
        // Past 256 entries the whole cache is dropped rather than evicting single entries. That
        // keeps memory bounded at little cost, and shapes still in use are redrawn on their next
        // call.
        if (sellos.size() > 256) {
            sellos.clear();
        }
        // The margin of 2 beyond the radius leaves room for an outline pen that straddles the
        // edge. For radius 5 the image is 15×15 with its centre at (7, 7).
        const int borde = radio + 2;
        QImage sello(2 * borde + 1, 2 * borde + 1, QImage::Format_ARGB32_Premultiplied);
        sello.fill(Qt::transparent);
        QPainter pintor(&sello);
        dibuja(pintor, QPoint(borde, borde));
        // Ending the painter finishes its drawing into the image before the image is stored.
        pintor.end();
        it = sellos.insert(clave, sello);
    }
    // The half size is read back from the stored image. Since the key includes the radius, this
    // matches the margin the image was drawn with.
    const int borde = (it->width() - 1) / 2;
    // Subtracting the margin from the centre puts the image's centre pixel exactly on centro.
    p.drawImage(centro - QPoint(borde, borde), *it);
}

// Packs the kind into bits 48 and up, the low 16 bits of the radius into bits 32 to 47, and the
// 32-bit ARGB value into the low bits. For example, kind 1, radius 6 and opaque red 0xFFFF0000
// give 0x00010006FFFF0000.
quint64 Clave(int tipo, int radio, const QColor& color) {
    return (quint64(tipo) << 48) | (quint64(radio & 0xFFFF) << 32) | color.rgba();
}

} // namespace

// Red comes from the lowest byte, green from the next and blue from the third, and the top byte is
// ignored. For example, 0x00FF8040 gives red 0x40, green 0x80 and blue 0xFF.
QColor Color_Bgr(int32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QFont Letra_Mimico(int pixeles) {
    // Without smoothing, so the small mimic text stays crisp on the black screens.
    QFont f = Letra_Pequena_En_Pixeles(pixeles);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

const QStaticText& Texto_Preparado(const QFont& letra, const QString& texto) {
    // Shaping a text costs far more than drawing it: the mimics print the same few
    // hundred texts over and over, so each is shaped once. Values come and go; the
    // cache is emptied when it grows past what one screen prints.
    static QHash<QString, QStaticText> cache;
    // The font's key string is rebuilt only when the font differs from the last one asked for,
    // which saves calling key() for every text. The 0x1F separator ends the prefix, so a font key
    // and a text cannot run together into the key of another pair.
    static QFont ultima;
    static QString prefijo;
    // prefijo starts empty, so the first call always builds it, even when the font compares equal
    // to the default-constructed ultima.
    if (prefijo.isEmpty() || !(letra == ultima)) {
        ultima = letra;
        prefijo = letra.key() + QChar(0x1F);
    }
    // The key is a static string refilled in place, so its buffer is reused from call to call
    // instead of being allocated for each text.
    static QString clave;
    clave = prefijo;
    clave += texto;
    auto it = cache.find(clave);
    if (it == cache.end()) {
        // The returned reference points into this hash, so a caller must use it before the next
        // call, which may clear the hash or make it grow.
        if (cache.size() > 4000) {
            cache.clear();
        }
        // Plain text, so markup-like characters print as written. prepare() with an identity
        // transform and the given font does the layout now, so drawStaticText only has to paint it
        // later.
        QStaticText preparado(texto);
        preparado.setTextFormat(Qt::PlainText);
        preparado.setPerformanceHint(QStaticText::AggressiveCaching);
        preparado.prepare(QTransform(), letra);
        it = cache.insert(clave, preparado);
    }
    return it.value();
}

// The pen carries the colour for drawStaticText. The box given to Anota_Texto is the shaped size
// at donde, the same area the drawn text covers.
void Mimico::Texto(QPoint donde, const QString& texto, const QColor& color) {
    p_.setPen(color);
    const QStaticText& preparado = Texto_Preparado(p_.font(), texto);
    if (!Anota_Texto(p_, QRectF(donde, preparado.size()), texto)) {
        p_.drawStaticText(donde, preparado);
    }
}

// The explicit length lets a string_view that is not null-terminated, or that holds embedded
// bytes, convert correctly.
void Mimico::Texto(QPoint donde, std::string_view utf8, const QColor& color) {
    Texto(donde, QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())), color);
}

// Right-aligns by subtracting the rounded shaped width. For example, a text 37.6 pixels wide with
// derecha 200 starts at x 162.
void Mimico::Texto_Derecha(int derecha, int y, const QString& texto, const QColor& color) {
    const QStaticText& preparado = Texto_Preparado(p_.font(), texto);
    p_.setPen(color);
    const QPoint donde(derecha - static_cast<int>(std::lround(preparado.size().width())), y);
    if (!Anota_Texto(p_, QRectF(donde, preparado.size()), texto)) {
        p_.drawStaticText(donde, preparado);
    }
}

// The level's box is inset by 2 at the top and left and by 1 at the right and bottom, so the
// 2-pixel outline stays visible around the contents.
void Mimico::Recipiente(const QRect& r, double nivel, const QColor& contenido, double objetivo) {
    p_.setPen(QPen(colores::Chapa_Clara, 2));
    p_.setBrush(colores::Negro);
    p_.drawRect(r);
    Nivel(r.adjusted(2, 2, -1, -1), nivel, contenido, objetivo);
}

// nivel and objetivo are percentages of the interior height. The fill is clamped to 0 to h rows
// and grows up from the bottom row. For example, with h 40 and nivel 62.5, 25 rows are filled,
// starting at row bottom-24.
void Mimico::Nivel(const QRect& interior, double nivel, const QColor& contenido, double objetivo) {
    const int h = interior.height();
    const int alto = std::clamp(static_cast<int>(Int(nivel * h / 100.0)), 0, h);
    if (alto > 0) {
        p_.fillRect(interior.left(), interior.bottom() - alto + 1, interior.width(), alto,
                    contenido);
    }
    // A negative objetivo means no target line. Otherwise the yellow line is drawn where its
    // percentage falls, with no clamping to the interior.
    if (objetivo >= 0) {
        const int y = interior.bottom() - static_cast<int>(Int(objetivo * h / 100.0));
        p_.setPen(QPen(colores::Amarillo, 1));
        p_.drawLine(interior.left(), y, interior.right(), y);
    }
}

// The dome rises by cupula, an eighth of the height but at least 4. The walls stop cupula below
// the top, and the quadratic curve's control point lies cupula above the top. The curve's
// midpoint, (top+c + 2(top-c) + top+c)/4, falls exactly on r.top(). The two short lines below the
// bottom are the feet.
void Mimico::Tanque(const QRect& r) {
    p_.setPen(QPen(colores::Chapa_Clara, 2));
    p_.setBrush(colores::Negro);
    QPainterPath cuerpo;
    const int cupula = std::max(4, r.height() / 8);
    cuerpo.moveTo(r.left(), r.bottom());
    cuerpo.lineTo(r.left(), r.top() + cupula);
    cuerpo.quadTo(r.center().x(), r.top() - cupula, r.right(), r.top() + cupula);
    cuerpo.lineTo(r.right(), r.bottom());
    cuerpo.closeSubpath();
    p_.drawPath(cuerpo);
    p_.setPen(QPen(colores::Chapa, 2));
    p_.drawLine(r.left() + 3, r.bottom() + 1, r.left() + 3, r.bottom() + 5);
    p_.drawLine(r.right() - 3, r.bottom() + 1, r.right() - 3, r.bottom() + 5);
}

// The walls run straight down for three quarters of the height, then narrow to a mouth 6 pixels
// wide centred at the bottom.
void Mimico::Tolva(const QRect& r) {
    const int cuello = r.height() / 4;
    QPolygon forma;
    forma << QPoint(r.left(), r.top()) << QPoint(r.right(), r.top())
          << QPoint(r.right(), r.bottom() - cuello) << QPoint(r.center().x() + 3, r.bottom())
          << QPoint(r.center().x() - 3, r.bottom()) << QPoint(r.left(), r.bottom() - cuello);
    p_.setPen(QPen(colores::Chapa_Clara, 2));
    p_.setBrush(colores::Negro);
    p_.drawPolygon(forma);
}

void Mimico::Bomba(QPoint centro, int radio, const QColor& estado) {
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    p_.setBrush(colores::Chapa);
    p_.drawRect(centro.x() + radio / 2, centro.y() - radio, radio, radio / 2 + 1); // outlet
    // Only the round body with its black hub goes through Sello, as kind 3 keyed by the state
    // colour. The outlet is drawn before it on every call, so the body covers the part of the
    // outlet inside the circle.
    Sello(p_, centro, radio, Clave(3, radio, estado), [&](QPainter& p, QPoint c) {
        p.setPen(QPen(colores::Chapa_Clara, 1));
        p.setBrush(estado);
        p.drawEllipse(c, radio, radio);
        p.setBrush(colores::Negro);
        p.drawEllipse(c, radio / 3, radio / 3);
    });
}

// Four blades 90 degrees apart, starting at angulo, each 85% of the radius. They are drawn live
// rather than through Sello because they change with the angle.
void Mimico::Ventilador(QPoint centro, int radio, const QColor& estado, int angulo) {
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    p_.setBrush(colores::Negro);
    p_.drawEllipse(centro, radio, radio);
    p_.setPen(QPen(estado, 2));
    for (int k = 0; k < 4; ++k) {
        const float a = static_cast<float>(angulo + 90 * k);
        p_.drawLine(centro,
                    centro + QPoint(CInt(radio * 0.85 * static_cast<double>(Seno_Grados(a))),
                                    CInt(radio * 0.85 * static_cast<double>(Coseno_Grados(a)))));
    }
}

// Two triangles meet point to point at the centre, each reaching m = tam/2 out: above and below
// when vertical, left and right otherwise. With tam 11, m is 5, so the shape spans 10 pixels.
void Mimico::Valvula(QPoint centro, int tam, const QColor& estado, bool vertical) {
    const int m = tam / 2;
    QPolygon a;
    QPolygon b;
    if (vertical) {
        a << centro << QPoint(centro.x() - m, centro.y() - m)
          << QPoint(centro.x() + m, centro.y() - m);
        b << centro << QPoint(centro.x() - m, centro.y() + m)
          << QPoint(centro.x() + m, centro.y() + m);
    } else {
        a << centro << QPoint(centro.x() - m, centro.y() - m)
          << QPoint(centro.x() - m, centro.y() + m);
        b << centro << QPoint(centro.x() + m, centro.y() - m)
          << QPoint(centro.x() + m, centro.y() + m);
    }
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    p_.setBrush(estado);
    p_.drawPolygon(a);
    p_.drawPolygon(b);
}

// Square caps and mitre joins keep the pipe ends and corners square at any thickness. The points
// are copied into a vector so they can be passed as a pointer and a count.
void Mimico::Tuberia(std::initializer_list<QPoint> puntos, const QColor& color, int grosor) {
    const std::vector<QPoint> v(puntos);
    p_.setPen(QPen(color, grosor, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p_.drawPolyline(v.data(), static_cast<int>(v.size()));
}

// The fins are dark lines every 3 pixels from left+3 while x is below right-1. A 3×3 square in the
// state colour sits in the top-right corner.
void Mimico::Motor(const QRect& r, const QColor& estado) {
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    p_.setBrush(colores::Chapa);
    p_.drawRect(r);
    p_.setPen(QPen(colores::Negro, 1));
    for (int x = r.left() + 3; x < r.right() - 1; x += 3) {
        p_.drawLine(x, r.top() + 2, x, r.bottom() - 2);
    }
    p_.setPen(Qt::NoPen);
    p_.setBrush(estado);
    p_.drawRect(r.right() - 4, r.top() + 1, 3, 3);
}

// Five ticks at 0, 25, 50, 75 and 100 percent, each mapped to the angle v*0.9+90 and rounded. The
// scale therefore covers 90 to 180 degrees. Each tick is 3 pixels long, running inward from the
// rim.
void Mimico::Esfera(QPoint centro, int radio) {
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    p_.setBrush(colores::Negro);
    p_.drawEllipse(centro, radio, radio);
    p_.setPen(QPen(colores::Blanco, 1));
    for (int v = 0; v <= 100; v += 25) {
        const float a = static_cast<float>(CInt(v * 90.0 / 100.0 + 90.0));
        const QPoint exterior(CInt(centro.x() + radio * Seno_Grados(a)),
                              CInt(centro.y() + radio * Coseno_Grados(a)));
        const QPoint interior(CInt(centro.x() + (radio - 3) * Seno_Grados(a)),
                              CInt(centro.y() + (radio - 3) * Coseno_Grados(a)));
        p_.drawLine(interior, exterior);
    }
}

// Uses the same percent-to-angle mapping as Esfera's ticks, so a vibracion of 50 gives angle 135,
// on the 50 tick. The needle runs from 1 to 18 pixels out from the centre, whatever the dial's
// radius.
void Mimico::Aguja(QPoint centro, double vibracion, const QColor& color) {
    const float a = static_cast<float>(CInt(vibracion * 90.0 / 100.0 + 90.0));
    const float s = Seno_Grados(a);
    const float c = Coseno_Grados(a);
    p_.setPen(QPen(color, 1));
    p_.drawLine(QPointF(centro.x() + 1 * s, centro.y() + 1 * c),
                QPointF(centro.x() + 18 * s, centro.y() + 18 * c));
}

// White dots every 8 pixels run along both long edges, shifted by fase modulo 8. The double modulo
// keeps the shift within 0 to 7 even when fase is negative: fase -3 gives 5. A belt taller than it
// is wide gets its dots on the left and right edges instead.
void Mimico::Cinta(const QRect& r, int fase) {
    const double radio = std::min(r.width(), r.height()) / 2.0;
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    p_.setBrush(colores::Negro);
    p_.drawRoundedRect(r, radio, radio);
    p_.setPen(QPen(colores::Blanco, 1));
    const int paso = 8;
    const int desfase = ((fase % paso) + paso) % paso;
    if (r.height() > r.width()) {
        for (int y = r.top() + 3 + desfase; y < r.bottom() - 2; y += paso) {
            p_.drawPoint(r.left(), y);
            p_.drawPoint(r.right(), y);
        }
        return;
    }
    for (int x = r.left() + 3 + desfase; x < r.right() - 2; x += paso) {
        p_.drawPoint(x, r.top());
        p_.drawPoint(x, r.bottom());
    }
}

// esquina is the top-left corner. Facing right puts the 46-pixel tank first and the 16-pixel cab
// at x+48. Facing left puts the cab at x and the tank at x+18. The wheels stay at x+8, x+34 and
// x+56 either way, so the vehicle spans 64 by 26 in both directions.
void Mimico::Camion(QPoint esquina, const QColor& cisterna, bool hacia_la_derecha) {
    const int x = esquina.x();
    const int y = esquina.y();
    const QRect deposito(hacia_la_derecha ? x : x + 18, y + 2, 46, 18);
    const QRect cabina(hacia_la_derecha ? x + 48 : x, y + 6, 16, 14);
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    p_.setBrush(cisterna);
    p_.drawRoundedRect(deposito, 6, 6);
    p_.setBrush(QColor(200, 60, 40));
    p_.drawRect(cabina);
    p_.setBrush(QColor(140, 190, 230));
    p_.drawRect(hacia_la_derecha ? cabina.right() - 6 : cabina.left() + 2, cabina.top() + 2, 4, 5);
    p_.setBrush(colores::Negro);
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    for (int rx : {x + 8, x + 34, x + 56}) {
        p_.drawEllipse(QPoint(rx, y + 22), 4, 4);
    }
}

// s mirrors every x offset, so the flare sits at +3*s on the side faced and the tail at -7*s.
void Mimico::Quemador(QPoint centro, bool hacia_la_derecha) {
    const int s = hacia_la_derecha ? 1 : -1;
    QPolygon boca;
    boca << QPoint(centro.x() - 7 * s, centro.y() - 3) << QPoint(centro.x(), centro.y() - 3)
         << QPoint(centro.x() + 3 * s, centro.y() - 5) << QPoint(centro.x() + 3 * s, centro.y() + 5)
         << QPoint(centro.x(), centro.y() + 3) << QPoint(centro.x() - 7 * s, centro.y() + 3);
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    p_.setBrush(colores::Chapa);
    p_.drawPolygon(boca);
}

void Mimico::Lampara(QPoint centro, const QColor& color, int radio) {
    // Kind 1 in the Sello key: a filled disc with no outline, kept once for each radius and
    // colour.
    Sello(p_, centro, radio, Clave(1, radio, color), [&](QPainter& p, QPoint c) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(c, radio, radio);
    });
}

void Mimico::Marca_Preferida(QPoint donde) {
    p_.fillRect(donde.x(), donde.y(), 2, 2, colores::Rojo);
}

void Mimico::Molino(QPoint centro, int radio, const QColor& estado, int angulo) {
    // Only the black drum with its outline is cached, keyed with black as the colour, so there is
    // one image per radius. The three arms, 120 degrees apart, run from 30% to 80% of the radius
    // and are drawn live over it because they turn.
    Sello(p_, centro, radio, Clave(2, radio, colores::Negro), [&](QPainter& p, QPoint c) {
        p.setPen(QPen(colores::Chapa_Clara, 2));
        p.setBrush(colores::Negro);
        p.drawEllipse(c, radio, radio);
    });
    p_.setPen(QPen(estado, 2));
    for (int k = 0; k < 3; ++k) {
        const float a = static_cast<float>(angulo + 120 * k);
        p_.drawLine(centro + QPoint(CInt(radio * 0.3 * static_cast<double>(Seno_Grados(a))),
                                    CInt(radio * 0.3 * static_cast<double>(Coseno_Grados(a)))),
                    centro + QPoint(CInt(radio * 0.8 * static_cast<double>(Seno_Grados(a))),
                                    CInt(radio * 0.8 * static_cast<double>(Coseno_Grados(a)))));
    }
}

// Lines in the state colour every 3 pixels from top+3, inset 2 from each side of the rounded body.
void Mimico::Filtro(const QRect& r, const QColor& estado) {
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    p_.setBrush(colores::Chapa);
    p_.drawRoundedRect(r, 3, 3);
    p_.setPen(QPen(estado, 1));
    for (int y = r.top() + 3; y < r.bottom() - 1; y += 3) {
        p_.drawLine(r.left() + 2, y, r.right() - 2, y);
    }
}

// The stack narrows toward the top by estrecho, a fifth of its width, on each side. The red bands
// at 6 and 16 below the top are cut to the wall at their own height. For example, width 50 and
// height 60 give estrecho 10. For the second band, m = 10*16/60 = 2, so it starts at left+9 and is
// 32 wide. max(1, …) keeps a zero height from dividing by zero.
void Mimico::Chimenea(const QRect& r) {
    const int estrecho = r.width() / 5;
    QPolygon forma;
    forma << QPoint(r.left(), r.bottom()) << QPoint(r.left() + estrecho, r.top())
          << QPoint(r.right() - estrecho, r.top()) << QPoint(r.right(), r.bottom());
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    p_.setBrush(QColor(120, 110, 104));
    p_.drawPolygon(forma);
    p_.setPen(Qt::NoPen);
    p_.setBrush(QColor(200, 60, 50));
    for (int k = 0; k < 2; ++k) {
        const int y = r.top() + 6 + 10 * k;
        const int m = estrecho * (y - r.top()) / std::max(1, r.height());
        p_.drawRect(r.left() + estrecho - m + 1, y, r.width() - 2 * (estrecho - m) - 2, 4);
    }
}

// The inner circle's radius is half the shorter side less 3. Six lines through the centre, from 0
// to 150 degrees in steps of 30, make twelve spokes.
void Mimico::Calentador_Aire(const QRect& r) {
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    p_.setBrush(colores::Chapa);
    p_.drawRect(r);
    const int radio = std::min(r.width(), r.height()) / 2 - 3;
    p_.setBrush(colores::Negro);
    p_.drawEllipse(r.center(), radio, radio);
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    for (int a = 0; a < 180; a += 30) {
        const float g = static_cast<float>(a);
        const QPoint d(CInt(radio * Seno_Grados(g)), CInt(radio * Coseno_Grados(g)));
        p_.drawLine(r.center() - d, r.center() + d);
    }
}

// Plates every 6 pixels. The wire is a zigzag down the middle, 3 pixels to each side, with a point
// every 4 pixels, drawn in the state colour. The overload without a state draws a different,
// uncoloured field.
void Mimico::Campo_Electrofiltro(const QRect& r, const QColor& estado) {
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    p_.setBrush(colores::Negro);
    p_.drawRect(r);
    p_.setPen(QPen(colores::Chapa, 1));
    for (int x = r.left() + 4; x < r.right() - 1; x += 6) {
        p_.drawLine(x, r.top() + 3, x, r.bottom() - 3);
    }
    p_.setPen(QPen(estado, 1));
    QPolygon hilo;
    for (int y = r.top() + 3, k = 0; y <= r.bottom() - 3; y += 4, ++k) {
        hilo << QPoint(r.center().x() + (k % 2 == 0 ? -3 : 3), y);
    }
    p_.drawPolyline(hilo);
}

// The coil zigzags every 6 pixels between 4 below the top and 4 above the bottom.
void Mimico::Intercambiador(const QRect& r) {
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    p_.setBrush(colores::Chapa);
    p_.drawRect(r);
    p_.setPen(QPen(QColor(170, 120, 90), 2));
    QPolygon serpentin;
    for (int x = r.left() + 4, k = 0; x <= r.right() - 4; x += 6, ++k) {
        serpentin << QPoint(x, k % 2 == 0 ? r.top() + 4 : r.bottom() - 4);
    }
    p_.drawPolyline(serpentin);
}

// duchas are absolute y positions of the spray headers. Each header crosses the interior with a
// nozzle every 10 pixels, splaying 3 sideways and 5 down. The wall is drawn just outside the
// interior, leaving the interior itself clear.
void Mimico::Absorbedor(const QRect& interior, std::initializer_list<int> duchas) {
    p_.setPen(QPen(colores::Chapa_Clara, 2));
    p_.setBrush(colores::Negro);
    p_.drawRect(interior.adjusted(-2, -2, 1, 1));
    p_.setPen(QPen(colores::Tuberia, 2));
    for (const int y : duchas) {
        p_.drawLine(interior.left() + 4, y, interior.right() - 4, y);
        for (int x = interior.left() + 8; x < interior.right() - 4; x += 10) {
            p_.drawLine(x, y, x - 3, y + 5);
            p_.drawLine(x, y, x + 3, y + 5);
        }
    }
    // The mist eliminator: a zigzag across under the roof.
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    QPolygon zigzag;
    // The zigzag has a point every 4 pixels, alternating between 6 and 10 below the top.
    for (int x = interior.left() + 2, k = 0; x <= interior.right() - 2; x += 4, ++k) {
        zigzag << QPoint(x, interior.top() + (k % 2 == 0 ? 6 : 10));
    }
    p_.drawPolyline(zigzag);
}

// The head and boot pulleys have a radius of half the width and touch the top and bottom of r.
// Their two crossed spokes turn with angulo, and the belt runs straight between their sides.
void Mimico::Elevador(const QRect& r, int angulo) {
    const int radio = r.width() / 2;
    const QPoint cabeza(r.center().x(), r.top() + radio);
    const QPoint bota(r.center().x(), r.bottom() - radio);
    p_.setPen(QPen(colores::Blanco, 1));
    p_.setBrush(Qt::NoBrush);
    p_.drawLine(r.left(), cabeza.y(), r.left(), bota.y());
    p_.drawLine(r.right(), cabeza.y(), r.right(), bota.y());
    for (const QPoint c : {cabeza, bota}) {
        p_.drawEllipse(c, radio, radio);
        for (int k = 0; k < 2; ++k) {
            const float a = static_cast<float>(angulo + 90 * k);
            const QPoint d(CInt(radio * Seno_Grados(a)), CInt(radio * Coseno_Grados(a)));
            p_.drawLine(c - d, c + d);
        }
    }
    // The buckets ride up the left side as the wheel turns.
    const int paso = 12;
    // The shift angulo*radio/57 is folded into 0 to 11 even for a negative angle. For example,
    // angulo 100 and radio 10 give 1000/57 = 17, so a shift of 5.
    const int fase = ((angulo * radio / 57) % paso + paso) % paso;
    // Bucket marks run up the left side every 12 pixels, from the boot while still below the head.
    for (int y = bota.y() - fase; y > cabeza.y(); y -= paso) {
        p_.drawLine(r.left() - 3, y, r.left(), y);
    }
}

void Mimico::Calentador(const QRect& interior) {
    // The shell reaches 3 beyond the interior at the sides and 6 at the ends. Rounding it by half
    // its width gives round ends.
    const QRect casco = interior.adjusted(-3, -6, 3, 6);
    p_.setPen(QPen(colores::Chapa_Clara, 2));
    p_.setBrush(colores::Negro);
    p_.drawRoundedRect(casco, casco.width() / 2.0, 6);
    // The U-tubes show through the water as thin lines.
    p_.setPen(QPen(colores::Chapa, 1));
    // The two tube legs sit a third of the width in from each side and join at the bottom in a
    // lower half arc 8 tall.
    const int x1 = interior.left() + interior.width() / 3;
    const int x2 = interior.right() - interior.width() / 3;
    p_.drawLine(x1, interior.top() + 2, x1, interior.bottom() - 4);
    p_.drawLine(x2, interior.top() + 2, x2, interior.bottom() - 4);
    p_.drawArc(QRect(x1, interior.bottom() - 8, x2 - x1, 8), 180 * 16, 180 * 16);
}

void Mimico::Deposito(const QRect& interior) {
    // A 3-pixel shell with corner radius half its height, so a vessel wider than tall gets
    // semicircular ends.
    const QRect casco = interior.adjusted(-3, -3, 3, 3);
    p_.setPen(QPen(colores::Chapa_Clara, 2));
    p_.setBrush(colores::Negro);
    p_.drawRoundedRect(casco, casco.height() / 2.0, casco.height() / 2.0);
}

// A nozzle 10 tall at each end, pinched to 4 at the centre, filled with the state colour.
void Mimico::Eyector(QPoint centro, const QColor& estado) {
    QPolygon tobera;
    tobera << QPoint(centro.x() - 10, centro.y() - 5) << QPoint(centro.x(), centro.y() - 2)
           << QPoint(centro.x() + 10, centro.y() - 5) << QPoint(centro.x() + 10, centro.y() + 5)
           << QPoint(centro.x(), centro.y() + 2) << QPoint(centro.x() - 10, centro.y() + 5);
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    p_.setBrush(estado);
    p_.drawPolygon(tobera);
}

void Mimico::Turbina(const QRect& r, int entrada) {
    // The casing tapers from entrada tall at the left to the full height at the right. margen is
    // half the difference and never below 0, so an entrada taller than r gives a plain rectangle.
    const int margen = std::max(0, (r.height() - entrada) / 2);
    QPolygon casco;
    casco << QPoint(r.left(), r.top() + margen) << QPoint(r.right(), r.top())
          << QPoint(r.right(), r.bottom()) << QPoint(r.left(), r.bottom() - margen);
    p_.setPen(QPen(colores::Chapa_Clara, 2));
    p_.setBrush(colores::Chapa);
    p_.drawPolygon(casco);
    // Blade rows.
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    for (int x = r.left() + 6; x < r.right() - 2; x += 7) {
        // Each blade row shrinks with the taper. With height 60, entrada 20 and width 70, margen
        // is 20, and a row 35 pixels from the right edge is cut 20*35/70 = 10 more at each end.
        const int m = margen * (r.right() - x) / std::max(1, r.width());
        p_.drawLine(x, r.top() + m + 3, x, r.bottom() - m - 3);
    }
}

void Mimico::Alternador(const QRect& r, const QColor& estado) {
    p_.setPen(QPen(colores::Chapa_Clara, 2));
    p_.setBrush(colores::Chapa);
    p_.drawRoundedRect(r, 6, 6);
    p_.setPen(Qt::NoPen);
    p_.setBrush(estado);
    // A disc in the state colour, with a radius of a quarter of the height, at the centre.
    p_.drawEllipse(r.center(), r.height() / 4, r.height() / 4);
}

void Mimico::Flecha(QPoint desde, QPoint hasta, const QColor& color, bool vertical_primero,
                    int grosor) {
    // The bend is at desde's x and hasta's y when vertical_primero, otherwise at hasta's x and
    // desde's y. A flat cap keeps the line from reaching past hasta.
    const QPoint codo =
        vertical_primero ? QPoint(desde.x(), hasta.y()) : QPoint(hasta.x(), desde.y());
    p_.setPen(QPen(color, grosor, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p_.setBrush(Qt::NoBrush);
    const QPoint camino[] = {desde, codo, hasta};
    p_.drawPolyline(camino, 3);
    // The head points along the last leg.
    const int dx = hasta.x() == codo.x() ? 0 : (hasta.x() > codo.x() ? 1 : -1);
    const int dy = hasta.y() == codo.y() ? 0 : (hasta.y() > codo.y() ? 1 : -1);
    const int sx = dy != 0 ? 1 : 0;
    const int sy = dx != 0 ? 1 : 0;
    QPolygon punta;
    punta << hasta << QPoint(hasta.x() - 5 * dx + 4 * sx, hasta.y() - 5 * dy + 4 * sy)
          << QPoint(hasta.x() - 5 * dx - 4 * sx, hasta.y() - 5 * dy - 4 * sy);
    p_.setPen(Qt::NoPen);
    p_.setBrush(color);
    p_.drawPolygon(punta);
}

void Mimico::Rodete(QPoint centro, int radio, int angulo, const QColor& color) {
    // Two crossed lines, at angulo and 90 degrees past it, each reaching 80% of the radius either
    // side of the centre, computed in floating point.
    const float a = static_cast<float>(angulo);
    const float r = static_cast<float>(radio) * 0.8f;
    p_.setPen(QPen(color, 2));
    for (const float giro : {0.0f, 90.0f}) {
        const QPointF punta(r * Seno_Grados(a + giro), r * Coseno_Grados(a + giro));
        p_.drawLine(QPointF(centro) - punta, QPointF(centro) + punta);
    }
}

void Mimico::Rejilla(QPoint centro, int radio, const QColor& estado, int angulo) {
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    p_.setBrush(colores::Chapa);
    p_.drawEllipse(centro, radio, radio);
    // The mesh panels as marks round the drum, turning with the screen.
    p_.setPen(QPen(estado, 2));
    // Six marks 60 degrees apart, from 45% to 90% of the radius. The hub is drawn after them so it
    // covers their inner ends.
    for (int k = 0; k < 6; ++k) {
        const float a = static_cast<float>(angulo + 60 * k);
        const float s = Seno_Grados(a);
        const float c = Coseno_Grados(a);
        const float r = static_cast<float>(radio);
        p_.drawLine(QPointF(centro.x() + 0.45f * r * s, centro.y() + 0.45f * r * c),
                    QPointF(centro.x() + 0.9f * r * s, centro.y() + 0.9f * r * c));
    }
    p_.setBrush(colores::Negro);
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    p_.drawEllipse(centro, radio / 4, radio / 4);
}

void Mimico::Generador(const QRect& r) {
    const int eje = r.center().y();
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    p_.setBrush(colores::Chapa);
    // The shaft is drawn first, 10 past each end, so the body covers its middle. The fins come
    // every 6 pixels, and the terminal box, at least 12 wide, sits on the top edge.
    p_.drawRect(r.left() - 10, eje - 3, r.width() + 20, 6); // shaft
    p_.setPen(QPen(colores::Chapa_Clara, 2));
    p_.setBrush(QColor(70, 78, 88));
    p_.drawRoundedRect(r, r.height() / 4.0, r.height() / 4.0);
    p_.setPen(QPen(colores::Chapa, 1));
    for (int x = r.left() + 10; x < r.right() - 8; x += 6) {
        p_.drawLine(x, r.top() + 4, x, r.bottom() - 4);
    }
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    p_.setBrush(colores::Chapa);
    const int caja = std::max(12, r.width() / 6);
    p_.drawRect(r.center().x() - caja / 2, r.top() - 8, caja, 8);
}

void Mimico::Botellas(const QRect& r, int n) {
    // n of zero or less draws nothing, which also keeps r.width()/n from dividing by zero.
    if (n <= 0) {
        return;
    }
    // Each bottle gets an equal slot and is 3 narrower, but at least 4 wide. For example, width 60
    // with n 4 gives slots of 15 and bottles 12 wide.
    const int paso = r.width() / n;
    const int ancho = std::max(4, paso - 3);
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    for (int k = 0; k < n; ++k) {
        const int x = r.left() + k * paso;
        p_.setBrush(QColor(60, 130, 70));
        p_.drawRoundedRect(QRect(x, r.top() + 5, ancho, r.height() - 5), ancho / 2.0, 3);
        p_.setBrush(colores::Chapa);
        p_.drawRect(x + ancho / 2 - 1, r.top(), 3, 5); // valve
    }
}

void Mimico::Campo_Electrofiltro(const QRect& r) {
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    p_.setBrush(QColor(34, 36, 40));
    p_.drawRect(r);
    // Plates as light lines, wires as dark dotted lines between them.
    for (int x = r.left() + 5; x < r.right() - 2; x += 8) {
        p_.setPen(QPen(QColor(88, 94, 102), 1));
        p_.drawLine(x, r.top() + 3, x, r.bottom() - 3);
        p_.setPen(QPen(QColor(60, 64, 70), 1, Qt::DotLine));
        p_.drawLine(x + 4, r.top() + 5, x + 4, r.bottom() - 5);
    }
}

void Mimico::Silo(const QRect& interior) {
    // The body is the interior grown by 2. Below it the cone drops cono, a quarter of the width
    // but at least 8, to a mouth 2*boca wide and 6 deep.
    const QRect r = interior.adjusted(-2, -2, 2, 2);
    const int cono = std::max(8, r.width() / 4);
    const int boca = std::max(4, r.width() / 6);
    QPolygon forma;
    forma << QPoint(r.left(), r.top()) << QPoint(r.right(), r.top())
          << QPoint(r.right(), r.bottom()) << QPoint(r.center().x() + boca, r.bottom() + cono)
          << QPoint(r.center().x() + boca, r.bottom() + cono + 6)
          << QPoint(r.center().x() - boca, r.bottom() + cono + 6)
          << QPoint(r.center().x() - boca, r.bottom() + cono) << QPoint(r.left(), r.bottom());
    p_.setPen(QPen(colores::Chapa_Clara, 2));
    p_.setBrush(colores::Negro);
    p_.drawPolygon(forma);
    // A domed roof.
    p_.setBrush(colores::Chapa);
    // The domed roof is an upper half chord 6 tall, spanning the body's width.
    p_.drawChord(QRect(r.left(), r.top() - 6, r.width(), 12), 0, 180 * 16);
}

void Mimico::Compresor(QPoint centro, int radio, const QColor& estado) {
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    p_.setBrush(colores::Chapa);
    const int ancho = std::max(4, radio);
    // The discharge block, at least 4 wide, sits above the circle. It is drawn before the body so
    // the circle covers its lower edge.
    p_.drawRect(centro.x() - ancho / 2, centro.y() - radio - radio / 2 - 2, ancho, radio / 2 + 3);
    p_.setBrush(estado);
    p_.drawEllipse(centro, radio, radio);
    p_.setBrush(colores::Negro);
    p_.drawEllipse(centro, radio / 3, radio / 3);
}

void Mimico::Flecha(QPoint centro, int angulo, const QColor& color, int largo) {
    const float a = static_cast<float>(angulo);
    // The axis is (Coseno_Grados, -Seno_Grados), with the second component negated against Qt's
    // downward y, and lado is the axis turned a quarter. The shaft runs from the tail to 4 short
    // of the tip, under a head 6 deep and 8 wide.
    const QPointF eje(Coseno_Grados(a), -Seno_Grados(a));
    const QPointF lado(-eje.y(), eje.x());
    const QPointF c(centro);
    const QPointF punta = c + eje * (largo / 2.0);
    const QPointF cola = c - eje * (largo / 2.0);
    p_.setPen(QPen(color, 2, Qt::SolidLine, Qt::FlatCap));
    p_.drawLine(cola, punta - eje * 4.0);
    p_.setPen(Qt::NoPen);
    p_.setBrush(color);
    const QPointF base = punta - eje * 6.0;
    p_.drawPolygon(QPolygonF({punta, base + lado * 4.0, base - lado * 4.0}));
}

} // namespace brasalia::ui
