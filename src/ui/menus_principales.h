#pragma once
// The menus of the main window. Every item runs its command-table entry; items whose
// command is not in the game yet are shown disabled. Check marks follow the store.

#include <QObject>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace brasalia {
struct Comando;
struct Planta;
} // namespace brasalia

namespace brasalia::ui {

class Ejecutor_Comandos;

class Menus_Principales : public QObject {
public:
    // volver_atras opens the list of snapshots to go back to.
    Menus_Principales(QMenuBar& barra, Ejecutor_Comandos& ejecutor, std::function<void()> acerca_de,
                      std::function<void()> volver_atras = {});

    void Refresca(const Planta& p);
    // The check mark of the speed in use (the game's, not the plant's).
    void Marca_Velocidad(int16_t indice);
    // The item of a command (of its element indice), or nullptr.
    QAction* Accion(const char* nombre, int16_t indice = 0) const;

private:
    struct Elemento {
        const char* nombre;
        QAction* accion;
        int16_t Planta::*marca; // nullptr: no check mark
        int16_t indice;
        const Comando* comando;
    };
    QAction* Agrega(QMenu& menu, const QString& texto, const char* nombre,
                    int16_t Planta::*marca = nullptr, int16_t indice = 0);
    // "Averías": one submenu per failure command, one item per unit (menu_averias.cpp).
    void Agrega_Averias(QMenuBar& barra);

    Ejecutor_Comandos& ejecutor_;
    std::vector<Elemento> elementos_;
};

} // namespace brasalia::ui
