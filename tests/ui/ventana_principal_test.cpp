/*
 * Drives a real main window through its menu actions, its clock calls (Tick, Segundo,
 * Segundo_Pausa, all invoked directly) and simulated mouse presses, then checks the shared Planta
 * state and how the widgets look. Each test gets a fresh window from the fixture, and p is a
 * reference into that window's own state. Modal help dialogs are handled by a zero-delay timer
 * queued before the press: it runs inside the dialog's event loop, reads the dialog and rejects it
 * so the press returns.
 */
#include "ayudas_ui.h"
#include "store/planta.h"
#include "ui/ayuda/dialogo_ayuda.h"
#include "ui/curvas/pantalla_curvas.h"
#include "ui/curvas/resumen_alarmas.h"
#include "ui/kit/pantalla.h"
#include "ui/menus_principales.h"
#include "ui/panel/anunciador.h"
#include "ui/panel/boton_panel.h"
#include "ui/panel/globo.h"
#include "ui/panel/indicadores_panel.h"
#include "ui/panel/panel_superior.h"
#include "ui/plataforma_qt.h"
#include "ui/ventana_principal.h"

#include <QAction>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include <string_view>

namespace brasalia::prueba {
namespace {

class Ventana : public testing::Test {
protected:
    // w is declared before p, so it is fully built when p binds to its state; swapping the two
    // members would bind p to an unconstructed window.
    ui::Ventana_Principal w{4242};
    Planta& p = w.Estado();

    QAction* Menu(const char* nombre) { return w.Menus().Accion(nombre); }
    // Searches only the central widget's descendants by object name; findChild gives nullptr when
    // nothing matches, hence the ASSERT_NE checks before each use.
    template <class T> T* Hijo(const char* nombre) {
        return w.Centro().findChild<T*>(QString::fromLatin1(nombre));
    }
    bool Marcado(const char* nombre) { return Menu(nombre)->isChecked(); }
};

TEST_F(Ventana, LasMarcasDeLosMenusSiguenALaInerciaYAlColor) {
    EXPECT_TRUE(Marcado("Ine_Lenta"));
    EXPECT_FALSE(Marcado("Ine_Rapida"));
    EXPECT_TRUE(Marcado("Menu_Verde"));
    EXPECT_FALSE(Marcado("Menu_Rojo"));

    // Choosing fast unchecks slow, so the two inertia actions behave as one exclusive choice, and
    // the step becomes 0.05.
    Menu("Ine_Rapida")->trigger();
    EXPECT_FALSE(Marcado("Ine_Lenta"));
    EXPECT_TRUE(Marcado("Ine_Rapida"));
    EXPECT_FLOAT_EQ(p.Paso_Inercia, 0.05f);

    // The colour restarts the game, which brings back the slow inertia.
    Menu("Menu_Rojo")->trigger();
    EXPECT_TRUE(Marcado("Menu_Rojo"));
    EXPECT_FALSE(Marcado("Menu_Verde"));
    EXPECT_TRUE(Marcado("Ine_Lenta"));
    EXPECT_FALSE(Marcado("Ine_Rapida"));
    EXPECT_EQ(p.Color_Marcha, Color_Rojo);

    // Triggering the already-checked slow action leaves it checked rather than toggling it off.
    Menu("Ine_Lenta")->trigger();
    EXPECT_TRUE(Marcado("Ine_Lenta"));
    EXPECT_FALSE(Marcado("Ine_Rapida"));
}

TEST_F(Ventana, LosMenusLlevanLosTitulosExactos) {
    EXPECT_EQ(Menu("Ine_Rapida")->text(), QStringLiteral("Rápida"));
    EXPECT_EQ(Menu("Menu_para")->text(), QStringLiteral("Pausar Simulación"));
    EXPECT_EQ(Menu("Empezar_1")->text(), QStringLiteral("Empezar Para Acoplar"));
    EXPECT_EQ(Menu("Menu_Averiar")->text(),
              QStringLiteral("Averiar Automatismos (Precio Energía >) y (Precio Averias< )"));
}

TEST_F(Ventana, EnPausaElLetreroParpadeaCadaSegundoYElRelojSeDetiene) {
    auto* pausa = Hijo<QLabel>("L_Pausa");
    ASSERT_NE(pausa, nullptr);
    EXPECT_TRUE(pausa->isHidden());
    Menu("Menu_para")->trigger();
    EXPECT_TRUE(Marcado("Menu_para"));
    EXPECT_FALSE(pausa->isHidden());
    // Each Segundo_Pausa flips the paused label, so two calls bring it back: a one-second blink.
    w.Segundo_Pausa();
    EXPECT_TRUE(pausa->isHidden());
    w.Segundo_Pausa();
    EXPECT_FALSE(pausa->isHidden());
    const int16_t segundos = p.Reloj.segundos;
    // While paused neither the second nor the tick advances the clock.
    w.Segundo();
    w.Tick();
    EXPECT_EQ(p.Reloj.segundos, segundos);

    // The second trigger resumes: the label hides at once and the next Segundo adds exactly one
    // second.
    Menu("Menu_para")->trigger();
    EXPECT_FALSE(Marcado("Menu_para"));
    EXPECT_TRUE(pausa->isHidden());
    w.Segundo();
    EXPECT_EQ(p.Reloj.segundos, segundos + 1);
}

TEST_F(Ventana, ElModoAyudaAbreLaImagenSinActuarYElBotonParpadeaEnRojo) {
    auto* ayuda = Hijo<ui::Boton_Panel>("C_Ayuda");
    auto* luz = Hijo<ui::Boton_Panel>("C_Luz");
    ASSERT_NE(ayuda, nullptr);
    ASSERT_NE(luz, nullptr);
    ayuda->click();
    ASSERT_NE(p.Modo_Ayuda, 0);

    int vista = -1;
    QString titulo;
    QSize dibujo;
    // The timer is queued before the press because the modal dialog blocks inside Pulsa_Raton; if
    // no dialog opens, vista stays -1 and the title empty, and the checks below fail.
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            if (auto* a = dynamic_cast<ui::Dialogo_Ayuda*>(d)) {
                vista = a->Imagen();
            }
            titulo = d->windowTitle();
            if (auto* l = d->findChild<QLabel*>(QStringLiteral("Imagen_Ayuda"))) {
                dibujo = l->pixmap().size();
            }
            // Rejecting the dialog ends its event loop so control returns to the test.
            d->reject();
        }
    });
    Pulsa_Raton(luz, QPoint(5, 5));
    EXPECT_EQ(vista, 33);
    EXPECT_EQ(titulo, QStringLiteral("AYUDA"));
    EXPECT_EQ(dibujo, QSize(313, 177));
    // In help mode the press on the bulb only opened its picture, so the lamp test stays at zero.
    EXPECT_EQ(p.Prueba_Alarmas, 0); // the lamp test did not start

    // Once a second the button turns red on one half of the blink.
    w.Segundo();
    // Two consecutive Segundo calls land on opposite halves of the blink, so the backgrounds
    // differ and one of them is red.
    const QColor primero = ayuda->Fondo();
    w.Segundo();
    const QColor segundo = ayuda->Fondo();
    EXPECT_NE(primero, segundo);
    EXPECT_TRUE(primero == QColor(255, 0, 0) || segundo == QColor(255, 0, 0));

    // Leaving help mode lets the same press start the lamp test, which sets Prueba_Alarmas to 5.
    ayuda->click();
    EXPECT_EQ(p.Modo_Ayuda, 0);
    Pulsa_Raton(luz, QPoint(5, 5));
    EXPECT_EQ(p.Prueba_Alarmas, 5);
}

// Help mode reaches every place of the panel: ENTERADO, the annunciator, the panel's
// figures and the burner map each open their picture and do not act.
TEST_F(Ventana, ElModoAyudaCubreTodoElPanel) {
    ui::Panel_Superior& panel = w.Panel();
    auto* enterado = Hijo<ui::Boton_Panel>("C_Enterado");
    auto* pantalla_3 = Hijo<QWidget>("Op_Pantallas_3");
    ASSERT_NE(enterado, nullptr);
    ASSERT_NE(pantalla_3, nullptr);
    // The map's centre is used both for the help case and, later, for the out-of-help press.
    const QPoint mapa = ui::Caja_Mapa_Mecheros().center();
    const struct {
        const char* nombre;
        QWidget* control;
        QPoint donde;
        int imagen;
    } casos[] = {
        {"ENTERADO ALARMA", enterado, QPoint(5, 5), 34},
        {"anunciador", &panel.Alarmas(), QPoint(60, 20), 34},
        {"potencia generada", &panel, QPoint(626, 133), 35},
        {"barra de almacen", &panel, QPoint(780, 25), 35},
        {"mapa de mecheros", &panel, mapa, 35},
    };
    Hijo<ui::Boton_Panel>("C_Ayuda")->click();
    ASSERT_NE(p.Modo_Ayuda, 0);
    const int16_t pantalla = p.Pantalla_Actual;
    for (const auto& c : casos) {
        int vista = -1;
        // vista is fresh for each case, so a case whose press opens no dialog fails on its own
        // instead of reusing an earlier picture.
        QTimer::singleShot(0, [&] {
            if (auto* a = dynamic_cast<ui::Dialogo_Ayuda*>(QApplication::activeModalWidget())) {
                vista = a->Imagen();
                a->reject();
            }
        });
        Pulsa_Raton(c.control, c.donde);
        EXPECT_EQ(vista, c.imagen) << c.nombre;
        // An unchanged screen proves the press was swallowed by help mode.
        EXPECT_EQ(p.Pantalla_Actual, pantalla) << c.nombre << ": help only, no action";
    }
    // The screen buttons still act, so help can be asked on any screen.
    Pulsa_Raton(pantalla_3, QPoint(5, 5));
    ASSERT_EQ(p.Pantalla_Actual, 3);
    // Out of help mode the figures are no control, and the burner map opens the boiler.
    Hijo<ui::Boton_Panel>("C_Ayuda")->click();
    ASSERT_EQ(p.Modo_Ayuda, 0);
    // Outside help the generated-power figure is not a control, so screen 3 stays.
    Pulsa_Raton(&panel, QPoint(626, 133));
    EXPECT_EQ(p.Pantalla_Actual, 3);
    Pulsa_Raton(&panel, mapa);
    EXPECT_EQ(p.Pantalla_Actual, 0);
    // Mando_En names the control under a point; the mini-screen point yields nullptr because that
    // area handles its own presses.
    EXPECT_EQ(panel.Mando_En(mapa), std::string_view("Mapa_Mecheros"));
    EXPECT_EQ(panel.Mando_En(QPoint(300, 190)), nullptr) << "the mini screen is its own";
}

// The bulb says what it does: the lamp test its help picture tells.
TEST_F(Ventana, LaBombillaDiceQueEsLaPruebaDeLamparas) {
    EXPECT_TRUE(
        Hijo<ui::Boton_Panel>("C_Luz")->toolTip().startsWith(QStringLiteral("PRUEBA DE LAMPARAS")));
    EXPECT_FALSE(Hijo<ui::Boton_Panel>("C_Enterado")->toolTip().isEmpty());
}

TEST_F(Ventana, ElegirPantallaEnPausaCambiaLaPaginaDeAlarmasAlMomento) {
    // The screen is chosen while paused, so no tick runs; the alarm page must change at the moment
    // of the click.
    Menu("Menu_para")->trigger();
    auto* boton = w.Centro().findChild<QWidget*>(QStringLiteral("Op_Pantallas_8"));
    ASSERT_NE(boton, nullptr);
    static_cast<QAbstractButton*>(boton)->click();
    EXPECT_EQ(p.Pantalla_Actual, 8);
    EXPECT_EQ(p.Pagina_Alarmas, 27);
    // The red frame and the windows show the new page at once.
    EXPECT_EQ(Pixel(w.Curvas().Resumen(), 8 * 26 + 3, 11), Rgb(255, 0, 0));
    // An unshown window reports every child as not visible, so visibility of screen 8 is only
    // required when the main window is shown.
    EXPECT_TRUE(w.Pantalla_Numero(8).isVisible() || !w.isVisible());
    EXPECT_TRUE(w.Pantalla_Numero(0).isHidden());
}

TEST_F(Ventana, ElTelefonoDaElMensajeDeBienvenidaEnElGlobo) {
    auto* telefono = Hijo<ui::Boton_Panel>("C_Telefono");
    ASSERT_NE(telefono, nullptr);
    ui::Globo& globo = w.Panel().Globo_Mensajes();
    w.Segundo(); // the waiting welcome is offered
    ASSERT_NE(p.Llamada_Entrante, 0);
    telefono->click();
    EXPECT_NE(p.Telefono_Descolgado, 0);
    EXPECT_EQ(p.Imagen_Telefono, 1);
    EXPECT_TRUE(globo.isHidden()); // drawn by the next tick
    w.Tick();
    EXPECT_FALSE(globo.isHidden());
    EXPECT_EQ(globo.Lineas().join(QString()),
              QStringLiteral("Bienvenido a Brasalia. Cuida de los elementos, maximiza el "
                             "rendimiento y controla el gasto. Un cordial saludo.              - "
                             "Quelmor. "));
    // A second click hangs up: the message flag clears and the balloon hides on the next tick.
    telefono->click();
    EXPECT_EQ(p.Mostrar_Mensaje, 0);
    w.Tick();
    EXPECT_TRUE(globo.isHidden());
}

TEST_F(Ventana, LaVentanaTieneTamanoFijoYSuDisposicion) {
    w.show();
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Brasalia"));
    // The central area stacks the 201-pixel panel over the 437-pixel screens: 840 × 638.
    EXPECT_EQ(w.centralWidget()->size(), QSize(840, 201 + 437));
    EXPECT_EQ(w.Curvas().geometry(), QRect(0, 0, 299, 431));
    // Every screen sits right of the trend screen, within its 526 x 437 window.
    for (int n = 0; n < Numero_Pantallas; ++n) {
        EXPECT_EQ(w.Pantalla_Numero(n).pos(), QPoint(299, 0)) << n;
        EXPECT_TRUE(QRect(299, 0, 526, 437).contains(w.Pantalla_Numero(n).geometry())) << n;
    }
    EXPECT_EQ(w.Panel().Alarmas().geometry(), QRect(8, 8, 505, 121));
    // A picture of the whole window, when asked for.
    const QByteArray destino = qgetenv("BRASALIA_CAPTURA");
    if (!destino.isEmpty()) {
        for (int i = 0; i < 20; ++i) {
            w.Tick();
        }
        w.Segundo();
        w.Segundo();
        Hijo<ui::Boton_Panel>("C_Telefono")->click();
        w.Tick();
        // Pending paint events are processed so the grab shows the latest state.
        QApplication::processEvents();
        EXPECT_TRUE(w.grab().save(QString::fromLocal8Bit(destino)));
    }
}

} // namespace
} // namespace brasalia::prueba
