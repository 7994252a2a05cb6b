#pragma once
// Screen 10, "LABORATORIO (AD) (AF)": the water truck and raw-water tank, the fresh-water
// pumps, the clarifier, the three monovalve filters, the filtered-water tank and pumps,
// the three demineraliser columns, the make-up tank and the effluent tank, on a black
// background. The background is drawn once; every live element on each refresh.

#include "ui/kit/pantalla_mimico.h"

#include <random>

namespace brasalia::ui {

class Pantalla_Laboratorio : public Pantalla_Mimico {
public:
    Pantalla_Laboratorio(const Planta& planta, Ejecutor_Comandos& ejecutor,
                         QWidget* padre = nullptr);

protected:
    void Dibuja(Mimico& m) override;
    void Colorea_Botones() override;

private:
    void Crea_Botones();
    void Dibuja_Entrada(Mimico& m);
    void Dibuja_Filtros(Mimico& m);
    void Dibuja_Salida(Mimico& m);
    float Azar(); // spilled water only; the plant's own generator is never touched

    std::minstd_rand azar_{20261213u};
};

} // namespace brasalia::ui
