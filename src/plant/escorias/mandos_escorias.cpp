// The operator controls of the slag and soot-blowing screen.

#include "base/comando.h"
#include "base/numerico.h"
#include "plant/comun/entregas.h"
#include "plant/comun/equipo.h"
#include "plant/escorias/escorias.h"
#include "plant/escorias/pasos_escorias.h"
#include "store/planta.h"

#include <array>

namespace brasalia {

namespace {

// The screen that every command of the table belongs to.
constexpr std::string_view Pantalla = "F_Escorias";
// Help pages: one for the blowing controls, one for the handling and truck controls.
constexpr int16_t Ayuda_Soplado = 27;
constexpr int16_t Ayuda_Escorias = 28;

bool Izquierdo(const Clic& clic) {
    return clic.Boton_Raton == Boton::Izquierdo;
}

// Gives the other unit of a pair: 0 gives 1, and any other index gives 0.
size_t Otra(int i) {
    return i == 0 ? 1 : 0;
}

// A nonzero choice means unit 1. C_Cajilon_Click sets it when an elevator starts.
const Equipo& Cajilon_Elegido(const Planta& p) {
    return p.Cajilones[p.Cajilon_Elegido != 0 ? 1 : 0];
}

const Equipo& Triturador_En_Servicio(const Planta& p) {
    return p.Trituradores[p.Triturador_Elegido != 0 ? 1 : 0];
}

// --- Soot blowing -----------------------------------------------------------------

// Shown only while the blowing is manual.
Permiso Permiso_Soplar(const Planta& p, const Clic& clic) {
    // Other mouse buttons, or a hidden button, are refused without a message. When uncoupled, the
    // click is answered with a warning.
    if (!Izquierdo(clic) || p.C_Soplar_Visible == 0) {
        return Rehusar();
    }
    return p.Acoplado != 0 ? Permitir : Avisar("GRUPO NO ACOPLADO");
}

void C_Soplar_Click(Planta& p, Plataforma&, const Clic&) {
    // Uncoupled, and while a cycle runs, the click only stops the blowing. Soplando is set before
    // Empieza_soplar, as that call requires.
    if (p.Acoplado == 0) {
        p.Soplando = Falso;
        return;
    }
    if (p.Soplando != 0) {
        p.Soplando = Falso;
        return;
    }
    p.Soplando = Verdadero;
    Empieza_soplar(p);
}

// The option buttons set from a loaded game must not act.
Permiso Permiso_Opcion(const Planta& p, const Clic& clic) {
    // While a game loads, Sanea sets the options from its values, so the click handlers must not
    // run then.
    if (!Izquierdo(clic) || p.Cargando_Datos != 0) {
        return Rehusar();
    }
    return Permitir;
}

Permiso Permiso_Opcion_Soplado(const Planta& p, const Clic& clic) {
    // The option checks come first; then coupling is required.
    if (const Permiso opcion = Permiso_Opcion(p, clic); !opcion.Permitido) {
        return opcion;
    }
    return p.Acoplado != 0 ? Permitir : Avisar("GRUPO NO ACOPLADO");
}

// ">1", ">2", ">3": blow when 2, 3 or 4 sections are slagged; 3: by hand. Uncoupled
// the blowing stops, its wear starts again and the choice falls back to manual.
void Option_Soplado_Click(Planta& p, Plataforma&, const Clic& clic) {
    // With the unit uncoupled, the click does not take the chosen index: the blowing stops, its
    // wear restarts and the choice shows manual. Umbral_Soplado itself is left as it was.
    if (p.Acoplado == 0) {
        p.Soplando = Falso;
        p.Ciclo_Soplado_Completo = Falso;
        p.Ciclos_Soplado = 0;
        p.Option_Soplado_Elegida = 3;
        return;
    }
    p.Option_Soplado_Elegida = clic.Indice;
    // Index 0 blows at 2 slagged sections, 1 at 3 and 2 at 4. Index 3 sets the threshold to 0,
    // manual, and only then is the button shown.
    p.Umbral_Soplado = clic.Indice < 3 ? static_cast<int16_t>(clic.Indice + 2) : int16_t{0};
    p.C_Soplar_Visible = Booleano(p.Umbral_Soplado == 0);
}

// --- Slag handling ----------------------------------------------------------------

// The click always picks the truck's silo; the elevator then starts only when it may.
Permiso Permiso_Cajilon(const Planta& p, const Clic& clic) {
    if (!Izquierdo(clic)) {
        return Rehusar();
    }
    const auto i = static_cast<size_t>(clic.Indice);
    const Equipo& e = p.Cajilones[i];
    // Clicking a running elevator is always allowed, because that click stops it.
    if (e.Marcha != 0) {
        return Permitir;
    }
    if (e.Reparacion > 0) {
        return Avisar("EN REPARACION");
    }
    // The 95 limit matches the one the click rechecks and the one at which Llena_Silo stops a
    // filling elevator.
    if (p.Silos_Escoria[i] >= 95) {
        return Avisar("SILO LLENO");
    }
    return p.Cajilones[Otra(clic.Indice)].Marcha != 0 ? Avisar("EL OTRO ELEVADOR EN MARCHA")
                                                      : Permitir;
}

void Elige_Silo(Planta& p, int16_t i) {
    p.Option_Descarga_Elegida = i;
    // The truck follows the choice only while its position is negative, that is before it reaches
    // the plant. Once under a silo it keeps loading from that silo.
    if (p.Posicion_Camion_Escoria < 0) {
        p.Silo_Camion_Escoria = static_cast<uint8_t>(i);
    }
}

void C_Cajilon_Click(Planta& p, Plataforma&, const Clic& clic) {
    const int16_t i = clic.Indice;
    const auto u = static_cast<size_t>(i);
    Elige_Silo(p, i);
    Equipo& e = p.Cajilones[u];
    if (e.Marcha != 0) {
        // Stopping the elevator also stops the crusher in service and both conveyors, so no slag
        // reaches a stopped elevator.
        Para_Equipo(e);
        Para_Transporte_Escoria(p);
        return;
    }
    // The click has already chosen the silo. These checks repeat those of Permiso_Cajilon, and
    // when one holds the elevator just stays stopped.
    if (e.Reparacion > 0 || p.Silos_Escoria[u] >= 95 || p.Cajilones[Otra(i)].Marcha != 0) {
        return;
    }
    Arranca_Equipo(p.Cajilones, i);
    // Set after the start; Llena_Silo fills only the silo of this chosen elevator.
    p.Cajilon_Elegido = static_cast<uint8_t>(i);
}

Permiso Permiso_Triturador(const Planta& p, const Clic& clic) {
    if (!Izquierdo(clic)) {
        return Rehusar();
    }
    const Equipo& e = p.Trituradores[static_cast<size_t>(clic.Indice)];
    // Repair is checked before running, so a crusher under repair refuses every click, even one
    // that would stop it.
    if (e.Reparacion > 0) {
        return Rehusar("EN REPARACION");
    }
    if (e.Marcha != 0) {
        return Permitir;
    }
    if (p.Trituradores[Otra(clic.Indice)].Marcha != 0) {
        return Rehusar("EL OTRO TRITURADOR EN MARCHA");
    }
    return Cajilon_Elegido(p).Marcha != 0 ? Permitir : Rehusar("ELEVADOR PARADO");
}

void C_Tritu_Click(Planta& p, Plataforma&, const Clic& clic) {
    const int16_t i = clic.Indice;
    Equipo& e = p.Trituradores[static_cast<size_t>(i)];
    if (e.Marcha != 0) {
        // Stopping the crusher also stops both conveyors.
        Para_Equipo(e);
        for (Equipo& cinta : p.Cintas_Escoria) {
            Para_Equipo(cinta);
        }
        return;
    }
    Arranca_Equipo(p.Trituradores, i);
    p.Triturador_Elegido = i;
    // The crusher just started becomes the one in service, and the other one's wheel angle goes
    // back to 0.
    p.Trituradores[Otra(i)].Estado = 0;
}

Permiso Permiso_Cinta(const Planta& p, const Clic& clic) {
    if (!Izquierdo(clic)) {
        return Rehusar();
    }
    const Equipo& e = p.Cintas_Escoria[static_cast<size_t>(clic.Indice)];
    if (e.Reparacion > 0) {
        return Rehusar("EN REPARACION");
    }
    if (e.Marcha != 0) {
        return Permitir;
    }
    // A conveyor starts only behind a running chosen elevator and a running crusher in service.
    // The same repair-first order holds as for the crushers.
    if (Cajilon_Elegido(p).Marcha == 0) {
        return Rehusar("ELEVADOR PARADO");
    }
    if (Triturador_En_Servicio(p).Marcha == 0) {
        return Rehusar("TRITURADOR PARADO");
    }
    return p.Cintas_Escoria[Otra(clic.Indice)].Marcha != 0 ? Rehusar("EL OTRO MOTOR EN MARCHA")
                                                           : Permitir;
}

void C_Cinta_Mac_Click(Planta& p, Plataforma&, const Clic& clic) {
    Equipo& e = p.Cintas_Escoria[static_cast<size_t>(clic.Indice)];
    if (e.Marcha != 0) {
        Para_Equipo(e);
        return;
    }
    Arranca_Equipo(p.Cintas_Escoria, clic.Indice);
}

// --- Truck ------------------------------------------------------------------------

void Option_Descarga_Click(Planta& p, Plataforma&, const Clic& clic) {
    // Only the choice of silo changes here, and the truck follows it only while still away.
    Elige_Silo(p, clic.Indice);
}

Permiso Permiso_Descarga(const Planta& p, const Clic& clic) {
    // The button is active only for a left click while shown. The collection bundle sets
    // C_Descarga_Escoria_Visible.
    return Izquierdo(clic) && p.C_Descarga_Escoria_Visible != 0 ? Permitir : Rehusar();
}

void C_Descarga_Click(Planta& p, Plataforma&, const Clic&) {
    // Carga_Recogida works on references to the plant's truck fields, so its changes land in the
    // plant directly.
    Carga_Recogida(Recogida_Escoria(p));
}

// Each entry binds one control of F_Escorias to its help page, click handler and permission check.
constexpr std::array Comandos{
    Comando{Pantalla, "C_Soplar", 0, Ayuda_Soplado, C_Soplar_Click, Permiso_Soplar},
    Comando{Pantalla, "Option_Soplado", 4, Ayuda_Soplado, Option_Soplado_Click,
            Permiso_Opcion_Soplado},
    Comando{Pantalla, "C_Cajilon", 2, Ayuda_Escorias, C_Cajilon_Click, Permiso_Cajilon},
    Comando{Pantalla, "C_Tritu", 2, Ayuda_Escorias, C_Tritu_Click, Permiso_Triturador},
    Comando{Pantalla, "C_Cinta_Mac", 2, Ayuda_Escorias, C_Cinta_Mac_Click, Permiso_Cinta},
    Comando{Pantalla, "Option_Descarga", 2, Ayuda_Escorias, Option_Descarga_Click, Permiso_Opcion},
    Comando{Pantalla, "C_Descarga", 0, Ayuda_Escorias, C_Descarga_Click, Permiso_Descarga},
};

} // namespace

std::span<const Comando> Comandos_Escorias() {
    // The span points at the static table, so it stays valid for the whole run.
    return Comandos;
}

} // namespace brasalia
