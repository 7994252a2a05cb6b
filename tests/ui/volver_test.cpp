// "Volver atrás" in the window: the list of snapshots by game time with their values,
// the No-default question, and the game put back and drawn again.

#include "ayudas_ui.h"
#include "store/planta.h"
#include "ui/dialogo_volver.h"
#include "ui/menus_principales.h"
#include "ui/ventana_principal.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace brasalia::prueba {
namespace {

TEST(Volver_Ventana, LaListaVuelveTrasLaPreguntaConNoPorDefecto) {
    ui::Ventana_Principal w{4242};
    Planta& p = w.Estado();
    w.Menus().Accion("Velocidad", 3)->trigger();
    for (int i = 0; i < 660; ++i) { // eleven game minutes at ×10
        w.Ranura();
    }
    ASSERT_EQ(p.Reloj.minutos, 11);
    QAction* volver = w.findChild<QAction*>(QStringLiteral("Menu_Volver"));
    ASSERT_NE(volver, nullptr);
    EXPECT_EQ(volver->text(), QStringLiteral("Volver atrás..."));

    // Enter on the question answers No: the game stays where it is.
    QStringList filas;
    QString pregunta;
    QTimer::singleShot(0, [&] {
        auto* d = QApplication::activeModalWidget()->findChild<QTableWidget*>();
        ASSERT_NE(d, nullptr);
        for (int f = 0; f < d->rowCount(); ++f) {
            filas << d->item(f, 0)->text();
        }
        d->selectRow(1);
        QTimer::singleShot(0, [&] {
            auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(caja, nullptr);
            pregunta = caja->text();
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(caja, &enter);
        });
        qobject_cast<QDialog*>(QApplication::activeModalWidget())->accept();
    });
    volver->trigger();
    EXPECT_EQ(filas, (QStringList{QStringLiteral("0:10"), QStringLiteral("0:05")}));
    EXPECT_EQ(pregunta,
              QStringLiteral("¿VOLVER A ESE MOMENTO? SE PIERDE LO JUGADO DESDE ENTONCES"));
    EXPECT_EQ(p.Reloj.minutos, 11);

    // "Sí": back at 0:05:00.
    QTimer::singleShot(0, [&] {
        auto* d = QApplication::activeModalWidget()->findChild<QTableWidget*>();
        ASSERT_NE(d, nullptr);
        d->selectRow(1);
        QTimer::singleShot(0, [&] {
            auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(caja, nullptr);
            caja->button(QMessageBox::Yes)->click();
        });
        qobject_cast<QDialog*>(QApplication::activeModalWidget())->accept();
    });
    volver->trigger();
    EXPECT_EQ(p.Reloj.minutos, 5);
    EXPECT_EQ(p.Reloj.segundos, 0);
}

} // namespace
} // namespace brasalia::prueba
