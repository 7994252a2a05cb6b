#pragma once
// Places of the cooling screen, in pixels of its 522 x 434 picture area. Above, the
// circulating water from the sea: the intake with its tide, the two travelling
// screens, the two circulating pumps, the three washable filters and the condenser.
// Below, the booster pumps, the coolers of the feedwater pumps, turbine oil and
// stator water with their valves, and the closed auxiliary circuit. The intake bars
// are 46 pixels high, the vessel height of the tide.

#include "ui/kit/disposicion.h"

namespace brasalia::ui::refrigeracion {

inline constexpr int Ancho = 522;
inline constexpr int Alto = 434;

// The two rows of the circulating water, one per screen and pump.
inline constexpr int Paso_Fila = 74;
// The feed-pump coolers stand in two rows, one per pump.
inline constexpr int Paso_Fila_BAA = 34;
// Top of the lower half.
inline constexpr int Linea_Auxiliar = 196;

inline constexpr Sitio Sitios[] = {
    // Circulating water: each row runs along its line from its intake channel
    // through its screen and its pump to the riser.
    {"Titulo_Circulacion", 6, 3},
    {"Linea_Fila", 0, 60, 0, 0, 0, Paso_Fila},
    {"Toma", 12, 38, 36, 46, 0, Paso_Fila},
    {"Placa_Marea", 4, 166, 104, 28},
    {"Texto_Marea", 8, 168},
    {"Cuenta_Marea", 8, 181},
    {"Rotulo_Rejillas", 62, 14},
    {"Rejilla", 78, 60, 12, 12, 0, Paso_Fila},
    {"C_Rejilla", 64, 30, 30, 16, 0, Paso_Fila},
    {"Texto_Rejilla", 98, 34, 44, 10, 0, Paso_Fila},
    {"Aguja_Rejilla", 128, 82, 19, 19, 0, Paso_Fila},
    {"Rotulo_Bombas", 182, 14},
    {"Bomba_Circulacion", 198, 60, 12, 12, 0, Paso_Fila},
    {"C_B_Refrig_Prin", 184, 30, 30, 16, 0, Paso_Fila},
    {"Texto_B_Refrig_Prin", 218, 34, 44, 10, 0, Paso_Fila},
    {"Aguja_B_Refrig_Prin", 248, 82, 19, 19, 0, Paso_Fila},
    {"Subida", 294, 22},
    {"Filtro_Circ", 306, 34, 22, 50, 42, 0},
    {"Marca_Sucio", 317, 28, 0, 0, 42, 0},
    {"Colector_Bajo", 0, 90},
    {"C_V_Limp", 302, 96, 30, 14, 42, 0},
    {"C_Filtro", 302, 116, 58, 14},
    {"C_V_Doble", 364, 116, 46, 14},
    {"Aguja_Filtro", 466, 48, 19, 19},
    {"Rotulo_Filtro", 444, 72},
    {"Condensador", 416, 140, 98, 40},
    {"Rotulo_Caudal", 302, 142},
    {"Caudal", 302, 156},
    // Booster pumps.
    {"Titulo_Refuerzo", 6, Linea_Auxiliar + 4},
    {"Bomba_Refuerzo", 20, 236, 9, 9, 0, 44},
    {"C_B_Booster", 34, 228, 30, 16, 0, 44},
    {"Texto_Booster", 34, 246, 44, 10, 0, 44},
    {"Colector_Refuerzo", 96, 214, 0, 200},
    // Coolers of the feedwater pumps' oil, the turbine oil and the stator water.
    {"Titulo_BAA", 112, Linea_Auxiliar + 4},
    {"C_R_BAA", 112, 216, 40, 14, 46, 0},
    {"Texto_R_BAA", 112, 231, 44, 10, 46, 0},
    {"Rotulo_Aceite_BAA", 208, 218, 0, 0, 0, Paso_Fila_BAA},
    {"Aceite_BAA", 276, 218, 0, 0, 0, Paso_Fila_BAA},
    {"Titulo_AT", 112, 284},
    {"C_R_AT", 112, 298, 40, 14, 46, 0},
    {"Texto_R_AT", 112, 313, 44, 10, 46, 0},
    {"Temp_AT", 208, 300},
    {"Valvula_AT", 268, 297, 58, 14},
    {"Titulo_AE", 112, 328},
    {"C_R_AE", 112, 342, 40, 14, 46, 0},
    {"Texto_R_AE", 112, 357, 44, 10, 46, 0},
    {"Temp_AE", 208, 344},
    {"Valvula_AE", 268, 341, 58, 14},
    {"Titulo_H2", 112, 372},
    {"Temp_H2", 208, 388},
    {"Valvula_H2", 268, 385, 58, 14},
    // Auxiliary cooling.
    {"Titulo_Aux", 340, Linea_Auxiliar + 4},
    {"Tanque_Aux", 346, 232, 28, 56},
    {"Valor_Tanque_Aux", 342, 298},
    {"C_VAF_RA", 386, 216, 56, 14},
    {"Valvula_Aporte", 452, 223, 0, 0},
    {"Bomba_RAUX", 400, 256, 9, 9, 0, 34},
    {"C_B_RAUX", 414, 248, 30, 16, 0, 34},
    {"Texto_RAUX", 448, 252, 44, 10, 0, 34},
    {"C_F_Aux", 386, 330, 40, 14, 46, 0},
    {"Texto_F_Aux", 386, 345, 44, 10, 46, 0},
    {"Rotulo_Temp_Aux", 342, 372},
    {"Temp_Aux", 446, 372},
};

constexpr const Sitio& S(std::string_view nombre) {
    return Busca_Sitio(Sitios, nombre);
}

// Feed-pump cooler q: pump q / 2's row, the first or second of its pair.
inline QRect Caja_BAA(std::string_view nombre, int q) {
    return S(nombre).Caja(q % 2).translated(0, (q / 2) * Paso_Fila_BAA);
}

} // namespace brasalia::ui::refrigeracion
