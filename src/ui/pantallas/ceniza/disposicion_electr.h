#pragma once
// Places of the precipitator and ash screen, in pixels of its 522 x 434 picture area:
// the eight fields along the top with the stack and the emission values on the right,
// the sixteen hoppers under them feeding the two loop collectors, the three
// extractors with the loop controls, and along the bottom the vacuum traces, the
// compressors and vessel of the cement works' transfer, the ash silo and its truck.
// Level bars use the interior rectangles given here, so their heights are the vessel
// heights H of the mimic (hoppers 28, vessel 40, silo 110).

#include "ui/kit/disposicion.h"

namespace brasalia::ui::electr {

inline constexpr int Ancho = 522;
inline constexpr int Alto = 434;

inline constexpr Sitio Sitios[] = {
    // Precipitator: field k at x 44 + 46 k.
    {"Titulo", 4, 2},
    {"Entrada_Gases", 4, 32, 40, 36},
    {"Campo", 44, 18, 46, 64, 46, 0},
    {"Rotulo_Campo", 48, 20, 0, 0, 46, 0},
    {"Aguja_Campo", 67, 58, 15, 15, 46, 0},
    {"C_S_Campo", 52, 86, 30, 14, 46, 0},
    {"Texto_Campo", 48, 102, 40, 10, 46, 0},
    {"Salida_Gases", 412, 32, 42, 36},
    {"Chimenea", 454, 2, 26, 110},
    // Emissions, right of the hoppers.
    {"Polvo", 416, 118},
    {"Emisiones", 416, 134},
    {"SO2", 416, 150},
    // Hopper h at x 46 + 23 h; level inside the straight part.
    {"Tolva", 46, 116, 19, 42, 23, 0},
    {"Nivel_Tolva", 48, 118, 15, 28, 23, 0},
    {"Valvula_Tolva", 55, 164, 0, 0, 23, 0},
    {"Numero_Tolva", 58, 169, 0, 0, 23, 0},
    {"Colector_A", 55, 186, 69, 0},
    {"Colector_B", 147, 186, 253, 0},
    {"Flecha_A", 90, 186},
    {"Flecha_B", 181, 186, 0, 0, 92, 0},
    // Extractors 1, 2 (the spare) and 3.
    {"Extractor", 90, 222, 11, 11, 110, 0},
    {"Aguja_Extractor", 52, 222, 15, 15, 110, 0},
    {"C_EXTR_CENIZA", 60, 238, 46, 14, 110, 0},
    {"Texto_Extractor", 60, 254, 46, 10, 110, 0},
    {"Colector_Silo", 110, 270, 288, 0},
    // Loop controls.
    {"Bucle_A", 6, 276},
    {"Tolva_A", 56, 276},
    {"C_Bucle_A", 6, 290, 60, 15},
    {"C_Indice_A", 70, 290, 84, 15},
    {"C_Extr_2", 160, 290, 80, 15},
    {"Bucle_B", 248, 276},
    {"Tolva_B", 298, 276},
    {"C_Bucle_B", 248, 290, 60, 15},
    {"C_Indice_B", 312, 290, 84, 15},
    {"Option_B_Tipo", 248, 307, 72, 15, 76, 0},
    // Vacuum traces of extractors 1..3.
    {"Vacio", 6, 340, 102, 28, 0, 31},
    // Transfer to the cement works.
    {"Bombeando", 120, 338},
    {"Compresor", 140, 366, 9, 9, 0, 38},
    {"C_Compresor", 156, 359, 50, 14, 0, 38},
    {"Aguja_Compresor", 226, 366, 12, 12, 0, 38},
    {"Texto_Compresor", 250, 361, 40, 10, 0, 38},
    {"Cuba", 302, 352, 26, 40},
    {"Valor_Cuba", 334, 376},
    {"Flecha_Llena", 360, 334},
    {"Flecha_Vacia", 360, 362},
    {"Cementos", 334, 344},
    {"C_Permiso_Descarga", 330, 398, 56, 14},
    // Ash silo and truck.
    {"Silo", 400, 212, 48, 110},
    {"Valor_Silo", 403, 214, 42, 12},
    {"Camion", 0, 344, 64, 26},
    {"Carretera", 388, 374, 134, 2},
    {"Espera_Camion", 392, 380},
    {"Carga_Camion", 460, 380},
    {"C_Descarga_Cuba", 392, 396, 110, 15},
};

constexpr const Sitio& S(std::string_view nombre) {
    return Busca_Sitio(Sitios, nombre);
}

} // namespace brasalia::ui::electr
