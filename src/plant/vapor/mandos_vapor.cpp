// The steam area's start values, its F_Vapor buttons (turbine start-up, extractions,
// drains, hydrogen cooler and coupling) and its registration.

#include "alarms/alarmas.h"
#include "base/area.h"
#include "base/comando.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "economy/llamadas.h"
#include "plant/comun/kit.h"
#include "plant/comun/regulador.h"
#include "plant/disparos/disparos.h"
#include "plant/vapor/vapor.h"
#include "store/planta.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace brasalia {

namespace {

constexpr std::string_view Pantalla = "F_Vapor";

// Help pictures.
constexpr int16_t Ayuda_Eyectores = 5;
constexpr int16_t Ayuda_Calentadores_BP = 6;
constexpr int16_t Ayuda_Calentadores_AP = 7;
constexpr int16_t Ayuda_Acoplar = 9;
constexpr int16_t Ayuda_Turbina = 10;

// Demand set on coupling; it is also the base of the reactive target.
constexpr float Demanda_Al_Acoplar = 45; // MW

// Phases of a new game. Transitorios clears the counts and the per-tick steam. Constantes
// withdraws coupling readiness. Segun_Modo sets vacuum, admissions and buttons for a coupled start
// (mode 1) or a cold one. Comun resets the drains, the leak timer, the held steam and the target
// temperatures.
void Inicio(Planta& p, Fase_Inicio fase) {
    const int64_t pps = p.Pasos_Por_Segundo;
    switch (fase) {
    case Fase_Inicio::Transitorios:
        p.Condensado_Desgasificador = 0;
        p.Cuenta_AP = 0;
        p.Cuenta_Acoplar = 0;
        p.Cuenta_MP = 0;
        p.Vapor_Por_Paso = 0;
        break;
    case Fase_Inicio::Constantes:
        p.Listo_Acoplar = Falso;
        p.C_Acoplar_Visible = Falso;
        break;
    case Fase_Inicio::Segun_Modo: {
        const bool acoplar = p.Modo_Inicio == 1;
        // A coupled start has full vacuum (−100) and a cold one has none (100). Vacio is set to
        // the target at once, so it does not have to travel there over the first ticks.
        p.Objetivo_Vacio = acoplar ? -100.0f : 100.0f;
        p.Vacio = p.Objetivo_Vacio;
        for (Automatismo& d : p.Drenajes_Calentadores) {
            d.Automatico = Booleano(acoplar);
        }
        p.Vapor_AP = Booleano(acoplar);
        p.Vapor_MP = Booleano(acoplar);
        // From cold the start-up ejector stays as the last game left it.
        if (acoplar) {
            p.Eyector_Arranque = Verdadero;
        }
        // A coupled start opens a one-minute coupling window: at 10 steps per second, 600 ticks.
        // Satura16 keeps high step rates within int16.
        p.Cuenta_Acoplar = acoplar ? Satura16(pps * 60) : int16_t{0};
        p.C_Eyect_Arr_Visible = Booleano(!acoplar);
        // The turbine's buttons as the first tick will show them.
        p.C_Vap_AP_Visible = Booleano(acoplar);
        p.C_Vap_MP_Visible = Booleano(acoplar);
        p.C_Eyect_VAP_Visible.fill(Booleano(acoplar));
        p.C_Cal_BP_VAP_Visible.fill(Booleano(acoplar));
        p.C_Cal_AP_VAP_Visible.fill(Booleano(acoplar));
        break;
    }
    case Fase_Inicio::Comun:
        for (Automatismo& d : p.Drenajes_Calentadores) {
            d.Ajuste = 0;
        }
        // Leak delay in ticks is six times a draw on the base life. Parte_Fugas turns the time
        // left into a leak percentage.
        p.Tiempo_Fugas = CLng(static_cast<double>(Sorteo(p, p.Vida_Base)) * 6);
        p.Vapor_Retenido = 0;
        p.Temperaturas_BP.fill(30);
        p.Temperaturas_AP.fill(30);
        break;
    default:
        break;
    }
}

Permiso Solo_Izquierdo(const Clic& clic) {
    // Any mouse button other than the left one is refused with no reason text.
    return clic.Boton_Raton == Boton::Izquierdo ? Permitir : Rehusar();
}

// A plain click on a button that is on view.
Permiso Visible_Izquierdo(int16_t visible, const Clic& clic) {
    // The mouse check comes first, so a right click is refused even on a hidden button.
    if (const Permiso boton = Solo_Izquierdo(clic); !boton.Permitido) {
        return boton;
    }
    return visible != 0 ? Permitir : Rehusar();
}

Permiso Permiso_Eyect_Arr(const Planta& p, const Clic& clic) {
    return Visible_Izquierdo(p.C_Eyect_Arr_Visible, clic);
}

void C_Eyect_Arr_Click(Planta& p, Plataforma&, const Clic&) {
    p.Eyector_Arranque = Invierte(p.Eyector_Arranque);
}

Permiso Permiso_Vap_AP(const Planta& p, const Clic& clic) {
    if (const Permiso visible = Visible_Izquierdo(p.C_Vap_AP_Visible, clic); !visible.Permitido) {
        return visible;
    }
    // HP admission needs drum pressure above 5.5. Exactly 5.5 is refused, the same threshold at
    // which Vapor_Turbina shuts the HP steam off.
    return static_cast<double>(p.Variables[var::Presion_Calderin].Valor) <= 5.5
               ? Rehusar("SIN PRESION EN CALDERIN")
               : Permitir;
}

std::optional<Confirmacion> Pregunta_Vap_AP(const Planta& p, const Clic&) {
    // Only removing steam asks for confirmation; admitting it goes straight to the click handler.
    if (p.Vapor_AP == 0) {
        return std::nullopt;
    }
    return Confirmacion{"QUITAR CUERPO DE ALTA",
                        "¿REALMENTE QUIERES QUITAR EL VAPOR DEL CUERPO DE ALTA?"};
}

void C_Vap_AP_Click(Planta& p, Plataforma&, const Clic&) {
    // Admitting HP steam starts the 120 s HP warming count (1200 ticks at 10 steps per second).
    // Vapor_Turbina counts it down and holds Cuenta_MP full until it ends.
    if (p.Vapor_AP == 0) {
        p.Vapor_AP = Verdadero;
        p.Cuenta_AP = Satura16(int64_t{p.Pasos_Por_Segundo} * 120);
        return;
    }
    p.Vapor_AP = Falso;
    // Removing HP steam while coupled trips the turbine, with a call to the operator.
    if (p.Acoplado != 0) {
        Recibe_Llamada(p, Mensaje_Disparo_Sin_Presion_AP);
        Disparar_Turbina(p, true);
    }
}

// MP steam waits for the pressure and for the end of the 240 s after HP warming.
Permiso Permiso_Vap_MP(const Planta& p, const Clic& clic) {
    if (const Permiso visible = Visible_Izquierdo(p.C_Vap_MP_Visible, clic); !visible.Permitido) {
        return visible;
    }
    // 9.2 is the same pressure Vapor_Turbina requires before it runs the extraction model.
    if (static_cast<double>(p.Variables[var::Presion_Calderin].Valor) <= 9.2) {
        return Rehusar("POCA PRESION EN CALDERIN");
    }
    return p.Cuenta_MP > 0 ? Rehusar("CUERPO DE MEDIA CALENTANDO") : Permitir;
}

std::optional<Confirmacion> Pregunta_Vap_MP(const Planta& p, const Clic&) {
    if (p.Vapor_MP == 0) {
        return std::nullopt;
    }
    return Confirmacion{"QUITAR CUERPO DE MEDIA",
                        "¿REALMENTE QUIERES QUITAR EL VAPOR DEL CUERPO DE MEDIA?"};
}

void C_Vap_MP_Click(Planta& p, Plataforma&, const Clic&) {
    // Admitting MP steam restarts the one-minute window that Prueba_Acoplamiento spends down.
    if (p.Vapor_MP == 0) {
        p.Vapor_MP = Verdadero;
        p.Cuenta_Acoplar = Satura16(int64_t{p.Pasos_Por_Segundo} * 60);
        return;
    }
    p.Vapor_MP = Falso;
    // Removing MP steam while coupled trips the turbine with a call, as for HP.
    if (p.Acoplado != 0) {
        Recibe_Llamada(p, Mensaje_Disparo_Vapor_MP);
        Disparar_Turbina(p, true);
    }
}

// The steam valves of the service ejectors and the extraction valves: only on a unit
// that runs (or a heater in service).
Permiso Valvula_Unidad(int16_t visible, const Equipo& unidad, const Clic& clic,
                       std::string_view motivo) {
    if (const Permiso v = Visible_Izquierdo(visible, clic); !v.Permitido) {
        return v;
    }
    // A stopped unit or heater is refused with the motivo text. Visibility and mouse refusals
    // carry none.
    return unidad.Marcha != 0 ? Permitir : Rehusar(motivo);
}

Permiso Permiso_Eyect_VAP(const Planta& p, const Clic& clic) {
    // Indice picks the ejector, 0 or 1. The command table declares 2 elements for this button, and
    // the same index also selects its visibility flag.
    const auto i = static_cast<size_t>(clic.Indice);
    return Valvula_Unidad(p.C_Eyect_VAP_Visible[i], p.Eyectores[i], clic, "EYECTOR PARADO");
}

void C_Eyect_VAP_Click(Planta& p, Plataforma&, const Clic& clic) {
    Equipo& e = p.Eyectores[static_cast<size_t>(clic.Indice)];
    e.Servicio = Invierte(e.Servicio);
}

Permiso Permiso_Cal_BP_VAP(const Planta& p, const Clic& clic) {
    const auto i = static_cast<size_t>(clic.Indice);
    return Valvula_Unidad(p.C_Cal_BP_VAP_Visible[i], p.Calentadores_BP[i], clic,
                          "CALENTADOR FUERA DE SERVICIO");
}

void C_Cal_BP_VAP_Click(Planta& p, Plataforma&, const Clic& clic) {
    Equipo& c = p.Calentadores_BP[static_cast<size_t>(clic.Indice)];
    c.Servicio = Invierte(c.Servicio);
}

Permiso Permiso_Cal_AP_VAP(const Planta& p, const Clic& clic) {
    const auto i = static_cast<size_t>(clic.Indice);
    return Valvula_Unidad(p.C_Cal_AP_VAP_Visible[i], p.Calentadores_AP[i], clic,
                          "CALENTADOR FUERA DE SERVICIO");
}

void C_Cal_AP_VAP_Click(Planta& p, Plataforma&, const Clic& clic) {
    Equipo& c = p.Calentadores_AP[static_cast<size_t>(clic.Indice)];
    c.Servicio = Invierte(c.Servicio);
}

// "+/-" buttons of the heater drains and of the hydrogen cooler.
void V_Drena_BP_MouseDown(Planta& p, Plataforma&, const Clic& clic) {
    // V_Drena_BP moves controllers 0 and 1, with bounds 0 and 100 passed to Mueve_Ajuste.
    Automatismo& d = p.Drenajes_Calentadores[static_cast<size_t>(clic.Indice)];
    Mueve_Ajuste(clic, d, d.Ajuste, 0, 100);
}

void V_Drena_AP_MouseDown(Planta& p, Plataforma&, const Clic& clic) {
    // Adding 2 lets the two HP buttons reach controllers 2 and 3.
    Automatismo& d = p.Drenajes_Calentadores[static_cast<size_t>(2 + clic.Indice)];
    Mueve_Ajuste(clic, d, d.Ajuste, 0, 100);
}

// Primero is the offset of the button pair in Drenajes_Calentadores: 0 for LP and 2 for HP,
// matching the MouseDown handlers.
template <int Primero> Permiso Permiso_Drenaje(const Planta& p, const Clic& clic) {
    return Permiso_Mas_Menos(clic,
                             p.Drenajes_Calentadores[static_cast<size_t>(Primero + clic.Indice)]);
}

void C_Temp_H2_MouseDown(Planta& p, Plataforma&, const Clic& clic) {
    // The hydrogen set-point and its controller belong to the cooling area, though the button sits
    // on F_Vapor. The bounds 1..100 match the range the cooling area's Sanea applies.
    Mueve_Ajuste(clic, p.Ctr_Temp_H2, p.Consigna_Temp_H2(), 1, 100);
}

Permiso Permiso_Acoplar(const Planta& p, const Clic& clic) {
    if (const Permiso v = Visible_Izquierdo(p.C_Acoplar_Visible, clic); !v.Permitido) {
        return v;
    }
    // Listo_Acoplar is raised by Prueba_Acoplamiento only on ticks where pressure and load match
    // and both bodies are admitted.
    return p.Listo_Acoplar != 0 ? Permitir : Rehusar();
}

// Couples the generator: the grid asks 45 MW at the generator's power factor.
void C_Acoplar_Click(Planta& p, Plataforma&, const Clic&) {
    // Regulation flags and readiness are cleared so the coupled state starts with no regulation
    // pending.
    p.Regulacion = Falso;
    p.Regulacion_Ofrecida = Falso;
    p.Regulacion_Abandonada = Falso;
    p.Listo_Acoplar = Falso;
    p.Acoplado = Verdadero;
    p.Permiso_Enfriar = Verdadero;
    Quita_Alarma(p, alarma::Desacoplado_Red);
    p.Demanda_Objetivo = Demanda_Al_Acoplar;
    float angulo = p.Angulo_Factor;
    Acota(angulo, 0, 89); // the tangent stays finite
    // The reactive target is 45·tan(angle). At 30° it is 45·0.577 ≈ 26, and the power factor is
    // 45/√(45² + 26²) ≈ 45/51.97 ≈ 0.866, which is cos 30°.
    p.Reactiva_Objetivo = Demanda_Al_Acoplar * Seno_Grados(angulo) / Coseno_Grados(angulo);
    const double d = Demanda_Al_Acoplar;
    const double r = p.Reactiva_Objetivo;
    p.Factor_Potencia = CSng(d / std::sqrt(d * d + r * r));
    // The demand count restarts from a full period on coupling.
    p.Cuenta_Demanda = p.Periodo_Demanda;
}

constexpr std::array Comandos{
    Comando{Pantalla, "C_Eyect_Arr", 0, Ayuda_Turbina, C_Eyect_Arr_Click, Permiso_Eyect_Arr},
    Comando{Pantalla, "C_Vap_AP", 0, Ayuda_Turbina, C_Vap_AP_Click, Permiso_Vap_AP,
            Pregunta_Vap_AP},
    Comando{Pantalla, "C_Vap_MP", 0, Ayuda_Turbina, C_Vap_MP_Click, Permiso_Vap_MP,
            Pregunta_Vap_MP},
    Comando{Pantalla, "C_Eyect_VAP", 2, Ayuda_Eyectores, C_Eyect_VAP_Click, Permiso_Eyect_VAP},
    Comando{Pantalla, "C_Cal_BP_VAP", 3, Ayuda_Calentadores_BP, C_Cal_BP_VAP_Click,
            Permiso_Cal_BP_VAP},
    Comando{Pantalla, "C_Cal_AP_VAP", 2, Ayuda_Calentadores_AP, C_Cal_AP_VAP_Click,
            Permiso_Cal_AP_VAP},
    Comando{Pantalla, "V_Drena_BP", 2, Ayuda_Calentadores_BP, V_Drena_BP_MouseDown,
            Permiso_Drenaje<0>},
    Comando{Pantalla, "V_Drena_AP", 2, Ayuda_Calentadores_AP, V_Drena_AP_MouseDown,
            Permiso_Drenaje<2>},
    Comando{Pantalla, "C_Temp_H2", 0, Ayuda_Acoplar, C_Temp_H2_MouseDown,
            Permiso_Regulador<&Estado_Refrigeracion::Ctr_Temp_H2>},
    Comando{Pantalla, "C_Acoplar", 0, Ayuda_Acoplar, C_Acoplar_Click, Permiso_Acoplar},
};

// After a scenario "set", --set or a load: counts, vacuum and drains back in range.
void Sanea(Planta& p) {
    // Counts are bounded by their full value at the current step rate: 120 s for HP warming, 240 s
    // for the MP wait, 60 s for coupling. The held steam only has a loose upper bound.
    const int64_t pps = p.Pasos_Por_Segundo;
    Acota(p.Vacio, -100, 100);
    Acota(p.Objetivo_Vacio, -100, 100);
    Acota(p.Vapor_Retenido, 0, 1.0e6);
    Acota(p.Vapor_Por_Paso, 0, 100);
    Acota(p.Condensado_Desgasificador, 0, 100);
    Acota(p.Cuenta_AP, 0, pps * 120);
    Acota(p.Cuenta_MP, 0, pps * 240);
    Acota(p.Cuenta_Acoplar, 0, pps * 60);
    Acota(p.Tiempo_Fugas, 0, INT32_MAX);
    // Target temperatures and drain settings are clamped per element.
    for (auto* temperaturas : {&p.Temperaturas_BP, &p.Temperaturas_AP}) {
        for (float& t : *temperaturas) {
            Acota(t, 0, 1000);
        }
    }
    for (Automatismo& d : p.Drenajes_Calentadores) {
        Acota(d.Ajuste, 0, 100);
    }
}

} // namespace

template <> const Registro_Area& Registro_De<Estado_Vapor>() {
    static constexpr Paso Pasos_Tick[] = {
        {"vapor", Simula_Vapor},
    };
    // The four heater drains break together.
    static constexpr Controlador Automatismos[] = {
        {10,
         [](Planta& p, int16_t averiado) {
             for (Automatismo& drenaje : p.Drenajes_Calentadores) {
                 drenaje.Averiado = averiado;
             }
         },
         [](const Planta& p) { return p.Drenajes_Calentadores[0].Averiado != 0; }},
    };
    // Unlike the cooling area, steam registers no per-second steps; everything runs per tick.
    static constexpr Registro_Area registro{
        .Nombre = "vapor",
        .Inicio = Inicio,
        .Tick = Pasos_Tick,
        .Comandos = Comandos,
        .Automatismos = Automatismos,
        .Sanea = Sanea,
    };
    return registro;
}

} // namespace brasalia
