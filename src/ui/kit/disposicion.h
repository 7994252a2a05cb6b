#pragma once
// A screen's layout table: named places of the static drawing and the live elements
// alike, so the two never drift apart. A place may stand for an array of elements,
// element i sitting at (x + i * dx, y + i * dy).

#include <QPoint>
#include <QRect>

#include <span>
#include <stdexcept>
#include <string_view>

namespace brasalia::ui {

struct Sitio {
    std::string_view Nombre;
    int X = 0;
    int Y = 0;
    int Ancho = 0;
    int Alto = 0;
    int Dx = 0;
    int Dy = 0;

    constexpr QRect Caja(int i = 0) const { return QRect(X + i * Dx, Y + i * Dy, Ancho, Alto); }
    constexpr QPoint Punto(int i = 0) const { return QPoint(X + i * Dx, Y + i * Dy); }
};

// Looks a place up; a misspelt name in a constant expression fails to compile.
constexpr const Sitio& Busca_Sitio(std::span<const Sitio> tabla, std::string_view nombre) {
    for (const Sitio& s : tabla) {
        if (s.Nombre == nombre) {
            return s;
        }
    }
    throw std::out_of_range("layout place not found");
}

} // namespace brasalia::ui
