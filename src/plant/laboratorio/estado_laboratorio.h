#pragma once
// The water laboratory: fresh water in by truck, clarifier, monovalve filters, filtered
// water, the demineraliser that fills the make-up tank, its regeneration and the effluent
// tank. Levels are %.

#include "base/registros.h"
#include "base/visita.h"

#include <array>
#include <cstdint>

namespace brasalia {

// A monovalve filter (Estado 1 filtering, 2 washing) or a demineraliser column (Estado 0
// idle, 1 in service, 2 draining, 3 refilling, 4 rinsing).
struct Columna {
    uint8_t Estado = 0;
    float Nivel = 0;        // bed or column water level %
    int32_t Ciclos = 0;     // ticks of flow left before exhaustion
    int32_t Ciclos_Max = 0; // capacity
};

template <class V> void Visita(V& v, Columna& s) {
    BR_CAMPO(s, Estado);
    BR_CAMPO(s, Nivel);
    BR_CAMPO(s, Ciclos);
    BR_CAMPO(s, Ciclos_Max);
}

struct Estado_Laboratorio {
    std::array<Equipo, 2> Bombas_Agua_Dulce{};
    std::array<Equipo, 2> Bombas_Agua_Filtrada{};
    float Tanque_Agua_Bruta = 0;    // fresh-water tank, variable 104
    float Decantador = 0;           // clarifier inlet
    float Agua_Decantada = 0;       // clarified water waiting for the filters
    float Tanque_Agua_Filtrada = 0; // variable 105
    float Tanque_Efluentes = 0;
    std::array<Columna, 3> Filtros_Monovalve{};
    std::array<Columna, 3> Columnas_Desmineralizador{};
    int32_t Ciclos_Base = 0; // base of a drawn capacity, ticks
    // This tick's activity, for the mimic.
    int16_t Bombeando_Agua_Dulce = 0;
    int16_t Decantador_Rebosa = 0;
    int16_t Filtrando = 0;
    int16_t Lavado_Descarga = 0;
    int16_t Regeneracion_Descarga = 0;
    int16_t Lavando_Monovalve = 0; // a filter was put to washing; no other until all filter
    int16_t Desmineralizador_Marcha = 0;
    int16_t Desmineralizador_Agotado = 0;
    // Regeneration steps; one column at most in each.
    int16_t Regenera_Drenaje = 0;
    int16_t Regenera_Llenado = 0;
    int16_t Regenera_Lavado = 0;
    int16_t Regenerando = 0; // any step running
    int16_t Vaciando_Efluentes = 0;
    int16_t Reposicion_Rebosa = 0; // the make-up tank overflows

    // Water truck: -100 at the depot, stops above 12.
    int16_t Descargando_Agua = 0;
    int16_t Camion_Agua = 0;
    int16_t Camion_Agua_Llegado = 0;
    int16_t Posicion_Camion_Agua = 0;
    float Carga_Camion_Agua = 0;
    int16_t Marcha_Camion_Agua = 0;
    int32_t Espera_Camion_Agua = 0;
    int32_t Espera_Descarga_Agua = 0;
    int16_t Camion_Agua_Sale = 0;
    int16_t C_Descarga_Agua_Visible = 0; // "SUMINISTRAR AGUA"
};

template <class V> void Visita(V& v, Estado_Laboratorio& s) {
    BR_CAMPO(s, Bombas_Agua_Dulce);
    BR_CAMPO(s, Bombas_Agua_Filtrada);
    BR_CAMPO(s, Tanque_Agua_Bruta);
    BR_CAMPO(s, Decantador);
    BR_CAMPO(s, Agua_Decantada);
    BR_CAMPO(s, Tanque_Agua_Filtrada);
    BR_CAMPO(s, Tanque_Efluentes);
    BR_CAMPO(s, Filtros_Monovalve);
    BR_CAMPO(s, Columnas_Desmineralizador);
    BR_CAMPO(s, Ciclos_Base);
    BR_CAMPO(s, Bombeando_Agua_Dulce);
    BR_CAMPO(s, Decantador_Rebosa);
    BR_CAMPO(s, Filtrando);
    BR_CAMPO(s, Lavado_Descarga);
    BR_CAMPO(s, Regeneracion_Descarga);
    BR_CAMPO(s, Lavando_Monovalve);
    BR_CAMPO(s, Desmineralizador_Marcha);
    BR_CAMPO(s, Desmineralizador_Agotado);
    BR_CAMPO(s, Regenera_Drenaje);
    BR_CAMPO(s, Regenera_Llenado);
    BR_CAMPO(s, Regenera_Lavado);
    BR_CAMPO(s, Regenerando);
    BR_CAMPO(s, Vaciando_Efluentes);
    BR_CAMPO(s, Reposicion_Rebosa);
    BR_CAMPO(s, Descargando_Agua);
    BR_CAMPO(s, Camion_Agua);
    BR_CAMPO(s, Camion_Agua_Llegado);
    BR_CAMPO(s, Posicion_Camion_Agua);
    BR_CAMPO(s, Carga_Camion_Agua);
    BR_CAMPO(s, Marcha_Camion_Agua);
    BR_CAMPO(s, Espera_Camion_Agua);
    BR_CAMPO(s, Espera_Descarga_Agua);
    BR_CAMPO(s, Camion_Agua_Sale);
    BR_CAMPO(s, C_Descarga_Agua_Visible);
}

} // namespace brasalia
