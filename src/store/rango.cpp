/*
 * Finds the first stored value that a range check would change, or the first floating value that
 * is not finite, and gives its path. Recoge flattens the store into a list of plain values in walk
 * order. Fuera_De_Rango builds that list for the store and for a range-checked copy and compares
 * them slot by slot. Both functions then run the same walk again with Nombra, which counts plain
 * values to turn the slot number back into a path. The walks must visit fields in the same order,
 * or the number would name another field.
 */
#include "store/rango.h"

#include "store/planta.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace brasalia {

namespace {

// A plain value of the store, with how to compare it with the same value of a copy.
struct Hoja {
    // Points into the walked store, so a list of these is valid only while that store lives.
    const void* dato;
    bool (*igual)(const void*, const void*);
    bool (*finito)(const void*);
};

template <class T> bool Finito(const void* a) {
    if constexpr (std::is_floating_point_v<T>) {
        return std::isfinite(*static_cast<const T*>(a));
    } else {
        return true;
    }
}

template <class T> bool Igual(const void* a, const void* b) {
    if constexpr (std::is_arithmetic_v<T>) {
        // Comparing raw bytes also makes 0.0 and -0.0 count as different values.
        return std::memcmp(a, b, sizeof(T)) == 0; // bit for bit: a NaN put back counts too
    } else {
        return *static_cast<const T*>(a) == *static_cast<const T*>(b);
    }
}

// Walks the field lists down to the plain values, in the lists' order.
class Recoge {
public:
    explicit Recoge(std::vector<Hoja>& hojas) : hojas_(hojas) {}
    template <class T> void operator()(const char*, T& campo) { Entra(campo); }

private:
    template <class T> void Entra(T& campo) {
        // Numbers and strings are leaves. Anything with size() and indexing is opened element by
        // element. Any other type is a struct walked through its own Visita.
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            hojas_.push_back({&campo, &Igual<T>, &Finito<T>});
        } else if constexpr (requires {
                                 campo.size();
                                 campo[0];
                             }) {
            for (size_t i = 0; i < campo.size(); ++i) {
                Entra(campo[i]);
            }
        } else {
            Visita(*this, campo);
        }
    }
    std::vector<Hoja>& hojas_;
};

// The same walk, naming the plain value number `buscada`.
class Nombra {
public:
    explicit Nombra(size_t buscada) : buscada_(buscada) {}
    template <class T> void operator()(const char* nombre, T& campo) {
        if (!hallado_) {
            Entra(campo, prefijo_ + nombre);
        }
    }
    const std::optional<std::string>& Hallado() const { return hallado_; }

private:
    template <class T> void Entra(T& campo, const std::string& ruta) {
        if (hallado_) {
            return;
        }
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            // Counts leaves in the same order as Recoge, so leaf number buscada here is slot
            // buscada in that list; buscada 2 names the third leaf met.
            if (vistas_++ == buscada_) {
                hallado_ = ruta;
            }
        } else if constexpr (requires {
                                 campo.size();
                                 campo[0];
                             }) {
            for (size_t i = 0; i < campo.size(); ++i) {
                Entra(campo[i], ruta + "[" + std::to_string(i) + "]");
            }
        } else {
            const std::string antes = prefijo_;
            // Fields of a nested struct get the parent's path and a dot, as "Molinos[2]." before
            // "Nivel". The old prefix is put back afterwards, so sibling fields keep their own
            // path.
            prefijo_ = ruta + ".";
            Visita(*this, campo);
            prefijo_ = antes;
        }
    }
    size_t buscada_;
    size_t vistas_ = 0;
    std::string prefijo_;
    std::optional<std::string> hallado_;
};

} // namespace

std::optional<std::string> Fuera_De_Rango(const Planta& p) {
    auto saneada = std::make_unique<Planta>(p);
    // Only the copy is range-checked, so the caller's store is left as it was.
    Sanea_Planta(*saneada);
    // The walks only read; the field lists take their records by reference.
    Planta& original = const_cast<Planta&>(p);
    std::vector<Hoja> antes, despues;
    Recoge a(antes), b(despues);
    Visita_Planta(a, original);
    Visita_Planta(b, *saneada);
    for (size_t i = 0; i < antes.size() && i < despues.size(); ++i) {
        // The first slot that the range check changed is the first field out of range.
        if (!antes[i].igual(antes[i].dato, despues[i].dato)) {
            Nombra n(i);
            Visita_Planta(n, original);
            return n.Hallado();
        }
    }
    return std::nullopt;
}

std::optional<std::string> Valor_No_Finito(const Planta& p) {
    Planta& original = const_cast<Planta&>(p); // the walks only read
    std::vector<Hoja> hojas;
    Recoge r(hojas);
    Visita_Planta(r, original);
    for (size_t i = 0; i < hojas.size(); ++i) {
        // Leaves that are not floating point always report finite, so only float and double values
        // can stop the loop here.
        if (!hojas[i].finito(hojas[i].dato)) {
            Nombra n(i);
            Visita_Planta(n, original);
            return n.Hallado();
        }
    }
    return std::nullopt;
}

} // namespace brasalia
