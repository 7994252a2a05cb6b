#pragma once
// The trend screen's controls: the five slots, the two variable lists, the list
// order and the two display modes.

#include "base/comando.h"

#include <span>
#include <string>
#include <vector>

namespace brasalia {

struct Planta;
struct Variable_Proceso;

inline constexpr int Numero_Curvas = 5;
inline constexpr int Lista_Numerica = 0;
inline constexpr int Lista_Alfabetica = 1;

// Items of the numeric list (catalogue order) or of the alphabetical one (sorted):
// "NAME...NNN".
const std::vector<std::string>& Items_Lista_Curvas(int lista);

// Vertical pixel position of value v on the trend drawing, by the variable's scale.
float Y_Curva(const Variable_Proceso& variable, float v);

void Option_Variable_Click(Planta& p, int ranura);
// The item at row fila of list lista goes into the selected slot.
void List1_Click(Planta& p, int lista, int fila);
void Option_Orden_Click(Planta& p, int opcion);
void Check_Lineas_Click(Planta& p);
void Check_Barras_Click(Planta& p);

} // namespace brasalia
