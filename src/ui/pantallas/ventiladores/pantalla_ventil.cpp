/*
 * Draws the live layer of the fans screen and keeps its buttons coloured from the plant state. The
 * constructor hands the base screen its name and the background painter from fondo_ventil.cpp,
 * creates the buttons and calls Refresca once. On each frame Dibuja seeds the flicker generator,
 * draws the boiler readings, then the heaters, precipitator, fans and emission figures.
 * Colorea_Botones sets each button's running or regulator state. Every part reads the plant
 * through a const reference.
 */
#include "ui/pantallas/ventiladores/pantalla_ventil.h"

#include "base/numerico.h"
#include "store/planta.h"
#include "ui/kit/boton_equipo.h"
#include "ui/kit/mimico.h"
#include "ui/kit/textos_mimico.h"
#include "ui/kit/tiro_caldera.h"
#include "ui/pantallas/ventiladores/disposicion_ventil.h"
#include "ui/pantallas/ventiladores/fondo_ventil.h"

#include <QPaintEvent>
#include <QPainter>

#include <array>

namespace brasalia::ui {

namespace {

using ventil::S;

// A hopper's box by its level: green above 50, magenta above 80, red above 90.
std::optional<QColor> Color_Tolva(float nivel) {
    // Each test is strict, so a level of exactly 50 gets no colour and the box is left as the
    // background drew it; a level of 85 gives magenta and 95 gives red.
    if (nivel > 90) {
        return colores::Rojo;
    }
    if (nivel > 80) {
        return colores::Magenta;
    }
    if (nivel > 50) {
        return colores::Verde;
    }
    return std::nullopt;
}

} // namespace

Pantalla_Ventil::Pantalla_Ventil(const Planta& planta, Ejecutor_Comandos& ejecutor, QWidget* padre)
    : Pantalla_Mimico(planta, ejecutor, "F_Ventil", &Dibuja_Fondo_Ventil, padre) {
    Crea_Botones();
    Refresca();
}

void Pantalla_Ventil::Crea_Botones() {
    static constexpr std::array<const char*, 6> Textos = {"F1", "F2", "I1", "I2", "P1", "P2"};
    static constexpr std::array<const char*, 6> Consejos = {"V.T. FORZADO 1",  "V.T. FORZADO 2 ",
                                                            "V.T. INDUCIDO 1", "V.T. INDUCIDO 2 ",
                                                            "V.A. PRIMARIO 1", "V.A. PRIMARIO 2"};
    for (int i = 0; i < 6; ++i) {
        const ventil::Lugar_Ventilador l = ventil::Lugar(i);
        const auto u = static_cast<size_t>(i);
        // All six fan buttons share the name C_Ventilador and differ only by index i, which
        // Colorea_Botones also uses into Ventiladores; Lugar maps i to its pair's places, so i = 3
        // gives the induced row with n = 1.
        Crea_Boton("C_Ventilador", i, l.boton.Caja(l.n), Textos[u], Consejos[u]);
    }
    for (int k = 0; k < 2; ++k) {
        const QString n = QString::number(k + 1);
        Crea_Boton("C_CA_SECUNDARIO", k, S("C_CA_SECUNDARIO").Caja(k), "C" + n,
                   "C. A. SECUNDARIO " + n);
    }
    // The single draught-regulator button takes index 0, the default index that Boton uses in
    // Colorea_Botones.
    Crea_Boton("C_Tiro", 0, S("C_Tiro").Caja(), "+/-", "REGULACION TIRO");
}

void Pantalla_Ventil::Dibuja(Mimico& m) {
    azar_.seed(static_cast<unsigned>(Cuadro())); // the same flicker each time a frame is drawn
    Dibuja_Lecturas_Caldera(m, planta_, ventil::Sitios, azar_);
    Dibuja_Calentadores(m);
    Dibuja_Electrofiltro(m);
    Dibuja_Ventiladores(m);
    Dibuja_Emisiones(m);
}

void Pantalla_Ventil::Colorea_Botones() {
    const Planta& p = planta_;
    for (int i = 0; i < 6; ++i) {
        // These lookups use the same names and indices that Crea_Botones made; Boton returns
        // nullptr for any other pair.
        Boton("C_Ventilador", i)->Pon_Marcha(p, p.Ventiladores[static_cast<size_t>(i)].Marcha != 0);
    }
    for (int k = 0; k < 2; ++k) {
        Boton("C_CA_SECUNDARIO", k)
            ->Pon_Marcha(p, p.Calentadores_Aire[static_cast<size_t>(k)].Marcha != 0);
    }
    // The draught button shows automatic or manual, the fault flag, and the TIRO reading followed
    // by a percent sign.
    Boton("C_Tiro")->Pon_Regulador(p, p.Ctr_Tiro.Automatico, p.Ctr_Tiro.Averiado,
                                   Lectura("TIRO", p.Tiro_Ventiladores(), " %"));
}

void Pantalla_Ventil::Dibuja_Ventiladores(Mimico& m) {
    const Planta& p = planta_;
    for (int i = 0; i < 6; ++i) {
        const Equipo& e = p.Ventiladores[static_cast<size_t>(i)];
        const ventil::Lugar_Ventilador l = ventil::Lugar(i);
        m.Ventilador(l.simbolo.Punto(l.n), l.simbolo.Ancho, Color_Estado(p, e.Marcha != 0), 0);
        m.Aguja(l.aguja.Punto(l.n), e.Vibracion);
        const QPoint texto = l.texto.Punto(l.n);
        // Repair takes precedence: a fan under repair alternates Avería whether or not it runs. A
        // running fan shows its temperature, yellow below 65 and red from 65 up, so 64.9 is yellow
        // and 65.0 is red. A stopped fan not under repair shows no text.
        if (e.Reparacion > 0) {
            m.Texto(texto, Alterna(p, e.Reparacion, "Avería"), colores::Amarillo);
        } else if (e.Marcha != 0) {
            m.Texto(texto, Num(e.Temperatura, "0.0") + " º",
                    e.Temperatura >= 65 ? colores::Rojo : colores::Amarillo);
        }
    }
}

void Pantalla_Ventil::Dibuja_Calentadores(Mimico& m) {
    const Planta& p = planta_;
    for (int k = 0; k < 2; ++k) {
        const Equipo& e = p.Calentadores_Aire[static_cast<size_t>(k)];
        // The marker is filled only while the heater runs; when it is stopped, the background's
        // marker box shows through.
        if (e.Marcha != 0) {
            m.Pintor().fillRect(S("Marca_Calentador").Caja(k), Color_Estado(p, true));
        }
        if (e.Reparacion > 0) {
            m.Texto(S("Texto_Calentador").Punto(k), Alterna(p, e.Reparacion, "Avería"),
                    colores::Amarillo);
        }
    }
    // The exchanger's marker steps along it once a second, teal or orange by the slow blink.
    if (p.Intercambiadores[0].Marcha != 0 || p.Intercambiadores[1].Marcha != 0) {
        // The slow blink count chooses the place, clamped to the nine places 0..8; a count of 12
        // stays at place 8 and a negative count stays at 0.
        const int lugar =
            std::clamp<int>(p.Cuenta_Parpadeo_Lento, 0, ventil::Marcas_Intercambiador - 1);
        m.Pintor().fillRect(S("Marca_Intercambiador").Caja(lugar),
                            p.Parpadeo_Lento != 0 ? QColor(0, 192, 192) : QColor(255, 128, 0));
    }
}

void Pantalla_Ventil::Dibuja_Electrofiltro(Mimico& m) {
    const Planta& p = planta_;
    for (int k = 0; k < 8; ++k) {
        const Campo& c = p.Campos[static_cast<size_t>(k)];
        // Repair wins over running: red, otherwise yellow if running, otherwise the same plain
        // colour the background uses.
        const QColor estado = c.Reparacion > 0 ? colores::Rojo
                              : c.Marcha != 0  ? colores::Amarillo
                                               : colores::Chapa;
        m.Campo_Electrofiltro(S("Campo").Caja(k % 4).translated(0, k / 4 * ventil::Paso_Fila_Campo),
                              estado);
    }
    // Hopper fills are drawn only on frames where Parpadeo is set, so full hoppers blink; on the
    // other frames the plain background hoppers show.
    if (p.Parpadeo == 0) {
        return;
    }
    for (int h = 0; h < 16; ++h) {
        if (const auto color = Color_Tolva(p.Tolvas_Ceniza[static_cast<size_t>(h)].Nivel)) {
            const QRect tolva =
                S("Tolva_Ceniza").Caja(h % 4).translated(0, h / 4 * ventil::Paso_Fila_Tolva);
            // The fill is inset 5 px at each side, 2 px at the top and 5 px at the bottom, inside
            // the hopper outline.
            m.Pintor().fillRect(tolva.adjusted(5, 2, -5, -5), *color);
        }
    }
}

void Pantalla_Ventil::Dibuja_Emisiones(Mimico& m) {
    const Planta& p = planta_;
    // Dust is shown with two decimals in cyan, maximum power as a whole number followed by MW Max,
    // and SO2 as a whole number in red.
    m.Texto(S("Polvo").Punto(), Num(p.Polvo_Residual, "0.00"), colores::Cian);
    m.Texto(S("Potencia_Maxima").Punto(), Num(p.Potencia_Maxima, "0") + " MW Max", colores::Blanco);
    m.Texto(S("SO2").Punto(), Num(p.SO2_Salida, "0"), colores::Rojo);
}

} // namespace brasalia::ui
