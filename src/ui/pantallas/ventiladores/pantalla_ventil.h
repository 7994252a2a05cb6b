#pragma once
// Screen 5, "VENTILADORES": the six fans, the two secondary-air heaters, the draught, the
// precipitator fields and hoppers, the gas-gas exchanger and the emission figures. The
// background is drawn once; every live element is drawn again on each refresh.

#include "ui/kit/pantalla_mimico.h"

#include <QImage>

#include <random>
#include <string_view>
#include <vector>

namespace brasalia::ui {

class Boton_Equipo;
class Mimico;

class Pantalla_Ventil : public Pantalla_Mimico {
public:
    Pantalla_Ventil(const Planta& planta, Ejecutor_Comandos& ejecutor, QWidget* padre = nullptr);

protected:
    void Dibuja(Mimico& m) override;
    void Colorea_Botones() override;

private:
    void Crea_Botones();
    void Dibuja_Ventiladores(Mimico& m);
    void Dibuja_Calentadores(Mimico& m);
    void Dibuja_Electrofiltro(Mimico& m);
    void Dibuja_Emisiones(Mimico& m);

    std::minstd_rand azar_{20240612u}; // the leak bar's flicker; never the plant's generator
};

} // namespace brasalia::ui
