/*
 * Builds the game's single command table by joining every part's command list, finds a control by
 * bare or screen-qualified name, and runs it after checking the element index and help mode. The
 * by-name Ejecuta_Comando chains the lookup and the checked run, and fills the optional error text
 * for unknown, ambiguous or out-of-range requests. Paso_Mas_Menos turns a +/- click into the
 * signed step that every set-point button shares, toggling the automatic flag on Ctrl.
 */
#include "core/comandos.h"

#include "core/numerico.h"
#include "core/planta.h"
#include "core/plataforma.h"

namespace brasalia {

const Tabla_Comandos& Tabla_Comandos::Juego() {
    static const Tabla_Comandos tabla = [] {
        std::vector<Comando> todos;
        for (auto parte :
             {Comandos_Control(), Comandos_Alarmas(), Comandos_Pantallas(), Comandos_Telefono(),
              Comandos_Curvas(), Comandos_Caldera(), Comandos_Mecheros(), Comandos_Combustibles(),
              Comandos_Molinos(), Comandos_Mini_Pantallas()}) {
            todos.insert(todos.end(), parte.begin(), parte.end());
        }
        return Tabla_Comandos(std::move(todos));
    }();
    return tabla;
}

const Comando* Tabla_Comandos::Busca(std::string_view nombre, std::string* error) const {
    std::string_view pantalla;
    // Only the first dot splits: "F_X.Ctl" gives screen "F_X" and name "Ctl"; with no dot the
    // screen stays empty and any screen matches.
    if (const auto punto = nombre.find('.'); punto != std::string_view::npos) {
        pantalla = nombre.substr(0, punto);
        nombre = nombre.substr(punto + 1);
    }
    const Comando* hallado = nullptr;
    // Every match is counted rather than stopping at the first, so a bare name found on two
    // screens is reported as ambiguous instead of picking one.
    int coincidencias = 0;
    for (const Comando& c : comandos_) {
        if (c.Nombre == nombre && (pantalla.empty() || c.Pantalla == pantalla)) {
            hallado = &c;
            ++coincidencias;
        }
    }
    // Exactly one match succeeds; error is written only on failure and only when a pointer was
    // given.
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

Resultado_Comando Ejecuta_Comando(Planta& p, Plataforma& plataforma, const Comando& comando,
                                  const Clic& clic) {
    // A single control accepts only index 0; an array of n accepts 0..n-1, so with Elementos 5
    // both 5 and -1 are rejected.
    const bool indice_valido = comando.Elementos == 0
                                   ? clic.Indice == 0
                                   : clic.Indice >= 0 && clic.Indice < comando.Elementos;
    if (!indice_valido) {
        return Resultado_Comando::Indice_Invalido;
    }
    // The index is checked before help mode, so a bad index is reported even in help mode.
    // Inactivo_En_Ayuda is tested first because it is also not Sin_Ayuda and would otherwise reach
    // Muestra_Ayuda as picture -2.
    if (p.Modo_Ayuda != 0 && comando.Ayuda == Inactivo_En_Ayuda) {
        return Resultado_Comando::Ignorado_En_Ayuda;
    }
    if (p.Modo_Ayuda != 0 && comando.Ayuda != Sin_Ayuda) {
        plataforma.Muestra_Ayuda(comando.Ayuda);
        return Resultado_Comando::Ayuda_Mostrada;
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
    const auto r = Ejecuta_Comando(p, plataforma, *c, clic);
    // Only the out-of-range case needs a message here; Busca already wrote one for unknown or
    // ambiguous names, and the help results are not errors.
    if (r == Resultado_Comando::Indice_Invalido && error != nullptr) {
        *error = "index " + std::to_string(clic.Indice) + " out of range for '" +
                 std::string(c->Nombre) + "'" +
                 (c->Elementos == 0 ? std::string(" (not an array)")
                                    : " (0.." + std::to_string(c->Elementos - 1) + ")");
    }
    return r;
}

std::optional<int> Paso_Mas_Menos(const Clic& clic, int16_t& automatico, int16_t averiado) {
    int paso = 0;
    // The mask must equal one key exactly: no key gives 1, Shift alone 10, Ctrl alone 0 with the
    // flag toggled, and Alt or any combination 0 without a toggle.
    if (clic.Teclas == 0) {
        paso = 1;
    } else if (clic.Teclas == Tecla_Mayus) {
        paso = 10;
    } else if (clic.Teclas == Tecla_Control) {
        automatico = automatico != 0 ? Falso : Verdadero;
    }
    // The toggle comes first, so Ctrl on a failed manual controller makes it automatic and then
    // returns nothing, keeping the changed flag.
    if (automatico != 0 && averiado != 0) {
        return std::nullopt;
    }
    // Left click with Shift gives +10, right click with Shift gives -10; a step of 0 stays 0
    // either way.
    return clic.Boton_Raton == Boton::Derecho ? -paso : paso;
}

} // namespace brasalia
