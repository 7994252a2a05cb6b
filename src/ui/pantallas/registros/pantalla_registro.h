#pragma once
// Screens 11 "ANALIZA EL HISTORIAL DE ALARMAS" and 12 "PARTES DE MANTENIMIENTO": the
// alarm history or the maintenance log in a list, newest line at the top, always 800
// lines. The list changes only when a line has been added; nothing else is redrawn.

#include "ui/kit/pantalla.h"
#include "ui/pantallas/registros/modelo_registro.h"

#include <QString>

class QListView;

namespace brasalia::ui {

class Pantalla_Registro : public Pantalla {
public:
    using Lineas_De = const Lineas_Registro& (*)(const Planta&);

    Pantalla_Registro(const Planta& planta, Ejecutor_Comandos& ejecutor, const QString& titulo,
                      Lineas_De lineas, QWidget* padre = nullptr);

    void Refresca() override;
    // The newest line on view and selected.
    void Nueva_Partida() override;

    QListView& Lista() { return *lista_; }
    const Modelo_Registro& Modelo() const { return modelo_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QString titulo_;
    Lineas_De lineas_;
    Modelo_Registro modelo_;
    QListView* lista_;
};

// The two screens.
Pantalla* Crea_Pantalla_Estad(const Planta& planta, Ejecutor_Comandos& ejecutor, QWidget* padre);
Pantalla* Crea_Pantalla_Averias(const Planta& planta, Ejecutor_Comandos& ejecutor, QWidget* padre);

} // namespace brasalia::ui
