#pragma once
// Places of the steam and extractions screen, in pixels of its 522 x 434 picture area:
// drum, turbine bodies, generator and the bypasses along the top; ejectors, condenser
// and the coupling button across the middle; the heater train with its extraction
// valves and drains below, and the generator's hydrogen and stator water on the right.
// Heater level bars are 60 pixels high; the stator water tank's 12.

#include "ui/kit/disposicion.h"

namespace brasalia::ui::vapor {

inline constexpr int Ancho = 522;
inline constexpr int Alto = 434;

inline constexpr int Linea_Vapor_Y = 43;         // main steam from the drum
inline constexpr int Linea_Eje_Y = 56;           // the turbine shaft
inline constexpr int Linea_Extracciones_Y = 222; // extraction steam header
inline constexpr int Linea_Subida_X = 314;       // extraction steam down from the turbine
inline constexpr int Columna = 82;               // width of a heater's column

inline constexpr Sitio Sitios[] = {
    // Drum, turbine bodies and generator.
    {"Titulo_Calderin", 4, 16},
    {"Calderin", 8, 34, 50, 18},
    {"Rotulo_Presion", 4, 60},
    {"Presion", 4, 72},
    {"C_Vap_AP", 60, 64, 36, 15},
    {"Cuerpo_AP", 104, 28, 44, 56},
    {"Titulo_AP", 114, 2},
    {"Cuerpo_MP", 164, 24, 54, 64},
    {"Titulo_MP", 180, 2},
    {"C_Vap_MP", 150, 94, 36, 15},
    {"Cuenta_MP", 112, 96},
    {"Cuerpo_BP", 234, 20, 70, 72},
    {"Titulo_BP", 262, 2},
    {"Alternador", 322, 32, 64, 48},
    {"Titulo_Alternador", 318, 16},
    {"C_Acoplar", 404, 38, 110, 24},
    {"Cuenta_Acoplar", 404, 68},
    // Bypasses: HP, start-up and LP, each an arrow from one place to the other.
    {"ByPass_AP_Desde", 82, 47},
    {"ByPass_AP_Hasta", 146, 108},
    {"ByPass_AR_Desde", 34, 55},
    {"ByPass_AR_Hasta", 236, 134},
    {"ByPass_B_Desde", 212, 92},
    {"ByPass_B_Hasta", 236, 120},
    {"Rotulo_ByPass_AP", 84, 111},
    {"Rotulo_ByPass_AR", 44, 137},
    {"Rotulo_ByPass_B", 160, 122},
    // Condenser and vacuum.
    {"Condensador", 240, 112, 60, 28},
    {"Rotulo_Vacio", 240, 148},
    {"Vacio", 276, 148},
    // Ejectors: start-up and service.
    {"Titulo_Eyectores", 4, 146},
    {"Eyector_Arranque", 18, 172, 10, 10},
    {"C_Eyect_Arr", 32, 164, 66, 15},
    {"Eyector", 124, 172, 10, 10, 0, 24},
    {"C_Eyect_VAP", 138, 164, 44, 15, 0, 24},
    {"Texto_Eyect", 186, 167, 40, 10, 0, 24},
    // Heater train: LP1, LP2, deaerator, HP1, HP2 in columns.
    {"Titulo_Calentador", 6, 230, 0, 0, Columna, 0},
    {"Valvula_Extraccion", 18, 252, 12, 12, Columna, 0},
    {"C_Cal_VAP", 30, 245, 44, 15, Columna, 0},
    {"Lampara_Calentador", 18, 268, 4, 4, Columna, 0},
    {"Calentador", 8, 282, 20, 60, Columna, 0},
    {"Valor_Calentador", 36, 284, 40, 10, Columna, 0},
    {"Texto_Calentador", 36, 296, 40, 10, Columna, 0},
    {"V_Drena", 36, 310, 28, 15, Columna, 0},
    {"Valor_Drena", 36, 328, 40, 10, Columna, 0},
    {"Temperatura", 6, 356, 70, 10, Columna, 0},
    {"Desgasificador", 176, 288, 60, 26},
    // Generator's hydrogen, its cooler and the stator water tank.
    {"Titulo_H2", 420, 146},
    {"Presion_H2", 470, 162, 44, 12},
    {"Temp_H2", 470, 178, 44, 12},
    {"C_Temp_H2", 420, 212, 28, 15},
    {"Consigna_H2", 452, 215},
    {"Titulo_AE", 420, 236},
    {"Tanque_AE", 424, 252, 10, 12},
    {"Nivel_AE", 470, 252, 44, 12},
    {"Presion_AE", 470, 268, 44, 12},
    // Readings.
    {"Caudal_Vapor", 6, 396},
    {"Temp_Economizador", 180, 396},
};

constexpr const Sitio& S(std::string_view nombre) {
    return Busca_Sitio(Sitios, nombre);
}

} // namespace brasalia::ui::vapor
