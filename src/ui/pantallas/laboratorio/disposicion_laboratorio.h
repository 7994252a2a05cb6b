#pragma once
// Places of the water-laboratory screen, in pixels of its 522 x 434 picture area. Along
// the top the water comes in: the truck on the road, the raw-water tank, the fresh-water
// pumps, the clarifier and the three monovalve filters. Along the bottom it goes out:
// the filtered-water tank and pumps, the three demineraliser columns, the make-up tank
// and the effluent tank. Level bars use the interior rectangles given here, so the raw
// tank is 194 pixels high and the make-up tank 94.

#include "ui/kit/disposicion.h"

namespace brasalia::ui::laboratorio {

inline constexpr int Ancho = 522;
inline constexpr int Alto = 434;

// Pipe lines of the background.
inline constexpr int Linea_Carretera_Y = 236;  // the road the truck stands on
inline constexpr int Linea_Dulce_X = 150;      // raw tank to the fresh-water pumps
inline constexpr int Linea_Impulsion_Y = 128;  // fresh-water pumps' discharge
inline constexpr int Linea_Decantador_X = 222; // up to the clarifier
inline constexpr int Linea_Rebose_X = 296;     // the clarifier's overflow
inline constexpr int Linea_Subida_X = 304;     // clarified water up to the filters
inline constexpr int Linea_Decantada_Y = 18;   // clarified water along the filters
inline constexpr int Linea_Filtrada_Y = 214;   // filters down to the filtered tank
inline constexpr int Linea_Aspiracion_X = 240; // filtered tank to its pumps
inline constexpr int Linea_Columnas_Y = 282;   // filtered pumps to the columns
inline constexpr int Linea_Salida_Y = 390;     // the columns' outlet header
inline constexpr int Linea_Efluentes_Y = 428;  // drained water to the effluent tank
inline constexpr int Linea_Efluentes_X = 96;
inline constexpr int Desplaza_Camion = 0; // truck picture's left edge = position + this

inline constexpr Sitio Sitios[] = {
    // Water truck, its waits and its discharge button.
    {"Camion_Agua", Desplaza_Camion, 208, 64, 26},
    {"Espera_Camion_Agua", 4, 168},
    {"C_Descarga", 4, 182, 80, 16},
    // Raw-water tank.
    {"Titulo_Bruta", 80, 2},
    {"Tanque_Agua_Bruta", 94, 24, 40, 194},
    {"Valor_Bruta", 94, 222},
    // Fresh-water pumps.
    {"Titulo_Dulce", 156, 110},
    {"Bomba_Dulce", 168, 146, 8, 8, 0, 44},
    {"C_B_Dulce", 182, 138, 30, 16, 0, 44},
    {"Texto_B_Dulce", 160, 158, 56, 10, 0, 44},
    // Clarifier and the clarified water it overflows into.
    {"Titulo_Decantador", 230, 2},
    {"Decantador", 236, 28, 50, 52},
    {"Valor_Decantador", 242, 14},
    {"Titulo_Decantada", 232, 106},
    {"Agua_Decantada", 236, 126, 50, 36},
    {"Valor_Decantada", 236, 166},
    // Monovalve filters.
    {"Titulo_Filtros", 330, 2},
    {"Filtro_Monovalve", 320, 30, 24, 80, 70, 0},
    {"Valor_Filtro", 308, 114, 40, 10, 70, 0},
    {"C_Filt_Mono", 308, 128, 36, 16, 70, 0},
    {"Texto_Filtro", 308, 148, 40, 10, 70, 0},
    // Filtered-water tank and pumps.
    {"Titulo_Filtrada", 146, 240},
    {"Tanque_Agua_Filtrada", 160, 262, 50, 110},
    {"Valor_Filtrada", 160, 378},
    {"Bomba_Filtrada", 258, 318, 8, 8, 0, 44},
    {"C_B_Filtrada", 272, 310, 30, 16, 0, 44},
    {"Texto_B_Filtrada", 250, 330, 56, 10, 0, 44},
    {"Titulo_B_Filtrada", 246, 384},
    // Demineraliser columns and their button.
    {"Titulo_Desmineralizador", 322, 240},
    {"C_Desmineralizador", 322, 256, 120, 16},
    {"Columna", 334, 292, 18, 80, 44, 0},
    {"Texto_Columna", 322, 398, 44, 10, 44, 0},
    // Make-up tank of the water-steam cycle.
    {"Titulo_Reposicion", 452, 240},
    {"Tanque_Reposicion", 468, 262, 40, 94},
    {"Valor_Reposicion", 466, 362},
    // Effluent tank.
    {"Titulo_Efluentes", 14, 300},
    {"Tanque_Efluentes", 22, 322, 56, 60},
    {"Valor_Efluentes", 22, 388},
    // Make-up of the auxiliary cooling tank from the filtered water.
    {"Aporte_Refrig", 18, 408},
    {"Lampara_Aporte", 10, 413, 4, 4},
};

constexpr const Sitio& S(std::string_view nombre) {
    return Busca_Sitio(Sitios, nombre);
}

} // namespace brasalia::ui::laboratorio
