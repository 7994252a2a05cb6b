/*
 * Draws the panel's live instruments from the store. Barras binds each store bar to a level
 * getter. Hueco gives a bar's whole slot and Barra_Almacen its filled part, anchored to the row's
 * bottom. Dibuja_Fondo_Instrumentos paints the unchanging layer of windows, empty slots and
 * labels. It must come before the live Dibuja_ functions, because its fills would cover them.
 * Dibuja_Sin_Suministro paints its black box over the bars, so it must follow Dibuja_Almacenes.
 * Consejo_Almacen maps a pointer position back to a bar through the same table.
 */
#include "ui/panel/indicadores_panel.h"

#include "base/numerico.h"
#include "plant/mecheros/mecheros.h"
#include "store/planta.h"
#include "ui/kit/estilo.h"
#include "ui/kit/mimico.h"
#include "ui/kit/textos_mimico.h"
#include "ui/panel/disposicion_panel.h"

#include <algorithm>
#include <iterator>

namespace brasalia::ui {

namespace panel {

namespace {

// Each getter reads one store field. An empty result leaves that bar's slot unfilled (see Barra
// below).
std::optional<float> Fuel(const Planta& p) {
    return p.Tanque_Fuel;
}
std::optional<float> Gasoil(const Planta& p) {
    return p.Tanque_Gasoil;
}
// The template argument picks the hopper, giving the four Tolva<0..3> entries of the table.
template <int I> std::optional<float> Tolva(const Planta& p) {
    return p.Nivel_Tolva[I];
}
std::optional<float> Pila(const Planta& p) {
    return p.Nivel_Pila;
}
std::optional<float> Botellas(const Planta& p) {
    return p.Botellas_H2;
}
std::optional<float> Agua_Bruta(const Planta& p) {
    return p.Tanque_Agua_Bruta;
}
std::optional<float> Cenizas(const Planta& p) {
    return p.Nivel_Silo_Cenizas;
}
std::optional<float> Caliza(const Planta& p) {
    return p.Silo_Caliza;
}
std::optional<float> Yeso(const Planta& p) {
    return p.Silo_Yeso;
}
template <int I> std::optional<float> Escoria(const Planta& p) {
    return p.Silos_Escoria[I];
}

} // namespace

// The order must match Titulos_Barras, which is indexed in step with it. X0..X1 are inclusive: a
// hopper from 765 to 769 is 5 pixels wide. Fila picks the bottom from Fondo_Fila_Almacen.
const Barra Barras[14] = {
    {"Tanque_Fuel", 0, 765, 794, 0xFF0000FF, Fuel},
    {"Tanque_Gasoil", 0, 806, 835, 0xFF65657C, Gasoil},
    {"Nivel_Tolva_0", 1, 765, 769, 0xFFFF0000, Tolva<0>},
    {"Nivel_Tolva_1", 1, 771, 775, 0xFFFF0000, Tolva<1>},
    {"Nivel_Tolva_2", 1, 777, 781, 0xFFFF0000, Tolva<2>},
    {"Nivel_Tolva_3", 1, 783, 787, 0xFFFF0000, Tolva<3>},
    {"Nivel_Pila", 1, 789, 794, 0xFFFF0000, Pila},
    {"Botellas_H2", 1, 806, 835, 0xFFA3A3AF, Botellas},
    {"Tanque_Agua_Bruta", 2, 765, 794, 0xFF0000FF, Agua_Bruta},
    {"Silo_Caliza", 2, 806, 835, 0xFF88BCB4, Caliza},
    {"Silo_Yeso", 3, 765, 778, 0xFFFFFFFF, Yeso},
    {"Nivel_Silo_Cenizas", 3, 784, 797, 0xFFC0C575, Cenizas},
    {"Silos_Escoria_0", 3, 803, 816, 0xFFA26969, Escoria<0>},
    {"Silos_Escoria_1", 3, 822, 835, 0xFFA26969, Escoria<1>},
};

} // namespace panel

namespace {

const QColor Hueco_Barra(34, 38, 46);
const QColor Ventana_Valor(6, 7, 10);

// The full slot of a bar is 21 pixels high ending on its row's bottom. For example, Tanque_Fuel on
// row 0 covers y 10..30 and x 765..794, which is 30 pixels wide.
QRect Hueco(const panel::Barra& b) {
    const int fondo = Fondo_Fila_Almacen[b.Fila];
    return QRect(b.X0, fondo - Alto_Barra_Almacen + 1, b.X1 - b.X0 + 1, Alto_Barra_Almacen);
}

// Nothing is drawn for a bar with no getter, an empty level, or a level that gives a zero height.
void Barra(QPainter& pintor, const Planta& p, const panel::Barra& b) {
    if (b.Nivel == nullptr) {
        return; // the background's empty slot stays
    }
    if (const auto nivel = b.Nivel(p)) {
        const QRect lleno = Barra_Almacen(b.Fila, b.X0, b.X1, *nivel);
        if (!lleno.isEmpty()) {
            pintor.fillRect(lleno, QColor::fromRgb(b.Color));
        }
    }
}

} // namespace

namespace {

// What each bar of Barras holds, in its order.
constexpr const char* Titulos_Barras[std::size(panel::Barras)] = {
    "TANQUE DE FUEL",    "TANQUE DE GASOIL",  "TOLVA A",        "TOLVA B",
    "TOLVA C",           "TOLVA D",           "PILA DE CARBON", "BOTELLAS DE H2",
    "TANQUE AGUA BRUTA", "SILO DE CALIZA",    "SILO DE YESO",   "SILO DE CENIZAS",
    "SILO DE ESCORIA 1", "SILO DE ESCORIA 2",
};

} // namespace

QString Consejo_Almacen(const Planta& p, QPoint donde) {
    // During a supply ban, the black box hides the bars, so pointing there gives no tooltip.
    if (p.Suministro_Permitido == 0 && Caja_Sin_Suministro.contains(donde)) {
        return {};
    }
    for (size_t k = 0; k < std::size(panel::Barras); ++k) {
        const panel::Barra& b = panel::Barras[k];
        // The bar's slot, a pixel wider on each side so a thin bar can be pointed at.
        if (b.Nivel == nullptr || !Hueco(b).adjusted(-1, 0, 1, 0).contains(donde)) {
            continue;
        }
        if (const auto nivel = b.Nivel(p)) {
            return QString::fromLatin1(Titulos_Barras[k]) + QStringLiteral(": ") +
                   Num(*nivel, "0") + QStringLiteral(" %");
        }
    }
    return {};
}

// The box spans from the first burner's cell to the last one's. Cells are 3 pixels square, so the
// +4 leaves the same 2-pixel margin as the -2.
QRect Caja_Mapa_Mecheros() {
    const Punto_Mapa primero = Celda_Mapa_Mechero(0);
    const Punto_Mapa ultimo = Celda_Mapa_Mechero(Numero_Mecheros - 1);
    return QRect(QPoint(primero.X - 2, primero.Y - 2), QPoint(ultimo.X + 4, ultimo.Y + 4));
}

// The height is the level's share of 21 pixels, clamped. For example, 100 % gives 21, 150 % still
// gives 21, and -5 % gives 0, an empty rectangle that Barra skips.
QRect Barra_Almacen(int fila, int x0, int x1, double nivel) {
    const int alto = std::clamp(static_cast<int>(Int(nivel * Alto_Barra_Almacen / 100.0)), 0,
                                Alto_Barra_Almacen);
    const int fondo = Fondo_Fila_Almacen[fila];
    // The top is computed from the bottom, so a bar grows upward from its row's baseline.
    return QRect(x0, fondo - alto + 1, x1 - x0 + 1, alto);
}

QFont Letra_Rotulo_Panel(int pixeles) {
    QFont f = Letra_Pequena_En_Pixeles(pixeles);
    // A family list, so the plain face is used where the condensed one is missing.
    f.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    return f;
}

QRect Caja_Rotulo(const panel::Rotulo& r) {
    const QFontMetrics medida(Letra_Rotulo_Panel(r.Pixeles));
    const int ancho = medida.horizontalAdvance(Texto_Qt(r.Texto));
    // For a right-aligned label, X is the right edge. The store names at 762 end just left of the
    // bars, which start at 765.
    const int x = r.A_La_Derecha ? r.X - ancho : r.X;
    return QRect(x, r.Y, ancho, medida.height());
}

// Value windows come first, then bar slots. These are the places a label must not overlap.
std::vector<QRect> Sitios_Valores() {
    std::vector<QRect> sitios;
    for (const panel::Valor& v : panel::Valores) {
        sitios.push_back(v.Ventana());
    }
    for (const panel::Barra& b : panel::Barras) {
        sitios.push_back(Hueco(b));
    }
    return sitios;
}

void Dibuja_Fondo_Instrumentos(QPainter& pintor) {
    for (const panel::Valor& v : panel::Valores) {
        pintor.fillRect(v.Ventana(), Ventana_Valor);
    }
    for (const panel::Barra& b : panel::Barras) {
        pintor.fillRect(Hueco(b), Hueco_Barra);
    }
    for (const panel::Rotulo& r : panel::Rotulos) {
        pintor.setFont(Letra_Rotulo_Panel(r.Pixeles));
        // A colour of 0 selects the shared label grey.
        pintor.setPen(QColor::fromRgb(r.Color != 0 ? r.Color : panel::Gris_Rotulo));
        Texto_En(pintor, Caja_Rotulo(r).left(), r.Y, Texto_Qt(r.Texto));
    }
}

void Dibuja_Mapa_Mecheros(QPainter& pintor, const Planta& p) {
    // Black box first, then each burner as a 3 x 3 cell in its own colour.
    pintor.fillRect(Caja_Mapa_Mecheros(), Qt::black);
    for (int n = 0; n < Numero_Mecheros; ++n) {
        const Punto_Mapa c = Celda_Mapa_Mechero(n);
        pintor.fillRect(c.X, c.Y, 3, 3, Color_Bgr(Color_Mechero(p, n)));
    }
}

void Dibuja_Almacenes(QPainter& pintor, const Planta& p) {
    for (const panel::Barra& b : panel::Barras) {
        Barra(pintor, p, b);
    }
}

void Dibuja_Sin_Suministro(QPainter& pintor, const Planta& p) {
    if (p.Suministro_Permitido != 0) {
        return;
    }
    pintor.fillRect(Caja_Sin_Suministro, Qt::black);
    // The box stays black on the hidden half of the blink; the words only appear on the visible
    // half.
    if (p.Parpadeo == 0) {
        return;
    }
    pintor.setFont(Letra_Pequena(6.75));
    pintor.setPen(Qt::white);
    const char* lineas[] = {"NO PUEDES", "ABASTECER", "PROBLEMA", "REACTIVA"};
    for (int k = 0; k < 4; ++k) {
        Texto_En(pintor, 769, 21 + 13 * k, QString::fromLatin1(lineas[k]));
    }
    pintor.setPen(Qt::yellow);
    // Waiting ticks become whole seconds. For example, 450 ticks at 15 ticks a second shows "30
    // ''".
    const auto segundos =
        static_cast<long long>(Int(static_cast<double>(p.Espera_Suministro) / p.Pasos_Por_Segundo));
    Texto_En(pintor, 787, 8, QString::number(segundos) + QStringLiteral(" ''"));
}

void Dibuja_Potencias(QPainter& pintor, const Planta& p) {
    pintor.setFont(Letra_Pequena(6.75));
    for (const panel::Valor& v : panel::Valores) {
        // A value without a drawing leaves its dark window empty.
        if (v.Dibuja != nullptr) {
            v.Dibuja(pintor, p, QPoint(v.X, v.Y));
        }
    }
}

} // namespace brasalia::ui
