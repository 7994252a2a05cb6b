#pragma once
// The standard life cycle of an equipment unit, in one place for every area: running
// cost, motor temperature, vibration, wear, failure, repair countdown and the
// operator's start, stop and repair orders. An area only supplies its numbers.

#include "alarms/alarmas.h"
#include "base/comando.h"
#include "base/nombres.h"
#include "base/registros.h"
#include "economy/cuentas.h"
#include "store/planta.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

namespace brasalia {

// Tercio_Vida: a third of Vida_Base (the air heaters' repairs); Decima: a tenth of
// Reparacion_Base (the short repairs of the seal-oil pumps).
enum class Base_Tiempo : uint8_t { Reparacion, Corta_0, Corta_1, Vida, Tercio_Vida, Decima };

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
    int16_t Factor_Vida_Averia = 1; // the life drawn at a failure is this many draws long
    // A motor above 75 sets Vida to -1 at once, so the failing tick also shows the
    // end-of-life vibration; otherwise the overload only counts at the failure test.
    bool Sobrecarga_Agota_Vida = false;
    // The unit's name after the texts; none: its number i + 1.
    std::string (*Nombre_Unidad)(int i) = nullptr;
    // Confirmation boxes; an empty stop question stops at once, an empty repair
    // question means the area offers no operator repair.
    std::string_view Titulo_Parar;
    std::string_view Pregunta_Parar;
    std::string_view Titulo_Reparar;
    std::string_view Pregunta_Reparar;
    bool Sin_Numero = false; // a unit with no partner: its log texts carry no number
};

class Plataforma;

int32_t Valor_Base(const Planta& p, Base_Tiempo base);
int32_t Nueva_Vida(Planta& p);                         // Int(Rnd x Vida_Base) + Vida_Base
int32_t Nueva_Reparacion(Planta& p, Base_Tiempo base); // Int(Rnd x B) + B

// Motor temperature of a running unit: it climbs by the inertia step while no
// auxiliary cooling pump runs (alarm 85), else it follows the auxiliary cooling water.
inline void Temperatura_Motor(Planta& p, Equipo& e) {
    if (Alarma_Activa(p, alarma::Sin_Bomba_Refrig_Auxiliar)) {
        e.Temperatura += p.Paso_Inercia;
    } else {
        e.Temperatura = p.Variables[var::Temperatura_Agua_Refrig_Aux].Valor;
    }
}
// A stopped unit's repair counts down; true in the tick it ends (left at 0).
inline bool Cuenta_Reparacion(int32_t& reparacion) {
    if (reparacion <= 0) {
        return false;
    }
    reparacion -= 1;
    if (reparacion >= 1) {
        return false;
    }
    reparacion = 0;
    return true;
}
inline bool Cuenta_Reparacion(Equipo& e) {
    return Cuenta_Reparacion(e.Reparacion);
}

// The jittering needle of a unit with `vida` ticks left, inside its last 1200 seconds:
// 50 minus or plus a random step of up to CInt(seconds gone / 80); with `fraccion` the
// bound is not rounded (units without a vibration variable), so it starts at 0.
float Aguja_Fin_Vida(Planta& p, int32_t vida, bool fraccion = false);
// The last 1200 seconds of a running unit's life: the variable climbs, the needle jitters.
[[gnu::cold]] void Vibra_Fin_Vida(Planta& p, Equipo& e, float& variable);
// Vibration of a running unit: over its last 1200 seconds of life the variable climbs
// to 100 and the needle jitters about 50; before that the needle shows 50 and the
// variable keeps its value. True when the variable was written.
inline bool Vibra_Equipo(Planta& p, Equipo& e, float& variable) {
    if (e.Vida < int32_t{p.Pasos_Por_Segundo} * 1200) {
        Vibra_Fin_Vida(p, e, variable);
        return true;
    }
    e.Vibracion = 50;
    return false;
}

// What an area adds to a unit's tick: where a wear draw picks the unit that ages, the
// others run without losing life (Desgasta false); Averia is a further cause for a
// running unit to fail this tick (a tank run dry), besides its life and temperature.
struct Ciclo {
    bool Desgasta = true;
    bool Averia = false;
};

// The end of a running unit's life: new life and repair drawn, stopped, called in and
// logged.
[[gnu::cold]] void Averia_Equipo(Planta& p, Equipo& e, const Perfil_Equipo& perfil, int i);
// The tick a repair ends: the shop calls and the log says so.
[[gnu::cold]] void Fin_Reparacion(Planta& p, const Perfil_Equipo& perfil, int i);

// Unit i's vibration variable, or none.
inline float* Variable_Vibracion(Planta& p, const Perfil_Equipo& perfil, int i) {
    if (perfil.Variable_Vibracion < 0) {
        return nullptr;
    }
    const int n = perfil.Variable_Vibracion + i;
    return n < Numero_Variables ? &p.Variables[n].Valor : nullptr;
}

// One tick of unit i of an array. Sixty-odd units run it every tick: the usual path is
// inline, failure, repair's end and the last minutes of life are out of line.
inline void Ciclo_Equipo(Planta& p, Equipo& e, const Perfil_Equipo& perfil, int i,
                         Ciclo ciclo = {}) {
    float* vibracion = Variable_Vibracion(p, perfil, i);
    if (e.Marcha != 0) {
        p.Coste_Consumo_Auxiliar += Coste_Por_Tick(p, perfil.Coste);
        bool sobrecarga = false;
        if (perfil.Temperatura_Motor) {
            Temperatura_Motor(p, e);
            sobrecarga = e.Temperatura > 75;
            if (sobrecarga && perfil.Sobrecarga_Agota_Vida) {
                e.Vida = -1;
            }
        }
        if (vibracion != nullptr) {
            Vibra_Equipo(p, e, *vibracion);
        }
        if (ciclo.Desgasta) {
            e.Vida -= 1;
        }
        if (ciclo.Averia || e.Vida < 0 || sobrecarga) {
            Averia_Equipo(p, e, perfil, i);
        }
        return;
    }
    e.Vibracion = 0;
    if (vibracion != nullptr) {
        *vibracion = 0;
    }
    if (Cuenta_Reparacion(e)) {
        Fin_Reparacion(p, perfil, i);
    }
}

// Operator orders; a unit under repair ignores them all.
bool Arranca_Equipo(std::span<Equipo> unidades, int i); // sets Preferida, clears the partner's
void Para_Equipo(Equipo& e);
void Ordena_Reparacion(Planta& p, Equipo& e, const Perfil_Equipo& perfil, int i);
// The length of an operator-ordered repair: a draw on the base, shortened up to half
// as the unit's vibration variable climbs from 50 to 100.
int32_t Reparacion_Ordenada(Planta& p, Base_Tiempo base, float vibracion);

// A new game: a new life, no repair.
void Equipo_Nuevo(Planta& p, Equipo& e);
// Mode-dependent start: unit 0 of the pair runs and is preferred when `primera` is set,
// every other unit is stopped.
void Arranque_Segun_Modo(std::span<Equipo> unidades, bool primera);

// An extra rule an area puts on its unit buttons (boiler tripped, no fan running...).
using Permiso_Unidad = Permiso (*)(const Planta&, int i);
// No extra rule. A real function rather than a null pointer, as a function's address
// is not a constant some sanitizing compilers will compare.
inline Permiso Sin_Regla_Extra(const Planta&, int) {
    return Permitir;
}

// The standard equipment button as a command: left starts a stopped unit, or stops a
// running one after the stop question; right orders a repair after its question. A
// unit under repair refuses every click. Unidades is the member array of the area's
// state, for example &Estado_Combustibles::Bombas_Fuel.
template <auto Unidades, const Perfil_Equipo& Perfil, Permiso_Unidad Extra = Sin_Regla_Extra>
struct Boton_Equipo {
    static const Equipo& Unidad(const Planta& p, const Clic& c) { return (p.*Unidades)[c.Indice]; }

    static Permiso Permiso_Clic(const Planta& p, const Clic& c) {
        if (Unidad(p, c).Reparacion > 0) {
            return Rehusar("EN REPARACION");
        }
        if (c.Boton_Raton == Boton::Derecho && Perfil.Pregunta_Reparar.empty()) {
            return Rehusar();
        }
        return Extra(p, c.Indice);
    }

    static std::optional<Confirmacion> Pregunta(const Planta& p, const Clic& c) {
        if (c.Boton_Raton == Boton::Derecho) {
            return Confirmacion{Perfil.Titulo_Reparar, Perfil.Pregunta_Reparar};
        }
        if (Unidad(p, c).Marcha != 0 && !Perfil.Pregunta_Parar.empty()) {
            return Confirmacion{Perfil.Titulo_Parar, Perfil.Pregunta_Parar};
        }
        return std::nullopt;
    }

    static void Accion(Planta& p, Plataforma&, const Clic& c) {
        auto& unidades = p.*Unidades;
        Equipo& e = unidades[c.Indice];
        if (c.Boton_Raton == Boton::Derecho) {
            Ordena_Reparacion(p, e, Perfil, c.Indice);
        } else if (e.Marcha == 0) {
            Arranca_Equipo(unidades, c.Indice);
        } else {
            Para_Equipo(e);
        }
    }

    static constexpr int16_t Elementos =
        std::tuple_size_v<std::remove_cvref_t<decltype(std::declval<Planta&>().*Unidades)>>;

    static constexpr Comando Crea(std::string_view pantalla, std::string_view nombre,
                                  int16_t ayuda) {
        return {pantalla, nombre, Elementos, ayuda, Accion, Permiso_Clic, Pregunta};
    }
};

} // namespace brasalia
