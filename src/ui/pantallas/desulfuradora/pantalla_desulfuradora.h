#pragma once
// Screen 6, "DESULFURADORA": the absorber with its water and slurry, the heat
// exchanger, oxidation air, recirculation and gypsum pumps, the gypsum silo with its
// truck, and the limestone from its truck through hopper, elevator, silo and grinding
// to the slurry tank. The background is drawn once; every live element is drawn again
// on each refresh.

#include "ui/kit/pantalla.h"

#include <QImage>

#include <string_view>
#include <vector>

namespace brasalia::ui {

class Boton_Equipo;
class Mimico;

class Pantalla_Desulfuradora : public Pantalla {
public:
    Pantalla_Desulfuradora(const Planta& planta, Ejecutor_Comandos& ejecutor,
                           QWidget* padre = nullptr);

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
                             bool solo_izquierdo = false);
    void Crea_Botones();
    void Colorea_Botones();
    void Dibuja_Gases(Mimico& m);
    void Dibuja_Torre(Mimico& m);
    void Dibuja_Bombas(Mimico& m);
    void Dibuja_Yeso(Mimico& m);
    void Dibuja_Caliza(Mimico& m);

    QImage fondo_;
    QImage lienzo_;
    std::vector<Boton_Equipo*> botones_;
};

} // namespace brasalia::ui
