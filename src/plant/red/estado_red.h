#pragma once
// The grid: the demanded active and reactive power, the regulated-load market, the
// operator's load limits and the tolerances of the load supervision. Powers in MW and
// MVAr. Whether the generator is coupled, Acoplado, is shared state of every area.

#include "base/visita.h"

#include <cstdint>

namespace brasalia {

struct Estado_Red {
    float Potencia_Maxima = 0;    // what the operator offers: 0 or 50..300
    float Demanda_Objetivo = 0;   // demanded power the grid is moving to
    float Rampa_Demanda = 0;      // MW per tick by which variable 3 moves to the target
    int16_t Cuenta_Demanda = 0;   // ticks to the next demand change
    float Factor_Potencia = 0;    // demanded cos phi
    float Reactiva_Objetivo = 0;  // reactive power demanded at the target
    float Reactiva_Demandada = 0; // reactive power demanded at the present variable 3
    float Carga_Acoplamiento = 0; // % of 360 MW the coupling test compares the pressure with
    float Angulo_Factor = 0;      // power-factor angle of the generator, degrees 0..89
    float Potencia_Generada = 0;  // supplied active power: the drum pressure's share of 360 MW
    float Reactiva_Generada = 0;
    // Regulated market.
    int16_t Regulacion = 0;            // in it
    int16_t Regulacion_Ofrecida = 0;   // offered
    int16_t Regulacion_Abandonada = 0; // left or lost: no new offer until the next change
    float Base_Regulacion = 0;         // centre of the regulated demand
    int16_t Amplitud_Regulacion = 0;   // largest regulated step
    int16_t Paso_Regulacion = 0;       // set every even minute, consumed by the demand step
    // Load supervision.
    int16_t Tolerancia_Activa = 0;   // ticks of active-power deviation left
    int16_t Tolerancia_Reactiva = 0; // ticks of reactive-power deviation left
    int16_t Tolerancia_Base = 0;     // full tolerance; also the SO2 tolerance's
    int16_t Desvio_Activa = 0;
    int16_t Desvio_Reactiva = 0;
    float Error_Reactiva = 0; // absolute reactive error
    int16_t Aguja_Desvio = 0; // deviation needle of the top panel, degrees
};

template <class V> void Visita(V& v, Estado_Red& s) {
    BR_CAMPO(s, Potencia_Maxima);
    BR_CAMPO(s, Demanda_Objetivo);
    BR_CAMPO(s, Rampa_Demanda);
    BR_CAMPO(s, Cuenta_Demanda);
    BR_CAMPO(s, Factor_Potencia);
    BR_CAMPO(s, Reactiva_Objetivo);
    BR_CAMPO(s, Reactiva_Demandada);
    BR_CAMPO(s, Carga_Acoplamiento);
    BR_CAMPO(s, Angulo_Factor);
    BR_CAMPO(s, Potencia_Generada);
    BR_CAMPO(s, Reactiva_Generada);
    BR_CAMPO(s, Regulacion);
    BR_CAMPO(s, Regulacion_Ofrecida);
    BR_CAMPO(s, Regulacion_Abandonada);
    BR_CAMPO(s, Base_Regulacion);
    BR_CAMPO(s, Amplitud_Regulacion);
    BR_CAMPO(s, Paso_Regulacion);
    BR_CAMPO(s, Tolerancia_Activa);
    BR_CAMPO(s, Tolerancia_Reactiva);
    BR_CAMPO(s, Tolerancia_Base);
    BR_CAMPO(s, Desvio_Activa);
    BR_CAMPO(s, Desvio_Reactiva);
    BR_CAMPO(s, Error_Reactiva);
    BR_CAMPO(s, Aguja_Desvio);
}

} // namespace brasalia
