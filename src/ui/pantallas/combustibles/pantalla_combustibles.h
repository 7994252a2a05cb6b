#pragma once
// Screen 0, "CALDERA Y COMBUSTIBLES": the fuel-oil and gas-oil supply, the furnace
// with its 24 burners and the burner panel, the draught, and the four coal mills.
// The background is drawn once; every live element is drawn again on each refresh.

#include "ui/kit/pantalla_mimico.h"

#include <QImage>
#include <QRegion>

#include <random>
#include <string_view>
#include <vector>

namespace brasalia::ui {

class Boton_Equipo;
class Mimico;

class Pantalla_Combustibles : public Pantalla_Mimico {
public:
    Pantalla_Combustibles(const Planta& planta, Ejecutor_Comandos& ejecutor,
                          QWidget* padre = nullptr);

protected:
    void Dibuja(Mimico& m) override;
    void Colorea_Botones() override;

private:
    void Crea_Botones();
    void Dibuja_Fuel(Mimico& m);
    void Dibuja_Mecheros(Mimico& m);
    void Dibuja_Panel_Mechero(Mimico& m);
    void Dibuja_Gasoil(Mimico& m);
    void Dibuja_Molinos(Mimico& m);
    float Azar(); // flicker only; the plant's own generator is never touched

    std::minstd_rand azar_{20240611u};
};

} // namespace brasalia::ui
