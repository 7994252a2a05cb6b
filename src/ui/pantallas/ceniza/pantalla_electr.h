#pragma once
// Screen 7, "ELECTROFILTROS Y CENIZA": the eight precipitator fields, the sixteen ash
// hoppers and their two extraction loops, the ash silo with its truck and the
// transfer to the cement works. The background is drawn once; every live element is
// drawn again on each refresh.

#include "ui/kit/pantalla_mimico.h"

#include <QImage>

#include <string_view>
#include <vector>

namespace brasalia::ui {

class Boton_Equipo;
class Mimico;

class Pantalla_Electr : public Pantalla_Mimico {
public:
    Pantalla_Electr(const Planta& planta, Ejecutor_Comandos& ejecutor, QWidget* padre = nullptr);

protected:
    void Dibuja(Mimico& m) override;
    void Colorea_Botones() override;

private:
    void Crea_Botones();
    void Dibuja_Campos(Mimico& m);
    void Dibuja_Tolvas(Mimico& m);
    void Dibuja_Extractores(Mimico& m);
    void Dibuja_Vacios(Mimico& m);
    void Dibuja_Cementos(Mimico& m);
    void Dibuja_Silo(Mimico& m);
};

} // namespace brasalia::ui
