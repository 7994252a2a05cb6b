#pragma once
// Places of the desulphurisation screen, in pixels of its 522 x 434 picture area: the
// gas through the heat exchanger into the absorber and on to the stack along the top;
// the oxidation air on the left; the recirculation and gypsum pumps right of the
// absorber with the gypsum silo and its truck; along the bottom the limestone truck,
// hopper, elevator, silo, grinding and slurry tanks and the limestone pumps.

#include "ui/kit/disposicion.h"

namespace brasalia::ui::desulfuradora {

inline constexpr int Ancho = 522;
inline constexpr int Alto = 434;

inline constexpr Sitio Sitios[] = {
    {"Titulo", 4, 2},
    // Emissions, left of the stack.
    {"Polvo", 330, 2},
    {"Emisiones", 330, 16},
    {"SO2", 330, 30},
    {"Chimenea", 486, 8, 26, 150},
    {"Conducto_Salida", 276, 70, 210, 0},
    // Gas in, through the exchanger, into the absorber.
    {"Entrada_Gases", 4, 56, 44, 28},
    {"Intercambiador", 52, 50, 70, 40},
    {"Motor_Intercambiador", 54, 96, 26, 14, 40, 0},
    {"Aguja_Intercambiador", 67, 126, 10, 10, 40, 0},
    {"C_Intercambia", 50, 140, 36, 14, 40, 0},
    {"Texto_Intercambiador", 50, 156, 0, 0, 40, 0},
    // The absorber: its sump is the lower half of the tower.
    {"Absorbedor", 200, 40, 76, 220},
    {"Pozo", 201, 150, 74, 109},
    {"Valor_Pozo", 206, 152},
    {"Agitador", 238, 246},
    {"Ducha", 200, 62, 0, 0, 0, 20},
    {"Agua", 168, 18},
    {"C_Mando_Agua", 210, 16, 30, 14},
    {"Valor_Agua", 244, 18},
    // Oxidation air blowers.
    {"Soplante", 30, 190, 10, 10, 0, 34},
    {"C_Oxida", 46, 183, 40, 14, 0, 34},
    {"Texto_Soplante", 90, 185, 0, 0, 0, 34},
    {"Aire", 170, 240},
    // Recirculation pumps up to the spray headers.
    {"Bomba_Recir", 306, 180, 9, 9, 0, 34},
    {"Aguja_Recir", 336, 180, 9, 9, 0, 34},
    {"C_B_Recir", 350, 173, 40, 14, 0, 34},
    {"Texto_Recir", 394, 175, 0, 0, 0, 34},
    // Gypsum pumps to the gypsum silo.
    {"Bomba_Yeso", 306, 262, 9, 9, 0, 34},
    {"C_B_Yeso", 350, 255, 40, 14, 0, 34},
    {"Texto_Yeso", 394, 257, 0, 0, 0, 34},
    {"Densidad", 300, 318},
    {"Silo_Yeso", 450, 232, 40, 96},
    {"Valor_Silo_Yeso", 450, 214, 40, 12},
    {"Carretera_Yeso", 400, 380, 122, 2},
    {"Camion_Yeso", 0, 354},
    {"Espera_Yeso", 404, 386},
    {"Carga_Yeso", 470, 386},
    {"C_Descarga_Cuba", 404, 402, 114, 15},
    // Limestone truck, hopper and elevators.
    {"Camion_Caliza", 0, 376},
    {"Carretera_Caliza", 0, 402, 104, 2},
    {"Espera_Caliza", 4, 360},
    {"C_Descarga", 4, 414, 92, 15},
    {"Tolva", 72, 376, 26, 22},
    {"Nivel_Tolva", 75, 378, 20, 12},
    {"Elevador", 100, 240, 12, 160},
    {"Motor_Elevador", 12, 280, 0, 0, 0, 30},
    {"C_Eleva_Caliza", 20, 273, 44, 14, 0, 30},
    {"Texto_Elevador", 20, 289, 0, 0, 0, 30},
    // Limestone silo, belt, mills.
    {"Silo_Caliza", 122, 252, 38, 66},
    {"Valor_Silo_Caliza", 122, 234, 38, 12},
    {"Cinta_Molienda", 124, 346, 56, 8},
    {"Molino", 194, 350, 10, 10, 0, 32},
    {"C_Molienda", 208, 343, 36, 14, 0, 32},
    {"Texto_Molino", 208, 359, 0, 0, 0, 32},
    // Grinding tank and slurry tank with their settings.
    {"Tanque_Molienda", 252, 350, 24, 48},
    {"Rotulo_Molienda", 246, 336},
    {"C_Tanque_Molienda", 248, 403, 30, 14},
    {"Valor_Caudal", 248, 419},
    {"Tanque_Caliza", 296, 350, 24, 48},
    {"Rotulo_Caliza", 292, 336},
    {"C_Mezcla", 292, 403, 30, 14},
    {"Valor_Mezcla", 292, 419},
    {"Bomba_Caliza", 340, 370, 8, 8, 0, 30},
    {"C_B_Caliza", 354, 363, 36, 14, 0, 30},
    {"Texto_Caliza", 354, 378, 0, 0, 0, 30},
};

constexpr const Sitio& S(std::string_view nombre) {
    return Busca_Sitio(Sitios, nombre);
}

} // namespace brasalia::ui::desulfuradora
