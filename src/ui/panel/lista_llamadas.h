#pragma once
// The request list List_Llamadas of the top panel: 25 requests in green on black,
// open while the handset is lifted with no message; a click dials the item through
// the command table.

#include <QListWidget>

namespace brasalia {
struct Planta;
struct Comando;
} // namespace brasalia

namespace brasalia::ui {

class Ejecutor_Comandos;

class Lista_Llamadas : public QListWidget {
public:
    Lista_Llamadas(Ejecutor_Comandos& ejecutor, QWidget* padre = nullptr);

    // Shown or hidden, and the item last chosen marked, as the store says.
    void Refresca(const Planta& p);

private:
    Ejecutor_Comandos& ejecutor_;
    const Comando& comando_;
};

} // namespace brasalia::ui
