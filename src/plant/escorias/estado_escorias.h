#pragma once
// Slag and soot blowing: the tube sections with their soot blowers on both sides of the
// boiler, the hearth, the slag handling units, the two slag silos and the slag truck.

#include "base/registros.h"
#include "base/visita.h"

#include <array>
#include <cstdint>

namespace brasalia {

inline constexpr int Sopladores_Por_Lado = 15; // numbered 1..15; 16 marks a finished side

// A tube section and its soot blower.
struct Soplador {
    int16_t Hecho = 0;         // blown in the current cycle
    int16_t Cuenta = 0;        // blowing ticks left
    int16_t Activo = 0;        // blowing now
    float Escoria = 0;         // slag on the section, 0..100
    int16_t Averiado = 0;      // failed for good
    int16_t Ensuciamiento = 0; // build-up time factor, 900..1199
};

template <class V> void Visita(V& v, Soplador& s) {
    BR_CAMPO(s, Hecho);
    BR_CAMPO(s, Cuenta);
    BR_CAMPO(s, Activo);
    BR_CAMPO(s, Escoria);
    BR_CAMPO(s, Averiado);
    BR_CAMPO(s, Ensuciamiento);
}

struct Estado_Escorias {
    // Indexed 1..15; 0 and 16 are spare.
    std::array<Soplador, Sopladores_Por_Lado + 2> Sopladores_Izquierda{};
    std::array<Soplador, Sopladores_Por_Lado + 2> Sopladores_Derecha{};
    int16_t Soplando = 0;               // a blowing cycle runs
    int16_t Ciclo_Soplado_Completo = 0; // the last cycle reached the end of both sides
    int16_t Soplador_Izquierda = 0;     // blower being run on each side, 1..16
    int16_t Soplador_Derecha = 0;
    int32_t Ciclos_Soplado = 0; // cycles started: the wear of the blowers
    int16_t Umbral_Soplado = 0; // 0 manual, else slagged sections that start a cycle
    int16_t Base_Fallo_Soplador = 0;
    // Estado: the mimic wheel's angle.
    std::array<Equipo, 2> Cajilones{}; // silo elevators
    std::array<Equipo, 2> Trituradores{};
    std::array<Equipo, 2> Cintas_Escoria{}; // drag conveyor motors
    float Nivel_Cenicero = 0;               // hearth %, variable 89
    std::array<float, 2> Silos_Escoria{};   // variables 90 and 91
    uint8_t Cajilon_Elegido = 0;            // the silo being filled
    int16_t Triturador_Elegido = 0;         // the crusher in service

    // Slag truck: -100 at the depot.
    int16_t Cargando_Camion_Escoria = 0;
    int16_t Camion_Escoria = 0;
    int16_t Camion_Escoria_Llegado = 0;
    int16_t Posicion_Camion_Escoria = 0;
    float Carga_Camion_Escoria = 0;
    int16_t Marcha_Camion_Escoria = 0;
    int32_t Espera_Camion_Escoria = 0;
    int32_t Espera_Carga_Escoria = 0;
    int16_t Camion_Escoria_Sale = 0;
    uint8_t Silo_Camion_Escoria = 0;   // the silo it loads from
    int16_t Cuenta_Cargas_Escoria = 0; // loads counted for the wait of the next order

    // F_Escorias controls.
    int16_t C_Soplar_Visible = 0;
    int16_t C_Descarga_Escoria_Visible = 0; // "DESCARGA ESCORIA"
    int16_t Option_Soplado_Elegida = 0;     // 0..3; 3 "SOPLADO MANUAL"
    int16_t Option_Descarga_Elegida = 0;    // 0 "SILO 1", 1 "SILO 2"
};

template <class V> void Visita(V& v, Estado_Escorias& s) {
    BR_CAMPO(s, Sopladores_Izquierda);
    BR_CAMPO(s, Sopladores_Derecha);
    BR_CAMPO(s, Soplando);
    BR_CAMPO(s, Ciclo_Soplado_Completo);
    BR_CAMPO(s, Soplador_Izquierda);
    BR_CAMPO(s, Soplador_Derecha);
    BR_CAMPO(s, Ciclos_Soplado);
    BR_CAMPO(s, Umbral_Soplado);
    BR_CAMPO(s, Base_Fallo_Soplador);
    BR_CAMPO(s, Cajilones);
    BR_CAMPO(s, Trituradores);
    BR_CAMPO(s, Cintas_Escoria);
    BR_CAMPO(s, Nivel_Cenicero);
    BR_CAMPO(s, Silos_Escoria);
    BR_CAMPO(s, Cajilon_Elegido);
    BR_CAMPO(s, Triturador_Elegido);
    BR_CAMPO(s, Cargando_Camion_Escoria);
    BR_CAMPO(s, Camion_Escoria);
    BR_CAMPO(s, Camion_Escoria_Llegado);
    BR_CAMPO(s, Posicion_Camion_Escoria);
    BR_CAMPO(s, Carga_Camion_Escoria);
    BR_CAMPO(s, Marcha_Camion_Escoria);
    BR_CAMPO(s, Espera_Camion_Escoria);
    BR_CAMPO(s, Espera_Carga_Escoria);
    BR_CAMPO(s, Camion_Escoria_Sale);
    BR_CAMPO(s, Silo_Camion_Escoria);
    BR_CAMPO(s, Cuenta_Cargas_Escoria);
    BR_CAMPO(s, C_Soplar_Visible);
    BR_CAMPO(s, C_Descarga_Escoria_Visible);
    BR_CAMPO(s, Option_Soplado_Elegida);
    BR_CAMPO(s, Option_Descarga_Elegida);
}

} // namespace brasalia
