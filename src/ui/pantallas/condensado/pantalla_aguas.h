#pragma once
// Screen 1, "CONDENSADO Y AGUA ALIMENTACION (AC)": the make-up system, condenser,
// condensate pumps, ejectors, LP heaters, deaerator, feed pumps and HP heaters with the
// drum level. The background is drawn once; every live element on each refresh.

#include "ui/kit/pantalla_mimico.h"

#include <random>

namespace brasalia::ui {

class Pantalla_Aguas : public Pantalla_Mimico {
public:
    Pantalla_Aguas(const Planta& planta, Ejecutor_Comandos& ejecutor, QWidget* padre = nullptr);

protected:
    void Dibuja(Mimico& m) override;
    void Colorea_Botones() override;

private:
    void Crea_Botones();
    void Dibuja_Reposicion(Mimico& m);
    void Dibuja_Recipientes(Mimico& m);
    void Dibuja_Condensado(Mimico& m);
    void Dibuja_Calentadores(Mimico& m);
    void Dibuja_Alimentacion(Mimico& m);
    float Azar(); // spilled water only; the plant's own generator is never touched

    std::minstd_rand azar_{20240612u};
};

} // namespace brasalia::ui
