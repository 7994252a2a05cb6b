#pragma once
// Cooling: the circulating water (pumps, travelling screens, booster pumps, filters and
// the tide) and the auxiliary cooling (its pumps and tank, the coolers of feedwater-pump
// oil, turbine oil, stator water and the auxiliary water, and the temperature
// controllers of turbine oil, stator water and hydrogen).

#include "base/registros.h"
#include "base/visita.h"

#include <array>
#include <cstdint>

namespace brasalia {

struct Estado_Refrigeracion {
    // Circulating water. Estado: the mimic's animation counter.
    std::array<Equipo, 2> Bombas_Circulacion{};
    std::array<Equipo, 2> Rejillas{};
    std::array<Equipo, 2> Bombas_Refuerzo{};
    float Marea = 0;                        // tide, 0 low to 100 high
    int16_t Estado_Marea = 0;               // -1 falling, 0 slack, 1 rising
    int16_t Cuenta_Marea = 0;               // seconds left of the tide phase
    int16_t Periodo_Marea = 0;              // seconds of each tide phase; time base of the filters
    std::array<float, 3> Suciedad_Filtro{}; // debris per filter, -200..100
    float Ensuciamiento_Base = 0;           // debris every filter gains per tick
    std::array<float, 3> Ensuciamiento_Filtro{}; // extra debris per tick of each filter
    int16_t Cuenta_Avenida = 0;                  // seconds to the next debris surge
    int16_t Filtro_Mas_Sucio = 0;                // 0..2
    std::array<int16_t, 3> Lavando_Filtro{};     // washing valve open
    int16_t Lavando = 0;                         // some filter washed this tick
    int16_t Filtrado_Temporizado = 0;            // timed washing on
    int16_t Cuenta_Filtrado = 0;                 // seconds to the next rotation step
    int16_t Limpiar_Dos = 0;                     // timed washing washes two at a time
    int16_t Turno_Lavado = 0;                    // rotation index 0..2

    // Auxiliary cooling. Coolers of feed pump 1 are 0 and 1, of feed pump 2 are 2 and 3.
    std::array<Filtro, 4> Refrigerantes_BAA{};
    std::array<Filtro, 2> Refrigerantes_Aceite{}; // turbine oil
    std::array<Filtro, 2> Refrigerantes_AE{};     // stator water
    std::array<Filtro, 2> Refrigerantes_Aux{};    // auxiliary cooling water
    std::array<Equipo, 2> Bombas_Refrig_Aux{};
    float Objetivo_Temp_Aceite = 0; // turbine oil temperature target
    float Objetivo_Temp_AE = 0;     // stator water temperature target
    float Objetivo_Temp_H2 = 0;     // hydrogen temperature target
    float Objetivo_Temp_Aux = 0;    // auxiliary cooling water temperature target
    // Turbine oil cooler valve: setting Consigna_Temp_AT (1..100), target Carga_Aceite.
    Automatismo Ctr_Temp_AT{};
    // Stator water cooler valve: setting Consigna_Temp_AE (1..100), target Carga_AE.
    Automatismo Ctr_Temp_AE{};
    // Hydrogen cooler valve: setting Consigna_Temp_H2 (1..100), target Carga_H2.
    Automatismo Ctr_Temp_H2{};
    int16_t Rebosando_Refrig_Aux = 0; // auxiliary cooling tank overflowing
    float Consumo_Refrig_Aux = 0;     // tank loss per tick while a pump runs
    int16_t Aporte_Refrig_Aux = 0;    // make-up valve to the tank

    int16_t& Consigna_Temp_AT() { return Ctr_Temp_AT.Ajuste; }
    int16_t Consigna_Temp_AT() const { return Ctr_Temp_AT.Ajuste; }
    float& Carga_Aceite() { return Ctr_Temp_AT.Objetivo; }
    float Carga_Aceite() const { return Ctr_Temp_AT.Objetivo; }
    int16_t& Consigna_Temp_AE() { return Ctr_Temp_AE.Ajuste; }
    int16_t Consigna_Temp_AE() const { return Ctr_Temp_AE.Ajuste; }
    float& Carga_AE() { return Ctr_Temp_AE.Objetivo; }
    float Carga_AE() const { return Ctr_Temp_AE.Objetivo; }
    int16_t& Consigna_Temp_H2() { return Ctr_Temp_H2.Ajuste; }
    int16_t Consigna_Temp_H2() const { return Ctr_Temp_H2.Ajuste; }
    float& Carga_H2() { return Ctr_Temp_H2.Objetivo; }
    float Carga_H2() const { return Ctr_Temp_H2.Objetivo; }
};

template <class V> void Visita(V& v, Estado_Refrigeracion& s) {
    BR_CAMPO(s, Bombas_Circulacion);
    BR_CAMPO(s, Rejillas);
    BR_CAMPO(s, Bombas_Refuerzo);
    BR_CAMPO(s, Marea);
    BR_CAMPO(s, Estado_Marea);
    BR_CAMPO(s, Cuenta_Marea);
    BR_CAMPO(s, Periodo_Marea);
    BR_CAMPO(s, Suciedad_Filtro);
    BR_CAMPO(s, Ensuciamiento_Base);
    BR_CAMPO(s, Ensuciamiento_Filtro);
    BR_CAMPO(s, Cuenta_Avenida);
    BR_CAMPO(s, Filtro_Mas_Sucio);
    BR_CAMPO(s, Lavando_Filtro);
    BR_CAMPO(s, Lavando);
    BR_CAMPO(s, Filtrado_Temporizado);
    BR_CAMPO(s, Cuenta_Filtrado);
    BR_CAMPO(s, Limpiar_Dos);
    BR_CAMPO(s, Turno_Lavado);
    BR_CAMPO(s, Refrigerantes_BAA);
    BR_CAMPO(s, Refrigerantes_Aceite);
    BR_CAMPO(s, Refrigerantes_AE);
    BR_CAMPO(s, Refrigerantes_Aux);
    BR_CAMPO(s, Bombas_Refrig_Aux);
    BR_CAMPO(s, Objetivo_Temp_Aceite);
    BR_CAMPO(s, Objetivo_Temp_AE);
    BR_CAMPO(s, Objetivo_Temp_H2);
    BR_CAMPO(s, Objetivo_Temp_Aux);
    BR_CAMPO(s, Ctr_Temp_AT);
    v("Consigna_Temp_AT", s.Ctr_Temp_AT.Ajuste);
    v("Carga_Aceite", s.Ctr_Temp_AT.Objetivo);
    BR_CAMPO(s, Ctr_Temp_AE);
    v("Consigna_Temp_AE", s.Ctr_Temp_AE.Ajuste);
    v("Carga_AE", s.Ctr_Temp_AE.Objetivo);
    BR_CAMPO(s, Ctr_Temp_H2);
    v("Consigna_Temp_H2", s.Ctr_Temp_H2.Ajuste);
    v("Carga_H2", s.Ctr_Temp_H2.Objetivo);
    BR_CAMPO(s, Rebosando_Refrig_Aux);
    BR_CAMPO(s, Consumo_Refrig_Aux);
    BR_CAMPO(s, Aporte_Refrig_Aux);
}

} // namespace brasalia
