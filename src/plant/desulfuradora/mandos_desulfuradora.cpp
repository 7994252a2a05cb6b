// The desulphurisation area's start values, its F_Desulfuradora controls, the
// agitator's swing on its screen and its registration.

#include "base/area.h"
#include "base/comando.h"
#include "base/numerico.h"
#include "plant/comun/entregas.h"
#include "plant/comun/equipo.h"
#include "plant/comun/kit.h"
#include "plant/desulfuradora/desulfuradora.h"
#include "plant/desulfuradora/pasos_desulfuradora.h"
#include "store/planta.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace brasalia {

namespace {

// Every command of this area is bound to this screen name, while Oscila_Agitador compares
// Pantalla_Actual with the screen number below.
constexpr std::string_view Pantalla = "F_Desulfuradora";
constexpr int16_t Numero_Pantalla = 6;

// Help pictures.
constexpr int16_t Ayuda_Aire = 14;   // heat exchangers and oxidation air
constexpr int16_t Ayuda_Caliza = 15; // elevators, grinding and the limestone truck
constexpr int16_t Ayuda_Bombas = 16; // pumps, controllers and the gypsum truck

// The agitator strokes swing between -7 and +9 pixels.
constexpr int16_t Paso_Oscilacion = 4;
// The direction turns only once the offset has passed the limit, so the swing overshoots by up to
// one step: from 1 going up it runs 5, 9, then 5, 1, -3, -7, then -3 again, giving the range -7 to
// +9.
constexpr int16_t Tope_Oscilacion = 6;

// Both start phases walk every unit pair through this list, so a pair left out of it keeps its old
// units and running state across a new game.
std::array<std::array<Equipo, 2>*, 7> Pares(Planta& p) {
    return {&p.Intercambiadores,  &p.Bombas_Recirculacion, &p.Bombas_Yeso,        &p.Bombas_Caliza,
            &p.Elevadores_Caliza, &p.Molinos_Caliza,       &p.Soplantes_Oxidacion};
}

// Segun_Modo fills the tanks and switches units and controllers by start mode; Comun resets what
// is the same in both modes: units, trucks, gypsum silo, SO2 and settings.
void Inicio(Planta& p, Fase_Inicio fase) {
    switch (fase) {
    case Fase_Inicio::Segun_Modo: {
        // Only mode 1 gives a coupled start with filled tanks and automatic controllers; any other
        // value leaves everything empty and in manual.
        const bool acoplar = p.Modo_Inicio == 1;
        p.Pozo_Absorbedor = acoplar ? 60.0f : 0.0f;
        p.Tanque_Caliza = acoplar ? 50.0f : 0.0f;
        p.Tanque_Molienda = acoplar ? 50.0f : 0.0f;
        p.Silo_Caliza = acoplar ? 50.0f : 0.0f;
        p.Densidad_Yeso = acoplar ? 100.0f : 0.0f;
        p.Ctr_Mezcla.Automatico = Booleano(acoplar);
        p.Ctr_Agua_Absorbedor.Automatico = Booleano(acoplar);
        p.Moliendo_Caliza = Booleano(acoplar);
        for (std::array<Equipo, 2>* par : Pares(p)) {
            Arranque_Segun_Modo(*par, acoplar);
        }
        break;
    }
    case Fase_Inicio::Comun:
        for (std::array<Equipo, 2>* par : Pares(p)) {
            for (Equipo& e : *par) {
                // Estado is zeroed as well, which puts the first elevator's wheel back at angle 0.
                Equipo_Nuevo(p, e);
                e.Vibracion = 0;
                e.Valor = 0;
                e.Estado = 0;
            }
        }
        // The elevators wait for a delivery in both modes.
        Arranque_Segun_Modo(p.Elevadores_Caliza, false);
        // The shared truck code gets this area's truck fields together with each truck's profile,
        // so both trucks are reset the same way their deliveries are run.
        Cancela_Entrega(Entrega_Caliza(p), Perfil_Entrega_Caliza);
        Cancela_Recogida(Recogida_Yeso(p), Perfil_Recogida_Yeso);
        p.Dibujo_Camion_Caliza = 0;
        p.Cuenta_Cargas_Yeso = 0;
        p.Tolva_Caliza = 0;
        p.Silo_Yeso = 0;
        p.SO2_Objetivo = 0;
        p.SO2_Salida = 0;
        // The countdown starts full, so high SO2 must last Tolerancia_Base ticks before the boiler
        // trips.
        p.Tolerancia_SO2 = p.Tolerancia_Base;
        p.Desvio_Agua_Absorbedor = 0;
        p.Trasvase_Molienda = Falso;
        p.Produciendo_Yeso = Falso;
        p.Caudal_Molienda = 0;
        p.Agua_Absorbedor() = 0;
        p.Agua_Demandada() = 0;
        p.Mezcla_Caliza() = 0;
        p.Mezcla_Objetivo() = 0;
        // Starting at 1 and moving up, the strokes follow the sequence traced at Tope_Oscilacion.
        p.Oscilacion = 1;
        p.Sentido_Oscilacion = 1;
        break;
    default:
        break;
    }
}

// The agitator strokes of the screen swing on each refresh of that screen.
void Oscila_Agitador(Planta& p) {
    // The swing stands still while any other screen is shown and continues from the same offset
    // when this one comes back.
    if (p.Pantalla_Actual != Numero_Pantalla) {
        return;
    }
    p.Oscilacion = static_cast<int16_t>(p.Oscilacion + Paso_Oscilacion * p.Sentido_Oscilacion);
    if (p.Oscilacion < -Tope_Oscilacion) {
        p.Sentido_Oscilacion = 1;
    }
    if (p.Oscilacion > Tope_Oscilacion) {
        p.Sentido_Oscilacion = -1;
    }
}

// --- Unit buttons -------------------------------------------------------------------

bool Parada(const Equipo& e) {
    // A unit counts as stopped only while Marcha is zero; the permissions below check levels only
    // on a start, so stopping is never blocked.
    return e.Marcha == 0;
}

// A recirculation pump started on a low sump stops again at once.
Permiso Pozo_Recirculacion(const Planta& p, int i) {
    // Avisar lets the start through with a warning; C_B_Recir_MouseDown then stops the pump again
    // while the sump is below 20 %.
    return Parada(p.Bombas_Recirculacion[static_cast<size_t>(i)]) &&
                   p.Pozo_Absorbedor < Pozo_Minimo_Recirculacion
               ? Avisar("POZO ABSORBEDOR BAJO")
               : Permitir;
}
using Boton_Recirculacion = Boton_Equipo<&Estado_Desulfuradora::Bombas_Recirculacion,
                                         Perfil_Bomba_Recirculacion, Pozo_Recirculacion>;

// The start is recognised before Accion runs, because Accion changes Marcha; with the sump at 15
// %, a left click on a stopped pump starts it and Para_Equipo stops it at once.
void C_B_Recir_MouseDown(Planta& p, Plataforma& plataforma, const Clic& clic) {
    Equipo& b = p.Bombas_Recirculacion[static_cast<size_t>(clic.Indice)];
    const bool arranque = clic.Boton_Raton == Boton::Izquierdo && Parada(b);
    Boton_Recirculacion::Accion(p, plataforma, clic);
    if (arranque && p.Pozo_Absorbedor < Pozo_Minimo_Recirculacion) {
        Para_Equipo(b);
    }
}

// A gypsum pump does not start on a low sump.
Permiso Pozo_Yeso(const Planta& p, int i) {
    // Rehusar blocks the start; the start level of 20 % is above the 10 % Pozo_Minimo_Yeso, so a
    // pump may be running in a sump it could not be started in.
    return Parada(p.Bombas_Yeso[static_cast<size_t>(i)]) && p.Pozo_Absorbedor < Pozo_Arranque_Yeso
               ? Rehusar("POZO ABSORBEDOR BAJO")
               : Permitir;
}
using Boton_Yeso = Boton_Equipo<&Estado_Desulfuradora::Bombas_Yeso, Perfil_Bomba_Yeso, Pozo_Yeso>;

// A limestone pump does not start on an almost empty slurry tank.
Permiso Tanque_Caliza_Vacio(const Planta& p, int i) {
    return Parada(p.Bombas_Caliza[static_cast<size_t>(i)]) &&
                   p.Tanque_Caliza < Tanque_Arranque_Caliza
               ? Rehusar("TANQUE DE CALIZA VACIO")
               : Permitir;
}
using Boton_Caliza =
    Boton_Equipo<&Estado_Desulfuradora::Bombas_Caliza, Perfil_Bomba_Caliza, Tanque_Caliza_Vacio>;

// Starting a grinding system also starts the transfer to the slurry tank.
using Boton_Molienda = Boton_Equipo<&Estado_Desulfuradora::Molinos_Caliza, Perfil_Molienda_Caliza>;

// Whether the mill was stopped is read before Accion changes it; the transfer flag is set here
// only and is not cleared by a stop.
void C_Molienda_Click(Planta& p, Plataforma& plataforma, const Clic& clic) {
    const bool arranque = Parada(p.Molinos_Caliza[static_cast<size_t>(clic.Indice)]);
    Boton_Molienda::Accion(p, plataforma, clic);
    if (arranque) {
        p.Trasvase_Molienda = Verdadero;
    }
}

// --- "+/-" buttons --------------------------------------------------------------------

Permiso Permiso_Mando_Agua(const Planta& p, const Clic& clic) {
    return Permiso_Mas_Menos(clic, p.Ctr_Agua_Absorbedor);
}

void C_Mando_Agua_MouseDown(Planta& p, Plataforma&, const Clic& clic) {
    // The setting is kept within 0 to 100 by Mueve_Ajuste, with the click deciding the direction.
    Mueve_Ajuste(clic, p.Ctr_Agua_Absorbedor, p.Agua_Absorbedor(), 0, 100);
}

Permiso Permiso_Mezcla(const Planta& p, const Clic& clic) {
    return Permiso_Mas_Menos(clic, p.Ctr_Mezcla);
}

void C_Mezcla_MouseDown(Planta& p, Plataforma&, const Clic& clic) {
    Mueve_Ajuste(clic, p.Ctr_Mezcla, p.Mezcla_Caliza(), 0, 100);
}

// The grinding tank's outflow has no controller.
void C_Tanque_Molienda_MouseDown(Planta& p, Plataforma&, const Clic& clic) {
    // The right button lowers the flow and every other button raises it; with a step of 5, flow 98
    // becomes 100, and flow 3 with the right button becomes 0.
    const int paso = Paso_Teclas(clic);
    const int nuevo = p.Caudal_Molienda + (clic.Boton_Raton == Boton::Derecho ? -paso : paso);
    p.Caudal_Molienda = static_cast<int16_t>(std::clamp(nuevo, 0, 100));
}

// --- Trucks ---------------------------------------------------------------------------

Permiso Permiso_Descarga(const Planta& p, const Clic& clic) {
    // Only a left click counts, and only while the simulation shows the limestone unloading
    // button.
    if (clic.Boton_Raton != Boton::Izquierdo) {
        return Rehusar();
    }
    return p.C_Descarga_Caliza_Visible != 0 ? Permitir : Rehusar();
}

void C_Descarga_Click(Planta& p, Plataforma&, const Clic&) {
    // The truck picture changes to the tipping one only when the shared code accepts the
    // unloading.
    if (Descarga_Entrega(Entrega_Caliza(p))) {
        p.Dibujo_Camion_Caliza = 1;
    }
}

Permiso Permiso_Descarga_Cuba(const Planta& p, const Clic& clic) {
    if (clic.Boton_Raton != Boton::Izquierdo) {
        return Rehusar();
    }
    return p.C_Descarga_Yeso_Visible != 0 ? Permitir : Rehusar();
}

void C_Descarga_Cuba_Click(Planta& p, Plataforma&, const Clic&) {
    Carga_Recogida(Recogida_Yeso(p));
}

// C_B_Recir and C_Molienda are built by hand so their own handlers can add a step while reusing
// the Boton_Equipo permission and question.
constexpr std::array Comandos{
    Boton_Equipo<&Estado_Desulfuradora::Intercambiadores, Perfil_Intercambiador>::Crea(
        Pantalla, "C_Intercambia", Ayuda_Aire),
    Comando{Pantalla, "C_B_Recir", 2, Ayuda_Bombas, C_B_Recir_MouseDown,
            Boton_Recirculacion::Permiso_Clic, Boton_Recirculacion::Pregunta},
    Boton_Yeso::Crea(Pantalla, "C_B_Yeso", Ayuda_Bombas),
    Boton_Caliza::Crea(Pantalla, "C_B_Caliza", Ayuda_Bombas),
    Boton_Equipo<&Estado_Desulfuradora::Elevadores_Caliza, Perfil_Elevador_Caliza>::Crea(
        Pantalla, "C_Eleva_Caliza", Ayuda_Caliza),
    Boton_Equipo<&Estado_Desulfuradora::Soplantes_Oxidacion, Perfil_Soplante_Oxidacion>::Crea(
        Pantalla, "C_Oxida", Ayuda_Aire),
    Comando{Pantalla, "C_Molienda", 2, Ayuda_Caliza, C_Molienda_Click, Boton_Molienda::Permiso_Clic,
            Boton_Molienda::Pregunta},
    Comando{Pantalla, "C_Mando_Agua", 0, Ayuda_Bombas, C_Mando_Agua_MouseDown, Permiso_Mando_Agua},
    Comando{Pantalla, "C_Mezcla", 0, Ayuda_Bombas, C_Mezcla_MouseDown, Permiso_Mezcla},
    Comando{Pantalla, "C_Tanque_Molienda", 0, Ayuda_Caliza, C_Tanque_Molienda_MouseDown},
    Comando{Pantalla, "C_Descarga", 0, Ayuda_Caliza, C_Descarga_Click, Permiso_Descarga},
    Comando{Pantalla, "C_Descarga_Cuba", 0, Ayuda_Bombas, C_Descarga_Cuba_Click,
            Permiso_Descarga_Cuba},
};

// After a scenario "set", --set or a load: levels, settings, positions and counts back
// within what a game can hold.
void Sanea(Planta& p) {
    // All levels, SO2 values and truck loads are percentages, so each one is clamped to 0..100.
    for (float* nivel : {&p.Silo_Caliza, &p.Tolva_Caliza, &p.Tanque_Molienda, &p.Tanque_Caliza,
                         &p.Pozo_Absorbedor, &p.Densidad_Yeso, &p.Silo_Yeso, &p.SO2_Objetivo,
                         &p.SO2_Salida, &p.Carga_Camion_Caliza, &p.Carga_Camion_Yeso}) {
        Acota(*nivel, 0, 100);
    }
    for (Automatismo* ctr : {&p.Ctr_Agua_Absorbedor, &p.Ctr_Mezcla}) {
        Acota(ctr->Ajuste, 0, 100);
        // Controller targets may lie outside the 0..100 setting range, so they get the wider
        // bounds of -1000..1000.
        Acota(ctr->Objetivo, -1000, 1000);
    }
    Acota(p.Caudal_Molienda, 0, 100);
    Acota(p.Desvio_Agua_Absorbedor, 0, 1000);
    Acota(p.Tolerancia_SO2, 0, INT16_MAX);
    // The limestone truck may sit anywhere from the depot to one past its arrival position, just
    // as a stopped truck can be left.
    Acota(p.Posicion_Camion_Caliza, Fuera_Camion_Caliza, Perfil_Entrega_Caliza.Llegada + 1);
    Acota(p.Marcha_Camion_Caliza, -1, 1);
    Acota(p.Espera_Camion_Caliza, 0, INT32_MAX);
    Acota(p.Espera_Descarga_Caliza, 0, INT32_MAX);
    Acota(p.Dibujo_Camion_Caliza, 0, 1);
    // The gypsum truck moves leftwards, so its range runs from the silo position 424 up to the
    // outside position 550.
    Acota(p.Posicion_Camion_Yeso, Llegada_Camion_Yeso, Fuera_Camion_Yeso);
    Acota(p.Marcha_Camion_Yeso, -1, 1);
    Acota(p.Espera_Camion_Yeso, 0, INT32_MAX);
    Acota(p.Espera_Carga_Yeso, 0, INT32_MAX);
    Acota(p.Cuenta_Cargas_Yeso, 0, INT16_MAX);
    Acota(p.Elevadores_Caliza[0].Estado, 0, 360);
    // These bounds match the -7..+9 reach of the swing: -Tope-1 and Tope+3.
    Acota(p.Oscilacion, -Tope_Oscilacion - 1, Tope_Oscilacion + 3);
    // Any zero or positive direction becomes 1, so the swing can never stall at zero.
    p.Sentido_Oscilacion = p.Sentido_Oscilacion < 0 ? int16_t{-1} : int16_t{1};
}

} // namespace

std::span<const Comando> Comandos_Desulfuradora() {
    return Comandos;
}

template <> const Registro_Area& Registro_De<Estado_Desulfuradora>() {
    // Each tick runs the process step first and the mimic swing after it.
    static constexpr Paso Pasos_Tick[] = {
        {"desulfuradora", Simula_Desulfuradora},
        {"agitador", Oscila_Agitador},
    };
    // Both controllers are listed by member pointer so the shared automatic code can reach their
    // settings and targets.
    static constexpr Controlador Automatismos[] = {
        Automatismo_De<&Estado_Desulfuradora::Ctr_Mezcla>(11),
        Automatismo_De<&Estado_Desulfuradora::Ctr_Agua_Absorbedor>(12),
    };
    // The record is built on the first call and the same object is returned on every later call.
    static const Registro_Area registro{
        .Nombre = "desulfuradora",
        .Inicio = Inicio,
        .Tick = Pasos_Tick,
        .Comandos = Comandos,
        .Automatismos = Automatismos,
        .Sanea = Sanea,
    };
    return registro;
}

} // namespace brasalia
