#pragma once
// The parts of the desulphurisation step and the unit profiles, shared by the files of
// this folder only.

#include "base/nombres.h"
#include "plant/comun/equipo.h"

#include <array>

namespace brasalia {

struct Planta;

inline constexpr Perfil_Equipo Perfil_Intercambiador{
    .Texto_Reparando = "REPARANDO INTERCAMBIADOR ",
    .Texto_Reparada = "REPARADO INTERCAMBIADOR ",
    .Mensaje_Averia = 198,
    .Mensaje_Reparada = 184,
    .Coste = Clase_Coste::Aux_15,
    .Variable_Vibracion = var::Vibraciones_Motor_1_Intercambiador,
    .Reparacion_Averia = Base_Tiempo::Vida,
    .Reparacion_Orden = Base_Tiempo::Reparacion,
    .Titulo_Parar = "PARAR INTERCAMBIADOR",
    .Pregunta_Parar = "¿REALMENTE QUIERES PARAR EL INTERCAMBIADOR DE CALOR?",
    .Titulo_Reparar = "REPARACIONES EN INTERCAMBIADOR",
    .Pregunta_Reparar = "¿REALMENTE QUIERES REPARAR EL INTERCAMBIADOR DE CALOR?",
};

inline constexpr Perfil_Equipo Perfil_Bomba_Recirculacion{
    .Texto_Reparando = "REPARANDO BOMBA RECIRCULACION ",
    .Texto_Reparada = "REPARADA BOMBA RECIRCULACION ",
    .Mensaje_Averia = 202,
    .Mensaje_Reparada = 188,
    .Coste = Clase_Coste::Aux_100,
    .Variable_Vibracion = var::Vibraciones_Bomba_Recirculacion_1,
    .Reparacion_Averia = Base_Tiempo::Vida,
    .Reparacion_Orden = Base_Tiempo::Reparacion,
    .Titulo_Parar = "PARAR BOMBA DE RECIRCULACION",
    .Pregunta_Parar = "¿REALMENTE QUIERES PARAR LA BOMBA DE RECIRCULACION?",
    .Titulo_Reparar = "REPARACIONES EN LA BOMBA DE RECIRCULACION",
    .Pregunta_Reparar = "¿REALMENTE QUIERES REPARAR LA BOMBA DE RECIRCULACION?",
};

// The other units start and stop on a plain click and offer no operator repair.
constexpr Perfil_Equipo Perfil_Simple(std::string_view reparando, std::string_view reparada,
                                      int16_t averia, int16_t reparada_msg, Clase_Coste coste) {
    return {
        .Texto_Reparando = reparando,
        .Texto_Reparada = reparada,
        .Mensaje_Averia = averia,
        .Mensaje_Reparada = reparada_msg,
        .Coste = coste,
        .Reparacion_Averia = Base_Tiempo::Reparacion,
        .Titulo_Parar = {},
        .Pregunta_Parar = {},
        .Titulo_Reparar = {},
        .Pregunta_Reparar = {},
    };
}

inline constexpr Perfil_Equipo Perfil_Bomba_Yeso = Perfil_Simple(
    "REPARANDO BOMBA DE YESO ", "REPARADA BOMBA DE YESO ", 204, 190, Clase_Coste::Aux_25);
inline constexpr Perfil_Equipo Perfil_Bomba_Caliza = Perfil_Simple(
    "REPARANDO BOMBA DE CALIZA ", "REPARADA BOMBA DE CALIZA ", 210, 196, Clase_Coste::Aux_25);
inline constexpr Perfil_Equipo Perfil_Elevador_Caliza = Perfil_Simple(
    "REPARANDO ELEVADOR DE CALIZA ", "REPARADO ELEVADOR DE CALIZA ", 206, 192, Clase_Coste::Aux_15);
inline constexpr Perfil_Equipo Perfil_Molienda_Caliza = Perfil_Simple(
    "REPARANDO MOLIENDA DE CALIZA ", "REPARADO MOLIENDA DE CALIZA ", 208, 194, Clase_Coste::Aux_50);
inline constexpr Perfil_Equipo Perfil_Soplante_Oxidacion =
    Perfil_Simple("REPARANDO SISTEMA AIRE OXIDACION ", "REPARADO SISTEMA AIRE OXIDACION ", 200, 186,
                  Clase_Coste::Aux_25);

// Interlocks on the sump and the slurry tank: a running pump stops below its minimum;
// the buttons start none below the start levels.
inline constexpr float Pozo_Minimo_Recirculacion = 20;
inline constexpr float Pozo_Minimo_Yeso = 10;
inline constexpr float Tanque_Minimo_Caliza = 10;
inline constexpr float Pozo_Arranque_Yeso = 20;
inline constexpr float Tanque_Arranque_Caliza = 10;

// Steps 2 to 9: the units with their interlocks and alarms, the limestone truck, the
// hopper and silo, grinding and the transfer to the slurry tank.
void Simula_Caliza(Planta& p);
// Steps 10 to 18 with the firing load `carga` (drum pressure at the start of the
// step): absorber water and slurry, absorption, gypsum, SO2 and its trip, the gypsum
// truck and the silo.
void Simula_Absorbedor(Planta& p, float carga);

// A pair where neither unit runs.
bool Pareja_Parada(const std::array<Equipo, 2>& par);

} // namespace brasalia
