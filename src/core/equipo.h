#pragma once
// The standard life cycle of an equipment unit, in one place for every area: running
// cost, motor temperature, vibration, wear, failure, repair countdown and the
// operator's start, stop and repair orders. An area only supplies its numbers.

#include "core/registros.h"
#include "economy/cuentas.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace brasalia {

// Plant-wide time bases, in ticks.
struct Estado_Bases {
    int32_t Vida_Base = 0;                     // 90 minutes: a new life is 90 to 180 minutes
    int32_t Reparacion_Base = 0;               // 20 minutes: a repair is 20 to 40 minutes
    std::array<int32_t, 2> Reparacion_Corta{}; // 15 and 40 minutes
};

template <class V> void Visita(V& v, Estado_Bases& s) {
    BR_CAMPO(s, Vida_Base);
    BR_CAMPO(s, Reparacion_Base);
    BR_CAMPO(s, Reparacion_Corta);
}

enum class Base_Tiempo : uint8_t { Reparacion, Corta_0, Corta_1, Vida };

// What an area names for one array of units; unit i (0-based) uses the message
// numbers plus i and its texts followed by i + 1.
struct Perfil_Equipo {
    std::string_view Texto_Reparando; // "REPARANDO BOMBA DE FUEL "
    std::string_view Texto_Reparada;  // "REPARADA BOMBA DE FUEL "
    int16_t Mensaje_Averia = 0;       // also queued by an ordered repair
    int16_t Mensaje_Reparada = 0;
    Clase_Coste Coste = Clase_Coste::Aux_5;
    int16_t Variable_Vibracion = -1; // first unit's vibration variable; -1: none
    bool Temperatura_Motor = false;  // motor temperature modelled; fails above 75
    Base_Tiempo Reparacion_Averia = Base_Tiempo::Reparacion; // repair drawn at a failure
    Base_Tiempo Reparacion_Orden = Base_Tiempo::Reparacion;  // operator-ordered repair
    // Confirmation boxes; an empty stop question stops at once, an empty repair
    // question means the area offers no operator repair.
    std::string_view Titulo_Parar;
    std::string_view Pregunta_Parar;
    std::string_view Titulo_Reparar;
    std::string_view Pregunta_Reparar;
};

struct Planta;
class Plataforma;
struct Clic;

int32_t Valor_Base(const Planta& p, Base_Tiempo base);
int32_t Nueva_Vida(Planta& p);                         // Int(Rnd x Vida_Base) + Vida_Base
int32_t Nueva_Reparacion(Planta& p, Base_Tiempo base); // Int(Rnd x B) + B

// Vibration of a running unit: over its last 1200 seconds of life the variable climbs
// to 100 and the needle jitters about 50; before that the needle shows 50 and the
// variable keeps its value. True when the variable was written.
bool Vibra_Equipo(Planta& p, Equipo& e, float& variable);

// One tick of unit i of an array.
void Ciclo_Equipo(Planta& p, Equipo& e, const Perfil_Equipo& perfil, int i);

// Operator orders; a unit under repair ignores them all.
bool Arranca_Equipo(std::span<Equipo> unidades, int i); // sets Preferida, clears the partner's
void Para_Equipo(Equipo& e);
void Ordena_Reparacion(Planta& p, Equipo& e, const Perfil_Equipo& perfil, int i);

// An extra condition an area puts on its button (boiler tripped, no fan running...);
// checked before the box and again when it is answered.
using Permiso_Equipo = std::function<bool(const Planta&, int i)>;

// The standard equipment button: left starts, or stops after the confirmation; right
// orders a repair after its confirmation. Returns true when the unit was started
// (callers that stop it again at once on a missing condition hook in there).
bool Boton_Equipo(Planta& p, Plataforma& plataforma, std::span<Equipo> unidades, const Clic& clic,
                  const Perfil_Equipo& perfil, const Permiso_Equipo& permiso = {});

} // namespace brasalia
