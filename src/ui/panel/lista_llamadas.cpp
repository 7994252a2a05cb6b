#include "ui/panel/lista_llamadas.h"

#include "base/comando.h"
#include "economy/telefono.h"
#include "juego/solicitudes.h"
#include "store/planta.h"
#include "ui/kit/aviso.h"
#include "ui/kit/ejecutor_comandos.h"
#include "ui/kit/estilo.h"

namespace brasalia::ui {

Lista_Llamadas::Lista_Llamadas(Ejecutor_Comandos& ejecutor, QWidget* padre)
    : QListWidget(padre), ejecutor_(ejecutor),
      comando_(Ejecutor_Comandos::Resuelve("List_Llamadas")) {
    setObjectName(QStringLiteral("List_Llamadas"));
    setGeometry(Px(7140), Px(705), Px(1875), Px(2310));
    setFont(Letra_Pequena(6, false));
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::Box);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Colours by palette, so the list keeps them under any style.
    QPalette paleta = palette();
    paleta.setColor(QPalette::Base, Qt::black);
    paleta.setColor(QPalette::Window, Qt::black);
    paleta.setColor(QPalette::Text, QColor(0, 255, 0));
    paleta.setColor(QPalette::Highlight, QColor(0, 0, 128));
    paleta.setColor(QPalette::HighlightedText, QColor(0, 255, 0));
    setPalette(paleta);
    for (int16_t i = 0; i < Numero_Solicitudes; ++i) {
        addItem(Texto_Qt(Texto_Solicitud(i)));
    }
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        Clic c;
        c.Indice = static_cast<int16_t>(row(item));
        Pulsa_Control(ejecutor_, viewport(), comando_, c, visualItemRect(item).center());
    });
    hide();
}

void Lista_Llamadas::Refresca(const Planta& p) {
    const int elegida = p.Llamada_Seleccionada;
    if (elegida != currentRow()) {
        setCurrentRow(elegida >= 0 && elegida < count() ? elegida : -1);
    }
    const bool abierta = p.List_Llamadas_Visible != 0;
    if (abierta != isVisible()) {
        setVisible(abierta);
        if (abierta) {
            raise();
        }
    }
}

} // namespace brasalia::ui
