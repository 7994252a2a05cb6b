#pragma once
// The 118 numbered process variables with their one-second history, and the trend
// screen's choices.

#include "base/historial.h"
#include "base/visita.h"

#include <array>
#include <cstdint>
#include <string>

namespace brasalia {

inline constexpr int Numero_Variables = 118;
inline constexpr int Muestras_Historico = 100; // samples 1..100, 100 the newest

struct Variable_Proceso {
    std::string Nombre;
    float Valor = 0;
    Historial<Muestras_Historico> Historico; // samples 1..100, 100 the newest
    float Minimo = 0;                        // non-zero only for the centred scale of variable 22
    float Maximo = 0;                        // 0: percent scale
    std::string Unidades;
};

template <class V> void Visita(V& v, Variable_Proceso& s) {
    BR_CAMPO(s, Nombre);
    BR_CAMPO(s, Valor);
    BR_CAMPO(s, Historico);
    BR_CAMPO(s, Minimo);
    BR_CAMPO(s, Maximo);
    BR_CAMPO(s, Unidades);
}

struct Estado_Variables {
    std::array<Variable_Proceso, Numero_Variables> Variables;
    // Second history of the three ash-vacuum traces (variables 80..82).
    std::array<Historial<Muestras_Historico>, 3> Historico_Vacio{};
    std::array<int16_t, 5> Variables_Curvas{}; // variables drawn on the trend screen
    uint8_t Curva_Seleccionada = 0;
    int16_t Listas_Curvas_Llenas = 0; // set once per program run
    // View options of the trend screen.
    uint8_t Lista_Curvas_Visible = 1; // 0: numeric list, 1: alphabetic list
    int16_t Orden_Alfabetico = -1;
    int16_t Mostrar_Barras = -1;
    int16_t Mostrar_Lineas = -1;
};

template <class V> void Visita(V& v, Estado_Variables& s) {
    BR_CAMPO(s, Variables);
    BR_CAMPO(s, Historico_Vacio);
    BR_CAMPO(s, Variables_Curvas);
    BR_CAMPO(s, Curva_Seleccionada);
    BR_CAMPO(s, Listas_Curvas_Llenas);
    BR_CAMPO(s, Lista_Curvas_Visible);
    BR_CAMPO(s, Orden_Alfabetico);
    BR_CAMPO(s, Mostrar_Barras);
    BR_CAMPO(s, Mostrar_Lineas);
}

} // namespace brasalia
