#pragma once
// Screen 4, "TURBINA Y ALTERNADOR": the seal oil, the generator's hydrogen with its
// bottles and truck, the turbine oil and the stator water. The background is drawn
// once; every live element is drawn again on each refresh.

#include "ui/kit/pantalla.h"

#include <QImage>

#include <string_view>
#include <vector>

namespace brasalia::ui {

class Boton_Equipo;
class Mimico;

class Pantalla_Alterna : public Pantalla {
public:
    Pantalla_Alterna(const Planta& planta, Ejecutor_Comandos& ejecutor, QWidget* padre = nullptr);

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
    void Dibuja_Cierres(Mimico& m);
    void Dibuja_Hidrogeno(Mimico& m);
    void Dibuja_Aceite_Turbina(Mimico& m);
    void Dibuja_Agua_Estator(Mimico& m);

    QImage fondo_;
    QImage lienzo_;
    std::vector<Boton_Equipo*> botones_;
};

} // namespace brasalia::ui
