/*
 * Holds the plant's money state: cost accounts, sales accounts, the balance with a starting
 * capital of 5000, and the cost per tick of a running auxiliary for each of eight sizes. Visita
 * names every field to BR_CAMPO in declaration order, so a visitor handed in reaches all of them
 * through this one walk. A field added to the struct but not to Visita is passed over by every
 * visitor.
 */
#pragma once
// The money accounts and the per-tick cost of the auxiliaries.

#include "base/visita.h"

#include <cstdint>

namespace brasalia {

// The eight Coste_Aux rates are written by Calcula_Costes_Auxiliares; at a sale price of 5 outside
// regulation the 300 size gets 10 × 0.3 / 36000 ≈ 0.0000833 per tick.
struct Estado_Cuentas {
    // Cost accounts.
    double Gasto_Carbon_Tren = 0;
    double Gasto_Carbon_Camion = 0;
    double Gasto_Fuel = 0;
    double Gasto_Gasoil = 0;
    double Gasto_Agua = 0;
    double Gasto_Hidrogeno = 0;
    double Gasto_Caliza = 0;
    double Gasto_Laboratorio = 0;
    double Gasto_Averias = 0;
    double Gasto_Personal = 0;
    double Coste_Consumo_Auxiliar = 0;
    double Gasto_Total = 0;
    // Sales accounts.
    double Venta_Yeso = 0;
    double Venta_Escoria = 0;
    double Venta_Ceniza_Camion = 0;
    double Venta_Ceniza_Silo = 0;
    double Venta_Energia = 0;
    double Venta_Total = 0;
    double Balance = 0;
    // The only account that does not start at zero.
    double Capital_Inicial = 5000;
    // Per-tick cost of a running auxiliary of each size, set at every price update.
    double Coste_Aux_300 = 0;
    double Coste_Aux_200 = 0;
    double Coste_Aux_100 = 0;
    double Coste_Aux_50 = 0;
    double Coste_Aux_25 = 0;
    double Coste_Aux_15 = 0;
    double Coste_Aux_10 = 0;
    double Coste_Aux_5 = 0;
};

template <class V> void Visita(V& v, Estado_Cuentas& s) {
    BR_CAMPO(s, Gasto_Carbon_Tren);
    BR_CAMPO(s, Gasto_Carbon_Camion);
    BR_CAMPO(s, Gasto_Fuel);
    BR_CAMPO(s, Gasto_Gasoil);
    BR_CAMPO(s, Gasto_Agua);
    BR_CAMPO(s, Gasto_Hidrogeno);
    BR_CAMPO(s, Gasto_Caliza);
    BR_CAMPO(s, Gasto_Laboratorio);
    BR_CAMPO(s, Gasto_Averias);
    BR_CAMPO(s, Gasto_Personal);
    BR_CAMPO(s, Coste_Consumo_Auxiliar);
    BR_CAMPO(s, Gasto_Total);
    BR_CAMPO(s, Venta_Yeso);
    BR_CAMPO(s, Venta_Escoria);
    BR_CAMPO(s, Venta_Ceniza_Camion);
    BR_CAMPO(s, Venta_Ceniza_Silo);
    BR_CAMPO(s, Venta_Energia);
    BR_CAMPO(s, Venta_Total);
    BR_CAMPO(s, Balance);
    BR_CAMPO(s, Capital_Inicial);
    BR_CAMPO(s, Coste_Aux_300);
    BR_CAMPO(s, Coste_Aux_200);
    BR_CAMPO(s, Coste_Aux_100);
    BR_CAMPO(s, Coste_Aux_50);
    BR_CAMPO(s, Coste_Aux_25);
    BR_CAMPO(s, Coste_Aux_15);
    BR_CAMPO(s, Coste_Aux_10);
    BR_CAMPO(s, Coste_Aux_5);
}

} // namespace brasalia
