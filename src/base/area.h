#pragma once
// What each part of the store registers with the game: its start steps by phase, its
// steps in the 100 ms tick and in the one-second work, and its operator commands.
// Every state struct of the store has one registration, defined beside its steps:
//
//     template <> const Registro_Area& Registro_De<Estado_Caldera>();
//
// The game runs each start phase in the order of the store's list, and the steps in the
// order of its table of steps (juego/orden_pasos.cpp).

#include "base/comando.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace brasalia {

struct Planta;

// The phases of a new game, in the order Inicializar runs them.
enum class Fase_Inicio : uint8_t {
    Marcha,       // run state: clock, help mode, telephone, mini screens
    Transitorios, // transient model values back to 0
    Alarmas,      // the alarm table, then the process variables
    Variables,
    Automatismos, // controller breakdowns switched off
    Constantes,   // constants and periods of every area
    Mecheros,     // burners: stability, optima, broken burners
    Gastos,       // accounts and trend-screen options
    Segun_Modo,   // what differs between "desde Cero" and "Para Acoplar"
    Bases_Tiempo, // plant-wide time bases, before any life is drawn
    Comun,        // units, filters and deliveries
    Precios,      // prices and the price screen
    Final,        // the boiler screen is selected and the timers run
};

// One step of a part in the 100 ms tick or in the one-second work. The part names it;
// the game's one table of steps gives every name its fixed place.
struct Paso {
    std::string_view Nombre;
    void (*Funcion)(Planta&);
};

// One automatic controller a part owns, for the random breakdowns: its number (1..15)
// and its failed flag (or flags, set together), set and read.
struct Controlador {
    int Numero;
    void (*Pon_Averia)(Planta&, int16_t averiado);
    bool (*Averiado)(const Planta&);
};

struct Registro_Area {
    std::string_view Nombre;
    void (*Inicio)(Planta&, Fase_Inicio) = nullptr;
    std::span<const Paso> Tick{};
    std::span<const Paso> Segundo{};
    std::span<const Comando> Comandos{};
    std::span<const Controlador> Automatismos{};
    // Puts the part's values back in their ranges after a scenario "set", --set or a
    // load, so no stored value can index outside its array or divide by zero.
    void (*Sanea)(Planta&) = nullptr;
};

// Specialised once per state struct, in the part's own folder.
template <class Estado> const Registro_Area& Registro_De();

} // namespace brasalia
