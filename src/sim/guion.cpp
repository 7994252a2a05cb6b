/*
 * Parses a runner script into timed actions, one line at a time, and stops at the first bad line
 * with a "FILE:LINE: reason" message. Lee_Linea reads each line up to a byte limit, Palabras
 * splits it into words with any '#' comment dropped, and Lee_Tiempo turns the first word into 100
 * ms slots. Lee_Guion then checks the rest of the line against the command table, the
 * state-assignment test and the runner's limits. Seed and mode lines are accepted only when a
 * header is passed and before any action. Times may not go down, so the actions come out in slot
 * order.
 */
#include "sim/guion.h"

#include "juego/comandos.h"
#include "sim/asignacion.h"
#include "sim/limites.h"
#include "store/planta.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <sstream>

namespace brasalia {

namespace {

// Everything from the first '#' on is dropped before splitting on whitespace, so "12 C_B 0 # note"
// gives {"12","C_B","0"} and a line that is only a comment gives no words.
std::vector<std::string> Palabras(const std::string& linea) {
    std::vector<std::string> palabras;
    std::stringstream ss(linea.substr(0, linea.find('#')));
    std::string w;
    while (ss >> w) {
        palabras.push_back(w);
    }
    return palabras;
}

bool Es_Entero(const std::string& s) {
    // Only digits and at most five of them, so signs are refused and the later Lee_Numero<int> on
    // the word cannot fail.
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos && s.size() < 6;
}

// from_chars can read "inf" and "nan"; the isfinite test turns those into no coordinate, like text
// that is not a number.
std::optional<float> Lee_Coordenada(const std::string& s) {
    const auto v = Lee_Numero<float>(s);
    if (v && std::isfinite(*v)) {
        return v;
    }
    return std::nullopt;
}

} // namespace

// Each ':' field is folded in as seconds*60 + field and the total is rounded to tenths. For
// example "1:02:03.5" builds 1, then 62, then 3723.5 s, which gives 37235 slots, and "2.5" gives
// 25.
std::optional<int64_t> Lee_Tiempo(const std::string& texto) {
    if (texto.empty()) {
        return std::nullopt;
    }
    double segundos = 0;
    std::stringstream partes(texto);
    std::string parte;
    int campos = 0;
    while (std::getline(partes, parte, ':')) {
        // A field is digits with at most one dot, so "-1", "1e3" and "1..2" are refused, and an
        // empty field catches "1::2" and a leading ':'.
        if (parte.empty() || parte.find_first_not_of("0123456789.") != std::string::npos ||
            parte.find('.') != parte.rfind('.')) {
            return std::nullopt;
        }
        const auto numero = Lee_Numero<double>(parte);
        // Minutes and seconds after a larger field stay below 60: "1:99:99" is no time.
        if (!numero || (campos > 0 && *numero >= 60)) {
            return std::nullopt;
        }
        segundos = segundos * 60 + *numero;
        ++campos;
    }
    // getline yields no empty field for a trailing ':', so "5:" would pass the loop and is refused
    // by the back() test. Four or more fields are refused too, and the size bound keeps the value
    // small before llround.
    if (campos < 1 || campos > 3 || texto.back() == ':' || !std::isfinite(segundos) ||
        segundos > 1e12) {
        return std::nullopt;
    }
    return std::llround(segundos * 10);
}

namespace {

// Linea is a complete line within the limit, Final is the end of the text or a read error, and
// Larga is a line over the limit.
enum class Fin_Linea { Linea, Final, Larga };

// One line of at most `maximo` bytes, without its end; of a longer one only the start
// is read, so a huge line costs no memory. A read error ends the text with the stream
// bad.
Fin_Linea Lee_Linea(std::istream& entrada, std::string& linea, size_t maximo) {
    // The buffer holds maximo + 1 characters plus the terminator. A line of exactly maximo + 1
    // characters is read whole and is then reported as Larga by the size test at the end.
    linea.resize(maximo + 2);
    entrada.getline(linea.data(), static_cast<std::streamsize>(linea.size()));
    const auto leidos = static_cast<size_t>(entrada.gcount());
    // gcount also counts the newline it extracted, so an empty line gives 1 here and only the true
    // end of the text gives 0.
    if (entrada.bad() || leidos == 0) {
        linea.clear();
        return Fin_Linea::Final;
    }
    const bool entera = !entrada.fail();
    // gcount can be one more than the stored text because of the extracted newline, and strlen
    // also stops at an embedded NUL byte, which cuts the line there.
    linea.resize(std::min(leidos, std::strlen(linea.c_str())));
    // failbit without eof means the buffer filled before any newline was met. The rest of that
    // line stays unread, which does not matter because the caller stops.
    if (!entera && !entrada.eof()) {
        return Fin_Linea::Larga; // the buffer filled before the line's end
    }
    // failbit is cleared and eofbit kept, so the next call sees the end at once and returns Final.
    entrada.clear(entrada.rdstate() & std::ios::eofbit);
    return linea.size() > maximo ? Fin_Linea::Larga : Fin_Linea::Linea;
}

} // namespace

// Actions are appended to `acciones` without clearing it first. The result is nothing on success,
// or the first error as text.
std::optional<std::string> Lee_Guion(std::istream& entrada, const std::string& archivo,
                                     std::vector<Accion_Guion>& acciones,
                                     Cabecera_Guion* cabecera) {
    std::string linea;
    // Checks each "set" pair without applying it; the runner applies these lines later.
    Prueba_Asignacion prueba;
    int numero = 0;
    // The previous action's slot, used to refuse times that go backwards.
    int64_t anterior = 0;
    const auto fallo = [&](const std::string& motivo) {
        return archivo + ":" + std::to_string(numero) + ": " + motivo;
    };
    // Counts bytes with one added for each line end and compares the total with Maximo_Guion.
    int64_t leidos = 0;
    for (;;) {
        const Fin_Linea fin = Lee_Linea(entrada, linea, Maximo_Linea_Guion);
        if (fin == Fin_Linea::Final) {
            // bad() tells a read error apart from a plain end of the text.
            if (entrada.bad()) {
                return archivo + ": cannot read the script (read error)";
            }
            break;
        }
        // The count covers blank and comment lines too, so each message names the line as it
        // stands in the file.
        ++numero;
        if (fin == Fin_Linea::Larga) {
            return fallo("line over " + std::to_string(Maximo_Linea_Guion) + " bytes");
        }
        leidos += static_cast<int64_t>(linea.size()) + 1;
        if (leidos > Maximo_Guion) {
            return archivo + ": over " + std::to_string(Maximo_Guion >> 20) +
                   " MB, too big a script";
        }
        const auto palabras = Palabras(linea);
        if (palabras.empty()) {
            continue;
        }
        if (palabras[0] == "semilla" || palabras[0] == "modo") {
            if (cabecera == nullptr) {
                return fallo("'" + palabras[0] + "' belongs to a recorded game (--replay)");
            }
            // "set" lines are pushed into `acciones`, so they also close the header. A repeated
            // seed or mode line before any action replaces the earlier value.
            if (!acciones.empty() || palabras.size() != 2) {
                return fallo("'" + palabras[0] + "' takes one number, before any action");
            }
            if (palabras[0] == "semilla") {
                cabecera->semilla = Lee_Semilla(palabras[1]);
                if (!cabecera->semilla) {
                    return fallo("the seed is a whole number, not '" + palabras[1] + "'");
                }
            } else {
                if (palabras[1] != "0" && palabras[1] != "1") {
                    return fallo("the start mode is 0 or 1, not '" + palabras[1] + "'");
                }
                cabecera->modo = static_cast<uint8_t>(palabras[1] == "1");
            }
            continue;
        }
        Accion_Guion a;
        a.linea = numero;
        const auto tiempo = Lee_Tiempo(palabras[0]);
        if (!tiempo) {
            return fallo("bad time '" + palabras[0] + "' (seconds or H:M:S, not negative)");
        }
        // Maximo_Ranuras is 100,000 hours in slots: 100000 × 3600 × 10.
        if (*tiempo > Maximo_Ranuras) {
            return fallo("time '" + palabras[0] + "' is beyond 100,000 simulated hours");
        }
        // Equal times are allowed and keep the file's order.
        if (*tiempo < anterior) {
            return fallo("time '" + palabras[0] + "' goes backwards");
        }
        anterior = *tiempo;
        a.ranura = *tiempo;
        if (palabras.size() < 2) {
            return fallo("missing control name");
        }
        // A "set" line leaves `comando` null; the runner's acciones_vencidas uses that null to
        // apply it as an assignment instead of a click.
        if (palabras[1] == "set") {
            if (palabras.size() != 4) {
                return fallo("'set' takes a state variable and a value");
            }
            if (const auto error = prueba(palabras[2], palabras[3])) {
                return fallo(*error);
            }
            a.ruta = palabras[2];
            a.valor = palabras[3];
            acciones.push_back(a);
            continue;
        }
        std::string error;
        // On failure Busca returns null and fills `error`, which is reported as it is.
        a.comando = Tabla_Comandos::Juego().Busca(palabras[1], &error);
        if (a.comando == nullptr) {
            return fallo(error);
        }
        size_t k = 2;
        // An array command takes its index as the third word; that index must come before any
        // other word.
        if (a.comando->Elementos > 0) {
            if (k >= palabras.size() || !Es_Entero(palabras[k])) {
                return fallo("'" + palabras[1] + "' needs an index 0.." +
                             std::to_string(a.comando->Elementos - 1));
            }
            const int indice = *Lee_Numero<int>(palabras[k]);
            if (indice >= a.comando->Elementos) {
                return fallo("index " + palabras[k] + " out of range for '" + palabras[1] +
                             "' (0.." + std::to_string(a.comando->Elementos - 1) + ")");
            }
            a.clic.Indice = static_cast<int16_t>(indice);
            ++k;
        }
        // The remaining words may come in any order. A later button, answer or coordinate replaces
        // an earlier one, while modifier keys are ORed together.
        for (; k < palabras.size(); ++k) {
            const std::string& w = palabras[k];
            if (w == "left") {
                a.clic.Boton_Raton = Boton::Izquierdo;
            } else if (w == "right") {
                a.clic.Boton_Raton = Boton::Derecho;
            } else if (w == "shift") {
                a.clic.Teclas |= Tecla_Mayus;
            } else if (w == "ctrl") {
                a.clic.Teclas |= Tecla_Control;
            } else if (w == "alt") {
                a.clic.Teclas |= Tecla_Alt;
            } else if (w == "yes") {
                a.respuesta = true;
            } else if (w == "no") {
                a.respuesta = false;
            } else if (w.rfind("x=", 0) == 0 && Lee_Coordenada(w.substr(2))) {
                a.clic.X = *Lee_Coordenada(w.substr(2));
            } else if (w.rfind("y=", 0) == 0 && Lee_Coordenada(w.substr(2))) {
                a.clic.Y = *Lee_Coordenada(w.substr(2));
            } else if (w.rfind("file=", 0) == 0 && w.size() > 5 && cabecera != nullptr) {
                a.archivo = w.substr(5);
            } else if (w.rfind("sum=", 0) == 0 && cabecera != nullptr) {
                uint64_t suma = 0;
                const auto r = std::from_chars(w.data() + 4, w.data() + w.size(), suma, 16);
                // The checksum must be exactly 16 hex digits after "sum=", 20 characters in all,
                // with no "0x" prefix.
                if (w.size() != 20 || r.ec != std::errc() || r.ptr != w.data() + w.size()) {
                    return fallo("bad checksum '" + w + "'");
                }
                a.suma = suma;
            } else if (Es_Entero(w)) {
                return fallo("'" + palabras[1] + "' is not an array and takes no index");
            } else {
                return fallo("unknown word '" + w + "'");
            }
        }
        // The click's position and index must lie inside the command's area.
        if (!a.comando->Area.Contiene(a.clic)) {
            return fallo(Fuera_Del_Area(*a.comando, a.clic));
        }
        // Either both "file=" and "sum=" are given or neither is; this pairing lets
        // Comprueba_Cargas compare every named file with its checksum.
        if (a.archivo.empty() != !a.suma) {
            return fallo("a loaded file is named with its checksum: file=NAME sum=HEX");
        }
        acciones.push_back(a);
    }
    return std::nullopt;
}

} // namespace brasalia
