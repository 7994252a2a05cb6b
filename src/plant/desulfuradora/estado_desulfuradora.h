#pragma once
// Flue-gas desulphurisation: the absorber, limestone preparation, gypsum, their units,
// the limestone delivery truck and the gypsum collection truck. Levels are %.

#include "base/registros.h"
#include "base/visita.h"

#include <array>
#include <cstdint>

namespace brasalia {

struct Estado_Desulfuradora {
    std::array<Equipo, 2> Intercambiadores{}; // heat-exchanger motors
    std::array<Equipo, 2> Bombas_Recirculacion{};
    std::array<Equipo, 2> Bombas_Yeso{};
    std::array<Equipo, 2> Bombas_Caliza{};
    std::array<Equipo, 2> Elevadores_Caliza{}; // Estado of the first: the wheel's angle
    std::array<Equipo, 2> Molinos_Caliza{};
    std::array<Equipo, 2> Soplantes_Oxidacion{};
    float Silo_Caliza = 0;
    float Tolva_Caliza = 0;    // truck unloading hopper
    float Tanque_Molienda = 0; // grinding tank, variable 110
    float Tanque_Caliza = 0;   // limestone slurry tank, variable 111
    float Pozo_Absorbedor = 0; // absorber sump, variable 112
    float Densidad_Yeso = 0;   // gypsum slurry density 20..100, variable 113
    float Silo_Yeso = 0;       // variable 114
    float SO2_Objetivo = 0;
    float SO2_Salida = 0; // stack SO2, variable 115
    // Absorber water: setting Agua_Absorbedor (0..100), target Agua_Demandada.
    Automatismo Ctr_Agua_Absorbedor{};
    // Slurry flow to the absorber: setting Mezcla_Caliza (0..100), target Mezcla_Objetivo.
    Automatismo Ctr_Mezcla{};
    int16_t Caudal_Molienda = 0;   // grinding tank to slurry tank, 0..100
    int16_t Moliendo_Caliza = 0;   // silo to grinding tank
    int16_t Trasvase_Molienda = 0; // grinding tank to slurry tank
    int16_t Produciendo_Yeso = 0;
    float Desvio_Agua_Absorbedor = 0;
    int16_t Tolerancia_SO2 = 0; // ticks of high SO2 left before the trip

    // Limestone truck: -100 at the depot, stops at 6 or more.
    int16_t Descargando_Caliza = 0;
    int16_t Camion_Caliza = 0;
    int16_t Camion_Caliza_Llegado = 0;
    int16_t Posicion_Camion_Caliza = 0;
    float Carga_Camion_Caliza = 0;
    int16_t Marcha_Camion_Caliza = 0;
    int32_t Espera_Camion_Caliza = 0;   // ticks before it sets off
    int32_t Espera_Descarga_Caliza = 0; // ticks it waits for the operator at the hopper
    int16_t Camion_Caliza_Sale = 0;
    int16_t Vaciando_Camion_Caliza = 0;    // tipping into the hopper
    uint8_t Dibujo_Camion_Caliza = 0;      // truck picture
    int16_t C_Descarga_Caliza_Visible = 0; // "SUMINISTRAR CALIZA"

    // Gypsum truck: 550 outside, stops at 424 or below.
    int16_t Cargando_Camion_Yeso = 0;
    int16_t Camion_Yeso = 0;
    int16_t Camion_Yeso_Llegado = 0;
    int16_t Posicion_Camion_Yeso = 0;
    float Carga_Camion_Yeso = 0;
    int16_t Marcha_Camion_Yeso = 0;
    int32_t Espera_Camion_Yeso = 0;
    int32_t Espera_Carga_Yeso = 0;
    int16_t Camion_Yeso_Sale = 0;
    int16_t Cuenta_Cargas_Yeso = 0;      // loads counted for the wait of the next order
    int16_t C_Descarga_Yeso_Visible = 0; // "DESCARGA DE YESO"

    // The absorber agitator strokes of the mimic: offset in pixels and direction.
    int16_t Oscilacion = 0;
    int16_t Sentido_Oscilacion = 0;

    int16_t& Agua_Absorbedor() { return Ctr_Agua_Absorbedor.Ajuste; }
    int16_t Agua_Absorbedor() const { return Ctr_Agua_Absorbedor.Ajuste; }
    float& Agua_Demandada() { return Ctr_Agua_Absorbedor.Objetivo; }
    float Agua_Demandada() const { return Ctr_Agua_Absorbedor.Objetivo; }
    int16_t& Mezcla_Caliza() { return Ctr_Mezcla.Ajuste; }
    int16_t Mezcla_Caliza() const { return Ctr_Mezcla.Ajuste; }
    float& Mezcla_Objetivo() { return Ctr_Mezcla.Objetivo; }
    float Mezcla_Objetivo() const { return Ctr_Mezcla.Objetivo; }
};

template <class V> void Visita(V& v, Estado_Desulfuradora& s) {
    BR_CAMPO(s, Intercambiadores);
    BR_CAMPO(s, Bombas_Recirculacion);
    BR_CAMPO(s, Bombas_Yeso);
    BR_CAMPO(s, Bombas_Caliza);
    BR_CAMPO(s, Elevadores_Caliza);
    BR_CAMPO(s, Molinos_Caliza);
    BR_CAMPO(s, Soplantes_Oxidacion);
    BR_CAMPO(s, Silo_Caliza);
    BR_CAMPO(s, Tolva_Caliza);
    BR_CAMPO(s, Tanque_Molienda);
    BR_CAMPO(s, Tanque_Caliza);
    BR_CAMPO(s, Pozo_Absorbedor);
    BR_CAMPO(s, Densidad_Yeso);
    BR_CAMPO(s, Silo_Yeso);
    BR_CAMPO(s, SO2_Objetivo);
    BR_CAMPO(s, SO2_Salida);
    BR_CAMPO(s, Ctr_Agua_Absorbedor);
    v("Agua_Absorbedor", s.Ctr_Agua_Absorbedor.Ajuste);
    v("Agua_Demandada", s.Ctr_Agua_Absorbedor.Objetivo);
    BR_CAMPO(s, Ctr_Mezcla);
    v("Mezcla_Caliza", s.Ctr_Mezcla.Ajuste);
    v("Mezcla_Objetivo", s.Ctr_Mezcla.Objetivo);
    BR_CAMPO(s, Caudal_Molienda);
    BR_CAMPO(s, Moliendo_Caliza);
    BR_CAMPO(s, Trasvase_Molienda);
    BR_CAMPO(s, Produciendo_Yeso);
    BR_CAMPO(s, Desvio_Agua_Absorbedor);
    BR_CAMPO(s, Tolerancia_SO2);
    BR_CAMPO(s, Descargando_Caliza);
    BR_CAMPO(s, Camion_Caliza);
    BR_CAMPO(s, Camion_Caliza_Llegado);
    BR_CAMPO(s, Posicion_Camion_Caliza);
    BR_CAMPO(s, Carga_Camion_Caliza);
    BR_CAMPO(s, Marcha_Camion_Caliza);
    BR_CAMPO(s, Espera_Camion_Caliza);
    BR_CAMPO(s, Espera_Descarga_Caliza);
    BR_CAMPO(s, Camion_Caliza_Sale);
    BR_CAMPO(s, Vaciando_Camion_Caliza);
    BR_CAMPO(s, Dibujo_Camion_Caliza);
    BR_CAMPO(s, C_Descarga_Caliza_Visible);
    BR_CAMPO(s, Cargando_Camion_Yeso);
    BR_CAMPO(s, Camion_Yeso);
    BR_CAMPO(s, Camion_Yeso_Llegado);
    BR_CAMPO(s, Posicion_Camion_Yeso);
    BR_CAMPO(s, Carga_Camion_Yeso);
    BR_CAMPO(s, Marcha_Camion_Yeso);
    BR_CAMPO(s, Espera_Camion_Yeso);
    BR_CAMPO(s, Espera_Carga_Yeso);
    BR_CAMPO(s, Camion_Yeso_Sale);
    BR_CAMPO(s, Cuenta_Cargas_Yeso);
    BR_CAMPO(s, C_Descarga_Yeso_Visible);
    BR_CAMPO(s, Oscilacion);
    BR_CAMPO(s, Sentido_Oscilacion);
}

} // namespace brasalia
