#pragma once
// Places of the slag and soot-blowing screen, in pixels of its 522 x 434 picture area:
// the boiler's draught and leak figures on the left, the furnace with its fifteen tube
// sections and soot blowers on each wall in the middle, the blowing controls on the
// right; under the furnace the hearth and the drag conveyor, the slag units on the
// right, and on the left the two silos with the road their truck drives along.
// The hearth's level bar is 32 pixels high, as the mimic states.

#include "ui/kit/disposicion.h"

namespace brasalia::ui::escorias {

inline constexpr int Ancho = 522;
inline constexpr int Alto = 434;

// The truck's picture is drawn at its position; it stops under silo 1 at 69 and under
// silo 2 at 186, so the silos' spouts stand over 69 + 32 and 186 + 32.
inline constexpr int Secciones = 15;

inline constexpr Sitio Sitios[] = {
    // Boiler figures.
    {"Titulo", 4, 2},
    {"Rotulo_Calderin", 4, 20},
    {"Nivel_Calderin", 60, 18, 8, 40},
    {"Rotulo_Tiro", 4, 70},
    {"Tiro", 4, 84},
    {"Desvio_Tiro", 40, 106},
    {"Fugas", 104, 70, 10, 41},
    {"Rotulo_Fugas", 90, 114},
    {"Soplando", 4, 126},
    {"Rotulo_Ciclos", 4, 150},
    {"Ciclos", 4, 164},
    {"Rotulo_Soplador", 4, 184},
    {"Soplador", 4, 198},
    // Furnace; section k of a wall at y + 12 k.
    {"Hogar", 150, 8, 226, 196},
    {"Seccion_Izquierda", 160, 20, 42, 9, 0, 12},
    {"Seccion_Derecha", 324, 20, 42, 9, 0, 12},
    {"Soplador_Izquierda", 140, 21, 7, 7, 0, 12},
    {"Soplador_Derecha", 379, 21, 7, 7, 0, 12},
    {"Numero_Izquierda", 206, 19, 0, 0, 0, 12},
    {"Numero_Derecha", 308, 19, 0, 0, 0, 12},
    {"Rotulo_Izquierda", 160, 200},
    {"Rotulo_Derecha", 324, 200},
    // Hearth: its bar stands in the interior.
    {"Cenicero", 238, 214, 50, 32},
    {"Valor_Cenicero", 296, 224},
    {"Rotulo_Cenicero", 296, 210},
    // Blowing controls.
    {"Rotulo_Soplado", 404, 8},
    {"C_Soplar", 404, 24, 110, 20},
    {"Option_Soplado", 404, 52, 110, 16, 0, 19},
    // Drag conveyor under the hearth, driven from its right end.
    {"Cinta", 150, 256, 146, 8},
    {"Rotulo_Cinta", 170, 244},
    // Slag units: rows of motors, crushers and elevators; unit i at x + 108 i.
    {"Rotulo_Fila", 308, 254, 0, 0, 0, 58},
    {"Unidad", 316, 275, 8, 8, 108, 0},
    {"C_Unidad", 328, 268, 48, 14, 108, 0},
    {"Aguja_Unidad", 392, 280, 10, 10, 108, 0},
    {"Texto_Unidad", 328, 286, 0, 0, 108, 0},
    // Silos, fed from the conveyor's end through a distributor and their elevators.
    {"Distribuidor", 101, 280, 117, 0},
    {"Elevador", 101, 280, 9, 9, 117, 0},
    {"Silo", 81, 308, 40, 52, 117, 0},
    {"Valor_Silo", 128, 330, 0, 0, 117, 0},
    {"Rotulo_Silo", 128, 316, 0, 0, 117, 0},
    // Truck, its road and its controls.
    {"Rotulo_Camion", 4, 222},
    {"Option_Descarga", 4, 236, 50, 14, 54, 0},
    {"C_Descarga", 4, 254, 104, 16},
    {"Espera_Camion", 4, 276},
    {"Carga_Camion", 50, 276},
    {"Camion", 0, 388, 64, 26},
    {"Carretera", 0, 416, 300, 3},
};

constexpr const Sitio& S(std::string_view nombre) {
    return Busca_Sitio(Sitios, nombre);
}

// Rows of the slag units, top to bottom.
enum Fila : int { Fila_Cinta = 0, Fila_Triturador = 1, Fila_Cajilon = 2 };
inline constexpr int Paso_Fila = 58;

} // namespace brasalia::ui::escorias
