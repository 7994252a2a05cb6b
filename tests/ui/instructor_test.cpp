// The instructor's controls in the window: fast time runs more slots per timer event
// on the same plant and shows on the panel; a second stepped from the menu; the
// failures menu follows the plant's rules.

#include "ayudas_ui.h"
#include "juego/control.h"
#include "sim/simulador.h"
#include "store/archivo/archivo.h"
#include "store/planta.h"
#include "ui/menus_principales.h"
#include "ui/panel/panel_superior.h"
#include "ui/ventana_principal.h"

#include <QAction>
#include <QLabel>

#include <gtest/gtest.h>

namespace brasalia::prueba {
namespace {

class Instructor : public testing::Test {
protected:
    ui::Ventana_Principal w{4242};
    Planta& p = w.Estado();
    QAction* Menu(const char* nombre, int16_t indice = 0) {
        return w.Menus().Accion(nombre, indice);
    }
};

// ×10 runs ten slots per timer event, and they are the slots a game at ×1 runs: the
// same plant, byte for byte, as the headless game given the same commands.
TEST_F(Instructor, FastTimeRunsTenSlotsAnEventOnTheSamePlant) {
    auto planta = std::make_unique<Planta>();
    Simulador sim(*planta);
    sim.Juego().Arranca(4242);

    Menu("Velocidad", 3)->trigger();
    EXPECT_TRUE(Menu("Velocidad", 3)->isChecked());
    EXPECT_FALSE(Menu("Velocidad", 0)->isChecked());
    sim.Juego().Ejecuta(*Tabla_Comandos::Juego().Busca("Velocidad"), Clic{3});
    for (int i = 0; i < 60; ++i) {
        w.Ranura();
    }
    EXPECT_EQ(w.Juego().Ranuras(), 600);
    sim.Avanza(600);
    EXPECT_EQ(p.Reloj.minutos, 1);
    EXPECT_EQ(Graba_Bytes(p), Graba_Bytes(*planta));

    Menu("Velocidad", 1)->trigger();
    w.Ranura();
    EXPECT_EQ(w.Juego().Ranuras(), 602);
}

// The panel says the speed when it is not ×1, in yellow on black.
TEST_F(Instructor, ThePanelShowsTheSpeedOnlyWhenFast) {
    auto* etiqueta = w.Panel().findChild<QLabel*>(QStringLiteral("L_Velocidad"));
    ASSERT_NE(etiqueta, nullptr);
    EXPECT_TRUE(etiqueta->isHidden());
    Menu("Velocidad", 2)->trigger();
    EXPECT_FALSE(etiqueta->isHidden());
    EXPECT_EQ(etiqueta->text(), QStringLiteral("×5"));
    const QImage imagen = w.Panel().grab().toImage();
    EXPECT_GT(Cuenta_Color(imagen, etiqueta->geometry(), QColor(Qt::yellow)), 10);
    Menu("Velocidad", 0)->trigger();
    EXPECT_TRUE(etiqueta->isHidden());
}

// "Avanzar 1 s" in a paused game: one second on the clock, still paused; refused and
// harmless while the game runs.
TEST_F(Instructor, AvanzarUnSegundoEnPausa) {
    EXPECT_EQ(Menu("Avanzar_Segundo")->text(), QStringLiteral("Avanzar 1 s"));
    Menu("Menu_para")->trigger();
    const int16_t segundos = p.Reloj.segundos;
    Menu("Avanzar_Segundo")->trigger();
    for (int i = 0; i < 30; ++i) {
        w.Ranura();
    }
    EXPECT_EQ(p.Reloj.segundos, segundos + 1);
    EXPECT_NE(p.Menu_para_Marcado, 0);
}

// "Averías" lists a unit's failure, disabled while the rule refuses it (a stopped
// pump), and fails it through the plant's rule when chosen.
TEST_F(Instructor, ElMenuAveriasSigueLasReglas) {
    QAction* bomba = Menu("Averia_Bombas_Condensado", 0);
    ASSERT_NE(bomba, nullptr);
    EXPECT_EQ(bomba->text(), QStringLiteral("1"));
    p.Bombas_Condensado[0].Marcha = Falso;
    w.Menus().Refresca(p);
    EXPECT_FALSE(bomba->isEnabled());
    p.Bombas_Condensado[0].Marcha = Verdadero;
    w.Menus().Refresca(p);
    ASSERT_TRUE(bomba->isEnabled());
    bomba->trigger();
    w.Ranura();
    EXPECT_EQ(p.Bombas_Condensado[0].Marcha, 0);
    EXPECT_GT(p.Bombas_Condensado[0].Reparacion, 0);
    EXPECT_EQ(Menu("Averia_Molinos", 1)->text(), QStringLiteral("Molino B"));
    EXPECT_EQ(Menu("Averia_Cintas", 9)->text(), QStringLiteral("CT"));
}

} // namespace
} // namespace brasalia::prueba
