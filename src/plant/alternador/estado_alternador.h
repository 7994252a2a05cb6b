#pragma once
// Generator auxiliaries: seal oil, turbine oil filters, stator water, the generator's
// hydrogen with its bottles and delivery truck, and the apparent power.

#include "base/registros.h"
#include "base/visita.h"

#include <array>
#include <cstdint>

namespace brasalia {

struct Estado_Alternador {
    std::array<Equipo, 2> Bombas_Aceite_Aire{}; // seal oil, air side
    std::array<Equipo, 2> Bombas_Aceite_H2{};   // seal oil, hydrogen side
    std::array<Equipo, 2> Bombas_Agua_Estator{};
    std::array<Filtro, 2> Filtros_Aceite_Turbina{};
    std::array<Filtro, 2> Filtros_Agua_Estator{};
    int16_t Bomba_Aceite_Vacio = 0; // the seal-oil vacuum pump runs
    int32_t Vida_Bomba_Vacio = 0;   // its ticks to failure
    int32_t Reparacion_Bomba_Vacio = 0;
    float Presion_Aceite_Turbina = 0; // 1.5 less 0.4 per clogged filter in service
    float Presion_Agua_Estator = 0;   // 5 with a pump running, less 1 per clogged filter
    float Hidrogeno_Alternador = 0;   // % (variable 63)
    float Hidrogeno_Tanque_AE = 0;    // hydrogen cushion of the stator water tank, %; 55 nominal
    float Botellas_H2 = 0;            // bottle stock, % (variable 95)
    // On/off valves.
    int16_t Purga_Agua_Estator = 0;
    int16_t Aporte_Agua_Estator = 0; // stator water make-up from the make-up system
    int16_t Aporte_H2_Alternador = 0;
    int16_t Aporte_H2_Tanque = 0;
    int16_t Purga_H2_Alternador = 0;
    int16_t Purga_H2_Tanque = 0;

    // Hydrogen truck: 550 off screen, 424 the unloading point.
    int16_t Descargando_H2 = 0;
    int16_t Camion_H2 = 0;
    int16_t Camion_H2_Llegado = 0;
    int16_t Posicion_Camion_H2 = 0;
    float Carga_Camion_H2 = 0;
    int16_t Marcha_Camion_H2 = 0;  // movement per tick: 1 arriving, -1 leaving
    int32_t Espera_Camion_H2 = 0;  // ticks before it sets off
    int32_t Plazo_Descarga_H2 = 0; // ticks left to begin unloading
    int16_t Camion_H2_Saliendo = 0;
    int16_t C_Descarga_H2_Visible = 0;

    float Coseno_Fi = 0;         // cosine of Angulo_Factor
    float Potencia_Aparente = 0; // MVA
};

template <class V> void Visita(V& v, Estado_Alternador& s) {
    BR_CAMPO(s, Bombas_Aceite_Aire);
    BR_CAMPO(s, Bombas_Aceite_H2);
    BR_CAMPO(s, Bombas_Agua_Estator);
    BR_CAMPO(s, Filtros_Aceite_Turbina);
    BR_CAMPO(s, Filtros_Agua_Estator);
    BR_CAMPO(s, Bomba_Aceite_Vacio);
    BR_CAMPO(s, Vida_Bomba_Vacio);
    BR_CAMPO(s, Reparacion_Bomba_Vacio);
    BR_CAMPO(s, Presion_Aceite_Turbina);
    BR_CAMPO(s, Presion_Agua_Estator);
    BR_CAMPO(s, Hidrogeno_Alternador);
    BR_CAMPO(s, Hidrogeno_Tanque_AE);
    BR_CAMPO(s, Botellas_H2);
    BR_CAMPO(s, Purga_Agua_Estator);
    BR_CAMPO(s, Aporte_Agua_Estator);
    BR_CAMPO(s, Aporte_H2_Alternador);
    BR_CAMPO(s, Aporte_H2_Tanque);
    BR_CAMPO(s, Purga_H2_Alternador);
    BR_CAMPO(s, Purga_H2_Tanque);
    BR_CAMPO(s, Descargando_H2);
    BR_CAMPO(s, Camion_H2);
    BR_CAMPO(s, Camion_H2_Llegado);
    BR_CAMPO(s, Posicion_Camion_H2);
    BR_CAMPO(s, Carga_Camion_H2);
    BR_CAMPO(s, Marcha_Camion_H2);
    BR_CAMPO(s, Espera_Camion_H2);
    BR_CAMPO(s, Plazo_Descarga_H2);
    BR_CAMPO(s, Camion_H2_Saliendo);
    BR_CAMPO(s, C_Descarga_H2_Visible);
    BR_CAMPO(s, Coseno_Fi);
    BR_CAMPO(s, Potencia_Aparente);
}

} // namespace brasalia
