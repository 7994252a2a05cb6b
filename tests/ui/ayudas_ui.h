#pragma once
// Helpers of the widget tests: a command runner over a test game, mouse presses and
// pixel reads.

#include "juego/comandos.h"
#include "support.h"
#include "ui/kit/ejecutor_comandos.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

namespace brasalia::prueba {

// Runs the widgets' clicks through the command table of a test game.
struct Ejecutor_Prueba : ui::Ejecutor_Comandos {
    explicit Ejecutor_Prueba(Juego& juego) : j(juego) {}
    std::string_view Ejecuta(const Comando& comando, const Clic& clic) override {
        std::string_view motivo;
        Ejecuta_Comando(j.p, j.plataforma, comando, clic, &motivo);
        return motivo;
    }
    Juego& j;
};

inline void Pulsa_Raton(QWidget* w, QPoint donde, Qt::MouseButton boton = Qt::LeftButton) {
    QMouseEvent pulsa(QEvent::MouseButtonPress, QPointF(donde), w->mapToGlobal(QPointF(donde)),
                      boton, boton, Qt::NoModifier);
    QApplication::sendEvent(w, &pulsa);
    QMouseEvent suelta(QEvent::MouseButtonRelease, QPointF(donde), w->mapToGlobal(QPointF(donde)),
                       boton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &suelta);
}

inline QColor Pixel(QWidget& w, int x, int y) {
    const QImage imagen = w.grab().toImage();
    return imagen.pixelColor(x, y);
}

inline QColor Rgb(int r, int g, int b) {
    return QColor(r, g, b);
}

} // namespace brasalia::prueba
