#pragma once
// Places of the condensate and feedwater screen, in pixels of its 522 x 434 picture
// area: make-up tank, deaerator and drum along the top; condenser, ejectors, LP heaters
// and feed pumps across the middle; condensate pumps, the condensate main and the HP
// heaters below. Level bars use the interior rectangles given here, so their heights
// are the vessel heights H of the mimic (94, 62, 46, 78, 96, 40, 20). The pipes run
// along the lines named Linea_*.

#include "ui/kit/disposicion.h"

namespace brasalia::ui::aguas {

inline constexpr int Ancho = 522;
inline constexpr int Alto = 434;

// Pipe lines of the background.
inline constexpr int Linea_Reposicion_X = 134; // make-up pumps down to the condenser
inline constexpr int Linea_Llenado_Y = 108;    // make-up header to deaerator and drum
inline constexpr int Linea_Colector_X = 136;   // condensate pumps' discharge
inline constexpr int Linea_Principal_Y = 290;  // condensate main to the deaerator
inline constexpr int Linea_Retorno_X = 172;    // return to the make-up tank
inline constexpr int Linea_Eyectores_X = 184;
inline constexpr int Linea_Subida_X = 376;       // condensate main up to the deaerator
inline constexpr int Linea_Aspiracion_X = 392;   // deaerator down to the feed pumps
inline constexpr int Linea_Impulsion_Y = 158;    // feed pumps' discharge
inline constexpr int Linea_Calentadores_Y = 304; // feedwater into the HP heaters

inline constexpr Sitio Sitios[] = {
    // Make-up tank and pumps.
    {"Titulo_Reposicion", 4, 2},
    {"Tanque_Reposicion", 14, 24, 40, 94},
    {"Valor_Reposicion", 12, 124},
    {"Bomba_Reposicion", 78, 46, 8, 8, 0, 40},
    {"C_B_Reposicion", 92, 40, 30, 16, 0, 40},
    {"Texto_B_Reposicion", 92, 58, 40, 10, 0, 40},
    // Make-up valve into the condenser.
    {"Valvula_Aporta", Linea_Reposicion_X, 124, 12, 12},
    {"C_V_Aporta", 140, 116, 26, 15},
    {"Valor_Aporta", 130, 119},
    {"Rotulo_Aporta", 90, 133},
    // Return of excess condensate to the make-up tank.
    {"Valvula_Retorno", Linea_Retorno_X, 60, 12, 12},
    {"C_V_Ret_Rep", 180, 52, 28, 15},
    {"Valor_Retorno", 212, 55},
    {"Rotulo_Retorno", 180, 40},
    // Deaerator and its fill valve.
    {"Titulo_Desgasificador", 262, 2},
    {"Desgasificador", 250, 20, 110, 46},
    {"Valor_Desgasificador", 300, 76},
    {"Valvula_Desga", 256, 94, 12, 12},
    {"C_V_Desga", 262, 88, 52, 15},
    // Drum gauge and its fill valve.
    {"Titulo_Calderin", 430, 2},
    {"Nivel_Calderin", 494, 18, 14, 40},
    {"Valor_Calderin", 440, 30, 40, 13},
    {"Valvula_Calde", 501, 86, 12, 12},
    {"C_V_Calde", 410, 84, 52, 15},
    // Condenser.
    {"Titulo_Condensador", 4, 144},
    {"Condensador", 14, 162, 80, 62},
    {"Valor_Condensador", 100, 186},
    // Ejectors.
    {"Titulo_Eyectores", 180, 144},
    {"Eyector", 200, 172, 10, 10, 0, 40},
    {"C_Eyect", 214, 164, 30, 16, 0, 40},
    {"Texto_Eyect", 214, 182, 38, 10, 0, 40},
    // LP heaters.
    {"Titulo_Cal_BP", 256, 144},
    {"Lampara_Cal_BP", 267, 166, 4, 4, 56, 0},
    {"Cal_BP", 256, 178, 22, 78, 56, 0},
    {"C_Cal_BP", 282, 178, 26, 16, 56, 0},
    {"Valor_Cal_BP", 282, 198, 26, 10, 56, 0},
    {"Texto_Cal_BP", 282, 210, 30, 10, 56, 0},
    // Feed pumps: pump, button, speed bar and its mark, "+/-", readings and needle.
    {"Titulo_Alimentacion", 400, 144},
    {"Bomba_Alimenta", 404, 176, 8, 8, 0, 58},
    {"C_B_Alimenta", 416, 168, 30, 16, 0, 58},
    {"Velocidad", 452, 164, 8, 20, 0, 58},
    {"Marca_Velocidad", 461, 164, 3, 20, 0, 58},
    {"C_regula_B_Al", 468, 168, 28, 16, 0, 58},
    {"Valor_Velocidad", 416, 188, 60, 10, 0, 58},
    {"Temp_Aceite", 416, 200, 60, 10, 0, 58},
    {"Texto_B_Alimenta", 416, 212, 60, 10, 0, 58},
    {"Aguja_B_Alimenta", 500, 208, 15, 15, 0, 58},
    // Condensate pumps and valve.
    {"Titulo_Condensado", 40, 238},
    {"Bomba_Condensado", 24, 266, 8, 8, 0, 54},
    {"C_B_Condensado", 40, 262, 30, 16, 0, 54},
    {"Texto_B_Condensado", 40, 280, 44, 10, 0, 54},
    {"Aguja_B_Condensado", 104, 276, 14, 14, 0, 54},
    {"Valvula_Cond", 146, Linea_Principal_Y, 12, 12},
    {"C_V_Cond", 140, 298, 28, 15},
    {"Valor_Cond", 172, 301},
    // Readings of the cycle.
    {"Rotulo_Lecturas", 186, 326},
    {"Consigna", 332, 342},
    {"Caudal_Alimentacion", 332, 356},
    {"Caudal_Condensado", 332, 370},
    // HP heaters.
    {"Titulo_Cal_AP", 398, 286},
    {"Lampara_Cal_AP", 413, 314, 4, 4, 62, 0},
    {"Cal_AP", 402, 326, 22, 96, 62, 0},
    {"C_Cal_AP", 428, 326, 30, 16, 62, 0},
    {"Valor_Cal_AP", 428, 346, 30, 10, 62, 0},
    {"Texto_Cal_AP", 428, 358, 30, 10, 62, 0},
};

constexpr const Sitio& S(std::string_view nombre) {
    return Busca_Sitio(Sitios, nombre);
}

} // namespace brasalia::ui::aguas
