#pragma once
// The parts of the ash step, the unit profiles and the commands, shared by the files
// of this folder only.

#include "base/comando.h"
#include "base/nombres.h"
#include "plant/comun/equipo.h"

#include <cstdint>
#include <span>

namespace brasalia {

struct Planta;

// Messages of this area.
inline constexpr int16_t Mensaje_Extractor_Reparado = 212; // + unit 0..2
inline constexpr int16_t Mensaje_Compresor_Reparado = 215; // + compressor 0..1
inline constexpr int16_t Mensaje_Campo_Reparado = 217;     // + field
inline constexpr int16_t Mensaje_Tolva_Desatascada = 225;
inline constexpr int16_t Mensaje_Extractor_Averiado = 226;
inline constexpr int16_t Mensaje_Compresor_Averiado = 229;
inline constexpr int16_t Mensaje_Campo_Averiado = 231;
inline constexpr int16_t Mensaje_Tolva_Atascada = 239;
inline constexpr int16_t Mensaje_Cementos_Servidos = 62;

inline constexpr Perfil_Equipo Perfil_Extractor_Ceniza{
    .Texto_Reparando = "REPARANDO EXTRACTORA CENIZA ",
    .Texto_Reparada = "REPARADA EXTRACTORA CENIZA ",
    .Mensaje_Averia = Mensaje_Extractor_Averiado,
    .Mensaje_Reparada = Mensaje_Extractor_Reparado,
    .Coste = Clase_Coste::Aux_25,
    .Variable_Vibracion = var::Vibraciones_Extractor_Ceniza_1,
    .Temperatura_Motor = true,
    .Reparacion_Averia = Base_Tiempo::Vida,
    .Reparacion_Orden = Base_Tiempo::Reparacion,
    .Titulo_Parar = {},
    .Pregunta_Parar = {},
    .Titulo_Reparar = "REPARACIONES EN EL EXTRACTOR",
    .Pregunta_Reparar = "¿REALMENTE QUIERES REPARAR EL EXTRACTOR?",
};

inline constexpr Perfil_Equipo Perfil_Compresor_Ceniza{
    .Texto_Reparando = "REPARANDO COMPRESOR CENIZA ",
    .Texto_Reparada = "REPARADA COMPRESOR CENIZA ",
    .Mensaje_Averia = Mensaje_Compresor_Averiado,
    .Mensaje_Reparada = Mensaje_Compresor_Reparado,
    .Coste = Clase_Coste::Aux_25,
    .Variable_Vibracion = var::Vibraciones_Compresor_Ceniza_1,
    .Temperatura_Motor = true,
    .Reparacion_Averia = Base_Tiempo::Vida,
    .Reparacion_Orden = Base_Tiempo::Reparacion,
    .Titulo_Parar = {},
    .Pregunta_Parar = {},
    .Titulo_Reparar = "REPARACIONES EN EL COMPRESOR",
    .Pregunta_Reparar = "¿REALMENTE QUIERES REPARAR EL COMPRESOR?",
};

inline bool Es_Compresor(int u) {
    return u >= 3;
}
inline const Perfil_Equipo& Perfil_Unidad_Ceniza(int u) {
    return Es_Compresor(u) ? Perfil_Compresor_Ceniza : Perfil_Extractor_Ceniza;
}
// The unit's number within its own kind (extractor 0..2, compressor 0..1).
inline int Numero_En_Clase(int u) {
    return Es_Compresor(u) ? u - 3 : u;
}

// Loops: the hopper after h, wrapping within the loop.
int16_t Siguiente_Tolva_A(int16_t h);
int16_t Siguiente_Tolva_B(int16_t h);

// Steps 1 to 8: the two loops, extractors and compressors, unclogging, vacuum, the
// loop assignment and the compressor alarm.
void Simula_Extraccion(Planta& p);
// Steps 9 to 11: the fields, the dust they let pass with its alarms and load limit,
// and the hoppers filling.
void Simula_Campos(Planta& p);
// Steps 12 to 17: the cement works' transfer, the ash truck and the silo.
void Simula_Silo_Ceniza(Planta& p);

// A field's life: as after a failure, 135 to 270 minutes.
int32_t Vida_Campo(Planta& p);
// A field out of service with the maintenance line and message of its repair.
void Averia_Campo(Planta& p, int k, int32_t reparacion);

// Both compressors stop.
void Para_Compresores(Planta& p);

// The operator controls of F_Electr.
std::span<const Comando> Comandos_Ceniza();

} // namespace brasalia
