// The price market and the energy sale.

#include "economy/precios.h"

#include "base/nombres.h"
#include "base/numerico.h"
#include "economy/llamadas.h"
#include "store/planta.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brasalia {

namespace {

// One row per priced item: pointers to its market and order price fields in the store, its price
// at the normal level 6 and its change per level step.
struct Articulo_Mercado {
    double Estado_Precios::*Precio;
    double Estado_Precios::*Pedido; // nullptr: energy has no order price
    double A_Nivel_6;
    double Paso; // price change per level
    bool Entero; // computed in whole numbers
};

// Indexed by item 1..11; row 0 unused.
constexpr std::array<Articulo_Mercado, Numero_Articulos + 1> Articulos = {{
    {nullptr, nullptr, 0, 0, false},
    {&Estado_Precios::Precio_Carbon, &Estado_Precios::Precio_Pedido_Carbon, 15, 1.8, false},
    {&Estado_Precios::Precio_Fuel, &Estado_Precios::Precio_Pedido_Fuel, 30, 1, true},
    {&Estado_Precios::Precio_Gasoil, &Estado_Precios::Precio_Pedido_Gasoil, 40, 2, true},
    {&Estado_Precios::Precio_Agua, &Estado_Precios::Precio_Pedido_Agua, 15, 1.8, false},
    {&Estado_Precios::Precio_Hidrogeno, &Estado_Precios::Precio_Pedido_Hidrogeno, 50, 6, true},
    {&Estado_Precios::Precio_Caliza, &Estado_Precios::Precio_Pedido_Caliza, 15, 1.8, false},
    {&Estado_Precios::Precio_Laboratorio, &Estado_Precios::Precio_Pedido_Laboratorio, 50, 6, true},
    {&Estado_Precios::Precio_Yeso, &Estado_Precios::Precio_Pedido_Yeso, 15, 1.8, false},
    {&Estado_Precios::Precio_Escoria, &Estado_Precios::Precio_Pedido_Escoria, 6, 0.8, false},
    {&Estado_Precios::Precio_Ceniza, &Estado_Precios::Precio_Pedido_Ceniza, 6, 0.8, false},
    {&Estado_Precios::Precio_Energia, nullptr, 5, 0.6, false},
}};

constexpr int16_t Nivel_Normal = 6;
constexpr int16_t Nivel_Maximo = 11;
constexpr int16_t Nivel_Minimo = 1;

// A bought item alerts when cheap, a sold one when dear.
bool Alerta(int i, int16_t nivel) {
    // Items from Art_Yeso on are sold and alert at levels 9 to 11; bought items alert at levels 1
    // to 3.
    return Articulo_Vendido(i) ? nivel > 8 : nivel < 4;
}

// An alert fires once: it is cleared as its message is queued, so it must be asked for again
// through Pide_Aviso_Precio. Item i queues message 302 + i, for example 313 for energy.
void Avisa_Si_Toca(Planta& p, int i) {
    auto& aviso = p.Avisos_Precio[static_cast<size_t>(i)];
    if (aviso != 0 && Alerta(i, Nivel_Precio(p, i))) {
        aviso = Falso;
        Recibe_Llamada(p, static_cast<int16_t>(Mensaje_Aviso_Precio + i));
    }
}

// The trend rules below compare this draw with 60, 70 and 80.
int Azar_100(Planta& p) {
    return static_cast<int>(Int(p.Rnd() * 100.0f));
}

void Recalcula_Precios(Planta& p) {
    for (int i = 1; i <= Numero_Articulos; ++i) {
        p.*Articulos[static_cast<size_t>(i)].Precio = Precio_De_Nivel(i, Nivel_Precio(p, i));
    }
}

bool En_Regulacion(const Planta& p) {
    return p.Regulacion != 0;
}

} // namespace

// Price = price at level 6 + step × (level − 6); an item outside 1..11 gives 0. Coal at level 1
// costs 15 + 1.8 × (−5) = 6, and hydrogen at level 11 costs 50 + 6 × 5 = 80.
double Precio_De_Nivel(int i, int16_t nivel) {
    if (i < 1 || i > Numero_Articulos) {
        return 0;
    }
    const Articulo_Mercado& a = Articulos[static_cast<size_t>(i)];
    const int desvio = nivel - Nivel_Normal;
    // Whole-number items cast both the base and the step to int before multiplying; fuel-oil at
    // level 9 gives 30 + 1 × 3 = 33.
    if (a.Entero) {
        return static_cast<int16_t>(static_cast<int>(a.A_Nivel_6) +
                                    static_cast<int>(a.Paso) * desvio);
    }
    return a.A_Nivel_6 + a.Paso * desvio;
}

// An item outside 1..11 returns 0 without touching any alert.
int16_t Pide_Aviso_Precio(Planta& p, int i) {
    if (i < 1 || i > Numero_Articulos) {
        return 0;
    }
    auto& aviso = p.Avisos_Precio[static_cast<size_t>(i)];
    if (aviso != 0) {
        return Mensaje_Aviso_Repetido;
    }
    aviso = Verdadero;
    return Articulo_Vendido(i) ? Mensaje_Aviso_Caro : Mensaje_Aviso_Barato;
}

double Precio_Mercado(const Planta& p, int i) {
    if (i < 1 || i > Numero_Articulos) {
        return 0;
    }
    return p.*Articulos[static_cast<size_t>(i)].Precio;
}

// Each level moves by its trend, is capped at 11 and floored at 1, and is pushed onto its history.
// Prices and auxiliary rates are recomputed only after all eleven items have moved.
void Marcar_Precios(Planta& p) {
    for (int i = 1; i <= Numero_Articulos; ++i) {
        int16_t& nivel = Nivel_Precio(p, i);
        nivel = static_cast<int16_t>(std::min<int>(nivel + Tendencia_Precio(p, i), Nivel_Maximo));
        // Sold items are checked before the floor is applied and bought items after it; a sold
        // item alerts only above 8, so the floor cannot change its result.
        if (Articulo_Vendido(i)) {
            Avisa_Si_Toca(p, i);
        }
        nivel = std::max(nivel, Nivel_Minimo);
        if (!Articulo_Vendido(i)) {
            Avisa_Si_Toca(p, i);
        }
        auto& historia = p.Historial_Precios[static_cast<size_t>(i)];
        // Columns 2..25 move down to 1..24, dropping the oldest; column 0 is never touched.
        std::copy(historia.begin() + 2, historia.end(), historia.begin() + 1);
        historia[Muestras_Precios] = nivel;
    }
    Recalcula_Precios(p);
    Calcula_Costes_Auxiliares(p);
}

// A running trend stops on a draw below 60, and otherwise reverses on a second draw of 70 or more.
// An idle trend at level 1 or 11 turns inward on a draw below 80. An idle trend in between goes up
// or down on a draw below 70.
void Marcar_Tendencias(Planta& p) {
    for (int i = 1; i <= Numero_Articulos; ++i) {
        int16_t& tendencia = Tendencia_Precio(p, i);
        const int16_t nivel = Nivel_Precio(p, i);
        if (tendencia != 0) {
            if (Azar_100(p) < 60) {
                tendencia = 0;
            } else if (Azar_100(p) >= 70) {
                tendencia = static_cast<int16_t>(-tendencia);
            }
        }
        // This check runs after the first block, so a trend stopped there can be set inward again
        // in the same call.
        if (tendencia == 0 && (nivel == Nivel_Maximo || nivel == Nivel_Minimo)) {
            if (Azar_100(p) < 80) {
                tendencia = nivel == Nivel_Maximo ? -1 : 1;
            }
        }
        if (tendencia == 0 && nivel > Nivel_Minimo && nivel < Nivel_Maximo) {
            if (Azar_100(p) < 70) {
                tendencia = Int(p.Rnd() * 10.0f) < 5 ? 1 : -1;
            }
        }
        // This keeps a reversed trend from pointing past a bound; a trend reversed to +1 at level
        // 11 becomes 0.
        if ((tendencia > 0 && nivel >= Nivel_Maximo) || (tendencia < 0 && nivel <= Nivel_Minimo)) {
            tendencia = 0;
        }
    }
}

void Calcula_Costes_Auxiliares(Planta& p) {
    // 36000 ticks of 100 ms make an hour; a running MW costs the sale price, twice it
    // outside the regulated market.
    const double base = En_Regulacion(p) ? p.Precio_Venta : 2 * p.Precio_Venta;
    const auto coste = [&](double mw) { return base * mw / 36000.0; };
    // At a sale price of 5 outside regulation the base is 10, so the 300 size costs 10 × 0.3 /
    // 36000 ≈ 0.0000833 per tick, which is 3 per hour.
    p.Coste_Aux_300 = coste(0.3);
    p.Coste_Aux_200 = coste(0.2);
    p.Coste_Aux_100 = coste(0.1);
    p.Coste_Aux_50 = coste(0.05);
    p.Coste_Aux_25 = coste(0.025);
    p.Coste_Aux_15 = coste(0.015);
    p.Coste_Aux_10 = coste(0.01);
    p.Coste_Aux_5 = coste(0.005);
}

// Regulated 5.25 with a broken controller gives 5.25 × 1.05 = 5.5125. Two fields out of service
// bring it to 5.2942, and high SO2 then brings it to 4.7648.
double Precio_Venta_Efectivo(const Planta& p) {
    const double base = En_Regulacion(p) ? p.Precio_Venta_Regulada : p.Precio_Venta;
    double precio = base;
    if (p.Automatismo_Averiado != 0) {
        precio = base + base * 0.05;
    }
    // The reductions compound: three fields give a factor of 0.98³ ≈ 0.941, not 0.94.
    for (int k = Campos_Fuera_De_Servicio(p); k > 0; --k) {
        precio -= precio * 0.02;
    }
    if (p.Alarmas[alarma::Alto_Nivel_S02].Activa != 0) {
        precio -= precio * 0.1;
    }
    return precio;
}

// Non-finite amounts are ignored. The clamp to ±1e9 keeps the scaled step, at most 1e13, inside an
// int64.
void Avanza_Contador(int64_t& contador, double cantidad) {
    constexpr double Escala = 10000.0;
    constexpr int64_t Tope = int64_t{999999} * 10000;
    if (!std::isfinite(cantidad)) {
        return;
    }
    // The meter keeps four decimals; the conversion rounds half to even.
    const double paso = std::nearbyint(std::clamp(cantidad, -1e9, 1e9) * Escala);
    // An output of 300 MW held for one second adds 300/3600 = 0.083333, scaled to 833.33 and added
    // as 833.
    contador += static_cast<int64_t>(paso);
    // Only the upper end is checked. The excess over the cap is dropped, so the meter restarts
    // from exactly 0.
    if (contador > Tope) {
        contador = 0;
    }
}

// Power in MW over one second is MW/3600 MWh, so 300 MW at a price of 5 earns 300/3600 × 5 ≈
// 0.4167. The effective price is stored in Precio_Venta_Actual before it is used.
void Vende_Energia(Planta& p) {
    if (p.Acoplado == 0) {
        return;
    }
    p.Precio_Venta_Actual = Precio_Venta_Efectivo(p);
    // A value that is not finite counts as 0, so neither the income nor the meters take in a NaN
    // or an infinity.
    const double potencia =
        std::isfinite(p.Potencia_Generada) ? static_cast<double>(p.Potencia_Generada) : 0.0;
    const double reactiva =
        std::isfinite(p.Reactiva_Generada) ? static_cast<double>(p.Reactiva_Generada) : 0.0;
    p.Venta_Energia += potencia / 3600.0 * p.Precio_Venta_Actual;
    Avanza_Contador(p.Contador_MWh, potencia / 3600.0);
    Avanza_Contador(p.Contador_MVArh, reactiva / 3600.0);
}

namespace {

// At second 0 the expression (0 − 1) % 30 is −1 in C++, so second 0 does not update the prices.
void Precios_Del_Segundo(Planta& p) {
    // At seconds 1 and 31.
    if ((p.Reloj.segundos - 1) % 30 == 0) {
        Marcar_Precios(p);
    }
}

// Only two start phases act here: Transitorios zeroes both meters, and Precios resets the market;
// every other phase returns without change.
void Inicio(Planta& p, Fase_Inicio fase) {
    if (fase == Fase_Inicio::Transitorios) {
        p.Contador_MWh = 0;
        p.Contador_MVArh = 0;
        return;
    }
    if (fase != Fase_Inicio::Precios) {
        return;
    }
    for (int i = 1; i <= Numero_Articulos; ++i) {
        const auto fila = static_cast<size_t>(i);
        // Every item starts at level 6 with its whole history at 6 and both of its prices at the
        // level-6 value, for example 40 for gas-oil; energy has no order price.
        Nivel_Precio(p, i) = Nivel_Normal;
        std::fill(p.Historial_Precios[fila].begin() + 1, p.Historial_Precios[fila].end(),
                  Nivel_Normal);
        const Articulo_Mercado& a = Articulos[fila];
        p.*a.Precio = Precio_De_Nivel(i, Nivel_Normal);
        if (a.Pedido != nullptr) {
            p.*a.Pedido = Precio_De_Nivel(i, Nivel_Normal);
        }
    }
    p.Precio_Venta = 5;
    p.Precio_Venta_Regulada = 5.25;
    p.Ver_Precios = Falso;
    // The old trends are the starting point of the first update.
    Marcar_Tendencias(p);
}

// Levels, trends and histories back in range; a price that is not a number takes the
// one of its level.
void Sanea(Planta& p) {
    // Levels are clamped before any price is rebuilt, so a rebuilt price uses the clamped level: a
    // level of 14 with a NaN coal price becomes 11 and 15 + 1.8 × 5 = 24.
    for (int i = 1; i <= Numero_Articulos; ++i) {
        int16_t& nivel = Nivel_Precio(p, i);
        nivel = std::clamp(nivel, Nivel_Minimo, Nivel_Maximo);
        int16_t& tendencia = Tendencia_Precio(p, i);
        tendencia = std::clamp<int16_t>(tendencia, -1, 1);
        auto& historia = p.Historial_Precios[static_cast<size_t>(i)];
        for (auto h = historia.begin() + 1; h != historia.end(); ++h) {
            *h = std::clamp(*h, Nivel_Minimo, Nivel_Maximo);
        }
        const Articulo_Mercado& a = Articulos[static_cast<size_t>(i)];
        if (!std::isfinite(p.*a.Precio)) {
            p.*a.Precio = Precio_De_Nivel(i, nivel);
        }
        if (a.Pedido != nullptr && !std::isfinite(p.*a.Pedido)) {
            p.*a.Pedido = Precio_De_Nivel(i, nivel);
        }
    }
    // The sale prices have no level to rebuild from, so a non-finite one becomes 0.
    for (double* precio : {&p.Precio_Venta, &p.Precio_Venta_Regulada, &p.Precio_Venta_Actual}) {
        if (!std::isfinite(*precio)) {
            *precio = 0;
        }
    }
}

void C_CambioP_Click(Planta& p, Plataforma&, const Clic&) {
    p.Ver_Precios = Invierte(p.Ver_Precios);
}

constexpr Paso Pasos_Segundo[] = {
    {"precios", Precios_Del_Segundo},
    {"venta", Vende_Energia},
};

constexpr Comando Comandos[] = {
    {"F_Gastos", "C_CambioP", 0, Sin_Ayuda, C_CambioP_Click},
};

} // namespace

// Registers the price area as "precios" with its start, per-second steps, commands and sanitising,
// in a constant built on the first call.
template <> const Registro_Area& Registro_De<Estado_Precios>() {
    static constexpr Registro_Area registro{
        .Nombre = "precios",
        .Inicio = Inicio,
        .Segundo = Pasos_Segundo,
        .Comandos = Comandos,
        .Sanea = Sanea,
    };
    return registro;
}

} // namespace brasalia
