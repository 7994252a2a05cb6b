// The generator's start values, the controls of its screen and its registration.

#include "base/area.h"
#include "base/comando.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "plant/alternador/alternador.h"
#include "plant/alternador/perfiles_alternador.h"
#include "plant/comun/kit.h"
#include "plant/comun/regulador.h"
#include "store/planta.h"

#include <array>
#include <optional>

namespace brasalia {

namespace {

constexpr std::string_view Pantalla = "F_Alterna";
// Help topics for the commands below: 23 for turbine oil, 24 for the seal-oil pumps and 25 for
// every stator water and hydrogen control.
constexpr int16_t Ayuda_Aceite_Turbina = 23;
constexpr int16_t Ayuda_Aceite_Cierres = 24;
constexpr int16_t Ayuda_Agua_Estator = 25;

// Runs once per start phase. Transitorios zeroes the derived pressures so the tick rebuilds them.
// Segun_Modo sets what runs from Modo_Inicio. Comun renews lives, filters, the truck, setpoints
// and valves.
void Inicio(Planta& p, Fase_Inicio fase) {
    switch (fase) {
    case Fase_Inicio::Transitorios:
        p.Presion_Aceite_Turbina = 0;
        p.Presion_Agua_Estator = 0;
        break;
    case Fase_Inicio::Segun_Modo: {
        // Only mode 1 starts coupled; any other mode leaves pumps stopped, controllers manual and
        // every hydrogen level at 0.
        const bool acoplar = p.Modo_Inicio == 1;
        Arranque_Segun_Modo(p.Bombas_Aceite_Aire, acoplar);
        Arranque_Segun_Modo(p.Bombas_Agua_Estator, acoplar);
        // The hydrogen-side pair is set directly rather than through Arranque_Segun_Modo: both
        // take the mode's running state and neither is marked preferred.
        for (Equipo& e : p.Bombas_Aceite_H2) {
            e.Marcha = Booleano(acoplar);
            e.Preferida = Falso;
        }
        p.Bomba_Aceite_Vacio = Booleano(acoplar);
        p.Ctr_Temp_AT.Automatico = Booleano(acoplar);
        p.Ctr_Temp_AE.Automatico = Booleano(acoplar);
        p.Hidrogeno_Tanque_AE = acoplar ? 55.0f : 0.0f;
        p.Hidrogeno_Alternador = acoplar ? 83.0f : 0.0f;
        p.Botellas_H2 = acoplar ? 50.0f : 0.0f;
        break;
    }
    case Fase_Inicio::Comun:
        for (auto* par : {&p.Bombas_Aceite_Aire, &p.Bombas_Aceite_H2, &p.Bombas_Agua_Estator}) {
            for (Equipo& e : *par) {
                Equipo_Nuevo(p, e);
            }
        }
        // The vacuum pump is a single flag, not an Equipo, so its life and repair counters are
        // kept by hand here.
        p.Vida_Bomba_Vacio = Nueva_Vida(p);
        p.Reparacion_Bomba_Vacio = 0;
        // The last argument of Filtro_Nuevo is true only for filter 0 of each pair, so the two
        // filters of a pair start differently.
        for (int i = 0; i < 2; ++i) {
            Filtro_Nuevo(p, p.Filtros_Aceite_Turbina[static_cast<size_t>(i)], p.Vida_Filtro,
                         i == 0);
        }
        for (int i = 0; i < 2; ++i) {
            Filtro_Nuevo(p, p.Filtros_Agua_Estator[static_cast<size_t>(i)], p.Vida_Filtro, i == 0);
        }
        // A delivery left from before the start is cancelled, so the truck starts at its
        // off-screen position.
        Cancela_Entrega(Entrega_H2(p), Perfil_Entrega_H2);
        p.Consigna_Temp_AT() = 11;
        p.Consigna_Temp_AE() = 11;
        // All six on/off valves start closed, whatever the mode.
        for (int16_t* valvula :
             {&p.Aporte_Agua_Estator, &p.Purga_Agua_Estator, &p.Aporte_H2_Alternador,
              &p.Aporte_H2_Tanque, &p.Purga_H2_Alternador, &p.Purga_H2_Tanque}) {
            *valvula = Falso;
        }
        break;
    default:
        break;
    }
}

// Any button other than the left one is refused with no text.
Permiso Solo_Izquierdo(const Clic& clic) {
    return clic.Boton_Raton == Boton::Izquierdo ? Permitir : Rehusar();
}

// The hydrogen-side pumps answer a plain click, so the left button only.
using Boton_Aceite_H2 = Boton_Equipo<&Estado_Alternador::Bombas_Aceite_H2, Perfil_Aceite_H2>;

// The button is checked first, so a non-left click never reaches the shared equipment permission,
// whose repair path this profile leaves without texts.
Permiso Permiso_Aceite_H2(const Planta& p, const Clic& clic) {
    const Permiso boton = Solo_Izquierdo(clic);
    return boton.Permitido ? Boton_Aceite_H2::Permiso_Clic(p, clic) : boton;
}

// A repair in progress refuses the click before the button is looked at.
Permiso Permiso_Vacio(const Planta& p, const Clic& clic) {
    if (p.Reparacion_Bomba_Vacio > 0) {
        return Rehusar("EN REPARACION");
    }
    return Solo_Izquierdo(clic);
}

// Only a stop is confirmed; starting a stopped vacuum pump asks nothing.
std::optional<Confirmacion> Pregunta_Vacio(const Planta& p, const Clic&) {
    if (p.Bomba_Aceite_Vacio != 0) {
        return Confirmacion{Perfil_Aceite_Vacio.Titulo_Parar, Perfil_Aceite_Vacio.Pregunta_Parar};
    }
    return std::nullopt;
}

void C_B_Aceite_Vacio_Click(Planta& p, Plataforma&, const Clic&) {
    p.Bomba_Aceite_Vacio = Invierte(p.Bomba_Aceite_Vacio);
}

// A stator water pump started on a nearly empty tank stops again at once.
using Boton_AE = Boton_Equipo<&Estado_Alternador::Bombas_Agua_Estator, Perfil_Agua_Estator>;

// arranque is taken before Accion changes Marcha. If the tank level is below 5, for example 4, the
// pump that was just started is stopped again in the same click.
void C_B_AE_MouseDown(Planta& p, Plataforma& plataforma, const Clic& clic) {
    Equipo& e = p.Bombas_Agua_Estator[static_cast<size_t>(clic.Indice)];
    const bool arranque = clic.Boton_Raton == Boton::Izquierdo && e.Marcha == 0;
    Boton_AE::Accion(p, plataforma, clic);
    if (arranque && p.Variables[var::Nivel_Tanque_Agua_Estator].Valor < 5) {
        Para_Equipo(e);
    }
}

// Shared by both filter pairs through the member pointer; a filter being cleaned refuses, and any
// other filter needs the left button.
template <auto Filtros> Permiso Permiso_Filtro(const Planta& p, const Clic& clic) {
    if ((p.*Filtros)[static_cast<size_t>(clic.Indice)].Limpiando != 0) {
        return Rehusar("LIMPIANDO");
    }
    return Solo_Izquierdo(clic);
}

template <auto Filtros> void Cambia_Filtro(Planta& p, Plataforma&, const Clic& clic) {
    Boton_Filtro(p.*Filtros, clic.Indice);
}

// Moves the turbine-oil temperature setpoint through the controller, kept within 1..100; the
// handler below does the same for stator water.
void C_Temp_AT_MouseDown(Planta& p, Plataforma&, const Clic& clic) {
    Mueve_Ajuste(clic, p.Ctr_Temp_AT, p.Consigna_Temp_AT(), 1, 100);
}

void C_Temp_AE_MouseDown(Planta& p, Plataforma&, const Clic& clic) {
    Mueve_Ajuste(clic, p.Ctr_Temp_AE, p.Consigna_Temp_AE(), 1, 100);
}

Permiso Permiso_Valvula(const Planta&, const Clic& clic) {
    return Solo_Izquierdo(clic);
}

// Flips whichever valve flag the member pointer names; the six valve commands share it.
template <auto Valvula> void Abre_Cierra(Planta& p, Plataforma&, const Clic&) {
    p.*Valvula = Invierte(p.*Valvula);
}

void C_Descarga_H2_Click(Planta& p, Plataforma&, const Clic&) {
    Descarga_Entrega(Entrega_H2(p));
}

// The third field is 2 for the paired controls, which use Clic::Indice, and 0 for single ones.
constexpr std::array Comandos{
    Boton_Equipo<&Estado_Alternador::Bombas_Aceite_Aire, Perfil_Aceite_Aire>::Crea(
        Pantalla, "C_B_Aceite_Aire", Ayuda_Aceite_Cierres),
    Comando{Pantalla, "C_B_Aceite_H2", 2, Ayuda_Aceite_Cierres, Boton_Aceite_H2::Accion,
            Permiso_Aceite_H2, Boton_Aceite_H2::Pregunta},
    Comando{Pantalla, "C_B_Aceite_Vacio", 0, Ayuda_Aceite_Cierres, C_B_Aceite_Vacio_Click,
            Permiso_Vacio, Pregunta_Vacio},
    Comando{Pantalla, "C_B_AE", 2, Ayuda_Agua_Estator, C_B_AE_MouseDown, Boton_AE::Permiso_Clic,
            Boton_AE::Pregunta},
    Comando{Pantalla, "C_F_AT", 2, Ayuda_Aceite_Turbina,
            Cambia_Filtro<&Estado_Alternador::Filtros_Aceite_Turbina>,
            Permiso_Filtro<&Estado_Alternador::Filtros_Aceite_Turbina>},
    Comando{Pantalla, "C_F_AE", 2, Ayuda_Agua_Estator,
            Cambia_Filtro<&Estado_Alternador::Filtros_Agua_Estator>,
            Permiso_Filtro<&Estado_Alternador::Filtros_Agua_Estator>},
    Comando{Pantalla, "C_Temp_AT", 0, Ayuda_Aceite_Turbina, C_Temp_AT_MouseDown,
            Permiso_Regulador<&Estado_Refrigeracion::Ctr_Temp_AT>},
    Comando{Pantalla, "C_Temp_AE", 0, Ayuda_Agua_Estator, C_Temp_AE_MouseDown,
            Permiso_Regulador<&Estado_Refrigeracion::Ctr_Temp_AE>},
    Comando{Pantalla, "C_VP_AE", 0, Ayuda_Agua_Estator,
            Abre_Cierra<&Estado_Alternador::Purga_Agua_Estator>, Permiso_Valvula},
    Comando{Pantalla, "C_VAC_AE", 0, Ayuda_Agua_Estator,
            Abre_Cierra<&Estado_Alternador::Aporte_Agua_Estator>, Permiso_Valvula},
    Comando{Pantalla, "C_VH2_TAL", 0, Ayuda_Agua_Estator,
            Abre_Cierra<&Estado_Alternador::Aporte_H2_Alternador>, Permiso_Valvula},
    Comando{Pantalla, "C_VH2_TAQ", 0, Ayuda_Agua_Estator,
            Abre_Cierra<&Estado_Alternador::Aporte_H2_Tanque>, Permiso_Valvula},
    Comando{Pantalla, "C_VP_TAL", 0, Ayuda_Agua_Estator,
            Abre_Cierra<&Estado_Alternador::Purga_H2_Alternador>, Permiso_Valvula},
    Comando{Pantalla, "C_VP_TAQ", 0, Ayuda_Agua_Estator,
            Abre_Cierra<&Estado_Alternador::Purga_H2_Tanque>, Permiso_Valvula},
    // The unload button does nothing at all in help mode.
    Comando{Pantalla, "C_Descarga_H2", 0, Inactivo_En_Ayuda, C_Descarga_H2_Click},
};

// Back in range after a scenario "set" or a load: levels, the truck's place and pace,
// the filters' lives and the valves' flags.
void Sanea(Planta& p) {
    for (float* nivel :
         {&p.Hidrogeno_Alternador, &p.Hidrogeno_Tanque_AE, &p.Botellas_H2, &p.Carga_Camion_H2}) {
        Acota(*nivel, 0, 100);
    }
    // The truck is kept between the unloading point 424 and the off-screen 550.
    Acota(p.Posicion_Camion_H2, Perfil_Entrega_H2.Llegada, Perfil_Entrega_H2.Fuera);
    Acota(p.Marcha_Camion_H2, -1, 1);
    Acota(p.Espera_Camion_H2, 0, INT32_MAX);
    Acota(p.Plazo_Descarga_H2, 0, INT32_MAX);
    Acota(p.Reparacion_Bomba_Vacio, 0, INT32_MAX);
    for (auto* par : {&p.Filtros_Aceite_Turbina, &p.Filtros_Agua_Estator}) {
        for (Filtro& f : *par) {
            // Capacity is raised to at least 1 before Restante is bounded by it, so the upper
            // bound is never below 0.
            Acota(f.Capacidad, 1, INT32_MAX);
            Acota(f.Restante, 0, f.Capacidad);
        }
    }
}

constexpr Paso Pasos_Tick[] = {
    {"alternador", Simula_Alternador},
};

} // namespace

// A single static record hands the area's start, tick step, commands and range check to the
// framework.
template <> const Registro_Area& Registro_De<Estado_Alternador>() {
    static constexpr Registro_Area registro{
        .Nombre = "alternador",
        .Inicio = Inicio,
        .Tick = Pasos_Tick,
        .Comandos = Comandos,
        .Sanea = Sanea,
    };
    return registro;
}

} // namespace brasalia
