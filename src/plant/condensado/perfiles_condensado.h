#pragma once
// What the condensate and feedwater units name for the shared equipment cycle and
// buttons: messages, maintenance texts, running cost, vibration or noise variable and
// the confirmation boxes of their buttons.

#include "base/nombres.h"
#include "plant/comun/equipo.h"

namespace brasalia {

inline constexpr Perfil_Equipo Perfil_Bomba_Reposicion{
    .Texto_Reparando = "REPARANDO BOMBA DE REPOSICION ",
    .Texto_Reparada = "REPARADA BOMBA DE REPOSICION ",
    .Mensaje_Averia = 95,
    .Mensaje_Reparada = 83,
    .Coste = Clase_Coste::Aux_10,
    .Temperatura_Motor = true,
    // A click inverts the pump without a question; there is no operator repair.
    .Titulo_Parar = {},
    .Pregunta_Parar = {},
    .Titulo_Reparar = {},
    .Pregunta_Reparar = {},
};

inline constexpr Perfil_Equipo Perfil_Bomba_Condensado{
    .Texto_Reparando = "REPARANDO BOMBA DE CONDENSADO ",
    .Texto_Reparada = "REPARADA BOMBA DE CONDENSADO ",
    .Mensaje_Averia = 97,
    .Mensaje_Reparada = 85,
    .Coste = Clase_Coste::Aux_50,
    .Variable_Vibracion = var::Vibraciones_Bomba_Condensado_1,
    .Temperatura_Motor = true,
    .Reparacion_Averia = Base_Tiempo::Vida,
    .Reparacion_Orden = Base_Tiempo::Reparacion,
    .Titulo_Parar = "PARAR BOMBA CONDENSADO",
    .Pregunta_Parar = "¿REALMENTE QUIERES PARAR LA BOMBA DE CONDENSADO?",
    .Titulo_Reparar = "REPARACIONES EN LA BOMBA",
    .Pregunta_Reparar = "¿REALMENTE QUIERES REPARAR LA BOMBA DE CONDENSADO?",
};

// A feedwater pump's own failure is written "A. ALIMENT.", an ordered repair
// "A. DE ALIMENT.": the cycle and the button keep one profile each.
inline constexpr Perfil_Equipo Perfil_Bomba_Alimentacion{
    .Texto_Reparando = "REPARANDO BOMBA DE A. ALIMENT. ",
    .Texto_Reparada = "REPARADA BOMBA DE A. DE ALIMENT. ",
    .Mensaje_Averia = 99,
    .Mensaje_Reparada = 87,
    .Coste = Clase_Coste::Aux_200,
    .Variable_Vibracion = var::Vibraciones_Bomba_Aa_1,
    .Reparacion_Averia = Base_Tiempo::Vida,
    .Titulo_Parar = {},
    .Pregunta_Parar = {},
    .Titulo_Reparar = {},
    .Pregunta_Reparar = {},
};

inline constexpr Perfil_Equipo Perfil_Boton_Alimentacion{
    .Texto_Reparando = "REPARANDO BOMBA DE A. DE ALIMENT. ",
    .Texto_Reparada = "REPARADA BOMBA DE A. DE ALIMENT. ",
    .Mensaje_Averia = 99,
    .Mensaje_Reparada = 87,
    .Coste = Clase_Coste::Aux_200,
    .Variable_Vibracion = var::Vibraciones_Bomba_Aa_1,
    .Reparacion_Averia = Base_Tiempo::Vida,
    .Reparacion_Orden = Base_Tiempo::Reparacion,
    .Titulo_Parar = "PARAR BOMBA A.A.",
    .Pregunta_Parar = "¿REALMENTE QUIERES PARAR LA BOMBA DE A.A.?",
    .Titulo_Reparar = "REPARACIONES EN LA BOMBA",
    .Pregunta_Reparar = "¿REALMENTE QUIERES REPARAR LA BOMBA DE AGUA ALIMENTACION?",
};

// Heaters: the noise variable stands where a pump has its vibration. They have no
// running cost and their own wear steps; the profiles serve the ordered repair.
inline constexpr Perfil_Equipo Perfil_Calentador_BP{
    .Texto_Reparando = "REPARANDO CALENTADOR DE BAJA ",
    .Texto_Reparada = "REPARADO CALENTADOR DE BAJA ",
    .Mensaje_Averia = 103,
    .Mensaje_Reparada = 91,
    .Variable_Vibracion = var::Ruido_Calentador_Baja_Presion_1,
    .Reparacion_Averia = Base_Tiempo::Vida,
    .Reparacion_Orden = Base_Tiempo::Reparacion,
    .Titulo_Parar = {},
    .Pregunta_Parar = {},
    .Titulo_Reparar = "REPARACIONES EN CALENTADOR",
    .Pregunta_Reparar = "¿REALMENTE QUIERES REPARAR EL CALENTADOR DE BAJA?",
};

inline constexpr Perfil_Equipo Perfil_Calentador_AP{
    .Texto_Reparando = "REPARANDO CALENTADOR DE ALTA ",
    .Texto_Reparada = "REPARADO CALENTADOR DE ALTA ",
    .Mensaje_Averia = 105,
    .Mensaje_Reparada = 93,
    .Variable_Vibracion = var::Ruido_Calentador_Alta_Presion_1,
    .Reparacion_Averia = Base_Tiempo::Vida,
    .Reparacion_Orden = Base_Tiempo::Reparacion,
    .Titulo_Parar = {},
    .Pregunta_Parar = {},
    .Titulo_Reparar = "REPARACIONES EN CALENTADOR",
    .Pregunta_Reparar = "¿REALMENTE QUIERES REPARAR EL CALENTADOR DE ALTA?",
};

// Ejectors have no repair counter: a failed or stopped ejector is restored.
inline constexpr std::string_view Texto_Eyector_Parado = "REPARANDO EYECTOR DE SERVICIO ";
inline constexpr std::string_view Texto_Eyector_Listo = "REPARADO EYECTOR DE SERVICIO ";
inline constexpr int16_t Mensaje_Eyector_Parado = 101;
inline constexpr int16_t Mensaje_Eyector_Listo = 89;

// Heater drain controllers: LP heater i is 0 + i, HP heater i is 2 + i.
inline constexpr int Drenaje_BP = 0;
inline constexpr int Drenaje_AP = 2;

} // namespace brasalia
