#pragma once
// Screen 7, "ELECTROFILTROS Y CENIZA": the eight precipitator fields, the sixteen ash
// hoppers and their two extraction loops, the ash silo with its truck and the
// transfer to the cement works. The background is drawn once; every live element is
// drawn again on each refresh.

#include "ui/kit/pantalla.h"

#include <QImage>

#include <string_view>
#include <vector>

namespace brasalia::ui {

class Boton_Equipo;
class Mimico;

class Pantalla_Electr : public Pantalla {
public:
    Pantalla_Electr(const Planta& planta, Ejecutor_Comandos& ejecutor, QWidget* padre = nullptr);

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
    void Dibuja_Campos(Mimico& m);
    void Dibuja_Tolvas(Mimico& m);
    void Dibuja_Extractores(Mimico& m);
    void Dibuja_Vacios(Mimico& m);
    void Dibuja_Cementos(Mimico& m);
    void Dibuja_Silo(Mimico& m);

    QImage fondo_;
    QImage lienzo_;
    std::vector<Boton_Equipo*> botones_;
};

} // namespace brasalia::ui
