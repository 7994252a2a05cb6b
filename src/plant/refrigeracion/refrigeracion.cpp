/*
 * Registers the cooling area and drives its per-tick simulation. Simula_Refrigera runs the
 * auxiliary-circuit steps once, then for units 0 and 1 the coolers, booster, auxiliary and
 * circulating steps, gathering both units into one Caudal_Tick that Caudal_Circulacion reads after
 * the loop. Start-up runs in phases: Transitorios zeroes the temperature targets, Segun_Modo sets
 * running units and controllers from the start mode, and Comun renews every unit and cooler and
 * draws the auxiliary consumption. Sanea brings loaded or set state back into range, and the
 * registration ties these to the F_Refr controls and three temperature controllers.
 */
#include "plant/refrigeracion/refrigeracion.h"

#include "base/area.h"
#include "base/comando.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "plant/comun/equipo.h"
#include "plant/comun/filtro.h"
#include "plant/comun/kit.h"
#include "plant/refrigeracion/pasos_refrigeracion.h"
#include "store/planta.h"

#include <algorithm>
#include <array>

namespace brasalia {

void Simula_Refrigera(Planta& p) {
    Temperaturas_Refrigeradas(p);
    Circuito_Auxiliar(p);
    Refrigerantes_Bombas_Alimentacion(p);
    // t starts at zero pumps and zero flow and is filled by both Circulacion_Unidad calls.
    // Caudal_Circulacion must come after the loop; inside it, the call would see only unit 0's
    // share on the first pass.
    Caudal_Tick t;
    for (int r = 0; r < 2; ++r) {
        Refrigerantes_Unidad(p, r);
        Bomba_Refuerzo(p, r);
        Bomba_Auxiliar(p, r);
        Circulacion_Unidad(p, r, t);
    }
    Caudal_Circulacion(p, t);
}

namespace {

constexpr int16_t Consigna_Inicial = 11; // the three cooler valves of a new game

// Mode 1 starts with the unit coupled. Every circulating pump, screen, booster and auxiliary pump
// goes through Arranque_Segun_Modo with the same flag, the controllers go to automatic, and the
// circulating flow reads 100. Any other mode gives 0 flow and manual controllers.
void Segun_Modo(Planta& p) {
    const bool acoplar = p.Modo_Inicio == 1;
    p.Filtrado_Temporizado = Booleano(acoplar);
    p.Limpiar_Dos = Booleano(acoplar);
    Arranque_Segun_Modo(p.Bombas_Circulacion, acoplar);
    Arranque_Segun_Modo(p.Rejillas, acoplar);
    Arranque_Segun_Modo(p.Bombas_Refuerzo, acoplar);
    Arranque_Segun_Modo(p.Bombas_Refrig_Aux, acoplar);
    p.Ctr_Temp_H2.Automatico = Booleano(acoplar);
    p.Variables[var::Caudal_Agua_Circulacion].Valor = acoplar ? 100.0f : 0.0f;
    // The turbine oil and stator water valves are the generator's in the start table,
    // but their controllers live here.
    p.Ctr_Temp_AT.Automatico = Booleano(acoplar);
    p.Ctr_Temp_AE.Automatico = Booleano(acoplar);
}

void Comun(Planta& p) {
    for (auto* unidades :
         {&p.Bombas_Circulacion, &p.Rejillas, &p.Bombas_Refuerzo, &p.Bombas_Refrig_Aux}) {
        for (Equipo& e : *unidades) {
            Equipo_Nuevo(p, e);
        }
    }
    // Of the feed-pump coolers, the first of each pump's pair serves; they last half as long.
    for (size_t q = 0; q < p.Refrigerantes_BAA.size(); ++q) {
        // Only even indices get the in-service flag. With four coolers, 0 and 2 serve and 1 and 3
        // stand by.
        Filtro_Nuevo(p, p.Refrigerantes_BAA[q], p.Vida_Filtro / 2.0, q % 2 == 0);
    }
    for (auto* pareja : {&p.Refrigerantes_Aceite, &p.Refrigerantes_AE, &p.Refrigerantes_Aux}) {
        for (size_t i = 0; i < pareja->size(); ++i) {
            // In each of these sets only index 0 starts in service, with the full filter life.
            Filtro_Nuevo(p, (*pareja)[i], p.Vida_Filtro, i == 0);
        }
    }
    p.Consigna_Temp_H2() = Consigna_Inicial;
    Inicia_Agua_Circulacion(p);
    p.Aporte_Refrig_Aux = Falso;
    // Ticks over which 100 units of auxiliary water are used up: (Int(Rnd·3000) + 7200) seconds
    // times the step rate. With Rnd 0.5 and 10 steps per second, ticks = 8700·10 = 87000, so
    // Consumo is 100/87000 ≈ 0.00115 per tick.
    const double ticks =
        (Int(static_cast<double>(p.Rnd()) * 3000.0) + 7200.0) * p.Pasos_Por_Segundo;
    p.Consumo_Refrig_Aux = CSng(100.0 / ticks);
    p.Consigna_Temp_AT() = Consigna_Inicial;
    p.Consigna_Temp_AE() = Consigna_Inicial;
}

void Inicio(Planta& p, Fase_Inicio fase) {
    switch (fase) {
    case Fase_Inicio::Transitorios:
        p.Objetivo_Temp_H2 = 0;
        p.Filtro_Mas_Sucio = 0;
        p.Objetivo_Temp_Aux = 0;
        p.Objetivo_Temp_Aceite = 0;
        p.Objetivo_Temp_AE = 0;
        break;
    case Fase_Inicio::Segun_Modo:
        Segun_Modo(p);
        break;
    case Fase_Inicio::Comun:
        Comun(p);
        break;
    default:
        break;
    }
}

void Sanea_Filtro(Filtro& f) {
    // Capacity is clamped first so that Restante's upper bound is the corrected value. The minimum
    // of 1 keeps every capacity positive.
    Acota(f.Capacidad, 1, INT32_MAX);
    Acota(f.Restante, 0, f.Capacidad);
}

void Sanea(Planta& p) {
    // Periodo_Marea is brought to at least 1 before the counts use it as their bound. The surge
    // count may reach three periods but no more than the int16 maximum; a period of 20000 gives
    // min(60000, 32767) = 32767.
    Acota(p.Periodo_Marea, 1, INT16_MAX);
    Acota(p.Marea, 0, 100);
    Acota(p.Estado_Marea, -1, 1);
    Acota(p.Cuenta_Marea, -1, p.Periodo_Marea);
    Acota(p.Cuenta_Avenida, 0, std::min(3 * p.Periodo_Marea, int{INT16_MAX}));
    for (float& s : p.Suciedad_Filtro) {
        Acota(s, -200, 100);
    }
    for (float& e : p.Ensuciamiento_Filtro) {
        Acota(e, 0, 100);
    }
    Acota(p.Ensuciamiento_Base, 0, 100);
    Acota(p.Filtro_Mas_Sucio, 0, 2);
    Acota(p.Turno_Lavado, 0, 2);
    Acota(p.Cuenta_Filtrado, -1, 60);
    for (auto* unidades :
         {&p.Bombas_Circulacion, &p.Rejillas, &p.Bombas_Refuerzo, &p.Bombas_Refrig_Aux}) {
        for (Equipo& e : *unidades) {
            Acota(e.Reparacion, 0, INT32_MAX);
        }
    }
    for (Equipo& e : p.Bombas_Circulacion) {
        // Circulating pumps and screens keep different state ranges, 0..14 and 0..360.
        Acota(e.Estado, 0, 14);
    }
    for (Equipo& e : p.Rejillas) {
        Acota(e.Estado, 0, 360);
    }
    for (Filtro& f : p.Refrigerantes_BAA) {
        Sanea_Filtro(f);
    }
    for (auto* pareja : {&p.Refrigerantes_Aceite, &p.Refrigerantes_AE, &p.Refrigerantes_Aux}) {
        for (Filtro& f : *pareja) {
            Sanea_Filtro(f);
        }
    }
    Acota(p.Consigna_Temp_AT(), 1, 100);
    Acota(p.Consigna_Temp_AE(), 1, 100);
    Acota(p.Consigna_Temp_H2(), 1, 100);
    Acota(p.Consumo_Refrig_Aux, 0, 100);
}

// Simula_Refrigera runs every step. Marea_Y_Lavado sits in the per-second list, so tide and
// washing advance once per simulated second.
constexpr Paso Pasos_Tick[] = {
    {"refrigeracion", Simula_Refrigera},
};

constexpr Paso Pasos_Segundo[] = {
    {"marea_y_lavado", Marea_Y_Lavado},
};

constexpr int16_t Ayuda_Refrigerantes = 20;
constexpr int16_t Ayuda_Auxiliar = 21;
constexpr int16_t Ayuda_Circulacion = 22;
constexpr std::string_view Pantalla = "F_Refr";

// The pump and screen buttons take their element count, permission and confirmation from
// Boton_Equipo. C_B_RAUX borrows Boton_Refrig_Aux's count, permission and question but uses its
// own click handler. The third field of the other entries is their control count, for example 4
// cooler buttons for C_R_BAA.
constexpr std::array Comandos{
    Boton_Circulacion::Crea(Pantalla, "C_B_Refrig_Prin", Ayuda_Circulacion),
    Boton_Rejilla::Crea(Pantalla, "C_Rejilla", Ayuda_Circulacion),
    Boton_Refuerzo::Crea(Pantalla, "C_B_Booster", Ayuda_Auxiliar),
    Comando{Pantalla, "C_V_Limp", 3, Ayuda_Circulacion, C_V_Limp_Click, Solo_Clic_Izquierdo},
    Comando{Pantalla, "C_Filtro", 0, Ayuda_Circulacion, C_Filtro_Click, Solo_Clic_Izquierdo},
    Comando{Pantalla, "C_V_Doble", 0, Ayuda_Circulacion, C_V_Doble_Click, Solo_Clic_Izquierdo},
    Comando{Pantalla, "C_B_RAUX", Boton_Refrig_Aux::Elementos, Ayuda_Auxiliar, C_B_RAUX_Click,
            Boton_Refrig_Aux::Permiso_Clic, Boton_Refrig_Aux::Pregunta},
    Comando{Pantalla, "C_R_BAA", 4, Ayuda_Refrigerantes, C_R_BAA_Click, Permiso_R_BAA},
    Comando{Pantalla, "C_R_AT", 2, Ayuda_Refrigerantes, C_R_AT_Click, Permiso_R_AT},
    Comando{Pantalla, "C_R_AE", 2, Ayuda_Refrigerantes, C_R_AE_Click, Permiso_R_AE},
    Comando{Pantalla, "C_F_Aux", 2, Ayuda_Auxiliar, C_F_Aux_Click, Permiso_F_Aux},
    Comando{Pantalla, "C_VAF_RA", 0, Ayuda_Auxiliar, C_VAF_RA_Click, Solo_Clic_Izquierdo},
};

} // namespace

template <> const Registro_Area& Registro_De<Estado_Refrigeracion>() {
    // Controllers numbered 7, 8 and 9 are bound to the turbine-oil, stator-water and hydrogen
    // temperature controllers.
    static constexpr Controlador Automatismos[] = {
        Automatismo_De<&Estado_Refrigeracion::Ctr_Temp_AT>(7),
        Automatismo_De<&Estado_Refrigeracion::Ctr_Temp_AE>(8),
        Automatismo_De<&Estado_Refrigeracion::Ctr_Temp_H2>(9),
    };
    // The registration is built once as a static constant, and the same object is returned by
    // reference on every call.
    static constexpr Registro_Area registro{
        .Nombre = "refrigeracion",
        .Inicio = Inicio,
        .Tick = Pasos_Tick,
        .Segundo = Pasos_Segundo,
        .Comandos = Comandos,
        .Automatismos = Automatismos,
        .Sanea = Sanea,
    };
    return registro;
}

} // namespace brasalia
