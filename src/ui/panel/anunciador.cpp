#include "ui/panel/anunciador.h"

#include "store/planta.h"
#include "ui/kit/estilo.h"

#include <QPaintEvent>
#include <QPainter>

namespace brasalia::ui {

namespace {

constexpr int Ancho_Ventana = 122;
constexpr int Alto_Ventana = 27;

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

Anunciador::Anunciador(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("P_Alarmas"));
    setFixedSize(Px(7575), Px(1815));
    colores_.fill(Color_Rgb(Color_Alarma_Apagada));
    pausa_ = Letrero(this, "L_Pausa", QStringLiteral("EN PAUSA"), Qt::white, 30, 14);
    disparo_ = Letrero(this, "LDisparo", QStringLiteral("VALVULAS SEGURIDAD ABIERTAS"), Qt::yellow,
                       22, 72);
}

QRect Anunciador::Ventana(int w) {
    const int fila = w / 4;
    const int columna = w % 4;
    return QRect(3 + columna * (Ancho_Ventana + 4), 3 + fila * (Alto_Ventana + 3), Ancho_Ventana,
                 Alto_Ventana);
}

void Anunciador::Captura(const Planta& p) {
    for (int w = 0; w < 16; ++w) {
        const int16_t n = Alarma_En_Ventana(p, w);
        colores_[static_cast<size_t>(w)] = Color_Rgb(Color_Ventana_Alarma(p, w));
        textos_[static_cast<size_t>(w)] =
            n >= 1 && n <= Numero_Alarmas ? Texto_Qt(p.Alarmas[n].Texto) : QString();
    }
    update();
}

void Anunciador::Refresca_Letreros(const Planta& p) {
    pausa_->setVisible(p.L_Pausa_Visible != 0);
    disparo_->setVisible(p.LDisparo_Visible != 0);
}

void Anunciador::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.fillRect(rect(), Qt::black);
    pintor.setFont(Letra_Pequena(6.75));
    for (int w = 0; w < 16; ++w) {
        const QRect r = Ventana(w);
        pintor.fillRect(r, colores_[static_cast<size_t>(w)]);
        pintor.setPen(Qt::black);
        pintor.drawText(r.adjusted(3, 1, -3, -1), Qt::AlignCenter | Qt::TextWordWrap,
                        textos_[static_cast<size_t>(w)]);
    }
}

} // namespace brasalia::ui
