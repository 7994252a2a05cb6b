#include "ui/ventana_principal.h"

#include "alarms/sonidos.h"
#include "juego/comandos.h"
#include "juego/control.h"
#include "juego/solicitudes.h"
#include "store/planta.h"
#include "ui/carpeta_datos.h"
#include "ui/curvas/pantalla_curvas.h"
#include "ui/curvas/resumen_alarmas.h"
#include "ui/dialogo_acerca.h"
#include "ui/dialogo_volver.h"
#include "ui/kit/estilo.h"
#include "ui/kit/pantalla.h"
#include "ui/menus_principales.h"
#include "ui/panel/anunciador.h"
#include "ui/panel/botones_pantallas.h"
#include "ui/panel/globo.h"
#include "ui/panel/panel_superior.h"
#include "ui/pantallas/lista_pantallas.h"
#include "ui/plataforma_qt.h"
#include "ui/tamano_ventana.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QtMath>

namespace brasalia::ui {

namespace {

constexpr int Ancho_Cliente = 840;

// Where a game started ready to couple opens: the steam screen, with the coupling
// button and its countdown.
constexpr int16_t Pantalla_Acoplar = 2;

// The screens sit right of the trend screen, below the panel.
const QRect Lugar_Pantallas(Px(4485), 0, Px(7890), Px(6555));

} // namespace

Ventana_Principal::Ventana_Principal(uint64_t semilla, QWidget* padre)
    : QMainWindow(padre), planta_(std::make_unique<Planta>()),
      plataforma_(std::make_unique<Plataforma_Qt>(this)), partida_(*planta_, *plataforma_) {
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Brasalia"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    // Every command of this run is written down, so the game can be replayed exactly;
    // a file it loads is copied beside the record.
    const std::string registro =
        QDir(Carpeta_Datos()).filePath(QStringLiteral("Ultima_Partida.txt")).toStdString();
    grabacion_.open(registro, std::ios::trunc);
    if (grabacion_) {
        partida_.Graba_En(&grabacion_, registro);
    }
    partida_.Arranca(semilla);

    auto* centro = new QWidget; // a window of its own until the scene takes it
    centro->setAutoFillBackground(true);
    QPalette negro = centro->palette();
    negro.setColor(QPalette::Window, Qt::black);
    centro->setPalette(negro);
    panel_ = new Panel_Superior(*planta_, *this, centro);
    panel_->move(0, 0);
    plataforma_->Anuncia_En([this](const QString& texto) { panel_->Anuncia(texto); });
    auto* escritorio = new QWidget(centro); // the area below the panel
    escritorio->setGeometry(0, panel_->height(), Ancho_Cliente, Px(6555));
    curvas_ = new Pantalla_Curvas(*planta_, *this, escritorio);
    curvas_->move(0, 0);
    Crea_Pantallas(escritorio);
    centro->setFixedSize(Ancho_Cliente, panel_->height() + Px(6555));
    centro_ = centro;

    // The layout keeps its own pixels and is drawn under the view's scale, so text and
    // lines come out at the screen's resolution at every size.
    auto* escena = new QGraphicsScene(this);
    escena->addWidget(centro);
    escena->setSceneRect(QRectF(QPointF(0, 0), QSizeF(centro->size())));
    vista_ = new QGraphicsView(escena, this);
    vista_->setFrameShape(QFrame::NoFrame);
    vista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vista_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vista_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    vista_->setBackgroundBrush(Qt::black);
    vista_->setRenderHint(QPainter::SmoothPixmapTransform);
    vista_->setOptimizationFlags(QGraphicsView::DontSavePainterState);
    setCentralWidget(vista_);

    menus_ = new Menus_Principales(
        *menuBar(), *this, [this] { Acerca_De(); }, [this] { Volver_Atras(); });
    Crea_Menu_Ver();
    // Fast time shows on the panel only when not ×1, in the free strip under
    // "ENTERADO ALARMA".
    velocidad_ = new QLabel(panel_);
    velocidad_->setObjectName(QStringLiteral("L_Velocidad"));
    velocidad_->setFont(Letra_Grande(14));
    velocidad_->setStyleSheet(QStringLiteral("color: yellow; background: black;"));
    velocidad_->setAlignment(Qt::AlignCenter);
    velocidad_->setAttribute(Qt::WA_TransparentForMouseEvents);
    velocidad_->setGeometry(521, 38, 64, 22);
    Aplica_Velocidad();
    // The window keeps its size: the layout fixes it and no maximise box is offered.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // One 100 ms timer drives every slot, as the runner does, so a recorded game
    // replays exactly.
    ranura_.setInterval(100);
    ranura_.setTimerType(Qt::PreciseTimer);
    connect(&ranura_, &QTimer::timeout, this, &Ventana_Principal::Ranura);
    ranura_.start();

    curvas_->Ver_Variables();
    Captura_Alarmas();
    Muestra_Pantalla();
    curvas_->Refresca();
    menus_->Refresca(*planta_);
    panel_->Refresca();

    Aplica_Preferencias();
}

void Ventana_Principal::Crea_Menu_Ver() {
    QMenuBar& barra = *menuBar();
    auto* ver = new QMenu(QStringLiteral("Ver"), &barra);
    QMenu* tamano = ver->addMenu(QStringLiteral("Tamaño"));
    tamanos_ = new QActionGroup(this);
    for (const int t : Tamanos) {
        QAction* a = tamano->addAction(QStringLiteral("%1 %").arg(t));
        a->setObjectName(QStringLiteral("Tamano_%1").arg(t));
        a->setCheckable(true);
        a->setData(t);
        tamanos_->addAction(a);
        connect(a, &QAction::triggered, this, [this, t] { Pon_Tamano(t); });
    }
    tamano->addSeparator();
    struct Paso {
        const char* nombre;
        const char* texto;
        QList<QKeySequence> teclas;
        int sentido; // 0: back to 100 %
    };
    const Paso pasos[] = {
        {"Tamano_Mas",
         "Ampliar",
         {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         1},
        {"Tamano_Menos", "Reducir", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, -1},
        {"Tamano_Normal", "Tamaño Normal", {QKeySequence(Qt::CTRL | Qt::Key_0)}, 0},
    };
    for (const Paso& paso : pasos) {
        QAction* a = tamano->addAction(QString::fromUtf8(paso.texto));
        a->setObjectName(QString::fromLatin1(paso.nombre));
        a->setShortcuts(paso.teclas);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a); // the keys work with the menu closed
        const int sentido = paso.sentido;
        connect(a, &QAction::triggered, this, [this, sentido] {
            Pon_Tamano(sentido == 0 ? Tamanos.front() : Tamano_Vecino(tamano_, sentido));
        });
    }
    // Before "Acerca de...", which closes the bar.
    QAction* acerca = barra.findChild<QAction*>(QStringLiteral("Menu_acerca"));
    barra.insertMenu(acerca, ver);
}

void Ventana_Principal::Aplica_Preferencias() {
    const Preferencias pref = Lee_Preferencias();
    // The colour starts a new game, so it goes first; the inertia then holds for it.
    if (pref.color_rojo) {
        Ejecuta("Menu_Rojo", Clic{});
    }
    if (pref.inercia_rapida) {
        Ejecuta("Ine_Rapida", Clic{});
    }
    int tamano = Tamanos.front();
    if (pref.tamano) {
        tamano = *pref.tamano;
    } else if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        // A first start: the largest size that fits, menu bar and frame included.
        const QSize marco(16, menuBar()->sizeHint().height() + 40);
        tamano = Tamano_Que_Cabe(centro_->size(), marco, pantalla->availableGeometry());
    }
    Escala(tamano);
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        QRect marco = frameGeometry();
        marco.moveCenter(pantalla->availableGeometry().center());
        move(marco.topLeft());
    }
}

void Ventana_Principal::Pon_Tamano(int por_ciento) {
    Escala(por_ciento);
    Guarda_Tamano(tamano_);
}

void Ventana_Principal::Escala(int por_ciento) {
    const int t = Tamano_Valido(por_ciento).value_or(Tamanos.front());
    tamano_ = t;
    const qreal escala = t / 100.0;
    vista_->setTransform(QTransform::fromScale(escala, escala));
    vista_->setFixedSize(qCeil(centro_->width() * escala), qCeil(centro_->height() * escala));
    for (QAction* a : tamanos_->actions()) {
        a->setChecked(a->data().toInt() == t);
    }
    adjustSize();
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

std::string_view Ventana_Principal::Ejecuta(const Comando& comando, const Clic& clic) {
    std::string_view motivo;
    const Resultado_Comando r = partida_.Ejecuta(comando, clic, &motivo);
    const bool parado = planta_->Transcurrir_Activo == 0;
    if (r == Resultado_Comando::Ejecutado && parado) {
        // While paused only these redraw at once; the rest wait for the next tick.
        if (comando.Nombre == "Op_Pantallas" || comando.Nombre == "P_Alam_Gene") {
            Captura_Alarmas();
        }
        if (comando.Nombre == "List1" || comando.Nombre == "Check_Lineas" ||
            comando.Nombre == "Check_Barras") {
            curvas_->Ver_Variables();
        }
    }
    if (r == Resultado_Comando::Ejecutado &&
        (comando.Nombre == "Ine_Lenta" || comando.Nombre == "Ine_Rapida" ||
         comando.Nombre == "Menu_Verde" || comando.Nombre == "Menu_Rojo")) {
        Guarda_Juego(planta_->Ine_Rapida_Marcado != 0, planta_->Menu_Rojo_Marcado != 0);
    }
    if (r == Resultado_Comando::Ejecutado && comando.Nombre == "Velocidad") {
        Aplica_Velocidad();
    }
    // Another game, or this one at another moment: nothing on view may show the old one.
    if (r == Resultado_Comando::Ejecutado &&
        (Cambia_Partida(comando.Nombre) || comando.Nombre == "Volver_Atras")) {
        Redibuja_Todo(); // another game: nothing on view may show the old one
        if (comando.Nombre == "Empezar_1") {
            // As a click on the screen's button, so a replay of the game shows it too.
            Clic vapor;
            vapor.Indice = Pantalla_Acoplar;
            Ejecuta(Resuelve("Op_Pantallas"), vapor);
        }
        return motivo;
    }
    Muestra_Pantalla();
    // The price-view switch redraws its screen at once, running or not.
    if (parado || (r == Resultado_Comando::Ejecutado && comando.Nombre == "C_CambioP")) {
        pantallas_[static_cast<size_t>(pantalla_vista_)]->Refresca();
    }
    curvas_->Refresca();
    curvas_->Resumen().update();
    menus_->Refresca(*planta_);
    panel_->Refresca();
    return motivo;
}

void Ventana_Principal::Ranura() {
    Planta& p = *planta_;
    const int veces = partida_.Ranuras_Por_Evento();
    // In fast time the trend and the second's redraws wait for the last slot and come
    // at most once in ten events, as at normal speed.
    const bool rapido = veces > 1;
    ++eventos_sin_segundo_;
    Partida::Ranura hecho;
    for (int i = 0; i < veces; ++i) {
        if (p.Aviso_Abierto != 0) {
            return; // the game waits for the box; the slot count too, as in a replay
        }
        const bool segundo = p.Timer_Historico_Activo != 0 || partida_.Ranuras_De_Paso() > 0;
        if (!rapido && partida_.Toca_Segundo() && segundo) {
            curvas_->Ver_Variables(); // the trend is drawn just before the second's sample
        }
        const Partida::Ranura r = partida_.Avanza();
        hecho.tick |= r.tick;
        hecho.segundo |= r.segundo;
        hecho.pausa |= r.pausa;
        hecho.sonido |= r.sonido;
        if (r.aviso) {
            hecho.aviso = true;
            break; // closed before any further slot, as the runner does
        }
    }
    if (hecho.segundo && rapido && eventos_sin_segundo_ < 10) {
        hecho.segundo = false;
    }
    if (hecho.tick) {
        Tras_Tick();
    }
    if (hecho.segundo) {
        eventos_sin_segundo_ = 0;
        if (rapido) {
            curvas_->Ver_Variables();
        }
        Tras_Segundo();
    }
    if (hecho.pausa) {
        panel_->Alarmas().Refresca_Letreros(p);
    }
    if (hecho.sonido) {
        panel_->Refresca();
    }
    if (hecho.aviso) {
        Atiende_Avisos();
    }
}

void Ventana_Principal::Tick() {
    if (planta_->Transcurrir_Activo != 0) {
        Transcurrir_Timer(*planta_, *plataforma_);
        Tras_Tick();
    }
}

void Ventana_Principal::Segundo() {
    if (planta_->Timer_Historico_Activo != 0) {
        curvas_->Ver_Variables();
        Timer_Historico_Timer(*planta_, *plataforma_);
        Tras_Segundo();
        Atiende_Avisos();
    }
}

void Ventana_Principal::Medio_Segundo() {
    Timer_Sonido(*planta_, *plataforma_);
    panel_->Refresca();
}

void Ventana_Principal::Segundo_Pausa() {
    if (planta_->Timer_Pausa_Activo != 0) {
        Timer_Pausa_Timer(*planta_);
        panel_->Alarmas().Refresca_Letreros(*planta_);
    }
}

void Ventana_Principal::Tras_Tick() {
    Captura_Alarmas();
    Muestra_Pantalla();
    pantallas_[static_cast<size_t>(pantalla_vista_)]->Refresca();
    panel_->Refresca();
    panel_->Globo_Mensajes().Refresca(*planta_);
}

void Ventana_Principal::Tras_Segundo() {
    menus_->Refresca(*planta_);
    curvas_->Refresca();
    panel_->Refresca();
}

void Ventana_Principal::Atiende_Avisos() {
    Planta& p = *planta_;
    if (p.Aviso_Pendiente == Sin_Aviso || p.Aviso_Abierto != 0) {
        return;
    }
    partida_.Atiende_Aviso();
    Redibuja_Todo(); // a new game
}

void Ventana_Principal::Redibuja_Todo() {
    Planta& p = *planta_;
    Captura_Alarmas();
    curvas_->Ver_Variables();
    Muestra_Pantalla();
    // The hidden screens too, so the first look at any of them shows this game.
    for (Pantalla* pantalla : pantallas_) {
        pantalla->Nueva_Partida();
        pantalla->Refresca();
    }
    curvas_->Refresca();
    curvas_->Resumen().update();
    menus_->Refresca(p);
    panel_->Refresca();
    panel_->Globo_Mensajes().Refresca(p);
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

void Ventana_Principal::Aplica_Velocidad() {
    const int factor = partida_.Ranuras_Por_Evento();
    velocidad_->setText(QStringLiteral("×%1").arg(factor));
    velocidad_->setVisible(factor > 1);
    menus_->Marca_Velocidad(partida_.Indice_Velocidad());
    plataforma_->Acelerada(factor > 1);
}

void Ventana_Principal::Volver_Atras() {
    Dialogo_Volver dialogo(partida_.Instantaneas_Partida().Lista(), this);
    if (dialogo.exec() != QDialog::Accepted) {
        return;
    }
    if (const auto minuto = dialogo.Minuto()) {
        Clic clic;
        clic.Indice = static_cast<int16_t>(std::min<int64_t>(*minuto, Minutos_Volver));
        Ejecuta(Resuelve("Volver_Atras"), clic);
    }
}

void Ventana_Principal::Acerca_De() {
    Dialogo_Acerca acerca(this);
    acerca.exec();
}

void Ventana_Principal::closeEvent(QCloseEvent* evento) {
    ranura_.stop();
    plataforma_->Corta_Sonido();
    evento->accept();
}

} // namespace brasalia::ui
