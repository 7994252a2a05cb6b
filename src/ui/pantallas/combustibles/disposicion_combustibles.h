#pragma once
// Places of the boiler and fuels screen, in pixels of its 522 x 434 picture area:
// fuel-oil supply on the left, the furnace with its 24 burners in the middle, the
// burner panel, fuel selector, draught and gas-oil supply on the right, the four coal
// mills along the bottom. Level bars use the interior rectangles given here, so their
// heights are the vessel heights H of the mimic (95, 49, 85, 48, 46, 41, 19).

#include "ui/kit/disposicion.h"

namespace brasalia::ui::combustibles {

inline constexpr int Ancho = 522;
inline constexpr int Alto = 434;

// Burners: group g (mill g) is a band of three burners on each furnace wall; burner
// j of a wall sits Paso_Mechero below the one before, each band Paso_Grupo below.
inline constexpr int Paso_Grupo = 52;
inline constexpr int Paso_Mechero = 14;

inline constexpr Sitio Sitios[] = {
    // Fuel-oil supply.
    {"Titulo_Fuel", 10, 4},
    {"Tanque_Fuel", 10, 20, 40, 95},
    {"Valor_Tanque_Fuel", 10, 119},
    {"Bomba_Fuel", 70, 30, 9, 9, 0, 42},
    {"C_B_Fuel", 84, 22, 30, 16, 0, 42},
    {"Texto_B_Fuel", 84, 40, 40, 10, 0, 42},
    {"Aguja_B_Fuel", 150, 32, 19, 19, 0, 42},
    {"Filtro_Fuel", 62, 96, 12, 22, 40, 0},
    {"C_Filtro_F", 56, 121, 24, 14, 40, 0},
    {"Texto_Filtro_F", 56, 136, 36, 10, 40, 0},
    {"Camion_Fuel", 0, 148, 64, 26},
    {"Espera_Camion_Fuel", 4, 180},
    {"C_Descarga_Fuel", 100, 178, 74, 15},
    {"Temp_Fuel", 8, 202},
    {"C_Cal_Vapor", 120, 200, 28, 15},
    {"Presion_Fuel", 8, 224},
    {"C_Pres_Fuel", 120, 222, 28, 15},
    // Furnace and burners.
    {"Calderin", 214, 4, 102, 16},
    {"Nivel_Calderin", 324, 3, 6, 19},
    {"Hogar", 206, 26, 118, 226},
    {"Paredes_Hogar", 220, 30, 91, 218},
    {"C_Mechero_Izq", 182, 38, 18, 12, 0, Paso_Mechero},
    {"C_Mechero_Der", 330, 38, 18, 12, 0, Paso_Mechero},
    {"Mechero_Izq", 216, 44, 4, 4, 0, Paso_Mechero},
    {"Mechero_Der", 314, 44, 4, 4, 0, Paso_Mechero},
    {"Letra_Grupo", 261, 60, 0, 0, 0, Paso_Grupo},
    // Burner panel, fuel selector, draught.
    {"P_Mechero", 352, 4, 104, 74},
    {"Llama_Panel", 378, 46, 10, 10},
    {"Rendimiento_Panel", 392, 41},
    {"C_Cortatiros", 410, 56, 34, 15},
    {"Option_Comb", 352, 84, 44, 14, 48, 0},
    {"Rotulo_Tiro", 352, 120},
    {"Tiro", 352, 130},
    {"C_Tiro", 420, 128, 28, 15},
    {"Desvio_Tiro", 384, 148, 0, 0},
    {"Soplando", 352, 156},
    {"Fugas", 486, 20, 10, 41},
    {"Rotulo_Fugas", 472, 8},
    // Gas-oil supply.
    {"Titulo_Gasoil", 472, 80},
    {"Tanque_Gasoil", 474, 96, 40, 49},
    {"Valor_Tanque_Gasoil", 474, 148},
    {"Bomba_Gasoil", 364, 180, 9, 9, 0, 36},
    {"C_B_Gasoil", 378, 172, 30, 16, 0, 36},
    {"Texto_B_Gasoil", 378, 189, 40, 10, 0, 36},
    {"Aguja_B_Gasoil", 424, 180, 19, 19, 0, 36},
    {"Camion_Gasoil", 0, 234, 64, 26},
    {"Espera_Camion_Gasoil", 450, 166},
    {"C_Descarga_Gasoil", 450, 180, 66, 14},
    // Coal mills A..D, one column each.
    {"Tolva", 8, 272, 22, 85, 130, 0},
    {"Valor_Tolva", 8, 258, 22, 10, 130, 0},
    {"Molino", 80, 292, 14, 14, 130, 0},
    {"Nivel_Molino", 36, 300, 12, 48, 130, 0},
    {"Temp_Alimentador", 52, 302, 8, 46, 130, 0},
    {"Aguja_Molino", 106, 334, 19, 19, 130, 0},
    {"C_Molino", 8, 380, 26, 16, 130, 0},
    {"C_Aliment", 38, 380, 30, 16, 130, 0},
    {"C_Reg_AP", 72, 380, 30, 16, 130, 0},
    {"Texto_Molino", 4, 400, 40, 10, 130, 0},
    {"Paradas_Molino", 46, 399, 40, 12, 130, 0},
    {"Marcha_Molino", 88, 399, 38, 12, 130, 0},
    {"Rotulos_Molino", 38, 368, 0, 0, 130, 0},
};

constexpr const Sitio& S(std::string_view nombre) {
    return Busca_Sitio(Sitios, nombre);
}

} // namespace brasalia::ui::combustibles
