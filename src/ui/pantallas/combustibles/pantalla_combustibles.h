#pragma once
// Screen 0, "CALDERA Y COMBUSTIBLES": the fuel-oil and gas-oil supply, the furnace
// with its 24 burners and the burner panel, the draught, and the four coal mills.
// The background is drawn once; every live element is drawn again on each refresh.

#include "ui/kit/pantalla.h"

#include <QImage>
#include <QRegion>

#include <random>
#include <string_view>
#include <vector>

namespace brasalia::ui {

// The part of a picture that differs from the one before, in tiles; all of it when the
// two cannot be compared.
QRegion Zona_Cambiada(const QImage& antes, const QImage& ahora);

class Boton_Equipo;
class Mimico;

class Pantalla_Combustibles : public Pantalla {
public:
    Pantalla_Combustibles(const Planta& planta, Ejecutor_Comandos& ejecutor,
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
    void Dibuja_Fuel(Mimico& m);
    void Dibuja_Mecheros(Mimico& m);
    void Dibuja_Panel_Mechero(Mimico& m);
    void Dibuja_Tiro(Mimico& m);
    void Dibuja_Gasoil(Mimico& m);
    void Dibuja_Molinos(Mimico& m);
    float Azar(); // flicker only; the plant's own generator is never touched

    QImage fondo_;
    QImage lienzo_;
    QImage anterior_;
    std::vector<Boton_Equipo*> botones_;
    std::minstd_rand azar_{20240611u};
};

} // namespace brasalia::ui
