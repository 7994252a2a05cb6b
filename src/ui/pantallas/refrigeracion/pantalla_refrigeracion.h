#pragma once
// Screen 3, "REFRIGERACION (RA) (RH)": the circulating water from the sea with its
// tide, screens, pumps and washable filters, the booster pumps, the coolers of the
// feedwater-pump oil, turbine oil and stator water, and the auxiliary cooling circuit.
// The background is drawn once; every live element is drawn again on each refresh.

#include "ui/kit/pantalla_mimico.h"

#include <QImage>

#include <random>
#include <string_view>
#include <vector>

namespace brasalia::ui {

class Boton_Equipo;
class Mimico;

class Pantalla_Refrigeracion : public Pantalla_Mimico {
public:
    Pantalla_Refrigeracion(const Planta& planta, Ejecutor_Comandos& ejecutor,
                           QWidget* padre = nullptr);

protected:
    void Dibuja(Mimico& m) override;
    void Colorea_Botones() override;

private:
    void Crea_Botones();
    void Dibuja_Circulacion(Mimico& m);
    void Dibuja_Filtros(Mimico& m);
    void Dibuja_Refrigerantes(Mimico& m);
    void Dibuja_Auxiliar(Mimico& m);
    float Azar(); // spray only; the plant's own generator is never touched

    std::minstd_rand azar_{20240917u};
};

} // namespace brasalia::ui
