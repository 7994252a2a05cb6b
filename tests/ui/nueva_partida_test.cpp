// A new start in the window: at once, before any tick, the screen on view and the hidden
// ones show the new game, not the one thrown away.

#include "ayudas_ui.h"
#include "store/planta.h"
#include "ui/kit/mimico.h"
#include "ui/menus_principales.h"
#include "ui/panel/panel_superior.h"
#include "ui/pantallas/combustibles/disposicion_combustibles.h"
#include "ui/pantallas/combustibles/pantalla_combustibles.h"
#include "ui/ventana_principal.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace brasalia::prueba {
namespace {

// The gas-oil tank's value: white above 20 %, red at or below.
struct Valor_Gasoil {
    int blancos;
    int rojos;
};

Valor_Gasoil Lee_Gasoil(const ui::Pantalla_Combustibles& pantalla) {
    const QRect caja(ui::combustibles::S("Valor_Tanque_Gasoil").Punto(), QSize(34, 12));
    return {Cuenta_Color(pantalla.Lienzo(), caja, ui::colores::Blanco),
            Cuenta_Color(pantalla.Lienzo(), caja, ui::colores::Rojo)};
}

TEST(Nueva_Partida_Ventana, CadaArranqueSeVeEnSeguida) {
    ui::Ventana_Principal w{4242}; // a new game from cold: the gas-oil tank is empty
    Planta& p = w.Estado();
    auto& combustibles = dynamic_cast<ui::Pantalla_Combustibles&>(w.Pantalla_Numero(0));
    ASSERT_EQ(p.Tanque_Gasoil, 0.0f);
    Valor_Gasoil v = Lee_Gasoil(combustibles);
    EXPECT_GT(v.rojos, 0);
    EXPECT_EQ(v.blancos, 0);

    // Half full when ready to couple; that game opens on the steam screen, where the
    // coupling button is.
    w.Menus().Accion("Empezar_1")->trigger();
    ASSERT_EQ(p.Tanque_Gasoil, 50.0f);
    EXPECT_EQ(p.Pantalla_Actual, 2);
    EXPECT_TRUE(w.Pantalla_Numero(2).isVisibleTo(&w));
    EXPECT_FALSE(w.Pantalla_Numero(0).isVisibleTo(&w));
    v = Lee_Gasoil(combustibles);
    EXPECT_GT(v.blancos, 0);
    EXPECT_EQ(v.rojos, 0);

    w.Menus().Accion("Empezar_0")->trigger();
    ASSERT_EQ(p.Tanque_Gasoil, 0.0f);
    EXPECT_EQ(p.Pantalla_Actual, 0) << "a cold game opens on the boiler";
    v = Lee_Gasoil(combustibles);
    EXPECT_GT(v.rojos, 0);
    EXPECT_EQ(v.blancos, 0);
}

// Once the game is under way, "Empezar desde Cero" asks first; Enter answers "No" and
// the game goes on.
TEST(Nueva_Partida_Ventana, AbandonarPreguntaYEnterDiceNo) {
    ui::Ventana_Principal w{4242};
    Planta& p = w.Estado();
    for (int i = 0; i < 100; ++i) {
        w.Ranura();
    }
    ASSERT_GE(p.Reloj.segundos, 10);
    const Reloj_Juego antes = p.Reloj;
    QString texto;
    QTimer::singleShot(0, [&texto] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caja, nullptr);
        texto = caja->text();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(caja, &enter);
    });
    w.Menus().Accion("Empezar_0")->trigger();
    EXPECT_EQ(texto, QStringLiteral("¿ABANDONAR LA PARTIDA EN CURSO?"));
    EXPECT_EQ(p.Reloj.segundos, antes.segundos) << "the game was kept";
}

// While the window to couple is open its countdown shows on the top panel too, so a
// player on another screen sees it.
TEST(Nueva_Partida_Ventana, LaCuentaParaAcoplarSeVeEnElPanel) {
    ui::Ventana_Principal w{4242};
    Planta& p = w.Estado();
    auto* cuenta = w.Centro().findChild<QLabel*>(QStringLiteral("L_Acoplar"));
    ASSERT_NE(cuenta, nullptr);
    w.Panel().Refresca();
    EXPECT_FALSE(cuenta->isVisibleTo(&w));
    p.Listo_Acoplar = Verdadero;
    p.Cuenta_Acoplar = 583;
    w.Panel().Refresca();
    EXPECT_TRUE(cuenta->isVisibleTo(&w));
    EXPECT_EQ(cuenta->text().toStdString(), "ACOPLAR 58 ''");
    p.Listo_Acoplar = Falso;
    w.Panel().Refresca();
    EXPECT_FALSE(cuenta->isVisibleTo(&w));
}

} // namespace
} // namespace brasalia::prueba
