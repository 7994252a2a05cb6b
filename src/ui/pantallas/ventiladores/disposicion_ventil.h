#pragma once
// Places of the fans screen, in pixels of its 522 x 434 picture area: the furnace with
// its draught on the left, the two secondary-air heaters, the precipitator with its
// fields and hoppers, the induced fans, the gas-gas exchanger and the stack on the right,
// and the forced and primary fans along the bottom beside the emission figures.

#include "ui/kit/disposicion.h"

namespace brasalia::ui::ventil {

inline constexpr int Ancho = 522;
inline constexpr int Alto = 434;

// Fields sit in two rows of four, hoppers in four rows of four.
inline constexpr int Paso_Fila_Campo = 48;
inline constexpr int Paso_Fila_Tolva = 17;
// Places of the exchanger's moving marker.
inline constexpr int Marcas_Intercambiador = 9;

inline constexpr Sitio Sitios[] = {
    // Furnace and draught.
    {"Calderin", 22, 16, 70, 16},
    {"Nivel_Calderin", 98, 14, 6, 19},
    {"Hogar", 14, 40, 86, 190},
    {"Paredes_Hogar", 26, 44, 65, 182},
    {"Rotulo_Tiro", 14, 238},
    {"Tiro", 14, 250},
    {"C_Tiro", 58, 248, 28, 15},
    {"Desvio_Tiro", 36, 272, 0, 0},
    {"Soplando", 14, 282},
    {"Fugas", 104, 240, 10, 41},
    {"Rotulo_Fugas", 92, 284},
    {"A_Molinos", 14, 392},
    // Secondary-air heaters.
    {"Calentador", 124, 46, 48, 36, 0, 76},
    {"Marca_Calentador", 144, 60, 8, 8, 0, 76},
    {"C_CA_SECUNDARIO", 124, 86, 48, 15, 0, 76},
    {"Texto_Calentador", 124, 103, 48, 10, 0, 76},
    // Precipitator: field k in column k % 4 of row k / 4; hopper h likewise in fours.
    {"Rotulo_Electrofiltro", 206, 22},
    {"Electrofiltro", 206, 36, 166, 104},
    {"Campo", 212, 42, 34, 42, 40, 0},
    {"Tolva_Ceniza", 216, 148, 26, 12, 40, 0},
    // Induced fans, one above the other.
    {"Rotulo_Inducido", 380, 24, 0, 0, 0, 84},
    {"Ventilador_Inducido", 404, 52, 13, 13, 0, 84},
    {"C_Ventilador_Inducido", 382, 70, 44, 15, 0, 84},
    {"Texto_Inducido", 382, 88, 50, 10, 0, 84},
    {"Aguja_Inducido", 454, 76, 19, 19, 0, 84},
    // Gas-gas exchanger and stack.
    {"Rotulo_Intercambiador", 384, 289},
    {"Intercambiador", 384, 262, 94, 24},
    {"Marca_Intercambiador", 392, 270, 6, 8, 8, 0},
    {"Chimenea", 488, 150, 30, 276},
    // Forced fans, then primary fans, along the bottom.
    {"Rotulo_Forzado", 174, 268, 0, 0, 100, 0},
    {"Ventilador_Forzado", 156, 300, 13, 13, 100, 0},
    {"C_Ventilador_Forzado", 134, 320, 44, 15, 100, 0},
    {"Texto_Forzado", 134, 338, 50, 10, 100, 0},
    {"Aguja_Forzado", 206, 300, 19, 19, 100, 0},
    {"Rotulo_Primario", 174, 352, 0, 0, 100, 0},
    {"Ventilador_Primario", 156, 384, 13, 13, 100, 0},
    {"C_Ventilador_Primario", 134, 404, 44, 15, 100, 0},
    {"Texto_Primario", 134, 422, 50, 10, 100, 0},
    {"Aguja_Primario", 206, 384, 19, 19, 100, 0},
    // Emission figures.
    {"Rotulo_Polvo", 372, 304},
    {"Polvo", 372, 316},
    {"Rotulo_Potencia", 372, 336},
    {"Potencia_Maxima", 372, 348},
    {"Rotulo_SO2", 372, 368},
    {"SO2", 372, 380},
};

constexpr const Sitio& S(std::string_view nombre) {
    return Busca_Sitio(Sitios, nombre);
}

// The places of fan i (0, 1 forced; 2, 3 induced; 4, 5 primary), by its pair.
struct Lugar_Ventilador {
    const Sitio& rotulo;
    const Sitio& simbolo;
    const Sitio& boton;
    const Sitio& texto;
    const Sitio& aguja;
    int n; // index within the pair
};

constexpr Lugar_Ventilador Lugar(int i) {
    const int n = i % 2;
    if (i == 2 || i == 3) {
        return {S("Rotulo_Inducido"), S("Ventilador_Inducido"), S("C_Ventilador_Inducido"),
                S("Texto_Inducido"),  S("Aguja_Inducido"),      n};
    }
    if (i >= 4) {
        return {S("Rotulo_Primario"), S("Ventilador_Primario"), S("C_Ventilador_Primario"),
                S("Texto_Primario"),  S("Aguja_Primario"),      n};
    }
    return {S("Rotulo_Forzado"), S("Ventilador_Forzado"), S("C_Ventilador_Forzado"),
            S("Texto_Forzado"),  S("Aguja_Forzado"),      n};
}

} // namespace brasalia::ui::ventil
