/*
 * Checks, steps and picks the window's per-cent size among Tamanos, and reads and writes the
 * player's choices through QSettings. Lee_Preferencias leaves tamano empty when the stored value
 * is missing, not an integer, or not one of the sizes offered, so the caller can pick a size that
 * fits instead.
 */
#include "ui/tamano_ventana.h"

#include <QSettings>

#include <algorithm>

namespace brasalia::ui {

namespace {

const char* const Clave_Tamano = "ventana/tamano";
const char* const Clave_Inercia = "juego/inercia_rapida";
const char* const Clave_Color = "juego/color_rojo";

} // namespace

std::optional<int> Tamano_Valido(int por_ciento) {
    if (std::find(Tamanos.begin(), Tamanos.end(), por_ciento) == Tamanos.end()) {
        return std::nullopt;
    }
    return por_ciento;
}

int Tamano_Vecino(int por_ciento, int sentido) {
    const auto* const donde = std::find(Tamanos.begin(), Tamanos.end(), por_ciento);
    if (donde == Tamanos.end()) {
        return Tamanos.front();
    }
    // Clamps the moved index to the array, so +1 at 200 stays 200 and -1 at 100 stays 100; an
    // unknown value has already given 100 above.
    const auto i = std::clamp<std::ptrdiff_t>(donde - Tamanos.begin() + sentido, 0,
                                              static_cast<std::ptrdiff_t>(Tamanos.size()) - 1);
    return Tamanos[static_cast<size_t>(i)];
}

int Tamano_Que_Cabe(QSize layout, QSize marco, const QRect& disponible) {
    // Walks from the largest size down, so the first fit is the largest: an 840-wide layout with a
    // 16-pixel frame at 150 % needs 1260 + 16 = 1276 pixels.
    for (auto t = Tamanos.rbegin(); t != Tamanos.rend(); ++t) {
        const QSize ventana(layout.width() * *t / 100 + marco.width(),
                            layout.height() * *t / 100 + marco.height());
        if (ventana.width() <= disponible.width() && ventana.height() <= disponible.height()) {
            return *t;
        }
    }
    return Tamanos.front();
}

Preferencias Lee_Preferencias() {
    const QSettings ajustes;
    Preferencias p;
    bool leido = false;
    const int tamano = ajustes.value(Clave_Tamano).toInt(&leido);
    if (leido) {
        p.tamano = Tamano_Valido(tamano);
    }
    p.inercia_rapida = ajustes.value(Clave_Inercia, false).toBool();
    p.color_rojo = ajustes.value(Clave_Color, false).toBool();
    return p;
}

void Guarda_Tamano(int por_ciento) {
    QSettings().setValue(Clave_Tamano, por_ciento);
}

void Guarda_Juego(bool inercia_rapida, bool color_rojo) {
    QSettings ajustes;
    ajustes.setValue(Clave_Inercia, inercia_rapida);
    ajustes.setValue(Clave_Color, color_rojo);
}

} // namespace brasalia::ui
