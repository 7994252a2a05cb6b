#pragma once
// The price market: levels walking in steps on random trends, the market prices they
// give, the price alerts, the per-tick cost of the auxiliaries and the energy sale.

#include "economy/estado_precios.h"

#include <cstddef>
#include <cstdint>

namespace brasalia {

struct Planta;

// Price alerts, queued as 302 + item.
inline constexpr int16_t Mensaje_Aviso_Precio = 302;
// Answers to the telephone's alert requests: a bought item's alert is set (it fires
// when cheap), a sold item's alert is set (it fires when dear), or it already was.
inline constexpr int16_t Mensaje_Aviso_Barato = 300;
inline constexpr int16_t Mensaje_Aviso_Caro = 301;
inline constexpr int16_t Mensaje_Aviso_Repetido = 302;

inline int16_t& Tendencia_Precio(Estado_Precios& s, int i) {
    return s.Mercado_Precios[static_cast<size_t>(i)][0];
}
inline int16_t& Nivel_Precio(Estado_Precios& s, int i) {
    return s.Mercado_Precios[static_cast<size_t>(i)][1];
}
inline int16_t Nivel_Precio(const Estado_Precios& s, int i) {
    return s.Mercado_Precios[static_cast<size_t>(i)][1];
}
inline bool Articulo_Vendido(int i) {
    return i >= Art_Yeso;
}

// The telephone's "AVISA PRECIO ...": sets the alert of item i (1..11) once and returns
// the answer to queue; an alert already set answers 302 and changes nothing.
int16_t Pide_Aviso_Precio(Planta& p, int i);

// The market price of item i at level L (fuel-oil, gas-oil, hydrogen and laboratory in
// whole numbers).
double Precio_De_Nivel(int i, int16_t nivel);
// The current market price of item i (1..11).
double Precio_Mercado(const Planta& p, int i);

// Every 30 s: levels follow their trends, alerts fire, histories shift, prices and
// the auxiliaries' rates are recomputed.
void Marcar_Precios(Planta& p);
// Every 2 minutes and at every start: trends are drawn again.
void Marcar_Tendencias(Planta& p);
// The per-tick cost of each auxiliary size, from the sale price.
void Calcula_Costes_Auxiliares(Planta& p);

// The effective sale price of the coming second: regulation, a broken controller
// pair, precipitator fields out of service and high SO2.
double Precio_Venta_Efectivo(const Planta& p);
// One second of sale while coupled: the income and both meters.
void Vende_Energia(Planta& p);

// A meter of four decimals (scaled by 10000) advanced by `cantidad`; above 999999 it
// starts again from 0.
void Avanza_Contador(int64_t& contador, double cantidad);

} // namespace brasalia
