#pragma once
// The pieces of the cooling step shared by its files: the unit and cooler profiles,
// the steps in tick order and the operator handlers of the cooling screen.

#include "base/comando.h"
#include "base/nombres.h"
#include "plant/comun/equipo.h"
#include "plant/comun/filtro.h"
#include "store/planta.h"

#include <cstdint>
#include <optional>

namespace brasalia {

class Plataforma;

// The boosters take from the circulating water: without flow they cannot be worked.
Permiso Permiso_Booster(const Planta& p, int i);

inline constexpr Perfil_Equipo Perfil_Bomba_Circulacion{
    .Texto_Reparando = "REPARANDO BOMBA A.CIRCULACION ",
    .Texto_Reparada = "REPARADA BOMBA A.CIRCULACION ",
    .Mensaje_Averia = 130,
    .Mensaje_Reparada = 112,
    .Coste = Clase_Coste::Aux_100,
    .Variable_Vibracion = var::Vibraciones_B_Agua_Circulacion_1,
    .Reparacion_Averia = Base_Tiempo::Vida,
    .Titulo_Parar = "PARAR BOMBA R. PRINCIPAL",
    .Pregunta_Parar = "¿REALMENTE QUIERES PARAR LA BOMBA DE AGUA DE CIRCULACION?",
    .Titulo_Reparar = "REPARACIONES EN LA BOMBA",
    .Pregunta_Reparar = "¿REALMENTE QUIERES REPARAR LA BOMBA DE AGUA DE CIRCULACION?",
};

inline constexpr Perfil_Equipo Perfil_Rejilla{
    .Texto_Reparando = "REPARANDO REJILLA A.CIRCULACION ",
    .Texto_Reparada = "REPARADA REJILLA A.CIRCULACION ",
    .Mensaje_Averia = 128,
    .Mensaje_Reparada = 110,
    .Coste = Clase_Coste::Aux_25,
    .Variable_Vibracion = var::Vibraciones_Motor_Rejilla_1,
    .Reparacion_Averia = Base_Tiempo::Vida,
    // The screens share the pumps' box titles.
    .Titulo_Parar = "PARAR BOMBA R. PRINCIPAL",
    .Pregunta_Parar = "¿REALMENTE QUIERES PARAR LA REJILLA DE AGUA DE CIRCULACION?",
    .Titulo_Reparar = "REPARACIONES EN LA BOMBA",
    .Pregunta_Reparar = "¿REALMENTE QUIERES REPARAR LA REJILLA DE AGUA DE CIRCULACION?",
};

// Booster and auxiliary pumps: no vibration gauge and no operator repair.
inline constexpr Perfil_Equipo Perfil_Bomba_Refuerzo{
    .Texto_Reparando = "REPARANDO BOMBA DE REFUERZO ",
    .Texto_Reparada = "REPARADA BOMBA DE REFUERZO ",
    .Mensaje_Averia = 132,
    .Mensaje_Reparada = 114,
    .Coste = Clase_Coste::Aux_25,
    .Titulo_Parar = "PARAR BOMBA REFUERZO",
    .Pregunta_Parar = "¿REALMENTE QUIERES PARAR LA BOMBA DE REFUERZO?",
    .Titulo_Reparar = {},
    .Pregunta_Reparar = {},
};

inline constexpr Perfil_Equipo Perfil_Bomba_Refrig_Aux{
    .Texto_Reparando = "REPARANDO BOMBA REFRIG. AUX. ",
    .Texto_Reparada = "REPARADA BOMBA REFRIG. AUX. ",
    .Mensaje_Averia = 134,
    .Mensaje_Reparada = 116,
    .Coste = Clase_Coste::Aux_50,
    .Titulo_Parar = "PARAR BOMBA REFRIGERACION AUX",
    .Pregunta_Parar = "¿REALMENTE QUIERES PARAR LA BOMBA DE REFRIGERACION AUX?",
    .Titulo_Reparar = {},
    .Pregunta_Reparar = {},
};

using Boton_Circulacion =
    Boton_Equipo<&Estado_Refrigeracion::Bombas_Circulacion, Perfil_Bomba_Circulacion>;
using Boton_Rejilla = Boton_Equipo<&Estado_Refrigeracion::Rejillas, Perfil_Rejilla>;
// A Click control: no right button (no operator repair) and no flow, no booster.
using Boton_Refuerzo =
    Boton_Equipo<&Estado_Refrigeracion::Bombas_Refuerzo, Perfil_Bomba_Refuerzo, Permiso_Booster>;
using Boton_Refrig_Aux =
    Boton_Equipo<&Estado_Refrigeracion::Bombas_Refrig_Aux, Perfil_Bomba_Refrig_Aux>;

// The coolers are renewed only once their cleaning passes their capacity.
inline constexpr Perfil_Filtro Perfil_Refrigerante_BAA{
    .Texto_Limpiando = "LIMPIANDO REFRIGERANTE B.A.A. ",
    .Texto_Limpio = "LIMPIO REFRIGERANTE B.A.A. ",
    .Mensaje_Limpiando = 136,
    .Mensaje_Limpio = 118,
    .Renueva_Al_Superar = true,
    .Parte_Vida = 0.5, // half the usual life
};

inline constexpr Perfil_Filtro Perfil_Refrigerante_Aceite{
    .Texto_Limpiando = "LIMPIANDO REFRIGERANTE A. TURBINA ",
    .Texto_Limpio = "LIMPIO REFRIGERANTE A. TURBINA ",
    .Mensaje_Limpiando = 140,
    .Mensaje_Limpio = 122,
    .Renueva_Al_Superar = true,
};

inline constexpr Perfil_Filtro Perfil_Refrigerante_Aux{
    .Texto_Limpiando = "LIMPIANDO REFRIGERA REFRIG.AUX. ",
    .Texto_Limpio = "LIMPIO REFRIGERA REFRIG.AUX. ",
    .Mensaje_Limpiando = 144,
    .Mensaje_Limpio = 126,
    .Renueva_Al_Superar = true,
};

inline constexpr Perfil_Filtro Perfil_Refrigerante_AE{
    .Texto_Limpiando = "LIMPIANDO REFRIGERA A.ESTATOR ",
    .Texto_Limpio = "LIMPIO REFRIGERA A.ESTATOR ",
    .Mensaje_Limpiando = 142,
    .Mensaje_Limpio = 124,
    .Renueva_Al_Superar = true,
};

// What the circulating units of one tick add up: running pumps and flow.
struct Caudal_Tick {
    int bombas = 0;   // circulating pumps running
    float caudal = 0; // flow before tide, washing and debris
};

// Auxiliary cooling (auxiliar.cpp), in tick order.
void Temperaturas_Refrigeradas(Planta& p); // feed-pump oil, turbine oil, stator water, H2
void Circuito_Auxiliar(Planta& p);         // the tank and the auxiliary water
void Refrigerantes_Bombas_Alimentacion(Planta& p);
void Refrigerantes_Unidad(Planta& p, int r); // turbine oil, auxiliary, stator water cooler r
void Bomba_Auxiliar(Planta& p, int r);

// Circulating water (circulacion.cpp).
void Bomba_Refuerzo(Planta& p, int r);
void Circulacion_Unidad(Planta& p, int r, Caudal_Tick& t); // circulating pump r, screen r
void Caudal_Circulacion(Planta& p, Caudal_Tick t);

// A new game's tide, filters and debris.
void Inicia_Agua_Circulacion(Planta& p);
// Debris each filter gains per tick beyond the base: Int(Rnd x 50 + 5) / (period x steps).
float Nuevo_Ensuciamiento(Planta& p);

// Operator controls of the cooling screen.
Permiso Solo_Clic_Izquierdo(const Planta& p, const Clic& clic);
void C_V_Limp_Click(Planta& p, Plataforma&, const Clic& clic);
void C_Filtro_Click(Planta& p, Plataforma&, const Clic& clic);
void C_V_Doble_Click(Planta& p, Plataforma&, const Clic& clic);
void C_B_RAUX_Click(Planta& p, Plataforma& plataforma, const Clic& clic);
void C_R_BAA_Click(Planta& p, Plataforma&, const Clic& clic);
Permiso Permiso_R_BAA(const Planta& p, const Clic& clic);
void C_R_AT_Click(Planta& p, Plataforma&, const Clic& clic);
Permiso Permiso_R_AT(const Planta& p, const Clic& clic);
void C_R_AE_Click(Planta& p, Plataforma&, const Clic& clic);
Permiso Permiso_R_AE(const Planta& p, const Clic& clic);
void C_F_Aux_Click(Planta& p, Plataforma&, const Clic& clic);
Permiso Permiso_F_Aux(const Planta& p, const Clic& clic);
void C_VAF_RA_Click(Planta& p, Plataforma&, const Clic& clic);

} // namespace brasalia
