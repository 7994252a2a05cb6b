#pragma once
// Places of the turbine and generator screen, in pixels of its 522 x 434 picture area:
// the seal oil top left, the generator in the middle, the hydrogen bottles and their
// truck top right, the turbine oil bottom left and the stator water bottom right.
// Level bars use the interior rectangles given here.

#include "ui/kit/disposicion.h"

namespace brasalia::ui::alterna {

inline constexpr int Ancho = 522;
inline constexpr int Alto = 434;

inline constexpr Sitio Sitios[] = {
    // Seal oil: air side, hydrogen side and the vacuum pump.
    {"Titulo_Cierres", 6, 4},
    {"Rotulo_Aire", 10, 16},
    {"Bomba_Aire", 22, 54, 9, 9, 0, 50},
    {"C_B_Aceite_Aire", 36, 46, 30, 16, 0, 50},
    {"Texto_B_Aire", 36, 64, 44, 10, 0, 50},
    {"Aguja_B_Aire", 100, 56, 19, 19, 0, 50},
    {"Rotulo_H2", 134, 16},
    {"Bomba_H2", 144, 54, 9, 9, 0, 50},
    {"C_B_Aceite_H2", 158, 46, 30, 16, 0, 50},
    {"Texto_B_H2", 158, 64, 44, 10, 0, 50},
    {"Rotulo_Vacio", 134, 126},
    {"Bomba_Vacio", 144, 154, 9, 9},
    {"C_B_Aceite_Vacio", 158, 146, 30, 16},
    {"Texto_B_Vacio", 158, 164, 44, 10},
    {"Colector_Cierres", 206, 28, 0, 0},
    // The generator and its hydrogen.
    {"Titulo_Alternador", 226, 4},
    {"Alternador", 230, 48, 130, 56},
    {"C_VP_TAL", 314, 14, 40, 14},
    {"Presion_H2", 226, 114, 84, 13},
    {"Temp_H2", 314, 114, 50, 13},
    // Hydrogen bottles and their truck.
    {"Titulo_Hidrogeno", 424, 4},
    {"Botellas", 430, 20, 84, 42},
    {"Valor_Botellas", 448, 66, 48, 13},
    {"C_VH2_TAL", 378, 62, 28, 14},
    {"Camion_H2", 0, 94, 64, 26},
    {"Espera_Camion_H2", 426, 126},
    {"C_Descarga_H2", 426, 140, 74, 15},
    // Turbine oil.
    {"Titulo_Aceite", 6, 190},
    {"Filtro_AT", 22, 214, 12, 24, 48, 0},
    {"C_F_AT", 16, 242, 24, 14, 48, 0},
    {"Texto_F_AT", 16, 258, 44, 10, 48, 0},
    {"Presion_AT", 114, 212, 80, 13},
    {"Temp_AT", 114, 244, 80, 13},
    {"C_Temp_AT", 114, 276, 28, 15},
    {"Consigna_AT", 148, 278},
    // Stator water: pumps, filters, tank and its valves.
    {"Titulo_Estator", 216, 190},
    {"Bomba_AE", 236, 226, 9, 9, 0, 50},
    {"C_B_AE", 250, 218, 30, 16, 0, 50},
    {"Texto_B_AE", 250, 236, 44, 10, 0, 50},
    {"Aguja_B_AE", 310, 228, 19, 19, 0, 50},
    {"Filtro_AE", 236, 314, 12, 24, 48, 0},
    {"C_F_AE", 230, 342, 24, 14, 48, 0},
    {"Texto_F_AE", 230, 358, 44, 10, 48, 0},
    {"Presion_AE", 334, 312, 80, 13},
    {"Temp_AE", 334, 344, 80, 13},
    {"C_Temp_AE", 334, 376, 28, 15},
    {"Consigna_AE", 368, 378},
    {"Tanque_AE", 444, 232, 40, 60},
    {"C_VAC_AE", 392, 239, 36, 14},
    {"C_VH2_TAQ", 502, 178, 20, 14},
    {"C_VP_TAQ", 444, 203, 40, 14},
    {"C_VP_AE", 444, 302, 40, 14},
    {"Reposicion", 380, 226},
    {"Subida_AE", 356, 0},
    {"Valor_Tanque_AE", 490, 262, 32, 13},
    {"Presion_Tanque_AE", 420, 340, 84, 13},
};

constexpr const Sitio& S(std::string_view nombre) {
    return Busca_Sitio(Sitios, nombre);
}

} // namespace brasalia::ui::alterna
