#pragma once
// Screen 4, "TURBINA Y ALTERNADOR": the seal oil, the generator's hydrogen with its
// bottles and truck, the turbine oil and the stator water. The background is drawn
// once; every live element is drawn again on each refresh.

#include "ui/kit/pantalla_mimico.h"

#include <QImage>

#include <string_view>
#include <vector>

namespace brasalia::ui {

class Boton_Equipo;
class Mimico;

class Pantalla_Alterna : public Pantalla_Mimico {
public:
    Pantalla_Alterna(const Planta& planta, Ejecutor_Comandos& ejecutor, QWidget* padre = nullptr);

protected:
    void Dibuja(Mimico& m) override;
    void Colorea_Botones() override;

private:
    void Crea_Botones();
    void Dibuja_Cierres(Mimico& m);
    void Dibuja_Hidrogeno(Mimico& m);
    void Dibuja_Aceite_Turbina(Mimico& m);
    void Dibuja_Agua_Estator(Mimico& m);
};

} // namespace brasalia::ui
