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
struct Planta;
}

namespace brasalia::ui {

class Ejecutor_Comandos;

class Menus_Principales : public QObject {
public:
    Menus_Principales(QMenuBar& barra, Ejecutor_Comandos& ejecutor,
                      std::function<void()> acerca_de);

    void Refresca(const Planta& p);
    // The item of a command, or nullptr.
    QAction* Accion(const char* nombre) const;

private:
    struct Elemento {
        const char* nombre;
        QAction* accion;
        int16_t Planta::*marca; // nullptr: no check mark
    };
    QAction* Agrega(QMenu& menu, const QString& texto, const char* nombre,
                    int16_t Planta::*marca = nullptr);

    Ejecutor_Comandos& ejecutor_;
    std::vector<Elemento> elementos_;
};

} // namespace brasalia::ui
