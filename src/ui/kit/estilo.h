#pragma once
// Shared look of the main window: twips, the panel fonts and the alarm colours.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>

#include <string_view>

#include "alarms/alarmas.h"

namespace brasalia::ui {

// The window's layout is given in twips; 15 twips are one pixel.
constexpr int Px(int twips) {
    return twips / 15;
}

inline QColor Color_Rgb(const Rgb& c) {
    return QColor(c.r, c.g, c.b);
}

inline QString Texto_Qt(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The panel's small bold face at a point size of 96 dpi, fixed in pixels so the
// layout holds at any display scaling.
QFont Letra_Pequena(double puntos, bool negrita = true);
QFont Letra_Pequena_En_Pixeles(int pixeles, bool negrita = true);
// The balloon's face (a plain sans of 8.25 points).
QFont Letra_Globo();
// Large captions over the annunciator.
QFont Letra_Grande(int pixeles);
// A fixed-pitch face, for the record lists whose columns must line up.
QFont Letra_Fija(int pixeles);

// Text whose top-left corner is at (x, y), as the panel prints it.
void Texto_En(QPainter& pintor, double x, double y, const QString& texto);

// The panel's colours.
namespace tonos {
inline const QColor Azul_Claro{118, 143, 234};
inline const QColor Rojo_Claro{255, 128, 128};
inline const QColor Fondo_Panel{36, 40, 46};
} // namespace tonos

} // namespace brasalia::ui
