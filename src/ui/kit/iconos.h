#pragma once
// Small pictures of the record screens, drawn by our own code into a box: the goods
// bought and sold, the repairs, the staff, the auxiliaries, the totals and the
// balance. Each fits a box of about 60 x 40 pixels and is centred in the one given.

#include "ui/kit/mimico.h"

#include <QRect>

namespace brasalia::ui {

enum class Icono : uint8_t {
    Tren,     // a coal wagon on rails
    Camion,   // a tipper truck with coal
    Cisterna, // a tanker truck
    Monton,   // a heap of loose goods
    Gota,     // water
    Botella,  // a gas bottle
    Matraz,   // a laboratory flask
    Llave,    // a spanner
    Operario, // a worker with a helmet
    Motor,    // an electric motor
    Suma,     // a total
    Balanza,  // a pair of scales
    Rayo,     // electrical energy
    Silo,     // a silo with its cone
};

// `color` tints what the picture carries (the goods, the liquid, the flash).
void Dibuja_Icono(Mimico& m, Icono icono, const QRect& caja, const QColor& color);

} // namespace brasalia::ui
