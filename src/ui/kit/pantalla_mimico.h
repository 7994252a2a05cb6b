#pragma once
// A plant screen drawn as a mimic: a background painted once, a live layer drawn
// over a copy of it on every refresh, and the screen's buttons, each acting through
// the command table under "Screen.Control".

#include "ui/kit/pantalla.h"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace brasalia::ui {

class Boton_Equipo;
class Mimico;

// The part of a picture that differs from the one before, in tiles; all of it when the
// two cannot be compared.
QRegion Zona_Cambiada(const QImage& antes, const QImage& ahora);

class Pantalla_Mimico : public Pantalla {
public:
    Pantalla_Mimico(const Planta& planta, Ejecutor_Comandos& ejecutor, std::string_view nombre,
                    QImage fondo, QWidget* padre = nullptr);

    // Background, live layer and button colours from the store.
    void Refresca() final;

    // The picture area as last drawn (without the buttons).
    const QImage& Lienzo() const { return lienzo_; }
    // A button by control name and index; nullptr when there is none.
    Boton_Equipo* Boton(std::string_view nombre, int indice = 0) const;

protected:
    // The live layer, over a fresh copy of the background.
    virtual void Dibuja(Mimico& m) = 0;
    // Back colours and visibility of the buttons.
    virtual void Colorea_Botones() = 0;

    Boton_Equipo* Crea_Boton(std::string_view nombre, int indice, const QRect& caja,
                             const QString& texto, const QString& consejo,
                             bool solo_izquierdo = false);
    void paintEvent(QPaintEvent* evento) override;

private:
    std::string nombre_;
    QImage fondo_;
    QImage lienzo_;
    QImage anterior_;
    std::vector<Boton_Equipo*> botones_;
};

} // namespace brasalia::ui
