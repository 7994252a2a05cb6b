#pragma once
// Screen 2, "VAPOR Y EXTRACCIONES": the turbine's start-up (steam to the HP and MP
// bodies, the bypasses and their countdowns, the ejectors' steam), the extraction
// valves, heater levels and drains, the feedwater temperatures, the generator's
// hydrogen and stator water, and the coupling button. The background is drawn once;
// every live element on each refresh.

#include "ui/kit/pantalla_mimico.h"

namespace brasalia::ui {

class Pantalla_Vapor : public Pantalla_Mimico {
public:
    Pantalla_Vapor(const Planta& planta, Ejecutor_Comandos& ejecutor, QWidget* padre = nullptr);

protected:
    void Dibuja(Mimico& m) override;
    void Colorea_Botones() override;

private:
    void Crea_Botones();
    void Dibuja_Turbina(Mimico& m);
    void Dibuja_Eyectores(Mimico& m);
    void Dibuja_Calentadores(Mimico& m);
    void Dibuja_Alternador(Mimico& m);
};

} // namespace brasalia::ui
