#pragma once
// The mini screen P_Humo of the top panel: one of eleven small views (tanks, trucks,
// silos, the stack and its smoke), chosen by the core on every tick.

#include <QWidget>

namespace brasalia {
struct Planta;
}

namespace brasalia::ui {

class Mini_Pantalla : public QWidget {
public:
    explicit Mini_Pantalla(const Planta& planta, QWidget* padre = nullptr);

    // The view drawn last, 0..10.
    int Vista() const { return vista_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    const Planta& planta_;
    int vista_ = -1;
};

} // namespace brasalia::ui
