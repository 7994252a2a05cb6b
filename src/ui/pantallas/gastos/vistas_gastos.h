/*
 * Each Cuenta_Vista ties a place in gastos::Sitios to a reader of one Planta field, a number of
 * decimals, a colour class, an icon and a tint. Each Grafico_Vista ties a value box to an item.
 * The box patterns fix how wide each figure's box is. Punto_Grafico and Marco_Grafico place a
 * chart relative to its value box, so moving a box in the layout moves its tile, figures and chart
 * together.
 */
#pragma once
// What each tile of the economic screen shows: in the accounts view its account, the
// price it was booked at, its label and picture; in the price view the item's chart.
// The background and the live layer both read these tables.

#include "economy/estado_precios.h"
#include "store/planta.h"
#include "ui/kit/iconos.h"
#include "ui/pantallas/gastos/disposicion_gastos.h"

#include <array>
#include <cstdint>

namespace brasalia::ui::gastos {

// Gasto labels and figures are red and Venta ones white. Balance gets a blue label on a light
// plate, a yellow frame, and a figure that turns red below zero.
enum class Clase_Cuenta : uint8_t { Gasto, Venta, Balance };

struct Cuenta_Vista {
    // Figura is where the figure is printed, and the tile is derived from this position, so it
    // must lie inside the grid cell the account belongs to.
    const Sitio* Figura;
    double (*Valor)(const Planta&);
    int Decimales;
    const Sitio* Precio; // nullptr: no booked price shown
    // Valor_Precio is only called when Precio is set, so the table leaves both null together.
    double (*Valor_Precio)(const Planta&);
    const char* Rotulo;
    Clase_Cuenta Clase;
    Icono Dibujo;
    int32_t Tinte; // 0xRRGGBB of the goods in the picture
};

// The macro makes a capture-less lambda that reads the named Planta field as a double; such a
// lambda converts to the plain function pointer Cuenta_Vista stores. The macro is undefined after
// the table.
#define BR_LEE(campo) [](const Planta& p) { return static_cast<double>(p.campo); }

// Money as money ("2.471,96"). Each figure's box is sized for the widest figure it
// takes (these patterns), and the figure is right-aligned in it.
inline constexpr int Centimos = 2;
// Euros prints whole units; Hidrogeno and Laboratorio use it in both views.
inline constexpr int Euros = 0;
// Caja_Cuenta fits an eight-digit negative sum with cents. Because figures are right-aligned, a
// wider figure would spill out of its box to the left.
inline constexpr const char* Caja_Cuenta = "-99.999.999,99";
inline constexpr const char* Caja_Cuenta_Entera = "-99.999.999";
inline constexpr const char* Caja_Precio = "99,99";
inline constexpr const char* Caja_Precio_Venta = "0,000";
inline constexpr const char* Caja_Prima = "-0,000";
// Any number of decimals other than 0 gets the cents pattern.
constexpr const char* Caja_De(int decimales) {
    return decimales == 0 ? Caja_Cuenta_Entera : Caja_Cuenta;
}

// clang-format off
inline constexpr std::array<Cuenta_Vista, 19> Cuentas = {{
    {&S("Gasto_Carbon_Tren"), BR_LEE(Gasto_Carbon_Tren), Centimos,
     &S("Precio_Pedido_Carbon"), BR_LEE(Precio_Pedido_Carbon), "CARBON TREN", Clase_Cuenta::Gasto, Icono::Tren, 0x303030},
    {&S("Gasto_Carbon_Camion"), BR_LEE(Gasto_Carbon_Camion), Centimos,
     nullptr, nullptr, "CARBON CAMION", Clase_Cuenta::Gasto, Icono::Camion, 0x303030},
    {&S("Gasto_Fuel"), BR_LEE(Gasto_Fuel), Centimos,
     &S("Precio_Pedido_Fuel"), BR_LEE(Precio_Pedido_Fuel), "FUEL", Clase_Cuenta::Gasto, Icono::Cisterna, 0x6A4A2A},
    {&S("Gasto_Gasoil"), BR_LEE(Gasto_Gasoil), Centimos,
     &S("Precio_Pedido_Gasoil"), BR_LEE(Precio_Pedido_Gasoil), "GASOIL", Clase_Cuenta::Gasto, Icono::Cisterna, 0x65657C},
    {&S("Venta_Yeso"), BR_LEE(Venta_Yeso), Centimos,
     &S("Precio_Pedido_Yeso"), BR_LEE(Precio_Pedido_Yeso), "YESO", Clase_Cuenta::Venta, Icono::Monton, 0xE8E8E0},
    {&S("Gasto_Agua"), BR_LEE(Gasto_Agua), Centimos,
     &S("Precio_Pedido_Agua"), BR_LEE(Precio_Pedido_Agua), "AGUA", Clase_Cuenta::Gasto, Icono::Gota, 0x2060FF},
    {&S("Gasto_Hidrogeno"), BR_LEE(Gasto_Hidrogeno), Euros,
     &S("Precio_Pedido_Hidrogeno"), BR_LEE(Precio_Pedido_Hidrogeno), "HIDROGENO", Clase_Cuenta::Gasto, Icono::Botella, 0xA3A3AF},
    {&S("Gasto_Caliza"), BR_LEE(Gasto_Caliza), Centimos,
     &S("Precio_Pedido_Caliza"), BR_LEE(Precio_Pedido_Caliza), "CALIZA", Clase_Cuenta::Gasto, Icono::Monton, 0x88BCB4},
    {&S("Gasto_Laboratorio"), BR_LEE(Gasto_Laboratorio), Euros,
     &S("Precio_Pedido_Laboratorio"), BR_LEE(Precio_Pedido_Laboratorio), "LABORATORIO", Clase_Cuenta::Gasto, Icono::Matraz, 0x40C0FF},
    {&S("Venta_Escoria"), BR_LEE(Venta_Escoria), Centimos,
     &S("Precio_Pedido_Escoria"), BR_LEE(Precio_Pedido_Escoria), "ESCORIA", Clase_Cuenta::Venta, Icono::Monton, 0xA26969},
    {&S("Gasto_Averias"), BR_LEE(Gasto_Averias), Centimos,
     nullptr, nullptr, "REPARACIONES", Clase_Cuenta::Gasto, Icono::Llave, 0xFFFF00},
    {&S("Gasto_Personal"), BR_LEE(Gasto_Personal), Centimos,
     nullptr, nullptr, "PERSONAL", Clase_Cuenta::Gasto, Icono::Operario, 0xFFFF00},
    {&S("Coste_Consumo_Auxiliar"), BR_LEE(Coste_Consumo_Auxiliar), Centimos,
     nullptr, nullptr, "AUXILIARES", Clase_Cuenta::Gasto, Icono::Motor, 0x00FF00},
    {&S("Gasto_Total"), BR_LEE(Gasto_Total), Centimos,
     nullptr, nullptr, "GASTO TOTAL", Clase_Cuenta::Gasto, Icono::Suma, 0xFF0000},
    {&S("Venta_Ceniza_Camion"), BR_LEE(Venta_Ceniza_Camion), Centimos,
     &S("Precio_Pedido_Ceniza"), BR_LEE(Precio_Pedido_Ceniza), "CENIZA CAMION", Clase_Cuenta::Venta, Icono::Cisterna, 0xC0C575},
    {&S("Balance"), BR_LEE(Balance), Centimos,
     nullptr, nullptr, "BALANCE", Clase_Cuenta::Balance, Icono::Balanza, 0xFFFF00},
    {&S("Venta_Total"), BR_LEE(Venta_Total), Centimos,
     nullptr, nullptr, "VENTA TOTAL", Clase_Cuenta::Venta, Icono::Suma, 0xFFFFFF},
    {&S("Venta_Energia"), BR_LEE(Venta_Energia), Centimos,
     nullptr, nullptr, "VENTA ENERGIA", Clase_Cuenta::Venta, Icono::Rayo, 0xFFFF00},
    {&S("Venta_Ceniza_Silo"), BR_LEE(Venta_Ceniza_Silo), Centimos,
     nullptr, nullptr, "CENIZA SILO", Clase_Cuenta::Venta, Icono::Silo, 0xC0C575},
}};
// clang-format on

#undef BR_LEE

struct Grafico_Vista {
    const Sitio* Caja;
    // Articulo_Precio indexes the price history and the market price, and decides the label colour
    // through Articulo_Vendido.
    Articulo Articulo_Precio;
    const char* Rotulo;
    int Decimales;
};

// One chart per item. Each entry names its own item, so the order of entries only sets the drawing
// order.
inline constexpr std::array<Grafico_Vista, Numero_Articulos> Graficos = {{
    {&S("Precio_Carbon"), Art_Carbon, "CARBON", Centimos},
    {&S("Precio_Fuel"), Art_Fuel, "FUEL", Centimos},
    {&S("Precio_Gasoil"), Art_Gasoil, "GASOIL", Centimos},
    {&S("Precio_Yeso"), Art_Yeso, "YESO", Centimos},
    {&S("Precio_Agua"), Art_Agua, "AGUA", Centimos},
    {&S("Precio_Hidrogeno"), Art_Hidrogeno, "HIDROG.", Euros},
    {&S("Precio_Caliza"), Art_Caliza, "CALIZA", Centimos},
    {&S("Precio_Laboratorio"), Art_Laboratorio, "LABORAT.", Euros},
    {&S("Precio_Escoria"), Art_Escoria, "ESCORIA", Centimos},
    {&S("Precio_Ceniza"), Art_Ceniza, "CENIZA", Centimos},
    {&S("Precio_Energia"), Art_Energia, "ENERGIA", Centimos},
}};

// Point m (1..25) of a chart at `nivel`.
constexpr QPoint Punto_Grafico(const Sitio& caja, int m, int nivel) {
    // Example for Precio_Carbon at (88, 95): point 1 at level 6 is (88 - 57 + 3, 95 - 6 - 30) =
    // (34, 59). Each point is 3 pixels right of the last, and each level is 5 pixels higher.
    return QPoint(caja.X - 57 + 3 * m, caja.Y - 6 - 5 * nivel);
}
// The chart's frame: levels 0 to 12 over points 0 to 26.
constexpr QRect Marco_Grafico(const Sitio& caja) {
    // For the same box the frame is QRect(31, 29, 78, 60), covering x 31 to 108 and y 29 to 88.
    return QRect(caja.X - 57, caja.Y - 6 - 60, 78, 60);
}

} // namespace brasalia::ui::gastos
