#pragma once
// The two trips every protection of the plant calls: the boiler trip (full, or the
// reduced form that cuts back the heavy firing) and the turbine trip, with the trip
// record and the trip cost; the boiler cooling and the shutdown maintenance that follow
// a trip. Callers queue their explaining message first.

#include "plant/disparos/estado_disparos.h"

#include <cstdint>

namespace brasalia {

struct Planta;

// Messages of the boiler trip causes.
inline constexpr int16_t Mensaje_Disparo_Sobrepresion = 270;   // the demanded load
inline constexpr int16_t Mensaje_Disparo_Condensado = 271;     // no condensate pump
inline constexpr int16_t Mensaje_Disparo_Alimentacion = 272;   // no feedwater pump
inline constexpr int16_t Mensaje_Disparo_Nivel_Calderin = 273; // drum level
inline constexpr int16_t Mensaje_Disparo_Tiro_Forzado = 274;   // no forced-draught fan
inline constexpr int16_t Mensaje_Disparo_Tiro_Inducido = 275;  // no induced-draught fan
inline constexpr int16_t Mensaje_Disparo_SO2 = 276;
inline constexpr int16_t Mensaje_Disparo_Opacidad = 277;
inline constexpr int16_t Mensaje_Disparo_Escoria = 278;
// Messages of the turbine trip causes.
inline constexpr int16_t Mensaje_Disparo_Acoplamiento = 279;   // coupling window expired
inline constexpr int16_t Mensaje_Disparo_Potencia_Corta = 280; // supplied power short
inline constexpr int16_t Mensaje_Disparo_Nivel_Condensador = 281;
inline constexpr int16_t Mensaje_Disparo_Sin_Presion_AP = 282; // also HP steam removed
inline constexpr int16_t Mensaje_Disparo_Aceite_Turbina = 283;
inline constexpr int16_t Mensaje_Disparo_Temp_Agua_Estator = 284;
inline constexpr int16_t Mensaje_Disparo_Hidrogeno = 285;
inline constexpr int16_t Mensaje_Disparo_Aceite_Sellado = 286;
inline constexpr int16_t Mensaje_Disparo_Bomba_Agua_Estator = 287;
inline constexpr int16_t Mensaje_Disparo_Filtro_Aceite = 288;
inline constexpr int16_t Mensaje_Disparo_Filtro_Agua_Estator = 289;
inline constexpr int16_t Mensaje_Disparo_Tanque_Agua_Estator = 290;
inline constexpr int16_t Mensaje_Disparo_Presion_H2_Tanque = 291;
inline constexpr int16_t Mensaje_Disparo_Vapor_MP = 292; // MP steam removed by hand
inline constexpr int16_t Mensaje_Regulacion_Perdida = 296;

// Full trip (completo true): the trip record, the drum emptied when the boiler is
// above 99, "DISPARO DE CALDERA", the turbine trip without a record, the trip cost,
// every burner out and every mill stopped. Reduced form (false), called by the turbine
// trip and the boiler cooling: only part of the heavy firing stays lit, 2 to 5 burners.
// Both end by resetting the soot blowing and, above pressure 5, opening the safety
// valves. A full trip while already tripped repeats all of it: a cause that must not
// trip twice checks the trip alarm itself.
void Disparar_Caldera(Planta& p, bool completo);

// The turbine off steam and the generator off the grid; with registro true first the
// trip record, the boiler trip in its reduced form and the trip cost.
void Disparar_Turbina(Planta& p, bool registro);

// A boiler trip cause: its message, then the full trip.
void Dispara_Caldera_Por(Planta& p, int16_t mensaje);
// A turbine trip cause of the coupled generator: its message, then the full trip.
// Nothing happens while uncoupled; true when it tripped.
bool Dispara_Turbina_Por(Planta& p, int16_t mensaje);

// SO2 above its limit for the whole tolerance (Tolerancia_SO2 run out) trips a boiler
// under pressure that is not tripped already; the tolerance then starts again in full.
void Vigila_Disparo_SO2(Planta& p);
// The causes of other areas, for their steps to call.
// The opacity has cut the maximum power below 50 MW while coupled.
void Vigila_Disparo_Opacidad(Planta& p);
// The hearth above 95 % while coupled.
void Vigila_Disparo_Escoria(Planta& p);

// The boiler step's cooling for the shutdown maintenance, after the natural cooling:
// any pressure stops it; while it runs the drum stays empty and the boiler tripped,
// and at temperature and pressure 0 most of the plant is renewed.
void Enfria_Caldera(Planta& p);

// The telephone's "ENFRIAR CALDERA". Refused while the drum has pressure or the
// cooling is not permitted: message 43 when a cooling already runs, else 47. With both
// conditions met and a cooling already running nothing happens. Otherwise the cooling
// starts and the boiler trips in its reduced form; the request's charge and its answer
// are the telephone's.
enum class Respuesta_Enfriar : uint8_t { Rehusada, Sin_Efecto, Aceptada };
Respuesta_Enfriar Solicita_Enfriar_Caldera(Planta& p);
inline constexpr int16_t Mensaje_Enfriar_Repetido = 43;
inline constexpr int16_t Mensaje_Enfriar_Con_Presion = 47;

// The soot-blowing reset of every trip and of the shutdown maintenance: a new count
// for each blower, the cycle ended and complete, blowing back to manual.
void Reinicia_Soplado(Planta& p);

} // namespace brasalia
