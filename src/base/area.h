#pragma once
// What each part of the store registers with the game: its start steps by phase, its
// steps in the 100 ms tick and in the one-second work, and its operator commands.
// Every state struct of the store has one registration, defined beside its steps:
//
//     template <> const Registro_Area& Registro_De<Estado_Caldera>();
//
// The game runs each phase and each step place in the order of the store's list.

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

// Places in the 100 ms tick, in their fixed order.
enum class Paso_Tick : uint8_t {
    Alarmas, // annunciator refresh
    Caldera, // boiler with fuel supply, mills, burners' heat balance, grid block
    Purga_Mecheros,
    Condensado,
    Vapor,
    Refrigeracion,
    Alternador,
    Ventiladores,
    Desulfuradora,
    Ceniza,
    Carbones,
    Escorias,
    Laboratorio,
    Demanda,
    Humo,
    Pantallas, // what the mimic passes and the top panel advance
    Globo,
};

// Places in the one-second work, in their fixed order.
enum class Paso_Segundo : uint8_t {
    Reloj,
    Mini, // the mini screens' rotation, on even seconds
    Precios,
    Venta,
    Parpadeo,
    Ayuda,
    Prueba_Alarmas,
    Historico,
    Refrigeracion, // timed filter washing, tide, debris
    Parpadeo_Lento,
    Balance,
    Llamadas,
    Desbordamiento,
    Letrero_Disparo,
};

template <class Lugar> struct Paso {
    Lugar Donde;
    void (*Funcion)(Planta&);
};

struct Registro_Area {
    std::string_view Nombre;
    void (*Inicio)(Planta&, Fase_Inicio) = nullptr;
    std::span<const Paso<Paso_Tick>> Tick{};
    std::span<const Paso<Paso_Segundo>> Segundo{};
    std::span<const Comando> Comandos{};
    // Puts the part's values back in their ranges after a scenario "set", --set or a
    // load, so no stored value can index outside its array or divide by zero.
    void (*Sanea)(Planta&) = nullptr;
};

// Specialised once per state struct, in the part's own folder.
template <class Estado> const Registro_Area& Registro_De();

} // namespace brasalia
