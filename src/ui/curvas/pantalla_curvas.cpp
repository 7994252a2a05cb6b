/*
 * Builds the trend screen from child widgets placed at fixed positions: the alarm strip at the
 * top, the trend picture under it, five slot rows, two catalogue lists sharing one place, the
 * order choice and the two mode boxes. No control changes the store itself: each click goes
 * through Pulsa_Control with a command resolved by name, carrying the slot, order or list in
 * Clic.Indice. Refresca reads the store back into the controls' names, checks and visible list,
 * and Ver_Variables redraws the picture and the value labels. The screen only reads the store,
 * through a const reference, so the store must live as long as the screen.
 */
#include "ui/curvas/pantalla_curvas.h"

#include "history/curvas.h"
#include "history/variables.h"
#include "store/planta.h"
#include "ui/curvas/grafico_curvas.h"
#include "ui/curvas/resumen_alarmas.h"
#include "ui/kit/aviso.h"
#include "ui/kit/cara_guardada.h"
#include "ui/kit/ejecutor_comandos.h"
#include "ui/kit/estilo.h"
#include "ui/kit/rotulo.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QStaticText>
#include <QStyledItemDelegate>

#include <vector>

namespace brasalia::ui {

namespace {

// Gives a control the given text colour on black and the screen's small font, so each slot's name
// and value share the slot's colour.
void Colorea(QWidget* w, const QColor& texto) {
    QPalette paleta = w->palette();
    paleta.setColor(QPalette::WindowText, texto);
    paleta.setColor(QPalette::Window, Qt::black);
    w->setPalette(paleta);
    w->setFont(Letra_Pequena(6.75));
}

// A click that carries only the index, narrowed to 16 bits; every other field keeps Clic's
// defaults.
Clic Clic_Indice(int indice) {
    Clic c;
    c.Indice = static_cast<int16_t>(indice);
    return c;
}

} // namespace

Pantalla_Curvas::Pantalla_Curvas(const Planta& planta, Ejecutor_Comandos& ejecutor, QWidget* padre)
    : QWidget(padre), planta_(planta), ejecutor_(ejecutor) {
    setObjectName(QStringLiteral("F_Curvas"));
    setFixedSize(Px(4485), Px(6465));
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::black);
    setPalette(paleta);

    resumen_ = new Resumen_Alarmas(planta, ejecutor, this);
    resumen_->move(0, 0);
    grafico_ = new Grafico_Curvas(this);
    grafico_->move(0, Px(600));

    // The slot selector: one row a slot, name beside, value at the right.
    const int y0 = Px(3120) + 2;
    auto* grupo_ranuras = new QButtonGroup(this);
    // One command serves all five slots; the lambda tells them apart by putting the slot number in
    // Clic.Indice.
    const Comando& ranura = Ejecutor_Comandos::Resuelve("Option_Variable");
    for (int i = 0; i < Numero_Curvas; ++i) {
        const QColor& color = Colores_Curvas()[static_cast<size_t>(i)];
        // Rows are 15 pixels apart, the height of each control in them: slot 2, for example, lies
        // at y0 + 30.
        const int y = y0 + 15 * i;
        auto* opcion = new Cara_Guardada<QRadioButton>(this);
        opcion->setObjectName(QStringLiteral("Option_Variable_%1").arg(i));
        opcion->setGeometry(2, y, 16, 15);
        grupo_ranuras->addButton(opcion);
        // The button's centre is passed as the point by which a refusal hint appears, so the hint
        // shows beside the row clicked; the group keeps the five radios exclusive.
        connect(opcion, &QRadioButton::clicked, this, [this, &ranura, i, opcion] {
            Pulsa_Control(ejecutor_, opcion, ranura, Clic_Indice(i), opcion->rect().center());
        });
        ranuras_[static_cast<size_t>(i)] = opcion;

        auto* nombre = new Rotulo(QStringLiteral("VARIABLE A DIBUJAR Y SEGUIR"), this);
        nombre->setObjectName(QStringLiteral("L_Variables_%1").arg(i));
        Colorea(nombre, color);
        nombre->setGeometry(20, y, 200, 15);
        nombres_[static_cast<size_t>(i)] = nombre;

        auto* valor = new Rotulo(QStringLiteral("VALOR"), this);
        valor->setObjectName(QStringLiteral("L_Valor_Var_%1").arg(i));
        Colorea(valor, color);
        valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valor->setGeometry(220, y, 75, 15);
        valores_[static_cast<size_t>(i)] = valor;
    }

    // Both lists take the same rectangle; Refresca shows one and hides the other.
    listas_[0] = Lista(0, Px(4320));
    listas_[1] = Lista(1, Px(4320));

    const char* textos_orden[2] = {"NUMERICO", "ALFABETO"};
    const int x_orden[2] = {Px(120), Px(1350)};
    auto* grupo = new QButtonGroup(this);
    const Comando& orden = Ejecutor_Comandos::Resuelve("Option_Orden");
    for (int i = 0; i < 2; ++i) {
        auto* opcion = new Cara_Guardada<QRadioButton>(QString::fromLatin1(textos_orden[i]), this);
        opcion->setObjectName(QStringLiteral("Option_Orden_%1").arg(i));
        Colorea(opcion, Qt::white);
        opcion->setGeometry(x_orden[i], Px(6240) - 2, 80, 15);
        grupo->addButton(opcion);
        connect(opcion, &QRadioButton::clicked, this, [this, &orden, i, opcion] {
            Pulsa_Control(ejecutor_, opcion, orden, Clic_Indice(i), opcion->rect().center());
        });
        ordenes_[static_cast<size_t>(i)] = opcion;
    }

    lineas_ = new Cara_Guardada<QCheckBox>(QStringLiteral("LINEAS"), this);
    lineas_->setObjectName(QStringLiteral("Check_Lineas"));
    barras_ = new Cara_Guardada<QCheckBox>(QStringLiteral("BARRAS"), this);
    barras_->setObjectName(QStringLiteral("Check_Barras"));
    Colorea(lineas_, Qt::white);
    Colorea(barras_, Qt::white);
    lineas_->setGeometry(Px(2550), Px(6210), 62, 15);
    barras_->setGeometry(Px(3480), Px(6210), 64, 15);
    const Comando& con_lineas = Ejecutor_Comandos::Resuelve("Check_Lineas");
    const Comando& con_barras = Ejecutor_Comandos::Resuelve("Check_Barras");
    // Qt has already toggled the box when clicked fires; its check mark follows the store's
    // Mostrar_Lineas or Mostrar_Barras again only at the next Refresca. The click carries no
    // index, as each box has its own command.
    connect(lineas_, &QCheckBox::clicked, this, [this, &con_lineas] {
        Pulsa_Control(ejecutor_, lineas_, con_lineas, {}, lineas_->rect().center());
    });
    connect(barras_, &QCheckBox::clicked, this, [this, &con_barras] {
        Pulsa_Control(ejecutor_, barras_, con_barras, {}, barras_->rect().center());
    });
}

namespace {

// Draws the catalogue lists' items from texts shaped once: the names never change.
class Delegado_Lista : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Each row's text is shaped once, on its first paint, with the option's font, and reused on
    // every later paint; a row whose text later changes would still show the old one, and a row
    // with empty text is read again on each paint.
    void paint(QPainter* pintor, const QStyleOptionViewItem& opcion,
               const QModelIndex& indice) const override {
        const auto fila = static_cast<size_t>(indice.row());
        if (fila >= textos_.size()) {
            textos_.resize(fila + 1);
        }
        QStaticText& texto = textos_[fila];
        if (texto.text().isEmpty()) {
            texto.setText(indice.data().toString());
            texto.setTextFormat(Qt::PlainText);
            texto.prepare(QTransform(), opcion.font);
        }
        const bool elegido = opcion.state.testFlag(QStyle::State_Selected);
        const QPalette& paleta = opcion.palette;
        if (elegido) {
            pintor->fillRect(opcion.rect, paleta.color(QPalette::Highlight));
        }
        pintor->setFont(opcion.font);
        pintor->setPen(paleta.color(elegido ? QPalette::HighlightedText : QPalette::Text));
        // The text sits 2 pixels from the left and is centred vertically: a 15-pixel row with
        // 11-pixel text starts 2 pixels down.
        pintor->drawStaticText(
            QPointF(opcion.rect.left() + 2,
                    opcion.rect.top() + (opcion.rect.height() - texto.size().height()) / 2),
            texto);
    }

private:
    mutable std::vector<QStaticText> textos_;
};

} // namespace

// Makes catalogue list n (0 or 1) with the items Items_Lista_Curvas gives for it. A click sends
// command List1 with n in Clic.Indice and the clicked row in Clic.Y, so the command gets both
// which list and which entry.
QListWidget* Pantalla_Curvas::Lista(int n, int y) {
    auto* lista = new QListWidget(this);
    lista->setObjectName(QStringLiteral("List1_%1").arg(n));
    lista->setGeometry(0, y, Px(4455), Px(1830));
    lista->setFont(Letra_Pequena(6.75));
    // Colours by palette rather than a style sheet, which would slow every repaint.
    QPalette paleta = lista->palette();
    paleta.setColor(QPalette::Base, Qt::black);
    paleta.setColor(QPalette::Text, QColor(200, 200, 200));
    paleta.setColor(QPalette::Highlight, QColor(0, 0, 128));
    paleta.setColor(QPalette::HighlightedText, Qt::white);
    lista->setPalette(paleta);
    lista->setFrameShape(QFrame::Box);
    lista->setUniformItemSizes(true);
    lista->setItemDelegate(new Delegado_Lista(lista));
    for (const std::string& item : Items_Lista_Curvas(n)) {
        lista->addItem(Texto_Qt(item));
    }
    const Comando& elige = Ejecutor_Comandos::Resuelve("List1");
    connect(lista, &QListWidget::itemClicked, this,
            [this, &elige, lista, n](QListWidgetItem* item) {
                Clic c = Clic_Indice(n);
                c.Y = static_cast<float>(lista->row(item));
                // The viewport is passed as the control because visualItemRect is in viewport
                // coordinates, so the hint lands on the clicked row.
                Pulsa_Control(ejecutor_, lista->viewport(), elige, c,
                              lista->visualItemRect(item).center());
            });
    return lista;
}

void Pantalla_Curvas::Ver_Variables() {
    // The picture is redrawn first, then each slot's value label; a slot whose variable number is
    // outside 0..Numero_Variables-1 keeps its previous text.
    grafico_->Dibuja(planta_);
    for (int i = 0; i < Numero_Curvas; ++i) {
        const int n = planta_.Variables_Curvas[static_cast<size_t>(i)];
        if (n >= 0 && n < Numero_Variables) {
            valores_[static_cast<size_t>(i)]->setText(
                Texto_Qt(Etiqueta_Valor(planta_.Variables[static_cast<size_t>(n)])));
        }
    }
}

void Pantalla_Curvas::Refresca() {
    for (int i = 0; i < Numero_Curvas; ++i) {
        const int n = planta_.Variables_Curvas[static_cast<size_t>(i)];
        if (n >= 0 && n < Numero_Variables) {
            nombres_[static_cast<size_t>(i)]->setText(
                Texto_Qt(planta_.Variables[static_cast<size_t>(n)].Nombre));
        }
        // Each slot's radio is checked only when it is the store's Curva_Seleccionada; names
        // follow the same range check as Ver_Variables.
        ranuras_[static_cast<size_t>(i)]->setChecked(planta_.Curva_Seleccionada == i);
    }
    // Any value other than Lista_Alfabetica shows the numeric list and checks NUMERICO; checking
    // one order radio unchecks the other through their group.
    const bool alfabetico = planta_.Lista_Curvas_Visible == Lista_Alfabetica;
    listas_[Lista_Alfabetica]->setVisible(alfabetico);
    listas_[Lista_Numerica]->setVisible(!alfabetico);
    ordenes_[alfabetico ? 1 : 0]->setChecked(true);
    lineas_->setChecked(planta_.Mostrar_Lineas != 0);
    barras_->setChecked(planta_.Mostrar_Barras != 0);
}

} // namespace brasalia::ui
