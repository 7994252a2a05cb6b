#pragma once
// Screen 5, "VENTILADORES": the six fans, the two secondary-air heaters, the draught, the
// precipitator fields and hoppers, the gas-gas exchanger and the emission figures. The
// background is drawn once; every live element is drawn again on each refresh.

#include "ui/kit/pantalla.h"

#include <QImage>

#include <random>
#include <string_view>
#include <vector>

namespace brasalia::ui {

class Boton_Equipo;
class Mimico;

class Pantalla_Ventil : public Pantalla {
public:
    Pantalla_Ventil(const Planta& planta, Ejecutor_Comandos& ejecutor, QWidget* padre = nullptr);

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
    void Dibuja_Ventiladores(Mimico& m);
    void Dibuja_Calentadores(Mimico& m);
    void Dibuja_Electrofiltro(Mimico& m);
    void Dibuja_Emisiones(Mimico& m);

    QImage fondo_;
    QImage lienzo_;
    std::vector<Boton_Equipo*> botones_;
    std::minstd_rand azar_{20240612u}; // the leak bar's flicker; never the plant's generator
};

} // namespace brasalia::ui
