/*
 * Lists every request in index order, built once in the constructor. Refresca follows the store's
 * List_Llamadas_Visible flag. A click turns the item's row into a Clic index and sends it through
 * the executor with the command resolved once by name. Llamada_En_Curso words the telephone's
 * state for display. Dialing comes before a pending answer.
 */
#include "ui/panel/lista_llamadas.h"

#include "base/comando.h"
#include "economy/telefono.h"
#include "juego/solicitudes.h"
#include "store/planta.h"
#include "ui/kit/aviso.h"
#include "ui/kit/ejecutor_comandos.h"
#include "ui/kit/estilo.h"

#include <QStyle>

#include <algorithm>

namespace brasalia::ui {

Lista_Llamadas::Lista_Llamadas(Ejecutor_Comandos& ejecutor, QWidget* padre)
    : QListWidget(padre), ejecutor_(ejecutor),
      comando_(Ejecutor_Comandos::Resuelve("List_Llamadas")) {
    setObjectName(QStringLiteral("List_Llamadas"));
    // Readable text, one request a line; the panel's height holds about ten of the 25,
    // so the scroll bar is always shown.
    setFont(Letra_Pequena_En_Pixeles(Alto_Letra, false));
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::Box);
    setUniformItemSizes(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setSelectionMode(QAbstractItemView::NoSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Colours by palette, so the list keeps them under any style.
    QPalette paleta = palette();
    paleta.setColor(QPalette::Base, Qt::black);
    paleta.setColor(QPalette::Window, Qt::black);
    paleta.setColor(QPalette::Text, QColor(0, 255, 0));
    paleta.setColor(QPalette::Highlight, QColor(0, 0, 128));
    paleta.setColor(QPalette::HighlightedText, QColor(0, 255, 0));
    setPalette(paleta);
    // The width follows the widest request text measured in the list's own font.
    int ancho = 0;
    for (int16_t i = 0; i < Numero_Solicitudes; ++i) {
        addItem(Texto_Qt(Texto_Solicitud(i)));
        ancho = std::max(ancho, fontMetrics().horizontalAdvance(item(i)->text()));
    }
    const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // The width is the widest text plus the scroll bar, both frames and 12 pixels. For example,
    // 180 + 16 + 2 + 12 = 210.
    setGeometry(Px(7140), Px(705), ancho + barra + 2 * frameWidth() + 12, Px(2310));
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        Clic c;
        // The row equals the request index because items were added in index order.
        c.Indice = static_cast<int16_t>(row(item));
        // The click point is the item's centre in viewport coordinates.
        Pulsa_Control(ejecutor_, viewport(), comando_, c, visualItemRect(item).center());
    });
    hide();
}

void Lista_Llamadas::Refresca(const Planta& p) {
    const bool abierta = p.List_Llamadas_Visible != 0;
    // Acting only on a change keeps the scroll position while the list stays open.
    if (abierta != isVisible()) {
        if (abierta) {
            // Each time from the top with nothing marked: only a click on a line orders.
            setCurrentRow(-1);
            scrollToTop();
        }
        setVisible(abierta);
        if (abierta) {
            raise();
        }
    }
}

QString Llamada_En_Curso(const Planta& p) {
    const int16_t i = p.Llamada_Seleccionada;
    // The index is bounds-checked before Texto_Solicitud is called; an out-of-range index falls
    // through to the next case.
    if (p.Llamando != 0 && i >= 0 && i < Numero_Solicitudes) {
        return QStringLiteral("LLAMANDO: ") + Texto_Qt(Texto_Solicitud(i));
    }
    const int16_t pendiente = p.Solicitud_Pendiente;
    if (p.Respuesta_Pendiente != 0 && pendiente >= 0 && pendiente < Numero_Solicitudes) {
        return QStringLiteral("EN CURSO: ") + Texto_Qt(Texto_Solicitud(pendiente));
    }
    return {};
}

} // namespace brasalia::ui
