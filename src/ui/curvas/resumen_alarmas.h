#pragma once
// The overview strip of all 144 alarms at the top of the trend screen, with the red
// frame marking the four columns the annunciator shows. A press pages the annunciator.

#include "base/comando.h"

#include <QColor>
#include <QWidget>

#include <array>

namespace brasalia {
struct Planta;
}

namespace brasalia::ui {

class Ejecutor_Comandos;

class Resumen_Alarmas : public QWidget {
public:
    Resumen_Alarmas(const Planta& planta, Ejecutor_Comandos& ejecutor, QWidget* padre = nullptr);

    // Takes the blocks' colours, as the annunciator refresh draws them.
    void Captura();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    const Planta& planta_;
    Ejecutor_Comandos& ejecutor_;
    const Comando& reconoce_;
    std::array<QColor, 145> bloques_; // 1..144
};

} // namespace brasalia::ui
