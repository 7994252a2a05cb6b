#pragma once
// Steam and extractions: the steam drawn from the drum, the condenser vacuum, the turbine
// start-up and coupling window, the extraction temperatures, the heater drains and the
// boiler leaks; and the F_Vapor buttons that appear and disappear with the start-up.

#include "base/registros.h"
#include "base/visita.h"

#include <array>
#include <cstdint>

namespace brasalia {

struct Estado_Vapor {
    float Vapor_Por_Paso = 0;            // steam drawn from the drum this tick, level-% per tick
    float Condensado_Desgasificador = 0; // condensed steam sent straight to the deaerator
    float Vacio = 0;                     // condenser vacuum, -100 (best) to 100 (none); variable 22
    float Objetivo_Vacio = 0;            // what Vacio moves towards
    float Vapor_Retenido = 0;            // steam held back uncondensed while the vacuum is poor
    int16_t Eyector_Arranque = 0;        // start-up ejector in service
    int16_t Vapor_AP = 0;                // steam admitted to the HP body
    int16_t Vapor_MP = 0;                // steam admitted to the MP body; extractions allowed
    int16_t Cuenta_AP = 0;               // ticks until service-ejector steam is available
    int16_t Cuenta_MP = 0;               // ticks until MP steam may be admitted
    int16_t Cuenta_Acoplar = 0;          // ticks left to couple after MP admission
    int16_t Listo_Acoplar = 0;           // the generator can be coupled now
    // Target outlet temperatures: LP heater 1, LP heater 2, deaerator.
    std::array<float, 3> Temperaturas_BP{};
    // Target outlet temperatures: HP heater 1, HP heater 2, economiser inlet.
    std::array<float, 3> Temperaturas_AP{};
    int32_t Tiempo_Fugas = 0; // ticks before the boiler leaks begin to grow
    // Heater level controllers (0, 1 LP heaters; 2, 3 HP heaters); setting: drain %.
    std::array<Automatismo, 4> Drenajes_Calentadores{};

    // Buttons of F_Vapor shown now.
    int16_t C_Eyect_Arr_Visible = 0;
    int16_t C_Vap_AP_Visible = 0;
    int16_t C_Vap_MP_Visible = 0;
    std::array<int16_t, 2> C_Eyect_VAP_Visible{};
    std::array<int16_t, 3> C_Cal_BP_VAP_Visible{}; // 2: the deaerator steam
    std::array<int16_t, 2> C_Cal_AP_VAP_Visible{};
    int16_t C_Acoplar_Visible = 0;
};

template <class V> void Visita(V& v, Estado_Vapor& s) {
    BR_CAMPO(s, Vapor_Por_Paso);
    BR_CAMPO(s, Condensado_Desgasificador);
    BR_CAMPO(s, Vacio);
    BR_CAMPO(s, Objetivo_Vacio);
    BR_CAMPO(s, Vapor_Retenido);
    BR_CAMPO(s, Eyector_Arranque);
    BR_CAMPO(s, Vapor_AP);
    BR_CAMPO(s, Vapor_MP);
    BR_CAMPO(s, Cuenta_AP);
    BR_CAMPO(s, Cuenta_MP);
    BR_CAMPO(s, Cuenta_Acoplar);
    BR_CAMPO(s, Listo_Acoplar);
    BR_CAMPO(s, Temperaturas_BP);
    BR_CAMPO(s, Temperaturas_AP);
    BR_CAMPO(s, Tiempo_Fugas);
    BR_CAMPO(s, Drenajes_Calentadores);
    BR_CAMPO(s, C_Eyect_Arr_Visible);
    BR_CAMPO(s, C_Vap_AP_Visible);
    BR_CAMPO(s, C_Vap_MP_Visible);
    BR_CAMPO(s, C_Eyect_VAP_Visible);
    BR_CAMPO(s, C_Cal_BP_VAP_Visible);
    BR_CAMPO(s, C_Cal_AP_VAP_Visible);
    BR_CAMPO(s, C_Acoplar_Visible);
}

} // namespace brasalia
