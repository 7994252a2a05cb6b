#pragma once
// The mini screen P_Humo of the top panel: one of eleven small views (tanks, trucks,
// silos, the stack and its smoke), chosen by the core on every tick.

#include "ui/kit/registro_dibujo.h"

#include <QColor>
#include <QPoint>
#include <QWidget>

class QPainter;

namespace brasalia {
struct Planta;
}

namespace brasalia::ui {

// The stack view: the ground line, the height of the stack's mouth and the sky.
inline constexpr int Suelo_Chimenea = 63;
inline constexpr int Boca_Chimenea = 26;
inline const QColor Cielo_Chimenea{196, 214, 234};

// Where a point of the smoke polyline (pixels of the original picture, rising from the
// stack's mouth at 10, 68) is drawn in the view, which shows the whole stack below it.
QPoint Punto_Humo(QPoint humo);

class Mini_Pantalla : public QWidget {
public:
    explicit Mini_Pantalla(const Planta& planta, QWidget* padre = nullptr);

    // The view drawn last, 0..10.
    int Vista() const { return vista_; }
    // Paints again only where the view's drawing changed; returns that part.
    QRegion Refresca();

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void Dibuja(QPainter& pintor);

    const Planta& planta_;
    int vista_ = -1;
    Registro_Dibujo registro_;
};

} // namespace brasalia::ui
