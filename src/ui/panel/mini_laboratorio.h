#pragma once
// The laboratory's two mini screens: the monovalve filters (view 0) and the raw and
// filtered water tanks (view 2).

namespace brasalia {
struct Planta;
}

namespace brasalia::ui {

class Mimico;

void Dibuja_Mini_Filtros(Mimico& m, const Planta& p);
void Dibuja_Mini_Tanques_Agua(Mimico& m, const Planta& p);

} // namespace brasalia::ui
