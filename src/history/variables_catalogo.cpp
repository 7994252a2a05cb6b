// The catalogue of process variables, taken from the rows of base/nombres.h.

#include "base/nombres.h"
#include "history/variables.h"

#include <iterator>

namespace brasalia {

namespace {

#define BR_NUMERO(nombre, numero, ...) numero,
constexpr int Numeros[] = {BR_VARIABLES(BR_NUMERO)};
#undef BR_NUMERO

// Row k of the catalogue is variable k: the catalogue is indexed by number.
constexpr bool Numeros_En_Orden() {
    for (int k = 0; k < Numero_Variables; ++k) {
        if (Numeros[k] != k) {
            return false;
        }
    }
    return true;
}
static_assert(std::size(Numeros) == Numero_Variables && Numeros_En_Orden());

} // namespace

#define BR_FILA(nombre, numero, texto, minimo, maximo, unidades, inicio_0, inicio_1)               \
    {texto, minimo, maximo, unidades, inicio_0, inicio_1},
// clang-format off
const std::array<Entrada_Catalogo, Numero_Variables> Catalogo_Variables = {{
    BR_VARIABLES(BR_FILA)
}};
// clang-format on
#undef BR_FILA

} // namespace brasalia
