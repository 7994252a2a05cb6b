#include "ui/kit/mimico.h"

#include "base/numerico.h"
#include "ui/kit/estilo.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <vector>

namespace brasalia::ui {

QColor Color_Bgr(int32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QFont Letra_Mimico(int pixeles) {
    // Without smoothing, so the small mimic text stays crisp on the black screens.
    QFont f = Letra_Pequena_En_Pixeles(pixeles);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

QString Segundos_Restantes(int pasos_por_segundo, double ticks) {
    const double pps = pasos_por_segundo > 0 ? pasos_por_segundo : 1;
    return QString::number(static_cast<long long>(Int(ticks / pps))) + " ''";
}

QString Alterna_Reparacion(bool parpadeo, int pasos_por_segundo, double ticks,
                           const char* palabra) {
    return parpadeo ? Segundos_Restantes(pasos_por_segundo, ticks) : QString::fromUtf8(palabra);
}

void Mimico::Texto(QPoint donde, const QString& texto, const QColor& color) {
    p_.setPen(color);
    const QFontMetrics m(p_.font());
    p_.drawText(donde.x(), donde.y() + m.ascent(), texto);
}

void Mimico::Texto(QPoint donde, std::string_view utf8, const QColor& color) {
    Texto(donde, QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())), color);
}

void Mimico::Texto_Derecha(int derecha, int y, const QString& texto, const QColor& color) {
    const QFontMetrics m(p_.font());
    Texto(QPoint(derecha - m.horizontalAdvance(texto), y), texto, color);
}

void Mimico::Recipiente(const QRect& r, double nivel, const QColor& contenido, double objetivo) {
    p_.setPen(QPen(colores::Chapa_Clara, 2));
    p_.setBrush(colores::Negro);
    p_.drawRect(r);
    Nivel(r.adjusted(2, 2, -1, -1), nivel, contenido, objetivo);
}

void Mimico::Nivel(const QRect& interior, double nivel, const QColor& contenido, double objetivo) {
    const int h = interior.height();
    const int alto = std::clamp(static_cast<int>(Int(nivel * h / 100.0)), 0, h);
    if (alto > 0) {
        p_.fillRect(interior.left(), interior.bottom() - alto + 1, interior.width(), alto,
                    contenido);
    }
    if (objetivo >= 0) {
        const int y = interior.bottom() - static_cast<int>(Int(objetivo * h / 100.0));
        p_.setPen(QPen(colores::Amarillo, 1));
        p_.drawLine(interior.left(), y, interior.right(), y);
    }
}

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
    p_.setBrush(estado);
    p_.drawEllipse(centro, radio, radio);
    p_.setBrush(colores::Negro);
    p_.drawEllipse(centro, radio / 3, radio / 3);
}

void Mimico::Ventilador(QPoint centro, int radio, const QColor& estado, int angulo) {
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    p_.setBrush(colores::Negro);
    p_.drawEllipse(centro, radio, radio);
    p_.setPen(QPen(estado, 2));
    for (int k = 0; k < 4; ++k) {
        const float a = static_cast<float>(angulo + 90 * k);
        p_.drawLine(centro, centro + QPoint(CInt(radio * 0.85 * Seno_Grados(a)),
                                            CInt(radio * 0.85 * Coseno_Grados(a))));
    }
}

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

void Mimico::Tuberia(std::initializer_list<QPoint> puntos, const QColor& color, int grosor) {
    const std::vector<QPoint> v(puntos);
    p_.setPen(QPen(color, grosor, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p_.drawPolyline(v.data(), static_cast<int>(v.size()));
}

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

void Mimico::Aguja(QPoint centro, double vibracion, const QColor& color) {
    const float a = static_cast<float>(CInt(vibracion * 90.0 / 100.0 + 90.0));
    const float s = Seno_Grados(a);
    const float c = Coseno_Grados(a);
    p_.setPen(QPen(color, 1));
    p_.drawLine(QPointF(centro.x() + 1 * s, centro.y() + 1 * c),
                QPointF(centro.x() + 18 * s, centro.y() + 18 * c));
}

void Mimico::Cinta(const QRect& r, int fase) {
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    p_.setBrush(colores::Negro);
    p_.drawRoundedRect(r, r.height() / 2.0, r.height() / 2.0);
    p_.setPen(QPen(colores::Blanco, 1));
    const int paso = 8;
    for (int x = r.left() + 3 + ((fase % paso) + paso) % paso; x < r.right() - 2; x += paso) {
        p_.drawPoint(x, r.top());
        p_.drawPoint(x, r.bottom());
    }
}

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
    p_.setPen(Qt::NoPen);
    p_.setBrush(color);
    p_.drawEllipse(centro, radio, radio);
}

void Mimico::Marca_Preferida(QPoint donde) {
    p_.fillRect(donde.x(), donde.y(), 2, 2, colores::Rojo);
}

void Mimico::Molino(QPoint centro, int radio, const QColor& estado, int angulo) {
    p_.setPen(QPen(colores::Chapa_Clara, 2));
    p_.setBrush(colores::Negro);
    p_.drawEllipse(centro, radio, radio);
    p_.setPen(QPen(estado, 2));
    for (int k = 0; k < 3; ++k) {
        const float a = static_cast<float>(angulo + 120 * k);
        p_.drawLine(centro + QPoint(CInt(radio * 0.3 * Seno_Grados(a)),
                                    CInt(radio * 0.3 * Coseno_Grados(a))),
                    centro + QPoint(CInt(radio * 0.8 * Seno_Grados(a)),
                                    CInt(radio * 0.8 * Coseno_Grados(a))));
    }
}

void Mimico::Filtro(const QRect& r, const QColor& estado) {
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    p_.setBrush(colores::Chapa);
    p_.drawRoundedRect(r, 3, 3);
    p_.setPen(QPen(estado, 1));
    for (int y = r.top() + 3; y < r.bottom() - 1; y += 3) {
        p_.drawLine(r.left() + 2, y, r.right() - 2, y);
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
    p_.drawChord(QRect(r.left(), r.top() - 6, r.width(), 12), 0, 180 * 16);
}

void Mimico::Compresor(QPoint centro, int radio, const QColor& estado) {
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    p_.setBrush(colores::Chapa);
    const int ancho = std::max(4, radio);
    p_.drawRect(centro.x() - ancho / 2, centro.y() - radio - radio / 2 - 2, ancho, radio / 2 + 3);
    p_.setBrush(estado);
    p_.drawEllipse(centro, radio, radio);
    p_.setBrush(colores::Negro);
    p_.drawEllipse(centro, radio / 3, radio / 3);
}

void Mimico::Flecha(QPoint centro, int angulo, const QColor& color, int largo) {
    const float a = static_cast<float>(angulo);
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

void Mimico::Chimenea(const QRect& r) {
    QPolygon fuste;
    fuste << QPoint(r.left(), r.bottom()) << QPoint(r.left() + 3, r.top())
          << QPoint(r.right() - 3, r.top()) << QPoint(r.right(), r.bottom());
    p_.setPen(QPen(colores::Chapa_Clara, 1));
    p_.setBrush(QColor(150, 150, 142));
    p_.drawPolygon(fuste);
    p_.fillRect(r.left() + 3, r.top() + 6, r.width() - 6, 4, QColor(200, 40, 40));
    p_.fillRect(r.left() + 2, r.top(), r.width() - 4, 3, QColor(90, 90, 90));
}

} // namespace brasalia::ui
