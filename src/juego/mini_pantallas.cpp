/*
 * Chooses which view the top panel's mini screen shows and redraws the stack smoke's line, through
 * two tick steps and the CRota command registered for this area. Clicks on CRota set the rotation
 * and freeze flags, and the chosen view comes from those flags, the rotation count and the
 * selected screen's offset.
 */
#include "juego/mini_pantallas.h"

#include "base/comando.h"
#include "base/numerico.h"
#include "store/planta.h"

#include <algorithm>

namespace brasalia {

namespace {

// Keeps a value read from a loaded game inside 0..n-1.
int16_t Ciclo(int valor, int n) {
    // Adding n before the second modulo brings negatives into range, so Ciclo(-1, 11) is ((-1 %
    // 11) + 11) % 11 = 10.
    return static_cast<int16_t>(((valor % n) + n) % n);
}

void CRota_MouseDown(Planta& p, const Clic& clic) {
    if (clic.Boton_Raton == Boton::Izquierdo) {
        // On a frozen view a left click only unfreezes it and leaves rotation off; otherwise it
        // toggles rotation and restarts the count.
        if (p.Mini_Fija != 0) {
            p.Mini_Fija = Falso;
            p.Rotar_Mini = Falso;
        } else {
            p.Rotar_Mini = p.Rotar_Mini != 0 ? Falso : Verdadero;
            p.Cuenta_Mini = 0;
        }
    } else if (clic.Boton_Raton == Boton::Derecho) {
        p.Rotar_Mini = Falso;
        p.Mini_Fija = Verdadero;
    }
}

} // namespace

int16_t Mini_Pantalla_Elegida(const Planta& p) {
    if (p.Mini_Fija != 0) {
        return Ciclo(p.Mini_Actual, Numero_Minis);
    }
    // Screen numbers outside 0..13 fall back to screen 0, so Desfase_Mini is never read out of
    // range.
    const int s = p.Pantalla_Actual >= 0 && p.Pantalla_Actual < 14 ? p.Pantalla_Actual : 0;
    // The precipitator, desulphurisation and fan screens watch the stack while the
    // views stand still.
    if (s >= 5 && s <= 7 && p.Rotar_Mini == 0) {
        return Mini_Chimenea;
    }
    return Ciclo(p.Cuenta_Mini + Desfase_Mini[static_cast<size_t>(s)], Numero_Minis);
}

void Elige_Mini_Pantalla(Planta& p) {
    p.Mini_Actual = Ciclo(Mini_Pantalla_Elegida(p), Numero_Minis);
}

void Mover_Humo(Planta& p) {
    // The turn flips on each call and the line is redrawn only when it turns on, so the smoke
    // changes every second tick.
    p.Turno_Humo = p.Turno_Humo != 0 ? Falso : Verdadero;
    if (p.Turno_Humo == 0) {
        return;
    }
    p.Humo_X[0] = 10;
    p.Humo_Y[0] = 68;
    for (size_t i = 1; i < Puntos_Humo; ++i) {
        const auto derecha = static_cast<int16_t>(12 + Int(static_cast<double>(p.Rnd()) * 12.0));
        const auto arriba = static_cast<int16_t>(9 + Int(static_cast<double>(p.Rnd()) * 9.0));
        p.Humo_X[i] = static_cast<int16_t>(p.Humo_X[i - 1] + derecha);
        p.Humo_Y[i] = static_cast<int16_t>(p.Humo_Y[i - 1] - arriba);
    }
    p.Humo_Y[Puntos_Humo - 1] = 0;
}

int16_t Gris_Humo(float presion, float polvo_residual) {
    // For presion 40 and no dust, e = CInt(28.89) = 29, base = Int(12.89) + 37 = 49, and the grey
    // is 49; the cap on e keeps base at most 69, and the result stays within 0..153.
    const int e = std::min<int>(CInt(static_cast<double>(presion) - 11.11), 72);
    const double base = Int(32.0 * e / 72.0) + 37.0;
    const int gris =
        std::min<int>(CInt(static_cast<double>(polvo_residual) * 84.0 / 3.0 + base), 153);
    return static_cast<int16_t>(std::max(gris, 0));
}

Imagen_Rota Imagen_CRota(const Planta& p) {
    if (p.Mini_Fija != 0) {
        return Imagen_Rota::Fija;
    }
    return p.Rotar_Mini != 0 ? Imagen_Rota::Rotando : Imagen_Rota::Parada;
}

namespace {

constexpr Paso Pasos_Tick[] = {
    {"humo", Mover_Humo},
    // With the top panel.
    {"mini_pantalla", Elige_Mini_Pantalla},
};

constexpr Comando Comandos[] = {
    {"", "CRota", 0, Sin_Ayuda,
     [](Planta& p, Plataforma&, const Clic& c) { CRota_MouseDown(p, c); }},
};

} // namespace

namespace {

void Sanea(Planta& p) {
    Acota(p.Mini_Actual, 0, Mini_Chimenea);
}

} // namespace

template <> const Registro_Area& Registro_De<Estado_Mini_Pantallas>() {
    static constexpr Registro_Area registro{
        .Nombre = "mini_pantallas",
        .Tick = Pasos_Tick,
        .Comandos = Comandos,
        .Sanea = Sanea,
    };
    return registro;
}

} // namespace brasalia
