#pragma once
// Flue-gas desulphurisation: the absorber washes the gas with limestone slurry; the
// limestone comes by truck into a hopper, is lifted into its silo, ground with water
// and pumped into the absorber sump; the gypsum it makes is pumped to its silo and
// collected by trucks. SO2 held above its limit trips the boiler.

#include "plant/comun/entregas.h"
#include "plant/desulfuradora/estado_desulfuradora.h"

#include <cstdint>
#include <span>

namespace brasalia {

struct Planta;
struct Comando;

// The tick step, after the fans and before the ash.
void Simula_Desulfuradora(Planta& p);

// Above this stack SO2 the tolerance runs down and alarm 22 stands.
inline constexpr float Limite_SO2 = 25;

// The limestone truck drives in from the left and tips at 6 into the hopper.
inline constexpr int16_t Fuera_Camion_Caliza = -100;
inline constexpr int16_t Mensaje_Fin_Caliza = 58;
inline constexpr Perfil_Entrega Perfil_Entrega_Caliza{Fuera_Camion_Caliza, 1,   5,   0.4001,
                                                      Mensaje_Fin_Caliza,  0.4, true};
Camion_Entrega Entrega_Caliza(Planta& p);

// The gypsum truck comes in from the right and stands under the silo at 424.
inline constexpr int16_t Fuera_Camion_Yeso = 550;
inline constexpr int16_t Llegada_Camion_Yeso = 424;
inline constexpr int16_t Mensaje_Fin_Yeso = 59;
inline constexpr Perfil_Recogida Perfil_Recogida_Yeso{Fuera_Camion_Yeso, -1, false,
                                                      Mensaje_Fin_Yeso};
Camion_Recogida Recogida_Yeso(Planta& p);

// Telephone requests of this area. Each decides and acts, and returns the answer
// message for the telephone to queue.
// "PEDIDO CALIZA": 42 while supplies are barred, 41 with the silo at 45 % or more, 39
// while a truck is already under way; otherwise the order is placed at the current
// limestone price: 40.
int16_t Pide_Caliza(Planta& p);
// "DESCARGA YESO": 43 while a truck is already under way; otherwise a gypsum truck is
// ordered at the current gypsum price, waiting by the loads of the last collection: 44.
int16_t Pide_Camion_Yeso(Planta& p);

// The operator controls of F_Desulfuradora.
std::span<const Comando> Comandos_Desulfuradora();

} // namespace brasalia
