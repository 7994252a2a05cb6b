#pragma once
// Condensate and feedwater: make-up, condensate and feedwater pumps, ejectors, the
// heaters as equipment, the make-up tank and the valves that feed condenser, deaerator
// and drum. The feedwater flow to the drum, Caudal_Alimentacion, is kept with the boiler.

#include "base/registros.h"
#include "base/visita.h"

#include <array>
#include <cstdint>

namespace brasalia {

// Make-up valve positions the automatic make-up controller remembers.
struct Memoria_Valvula {
    int16_t abriendo = 0; // last position while opening
    int16_t cerrando = 0; // last position while closing
};

template <class V> void Visita(V& v, Memoria_Valvula& s) {
    BR_CAMPO(s, abriendo);
    BR_CAMPO(s, cerrando);
}

struct Estado_Condensado {
    std::array<Equipo, 2> Bombas_Reposicion{};
    std::array<Equipo, 2> Bombas_Condensado{};
    // Dato1 degradation 0..100, Dato2 the life it restores to, Indicador restoring,
    // Servicio its steam valve open.
    std::array<Equipo, 2> Eyectores{};
    // LP heaters 1-2 (Marcha in service, Servicio extraction open, Cuenta level %);
    // record 2 is the deaerator steam valve.
    std::array<Equipo, 3> Calentadores_BP{};
    std::array<Equipo, 2> Bombas_Alimentacion{}; // Valor: speed %
    std::array<Equipo, 2> Calentadores_AP{};     // as the LP heaters
    float Tanque_Reposicion = 0;                 // make-up tank %, variable 92
    // Make-up valve into the condenser: setting Valvula_Reposicion (0..100).
    Automatismo Ctr_Reposicion{};
    // Condensate flow valve: setting Valvula_Condensado (0..100).
    Automatismo Ctr_Condensado{};
    // Excess-condensate return to the make-up tank: setting Valvula_Retorno (0..100).
    Automatismo Ctr_Retorno{};
    // Feedwater pump speed: target Consigna_Velocidad_BAA (%), recomputed every tick.
    Automatismo Ctr_Velocidad_BAA{};
    int16_t Llenar_Desgasificador = 0; // deaerator fill valve from the make-up system
    int16_t Llenar_Calderin = 0;       // drum fill valve from the make-up system
    Memoria_Valvula Memoria_Reposicion{};
    float Degradacion_Eyectores = 0; // lowest degradation of the running ejectors; 100: none

    int16_t& Valvula_Reposicion() { return Ctr_Reposicion.Ajuste; }
    int16_t Valvula_Reposicion() const { return Ctr_Reposicion.Ajuste; }
    int16_t& Valvula_Condensado() { return Ctr_Condensado.Ajuste; }
    int16_t Valvula_Condensado() const { return Ctr_Condensado.Ajuste; }
    int16_t& Valvula_Retorno() { return Ctr_Retorno.Ajuste; }
    int16_t Valvula_Retorno() const { return Ctr_Retorno.Ajuste; }
    float& Consigna_Velocidad_BAA() { return Ctr_Velocidad_BAA.Objetivo; }
    float Consigna_Velocidad_BAA() const { return Ctr_Velocidad_BAA.Objetivo; }
};

template <class V> void Visita(V& v, Estado_Condensado& s) {
    BR_CAMPO(s, Bombas_Reposicion);
    BR_CAMPO(s, Bombas_Condensado);
    BR_CAMPO(s, Eyectores);
    BR_CAMPO(s, Calentadores_BP);
    BR_CAMPO(s, Bombas_Alimentacion);
    BR_CAMPO(s, Calentadores_AP);
    BR_CAMPO(s, Tanque_Reposicion);
    BR_CAMPO(s, Ctr_Reposicion);
    v("Valvula_Reposicion", s.Ctr_Reposicion.Ajuste);
    BR_CAMPO(s, Ctr_Condensado);
    v("Valvula_Condensado", s.Ctr_Condensado.Ajuste);
    BR_CAMPO(s, Ctr_Retorno);
    v("Valvula_Retorno", s.Ctr_Retorno.Ajuste);
    BR_CAMPO(s, Ctr_Velocidad_BAA);
    v("Consigna_Velocidad_BAA", s.Ctr_Velocidad_BAA.Objetivo);
    BR_CAMPO(s, Llenar_Desgasificador);
    BR_CAMPO(s, Llenar_Calderin);
    BR_CAMPO(s, Memoria_Reposicion);
    BR_CAMPO(s, Degradacion_Eyectores);
}

} // namespace brasalia
