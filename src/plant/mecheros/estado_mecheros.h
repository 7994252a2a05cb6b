#pragma once
// The 24 burners and the burner panel.

#include "base/visita.h"

#include <array>
#include <cstdint>

namespace brasalia {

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

} // namespace brasalia
