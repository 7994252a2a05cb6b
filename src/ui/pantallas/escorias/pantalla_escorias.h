#pragma once
// Screen 9, "ESCORIADO Y SOPLADO": the thirty tube sections and their soot blowers,
// the hearth, the drag conveyor, crushers and elevators, the two slag silos and the
// slag truck, with the boiler's draught and leak figures. The background is drawn
// once; every live element is drawn again on each refresh.

#include "ui/kit/pantalla.h"

#include <QImage>

#include <random>
#include <string_view>
#include <vector>

namespace brasalia::ui {

class Boton_Equipo;
class Mimico;

// A tube section's colour by the slag on it: dark below 35, olive from 35 up to 85,
// yellow above 85.
QColor Color_Escoria(float escoria);

class Pantalla_Escorias : public Pantalla {
public:
    Pantalla_Escorias(const Planta& planta, Ejecutor_Comandos& ejecutor, QWidget* padre = nullptr);

    void Refresca() override;

    // The picture area as last drawn (background and live layer, without buttons).
    const QImage& Lienzo() const { return lienzo_; }
    // A button by control name and index; nullptr when there is none.
    Boton_Equipo* Boton(std::string_view nombre, int indice = 0) const;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    Boton_Equipo* Crea_Boton(std::string_view nombre, int indice, const QRect& caja,
                             const QString& texto, const QString& consejo);
    void Crea_Botones();
    void Colorea_Botones();
    void Dibuja_Caldera(Mimico& m);
    void Dibuja_Secciones(Mimico& m);
    void Dibuja_Cenicero(Mimico& m);
    void Dibuja_Unidades(Mimico& m);
    void Dibuja_Silos(Mimico& m);

    QImage fondo_;
    QImage lienzo_;
    std::vector<Boton_Equipo*> botones_;
    std::minstd_rand azar_{20240915u}; // the leak bar's flicker; never the plant's generator
};

} // namespace brasalia::ui
