/*
 * Registers the slag area with the game's areas. Each tick its one step runs the soot blowing, the
 * slag handling and the slag truck, in that order. The start phases set the blower failure base,
 * then the handling units by start mode, then new units, a fresh set of blowers, empty hearth and
 * silos and no collection under way. Sanea brings stored values back into range and, while a game
 * loads, sets the screen options from those values. Opcion_De_Umbral maps the blowing threshold to
 * its option button for both the fresh start and a loaded game.
 */
#include "plant/escorias/escorias.h"

#include "base/area.h"
#include "base/numerico.h"
#include "plant/comun/entregas.h"
#include "plant/comun/equipo.h"
#include "plant/escorias/pasos_escorias.h"
#include "store/planta.h"

#include <array>
#include <cstdint>
#include <initializer_list>

namespace brasalia {

// The three parts share the one tick step and run in this fixed order.
void Simula_Escorias(Planta& p) {
    Simula_Soplado(p);
    Simula_Manejo_Escoria(p);
    Simula_Camion_Escoria(p);
}

// A collection already under way answers 43 and changes nothing. Otherwise the truck is started
// with a wait based on the loads counted so far. The slag price is frozen into
// Precio_Pedido_Escoria at the moment of the order, so later price changes do not reach this load.
int16_t Pide_Camion_Escoria(Planta& p) {
    if (p.Camion_Escoria != 0) {
        return 43;
    }
    Inicia_Recogida(Recogida_Escoria(p), Perfil_Recogida_Escoria,
                    Espera_Recogida(p, p.Cuenta_Cargas_Escoria));
    p.Precio_Pedido_Escoria = p.Precio_Escoria;
    return 44;
}

namespace {

using Lado = std::array<Soplador, Sopladores_Por_Lado + 2>;

// The options as a loaded game's values select them: 0 is manual (button 3), 2, 3 and 4
// slagged sections buttons 0, 1 and 2.
int16_t Opcion_De_Umbral(int16_t umbral) {
    // Threshold 2 gives button 0, 3 gives 1 and 4 gives 2. Zero, and also 1, give button 3, which
    // is manual. This is the inverse of the mapping in Option_Soplado_Click.
    return umbral >= 2 ? static_cast<int16_t>(umbral - 2) : int16_t{3};
}

// Both sides are first reset to default blowers, so the spare places 0 and 16 stay all zero. Only
// blowers 1 to 15 then get a build-up factor of Int(Rnd × 300) + 900; with Rnd 0.5 that is 1050.
void Sopladores_Nuevos(Planta& p) {
    for (Lado* lado : {&p.Sopladores_Izquierda, &p.Sopladores_Derecha}) {
        *lado = Lado{};
    }
    for (int s = 1; s <= Ultimo_Soplador; ++s) {
        for (Lado* lado : {&p.Sopladores_Izquierda, &p.Sopladores_Derecha}) {
            (*lado)[static_cast<size_t>(s)].Ensuciamiento =
                static_cast<int16_t>(Int(p.Rnd() * 300.0f) + 900.0f);
        }
    }
    p.Soplando = Falso;
    p.Ciclo_Soplado_Completo = Falso;
    p.Soplador_Izquierda = 0;
    p.Soplador_Derecha = 0;
    p.Ciclos_Soplado = 0;
    p.Umbral_Soplado = 0;
    p.Option_Soplado_Elegida = Opcion_De_Umbral(0);
    p.C_Soplar_Visible = Verdadero;
}

void Inicio(Planta& p, Fase_Inicio fase) {
    switch (fase) {
    case Fase_Inicio::Constantes:
        // A constant for the blower failures, set in the constants phase and clamped again by
        // Sanea.
        p.Base_Fallo_Soplador = 3600;
        break;
    case Fase_Inicio::Segun_Modo:
        // Ready to couple, unit 1 of each pair carries the slag to silo 1.
        for (auto* unidades : {&p.Cajilones, &p.Trituradores, &p.Cintas_Escoria}) {
            // The handling units of each pair start according to whether Modo_Inicio is 1.
            Arranque_Segun_Modo(*unidades, p.Modo_Inicio == 1);
        }
        p.Cajilon_Elegido = 0;
        p.Triturador_Elegido = 0;
        break;
    case Fase_Inicio::Comun:
        for (auto* unidades : {&p.Cajilones, &p.Trituradores, &p.Cintas_Escoria}) {
            for (Equipo& e : *unidades) {
                // Each unit is made new, and its vibration needle and mimic wheel angle go back to
                // zero.
                Equipo_Nuevo(p, e);
                e.Vibracion = 0;
                e.Estado = 0;
            }
        }
        Sopladores_Nuevos(p);
        p.Nivel_Cenicero = 0;
        p.Silos_Escoria = {0, 0};
        Cancela_Recogida(Recogida_Escoria(p), Perfil_Recogida_Escoria);
        p.Silo_Camion_Escoria = 0;
        p.Option_Descarga_Elegida = 0;
        // The load count starts at 10, which Pide_Camion_Escoria uses to work out the wait of the
        // first truck.
        p.Cuenta_Cargas_Escoria = 10;
        break;
    default:
        break;
    }
}

void Sanea(Planta& p) {
    // Places 0 and 16 of each side are spare and never read.
    for (Lado* lado : {&p.Sopladores_Izquierda, &p.Sopladores_Derecha}) {
        for (int s = 1; s <= Ultimo_Soplador; ++s) {
            Soplador& sop = (*lado)[static_cast<size_t>(s)];
            Acota(sop.Escoria, 0, 100);
            Acota(sop.Cuenta, 0, 32767);
            // The build-up factor is kept at 1 or more, while the blowing count may be 0.
            Acota(sop.Ensuciamiento, 1, 32767);
        }
    }
    Acota(p.Soplador_Izquierda, 0, Lado_Terminado);
    Acota(p.Soplador_Derecha, 0, Lado_Terminado);
    Acota(p.Ciclos_Soplado, 0, INT32_MAX);
    Acota(p.Umbral_Soplado, 0, 4);
    Acota(p.Base_Fallo_Soplador, 0, 32767);
    Acota(p.Nivel_Cenicero, 0, 100);
    for (float& silo : p.Silos_Escoria) {
        Acota(silo, 0, 100);
    }
    Acota(p.Cajilon_Elegido, 0, 1);
    Acota(p.Triturador_Elegido, 0, 1);
    Acota(p.Silo_Camion_Escoria, 0, 1);
    Acota(p.Posicion_Camion_Escoria, -1000, 1000);
    Acota(p.Marcha_Camion_Escoria, -1, 1);
    Acota(p.Carga_Camion_Escoria, 0, 100);
    Acota(p.Cuenta_Cargas_Escoria, 0, 32767);
    Acota(p.Option_Soplado_Elegida, 0, 3);
    Acota(p.Option_Descarga_Elegida, 0, 1);
    // The button shows exactly while the blowing is manual.
    p.C_Soplar_Visible = Booleano(p.Umbral_Soplado == 0);
    if (p.Cargando_Datos != 0) {
        // A loaded game's options follow its values.
        p.Option_Soplado_Elegida = Opcion_De_Umbral(p.Umbral_Soplado);
        // The discharge option shows the silo the truck is actually set to load from.
        p.Option_Descarga_Elegida = p.Silo_Camion_Escoria;
    }
}

} // namespace

// The registration is built once, on the first call, and the same object is returned on every
// later call.
template <> const Registro_Area& Registro_De<Estado_Escorias>() {
    static constexpr Paso Pasos_Tick[] = {
        {"escorias", Simula_Escorias},
    };
    static const Registro_Area registro{
        .Nombre = "escorias",
        .Inicio = Inicio,
        .Tick = Pasos_Tick,
        .Comandos = Comandos_Escorias(),
        .Sanea = Sanea,
    };
    return registro;
}

} // namespace brasalia
