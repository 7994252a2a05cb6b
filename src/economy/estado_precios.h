#pragma once
// The price market: a level and a trend per priced item, their histories, the market
// prices, the prices fixed at each order, the price alerts and the energy sale prices.

#include "base/visita.h"

#include <array>
#include <cstdint>

namespace brasalia {

// Priced items 1..11 (row 0 of the market is not used).
enum Articulo : int16_t {
    Art_Carbon = 1,
    Art_Fuel,
    Art_Gasoil,
    Art_Agua,
    Art_Hidrogeno,
    Art_Caliza,
    Art_Laboratorio,
    Art_Yeso,
    Art_Escoria,
    Art_Ceniza,
    Art_Energia,
};
inline constexpr int Numero_Articulos = 11;
inline constexpr int Muestras_Precios = 25; // history columns 1..25, 25 the newest

struct Estado_Precios {
    // Column 0: Tendencia_Precio (-1, 0, +1); column 1: Nivel_Precio (1..11, 6 normal).
    std::array<std::array<int16_t, 2>, Numero_Articulos + 1> Mercado_Precios{};
    std::array<std::array<int16_t, Muestras_Precios + 1>, Numero_Articulos + 1> Historial_Precios{};
    double Precio_Carbon = 15;
    double Precio_Fuel = 30;
    double Precio_Gasoil = 40;
    double Precio_Agua = 15;
    double Precio_Hidrogeno = 50;
    double Precio_Caliza = 15;
    double Precio_Laboratorio = 50;
    double Precio_Yeso = 15;
    double Precio_Escoria = 6;
    double Precio_Ceniza = 6;
    double Precio_Energia = 5;
    // The market price copied when the last order or collection was accepted; the
    // delivery is booked at it.
    double Precio_Pedido_Carbon = 15;
    double Precio_Pedido_Fuel = 30;
    double Precio_Pedido_Gasoil = 40;
    double Precio_Pedido_Agua = 15;
    double Precio_Pedido_Hidrogeno = 50;
    double Precio_Pedido_Caliza = 15;
    double Precio_Pedido_Laboratorio = 50;
    double Precio_Pedido_Yeso = 15;
    double Precio_Pedido_Escoria = 6;
    double Precio_Pedido_Ceniza = 6;
    std::array<int16_t, Numero_Articulos + 1> Avisos_Precio{}; // 1..11
    // Energy sale.
    double Precio_Venta = 5;
    double Precio_Venta_Regulada = 5.25;
    double Precio_Venta_Actual = 5;
    // Meters with four decimals (scaled by 10000).
    int64_t Contador_MWh = 0;
    int64_t Contador_MVArh = 0;
    int16_t Ver_Precios = 0; // the economic screen shows the price charts
};

template <class V> void Visita(V& v, Estado_Precios& s) {
    BR_CAMPO(s, Mercado_Precios);
    BR_CAMPO(s, Historial_Precios);
    BR_CAMPO(s, Precio_Carbon);
    BR_CAMPO(s, Precio_Fuel);
    BR_CAMPO(s, Precio_Gasoil);
    BR_CAMPO(s, Precio_Agua);
    BR_CAMPO(s, Precio_Hidrogeno);
    BR_CAMPO(s, Precio_Caliza);
    BR_CAMPO(s, Precio_Laboratorio);
    BR_CAMPO(s, Precio_Yeso);
    BR_CAMPO(s, Precio_Escoria);
    BR_CAMPO(s, Precio_Ceniza);
    BR_CAMPO(s, Precio_Energia);
    BR_CAMPO(s, Precio_Pedido_Carbon);
    BR_CAMPO(s, Precio_Pedido_Fuel);
    BR_CAMPO(s, Precio_Pedido_Gasoil);
    BR_CAMPO(s, Precio_Pedido_Agua);
    BR_CAMPO(s, Precio_Pedido_Hidrogeno);
    BR_CAMPO(s, Precio_Pedido_Caliza);
    BR_CAMPO(s, Precio_Pedido_Laboratorio);
    BR_CAMPO(s, Precio_Pedido_Yeso);
    BR_CAMPO(s, Precio_Pedido_Escoria);
    BR_CAMPO(s, Precio_Pedido_Ceniza);
    BR_CAMPO(s, Avisos_Precio);
    BR_CAMPO(s, Precio_Venta);
    BR_CAMPO(s, Precio_Venta_Regulada);
    BR_CAMPO(s, Precio_Venta_Actual);
    BR_CAMPO(s, Contador_MWh);
    BR_CAMPO(s, Contador_MVArh);
    BR_CAMPO(s, Ver_Precios);
}

} // namespace brasalia
