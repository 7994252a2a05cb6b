#pragma once
// Screen 3, "REFRIGERACION (RA) (RH)": the circulating water from the sea with its
// tide, screens, pumps and washable filters, the booster pumps, the coolers of the
// feedwater-pump oil, turbine oil and stator water, and the auxiliary cooling circuit.
// The background is drawn once; every live element is drawn again on each refresh.

#include "ui/kit/pantalla.h"

#include <QImage>

#include <random>
#include <string_view>
#include <vector>

namespace brasalia::ui {

class Boton_Equipo;
class Mimico;

class Pantalla_Refrigeracion : public Pantalla {
public:
    Pantalla_Refrigeracion(const Planta& planta, Ejecutor_Comandos& ejecutor,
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
                             bool solo_izquierdo = true);
    void Crea_Botones();
    void Colorea_Botones();
    void Dibuja_Circulacion(Mimico& m);
    void Dibuja_Filtros(Mimico& m);
    void Dibuja_Refrigerantes(Mimico& m);
    void Dibuja_Auxiliar(Mimico& m);
    float Azar(); // spray only; the plant's own generator is never touched

    QImage fondo_;
    QImage lienzo_;
    std::vector<Boton_Equipo*> botones_;
    std::minstd_rand azar_{20240917u};
};

} // namespace brasalia::ui
