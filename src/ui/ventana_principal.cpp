#include "ui/ventana_principal.h"

#include "alarms/sonidos.h"
#include "juego/comandos.h"
#include "juego/control.h"
#include "store/planta.h"
#include "ui/curvas/pantalla_curvas.h"
#include "ui/curvas/resumen_alarmas.h"
#include "ui/dialogo_acerca.h"
#include "ui/kit/estilo.h"
#include "ui/kit/pantalla.h"
#include "ui/menus_principales.h"
#include "ui/panel/anunciador.h"
#include "ui/panel/botones_pantallas.h"
#include "ui/panel/globo.h"
#include "ui/panel/panel_superior.h"
#include "ui/pantallas/lista_pantallas.h"
#include "ui/plataforma_qt.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>

namespace brasalia::ui {

namespace {

constexpr int Ancho_Cliente = 840;

// The screens sit right of the trend screen, below the panel.
const QRect Lugar_Pantallas(Px(4485), 0, Px(7890), Px(6555));

} // namespace

Ventana_Principal::Ventana_Principal(uint64_t semilla, QWidget* padre)
    : QMainWindow(padre), planta_(std::make_unique<Planta>()),
      plataforma_(std::make_unique<Plataforma_Qt>(this)) {
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Brasalia"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    Arranca_Programa(*planta_, *plataforma_, semilla);

    auto* centro = new QWidget(this);
    centro->setAutoFillBackground(true);
    QPalette negro = centro->palette();
    negro.setColor(QPalette::Window, Qt::black);
    centro->setPalette(negro);
    panel_ = new Panel_Superior(*planta_, *this, centro);
    panel_->move(0, 0);
    auto* escritorio = new QWidget(centro); // the area below the panel
    escritorio->setGeometry(0, panel_->height(), Ancho_Cliente, Px(6555));
    curvas_ = new Pantalla_Curvas(*planta_, *this, escritorio);
    curvas_->move(0, 0);
    Crea_Pantallas(escritorio);
    centro->setFixedSize(Ancho_Cliente, panel_->height() + Px(6555));
    setCentralWidget(centro);

    menus_ = new Menus_Principales(*menuBar(), *this, [this] { Acerca_De(); });
    // The window keeps its size: the layout fixes it and no maximise box is offered.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    transcurrir_.setInterval(100);
    transcurrir_.setTimerType(Qt::PreciseTimer);
    historico_.setInterval(1000);
    historico_.setTimerType(Qt::PreciseTimer);
    suena_.setInterval(500);
    pausa_.setInterval(1000);
    connect(&transcurrir_, &QTimer::timeout, this, &Ventana_Principal::Tick);
    connect(&historico_, &QTimer::timeout, this, &Ventana_Principal::Segundo);
    connect(&suena_, &QTimer::timeout, this, &Ventana_Principal::Medio_Segundo);
    connect(&pausa_, &QTimer::timeout, this, &Ventana_Principal::Segundo_Pausa);
    suena_.start();

    curvas_->Ver_Variables();
    Captura_Alarmas();
    Muestra_Pantalla();
    curvas_->Refresca();
    menus_->Refresca(*planta_);
    panel_->Refresca();
    Sincroniza_Timers();

    adjustSize();
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        QRect marco = frameGeometry();
        marco.moveCenter(pantalla->availableGeometry().center());
        move(marco.topLeft());
    }
}

Ventana_Principal::~Ventana_Principal() = default;

void Ventana_Principal::Crea_Pantallas(QWidget* centro) {
    for (int n = 0; n < Numero_Pantallas; ++n) {
        Pantalla* pantalla = Crea_Pantalla(n, *planta_, *this, centro);
        pantalla->setGeometry(Lugar_Pantallas);
        pantalla->hide();
        pantallas_[static_cast<size_t>(n)] = pantalla;
    }
}

std::string_view Ventana_Principal::Ejecuta(std::string_view nombre, const Clic& clic) {
    const Comando* comando = Tabla_Comandos::Juego().Busca(nombre);
    if (comando == nullptr) {
        return {};
    }
    std::string_view motivo;
    const Resultado_Comando r = Ejecuta_Comando(*planta_, *plataforma_, *comando, clic, &motivo);
    Sincroniza_Timers();
    const bool parado = planta_->Transcurrir_Activo == 0;
    if (r == Resultado_Comando::Ejecutado && parado) {
        // While paused only these redraw at once; the rest wait for the next tick.
        if (comando->Nombre == "Op_Pantallas" || comando->Nombre == "P_Alam_Gene") {
            Captura_Alarmas();
        }
        if (comando->Nombre == "List1" || comando->Nombre == "Check_Lineas" ||
            comando->Nombre == "Check_Barras") {
            curvas_->Ver_Variables();
        }
    }
    Muestra_Pantalla();
    if (parado) {
        pantallas_[static_cast<size_t>(pantalla_vista_)]->Refresca();
    }
    curvas_->Refresca();
    curvas_->Resumen().update();
    menus_->Refresca(*planta_);
    panel_->Refresca();
    return motivo;
}

void Ventana_Principal::Tick() {
    Planta& p = *planta_;
    if (p.Transcurrir_Activo == 0) {
        return;
    }
    Transcurrir_Timer(p, *plataforma_);
    Captura_Alarmas();
    Muestra_Pantalla();
    pantallas_[static_cast<size_t>(pantalla_vista_)]->Refresca();
    panel_->Refresca();
    panel_->Globo_Mensajes().Refresca(p);
    Sincroniza_Timers();
}

void Ventana_Principal::Segundo() {
    Planta& p = *planta_;
    if (p.Timer_Historico_Activo == 0) {
        return;
    }
    // The trend is drawn just before the second's sample is taken.
    curvas_->Ver_Variables();
    Timer_Historico_Timer(p, *plataforma_);
    menus_->Refresca(p);
    curvas_->Refresca();
    panel_->Refresca();
    Sincroniza_Timers();
}

void Ventana_Principal::Medio_Segundo() {
    TimerSuena_Timer(*planta_, *plataforma_);
    panel_->Refresca();
}

void Ventana_Principal::Segundo_Pausa() {
    if (planta_->Timer_Pausa_Activo == 0) {
        return;
    }
    Timer_Pausa_Timer(*planta_);
    panel_->Alarmas().Refresca_Letreros(*planta_);
}

void Ventana_Principal::Sincroniza_Timers() {
    const auto ajusta = [](QTimer& t, bool activo) {
        if (activo && !t.isActive()) {
            t.start();
        } else if (!activo && t.isActive()) {
            t.stop();
        }
    };
    ajusta(transcurrir_, planta_->Transcurrir_Activo != 0);
    ajusta(historico_, planta_->Timer_Historico_Activo != 0);
    ajusta(pausa_, planta_->Timer_Pausa_Activo != 0);
}

void Ventana_Principal::Muestra_Pantalla() {
    const int n = std::clamp<int>(planta_->Pantalla_Actual, 0, Numero_Pantallas - 1);
    if (n == pantalla_vista_) {
        return;
    }
    for (int k = 0; k < Numero_Pantallas; ++k) {
        if (k != n) {
            pantallas_[static_cast<size_t>(k)]->hide();
        }
    }
    pantalla_vista_ = n;
    pantallas_[static_cast<size_t>(n)]->show();
}

void Ventana_Principal::Captura_Alarmas() {
    panel_->Alarmas().Captura(*planta_);
    curvas_->Resumen().Captura();
}

void Ventana_Principal::Acerca_De() {
    Dialogo_Acerca acerca(this);
    acerca.exec();
}

void Ventana_Principal::closeEvent(QCloseEvent* evento) {
    transcurrir_.stop();
    historico_.stop();
    suena_.stop();
    pausa_.stop();
    plataforma_->Corta_Sonido();
    evento->accept();
}

} // namespace brasalia::ui
