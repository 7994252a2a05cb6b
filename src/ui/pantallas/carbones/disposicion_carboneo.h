#pragma once
// Places of the coal yard screen, in pixels of its 522 x 434 picture area. The
// reception is along the top: the train's track, its hopper and CT; the trucks' road
// and hopper on the right; C1, C2 and C3 with the pile and the bucket wheel below
// them. C4 to C8 climb down to C9, which runs over the four mill bunkers with the
// tripper. The tripper controls sit bottom left, the yard's modes on the right.

#include "ui/kit/disposicion.h"

#include <array>

namespace brasalia::ui::carboneo {

inline constexpr int Ancho = 522;
inline constexpr int Alto = 434;

// The train picture: its locomotive, then wagon 19 first and wagon 0 last, one every
// Paso_Vagon pixels; wagon k stands over the hopper (Tolva_Tren) when the train's left
// edge is at 42 k - 528.
inline constexpr int Locomotora = 44;
inline constexpr int Paso_Vagon = 42;
// The tripper stands over bunker A at position 23: its x is Origen_Tripper + position.
inline constexpr int Origen_Tripper = 178;

inline constexpr Sitio Sitios[] = {
    // The train and its hopper.
    {"Tren", 0, 4, Locomotora + 20 * Paso_Vagon, 22},
    {"Via", 0, 27, Ancho, 2},
    {"Tolva_Tren", 318, 30, 32, 12},
    {"Cinta_CT", 330, 44, 9, 50},
    {"Flecha_CT", 334, 80},
    {"C_CT", 342, 60, 26, 14},
    {"Senal_Tren", 226, 36},
    {"C_Descarga_T", 236, 34, 74, 15},
    {"Espera_Tren", 236, 52},
    {"Pedido", 8, 36},
    {"Espera_Pedido", 8, 48},
    // The trucks and their hopper.
    {"Camion", 0, 44, 64, 26},
    {"Carretera", 372, 71, Ancho - 372, 2},
    {"Tolva_Camion", 478, 74, 30, 16},
    {"Senal_Camion", 374, 50},
    {"Espera_Camion", 384, 48},
    {"C_Descarga_C", 384, 78, 74, 15},
    // C1, C2, C3 and their towers.
    {"Cinta_C1", 290, 96, 222, 9},
    {"Torre_1", 272, 90, 16, 22},
    {"Cinta_C2", 152, 96, 118, 9},
    {"Torre_2", 134, 90, 16, 22},
    {"Cinta_C3", 8, 96, 124, 9},
    // The pile and the bucket wheel on C3.
    {"Pila", 8, 112, 124, 84},
    {"Valor_Pila", 8, 200},
    {"Torre_Rotopala", 96, 96},
    {"Rueda", 56, 128, 11, 11},
    // C4 to C9 and their towers.
    {"Cinta_C4", 274, 114, 9, 48},
    {"Torre_3", 270, 163, 16, 16},
    {"Cinta_C5", 152, 167, 116, 9},
    {"Torre_4", 134, 163, 16, 16},
    {"Cinta_C6", 138, 181, 9, 34},
    {"Torre_5", 134, 216, 16, 16},
    {"Cinta_C7", 26, 220, 106, 9},
    {"Torre_6", 8, 216, 16, 16},
    {"Cinta_C8", 12, 234, 9, 28},
    {"Torre_7", 8, 263, 16, 16},
    {"Cinta_C9", 26, 267, 486, 9},
    // The conveyors' buttons.
    {"Boton_C1", 296, 108, 26, 14},
    {"Boton_C2", 196, 108, 26, 14},
    {"Boton_C3", 8, 80, 26, 14},
    {"Boton_C4", 288, 128, 26, 14},
    {"Boton_C5", 196, 150, 26, 14},
    {"Boton_C6", 152, 190, 26, 14},
    {"Boton_C7", 100, 203, 26, 14},
    {"Boton_C8", 26, 241, 26, 14},
    {"Boton_C9", 60, 250, 26, 14},
    // The tripper over C9 and the bunkers below it.
    {"Tripper", Origen_Tripper, 271, 0, 25},
    {"Texto_Tripper", Origen_Tripper - 14, 252},
    {"Tolva", 183, 296, 36, 80, 89, 0},
    {"Valor_Tolva", 195, 388, 0, 0, 89, 0},
    {"C_Molino_Llenar", 183, 402, 36, 16, 89, 0},
    // The tripper's controls.
    {"Titulo_Tripper", 8, 284},
    {"Op_Tripper", 8, 296, 164, 15, 0, 17},
    {"C_Tripper_I", 8, 334, 30, 16},
    {"C_Tripper_Parar", 42, 334, 50, 16},
    {"C_Tripper_D", 96, 334, 30, 16},
    {"C_Barrido", 130, 334, 42, 16},
    {"Titulo_Llenado", 8, 358},
    {"C_LLena_Me", 8, 372, 24, 16},
    {"Valor_Llenado", 40, 375},
    {"C_Llena_Ma", 84, 372, 24, 16},
    // The yard's modes.
    {"Op_Rotopala", 324, 126, 94, 16, 98, 0},
    {"Marco_Admision", 324, 150, 192, 40},
    {"Op_Admision", 328, 168, 90, 16, 94, 0},
    {"C_Reseteo", 422, 200, 94, 16},
};

consteval const Sitio& S(std::string_view nombre) {
    return Busca_Sitio(Sitios, nombre);
}

// Conveyors C1..C9 in order: belt, button and flow arrow places.
inline constexpr std::array<Sitio, 9> Cintas = {
    S("Cinta_C1"), S("Cinta_C2"), S("Cinta_C3"), S("Cinta_C4"), S("Cinta_C5"),
    S("Cinta_C6"), S("Cinta_C7"), S("Cinta_C8"), S("Cinta_C9"),
};
inline constexpr std::array<Sitio, 9> Botones_Cinta = {
    S("Boton_C1"), S("Boton_C2"), S("Boton_C3"), S("Boton_C4"), S("Boton_C5"),
    S("Boton_C6"), S("Boton_C7"), S("Boton_C8"), S("Boton_C9"),
};
inline constexpr std::array<Sitio, 7> Torres = {
    S("Torre_1"), S("Torre_2"), S("Torre_3"), S("Torre_4"),
    S("Torre_5"), S("Torre_6"), S("Torre_7"),
};

} // namespace brasalia::ui::carboneo
