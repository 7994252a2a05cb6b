#pragma once
// The parts of the slag step, the unit profiles and the commands, shared by the files of
// this folder only.

#include "base/comando.h"
#include "plant/comun/equipo.h"

#include <span>

namespace brasalia {

struct Planta;

inline constexpr Perfil_Equipo Perfil_Cajilon{
    .Texto_Reparando = "REPARANDO ELEVADOR DE ESCORIAS ",
    .Texto_Reparada = "REPARADO ELEVADOR DE ESCORIAS ",
    .Mensaje_Averia = 249,
    .Mensaje_Reparada = 243,
    .Coste = Clase_Coste::Aux_15,
    // No questions: these units start and stop on a plain click, and the area offers
    // no operator repair.
    .Titulo_Parar = {},
    .Pregunta_Parar = {},
    .Titulo_Reparar = {},
    .Pregunta_Reparar = {},
};

inline constexpr Perfil_Equipo Perfil_Triturador{
    .Texto_Reparando = "REPARANDO TRITURADOR ESCORIAS ",
    .Texto_Reparada = "REPARADO TRITURADOR ESCORIAS ",
    .Mensaje_Averia = 251,
    .Mensaje_Reparada = 245,
    .Coste = Clase_Coste::Aux_15,
    // No questions: these units start and stop on a plain click, and the area offers
    // no operator repair.
    .Titulo_Parar = {},
    .Pregunta_Parar = {},
    .Titulo_Reparar = {},
    .Pregunta_Reparar = {},
};

inline constexpr Perfil_Equipo Perfil_Cinta_Escoria{
    .Texto_Reparando = "REPARANDO MOTOR CINTA ESCORIAS ",
    .Texto_Reparada = "REPARADO MOTOR CINTA ESCORIAS ",
    .Mensaje_Averia = 253,
    .Mensaje_Reparada = 247,
    .Coste = Clase_Coste::Aux_15,
    // No questions: these units start and stop on a plain click, and the area offers
    // no operator repair.
    .Titulo_Parar = {},
    .Pregunta_Parar = {},
    .Titulo_Reparar = {},
    .Pregunta_Reparar = {},
};

// Steps 1 to 6: the hearth's own slag, the sections, their alarms and the leak time, the
// blowing cycle and its automatic start.
void Simula_Soplado(Planta& p);
// Steps 7 to 10: crushers, elevators and drag conveyors, the slag carried from the
// hearth into the chosen silo, the silo and hearth alarms and the hearth trip.
void Simula_Manejo_Escoria(Planta& p);
// Steps 11 and 12: the slag truck and its load button.
void Simula_Camion_Escoria(Planta& p);

// The crusher in service and both drag conveyor motors stop.
void Para_Transporte_Escoria(Planta& p);

// The operator controls of F_Escorias.
std::span<const Comando> Comandos_Escorias();

} // namespace brasalia
