#pragma once
// The phases of a new game in which each plant area writes its own start state.
// Inicializar runs them in this order, and every area's hook in each phase.

namespace brasalia {

struct Planta;

enum class Fase_Inicio {
    Transitorios, // transient model values back to 0
    Constantes,   // the area's constants and periods
    Mecheros,     // burners: stability, optima, broken burners
    Segun_Modo,   // what differs between "desde Cero" and "Para Acoplar"
    Comun,        // units, filters and deliveries, after the time bases
};

using Inicio_Area = void (*)(Planta&, Fase_Inicio);

} // namespace brasalia
