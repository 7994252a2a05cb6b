#pragma once
// Runner scripts: timed operator actions, one a line ("12 C_B_Fuel 0 left"), scenario
// set-up lines ("0 set Tanque_Fuel 50"), and for a recorded game its seed and start
// mode first ("semilla 123", "modo 1").

#include "base/comando.h"

#include <charconv>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brasalia {

struct Planta;
class Partida;

struct Accion_Guion {
    int64_t ranura = 0; // runs once this many 100 ms slots have passed
    const Comando* comando = nullptr;
    Clic clic;
    bool respuesta = true;
    int linea = 0;
    // A "set PATH VALUE" line instead of a control: scenario set-up.
    std::string ruta;
    std::string valor;
    // The file a recorded command loaded ("file=NAME sum=HEX"): the copy kept beside
    // the record, and its checksum.
    std::string archivo;
    std::optional<uint64_t> suma;
};

// What a recorded game says of its start.
struct Cabecera_Guion {
    std::optional<uint64_t> semilla;
    std::optional<uint8_t> modo;
};

// Reads a script; on a bad line returns "FILE:LINE: reason". The seed and mode lines
// are taken only when a header is asked for.
std::optional<std::string> Lee_Guion(std::istream& entrada, const std::string& archivo,
                                     std::vector<Accion_Guion>& acciones,
                                     Cabecera_Guion* cabecera = nullptr);
// "12", "2.5" or "H:M:S" into 100 ms slots; nothing on a bad or negative time.
std::optional<int64_t> Lee_Tiempo(const std::string& texto);

// The whole text as a number, or nothing; never throws.
template <class T> std::optional<T> Lee_Numero(std::string_view texto) {
    T valor{};
    const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (r.ec != std::errc() || r.ptr != texto.data() + texto.size()) {
        return std::nullopt;
    }
    return valor;
}

// The runner's JSON dump of the store; with the game, also its last trip's debrief
// (`ultimo_disparo`) and its guide (`guia`), which live beside the store, not in it.
std::string Estado_Json(Planta& p, const Partida* partida = nullptr);

} // namespace brasalia
