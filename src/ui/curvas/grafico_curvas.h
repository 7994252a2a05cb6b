#pragma once
// The trend drawing P_Graph: up to five variables as 100-second lines, bars, or
// text rows, redrawn once a second and kept between redraws.

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <array>

namespace brasalia {
struct Planta;
}

namespace brasalia::ui {

// Slot colours: red, yellow, green, blue, white.
const std::array<QColor, 5>& Colores_Curvas();

// Draws the whole trend picture (297 x 169) for the store.
void Dibuja_Curvas(QPainter& pintor, const Planta& p);

class Grafico_Curvas : public QWidget {
public:
    explicit Grafico_Curvas(QWidget* padre = nullptr);

    // Redraws the picture now; it is shown unchanged until the next redraw.
    void Dibuja(const Planta& p);
    const QPixmap& Imagen() const { return imagen_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QPixmap imagen_;
};

} // namespace brasalia::ui
