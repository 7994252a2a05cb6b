#pragma once
// Screen 8, "CARBONEO": the coal yard. Trains and trucks bring coal to the hoppers,
// the conveyors take it to the pile or to the tripper over the mill bunkers, the
// bucket wheel takes it back from the pile. The background is drawn once; every live
// element is drawn again on each refresh.

#include "ui/kit/pantalla.h"

#include <QImage>

#include <random>
#include <string_view>
#include <vector>

namespace brasalia::ui {

class Boton_Equipo;
class Mimico;

class Pantalla_Carboneo : public Pantalla {
public:
    Pantalla_Carboneo(const Planta& planta, Ejecutor_Comandos& ejecutor, QWidget* padre = nullptr);

    void Refresca() override;

    // The picture area as last drawn (background and live layer, without buttons).
    const QImage& Lienzo() const { return lienzo_; }
    // A button by control name and index; nullptr when there is none.
    Boton_Equipo* Boton(std::string_view nombre, int indice = 0) const;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    Boton_Equipo* Crea_Boton(std::string_view nombre, int indice, const QRect& caja,
                             const QString& texto, const QString& consejo,
                             bool solo_izquierdo = true);
    void Crea_Botones();
    void Colorea_Botones();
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

    QImage fondo_;
    QImage lienzo_;
    std::vector<Boton_Equipo*> botones_;
    std::minstd_rand azar_{20240613u};
    int fase_ = 0; // the belts' and the wheel's motion, one step per refresh
};

} // namespace brasalia::ui
