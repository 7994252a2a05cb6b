#pragma once
// The water laboratory: bought fresh water is clarified, filtered by three monovalve
// filters and demineralised by three ion-exchange columns into the make-up tank of the
// water-steam cycle; the filtered water also tops up the auxiliary cooling tank.
// Filters are washed and columns regenerated into the effluent tank.

#include "plant/comun/entregas.h"
#include "plant/comun/equipo.h"
#include "plant/laboratorio/estado_laboratorio.h"

#include <cstdint>

namespace brasalia {

struct Planta;

inline constexpr int Numero_Filtros_Monovalve = 3;
inline constexpr int Numero_Columnas = 3;

// Monovalve filter states.
inline constexpr uint8_t Filtro_Filtrando = 1;
inline constexpr uint8_t Filtro_Lavando = 2;
// Demineraliser column states.
inline constexpr uint8_t Columna_Parada = 0;
inline constexpr uint8_t Columna_En_Servicio = 1;
inline constexpr uint8_t Columna_Drenando = 2;
inline constexpr uint8_t Columna_Llenando = 3;
inline constexpr uint8_t Columna_Enjuagando = 4;

// Bed or column level gained or lost per tick.
inline constexpr float Paso_Lecho = 0.25f;

// Messages of this area.
inline constexpr int16_t Mensaje_Agua_Servida = 57;
inline constexpr int16_t Mensaje_Bomba_Dulce_Reparada = 255; // + pump
inline constexpr int16_t Mensaje_Bomba_Filtrada_Reparada = 257;
inline constexpr int16_t Mensaje_Bomba_Dulce_Averiada = 259;
inline constexpr int16_t Mensaje_Bomba_Filtrada_Averiada = 261;

// No confirmation and no operator repair: a click starts or stops the pump.
inline constexpr Perfil_Equipo Perfil_Bomba_Agua_Dulce{
    .Texto_Reparando = "REPARANDO BOMBA AGUA DULCE ",
    .Texto_Reparada = "REPARADA BOMBA AGUA DULCE ",
    .Mensaje_Averia = Mensaje_Bomba_Dulce_Averiada,
    .Mensaje_Reparada = Mensaje_Bomba_Dulce_Reparada,
    .Coste = Clase_Coste::Aux_15,
    .Titulo_Parar = {},
    .Pregunta_Parar = {},
    .Titulo_Reparar = {},
    .Pregunta_Reparar = {},
};
inline constexpr Perfil_Equipo Perfil_Bomba_Agua_Filtrada{
    .Texto_Reparando = "REPARANDO BOMBA AGUA FILTRADA ",
    .Texto_Reparada = "REPARADA BOMBA AGUA FILTRADA ",
    .Mensaje_Averia = Mensaje_Bomba_Filtrada_Averiada,
    .Mensaje_Reparada = Mensaje_Bomba_Filtrada_Reparada,
    .Coste = Clase_Coste::Aux_10,
    .Titulo_Parar = {},
    .Pregunta_Parar = {},
    .Titulo_Reparar = {},
    .Pregunta_Reparar = {},
};

// The raw-water truck comes in from the left and stops at the tank above 12; a
// truckload adds about 5 % to the tank.
inline constexpr int16_t Fuera_Camion_Agua = -100;
inline constexpr int16_t Llegada_Camion_Agua = 12;
inline constexpr Perfil_Entrega Perfil_Entrega_Agua{Fuera_Camion_Agua, 1, Llegada_Camion_Agua,
                                                    0.02001, Mensaje_Agua_Servida};
Camion_Entrega Entrega_Agua(Planta& p);

// The tick step, after the slag and before the grid demand.
void Simula_Laboratorio(Planta& p);

// A new filter or column capacity: Int(Rnd x Ciclos_Base) + Ciclos_Base ticks of flow.
int32_t Nueva_Capacidad(Planta& p);

// Ticks the washing of a filter or the current regeneration step of a column has
// left, for the mimic.
double Lavado_Restante(const Columna& f);
double Regeneracion_Restante(const Columna& c);

// The telephone's raw-water order: decides, starts the delivery when accepted and
// returns the answer to queue (42 supplies banned, 41 tank at 45 % or more, 39 a truck
// already under way, 40 accepted at the current water price).
int16_t Pide_Agua(Planta& p);

} // namespace brasalia
