#pragma once
// Screen 8, "CARBONEO": the coal yard. Trains and trucks bring coal to the hoppers,
// the conveyors take it to the pile or to the tripper over the mill bunkers, the
// bucket wheel takes it back from the pile. The background is drawn once; every live
// element is drawn again on each refresh.

#include "ui/kit/pantalla_mimico.h"

#include <QImage>

#include <random>
#include <string_view>
#include <vector>

namespace brasalia::ui {

class Boton_Equipo;
class Mimico;

class Pantalla_Carboneo : public Pantalla_Mimico {
public:
    Pantalla_Carboneo(const Planta& planta, Ejecutor_Comandos& ejecutor, QWidget* padre = nullptr);

protected:
    void Dibuja(Mimico& m) override;
    void Colorea_Botones() override;

private:
    void Crea_Botones();
    void Dibuja_Vehiculos(Mimico& m);
    void Dibuja_Esperas(Mimico& m);
    void Dibuja_Cintas(Mimico& m);
    void Dibuja_Pila(Mimico& m);
    void Dibuja_Tripper(Mimico& m);
    void Dibuja_Tolvas(Mimico& m);
    void Dibuja_Admision(Mimico& m);
    // Coal falling as random red points within a box.
    void Puntos(QPainter& pintor, const QRect& caja, int cuantos);
    float Azar(); // flicker only; the plant's own generator is never touched

    std::minstd_rand azar_{20240613u};
    int fase_ = 0; // the belts' and the wheel's motion: the refresh number
};

} // namespace brasalia::ui
