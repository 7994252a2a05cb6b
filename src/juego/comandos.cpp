/*
 * Builds the game's one command table and runs clicks through it. The table is gathered once from
 * each plant area's registration, followed by the failure commands. Busca finds a command by bare
 * or screen-qualified name, and the command overload of Ejecuta_Comando applies the index, area,
 * help, rule and question checks before the action. The name overload adds readable error text for
 * callers that address controls by name.
 */
#include "juego/comandos.h"

#include "base/plataforma.h"
#include "juego/averias.h"
#include "store/planta.h"

#include <sstream>

namespace brasalia {

const Tabla_Comandos& Tabla_Comandos::Juego() {
    // Built on the first call only, as a function-local static; the order is that of
    // Planta::Registros, then Comandos_Averias.
    static const Tabla_Comandos tabla = [] {
        std::vector<Comando> todos;
        for (const Registro_Area* area : Planta::Registros()) {
            todos.insert(todos.end(), area->Comandos.begin(), area->Comandos.end());
        }
        const auto averias = Comandos_Averias();
        todos.insert(todos.end(), averias.begin(), averias.end());
        return Tabla_Comandos(std::move(todos));
    }();
    return tabla;
}

const Comando* Tabla_Comandos::Busca(std::string_view nombre, std::string* error) const {
    std::string_view pantalla;
    // Only the first dot splits: "A.B" looks for B on screen A, while a name with no dot matches
    // on any screen.
    if (const auto punto = nombre.find('.'); punto != std::string_view::npos) {
        pantalla = nombre.substr(0, punto);
        nombre = nombre.substr(punto + 1);
    }
    const Comando* hallado = nullptr;
    int coincidencias = 0;
    for (const Comando& c : comandos_) {
        if (c.Nombre == nombre && (pantalla.empty() || c.Pantalla == pantalla)) {
            hallado = &c;
            ++coincidencias;
        }
    }
    // A name that matches nothing, or more than one command, is refused and never resolved to the
    // first hit.
    if (coincidencias == 1) {
        return hallado;
    }
    if (error != nullptr) {
        *error = coincidencias == 0 ? "unknown control '" + std::string(nombre) + "'"
                                    : "control '" + std::string(nombre) +
                                          "' is on several screens; name it as Screen.Control";
    }
    return nullptr;
}

namespace {

Permiso Regla(const Planta& p, const Comando& comando, const Clic& clic) {
    return comando.Permiso != nullptr ? comando.Permiso(p, clic) : Permitir;
}

std::optional<Confirmacion> Pregunta(const Planta& p, const Comando& comando, const Clic& clic) {
    return comando.Pregunta != nullptr ? comando.Pregunta(p, clic) : std::nullopt;
}

} // namespace

Resultado_Comando Ejecuta_Comando(Planta& p, Plataforma& plataforma, const Comando& comando,
                                  const Clic& clic, std::string_view* motivo) {
    // Elementos 0 marks a single control, which accepts only index 0; Elementos 4 accepts 0..3.
    const bool indice_valido = comando.Elementos == 0
                                   ? clic.Indice == 0
                                   : clic.Indice >= 0 && clic.Indice < comando.Elementos;
    if (!indice_valido) {
        return Resultado_Comando::Indice_Invalido;
    }
    if (!comando.Area.Contiene(clic)) {
        return Resultado_Comando::Rehusado; // no click lands there
    }
    const int16_t ayuda = comando.Ayuda_De(clic.Indice);
    // In help mode a control marked Inactivo_En_Ayuda does nothing, one with a help picture shows
    // it, and one with Sin_Ayuda falls through and acts as usual.
    if (p.Modo_Ayuda != 0 && ayuda == Inactivo_En_Ayuda) {
        return Resultado_Comando::Ignorado_En_Ayuda;
    }
    if (p.Modo_Ayuda != 0 && ayuda != Sin_Ayuda) {
        plataforma.Muestra_Ayuda(ayuda);
        return Resultado_Comando::Ayuda_Mostrada;
    }
    Permiso permiso = Regla(p, comando, clic);
    if (!permiso.Permitido) {
        if (motivo != nullptr) {
            *motivo = permiso.Motivo;
        }
        return Resultado_Comando::Rehusado;
    }
    if (const auto pregunta = Pregunta(p, comando, clic)) {
        if (!plataforma.Pregunta(pregunta->Titulo, pregunta->Texto)) {
            return Resultado_Comando::Cancelado;
        }
        // The box does not stop the plant: act only if the same question still stands.
        permiso = Regla(p, comando, clic);
        // Comparing the optional confirmations means that a question which changed or vanished
        // while the box was open also cancels.
        if (!permiso.Permitido || Pregunta(p, comando, clic) != pregunta) {
            return Resultado_Comando::Cancelado;
        }
    }
    if (motivo != nullptr) {
        *motivo = permiso.Motivo; // an allowed click may still say why it will not hold
    }
    comando.Accion(p, plataforma, clic);
    return Resultado_Comando::Ejecutado;
}

Resultado_Comando Ejecuta_Comando(Planta& p, Plataforma& plataforma, std::string_view nombre,
                                  const Clic& clic, std::string* error) {
    const Comando* c = Tabla_Comandos::Juego().Busca(nombre, error);
    if (c == nullptr) {
        return Resultado_Comando::Desconocido;
    }
    // The area text is only a reason; the command overload still decides, returning Rehusado.
    // Because it checks the index first, a bad index replaces this text with the range message.
    if (!c->Area.Contiene(clic) && error != nullptr) {
        *error = Fuera_Del_Area(*c, clic);
    }
    const auto r = Ejecuta_Comando(p, plataforma, *c, clic);
    if (r == Resultado_Comando::Indice_Invalido && error != nullptr) {
        *error = "index " + std::to_string(clic.Indice) + " out of range for '" +
                 std::string(c->Nombre) + "'" +
                 (c->Elementos == 0 ? std::string(" (not an array)")
                                    : " (0.." + std::to_string(c->Elementos - 1) + ")");
    }
    return r;
}

std::string Fuera_Del_Area(const Comando& c, const Clic& clic) {
    std::ostringstream texto;
    texto << "x=" << clic.X << " y=" << clic.Y << " is outside '" << c.Nombre << "' (";
    // A zero size bounds nothing and is left out: Ancho 120 with Alto 0 gives "(x 0..120, the end
    // excluded)".
    if (c.Area.Ancho > 0) {
        texto << "x 0.." << c.Area.Ancho << (c.Area.Alto > 0 ? ", " : "");
    }
    if (c.Area.Alto > 0) {
        texto << "y 0.." << c.Area.Alto;
    }
    texto << ", the end excluded)";
    return texto.str();
}

} // namespace brasalia
