/*
 * Builds the message texts on first use: each row of Tabla_Mensajes becomes the sender phrase
 * chosen by its letter followed by its rest, stored at its number. Texto_Mensaje returns views
 * into that array, empty for a number with no row or outside 0..350.
 */
#include "economy/mensajes.h"

#include "economy/llamadas.h"
#include "economy/mensajes_datos.h"

#include <array>
#include <string>

namespace brasalia {

namespace {

// The sender phrases the catalogue's rows start with.
std::string_view Prefijo(char letra) {
    switch (letra) {
    case 'A':
        return " El taller de control le informa, que hemos reparado el regulador de ";
    case 'B':
        return " El oficial le informa, que está averiado el regulador de ";
    case 'C':
        return " Le comenta el oficial, que ";
    case 'D':
        return " El taller mecánico le informa, que hemos ";
    case 'E':
        return " El oficial le comenta, que se empieza a ";
    // A letter of 0 gives no phrase, so the row's rest is the whole text.
    default:
        return "";
    }
}

// Composed once, never changed afterwards.
const std::array<std::string, Ultimo_Mensaje + 1>& Catalogo() {
    // Built once, on the first call, and kept until the program ends, so the returned views stay
    // valid.
    static const std::array<std::string, Ultimo_Mensaje + 1> textos = [] {
        std::array<std::string, Ultimo_Mensaje + 1> t;
        for (const Entrada_Mensaje& e : Tabla_Mensajes) {
            // If two rows carried the same number, the later one would replace the earlier.
            t[e.Numero] = std::string(Prefijo(e.Prefijo)) + e.Resto;
        }
        return t;
    }();
    return textos;
}

} // namespace

std::string_view Texto_Mensaje(int n) {
    if (n < 0 || n > Ultimo_Mensaje) {
        return {};
    }
    return Catalogo()[n];
}

} // namespace brasalia
