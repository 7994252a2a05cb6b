/*
 * Holds the fixed texts, message numbers, cost classes and repair bases that the generator's pumps
 * and filters hand to the shared equipment and filter cycles. The controls and the tick read them
 * by name. The pump profiles feed the shared button handling and the stop and repair
 * confirmations. The filter profiles give the cleaning messages and log texts. Nothing here
 * changes at run time.
 */
#pragma once
// What the generator's units and filters name for the shared equipment and filter
// cycles: messages, log texts, running costs and the stop and repair questions.

#include "base/nombres.h"
#include "plant/comun/equipo.h"
#include "plant/comun/filtro.h"

namespace brasalia {

// Air-side seal-oil pumps: a failure repair is timed on the Vida base, vibration is read from its
// own variable, and the operator may order a repair.
inline constexpr Perfil_Equipo Perfil_Aceite_Aire{
    .Texto_Reparando = "REPARANDO BOMBA ACEITE + AIRE ",
    .Texto_Reparada = "REPARADA BOMBA ACEITE + AIRE ",
    .Mensaje_Averia = 160,
    .Mensaje_Reparada = 149,
    .Coste = Clase_Coste::Aux_15,
    .Variable_Vibracion = var::Vibraciones_Bomba_Aceite_Aire_1,
    .Reparacion_Averia = Base_Tiempo::Vida,
    .Titulo_Parar = "PARAR BOMBA ACEITE + AIRE",
    .Pregunta_Parar = "¿REALMENTE QUIERES PARAR LA BOMBA DE ACEITE + AIRE?",
    .Titulo_Reparar = "REPARACIONES EN LA BOMBA",
    .Pregunta_Reparar = "¿REALMENTE QUIERES REPARAR LA BOMBA DE ACEITE + AIRE?",
};

// The hydrogen-side pumps have short repairs and no operator repair.
inline constexpr Perfil_Equipo Perfil_Aceite_H2{
    .Texto_Reparando = "REPARANDO BOMBA ACEITE + H2 ",
    .Texto_Reparada = "REPARADA BOMBA ACEITE + H2 ",
    .Mensaje_Averia = 157,
    .Mensaje_Reparada = 146,
    .Coste = Clase_Coste::Aux_5,
    .Reparacion_Averia = Base_Tiempo::Decima,
    .Titulo_Parar = "PARAR BOMBA DE ACEITE + H2",
    .Pregunta_Parar = "¿REALMENTE QUIERES PARAR LA BOMBA DE ACEITE + H2?",
    .Titulo_Reparar = {},
    .Pregunta_Reparar = {},
};

// Vacuum pump profile; the controls file reads only its stop title and question (Pregunta_Vacio),
// and it is the only profile here with Sin_Numero set.
inline constexpr Perfil_Equipo Perfil_Aceite_Vacio{
    .Texto_Reparando = "REPARANDO BOMBA ACEITE VACIO ",
    .Texto_Reparada = "REPARADA BOMBA ACEITE VACIO ",
    .Mensaje_Averia = 159,
    .Mensaje_Reparada = 148,
    .Coste = Clase_Coste::Aux_5,
    .Reparacion_Averia = Base_Tiempo::Decima,
    .Titulo_Parar = "PARAR BOMBA DE ACEITE DE VACIO",
    .Pregunta_Parar = "¿REALMENTE QUIERES PARAR LA BOMBA DE ACEITE DE VACIO?",
    .Titulo_Reparar = {},
    .Pregunta_Reparar = {},
    .Sin_Numero = true,
};

// An ordered repair of a stator water pump is a short one.
inline constexpr Perfil_Equipo Perfil_Agua_Estator{
    .Texto_Reparando = "REPARANDO BOMBA AGUA ESTATOR ",
    .Texto_Reparada = "REPARADA BOMBA AGUA ESTATOR ",
    .Mensaje_Averia = 162,
    .Mensaje_Reparada = 151,
    .Coste = Clase_Coste::Aux_25,
    .Variable_Vibracion = var::Vibraciones_Bomba_Agua_Estator_1,
    .Reparacion_Averia = Base_Tiempo::Vida,
    .Reparacion_Orden = Base_Tiempo::Corta_0,
    .Titulo_Parar = "PARAR BOMBA DE AGUA ESTATOR",
    .Pregunta_Parar = "¿REALMENTE QUIERES PARAR LA BOMBA DE AGUA DE ESTATOR?",
    .Titulo_Reparar = "REPARACIONES EN LA BOMBA",
    .Pregunta_Reparar = "¿REALMENTE QUIERES REPARAR LA BOMBA DE AGUA DE ESTATOR",
};

// Turbine-oil filter cycle: the pair of message numbers and the log texts for the start and end of
// a cleaning.
inline constexpr Perfil_Filtro Perfil_Filtro_Aceite_Turbina{
    .Texto_Limpiando = "LIMPIANDO FILTRO ACEITE TURBINA ",
    .Texto_Limpio = "LIMPIO FILTRO ACEITE TURBINA ",
    .Mensaje_Limpiando = 164,
    .Mensaje_Limpio = 153,
};

// Stator water filter cycle, with the same layout as the turbine-oil filter profile above.
inline constexpr Perfil_Filtro Perfil_Filtro_Agua_Estator{
    .Texto_Limpiando = "LIMPIANDO FILTRO AGUA ESTATOR ",
    .Texto_Limpio = "LIMPIO FILTRO AGUA ESTATOR ",
    .Mensaje_Limpiando = 166,
    .Mensaje_Limpio = 155,
};

} // namespace brasalia
