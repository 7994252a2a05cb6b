#pragma once
// Screen 9, "ESCORIADO Y SOPLADO": the thirty tube sections and their soot blowers,
// the hearth, the drag conveyor, crushers and elevators, the two slag silos and the
// slag truck, with the boiler's draught and leak figures. The background is drawn
// once; every live element is drawn again on each refresh.

#include "ui/kit/pantalla_mimico.h"

#include <QColor>

#include <random>

namespace brasalia::ui {

class Mimico;

// A tube section's colour by the slag on it: dark below 35, olive from 35 up to 85,
// yellow above 85.
QColor Color_Escoria(float escoria);

class Pantalla_Escorias : public Pantalla_Mimico {
public:
    Pantalla_Escorias(const Planta& planta, Ejecutor_Comandos& ejecutor, QWidget* padre = nullptr);

protected:
    void Dibuja(Mimico& m) override;
    void Colorea_Botones() override;

private:
    void Crea_Botones();
    void Dibuja_Caldera(Mimico& m);
    void Dibuja_Secciones(Mimico& m);
    void Dibuja_Cenicero(Mimico& m);
    void Dibuja_Unidades(Mimico& m);
    void Dibuja_Silos(Mimico& m);

    std::minstd_rand azar_{20240915u}; // the leak bar's flicker; never the plant's generator
};

} // namespace brasalia::ui
