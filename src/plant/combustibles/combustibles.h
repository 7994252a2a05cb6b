#pragma once
// Fuel-oil and gas-oil supply: tanks, pumps, fuel-oil heater, filters, pressure valve
// and the delivery trucks that refill the tanks.

#include "plant/combustibles/estado_combustibles.h"
#include "plant/comun/entregas.h"

#include <array>
#include <cstdint>
#include <span>

namespace brasalia {

struct Planta;
struct Comando;

// The area's two tick steps: the supply (heater, pumps and filters, pressure) before
// the mills and the burners, the tanks after the burners have drawn from them.
void Simula_Calentamiento_Fuel(Planta& p);        // fuel-oil heater
void Simula_Bombas_Combustible(Planta& p, int i); // gas-oil pump, fuel-oil pump and filter i
void Simula_Presion_Fuel(Planta& p);              // pressure valve and its alarms
void Simula_Tanques_Combustible(Planta& p);       // tanks, trucks, their two variables

// The trucks, for the telephone's orders: Inicia_Entrega(Entrega_Fuel(p),
// Perfil_Entrega_Fuel, p.Espera_Camion) starts a fuel-oil delivery.
inline constexpr Perfil_Entrega Perfil_Entrega_Fuel{-100, 1, 35, 0.04001, 53};
inline constexpr Perfil_Entrega Perfil_Entrega_Gasoil{550, -1, 424, 0.1001, 54};
Camion_Entrega Entrega_Fuel(Planta& p);
Camion_Entrega Entrega_Gasoil(Planta& p);

// The telephone's orders "PEDIDO DE FUEL" and "PEDIDO GASOIL": the supply rule of every
// order (42 barred, 41 tank at 45 % or more, 39 a truck under way, 40 accepted at
// today's price). Return the answer to queue.
int16_t Pide_Fuel(Planta& p);
int16_t Pide_Gasoil(Planta& p);

} // namespace brasalia
