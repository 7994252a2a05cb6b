#pragma once
// The main window "Brasalia": owns the store, drives it with the four timers, and
// hosts the top panel, the trend screen and the fourteen screens.

#include "base/nombres.h"
#include "juego/partida.h"
#include "ui/kit/ejecutor_comandos.h"

#include <QLabel>
#include <QMainWindow>
#include <QTimer>

class QActionGroup;
class QGraphicsView;

#include <array>
#include <cstdint>
#include <fstream>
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

    using Ejecutor_Comandos::Ejecuta;
    std::string_view Ejecuta(const Comando& comando, const Clic& clic) override;

    // One 100 ms timer event: one slot of the game (the tick, and on their slots the
    // one-second work, the sound timer and the pause blink), or in fast time as many
    // slots as the speed asks, followed by their redraws once.
    void Ranura();
    Partida& Juego() { return partida_; }
    // Each kind of work alone with its redraws, outside the slot count (for tests).
    void Tick();          // one simulation tick
    void Segundo();       // clock and bookkeeping
    void Medio_Segundo(); // sounds and telephone, also while paused
    void Segundo_Pausa(); // "EN PAUSA" blinks

    Planta& Estado() { return *planta_; }
    Plataforma_Qt& Plataforma() { return *plataforma_; }
    Panel_Superior& Panel() { return *panel_; }
    Pantalla_Curvas& Curvas() { return *curvas_; }
    Menus_Principales& Menus() { return *menus_; }
    // The whole layout drawn at 100, 125, 150 or 200 % ("Ver -> Tamaño"); the choice is
    // kept for the next run.
    void Pon_Tamano(int por_ciento);
    int Tamano() const { return tamano_; }
    // The view the scaled layout is drawn in, and the layout itself.
    QGraphicsView& Vista() { return *vista_; }
    QWidget& Centro() { return *centro_; }
    Pantalla& Pantalla_Numero(int n) { return *pantallas_[static_cast<size_t>(n)]; }

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void Crea_Pantallas(QWidget* centro);
    void Crea_Menu_Ver();
    // The player's size, inertia and colour from the last run.
    void Aplica_Preferencias();
    void Escala(int por_ciento);
    void Tras_Tick();
    void Tras_Segundo();
    // Shows the box the one-second work asked for; no slot runs while it is open.
    void Atiende_Avisos();
    // Everything on view drawn again from the store: after a new start or a load.
    void Redibuja_Todo();
    void Muestra_Pantalla();
    void Captura_Alarmas();
    void Acerca_De();
    // "Volver atrás": the list of snapshots, then the going back through its command.
    void Volver_Atras();
    // The speed just chosen: its label on the panel, its mark, the sounds' pace.
    void Aplica_Velocidad();

    std::unique_ptr<Planta> planta_;
    std::unique_ptr<Plataforma_Qt> plataforma_;
    Panel_Superior* panel_ = nullptr;
    Pantalla_Curvas* curvas_ = nullptr;
    Menus_Principales* menus_ = nullptr;
    std::array<Pantalla*, Numero_Pantallas> pantallas_{};
    int pantalla_vista_ = -1;
    Partida partida_;
    std::ofstream grabacion_;
    QTimer ranura_;
    QWidget* centro_ = nullptr;
    QGraphicsView* vista_ = nullptr;
    QActionGroup* tamanos_ = nullptr;
    int tamano_ = 100;
    QLabel* velocidad_ = nullptr; // "×10" on the panel in fast time
    int eventos_sin_segundo_ = 0; // timer events since the last second's redraw
};

} // namespace brasalia::ui
