#pragma once
// The main window "Brasalia": owns the store, drives it with the four timers, and
// hosts the top panel, the trend screen and the fourteen screens.

#include "base/nombres.h"
#include "ui/kit/ejecutor_comandos.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <cstdint>
#include <memory>

namespace brasalia {
struct Planta;
}

namespace brasalia::ui {

class Menus_Principales;
class Panel_Superior;
class Pantalla;
class Pantalla_Curvas;
class Plataforma_Qt;

class Ventana_Principal : public QMainWindow, public Ejecutor_Comandos {
public:
    explicit Ventana_Principal(uint64_t semilla, QWidget* padre = nullptr);
    ~Ventana_Principal() override;

    std::string_view Ejecuta(std::string_view nombre, const Clic& clic) override;

    // The timers' work, one event each.
    void Tick();          // 100 ms: one simulation tick and the redraws
    void Segundo();       // 1 s: clock and bookkeeping
    void Medio_Segundo(); // 500 ms: sounds and telephone, also while paused
    void Segundo_Pausa(); // 1 s while paused: "EN PAUSA" blinks

    Planta& Estado() { return *planta_; }
    Plataforma_Qt& Plataforma() { return *plataforma_; }
    Panel_Superior& Panel() { return *panel_; }
    Pantalla_Curvas& Curvas() { return *curvas_; }
    Menus_Principales& Menus() { return *menus_; }
    Pantalla& Pantalla_Numero(int n) { return *pantallas_[static_cast<size_t>(n)]; }

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void Crea_Pantallas(QWidget* centro);
    void Sincroniza_Timers();
    void Muestra_Pantalla();
    void Captura_Alarmas();
    void Acerca_De();

    std::unique_ptr<Planta> planta_;
    std::unique_ptr<Plataforma_Qt> plataforma_;
    Panel_Superior* panel_ = nullptr;
    Pantalla_Curvas* curvas_ = nullptr;
    Menus_Principales* menus_ = nullptr;
    std::array<Pantalla*, Numero_Pantallas> pantallas_{};
    int pantalla_vista_ = -1;
    QTimer transcurrir_;
    QTimer historico_;
    QTimer suena_;
    QTimer pausa_;
};

} // namespace brasalia::ui
