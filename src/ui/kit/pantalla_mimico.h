#pragma once
// A plant screen drawn as a mimic: a background painted once at the resolution it is shown
// at, a live layer over it, and the screen's buttons, each acting through the command
// table under "Screen.Control". A refresh first notes what the live layer would draw and
// paints again only where that differs from the frame before.

#include "ui/kit/pantalla.h"
#include "ui/kit/registro_dibujo.h"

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

// A background's picture, `ancho` x `alto` of the layout's pixels, made at the scale the
// screen asks for while it draws its background (1 at any other time).
QImage Lienzo_Fondo(int ancho, int alto);
// A background drawn by `dibuja` (through Lienzo_Fondo) at `escala` device pixels a
// layout pixel.
QImage Fondo_A_Escala(QImage (*dibuja)(), qreal escala);

class Pantalla_Mimico : public Pantalla {
public:
    using Dibujo_Fondo = QImage (*)();
    Pantalla_Mimico(const Planta& planta, Ejecutor_Comandos& ejecutor, std::string_view nombre,
                    Dibujo_Fondo fondo, QWidget* padre = nullptr);

    // Background, live layer and button colours from the store.
    void Refresca() final;

    // The picture area as last drawn (without the buttons), at the scale last shown.
    const QImage& Lienzo() const { return lienzo_; }
    // A button by control name and index; nullptr when there is none.
    Boton_Equipo* Boton(std::string_view nombre, int indice = 0) const;
    // The part of the screen the last refresh painted again.
    const QRegion& Ultima_Zona() const { return ultima_zona_; }

protected:
    // The live layer. It is drawn twice in a refresh that changes something (noted, then
    // painted), so it must draw the same both times: animations and flicker follow Cuadro().
    virtual void Dibuja(Mimico& m) = 0;
    // Back colours and visibility of the buttons.
    virtual void Colorea_Botones() = 0;
    // The number of the refresh being drawn.
    int Cuadro() const { return cuadro_; }

    Boton_Equipo* Crea_Boton(std::string_view nombre, int indice, const QRect& caja,
                             const QString& texto, const QString& consejo,
                             bool solo_izquierdo = false);
    void paintEvent(QPaintEvent* evento) override;

private:
    // The background and the live layer at this many device pixels a layout pixel.
    void Pon_Escala(qreal escala);
    void Pinta_Lienzo(const QRegion& zona);

    std::string nombre_;
    Dibujo_Fondo dibuja_fondo_;
    qreal escala_ = 1.0;
    QImage fondo_;
    QImage lienzo_;
    Registro_Dibujo registro_;
    QRegion ultima_zona_;
    int cuadro_ = 0;
    std::vector<Boton_Equipo*> botones_;
};

} // namespace brasalia::ui
