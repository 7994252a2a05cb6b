#pragma once
// The coal yard: conveyors C1..C9 and CT, the tripper over the mill bunkers, the bunkers
// themselves (the mills empty them), the pile and the truck and train deliveries.

#include "base/visita.h"

#include <array>
#include <cstdint>

namespace brasalia {

// A conveyor.
struct Cinta {
    int16_t Marcha = 0; // running
    int16_t Lista = 0;  // allowed to start
};

template <class V> void Visita(V& v, Cinta& s) {
    BR_CAMPO(s, Marcha);
    BR_CAMPO(s, Lista);
}

struct Estado_Carbones {
    std::array<Cinta, 9> Cintas{}; // C1..C9
    int16_t Cinta_CT_Marcha = 0;   // train conveyor CT
    int16_t Cinta_CT_Lista = 0;
    int16_t Apilar = 0;                 // "APILAR CARBON", else "METER CARBON"
    int16_t Admision_C1_CT = 0;         // "POR C1 - CT", else "ROTOPALA"
    int16_t Periodo_Disparo_Cintas = 0; // base of the random conveyor trip, ticks
    int32_t Cuenta_Disparo_Cintas = 0;

    // Tripper.
    int16_t Tripper_Posicion = 0; // 1..312
    int16_t Tripper_Sentido = 0;  // -1 left, 0 stopped, +1 right
    int16_t Tripper_Barrido = 0;  // runs end to end
    int16_t Tripper_Automatico = 0;
    std::array<int16_t, 4> Tolva_Seleccionada{}; // bunkers A..D selected for filling
    uint8_t Tolva_Objetivo = 0;                  // bunker the automatic tripper serves
    std::array<int16_t, 4> Posicion_Tolva{};     // tripper position above each bunker
    std::array<float, 4> Nivel_Tolva{};          // bunker levels A..D %, variables 84..87
    int16_t Llenado_Objetivo = 0;                // fill target %, 10..90
    int32_t Tripper_Vida = 0;
    int32_t Tripper_Reparacion = 0;
    int32_t Tripper_Base = 0;

    float Nivel_Pila = 0;        // coal pile %, variable 88
    int16_t Carbon_A_Tolvas = 0; // coal flows to the bunkers this tick
    int16_t Carbon_A_Pila = 0;   // coal flows to the pile this tick

    // Deliveries.
    int16_t Pedido_Carbon = 0;        // an order is under way
    int32_t Espera_Pedido_Carbon = 0; // ticks until the ordered coal arrives
    int32_t Espera_Descarga = 0;      // ticks a delivery waits for the operator
    int16_t Carbon_Esperando = 0;     // a delivery waits at the hopper
    int16_t Camiones = 0;             // truck delivery under way
    int16_t Numero_Camiones = 0;      // trucks in it
    int16_t Camiones_Descargados = 0;
    uint8_t Estado_Camion = 0;   // truck sequence state 0..7
    int16_t Posicion_Camion = 0; // 600 away, 450 at the hopper
    int16_t Velocidad_Camion = 0;
    float Carga_Camion = 0;    // coal left in the truck at the hopper
    uint8_t Dibujo_Camion = 0; // 1 while a loaded truck arrives
    int16_t Tren = 0;          // train delivery under way
    uint8_t Estado_Tren = 0;   // train sequence state 0..6
    int16_t Posicion_Tren = 0;
    int16_t Velocidad_Tren = 0;
    std::array<float, 20> Vagones{};  // coal left in each wagon
    int16_t Vagon_Actual = 0;         // wagon being discharged
    int16_t C_Descarga_C_Visible = 0; // "DESCARGAR CAMIONES"
    int16_t C_Descarga_T_Visible = 0; // "DESCARGA VAGONES"
};

template <class V> void Visita(V& v, Estado_Carbones& s) {
    BR_CAMPO(s, Cintas);
    BR_CAMPO(s, Cinta_CT_Marcha);
    BR_CAMPO(s, Cinta_CT_Lista);
    BR_CAMPO(s, Apilar);
    BR_CAMPO(s, Admision_C1_CT);
    BR_CAMPO(s, Periodo_Disparo_Cintas);
    BR_CAMPO(s, Cuenta_Disparo_Cintas);
    BR_CAMPO(s, Tripper_Posicion);
    BR_CAMPO(s, Tripper_Sentido);
    BR_CAMPO(s, Tripper_Barrido);
    BR_CAMPO(s, Tripper_Automatico);
    BR_CAMPO(s, Tolva_Seleccionada);
    BR_CAMPO(s, Tolva_Objetivo);
    BR_CAMPO(s, Posicion_Tolva);
    BR_CAMPO(s, Nivel_Tolva);
    BR_CAMPO(s, Llenado_Objetivo);
    BR_CAMPO(s, Tripper_Vida);
    BR_CAMPO(s, Tripper_Reparacion);
    BR_CAMPO(s, Tripper_Base);
    BR_CAMPO(s, Nivel_Pila);
    BR_CAMPO(s, Carbon_A_Tolvas);
    BR_CAMPO(s, Carbon_A_Pila);
    BR_CAMPO(s, Pedido_Carbon);
    BR_CAMPO(s, Espera_Pedido_Carbon);
    BR_CAMPO(s, Espera_Descarga);
    BR_CAMPO(s, Carbon_Esperando);
    BR_CAMPO(s, Camiones);
    BR_CAMPO(s, Numero_Camiones);
    BR_CAMPO(s, Camiones_Descargados);
    BR_CAMPO(s, Estado_Camion);
    BR_CAMPO(s, Posicion_Camion);
    BR_CAMPO(s, Velocidad_Camion);
    BR_CAMPO(s, Carga_Camion);
    BR_CAMPO(s, Dibujo_Camion);
    BR_CAMPO(s, Tren);
    BR_CAMPO(s, Estado_Tren);
    BR_CAMPO(s, Posicion_Tren);
    BR_CAMPO(s, Velocidad_Tren);
    BR_CAMPO(s, Vagones);
    BR_CAMPO(s, Vagon_Actual);
    BR_CAMPO(s, C_Descarga_C_Visible);
    BR_CAMPO(s, C_Descarga_T_Visible);
}

} // namespace brasalia
