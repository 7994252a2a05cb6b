// The condensate and feedwater area's start values, its F_Aguas buttons and its
// registration.

#include "alarms/alarmas.h"
#include "base/area.h"
#include "base/comando.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "economy/llamadas.h"
#include "plant/comun/equipo.h"
#include "plant/comun/kit.h"
#include "plant/comun/regulador.h"
#include "plant/condensado/condensado.h"
#include "plant/condensado/perfiles_condensado.h"
#include "store/planta.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace brasalia {

namespace {

// Screen name shared by every entry of the Comandos table below.
constexpr std::string_view Pantalla = "F_Aguas";

// Help pictures.
constexpr int16_t Ayuda_Reposicion = 3;
constexpr int16_t Ayuda_Condensado = 4;
constexpr int16_t Ayuda_Eyectores = 5;
constexpr int16_t Ayuda_Calentadores_BP = 6;
constexpr int16_t Ayuda_Calentadores_AP = 7;
constexpr int16_t Ayuda_Alimentacion = 8;

// Reads the current value of plant variable n; the button permissions use it for the condenser,
// deaerator and drum levels and the condensate flow.
float Var(const Planta& p, int n) {
    return p.Variables[n].Valor;
}

// Called once per start phase; any phase not named below leaves the area untouched.
void Inicio(Planta& p, Fase_Inicio fase) {
    switch (fase) {
    case Fase_Inicio::Transitorios:
        p.Caudal_Alimentacion = 0;
        break;
    case Fase_Inicio::Segun_Modo: {
        // Only Modo_Inicio 1 starts the area coupled: make-up tank at 50, pumps and ejectors
        // started through Arranque_Segun_Modo, heaters 0 and 1 of each bank running, and the four
        // controllers in automatic. Any other mode leaves the tank empty, the units stopped and
        // the controllers manual.
        const bool acoplar = p.Modo_Inicio == 1;
        p.Tanque_Reposicion = acoplar ? 50.0f : 0.0f;
        Arranque_Segun_Modo(p.Bombas_Reposicion, acoplar);
        Arranque_Segun_Modo(p.Bombas_Condensado, acoplar);
        Arranque_Segun_Modo(p.Bombas_Alimentacion, acoplar);
        Arranque_Segun_Modo(p.Eyectores, acoplar);
        // Only records 0 and 1 are set here; LP record 2 is forced on in the Comun phase.
        for (int i = 0; i < 2; ++i) {
            p.Calentadores_BP[static_cast<size_t>(i)].Marcha = Booleano(acoplar);
            p.Calentadores_AP[static_cast<size_t>(i)].Marcha = Booleano(acoplar);
        }
        for (Automatismo* ctr :
             {&p.Ctr_Reposicion, &p.Ctr_Velocidad_BAA, &p.Ctr_Condensado, &p.Ctr_Retorno}) {
            ctr->Automatico = Booleano(acoplar);
        }
        break;
    }
    case Fase_Inicio::Comun:
        // Every unit is first reset by Equipo_Nuevo. Feedwater pumps also get Valor 0, which is
        // the setting their "+/-" button moves. Ejectors are then overwritten by the loop below.
        for (auto* par : {&p.Bombas_Reposicion, &p.Bombas_Condensado, &p.Eyectores}) {
            for (Equipo& e : *par) {
                Equipo_Nuevo(p, e);
            }
        }
        for (Equipo& e : p.Calentadores_BP) {
            Equipo_Nuevo(p, e);
        }
        for (Equipo& e : p.Bombas_Alimentacion) {
            Equipo_Nuevo(p, e);
            e.Valor = 0;
        }
        for (Equipo& e : p.Calentadores_AP) {
            Equipo_Nuevo(p, e);
        }
        for (Equipo& e : p.Eyectores) {
            // An ejector restores to the life it had new.
            e.Dato2 = e.Vida;
            // A nonzero Indicador refuses every click in Permiso_Eyector, so clearing it leaves no
            // ejector in restoration.
            e.Indicador = Falso;
            e.Dato1 = 0;
            e.Servicio = Falso;
        }
        // Both banks restart out of service with a zero count; Sanea later keeps Cuenta within
        // 0..100.
        for (const std::span<Equipo> calentadores :
             {std::span<Equipo>(p.Calentadores_BP), std::span<Equipo>(p.Calentadores_AP)}) {
            for (Equipo& c : calentadores) {
                c.Servicio = Falso;
                c.Cuenta = 0;
            }
        }
        // Record 2 stands for the deaerator's steam valve; its heater side is always on.
        p.Calentadores_BP[2].Marcha = Verdadero;
        // Valves and the feedwater speed setpoint start at 0, the low end of the 0..100 range that
        // Sanea and the "+/-" buttons keep.
        p.Valvula_Reposicion() = 0;
        p.Valvula_Retorno() = 0;
        p.Valvula_Condensado() = 0;
        p.Consigna_Velocidad_BAA() = 0;
        p.Llenar_Desgasificador = Falso;
        p.Llenar_Calderin = Falso;
        p.Memoria_Reposicion = {};
        // Starts at 100, the top of the 0..100 range Sanea allows.
        p.Degradacion_Eyectores = 100;
        break;
    default:
        break;
    }
}

// Any button but the left is refused with no message text.
Permiso Solo_Izquierdo(const Clic& clic) {
    return clic.Boton_Raton == Boton::Izquierdo ? Permitir : Rehusar();
}

// Make-up pumps: a plain click inverts the pump; one started on an almost empty tank
// stops again at once.
Permiso Condensador_Lleno(const Planta& p, int) {
    // Refuses the click at a condenser level of 70 or more; at 69.9 it is allowed.
    return Var(p, var::Nivel_Condensador) >= 70 ? Rehusar("CONDENSADOR LLENO") : Permitir;
}
using Boton_Reposicion =
    Boton_Equipo<&Estado_Condensado::Bombas_Reposicion, Perfil_Bomba_Reposicion, Condensador_Lleno>;

// Marcha is read before Accion runs, because the shared button may change it. For example, with
// the tank at 3, a click on a stopped pump starts it, and Para_Equipo then stops it again.
void C_B_Reposicion_Click(Planta& p, Plataforma& plataforma, const Clic& clic) {
    Equipo& b = p.Bombas_Reposicion[static_cast<size_t>(clic.Indice)];
    const bool arranque = b.Marcha == 0;
    Boton_Reposicion::Accion(p, plataforma, clic);
    if (arranque && p.Tanque_Reposicion < 5) {
        Para_Equipo(b);
    }
}

// Condensate pumps: no start on a dry condenser, no click with the deaerator full.
Permiso Desgasificador_Lleno(const Planta& p, int) {
    return Var(p, var::Nivel_Desgasificador) >= 90 ? Rehusar("DESGASIFICADOR LLENO") : Permitir;
}
using Boton_Condensado = Boton_Equipo<&Estado_Condensado::Bombas_Condensado,
                                      Perfil_Bomba_Condensado, Desgasificador_Lleno>;

void C_B_Condensado_MouseDown(Planta& p, Plataforma& plataforma, const Clic& clic) {
    Equipo& b = p.Bombas_Condensado[static_cast<size_t>(clic.Indice)];
    // Only a left click on a stopped pump counts as a start. If the condenser is below 10, the
    // pump that Accion just started is stopped again.
    const bool arranque = clic.Boton_Raton == Boton::Izquierdo && b.Marcha == 0;
    Boton_Condensado::Accion(p, plataforma, clic);
    if (arranque && Var(p, var::Nivel_Condensador) < 10) {
        Para_Equipo(b);
    }
}

// Feedwater pumps: no start on a dry deaerator, no click with the drum full.
Permiso Calderin_Lleno(const Planta& p, int) {
    return Var(p, var::Nivel_Calderin) >= 70 ? Rehusar("CALDERIN LLENO") : Permitir;
}
using Boton_Alimentacion = Boton_Equipo<&Estado_Condensado::Bombas_Alimentacion,
                                        Perfil_Boton_Alimentacion, Calderin_Lleno>;

void C_B_Alimenta_MouseDown(Planta& p, Plataforma& plataforma, const Clic& clic) {
    Equipo& b = p.Bombas_Alimentacion[static_cast<size_t>(clic.Indice)];
    // Same pattern as the condensate pumps, but the start is undone when the deaerator is below
    // 10.
    const bool arranque = clic.Boton_Raton == Boton::Izquierdo && b.Marcha == 0;
    Boton_Alimentacion::Accion(p, plataforma, clic);
    if (arranque && Var(p, var::Nivel_Desgasificador) < 10) {
        Para_Equipo(b);
    }
}

// Shared by the ejectors and the LP heaters: a condensate flow of 0 or less refuses.
Permiso Sin_Condensado(const Planta& p) {
    return Var(p, var::Caudal_Agua_Condensado) <= 0 ? Rehusar("SIN CAUDAL DE CONDENSADO")
                                                    : Permitir;
}

// Ejectors: stopping one sends it to restoration; none can be clicked while restoring.
Permiso Permiso_Eyector(const Planta& p, const Clic& clic) {
    // Checks run in this order and the first refusal is returned, so a right click is reported
    // before a missing flow or a restoration.
    if (const Permiso boton = Solo_Izquierdo(clic); !boton.Permitido) {
        return boton;
    }
    if (const Permiso caudal = Sin_Condensado(p); !caudal.Permitido) {
        return caudal;
    }
    if (p.Eyectores[static_cast<size_t>(clic.Indice)].Indicador != 0) {
        return Rehusar("EYECTOR EN RESTAURACION");
    }
    return Permitir;
}

// A start sets Marcha and Preferida only. A stop also clears Servicio, passes message
// Mensaje_Eyector_Parado + i (101 for ejector 0, 102 for ejector 1) to Recibe_Llamada and records
// the stop through Anota_Parada_Eyector.
void C_Eyect_Click(Planta& p, Plataforma&, const Clic& clic) {
    const int i = clic.Indice;
    Equipo& e = p.Eyectores[static_cast<size_t>(i)];
    if (e.Marcha == 0) {
        e.Marcha = Verdadero;
        e.Preferida = Verdadero;
        return;
    }
    e.Marcha = Falso;
    e.Preferida = Falso;
    e.Servicio = Falso;
    Recibe_Llamada(p, static_cast<int16_t>(Mensaje_Eyector_Parado + i));
    Anota_Parada_Eyector(p, i);
}

// Heaters: left puts one in or out of service, right orders a repair.
Permiso Permiso_Calentador(const Equipo& c, Permiso agua) {
    // A heater under repair is refused before the water condition is looked at. The caller has
    // already built that water refusal either way.
    if (c.Reparacion > 0) {
        return Rehusar("EN REPARACION");
    }
    return agua;
}

Permiso Permiso_Cal_BP(const Planta& p, const Clic& clic) {
    return Permiso_Calentador(p.Calentadores_BP[static_cast<size_t>(clic.Indice)],
                              Sin_Condensado(p));
}

// HP heaters depend on the feedwater flow instead of the condensate flow.
Permiso Permiso_Cal_AP(const Planta& p, const Clic& clic) {
    return Permiso_Calentador(p.Calentadores_AP[static_cast<size_t>(clic.Indice)],
                              p.Caudal_Alimentacion <= 0 ? Rehusar("SIN AGUA DE ALIMENTACION")
                                                         : Permitir);
}

// Only a right click, which orders a repair, asks for confirmation, using the profile's repair
// title and question. A left click acts without asking.
template <const Perfil_Equipo& Perfil>
std::optional<Confirmacion> Pregunta_Calentador(const Planta&, const Clic& clic) {
    if (clic.Boton_Raton == Boton::Derecho) {
        return Confirmacion{Perfil.Titulo_Reparar, Perfil.Pregunta_Reparar};
    }
    return std::nullopt;
}

void Acciona_Calentador(Planta& p, Equipo& c, const Perfil_Equipo& perfil, const Clic& clic,
                        int drenaje) {
    // A right click orders the repair, takes the heater out of service and drains it through
    // controller drenaje. A left click toggles Marcha, and a stop also clears Servicio.
    if (clic.Boton_Raton == Boton::Derecho) {
        Ordena_Reparacion(p, c, perfil, clic.Indice);
        c.Servicio = Falso;
        Drena_Calentador_Averiado(p, c, drenaje);
    } else if (c.Marcha == 0) {
        c.Marcha = Verdadero;
    } else {
        c.Marcha = Falso;
        c.Servicio = Falso;
    }
}

void C_Cal_BP_MouseDown(Planta& p, Plataforma&, const Clic& clic) {
    // Drain controller Drenaje_BP + index gives 0 and 1 for the LP heaters; the HP handler below
    // gives 2 and 3.
    Acciona_Calentador(p, p.Calentadores_BP[static_cast<size_t>(clic.Indice)], Perfil_Calentador_BP,
                       clic, Drenaje_BP + clic.Indice);
}

void C_Cal_AP_MouseDown(Planta& p, Plataforma&, const Clic& clic) {
    Acciona_Calentador(p, p.Calentadores_AP[static_cast<size_t>(clic.Indice)], Perfil_Calentador_AP,
                       clic, Drenaje_AP + clic.Indice);
}

// "+/-" buttons.
Permiso Bomba_En_Marcha(const Planta& p, const Clic& clic) {
    // The "+/-" button acts only on a running feedwater pump; it then defers to Permiso_Mas_Menos
    // with the speed controller.
    return p.Bombas_Alimentacion[static_cast<size_t>(clic.Indice)].Marcha != 0
               ? Permiso_Mas_Menos(clic, p.Ctr_Velocidad_BAA)
               : Rehusar("BOMBA PARADA");
}

void C_regula_B_Al_MouseDown(Planta& p, Plataforma&, const Clic& clic) {
    // Moves the pump's own Valor within 0..100 through the BAA speed controller.
    Mueve_Ajuste(clic, p.Ctr_Velocidad_BAA,
                 p.Bombas_Alimentacion[static_cast<size_t>(clic.Indice)].Valor, 0, 100);
}

void C_V_Aporta_MouseDown(Planta& p, Plataforma&, const Clic& clic) {
    Mueve_Ajuste(clic, p.Ctr_Reposicion, p.Valvula_Reposicion(), 0, 100);
}

void C_V_Cond_MouseDown(Planta& p, Plataforma&, const Clic& clic) {
    Mueve_Ajuste(clic, p.Ctr_Condensado, p.Valvula_Condensado(), 0, 100);
}

void C_V_Ret_Rep_MouseDown(Planta& p, Plataforma&, const Clic& clic) {
    Mueve_Ajuste(clic, p.Ctr_Retorno, p.Valvula_Retorno(), 0, 100);
}

// The drum fill valve answers only while an HP heater is out of service (alarm 10).
Permiso Permiso_V_Calde(const Planta& p, const Clic& clic) {
    // The right button is refused first; the left button then needs the out-of-service HP heater
    // alarm active.
    if (const Permiso boton = Solo_Izquierdo(clic); !boton.Permitido) {
        return boton;
    }
    return Alarma_Activa(p, alarma::Fuera_Servicio_Calentador_Alta)
               ? Permitir
               : Rehusar("CALENTADORES DE ALTA EN SERVICIO");
}

void C_V_Calde_Click(Planta& p, Plataforma&, const Clic&) {
    // Each allowed click inverts the drum fill request; the deaerator handler below does the same
    // for its own request.
    p.Llenar_Calderin = Invierte(p.Llenar_Calderin);
}

Permiso Permiso_Izquierdo(const Planta&, const Clic& clic) {
    return Solo_Izquierdo(clic);
}

void C_V_Desga_Click(Planta& p, Plataforma&, const Clic&) {
    p.Llenar_Desgasificador = Invierte(p.Llenar_Desgasificador);
}

// Each entry gives the screen, the control name, a number (2 or 0), a help picture, the handler,
// the permission and, for some entries, a confirmation question. Some help pictures are shared:
// the return valve shows the LP heater picture, the drum fill the HP one and the deaerator fill
// the feedwater one.
constexpr std::array Comandos{
    Comando{Pantalla, "C_B_Reposicion", 2, Ayuda_Reposicion, C_B_Reposicion_Click,
            Boton_Reposicion::Permiso_Clic, Boton_Reposicion::Pregunta},
    Comando{Pantalla, "C_B_Condensado", 2, Ayuda_Condensado, C_B_Condensado_MouseDown,
            Boton_Condensado::Permiso_Clic, Boton_Condensado::Pregunta},
    Comando{Pantalla, "C_B_Alimenta", 2, Ayuda_Alimentacion, C_B_Alimenta_MouseDown,
            Boton_Alimentacion::Permiso_Clic, Boton_Alimentacion::Pregunta},
    Comando{Pantalla, "C_Eyect", 2, Ayuda_Eyectores, C_Eyect_Click, Permiso_Eyector},
    Comando{Pantalla, "C_Cal_BP", 2, Ayuda_Calentadores_BP, C_Cal_BP_MouseDown, Permiso_Cal_BP,
            Pregunta_Calentador<Perfil_Calentador_BP>},
    Comando{Pantalla, "C_Cal_AP", 2, Ayuda_Calentadores_AP, C_Cal_AP_MouseDown, Permiso_Cal_AP,
            Pregunta_Calentador<Perfil_Calentador_AP>},
    Comando{Pantalla, "C_regula_B_Al", 2, Ayuda_Alimentacion, C_regula_B_Al_MouseDown,
            Bomba_En_Marcha},
    Comando{Pantalla, "C_V_Aporta", 0, Ayuda_Reposicion, C_V_Aporta_MouseDown,
            Permiso_Regulador<&Estado_Condensado::Ctr_Reposicion>},
    Comando{Pantalla, "C_V_Cond", 0, Ayuda_Condensado, C_V_Cond_MouseDown,
            Permiso_Regulador<&Estado_Condensado::Ctr_Condensado>},
    Comando{Pantalla, "C_V_Ret_Rep", 0, Ayuda_Calentadores_BP, C_V_Ret_Rep_MouseDown,
            Permiso_Regulador<&Estado_Condensado::Ctr_Retorno>},
    Comando{Pantalla, "C_V_Calde", 0, Ayuda_Calentadores_AP, C_V_Calde_Click, Permiso_V_Calde},
    Comando{Pantalla, "C_V_Desga", 0, Ayuda_Alimentacion, C_V_Desga_Click, Permiso_Izquierdo},
};

// After a scenario "set", --set or a load: levels, valves and speeds back in their ranges.
void Sanea(Planta& p) {
    // Every stored level, setting and counter is clamped into its allowed range so that the
    // simulation resumes from valid values.
    Acota(p.Tanque_Reposicion, 0, 100);
    for (Automatismo* ctr :
         {&p.Ctr_Reposicion, &p.Ctr_Condensado, &p.Ctr_Retorno, &p.Ctr_Velocidad_BAA}) {
        Acota(ctr->Ajuste, 0, 100);
    }
    Acota(p.Consigna_Velocidad_BAA(), 0, 100);
    // These two allow one step beyond 0..100, upward for abriendo and downward for cerrando.
    Acota(p.Memoria_Reposicion.abriendo, 0, 101);
    Acota(p.Memoria_Reposicion.cerrando, -1, 100);
    Acota(p.Degradacion_Eyectores, 0, 100);
    Acota(p.Caudal_Alimentacion, 0, 100);
    for (Equipo& e : p.Eyectores) {
        Acota(e.Dato1, 0, 100);
        // Ejector life counters are only forced to be non-negative.
        Acota(e.Dato2, 0, INT32_MAX);
        Acota(e.Vida, 0, INT32_MAX);
    }
    for (const std::span<Equipo> calentadores :
         {std::span<Equipo>(p.Calentadores_BP), std::span<Equipo>(p.Calentadores_AP)}) {
        for (Equipo& c : calentadores) {
            Acota(c.Cuenta, 0, 100);
        }
    }
    for (Equipo& b : p.Bombas_Alimentacion) {
        Acota(b.Valor, 0, 100);
    }
}

} // namespace

// Returns the same static record on every call. The tick runs the single Simula_Condensado step,
// and the four controllers are registered with the numbers 3 to 6.
template <> const Registro_Area& Registro_De<Estado_Condensado>() {
    static constexpr Paso Pasos_Tick[] = {
        {"condensado", Simula_Condensado},
    };
    static constexpr Controlador Automatismos[] = {
        Automatismo_De<&Estado_Condensado::Ctr_Reposicion>(3),
        Automatismo_De<&Estado_Condensado::Ctr_Retorno>(4),
        Automatismo_De<&Estado_Condensado::Ctr_Condensado>(5),
        Automatismo_De<&Estado_Condensado::Ctr_Velocidad_BAA>(6),
    };
    static constexpr Registro_Area registro{
        .Nombre = "condensado",
        .Inicio = Inicio,
        .Tick = Pasos_Tick,
        .Comandos = Comandos,
        .Automatismos = Automatismos,
        .Sanea = Sanea,
    };
    return registro;
}

} // namespace brasalia
