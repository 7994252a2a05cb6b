#pragma once
// The 24 burners of the boiler: lighting, flame stability and loss, purge and
// ignition, the limits the boiler temperature and the fans put on them, and the
// burner controls of the boiler screen.

#include "core/visita.h"

#include <array>
#include <cstdint>
#include <span>

namespace brasalia {

struct Comando;
struct Planta;

inline constexpr int Numero_Mecheros = 24;
inline constexpr int Mecheros_Por_Grupo = 6; // group g is fed with coal by mill g

// Fuels a burner can be lit with.
inline constexpr uint8_t Comb_Gasoil = 0;
inline constexpr uint8_t Comb_Fuel = 1;  // fuel-oil, low fire
inline constexpr uint8_t Comb_Carga = 2; // fuel-oil, full fire
inline constexpr uint8_t Comb_Carbon = 3;

struct Mechero {
    uint8_t Combustible = 0; // fuel it was lit with
    int16_t Encendido = 0;
    int16_t Purga = 0;               // ticks of purge left after the flame went out
    int16_t Posicion = 0;            // lateral weight -3..+3
    int16_t Averiado = 0;            // cannot be lit until the shutdown maintenance
    int16_t Estabilidad = 0;         // flame stability points left
    float Aire_Primario = 0;         // coal: primary-air bias of its mill / 100
    int16_t Piloto = 0;              // the gas-oil pilot burns
    int16_t Apoyo = 0;               // coal igniting with fuel-oil support
    int16_t Encendiendo = 0;         // ticks left of the current ignition phase
    int16_t Cortatiros = 0;          // air register 0..100
    std::array<int16_t, 4> Optimo{}; // best air register per fuel
    float Rendimiento = 0;           // efficiency of the last tick it burned
};

template <class V> void Visita(V& v, Mechero& s) {
    BR_CAMPO(s, Combustible);
    BR_CAMPO(s, Encendido);
    BR_CAMPO(s, Purga);
    BR_CAMPO(s, Posicion);
    BR_CAMPO(s, Averiado);
    BR_CAMPO(s, Estabilidad);
    BR_CAMPO(s, Aire_Primario);
    BR_CAMPO(s, Piloto);
    BR_CAMPO(s, Apoyo);
    BR_CAMPO(s, Encendiendo);
    BR_CAMPO(s, Cortatiros);
    BR_CAMPO(s, Optimo);
    BR_CAMPO(s, Rendimiento);
}

// Colours are 0x00BBGGRR.
inline constexpr int32_t Color_Gasoil = 0x00B29090;
inline constexpr int32_t Color_Fuel = 0x005EC2C2;
inline constexpr int32_t Color_Carga = 0x0000FF00;
inline constexpr int32_t Color_Carbon = 0x000000FF;
inline constexpr std::array<int32_t, 4> Colores_Combustible = {Color_Gasoil, Color_Fuel,
                                                               Color_Carga, Color_Carbon};

struct Estado_Mecheros {
    std::array<Mechero, Numero_Mecheros> Mecheros;
    uint8_t Combustible_Elegido = 0;  // fuel of the next burner lit
    uint8_t Mechero_Seleccionado = 0; // burner whose air register the panel shows
    int32_t Cuenta_Panel_Mechero = 0; // ticks the burner panel P_Mechero stays open
    int32_t Tiempo_Panel_Mechero = 50;
    int16_t Tiempo_Purga = 400; // a purge, and each ignition phase
    int16_t Estabilidad_Base = 12000;
    uint8_t Mecheros_En_Purga = 0;
    int32_t Color_Mechero_Apagado = 477956;
    int32_t Color_Mechero_Averiado = 0x00FF00FF;
    // Per fuel: (0) burners burning this tick, (1) most the boiler accepts.
    std::array<int16_t, 2> Cuenta_Gasoil{};
    std::array<int16_t, 2> Cuenta_Fuel{};
    std::array<int16_t, 2> Cuenta_Carga{};
    std::array<int16_t, 2> Cuenta_Carbon{};
};

template <class V> void Visita(V& v, Estado_Mecheros& s) {
    BR_CAMPO(s, Mecheros);
    BR_CAMPO(s, Combustible_Elegido);
    BR_CAMPO(s, Mechero_Seleccionado);
    BR_CAMPO(s, Cuenta_Panel_Mechero);
    BR_CAMPO(s, Tiempo_Panel_Mechero);
    BR_CAMPO(s, Tiempo_Purga);
    BR_CAMPO(s, Estabilidad_Base);
    BR_CAMPO(s, Mecheros_En_Purga);
    BR_CAMPO(s, Color_Mechero_Apagado);
    BR_CAMPO(s, Color_Mechero_Averiado);
    BR_CAMPO(s, Cuenta_Gasoil);
    BR_CAMPO(s, Cuenta_Fuel);
    BR_CAMPO(s, Cuenta_Carga);
    BR_CAMPO(s, Cuenta_Carbon);
}

// Fixed lateral weights of the burners 0..23.
inline constexpr std::array<int16_t, Numero_Mecheros> Posiciones_Mecheros = {
    -3, -2, -2, 2, 2, 3, -3, -2, -1, 1, 2, 3, -3, -2, -1, 1, 2, 3, -3, -2, -2, 2, 2, 3};

// Put burners of one fuel out, each into a purge, raising alarm 112. Tipo 0: burner
// number Valor. Otherwise Valor random burners lit with that fuel; when fewer are
// lit, all of them go out and the call ends.
void Quitar_gasoil(Planta& p, int Tipo, int Valor);
void Quitar_fuel(Planta& p, int Tipo, int Valor);
void Quitar_carga(Planta& p, int Tipo, int Valor);
void Quitar_carbon(Planta& p, int Tipo, int Valor);
// The one of the burner's fuel.
void Quitar_mechero(Planta& p, uint8_t combustible, int Tipo, int Valor);

// A new best air register opening per fuel for burner n.
void Nuevo_Optimo(Planta& p, int n);
// Clears every broken flag and draws 0 to 2 broken burners per group, never 2 or 3.
void Sortea_Mecheros_Averiados(Planta& p);

// First thing done for a lit burner in the firing loop: its stability wears by
// Inestabilidad and by the efficiency it misses. True when the flame is lost
// (stability renewed, new optima; the caller puts it out).
bool Estabilidad_Llama(Planta& p, int n, int16_t inestabilidad);

// The limits of each fuel by boiler temperature and fans; burners beyond them go out.
// With tiro false (a forced or induced pair stopped) every limit is 0; with
// primario false (both primary-air fans stopped) the coal limit is 0.
void Limita_Mecheros(Planta& p, bool tiro, bool primario);

// Third step of the tick: purges, ignition phases, pilots and support.
void Purgar_mecheros(Planta& p);

// The burner panel P_Mechero closes by itself: one tick of its countdown, run at the
// start of the screen refresh. The panel shows while Cuenta_Panel_Mechero > 0.
void Cuenta_Atras_Panel_Mechero(Planta& p);

// Colour of burner n's button and map cell, as the last purge pass painted it.
int32_t Color_Mechero(const Planta& p, int n);
// Top-left pixel of burner n's 3 x 3 cell on the top panel's burner map.
struct Punto_Mapa {
    int X;
    int Y;
};
constexpr Punto_Mapa Celda_Mapa_Mechero(int n) {
    return {259 + 5 * (n % Mecheros_Por_Grupo), 152 + 8 * (n / Mecheros_Por_Grupo)};
}

// C_Mechero (24), C_Cortatiros and Option_Comb (4) of the boiler screen.
std::span<const Comando> Comandos_Mecheros();

enum class Fase_Inicio;
void Inicio_Mecheros(Planta& p, Fase_Inicio fase);

} // namespace brasalia
