#pragma once
// The 36 help pictures shown in help mode: for each control of a group, a sketch of it
// and what the mouse buttons, Shift and Ctrl do with it, in a clear face of at least
// 11 pixels. A picture only speaks of controls that are in the game.

#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <vector>

namespace brasalia::ui {

inline constexpr int Numero_Ayudas = 36;
inline constexpr int Ancho_Ayuda = 313;
inline constexpr int Alto_Ayuda = 177;
// The picture of the mimics' colours, which no control opens.
inline constexpr int Imagen_Colores = 32;
inline constexpr int Alto_Letra_Ayuda = 12;

// The pictures' faces: the title's, or the body's.
QFont Letra_Ayuda(bool titulo);

// A block of body text and the box it is word-wrapped into.
struct Texto_Ayuda {
    QRect Caja;
    QString Texto;
};
std::vector<Texto_Ayuda> Textos_Ayuda(int n);

// Picture n (0..35); any other number gives an empty black picture.
QPixmap Dibuja_Ayuda(int n);

} // namespace brasalia::ui
