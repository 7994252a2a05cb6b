#pragma once
// What the runner accepts of its options and scripts: no run longer than 100,000
// simulated hours, no script line over 4 KB, no script over 64 MB, and seeds that are
// whole numbers of at most 19 digits, wherever they are given.

#include "sim/guion.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace brasalia {

// The longest run, in 100 ms slots.
inline constexpr int64_t Maximo_Ranuras = 100'000LL * 3600 * 10;
inline constexpr size_t Maximo_Linea_Guion = 4096;
inline constexpr int64_t Maximo_Guion = 64LL << 20;

inline std::optional<uint64_t> Lee_Semilla(std::string_view texto) {
    if (texto.empty() || texto.size() > 19 ||
        texto.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    return Lee_Numero<uint64_t>(texto);
}

} // namespace brasalia
