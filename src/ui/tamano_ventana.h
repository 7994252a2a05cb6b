#pragma once
// The window's size: the whole layout drawn under one scale, in a few fixed steps, and
// what the player chose (size, inertia, colour) kept between runs.

#include <QRect>
#include <QSize>

#include <array>
#include <optional>

namespace brasalia::ui {

// The sizes offered, in per cent of the layout's own pixels.
inline constexpr std::array<int, 4> Tamanos{100, 125, 150, 200};

// The per-cent value when it is one of the sizes offered.
std::optional<int> Tamano_Valido(int por_ciento);
// The next size up (+1) or down (-1), staying at the ends.
int Tamano_Vecino(int por_ciento, int sentido);
// The largest size whose window (the layout plus `marco`, the menu bar and the frame)
// fits in `disponible`; 100 when none does.
int Tamano_Que_Cabe(QSize layout, QSize marco, const QRect& disponible);

// What is kept between runs. Read and written through QSettings, so a test points
// QSettings at a folder of its own.
struct Preferencias {
    std::optional<int> tamano;
    bool inercia_rapida = false;
    bool color_rojo = false;
};
Preferencias Lee_Preferencias();
void Guarda_Tamano(int por_ciento);
void Guarda_Juego(bool inercia_rapida, bool color_rojo);

} // namespace brasalia::ui
