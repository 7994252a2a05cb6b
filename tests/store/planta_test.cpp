// The store's own promises: every field of every part is walked by its field list, and
// the named numbers stand for the catalogue entries whose texts they carry.

#include "support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace brasalia {
namespace {

// Converts to anything: counts an aggregate's members by how many it takes.
struct Cualquiera {
    template <class T> operator T() const;
};

template <class T, class... A> constexpr int Miembros(A... a) {
    if constexpr (requires { T{a..., Cualquiera{}}; }) {
        return Miembros<T>(a..., Cualquiera{});
    } else {
        return sizeof...(A);
    }
}

// The top-level fields a part's list walks: byte ranges inside the struct, with the
// aliases that name a field inside another one folded into it.
template <class E> int Campos_Visitados(E& estado) {
    std::vector<std::pair<size_t, size_t>> rangos;
    const auto base = reinterpret_cast<const char*>(&estado);
    auto v = [&](const char*, auto& campo) {
        const size_t desde = static_cast<size_t>(reinterpret_cast<const char*>(&campo) - base);
        rangos.emplace_back(desde, desde + sizeof(campo));
    };
    Visita(v, estado);
    std::sort(rangos.begin(), rangos.end());
    int campos = 0;
    size_t fin = 0;
    for (const auto& [desde, hasta] : rangos) {
        if (campos == 0 || desde >= fin) {
            ++campos;
        }
        fin = std::max(fin, hasta);
    }
    return campos;
}

template <class... E> void Comprueba_Partes(Almacen<E...>& almacen) {
    (
        [&] {
            E& parte = almacen;
            EXPECT_EQ(Campos_Visitados(parte), Miembros<E>())
                << Registro_De<E>().Nombre << ": its field list misses a field";
        }(),
        ...);
}

TEST(Planta, EveryFieldOfEveryPartIsInItsFieldList) {
    auto p = std::make_unique<Planta>();
    Comprueba_Partes(static_cast<Partes_Planta&>(*p));
}

// Planta inherits every part, so a name two parts share cannot be reached: each
// variable lives in one part only.
TEST(Planta, EveryStateVariableHasItsOwnName) {
    auto p = std::make_unique<Planta>();
    std::vector<std::string> nombres;
    auto v = [&](const char* nombre, auto&) { nombres.emplace_back(nombre); };
    Visita_Planta(v, *p);
    std::sort(nombres.begin(), nombres.end());
    const auto repetido = std::adjacent_find(nombres.begin(), nombres.end());
    if (repetido != nombres.end()) {
        ADD_FAILURE() << *repetido << " is declared by two parts";
    }
}

TEST(Planta, EveryPartIsRegisteredOnceByName) {
    std::vector<std::string_view> nombres;
    for (const Registro_Area* r : Planta::Registros()) {
        EXPECT_FALSE(r->Nombre.empty());
        nombres.push_back(r->Nombre);
    }
    std::sort(nombres.begin(), nombres.end());
    EXPECT_EQ(std::adjacent_find(nombres.begin(), nombres.end()), nombres.end());
}

} // namespace
} // namespace brasalia
