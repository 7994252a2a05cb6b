/*
 * Sets one field of the store from a text path and a text value by walking the store's field lists
 * with a visitor. Asigna_Estado hands an Asignador to Visita_Planta, which calls it once for each
 * top-level field name. The field whose name starts the path takes the rest of the path: it
 * follows bracketed indices into containers, and dotted names into nested records through a fresh
 * Asignador. It stops at a number or a text and stores the parsed value there. Once a value is
 * stored or an error is set, every later call does nothing. Prueba_Asignacion runs the same walk
 * on a scratch store.
 */
#include "sim/asignacion.h"

#include "store/planta.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

namespace brasalia {

namespace {

// Walks the field lists looking for one path; stores the value where it ends.
class Asignador {
public:
    Asignador(std::string_view ruta, std::string_view valor) : ruta_(ruta), valor_(valor) {}

    // Called by Visita for each field in turn, so it must ignore every field after the first store
    // or error.
    template <class T> void operator()(const char* nombre, T& campo) {
        if (hecho_ || !error_.empty()) {
            return;
        }
        const std::string_view n(nombre);
        // A prefix match: for "Reloj.horas" the field "Reloj" matches and leaves ".horas" as the
        // rest of the path.
        if (ruta_.substr(0, n.size()) != n) {
            return;
        }
        const std::string_view resto = ruta_.substr(n.size());
        if (!resto.empty() && resto[0] != '.' && resto[0] != '[') {
            return; // a longer name that only starts alike
        }
        Entra(campo, resto);
    }

    bool hecho() const { return hecho_; }
    const std::string& error() const { return error_; }

private:
    // Picks a branch by the field's type at compile time: a plain number, a text, anything with
    // size() and [] taken as indexable, and else a record with its own Visita.
    template <class T> void Entra(T& campo, std::string_view resto) {
        if constexpr (std::is_arithmetic_v<T>) {
            if (!resto.empty()) {
                error_ = "'" + std::string(ruta_) + "' goes past a plain value";
                return;
            }
            Guarda(campo);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!resto.empty()) {
                error_ = "'" + std::string(ruta_) + "' goes past a text";
                return;
            }
            campo = std::string(valor_);
            hecho_ = true;
        } else if constexpr (requires {
                                 campo.size();
                                 campo[0];
                             }) {
            size_t cierre = resto.find(']');
            size_t indice = 0;
            // For "[36].Activa", cierre is 3, and the digits "36" must run exactly up to the ']'.
            // So "[]", "[x]", "[3x]" and a missing ']' all give the same error.
            if (resto.empty() || resto[0] != '[' || cierre == std::string_view::npos ||
                std::from_chars(resto.data() + 1, resto.data() + cierre, indice).ptr !=
                    resto.data() + cierre) {
                error_ = "'" + std::string(ruta_) + "' needs an index in brackets";
                return;
            }
            if (indice >= campo.size()) {
                error_ = "index " + std::to_string(indice) + " out of range in '" +
                         std::string(ruta_) + "'";
                return;
            }
            // Goes on with what follows the ']', for example ".Activa", or with nothing when the
            // element is the target.
            Entra(campo[indice], resto.substr(cierre + 1));
        } else {
            if (resto.empty() || resto[0] != '.') {
                error_ = "'" + std::string(ruta_) + "' names a record; name one of its fields";
                return;
            }
            // A record is searched with a new Asignador over the part after the dot, and its
            // outcome is copied back. If nothing matched and no error was set, the message names
            // that inner part.
            Asignador dentro(resto.substr(1), valor_);
            Visita(dentro, campo);
            hecho_ = dentro.hecho();
            error_ = dentro.error();
            if (!hecho_ && error_.empty()) {
                error_ = "no field '" + std::string(resto.substr(1)) + "'";
            }
        }
    }

    template <class T> void Guarda(T& campo) {
        double x = 0;
        // Only these exact spellings are words; any other text must parse whole as a decimal
        // number.
        if (valor_ == "true" || valor_ == "-1") {
            x = -1; // booleans are stored with true = -1
        } else if (valor_ == "false") {
            x = 0;
        } else {
            const auto r = std::from_chars(valor_.data(), valor_.data() + valor_.size(), x);
            // The text must be used up entirely, so "12abc" and " 12" both fail. Infinities and
            // NaN are refused as well.
            if (r.ec != std::errc() || r.ptr != valor_.data() + valor_.size() ||
                !std::isfinite(x)) {
                error_ = "'" + std::string(valor_) + "' is not a number";
                return;
            }
        }
        if constexpr (std::is_floating_point_v<T>) {
            // The size of the float is checked, so 1e39 does not fit a float field even though it
            // parses as a double.
            if (std::fabs(x) > static_cast<double>(std::numeric_limits<T>::max())) {
                error_ = "'" + std::string(valor_) + "' does not fit '" + std::string(ruta_) + "'";
                return;
            }
        }
        if constexpr (std::is_integral_v<T>) {
            // Integer fields need a whole number in their type's range: "3.5" or "40000" for an
            // int16_t field is refused.
            if (x != std::floor(x) || x < static_cast<double>(std::numeric_limits<T>::min()) ||
                x > static_cast<double>(std::numeric_limits<T>::max())) {
                error_ = "'" + std::string(valor_) + "' does not fit '" + std::string(ruta_) + "'";
                return;
            }
        }
        campo = static_cast<T>(x);
        hecho_ = true;
    }

    std::string_view ruta_;
    std::string_view valor_;
    bool hecho_ = false;
    std::string error_;
};

} // namespace

std::optional<std::string> Asigna_Estado(Planta& p, std::string_view ruta, std::string_view valor) {
    Asignador a(ruta, valor);
    Visita_Planta(a, p);
    // An error found during the walk is reported before the "unknown variable" case.
    if (!a.error().empty()) {
        return a.error();
    }
    if (!a.hecho()) {
        return "unknown state variable '" + std::string(ruta) + "'";
    }
    return std::nullopt;
}

Prueba_Asignacion::Prueba_Asignacion() = default;
Prueba_Asignacion::~Prueba_Asignacion() = default;

std::optional<std::string> Prueba_Asignacion::operator()(const std::string& ruta,
                                                         const std::string& valor) {
    // The scratch store is built on the first call only and reused after that, so values from
    // earlier calls stay in it.
    if (!planta_) {
        planta_ = std::make_unique<Planta>();
    }
    return Asigna_Estado(*planta_, ruta, valor);
}

} // namespace brasalia
