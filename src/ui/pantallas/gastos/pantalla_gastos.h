#pragma once
// Screen 13, "BALANCE ECONOMICO": every account with the price it was booked at, or,
// after C_CambioP, the eleven market prices with their charts. Both backgrounds are
// drawn once (again when the window changes size); the figures are printed again when
// they change.

#include "ui/kit/pantalla.h"
#include "ui/kit/registro_dibujo.h"

#include <QImage>

namespace brasalia::ui {

class Boton_Equipo;
class Mimico;

class Pantalla_Gastos : public Pantalla {
public:
    Pantalla_Gastos(const Planta& planta, Ejecutor_Comandos& ejecutor, QWidget* padre = nullptr);

    void Refresca() override;

    // The picture area as last drawn, without the button.
    const QImage& Lienzo() const { return lienzo_; }
    Boton_Equipo* Boton_Cambio() const { return cambio_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void Dibuja_Cuentas(Mimico& m);
    void Dibuja_Precios(Mimico& m);
    // The figures of the view on show, over whatever the painter holds.
    void Dibuja_Vista(QPainter& pintor);
    void Pinta_Lienzo();

    QImage fondo_cuentas_;
    QImage fondo_precios_;
    QImage lienzo_;
    // The figures are noted at each refresh and painted again only when they change, at
    // the resolution the screen is shown at.
    Registro_Dibujo registro_;
    int precios_ = -1;
    qreal escala_ = 1.0;
    Boton_Equipo* cambio_ = nullptr;
};

} // namespace brasalia::ui
