// "Carga Datos" and "Carga y Analiza Disparo" in the window: at once, before any tick,
// every screen, the top panel, the trend screen, the option buttons and the menus show
// the loaded game.

#include "ayudas_ui.h"
#include "juego/disco.h"
#include "store/planta.h"
#include "ui/curvas/pantalla_curvas.h"
#include "ui/kit/boton_equipo.h"
#include "ui/kit/mimico.h"
#include "ui/menus_principales.h"
#include "ui/panel/anunciador.h"
#include "ui/panel/panel_superior.h"
#include "ui/pantallas/carbones/pantalla_carboneo.h"
#include "ui/pantallas/combustibles/pantalla_combustibles.h"
#include "ui/pantallas/registros/pantalla_registro.h"
#include "ui/plataforma_qt.h"
#include "ui/ventana_principal.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace brasalia::prueba {
namespace {

namespace fs = std::filesystem;

class Carga_Ventana : public testing::Test {
protected:
    fs::path carpeta =
        fs::temp_directory_path() / ("brasalia-ui-carga-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    ui::Ventana_Principal w{4242}; // a new game from cold
    Planta& p = w.Estado();

    void SetUp() override {
        fs::remove_all(carpeta);
        fs::create_directories(carpeta);
        w.Plataforma().Usa_Carpeta(QString::fromStdString(carpeta.string()));
    }
    void TearDown() override { fs::remove_all(carpeta); }

    // A game started to couple, with choices unlike those of a new game.
    void Guarda(const char* archivo) {
        Juego otro(1, 606);
        otro.Segundos(20);
        Planta& q = otro.p;
        Ine_Rapida_Click(q);
        q.Averiar_Automatismos = Verdadero;
        q.Variables_Curvas = {3, 4, 5, 6, 7};
        q.Orden_Alfabetico = Falso;
        q.Lista_Curvas_Visible = 0;
        q.Mostrar_Barras = Falso;
        q.Apilar = Verdadero;
        q.Reloj = {3, 25, 40};
        ASSERT_EQ(Graba_Datos(q, (carpeta / archivo).string()), std::nullopt);
    }
    void Pulsa(const char* menu) { w.Menus().Accion(menu)->trigger(); }
    bool Marcado(const char* menu) { return w.Menus().Accion(menu)->isChecked(); }
    template <class T> T* Hijo(const char* nombre) {
        return w.Centro().findChild<T*>(QString::fromLatin1(nombre));
    }
    static QColor Fondo(QWidget& pantalla, ui::Boton_Equipo* b) {
        return pantalla.grab().toImage().pixelColor(b->geometry().topLeft() + QPoint(2, 2));
    }

    // The top panel and the trend screen on view are what a redraw from the store
    // draws. (The plant screens animate a little at every redraw; their buttons are
    // checked one by one.)
    void Nada_Atrasado() {
        const QImage panel = w.Panel().grab().toImage();
        w.Panel().Refresca();
        EXPECT_EQ(w.Panel().grab().toImage(), panel) << "top panel";
        const QImage curvas = w.Curvas().grab().toImage();
        w.Curvas().Ver_Variables();
        w.Curvas().Refresca();
        EXPECT_EQ(w.Curvas().grab().toImage(), curvas) << "trend screen";
    }
};

TEST_F(Carga_Ventana, ElJuegoCargadoSeVeEnSeguida) {
    Guarda("Brasalia40.DAT");
    Pulsa("Menu_para");
    // The views as a cold game draws them: the fuel pumps stopped.
    auto& combustibles = dynamic_cast<ui::Pantalla_Combustibles&>(w.Pantalla_Numero(0));
    ASSERT_EQ(Fondo(combustibles, combustibles.Boton("C_B_Fuel", 0)), ui::Color_Bgr(p.Color_Paro));

    Pulsa("M_Carga");
    ASSERT_EQ(p.Reloj.horas, 3);
    // The menus.
    EXPECT_FALSE(Marcado("Menu_para")) << "a load resumes the game";
    EXPECT_TRUE(Marcado("Ine_Rapida"));
    EXPECT_FALSE(Marcado("Ine_Lenta"));
    EXPECT_TRUE(Marcado("Menu_Averiar"));
    EXPECT_TRUE(Hijo<QLabel>("L_Pausa")->isHidden());
    // The trend screen: the five loaded variables, the numeric list, no bars.
    for (int i = 0; i < 5; ++i) {
        const auto nombre = QStringLiteral("L_Variables_%1").arg(i).toLatin1();
        EXPECT_EQ(Hijo<QLabel>(nombre.constData())->text(),
                  QString::fromStdString(p.Variables[static_cast<size_t>(3 + i)].Nombre));
    }
    EXPECT_TRUE(Hijo<QRadioButton>("Option_Orden_0")->isChecked());
    EXPECT_FALSE(Hijo<QCheckBox>("Check_Barras")->isChecked());
    EXPECT_TRUE(Hijo<QCheckBox>("Check_Lineas")->isChecked());
    // The screen on view and a hidden one with its mode buttons, without a tick.
    EXPECT_EQ(Fondo(combustibles, combustibles.Boton("C_B_Fuel", 0)),
              ui::Color_Bgr(p.Color_Marcha));
    auto& carboneo = dynamic_cast<ui::Pantalla_Carboneo&>(w.Pantalla_Numero(8));
    EXPECT_EQ(Fondo(carboneo, carboneo.Boton("Op_Rotopala", 0)), ui::Color_Bgr(p.Color_Marcha));
    EXPECT_EQ(Fondo(carboneo, carboneo.Boton("Op_Rotopala", 1)), ui::Color_Bgr(p.Color_Paro));
    EXPECT_EQ(p.Apilar, Verdadero) << "setting the option buttons did not act";
    // The alarm history and the maintenance log: the newest line selected.
    for (int n : {11, 12}) {
        auto& registro = dynamic_cast<ui::Pantalla_Registro&>(w.Pantalla_Numero(n));
        EXPECT_EQ(registro.Lista().currentIndex().row(), 0) << "screen " << n;
    }
    Nada_Atrasado();
}

TEST_F(Carga_Ventana, ElDisparoSeEstudiaEnPausaConTodoALaVista) {
    Guarda("Ultimo_Disparo40.DAT");
    Pulsa("MDisparo");
    EXPECT_EQ(p.Analizando_Disparo, Verdadero);
    EXPECT_TRUE(Marcado("Menu_para"));
    EXPECT_FALSE(Hijo<QLabel>("L_Pausa")->isHidden());
    EXPECT_EQ(p.Reloj.minutos, 25);
    // Paused, no tick will come: the screen on view shows the record at once.
    auto& combustibles = dynamic_cast<ui::Pantalla_Combustibles&>(w.Pantalla_Numero(0));
    EXPECT_EQ(Fondo(combustibles, combustibles.Boton("C_B_Fuel", 0)),
              ui::Color_Bgr(p.Color_Marcha));
    Nada_Atrasado();
    // The pause holds while the trip is studied.
    Pulsa("Menu_para");
    EXPECT_TRUE(Marcado("Menu_para"));
    EXPECT_FALSE(Hijo<QLabel>("L_Pausa")->isHidden());
}

// A file that cannot be loaded is refused in Spanish, in a box answered "Aceptar",
// and the game on view goes on.
TEST_F(Carga_Ventana, UnArchivoQueFaltaSeRehusaEnEspanol) {
    QString texto;
    QString boton;
    QTimer::singleShot(0, [&] {
        if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texto = caja->text();
            boton = caja->buttons().size() == 1 ? caja->buttons()[0]->text() : QString();
            caja->accept();
        }
    });
    Pulsa("M_Carga");
    EXPECT_TRUE(texto.startsWith(
        QStringLiteral("No se ha podido cargar la partida: el archivo no existe.")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Brasalia40.DAT")));
    EXPECT_EQ(boton, QStringLiteral("Aceptar"));
    EXPECT_TRUE(Hijo<QLabel>("L_Anuncio")->isHidden()) << "nothing was loaded";
}

// "Guarda Datos" and "Carga Datos" say that they did, over the annunciator, for a few
// seconds: green on the panel's dark display.
TEST_F(Carga_Ventana, GuardarYCargarSeAnuncianEnElPanel) {
    auto* anuncio = Hijo<QLabel>("L_Anuncio");
    ASSERT_NE(anuncio, nullptr);
    EXPECT_TRUE(anuncio->isHidden());
    p.Reloj = {0, 0, 7}; // still the game's first seconds: no question before the load
    Pulsa("M_guarda");
    EXPECT_FALSE(anuncio->isHidden());
    EXPECT_EQ(anuncio->text(), QStringLiteral("PARTIDA GUARDADA 0:00:07"));
    const QImage panel = w.Panel().grab().toImage();
    const QRect caja = anuncio->geometry().adjusted(2, 2, -2, -2);
    EXPECT_GT(Cuenta_Color(panel, caja, QColor(0, 255, 0)), 20) << "its text is drawn";
    EXPECT_TRUE(w.Panel().Alarmas().geometry().contains(anuncio->geometry().center()));

    p.Reloj = {0, 0, 2};
    Pulsa("M_Carga");
    EXPECT_EQ(anuncio->text(), QStringLiteral("PARTIDA CARGADA 0:00:07"));
    EXPECT_FALSE(anuncio->isHidden());
    EXPECT_GE(anuncio->width(), anuncio->fontMetrics().horizontalAdvance(anuncio->text()));
}

} // namespace
} // namespace brasalia::prueba
