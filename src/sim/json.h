/*
 * Builds JSON text in one string through nested open/close, key and value calls, and a single
 * flag, primero_, decides where commas go. Values choose their overload by type: strings, bool,
 * numbers, fixed arrays, indexed sequences, and records with a Visita field list, which call back
 * through operator() for each field. The caller must balance every open with its close.
 */
#pragma once
// A small JSON writer for the runner's state dump, driven by the store's field lists.

#include "base/visita.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace brasalia {

class Json {
public:
    void Abre_Objeto() {
        Separa();
        texto_ += '{';
        // The first item inside the new container gets no comma.
        primero_ = true;
    }
    void Cierra_Objeto() {
        texto_ += '}';
        // Once closed, the container counts as one value, so its next sibling is preceded by a
        // comma.
        primero_ = false;
    }
    void Abre_Lista() {
        Separa();
        texto_ += '[';
        primero_ = true;
    }
    void Cierra_Lista() {
        texto_ += ']';
        primero_ = false;
    }
    void Clave(std::string_view k) {
        Separa();
        Cadena(k);
        texto_ += ':';
        primero_ = true; // the value follows without a comma
    }

    void Valor(std::string_view s) {
        Separa();
        Cadena(s);
    }
    void Valor(const std::string& s) { Valor(std::string_view(s)); }
    void Valor(const char* s) { Valor(std::string_view(s)); }
    void Nulo() {
        Separa();
        texto_ += "null";
    }
    void Valor(bool b) {
        Separa();
        texto_ += b ? "true" : "false";
    }
    template <class T>
    requires std::is_arithmetic_v<T>
    void Valor(T x) {
        Separa();
        char buf[40];
        if constexpr (std::is_floating_point_v<T>) {
            // NaN fails x == x and infinities lie beyond max; both become null because JSON has no
            // such numbers.
            if (!(x == x) || x > std::numeric_limits<T>::max() ||
                x < -std::numeric_limits<T>::max()) {
                texto_ += "null";
                return;
            }
        }
        // Any arithmetic type other than bool, char included, is printed as a number through
        // to_chars.
        const auto r = std::to_chars(buf, buf + sizeof buf, x);
        texto_.append(buf, r.ptr);
    }
    template <class T, size_t N> void Valor(std::array<T, N>& a) {
        Abre_Lista();
        for (auto& x : a) {
            Valor(x);
        }
        Cierra_Lista();
    }
    // A history or any other indexed sequence, in index order.
    template <class T>
    requires(!requires(Json & j, T& t) { Visita(j, t); }) &&
        (!std::is_convertible_v<T&, std::string_view>)&&requires(const T& t) {
        t.size();
        t[0];
    }
    void Valor(T& serie) {
        Abre_Lista();
        for (size_t k = 0; k < serie.size(); ++k) {
            // The const cast makes the loop use the sequence's const operator[].
            Valor(static_cast<const T&>(serie)[k]);
        }
        Cierra_Lista();
    }
    // A record: any type with a field list.
    template <class T>
    requires requires(Json& j, T& t) { Visita(j, t); }
    void Valor(T& registro) {
        Abre_Objeto();
        Visita(*this, registro);
        Cierra_Objeto();
    }

    // The visitor entry point of the field lists.
    template <class T> void operator()(const char* nombre, T& valor) {
        Clave(nombre);
        Valor(valor);
    }

    void Salto() { texto_ += '\n'; }
    const std::string& Texto() const { return texto_; }

private:
    // Writes a comma before each item except the first one in a container and a value right after
    // its key.
    void Separa() {
        if (!primero_) {
            texto_ += ',';
        }
        primero_ = false;
    }
    void Cadena(std::string_view s);

    std::string texto_;
    bool primero_ = true;
};

} // namespace brasalia
