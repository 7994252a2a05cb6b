/*
 * Calls each registered area's Sanea hook in turn, skipping areas that have none.
 */
#include "juego/sanea.h"

#include "store/planta.h"

namespace brasalia {

void Sanea_Planta(Planta& p) {
    for (const Registro_Area* area : Planta::Registros()) {
        if (area->Sanea != nullptr) {
            area->Sanea(p);
        }
    }
}

} // namespace brasalia
