#pragma once
// What the tests look up in the telephone's queue and the maintenance log.

#include "store/planta.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace brasalia::prueba {

// How many times message n waits in the telephone's queue.
inline int Veces_En_Cola(const Planta& p, int16_t n) {
    const auto& c = p.Cola_Llamadas;
    return static_cast<int>(std::count(c.numeros.begin() + 1, c.numeros.begin() + 1 + c.cuenta, n));
}

inline bool En_Cola(const Planta& p, int16_t n) {
    return Veces_En_Cola(p, n) > 0;
}

// Whether a line of the maintenance log holds the text.
inline bool Parte_Con(const Planta& p, const std::string& texto) {
    return std::any_of(p.Partes.begin(), p.Partes.end(),
                       [&](const std::string& l) { return l.find(texto) != std::string::npos; });
}

} // namespace brasalia::prueba
