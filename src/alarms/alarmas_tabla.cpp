// The 144 alarms' texts and colour classes, taken from the rows of base/nombres.h.

#include "alarms/alarmas.h"
#include "base/nombres.h"

#include <iterator>

namespace brasalia {

namespace {

#define BR_NUMERO(nombre, numero, ...) numero,
constexpr int Numeros[] = {BR_ALARMAS(BR_NUMERO)};
#undef BR_NUMERO

// Row k of the table is alarm k + 1: the table is indexed by number.
constexpr bool Numeros_En_Orden() {
    for (int k = 0; k < Numero_Alarmas; ++k) {
        if (Numeros[k] != k + 1) {
            return false;
        }
    }
    return true;
}
static_assert(std::size(Numeros) == Numero_Alarmas && Numeros_En_Orden());

} // namespace

#define BR_FILA(nombre, numero, texto, clase) {texto, clase},
// clang-format off
const std::array<Entrada_Alarma, Numero_Alarmas + 1> Tabla_Alarmas = {{
    {"", 8}, // 0: unused
    BR_ALARMAS(BR_FILA)
}};
// clang-format on
#undef BR_FILA

} // namespace brasalia
