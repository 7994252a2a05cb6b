#pragma once
// The request list List_Llamadas of the top panel: 25 requests in green on black,
// open while the handset is lifted with no message; a click on a line dials it through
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
    static constexpr int Alto_Letra = 11; // pixels
    Lista_Llamadas(Ejecutor_Comandos& ejecutor, QWidget* padre = nullptr);

    // Shown or hidden as the store says; each opening starts at the top, unmarked.
    void Refresca(const Planta& p);

private:
    Ejecutor_Comandos& ejecutor_;
    const Comando& comando_;
};

// The call being made, while the handset dials ("LLAMANDO: PEDIDO DE FUEL") and
// while the answered request waits for its decision ("EN CURSO: ..."); empty otherwise.
QString Llamada_En_Curso(const Planta& p);

} // namespace brasalia::ui
