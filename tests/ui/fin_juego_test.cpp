// The game window at the end of a game: one box, nothing running behind it, and a new
// game from cold once it is closed.

#include "ayudas_ui.h"
#include "store/planta.h"
#include "ui/ventana_principal.h"

#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace brasalia::prueba {
namespace {

TEST(FinJuegoVentana, UnaSolaCajaSinNadaDetrasYLuegoUnaPartidaDesdeCero) {
    ui::Ventana_Principal w{99};
    Planta& p = w.Estado();
    p.Gasto_Averias = 9000;
    p.Despido_Escuchado = Verdadero; // heard, and the handset is down
    int cajas = 0;
    QString titulo;
    QString texto;
    bool quieto = false;
    // Closes the box from inside its own event loop, after trying to run the game on.
    std::function<void()> cierra = [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (caja == nullptr) {
            QTimer::singleShot(10, cierra);
            return;
        }
        ++cajas;
        titulo = caja->windowTitle();
        texto = caja->text();
        const Reloj_Juego reloj = p.Reloj;
        w.Tick();
        w.Segundo();
        for (int k = 0; k < 20; ++k) {
            w.Ranura(); // two seconds of slots: none runs behind the box
        }
        quieto = p.Reloj.segundos == reloj.segundos && p.Transcurrir_Activo == 0 &&
                 p.Timer_Historico_Activo == 0;
        caja->accept();
    };
    QTimer::singleShot(0, cierra);
    w.Segundo();
    EXPECT_EQ(cajas, 1);
    EXPECT_EQ(titulo, QStringLiteral("JUEGO TERMINADO"));
    EXPECT_EQ(texto, QStringLiteral("*** BALANCE * ECONOMICO * NEGATIVO ***\n\n"
                                    "**** LO SIENTO ** EL JUEGO SE HA TERMINADO **"));
    EXPECT_TRUE(quieto);
    EXPECT_EQ(p.Aviso_Pendiente, Sin_Aviso);
    EXPECT_EQ(p.Gasto_Averias, 0);
    EXPECT_EQ(p.Modo_Inicio, 0);
    EXPECT_EQ(p.Reloj.segundos, 0);
    EXPECT_NE(p.Transcurrir_Activo, 0);
    w.Segundo();
    EXPECT_EQ(p.Reloj.segundos, 1);
}

} // namespace
} // namespace brasalia::prueba
