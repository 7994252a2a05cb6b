#pragma once
// Precipitators and ash: the eight fields, the sixteen hoppers under them, the two
// extraction loops into the ash silo, the transfer to the cement works and the ash truck.

#include "base/registros.h"
#include "base/visita.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace brasalia {

// A precipitator field; field k captures for hoppers 2k and 2k + 1.
struct Campo {
    int16_t Marcha = 0;     // switched on
    float Aguja = 0;        // ammeter needle
    int32_t Vida = 0;       // ticks to failure
    int32_t Reparacion = 0; // repair ticks left
    float Captura = 0;      // dust captured this tick
};

template <class V> void Visita(V& v, Campo& s) {
    BR_CAMPO(s, Marcha);
    BR_CAMPO(s, Aguja);
    BR_CAMPO(s, Vida);
    BR_CAMPO(s, Reparacion);
    BR_CAMPO(s, Captura);
}

// An ash hopper.
struct Tolva {
    int16_t Abierta = 0;   // extraction valve open
    float Nivel = 0;       // %
    int32_t Atasco = 0;    // ticks of extraction left before it clogs
    int32_t Desatasco = 0; // unclogging ticks left; above 0 it is clogged
    int16_t Llenado = 0;   // fill-time factor, 900..1200
};

template <class V> void Visita(V& v, Tolva& s) {
    BR_CAMPO(s, Abierta);
    BR_CAMPO(s, Nivel);
    BR_CAMPO(s, Atasco);
    BR_CAMPO(s, Desatasco);
    BR_CAMPO(s, Llenado);
}

struct Estado_Ceniza {
    std::array<Campo, 8> Campos{};
    // Extractors 1 (loop A), 2 (the spare), 3 (loop B), compressors 1 and 2. Dato1: the
    // vacuum target.
    std::array<Equipo, 5> Extractores_Ceniza{};
    std::array<Tolva, 16> Tolvas_Ceniza{};
    int16_t Reserva_En_A = 0;   // the spare stands in for loop A, else for loop B
    int16_t Bucle_A_Activo = 0; // the loop has a running extractor
    int16_t Bucle_B_Activo = 0;
    uint8_t Extractor_A = 0;    // unit serving loop A: 0 or 1
    uint8_t Extractor_B = 0;    // unit serving loop B: 2 or 1
    int16_t Tolva_Actual_A = 0; // hopper served: 0..3
    int16_t Tolva_Actual_B = 0; // 4..15
    int16_t En_Bucle_A = 0;     // "EN BUCLE": the loop never stops by itself
    int16_t En_Bucle_B = 0;
    int16_t B_Un_Ciclo = 0;     // loop B stops after one pass, else once emptied
    int16_t Vacio_Espera_A = 0; // suction ticks allowed on an empty hopper
    int16_t Vacio_Espera_B = 0;
    int16_t Vacio_Espera_Base = 0;
    int16_t Tolvas_Vacias_A = 0; // consecutive hoppers found empty
    int16_t Tolvas_Vacias_B = 0;
    int32_t Atasco_Base = 0;
    int32_t Desatasco_Base = 0;
    float Polvo_Residual = 0;     // dust left after the fields
    float Potencia_Emisiones = 0; // load the emissions allow, MW
    float Nivel_Silo_Cenizas = 0; // variable 83

    // Transfer to the cement works.
    int16_t Transporte_Silo = 0;     // the line is active
    int16_t Llenando_Tolva_Silo = 0; // the vessel is filled from the silo
    int16_t Bombeando_Silo = 0;      // the vessel is emptied into the works' silo
    float Tolva_Silo = 0;            // vessel level 0..100
    int16_t Silo_Cenizas_Vacio = 0;  // the plant silo ran dry while filling the vessel
    int16_t Silo_Pide_Ceniza = 0;    // the works ask for ash
    int16_t Silo_Aceptado = 0;       // their request was accepted by telephone
    float Entregado_Silo = 0;        // delivered in this request; complete above 100
    int16_t Silo_Completo = 0;
    int16_t Flecha_Llenando_Visible = 0; // transfer arrows of the mimic
    int16_t Flecha_Vaciando_Visible = 0;

    // Ash truck: 550 outside, stops at 390 or below.
    int16_t Cargando_Camion_Ceniza = 0;
    int16_t Camion_Ceniza = 0;
    int16_t Camion_Ceniza_Llegado = 0;
    int16_t Posicion_Camion_Ceniza = 0;
    float Carga_Camion_Ceniza = 0;
    int16_t Marcha_Camion_Ceniza = 0;
    int32_t Espera_Camion_Ceniza = 0; // ticks before it sets off
    int32_t Espera_Carga_Ceniza = 0;  // ticks it waits at the silo
    int16_t Camion_Ceniza_Sale = 0;
    int16_t Cuenta_Cargas_Ceniza = 0;      // loads counted for the wait of the next order
    int16_t C_Descarga_Ceniza_Visible = 0; // "DESCARGA CENIZA"
};

template <class V> void Visita(V& v, Estado_Ceniza& s) {
    BR_CAMPO(s, Campos);
    BR_CAMPO(s, Extractores_Ceniza);
    BR_CAMPO(s, Tolvas_Ceniza);
    BR_CAMPO(s, Reserva_En_A);
    BR_CAMPO(s, Bucle_A_Activo);
    BR_CAMPO(s, Bucle_B_Activo);
    BR_CAMPO(s, Extractor_A);
    BR_CAMPO(s, Extractor_B);
    BR_CAMPO(s, Tolva_Actual_A);
    BR_CAMPO(s, Tolva_Actual_B);
    BR_CAMPO(s, En_Bucle_A);
    BR_CAMPO(s, En_Bucle_B);
    BR_CAMPO(s, B_Un_Ciclo);
    BR_CAMPO(s, Vacio_Espera_A);
    BR_CAMPO(s, Vacio_Espera_B);
    BR_CAMPO(s, Vacio_Espera_Base);
    BR_CAMPO(s, Tolvas_Vacias_A);
    BR_CAMPO(s, Tolvas_Vacias_B);
    BR_CAMPO(s, Atasco_Base);
    BR_CAMPO(s, Desatasco_Base);
    BR_CAMPO(s, Polvo_Residual);
    BR_CAMPO(s, Potencia_Emisiones);
    BR_CAMPO(s, Nivel_Silo_Cenizas);
    BR_CAMPO(s, Transporte_Silo);
    BR_CAMPO(s, Llenando_Tolva_Silo);
    BR_CAMPO(s, Bombeando_Silo);
    BR_CAMPO(s, Tolva_Silo);
    BR_CAMPO(s, Silo_Cenizas_Vacio);
    BR_CAMPO(s, Silo_Pide_Ceniza);
    BR_CAMPO(s, Silo_Aceptado);
    BR_CAMPO(s, Entregado_Silo);
    BR_CAMPO(s, Silo_Completo);
    BR_CAMPO(s, Flecha_Llenando_Visible);
    BR_CAMPO(s, Flecha_Vaciando_Visible);
    BR_CAMPO(s, Cargando_Camion_Ceniza);
    BR_CAMPO(s, Camion_Ceniza);
    BR_CAMPO(s, Camion_Ceniza_Llegado);
    BR_CAMPO(s, Posicion_Camion_Ceniza);
    BR_CAMPO(s, Carga_Camion_Ceniza);
    BR_CAMPO(s, Marcha_Camion_Ceniza);
    BR_CAMPO(s, Espera_Camion_Ceniza);
    BR_CAMPO(s, Espera_Carga_Ceniza);
    BR_CAMPO(s, Camion_Ceniza_Sale);
    BR_CAMPO(s, Cuenta_Cargas_Ceniza);
    BR_CAMPO(s, C_Descarga_Ceniza_Visible);
}

// Fields out of service now; each lowers the energy sale price by 2 %.
inline int Campos_Fuera_De_Servicio(const Estado_Ceniza& s) {
    return static_cast<int>(std::count_if(s.Campos.begin(), s.Campos.end(),
                                          [](const Campo& c) { return c.Marcha == 0; }));
}

} // namespace brasalia
