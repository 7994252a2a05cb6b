// Every field of every state struct is either held by the saved game or named on the
// layout's list of fields the file does not hold: a new field cannot be left out of
// the file by forgetting it.

#include "store/archivo/disposicion.h"
#include "store/archivo/fuera_del_archivo.h"
#include "store/planta.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace brasalia {
namespace {

// Notes the address of every field the layout stores.
struct Anotador {
    std::set<uintptr_t> guardados;
    void Item() {}
    void Repuesto(size_t) {}
    std::vector<uintptr_t> dobles; // stored more than once
    template <class T> void Anota(const T& x) {
        if (!guardados.insert(reinterpret_cast<uintptr_t>(&x)).second) {
            dobles.push_back(reinterpret_cast<uintptr_t>(&x));
        }
    }
    template <class T> void Byte(const T& x) { Anota(x); }
    template <class T> void Integer(const T& x) { Anota(x); }
    template <class T> void Long(const T& x) { Anota(x); }
    template <class T> void Single(const T& x) { Anota(x); }
    template <class T> void Double(const T& x) { Anota(x); }
    template <class T> void Currency(const T& x) { Anota(x); }
    template <class T> void Divisor(const T& x) { Anota(x); }
    template <class T> void String(const T& x) { Anota(x); }
};

template <class T> struct Es_Array : std::false_type {};
template <class T, size_t N> struct Es_Array<std::array<T, N>> : std::true_type {};

// Every named field of the store down to its plain values, by path ("Molinos[2].Nivel").
struct Hojas {
    struct Hoja {
        std::string ruta;
        uintptr_t desde;
        size_t bytes;
    };
    std::vector<Hoja> hojas;
    std::string prefijo;

    template <class T> void operator()(const char* nombre, T& valor) {
        Entra(prefijo + nombre, valor);
    }
    template <class T> void Entra(const std::string& ruta, T& x) {
        if constexpr (requires(Hojas & h, T & t) { Visita(h, t); }) {
            const std::string antes = prefijo;
            prefijo = ruta + ".";
            Visita(*this, x);
            prefijo = antes;
        } else if constexpr (Es_Array<std::remove_cv_t<T>>::value) {
            for (size_t i = 0; i < x.size(); ++i) {
                Entra(ruta + "[" + std::to_string(i) + "]", x[i]);
            }
        } else {
            hojas.push_back({ruta, reinterpret_cast<uintptr_t>(&x), sizeof x});
        }
    }
};

// Whether an entry of the list names the path: "[]" in the entry stands for any index,
// and an entry names everything below it ("Alarmas[0]" names "Alarmas[0].Texto").
bool Nombra(std::string_view entrada, std::string_view ruta) {
    size_t i = 0, j = 0;
    while (i < entrada.size()) {
        if (entrada.substr(i).starts_with("[]") && j < ruta.size() && ruta[j] == '[') {
            i += 2;
            j = ruta.find(']', j) + 1;
        } else if (j < ruta.size() && entrada[i] == ruta[j]) {
            ++i;
            ++j;
        } else {
            return false;
        }
    }
    return j == ruta.size() || ruta[j] == '.' || ruta[j] == '[';
}

bool En_Lista(const std::string& ruta) {
    for (std::string_view entrada : disposicion::Campos_Fuera_Del_Archivo) {
        if (Nombra(entrada, ruta)) {
            return true;
        }
    }
    return false;
}

TEST(Archivo_Campos, EveryFieldIsSavedOrListedAsNotSaved) {
    auto p = std::make_unique<Planta>();
    Anotador a;
    disposicion::Secuencia(a, *p); // as the reader walks it: every sample by reference
    Hojas h;
    Visita_Planta(h, *p);
    ASSERT_GT(h.hojas.size(), 1000u);
    std::set<std::string> faltan, sobran;
    for (const auto& hoja : h.hojas) {
        const auto guardado = a.guardados.lower_bound(hoja.desde);
        const bool en_archivo =
            guardado != a.guardados.end() && *guardado < hoja.desde + hoja.bytes;
        if (!en_archivo && !En_Lista(hoja.ruta)) {
            faltan.insert(hoja.ruta);
        }
        if (en_archivo && En_Lista(hoja.ruta)) {
            sobran.insert(hoja.ruta);
        }
    }
    std::string texto;
    for (const auto& f : faltan) {
        texto += "  " + f + "\n";
    }
    EXPECT_TRUE(faltan.empty()) << "neither saved nor on the list of fields the file does not "
                                   "hold:\n"
                                << texto;
    texto.clear();
    for (const auto& f : sobran) {
        texto += "  " + f + "\n";
    }
    EXPECT_TRUE(sobran.empty()) << "saved, yet on the list of fields the file does not hold:\n"
                                << texto;
}

// The walk itself: the layout stores only named fields of the store, each once but
// for one known pair.
TEST(Archivo_Campos, TheLayoutStoresOnlyNamedFieldsAndEachOnce) {
    auto p = std::make_unique<Planta>();
    Anotador a;
    disposicion::Secuencia(a, *p); // as the reader walks it: every sample by reference
    Hojas h;
    Visita_Planta(h, *p);
    std::map<uintptr_t, std::string> hojas;
    for (const auto& hoja : h.hojas) {
        for (size_t b = 0; b < hoja.bytes; ++b) {
            hojas[hoja.desde + b] = hoja.ruta;
        }
    }
    for (uintptr_t guardado : a.guardados) {
        EXPECT_TRUE(hojas.count(guardado)) << "the layout stores something that is no named field";
    }
    // The vessel to the cement works fills the two records of an ash hopper pair with
    // the same values: the only fields the file holds twice.
    std::set<std::string> dobles;
    for (uintptr_t doble : a.dobles) {
        dobles.insert(hojas.count(doble) ? hojas[doble] : "?");
    }
    EXPECT_EQ(dobles,
              (std::set<std::string>{"Bombeando_Silo", "Llenando_Tolva_Silo", "Tolva_Silo"}));
    EXPECT_EQ(a.dobles.size(), 3u);
}

} // namespace
} // namespace brasalia
