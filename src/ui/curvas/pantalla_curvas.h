#pragma once
// The trend screen F_Curvas, always docked at the left: the alarm overview strip,
// the trend drawing, the five slots with their values, the two variable lists, the
// list order and the two display modes.

#include <QWidget>

#include <array>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QListWidget;
class QRadioButton;

namespace brasalia {
struct Planta;
}

namespace brasalia::ui {

class Ejecutor_Comandos;
class Grafico_Curvas;
class Resumen_Alarmas;

class Pantalla_Curvas : public QWidget {
public:
    Pantalla_Curvas(const Planta& planta, Ejecutor_Comandos& ejecutor, QWidget* padre = nullptr);

    // Redraws the trend picture and the value labels.
    void Ver_Variables();
    // Brings the controls (slot names, selected slot, list, boxes) into line with the store.
    void Refresca();

    Resumen_Alarmas& Resumen() { return *resumen_; }
    Grafico_Curvas& Grafico() { return *grafico_; }

private:
    QListWidget* Lista(int n, int y);

    const Planta& planta_;
    Ejecutor_Comandos& ejecutor_;
    Resumen_Alarmas* resumen_;
    Grafico_Curvas* grafico_;
    std::array<QRadioButton*, 5> ranuras_{};
    std::array<QLabel*, 5> nombres_{};
    std::array<QLabel*, 5> valores_{};
    std::array<QListWidget*, 2> listas_{};
    std::array<QRadioButton*, 2> ordenes_{};
    QCheckBox* lineas_;
    QCheckBox* barras_;
};

} // namespace brasalia::ui
