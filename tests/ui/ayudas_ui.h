#pragma once
// Helpers of the widget tests: a command runner over a test game, mouse presses and
// pixel reads.

#include "juego/comandos.h"
#include "support.h"
#include "ui/kit/boton_equipo.h"
#include "ui/kit/ejecutor_comandos.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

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

// Pixels of the box in the given colour.
inline int Cuenta_Color(const QImage& imagen, const QRect& caja, const QColor& color) {
    int n = 0;
    for (int y = caja.top(); y <= caja.bottom(); ++y) {
        for (int x = caja.left(); x <= caja.right(); ++x) {
            n += imagen.pixelColor(x, y) == color ? 1 : 0;
        }
    }
    return n;
}

// A mimic screen over a test game started to couple.
template <class P, uint64_t Semilla> class Prueba_Pantalla : public testing::Test {
protected:
    Juego j{1, Semilla};
    Planta& p = j.p;
    Ejecutor_Prueba ejecutor{j};
    P pantalla{j.p, ejecutor};

    // The picture area redrawn from the store.
    const QImage& Lienzo() {
        pantalla.Refresca();
        return pantalla.Lienzo();
    }
    // A button's face, away from its bevel and caption.
    QColor Fondo(std::string_view nombre, int indice = 0) {
        pantalla.Refresca();
        ui::Boton_Equipo* b = pantalla.Boton(nombre, indice);
        EXPECT_NE(b, nullptr) << nombre;
        return pantalla.grab().toImage().pixelColor(b->geometry().topLeft() + QPoint(2, 2));
    }
};

} // namespace brasalia::prueba
