/*
 * Draws the 16 annunciator windows as a 4 by 4 grid of coloured rectangles with centred captions,
 * with two hidden caption labels laid over them. Captura copies each window's colour and alarm
 * text from the Planta. For each window that changed, it marks the widget dirty and schedules a
 * repaint of only that window's rectangle. paintEvent rebuilds a cached image only when it is
 * dirty or the size changed, then copies just the exposed region. Refresca_Letreros only shows or
 * hides the two labels and does not touch the image.
 */
#include "ui/panel/anunciador.h"

#include "store/planta.h"
#include "ui/kit/estilo.h"

#include <QPaintEvent>
#include <QPainter>

namespace brasalia::ui {

namespace {

// Window size in pixels. Ventana adds a 4 px horizontal gap, a 3 px vertical gap and a 3 px
// margin.
constexpr int Ancho_Ventana = 122;
constexpr int Alto_Ventana = 27;

// The label starts hidden and lets mouse events pass to the windows beneath. It spans the panel's
// width at alto plus 10 pixels high.
QLabel* Letrero(QWidget* padre, const char* nombre, const QString& texto, const QColor& color,
                int alto, int y) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setFont(Letra_Grande(alto));
    l->setAlignment(Qt::AlignCenter);
    QPalette paleta = l->palette();
    paleta.setColor(QPalette::WindowText, color);
    l->setPalette(paleta);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setGeometry(0, y, Px(7575), alto + 10);
    l->hide();
    return l;
}

} // namespace

// All windows start in the off colour. Because sucia_ starts true, the first paint builds the
// image.
Anunciador::Anunciador(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("P_Alarmas"));
    setFixedSize(Px(7575), Px(1815));
    colores_.fill(Color_Rgb(Color_Alarma_Apagada));
    QTextOption centrado(Qt::AlignHCenter);
    centrado.setWrapMode(QTextOption::WordWrap);
    for (QStaticText& t : textos_) {
        t.setTextFormat(Qt::PlainText);
        t.setTextOption(centrado);
        // Wrapping at 6 pixels less than the window leaves about 3 pixels free on each side.
        t.setTextWidth(Ancho_Ventana - 6);
    }
    pausa_ = Letrero(this, "L_Pausa", QStringLiteral("EN PAUSA"), Qt::white, 30, 14);
    disparo_ = Letrero(this, "LDisparo", QStringLiteral("VALVULAS SEGURIDAD ABIERTAS"), Qt::yellow,
                       22, 72);
}

// For example, w = 5 gives row 1 and column 1, so x = 3 + 126 = 129, y = 3 + 30 = 33, at 122 by
// 27. Callers pass only 0 to 15.
QRect Anunciador::Ventana(int w) {
    const int fila = w / 4;
    const int columna = w % 4;
    return QRect(3 + columna * (Ancho_Ventana + 4), 3 + fila * (Alto_Ventana + 3), Ancho_Ventana,
                 Alto_Ventana);
}

void Anunciador::Captura(const Planta& p) {
    for (int w = 0; w < 16; ++w) {
        const auto k = static_cast<size_t>(w);
        // Only alarm numbers from 1 to Numero_Alarmas have a caption. Any other value leaves the
        // window blank.
        const int16_t n = Alarma_En_Ventana(p, w);
        const QColor color = Color_Rgb(Color_Ventana_Alarma(p, w));
        if (color != colores_[k]) {
            colores_[k] = color;
            sucia_ = true;
            update(Ventana(w));
        }
        // The caption is laid out when it changes, not at every paint.
        const std::string_view texto = n >= 1 && n <= Numero_Alarmas
                                           ? std::string_view(p.Alarmas[n].Texto)
                                           : std::string_view();
        if (Texto_Qt(texto) != textos_[k].text()) {
            textos_[k].setText(Texto_Qt(texto));
            // Prepared with the same font Dibuja_Imagen sets, so size() is already valid when the
            // caption is centred.
            textos_[k].prepare(QTransform(), Letra_Pequena(6.75));
            sucia_ = true;
            update(Ventana(w));
        }
    }
}

void Anunciador::Refresca_Letreros(const Planta& p) {
    pausa_->setVisible(p.L_Pausa_Visible != 0);
    disparo_->setVisible(p.LDisparo_Visible != 0);
}

void Anunciador::paintEvent(QPaintEvent* evento) {
    // The windows change a few times a second at most: they are drawn into a kept
    // picture when they change, and copied on every paint.
    if (imagen_.size() != size() || sucia_) {
        Dibuja_Imagen();
    }
    QPainter pintor(this);
    pintor.drawImage(evento->rect(), imagen_, evento->rect());
}

void Anunciador::Dibuja_Imagen() {
    // The flag is cleared first, and the whole image is redrawn from colores_ and textos_.
    sucia_ = false;
    if (imagen_.size() != size()) {
        // The image is reallocated only on a size change, otherwise it is reused.
        imagen_ = QImage(size(), QImage::Format_RGB32);
    }
    QPainter pintor(&imagen_);
    // The black fill shows between the windows as their gaps.
    pintor.fillRect(rect(), Qt::black);
    pintor.setFont(Letra_Pequena(6.75));
    pintor.setPen(Qt::black);
    for (int w = 0; w < 16; ++w) {
        const QRect r = Ventana(w);
        pintor.fillRect(r, colores_[static_cast<size_t>(w)]);
        QStaticText& texto = textos_[static_cast<size_t>(w)];
        if (texto.text().isEmpty()) {
            continue;
        }
        // Centred in the window: a caption 100 pixels wide in the window at x = 3 starts at 3 + 11
        // = 14.
        const QSizeF tam = texto.size();
        pintor.drawStaticText(QPointF(r.left() + (r.width() - tam.width()) / 2,
                                      r.top() + (r.height() - tam.height()) / 2),
                              texto);
    }
}

} // namespace brasalia::ui
