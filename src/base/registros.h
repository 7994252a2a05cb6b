#pragma once
// The records shared by every plant area.

#include "base/visita.h"

#include <cstdint>
#include <string>

namespace brasalia {

// One pump, fan, motor or similar unit.
struct Equipo {
    double Tiempo_Marcha = 0; // seconds run since the last repair (coal mills only)
    float Vibracion = 0;      // gauge needle 0..100; 50 when running normally
    int16_t Marcha = 0;       // runs
    int32_t Vida = 0;         // ticks to the next failure, counted while running
    int32_t Reparacion = 0;   // ticks left of a repair; > 0 means under repair
    float Valor = 0;          // area-specific fields from here to Indicador
    int16_t Estado = 0;
    int16_t Servicio = 0;
    float Cuenta = 0;
    float Dato1 = 0;
    int32_t Dato2 = 0;
    int16_t Indicador = 0;
    float Temperatura = 0; // motor temperature, where the area models it
    int16_t Preferida = 0; // of a pair, the unit last started
};

template <class V> void Visita(V& v, Equipo& s) {
    BR_CAMPO(s, Tiempo_Marcha);
    BR_CAMPO(s, Vibracion);
    BR_CAMPO(s, Marcha);
    BR_CAMPO(s, Vida);
    BR_CAMPO(s, Reparacion);
    BR_CAMPO(s, Valor);
    BR_CAMPO(s, Estado);
    BR_CAMPO(s, Servicio);
    BR_CAMPO(s, Cuenta);
    BR_CAMPO(s, Dato1);
    BR_CAMPO(s, Dato2);
    BR_CAMPO(s, Indicador);
    BR_CAMPO(s, Temperatura);
    BR_CAMPO(s, Preferida);
}

// A switchable filter or cooler: clogs while in service, is cleaned while out.
struct Filtro {
    int16_t En_Servicio = 0;
    int32_t Restante = 0;  // ticks of service left before fully clogged
    int32_t Capacidad = 0; // ticks of service of a clean filter
    int16_t Limpiando = 0;
};

template <class V> void Visita(V& v, Filtro& s) {
    BR_CAMPO(s, En_Servicio);
    BR_CAMPO(s, Restante);
    BR_CAMPO(s, Capacidad);
    BR_CAMPO(s, Limpiando);
}

// An automatic controller. Each area gives Ajuste and Objetivo their own names
// (Consigna_Temp_Fuel, Tiro_Demandado, ...).
struct Automatismo {
    int16_t Automatico = 0; // element (0)
    int16_t Averiado = 0;   // element (1): failed; does nothing while automatic
    int16_t Ajuste = 0;     // element (2): the setting it drives
    float Objetivo = 0;     // element (3): the target it works towards

    bool Inoperante() const { return Automatico != 0 && Averiado != 0; }
};

template <class V> void Visita(V& v, Automatismo& s) {
    BR_CAMPO(s, Automatico);
    BR_CAMPO(s, Averiado);
    BR_CAMPO(s, Ajuste);
    BR_CAMPO(s, Objetivo);
}

} // namespace brasalia
