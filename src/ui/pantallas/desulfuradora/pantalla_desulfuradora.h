#pragma once
// Screen 6, "DESULFURADORA": the absorber with its water and slurry, the heat
// exchanger, oxidation air, recirculation and gypsum pumps, the gypsum silo with its
// truck, and the limestone from its truck through hopper, elevator, silo and grinding
// to the slurry tank. The background is drawn once; every live element is drawn again
// on each refresh.

#include "ui/kit/pantalla_mimico.h"

namespace brasalia::ui {

class Mimico;

class Pantalla_Desulfuradora : public Pantalla_Mimico {
public:
    Pantalla_Desulfuradora(const Planta& planta, Ejecutor_Comandos& ejecutor,
                           QWidget* padre = nullptr);

protected:
    void Dibuja(Mimico& m) override;
    void Colorea_Botones() override;

private:
    void Crea_Botones();
    void Dibuja_Gases(Mimico& m);
    void Dibuja_Torre(Mimico& m);
    void Dibuja_Bombas(Mimico& m);
    void Dibuja_Yeso(Mimico& m);
    void Dibuja_Caliza(Mimico& m);
};

} // namespace brasalia::ui
