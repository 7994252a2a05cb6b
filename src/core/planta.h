#pragma once
// The store: every piece of plant, economic and record state, one object passed by
// reference to every step. Each area declares its state struct next to its step;
// Planta aggregates them, so a field is reached by its own name (p.Reloj, p.Alarmas).

#include "alarms/alarmas.h"
#include "alarms/partes.h"
#include "alarms/sonidos.h"
#include "core/aleatorio.h"
#include "core/control.h"
#include "core/equipo.h"
#include "core/filtro.h"
#include "core/mini_pantallas.h"
#include "core/variables.h"
#include "economy/cuentas.h"
#include "economy/entregas.h"
#include "economy/llamadas.h"
#include "plant/boiler/caldera.h"
#include "plant/boiler/combustibles.h"
#include "plant/boiler/mecheros.h"
#include "plant/boiler/molinos.h"

namespace brasalia {

// State several areas read.
struct Estado_Compartido {
    int16_t Acoplado = 0; // the generator is coupled to the grid
};

template <class V> void Visita(V& v, Estado_Compartido& s) {
    BR_CAMPO(s, Acoplado);
}

struct Planta : Estado_Control,
                Estado_Bases,
                Estado_Variables,
                Estado_Alarmas,
                Estado_Sonido,
                Estado_Mantenimiento,
                Estado_Telefono,
                Estado_Cuentas,
                Estado_Compartido,
                Estado_Caldera,
                Estado_Mecheros,
                Estado_Filtros,
                Estado_Entregas,
                Estado_Combustibles,
                Estado_Molinos,
                Estado_Mini_Pantallas {
    Aleatorio Azar;

    // Uniform in [0, 1).
    float Rnd() { return Azar.Rnd(); }
};

// Walks every named state variable of the store.
template <class V> void Visita_Planta(V& v, Planta& p) {
    Visita(v, static_cast<Estado_Control&>(p));
    Visita(v, static_cast<Estado_Bases&>(p));
    Visita(v, static_cast<Estado_Compartido&>(p));
    Visita(v, static_cast<Estado_Variables&>(p));
    Visita(v, static_cast<Estado_Alarmas&>(p));
    Visita(v, static_cast<Estado_Sonido&>(p));
    Visita(v, static_cast<Estado_Mantenimiento&>(p));
    Visita(v, static_cast<Estado_Telefono&>(p));
    Visita(v, static_cast<Estado_Cuentas&>(p));
    Visita(v, static_cast<Estado_Caldera&>(p));
    Visita(v, static_cast<Estado_Mecheros&>(p));
    Visita(v, static_cast<Estado_Filtros&>(p));
    Visita(v, static_cast<Estado_Entregas&>(p));
    Visita(v, static_cast<Estado_Combustibles&>(p));
    Visita(v, static_cast<Estado_Molinos&>(p));
    Visita(v, static_cast<Estado_Mini_Pantallas&>(p));
}

} // namespace brasalia
