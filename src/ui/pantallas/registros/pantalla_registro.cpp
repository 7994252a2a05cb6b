/*
 * Shows one of two plant logs as a scrolling list under a painted title strip. The screen holds a
 * function that picks its log out of the plant. Each Refresca hands that log to its
 * Modelo_Registro, which adds only the new rows. The two factory functions differ only in the
 * title and in the log they pick.
 */
#include "ui/pantallas/registros/pantalla_registro.h"

#include "store/planta.h"
#include "ui/kit/estilo.h"
#include "ui/kit/mimico.h"
#include "ui/pantallas/registros/disposicion_registros.h"

#include <QListView>
#include <QPainter>
#include <QScrollBar>

namespace brasalia::ui {

namespace {

using registros::S;

} // namespace

Pantalla_Registro::Pantalla_Registro(const Planta& planta, Ejecutor_Comandos& ejecutor,
                                     const QString& titulo, Lineas_De lineas, QWidget* padre)
    : Pantalla(planta, ejecutor, padre), titulo_(titulo), lineas_(lineas), modelo_(this),
      lista_(new QListView(this)) {
    setFixedSize(registros::Ancho, registros::Alto);
    lista_->setObjectName(QStringLiteral("List1"));
    lista_->setGeometry(S("List1").Caja());
    lista_->setModel(&modelo_);
    lista_->setUniformItemSizes(true); // 800 rows of one height: no measuring
    lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista_->setSelectionMode(QAbstractItemView::SingleSelection);
    lista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lista_->setFont(Letra_Fija(12));
    lista_->setFrameShape(QFrame::Box);
    QPalette paleta = lista_->palette();
    paleta.setColor(QPalette::Base, Qt::black);
    paleta.setColor(QPalette::Text, Qt::white);
    paleta.setColor(QPalette::Highlight, QColor(0, 0, 128));
    paleta.setColor(QPalette::HighlightedText, Qt::white);
    lista_->setPalette(paleta);
    // Fills the list from the current log at creation, so the list already shows the log before
    // any later refresh.
    Refresca();
}

void Pantalla_Registro::Refresca() {
    // Read before the update, because whether the player was at the top decides whether new lines
    // are brought into view. A player reading further down is only moved when the whole list was
    // replaced.
    const bool arriba = lista_->verticalScrollBar()->value() == 0;
    const int nuevas = modelo_.Actualiza(lineas_(planta_));
    if (nuevas >= Lineas_Historial || (nuevas > 0 && arriba)) {
        lista_->scrollToTop(); // the newest line in view
    }
}

void Pantalla_Registro::Nueva_Partida() {
    // Refresca runs first so row 0 already holds the new game's newest line when it is scrolled to
    // and selected.
    Refresca();
    lista_->scrollToTop();
    lista_->setCurrentIndex(modelo_.index(0, 0));
}

void Pantalla_Registro::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    // Only the title strip is painted here; the list is a child widget covering the rest of the
    // area.
    pintor.fillRect(rect(), Qt::black);
    const QRect titulo = S("Titulo").Caja();
    pintor.fillRect(titulo, QColor(30, 34, 44));
    pintor.setPen(colores::Blanco);
    pintor.setFont(Letra_Mimico(11));
    pintor.drawText(titulo, Qt::AlignCenter, titulo_);
}

Pantalla* Crea_Pantalla_Estad(const Planta& planta, Ejecutor_Comandos& ejecutor, QWidget* padre) {
    return new Pantalla_Registro(
        planta, ejecutor, QStringLiteral("ANALIZA EL HISTORIAL DE ALARMAS"),
        [](const Planta& p) -> const Lineas_Registro& { return p.Historial_Alarmas; }, padre);
}

Pantalla* Crea_Pantalla_Averias(const Planta& planta, Ejecutor_Comandos& ejecutor, QWidget* padre) {
    return new Pantalla_Registro(
        planta, ejecutor, QStringLiteral("PARTES DE MANTENIMIENTO"),
        [](const Planta& p) -> const Lineas_Registro& { return p.Partes; }, padre);
}

} // namespace brasalia::ui
