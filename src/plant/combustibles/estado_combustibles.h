/*
 * Holds the fuel-oil and gas-oil area's state: two pumps of each oil, two fuel-oil filters, the
 * two tank levels, three pressures, the heater and pressure-valve controllers, and one set of
 * truck fields per oil. Visita hands every field to the visitor in a fixed order, and hands the
 * controllers' settings and the heater target a second time under their accessor names. The
 * accessor pairs return references into the Automatismo controllers, so a write through
 * Consigna_Temp_Fuel or Valvula_Presion_Fuel changes that controller's Ajuste itself.
 */
#pragma once
// Fuel-oil and gas-oil supply: tanks, pumps, heater, filters, valve and trucks.

#include "base/registros.h"
#include "base/visita.h"

#include <array>
#include <cstdint>

namespace brasalia {

struct Estado_Combustibles {
    std::array<Equipo, 2> Bombas_Gasoil{};
    std::array<Equipo, 2> Bombas_Fuel{};
    std::array<Filtro, 2> Filtros_Fuel{};
    float Tanque_Gasoil = 0; // 0..100
    float Tanque_Fuel = 0;
    float Presion_Gasoil = 0;      // 8 while a gas-oil pump runs
    float Presion_Bombas_Fuel = 0; // delivered by the fuel-oil pumps
    float Presion_Fuel = 0;        // at the burners, after the valve
    // Heater controller: setting Consigna_Temp_Fuel, target Temp_Fuel_Demandada.
    Automatismo Ctr_Temp_Fuel{};
    float Temp_Fuel_Objetivo = 0;
    // Pressure-valve controller: setting Valvula_Presion_Fuel.
    Automatismo Ctr_Presion_Fuel{};

    // Fuel-oil truck.
    int16_t Descargando_Fuel = 0;
    int16_t Camion_Fuel = 0;
    int16_t Camion_Fuel_Llegado = 0;
    // Starts at -100, the Fuera of Perfil_Entrega_Fuel, so a fresh state has its truck off screen.
    int16_t Posicion_Camion_Fuel = -100;
    float Carga_Camion_Fuel = 0;
    int16_t Marcha_Camion_Fuel = 0;
    int32_t Espera_Camion_Fuel = 0;
    // Ticks left for the unload order; while above 0 it also holds the plant-wide
    // waiting-transport alarm raised (Simula_Aviso_Transporte).
    int32_t Plazo_Descarga_Fuel = 0;
    int16_t Fuel_Servido = 0;
    int16_t C_Descarga_Fuel_Visible = 0;

    // Gas-oil truck.
    int16_t Descargando_Gasoil = 0;
    int16_t Camion_Gasoil = 0;
    int16_t Camion_Gasoil_Llegado = 0;
    // Starts at 550, the Fuera of Perfil_Entrega_Gasoil, so a fresh state has its truck off
    // screen.
    int16_t Posicion_Camion_Gasoil = 550;
    float Carga_Camion_Gasoil = 0;
    int16_t Marcha_Camion_Gasoil = 0;
    int32_t Espera_Camion_Gasoil = 0;
    int32_t Plazo_Descarga_Gasoil = 0;
    int16_t Gasoil_Servido = 0;
    int16_t C_Descarga_Gasoil_Visible = 0;

    // Which pumps ran in the current tick (alarm 37 and the pump pressure).
    int16_t Bomba_Fuel_En_Marcha = 0;
    int16_t Bomba_Gasoil_En_Marcha = 0;

    // The controllers' settings and target under their own names.
    int16_t& Consigna_Temp_Fuel() { return Ctr_Temp_Fuel.Ajuste; }
    int16_t Consigna_Temp_Fuel() const { return Ctr_Temp_Fuel.Ajuste; }
    float& Temp_Fuel_Demandada() { return Ctr_Temp_Fuel.Objetivo; }
    float Temp_Fuel_Demandada() const { return Ctr_Temp_Fuel.Objetivo; }
    int16_t& Valvula_Presion_Fuel() { return Ctr_Presion_Fuel.Ajuste; }
    int16_t Valvula_Presion_Fuel() const { return Ctr_Presion_Fuel.Ajuste; }
};

template <class V> void Visita(V& v, Estado_Combustibles& s) {
    BR_CAMPO(s, Bombas_Gasoil);
    BR_CAMPO(s, Bombas_Fuel);
    BR_CAMPO(s, Filtros_Fuel);
    BR_CAMPO(s, Tanque_Gasoil);
    BR_CAMPO(s, Tanque_Fuel);
    BR_CAMPO(s, Presion_Gasoil);
    BR_CAMPO(s, Presion_Bombas_Fuel);
    BR_CAMPO(s, Presion_Fuel);
    BR_CAMPO(s, Ctr_Temp_Fuel);
    // These names alias storage already inside Ctr_Temp_Fuel, so the visitor receives the same
    // field twice, once inside the controller and once under this name.
    v("Consigna_Temp_Fuel", s.Ctr_Temp_Fuel.Ajuste);
    v("Temp_Fuel_Demandada", s.Ctr_Temp_Fuel.Objetivo);
    BR_CAMPO(s, Temp_Fuel_Objetivo);
    BR_CAMPO(s, Ctr_Presion_Fuel);
    // Same aliasing for the pressure valve: the visitor sees Ctr_Presion_Fuel.Ajuste again under
    // this name.
    v("Valvula_Presion_Fuel", s.Ctr_Presion_Fuel.Ajuste);
    BR_CAMPO(s, Descargando_Fuel);
    BR_CAMPO(s, Camion_Fuel);
    BR_CAMPO(s, Camion_Fuel_Llegado);
    BR_CAMPO(s, Posicion_Camion_Fuel);
    BR_CAMPO(s, Carga_Camion_Fuel);
    BR_CAMPO(s, Marcha_Camion_Fuel);
    BR_CAMPO(s, Espera_Camion_Fuel);
    BR_CAMPO(s, Plazo_Descarga_Fuel);
    BR_CAMPO(s, Fuel_Servido);
    BR_CAMPO(s, C_Descarga_Fuel_Visible);
    BR_CAMPO(s, Descargando_Gasoil);
    BR_CAMPO(s, Camion_Gasoil);
    BR_CAMPO(s, Camion_Gasoil_Llegado);
    BR_CAMPO(s, Posicion_Camion_Gasoil);
    BR_CAMPO(s, Carga_Camion_Gasoil);
    BR_CAMPO(s, Marcha_Camion_Gasoil);
    BR_CAMPO(s, Espera_Camion_Gasoil);
    BR_CAMPO(s, Plazo_Descarga_Gasoil);
    BR_CAMPO(s, Gasoil_Servido);
    BR_CAMPO(s, C_Descarga_Gasoil_Visible);
    BR_CAMPO(s, Bomba_Fuel_En_Marcha);
    BR_CAMPO(s, Bomba_Gasoil_En_Marcha);
}

} // namespace brasalia
