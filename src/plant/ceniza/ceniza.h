#pragma once
// Precipitators and ash: the eight fields clean the flue gas into sixteen hoppers, two
// extraction loops and a spare extractor empty the hoppers into the ash silo, which
// trucks or the cement works' compressors empty. What the fields let pass sets the
// opacity alarms and the load the emissions allow.

#include "plant/ceniza/estado_ceniza.h"
#include "plant/comun/entregas.h"

#include <cstdint>

namespace brasalia {

struct Planta;

inline constexpr int Numero_Campos = 8;
inline constexpr int Numero_Tolvas_Ceniza = 16;
inline constexpr int Numero_Extractores_Ceniza = 5; // extractors 1..3, compressors 1..2
inline constexpr int Primer_Compresor_Ceniza = 3;
inline constexpr int16_t Unidad_Reserva = 1; // extractor 2 stands in for loop A or B

// Hoppers of each loop.
inline constexpr int16_t Primera_Tolva_A = 0;
inline constexpr int16_t Ultima_Tolva_A = 3;
inline constexpr int16_t Primera_Tolva_B = 4;
inline constexpr int16_t Ultima_Tolva_B = 15;

// The ash truck comes in from the right and stands under the silo at 390.
inline constexpr int16_t Fuera_Camion_Ceniza = 550;
inline constexpr int16_t Llegada_Camion_Ceniza = 390;
inline constexpr Perfil_Recogida Perfil_Recogida_Ceniza{Fuera_Camion_Ceniza, -1, true, 61};
Camion_Recogida Recogida_Ceniza(Planta& p);

// The tick step, after desulphurisation and before the coal yard.
void Simula_Ceniza(Planta& p);

// Telephone requests of this area. Each decides and acts, and returns the answer
// message for the telephone to queue.
// "DESCARGA CENIZA": 49 while the cement works want the ash, 43 while a truck is
// already under way, otherwise an ash truck is ordered at the current ash price: 44.
int16_t Pide_Camion_Ceniza(Planta& p);
// "BOMBEAR CENIZA": 46 unless the cement works asked for ash, otherwise the transfer
// line opens at the current ash price: 45.
int16_t Pide_Bombeo_Ceniza(Planta& p);

} // namespace brasalia
