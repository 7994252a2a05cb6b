#pragma once
// The five load controls of the top panel: the emergency lowering to 150 MW, the
// maximum power down and up, and the power factor down and up.

class QWidget;

namespace brasalia::ui {

class Ejecutor_Comandos;

// Creates the five buttons on the panel, in their places.
void Crea_Mandos_Carga(Ejecutor_Comandos& ejecutor, QWidget* panel);

} // namespace brasalia::ui
