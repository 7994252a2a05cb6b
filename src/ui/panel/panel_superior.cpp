/*
 * The top panel widget builds its child controls once in the constructor, then follows the Planta
 * store each time Refresca is called: it swaps button images, shows or hides labels and text
 * windows, and repaints the live drawing. Painting has two layers. The first is an unchanging
 * background pixmap, cached per device scale. The second is a live layer drawn by Dibuja_Vivo,
 * both in paintEvent and, during Refresca, into registro_, so that only the changed regions are
 * invalidated. Clicks on the panel's own surface are named by Mando_En and sent to the executor.
 * Tooltips come from the store bars or the burner map.
 */
#include "ui/panel/panel_superior.h"

#include "base/numerico.h"
#include "plant/mecheros/mecheros.h"
#include "store/planta.h"
#include "ui/kit/aviso.h"
#include "ui/kit/ejecutor_comandos.h"
#include "ui/kit/estilo.h"
#include "ui/kit/textos_mimico.h"
#include "ui/panel/anunciador.h"
#include "ui/panel/boton_panel.h"
#include "ui/panel/botones_pantallas.h"
#include "ui/panel/dibujos_mini.h"
#include "ui/panel/dibujos_panel.h"
#include "ui/panel/disposicion_panel.h"
#include "ui/panel/globo.h"
#include "ui/panel/indicadores_panel.h"
#include "ui/panel/indicadores_red.h"
#include "ui/panel/lista_llamadas.h"
#include "ui/panel/mandos_carga.h"
#include "ui/panel/mini_pantalla.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <string_view>

namespace brasalia::ui {

namespace {

constexpr int Ancho_Panel = 840;
// The drum gauge's 72-pixel square; Dibuja_Calderin maps the drum level 0..100 onto its 72 rows,
// and Mando_En counts it among the figures.
const QRect Caja_Calderin(Px(11400), Px(1590), 72, 72);
// Under "ALARMA -OUT-", clear of the help button that its twips place would cover.
const QRect Caja_Enfria(516, 48, 60, 13);

// A display window of the panel for a short text over the annunciator; clicks go
// through to the annunciator.
QLabel* Ventana_Texto(QWidget* padre, const char* nombre) {
    // Parented to padre, so Qt deletes it with the panel.
    auto* ventana = new QLabel(padre);
    ventana->setObjectName(QString::fromLatin1(nombre));
    // Clicks pass through to the annunciator lying beneath the window.
    ventana->setAttribute(Qt::WA_TransparentForMouseEvents);
    ventana->setFont(Letra_Pequena_En_Pixeles(12));
    ventana->setAlignment(Qt::AlignCenter);
    ventana->setStyleSheet(QStringLiteral("QLabel { background: rgb(12, 14, 18); color: rgb(0, "
                                          "255, 0); border: 1px solid rgb(80, 86, 96); }"));
    // Hidden until Pon_Texto shows it.
    ventana->hide();
    return ventana;
}

} // namespace

// registro_ covers the whole panel, so any part of the live drawing can be recorded and compared.
Panel_Superior::Panel_Superior(const Planta& planta, Ejecutor_Comandos& ejecutor, QWidget* padre)
    : QWidget(padre), planta_(planta), ejecutor_(ejecutor),
      registro_(QSize(Ancho_Panel, Px(3015))) {
    setObjectName(QStringLiteral("P_Panel"));
    setFixedSize(Ancho_Panel, Px(3015));

    anunciador_ = new Anunciador(this);
    anunciador_->move(Px(120), Px(120));

    enterado_ = new Boton_Panel(ejecutor, "C_Enterado", Boton_Panel::Disparo::Al_Soltar, this);
    enterado_->setText(QStringLiteral("ENTERADO ALARMA"));
    enterado_->setToolTip(QStringLiteral("RECONOCE LAS ALARMAS A LA VISTA"));
    enterado_->setGeometry(Px(7800), Px(120), 68, 25);

    altavoz_ = new QLabel(this);
    altavoz_->setObjectName(QStringLiteral("PSonidoAl"));
    altavoz_->setPixmap(Dibuja_Altavoz());
    altavoz_->setGeometry(Px(8910), Px(120), 24, 24);
    altavoz_->hide();

    // ENFRIA and the coupling countdown both sit in Caja_Enfria; acoplar_ is 14 pixels wider to
    // make room for the seconds after "ACOPLAR ".
    enfria_ = new QLabel(QStringLiteral("ENFRIA"), this);
    enfria_->setObjectName(QStringLiteral("L_Enfria"));
    enfria_->setFont(Letra_Pequena(6.75));
    enfria_->setStyleSheet(QStringLiteral("color: rgb(255, 255, 0);"));
    enfria_->setGeometry(Caja_Enfria);
    enfria_->hide();
    acoplar_ = new QLabel(this);
    acoplar_->setObjectName(QStringLiteral("L_Acoplar"));
    acoplar_->setFont(Letra_Pequena(6.75));
    acoplar_->setStyleSheet(QStringLiteral("color: rgb(255, 255, 0);"));
    acoplar_->setGeometry(Caja_Enfria.adjusted(0, 0, 14, 0));
    acoplar_->setToolTip(
        QStringLiteral("TIEMPO PARA ACOPLAR (BOTON ACOPLAR EN LA PANTALLA DE VAPOR)"));
    acoplar_->hide();

    luz_ = new Boton_Panel(ejecutor, "C_Luz", Boton_Panel::Disparo::Al_Pulsar, this);
    luz_->setToolTip(QStringLiteral("PRUEBA DE LAMPARAS: ENCIENDE LAS 16 VENTANAS"));
    luz_->Pon_Imagen(Dibuja_Lampara());
    luz_->setGeometry(Px(7140), Px(1980), Px(525), Px(525));

    telefono_ = new Boton_Panel(ejecutor, "C_Telefono", Boton_Panel::Disparo::Al_Soltar, this);
    telefono_->setToolTip(QStringLiteral("RECIBE Y LLAMA"));
    telefono_->setGeometry(Px(6615), Px(1980), Px(525), Px(525));

    ayuda_ = new Boton_Panel(ejecutor, "C_Ayuda", Boton_Panel::Disparo::Al_Soltar, this);
    ayuda_->setToolTip(QStringLiteral("MOSTRAR AYUDA DE ELEMENTOS"));
    ayuda_->Pon_Imagen(Dibuja_Interrogacion());
    ayuda_->setGeometry(Px(7140), Px(2505), Px(525), Px(525));

    rota_ = new Boton_Panel(ejecutor, "CRota", Boton_Panel::Disparo::Al_Pulsar, this);
    rota_->setToolTip(QStringLiteral("ROTAR MINI PANTALLAS"));
    rota_->setGeometry(Px(6615), Px(2505), Px(525), Px(525));

    mini_ = new Mini_Pantalla(planta, this);
    mini_->move(Px(4440), Px(1980));

    pantallas_ = new Botones_Pantallas(ejecutor, this);
    pantallas_->move(Px(120), Px(1980));

    Crea_Mandos_Carga(ejecutor, this);

    // Over the annunciator when shown.
    globo_ = new Globo(this);
    globo_->move(Px(4350), Px(60));
    // Over the lamp-test and help buttons while open.
    llamadas_ = new Lista_Llamadas(ejecutor, this);

    // Created after every other child, so they stack above them; Pon_Texto also raises them on
    // each call.
    anuncio_ = Ventana_Texto(this, "L_Anuncio");
    llamada_ = Ventana_Texto(this, "L_Llamada");
    // Single shot, and each Anuncia restarts it, so a notice stays 4000 ms after the latest call
    // before the timeout hides it.
    reloj_anuncio_.setSingleShot(true);
    reloj_anuncio_.setInterval(Duracion_Anuncio_Ms);
    connect(&reloj_anuncio_, &QTimer::timeout, anuncio_, &QWidget::hide);
}

void Panel_Superior::Anuncia(const QString& texto) {
    // 12 above the annunciator's centre, so the 24-pixel window is centred on it vertically.
    Pon_Texto(anuncio_, texto, anunciador_->geometry().center().y() - 12);
    reloj_anuncio_.start();
}

void Panel_Superior::Pon_Texto(QLabel* ventana, const QString& texto, int y) {
    // Re-measures only when the text changes or the window was hidden. For example, a 100-pixel
    // text gives a window 124 wide, placed 62 left of the annunciator's centre.
    if (ventana->text() != texto || ventana->isHidden()) {
        ventana->setText(texto);
        const int ancho = ventana->fontMetrics().horizontalAdvance(texto) + 24;
        ventana->setGeometry(anunciador_->geometry().center().x() - ancho / 2, y, ancho, 24);
    }
    ventana->show();
    ventana->raise();
}

void Panel_Superior::Refresca() {
    const Planta& p = planta_;
    // The caches start at -1, so the first Refresca always sets both images; after that Pon_Imagen
    // runs only when the index changes.
    if (p.Imagen_Telefono != imagen_telefono_) {
        imagen_telefono_ = p.Imagen_Telefono;
        telefono_->Pon_Imagen(Dibuja_Telefono(imagen_telefono_));
    }
    const int rota = static_cast<int>(Imagen_CRota(p));
    if (rota != imagen_rota_) {
        imagen_rota_ = rota;
        rota_->Pon_Imagen(Dibuja_Rota(Imagen_CRota(p)));
    }
    // Set on every refresh, falling back to the palette's button colour when not red.
    ayuda_->Pon_Fondo(p.C_Ayuda_En_Rojo != 0 ? QColor(255, 0, 0)
                                             : palette().color(QPalette::Button));
    altavoz_->setVisible(p.PSonidoAl_Visible != 0);
    // Shown only on the blink phase, so the label flashes while the boiler cools.
    enfria_->setVisible(p.Enfriando_Caldera != 0 && p.Parpadeo != 0);
    // The text is updated only while coupling is possible; otherwise the label is hidden and keeps
    // its last text.
    if (p.Listo_Acoplar != 0) {
        acoplar_->setText(QStringLiteral("ACOPLAR ") + Segundos(p, p.Cuenta_Acoplar));
    }
    acoplar_->setVisible(p.Listo_Acoplar != 0);
    anunciador_->Refresca_Letreros(p);
    llamadas_->Refresca(p);
    if (const QString llamada = Llamada_En_Curso(p); !llamada.isEmpty()) {
        // Top 27 above the annunciator's bottom, so the 24-high window ends 3 pixels above it.
        Pon_Texto(llamada_, llamada, anunciador_->geometry().bottom() - 27);
    } else {
        llamada_->hide();
    }
    pantallas_->Marca(p.Pantalla_Actual);
    // Only where the live drawing changed is painted again; the controls around it keep
    // their pixels.
    registro_.Empieza();
    {
        // The painter lives only in this block, so it has finished with registro_ before Termina
        // reads the recording.
        QPainter pintor(&registro_);
        Dibuja_Vivo(pintor);
    }
    const QRegion zona = registro_.Termina();
    if (!zona.isEmpty()) {
        update(zona);
    }
    // The mini screen records and invalidates its own changes in the same way.
    mini_->Refresca();
}

// Checked in this order, so where areas overlap the burner map wins, then the annunciator, then
// the figures.
const char* Panel_Superior::Mando_En(QPoint donde) const {
    if (Caja_Mapa_Mecheros().contains(donde)) {
        return "Mapa_Mecheros";
    }
    if (anunciador_->geometry().contains(donde)) {
        return "Anunciador";
    }
    // The figures the panel prints: the power table, the timers and the needle, the
    // store bars, the drum and the clock.
    QRegion cifras;
    // The figures region is rebuilt on every call from the value windows and the fixed boxes
    // below.
    for (const panel::Valor& v : panel::Valores) {
        cifras += v.Ventana();
    }
    cifras += QRect(516, 35, 72, 70);
    cifras += QRect(Centro_Aguja_Desvio.x() - Largo_Aguja_Desvio,
                    Centro_Aguja_Desvio.y() - Largo_Aguja_Desvio, 2 * Largo_Aguja_Desvio,
                    Largo_Aguja_Desvio + 8);
    cifras += QRect(765, 9, 71, 96);
    cifras += Caja_Calderin;
    cifras += QRect(756, 182, 80, 14);
    // nullptr when the point falls on none of the three areas.
    return cifras.contains(donde) ? "Cifras_Panel" : nullptr;
}

void Panel_Superior::mousePressEvent(QMouseEvent* evento) {
    const QPoint donde = evento->position().toPoint();
    const char* mando = Mando_En(donde);
    // The annunciator and the figures are no controls: only help mode asks about them.
    const bool atiende =
        mando != nullptr && (std::string_view(mando) == "Mapa_Mecheros" || planta_.Modo_Ayuda != 0);
    // Right or middle clicks, and clicks on anything but the burner map outside help mode, go to
    // QWidget's default handling.
    if (!atiende || evento->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(evento);
        return;
    }
    // The name is resolved to a command and pressed with no extra arguments, at the click's point.
    Pulsa_Control(ejecutor_, this, Ejecutor_Comandos::Resuelve(mando), {}, donde);
}

bool Panel_Superior::event(QEvent* evento) {
    // Only tooltip events are handled here; everything else keeps QWidget's behaviour.
    if (evento->type() != QEvent::ToolTip) {
        return QWidget::event(evento);
    }
    const auto* ayuda = static_cast<QHelpEvent*>(evento);
    // The store bars' text comes first; the burner map's text is used only where they give none.
    QString texto = Consejo_Almacen(planta_, ayuda->pos());
    if (texto.isEmpty() && Caja_Mapa_Mecheros().contains(ayuda->pos())) {
        texto = QStringLiteral("MAPA DE MECHEROS (CLIC: PANTALLA DE CALDERA)");
    }
    if (texto.isEmpty()) {
        QToolTip::hideText();
        // Any tooltip still showing is hidden, yet the event still counts as handled by returning
        // true.
        evento->ignore();
    } else {
        QToolTip::showText(ayuda->globalPos(), texto, this);
    }
    return true;
}

QPixmap Panel_Superior::Dibuja_Fondo(qreal escala) const {
    // Sized in device pixels but drawn in logical coordinates. At escala 2 the 840-wide panel
    // gives a 1680-pixel pixmap.
    QPixmap fondo(size() * escala);
    fondo.setDevicePixelRatio(escala);
    QPainter pintor(&fondo);
    // A steel desk with a recessed display strip on the right, its labels printed on.
    pintor.fillRect(rect(), tonos::Fondo_Panel);
    pintor.setPen(QColor(70, 76, 86));
    pintor.drawRect(QRect(Px(120) - 3, Px(120) - 3, Px(7575) + 5, Px(1815) + 5));
    pintor.fillRect(QRect(Px(7800) + 72, 4, Ancho_Panel - Px(7800) - 76, 193), QColor(12, 14, 18));
    pintor.setPen(QColor(80, 86, 96));
    pintor.drawRect(QRect(Px(7800) + 72, 4, Ancho_Panel - Px(7800) - 77, 192));
    Dibuja_Fondo_Instrumentos(pintor);
    return fondo;
}

void Panel_Superior::paintEvent(QPaintEvent* evento) {
    QPainter pintor(this);
    // The unchanging layer is kept at the resolution it is shown at.
    const qreal escala = Escala_Dispositivo(pintor);
    // Rebuilt on first paint, and whenever the widget is shown at another device scale.
    if (fondo_.isNull() || !qFuzzyCompare(fondo_.devicePixelRatio(), escala)) {
        fondo_ = Dibuja_Fondo(escala);
    }
    const QRectF r = evento->rect();
    // The source rectangle is in the pixmap's device pixels. For an update rect (10, 20, 30, 40)
    // at escala 1.5, the source is (15, 30, 45, 60).
    pintor.drawPixmap(
        r, fondo_, QRectF(r.x() * escala, r.y() * escala, r.width() * escala, r.height() * escala));
    // The live layer goes over the background on every paint, limited to the update area by Qt's
    // clipping.
    Dibuja_Vivo(pintor);
}

void Panel_Superior::Dibuja_Vivo(QPainter& pintor) const {
    const Planta& p = planta_;
    pintor.setFont(Letra_Pequena(6.75));
    // Shown only on the blink phase.
    if (p.Alarma_Fuera != 0 && p.Parpadeo != 0) {
        pintor.setPen(tonos::Azul_Claro);
        Texto_En(pintor, 516, 35, QStringLiteral("ALARMA -OUT-"));
    }
    pintor.setPen(QColor(0, 255, 0));
    Texto_En(
        pintor, 760, 188,
        QStringLiteral("%1:%2:%3").arg(p.Reloj.horas).arg(p.Reloj.minutos).arg(p.Reloj.segundos));
    Dibuja_Calderin(pintor);
    Dibuja_Mapa_Mecheros(pintor, p);
    Dibuja_Potencias(pintor, p);
    Dibuja_Indicadores_Red(pintor, p);
    Dibuja_Almacenes(pintor, p);
    Dibuja_Sin_Suministro(pintor, p);
}

void Panel_Superior::Dibuja_Calderin(QPainter& pintor) const {
    const QRect r = Caja_Calderin;
    pintor.fillRect(r, Qt::yellow);
    // The level in percent becomes pixels: 50 gives 36. The fill is capped at 72 rows and skipped
    // at zero or below.
    const int agua = CInt(static_cast<double>(planta_.Variables[0].Valor) * 72.0 / 100.0);
    if (agua > 0) {
        pintor.fillRect(
            QRect(r.left(), r.bottom() + 1 - std::min(agua, 72), 72, std::min(agua, 72)),
            tonos::Azul_Claro);
    }
    // The mask: the drum's rounded ends cut out of the square, drawn once and kept.
    const qreal escala = Escala_Dispositivo(pintor);
    // Built on first use and again when the scale changes; it is mutable because this method is
    // const.
    if (mascara_calderin_.isNull() ||
        !qFuzzyCompare(mascara_calderin_.devicePixelRatio(), escala)) {
        mascara_calderin_ = QImage(r.size() * escala, QImage::Format_ARGB32_Premultiplied);
        mascara_calderin_.setDevicePixelRatio(escala);
        mascara_calderin_.fill(Qt::transparent);
        QPainter mascara(&mascara_calderin_);
        const QRect caja(QPoint(0, 0), r.size());
        QPainterPath fuera;
        fuera.addRect(caja);
        QPainterPath calderin;
        // The drum outline is inset 1 at the sides and 8 at top and bottom, with 28-pixel corner
        // radii.
        calderin.addRoundedRect(QRectF(caja).adjusted(1, 8, -1, -8), 28, 28);
        mascara.setRenderHint(QPainter::Antialiasing);
        // Everything outside the drum is painted in the panel colour, so the yellow and blue
        // square shows as a rounded drum.
        mascara.fillPath(fuera.subtracted(calderin), tonos::Fondo_Panel);
        mascara.setPen(QPen(QColor(40, 40, 40), 1.5));
        mascara.drawPath(calderin);
    }
    pintor.drawImage(r.topLeft(), mascara_calderin_);
    pintor.setPen(Qt::black);
    pintor.setFont(Letra_Pequena(6.75));
    Texto_En(pintor, r.left() + 18, r.top() + 30,
             Texto_Qt(Formato(planta_.Variables[0].Valor, "0.0")));
    pintor.setPen(Qt::red);
    // A red mark 32 of the 72 rows up, where a level of about 44.4 would reach.
    pintor.drawLine(r.left(), r.bottom() + 1 - 32, r.right(), r.bottom() + 1 - 32);
}

} // namespace brasalia::ui
