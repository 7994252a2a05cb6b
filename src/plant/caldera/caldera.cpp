/*
 * Simulates the boiler's firing and cooling. Each tick, Fuego runs Simula_Fuego: it clears the
 * per-fuel burner counts, sends each lit burner through Quema to add pressure and heat, then
 * corrects for lateral imbalance and coupling. It then sets the draught instability, moves the
 * drum pressure toward the target, supervises the grid and limits the burners. After that the
 * supply-ban countdown runs. A boiler trip skips firing and bleeds the pressure until the trip can
 * clear. Enfriamiento later cools the boiler and drives the controllers' random breakdown timer.
 * The draught control and its permission are registered here as well.
 */
#include "plant/caldera/caldera.h"

#include "alarms/alarmas.h"
#include "alarms/partes.h"
#include "base/area.h"
#include "base/comando.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "plant/comun/kit.h"
#include "plant/disparos/disparos.h"
#include "plant/mecheros/mecheros.h"
#include "plant/red/red.h"
#include "plant/ventiladores/ventiladores.h"
#include "store/planta.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace brasalia {

namespace {

float& Presion(Planta& p) {
    return p.Variables[var::Presion_Calderin].Valor;
}
float& Temperatura(Planta& p) {
    return p.Variables[var::Temperatura_Caldera].Valor;
}

// Tripped: no firing; the pressure bleeds off and the trip resets itself once the
// drum is depressurised, has water and no flame-loss purge is pending.
void Retencion_Disparo(Planta& p) {
    // Tripped pressure falls by 3 inertia steps per tick, never below 0.
    float& presion = Presion(p);
    presion = std::max(0.0f, presion - 3 * p.Paso_Inercia);
    // The trip clears only when the pressure is exactly 0, no flame-loss alarm is active and the
    // drum level is above 20.
    if (presion == 0 && !Alarma_Activa(p, alarma::Perdida_Llama_Algun_Mechero) &&
        p.Variables[var::Nivel_Calderin].Valor > 20) {
        Quita_Alarma(p, alarma::Disparo_Caldera);
    }
    p.Aguja_Desvio = 0;
}

// One lit burner through the heat balance; returns its lateral weight when it counts
// in the imbalance (oil and coal), 0 otherwise.
int Quema(Planta& p, int n) {
    Mechero& m = p.Mecheros[n];
    // Stability is worn first; a lost flame makes arde false for every fuel.
    const bool perdida = Estabilidad_Llama(p, n, p.Inestabilidad);
    const uint8_t fuel = m.Combustible;
    bool arde = false;
    // Oil burners also need their supply at 6 or more; coal needs only its flame.
    switch (fuel) {
    case Comb_Gasoil:
        arde = p.Presion_Gasoil >= 6 && !perdida;
        break;
    case Comb_Fuel:
    case Comb_Carga:
        arde = p.Presion_Fuel >= 6 && !perdida;
        break;
    case Comb_Carbon:
        arde = !perdida;
        break;
    default:
        break;
    }
    // A burner that does not burn is put out with Tipo 0 (this burner alone) and adds nothing.
    if (!arde) {
        Quitar_mechero(p, fuel, 0, n);
        return 0;
    }
    // A register within 2 of the optimum counts as perfect. Example: optimum 50 and register 55
    // give d 5 and Rendimiento 95.
    int d = std::abs(m.Optimo[fuel] - m.Cortatiros);
    if (d <= 2) {
        d = 0;
    }
    m.Rendimiento = static_cast<float>(100 - d);
    const double r = m.Rendimiento;
    const double pps = p.Pasos_Por_Segundo;
    double presion = 0;
    double calor = 0;
    switch (fuel) {
    case Comb_Gasoil:
        presion = r * 0.055 / 100;
        calor = r * 0.01 / 100 / pps;
        p.Cuenta_Gasoil[0] += 1;
        p.Tanque_Gasoil =
            std::max(0.0f, CSng(static_cast<double>(p.Tanque_Gasoil) - 1.0 / (pps * 108)));
        break;
    case Comb_Fuel:
        presion = r * 0.55 / 100;
        calor = r * 0.1 / 100 / pps;
        p.Cuenta_Fuel[0] += 1;
        p.Tanque_Fuel =
            std::max(0.0f, CSng(static_cast<double>(p.Tanque_Fuel) - 1.0 / (pps * 1080)));
        break;
    case Comb_Carga: {
        // Full fire gains up to ±1.0 from fuel pressure. Example: Presion_Fuel 13 gives k clamped
        // to 2, so +1.0; a pressure of 9 gives -0.5.
        const double k = std::clamp(static_cast<double>(p.Presion_Fuel) - 10, -2.0, 2.0);
        presion = r * 5.05 / 100 + 0.5 * k;
        calor = r / 100 / pps;
        p.Cuenta_Carga[0] += 1;
        p.Tanque_Fuel =
            std::max(0.0f, CSng(static_cast<double>(p.Tanque_Fuel) - 1.0 / (pps * 108)));
        break;
    }
    default: // coal: the mill level falls instead of a tank
        presion = (static_cast<double>(m.Aire_Primario) + 5.55) * r / 100;
        calor = r / 100 / pps;
        p.Cuenta_Carbon[0] += 1;
        break;
    }
    p.Presion_Objetivo = CSng(static_cast<double>(p.Presion_Objetivo) + presion);
    Temperatura(p) = CSng(static_cast<double>(Temperatura(p)) + calor);
    // Gas-oil burners never count in the lateral imbalance.
    return fuel == Comb_Gasoil ? 0 : m.Posicion;
}

// A draught setting off the drum pressure + 7 wears every flame faster.
void Desviacion_Tiro(Planta& p) {
    const float presion = Presion(p);
    if (presion <= 1) {
        return;
    }
    // A working automatic controller with the forced fan running keeps instability at 1 and clears
    // the deviation alarm.
    const bool automatico = p.Ctr_Tiro.Automatico != 0 && p.Ctr_Tiro.Averiado != Verdadero;
    if (automatico && !Alarma_Activa(p, alarma::Parado_Ventilad_Forzado)) {
        p.Inestabilidad = 1;
        Quita_Alarma(p, alarma::Desviacion_Tiro_Hogar);
        return;
    }
    // Example: draught 60 and pressure 45 give d 8, above 6, so Inestabilidad becomes 24 and the
    // alarm counts.
    const float d = std::fabs(static_cast<float>(p.Tiro_Ventiladores() - 7) - presion);
    if (d > 6) {
        p.Inestabilidad = CInt(d * 3);
        Cuenta_Alarma(p, alarma::Desviacion_Tiro_Hogar);
        return;
    }
    // A d of 4 to 6 uses d itself as the instability, for example 5; below that it stays at 1.
    p.Inestabilidad = d > 4 ? CInt(d) : int16_t{1};
    Quita_Alarma(p, alarma::Desviacion_Tiro_Hogar);
}

// The pressure moves toward the target by at most one inertia step, without passing it.
void Mueve_Presion(Planta& p) {
    float& presion = Presion(p);
    if (presion < p.Presion_Objetivo) {
        presion = std::min(presion + p.Paso_Inercia, p.Presion_Objetivo);
    } else if (presion > p.Presion_Objetivo) {
        presion = std::max(presion - p.Paso_Inercia, p.Presion_Objetivo);
    }
}

} // namespace

// The counts, target, steam flow and power are reset before the trip check, so a tripped boiler
// reports zero for all of them.
void Simula_Fuego(Planta& p) {
    p.Cuenta_Gasoil[0] = 0;
    p.Cuenta_Fuel[0] = 0;
    p.Cuenta_Carga[0] = 0;
    p.Cuenta_Carbon[0] = 0;
    p.Presion_Objetivo = 0;
    p.Caudal_Vapor = 0;
    p.Potencia_Generada = 0;
    if (Alarma_Activa(p, alarma::Disparo_Caldera)) {
        Retencion_Disparo(p);
        return;
    }
    int posiciones = 0;
    for (int n = 0; n < Numero_Mecheros; ++n) {
        if (p.Mecheros[n].Encendido != 0) {
            posiciones += Quema(p, n);
        }
    }
    // Each unit of lateral imbalance costs half a percent of the firing.
    const double objetivo = p.Presion_Objetivo;
    // Example: weights summing to +4 with a target of 100 give 100 - 4/2 × 100/100 = 98.
    p.Presion_Objetivo = CSng(objetivo - std::abs(posiciones) / 2.0 * objetivo / 100);
    if (p.Acoplado != 0) {
        // Hot feedwater and secondary air give their share back.
        const double objetivo_acoplado = p.Presion_Objetivo;
        const double entrada_economizador = p.Variables[var::Temperatura_Entra_Econo].Valor;
        const double aire_secundario = p.Temp_Aire_Secundario;
        p.Presion_Objetivo =
            CSng(objetivo_acoplado + entrada_economizador / 37.0 + aire_secundario / 70.0);
    }
    // Steam flow follows the target, taken before the feedwater cap, and is zero while the drum
    // has no pressure.
    p.Caudal_Vapor = Presion(p) == 0 ? 0.0f : p.Presion_Objetivo;
    // A coupled target more than 2 above the feedwater flow is cut to the feed flow itself.
    if (p.Acoplado != 0 &&
        p.Presion_Objetivo > CSng(static_cast<double>(p.Caudal_Alimentacion) + 2.0)) {
        p.Presion_Objetivo = p.Caudal_Alimentacion;
    }
    Desviacion_Tiro(p);
    Mueve_Presion(p);
    Supervisa_Red(p);
    // The burner limits run last, on this tick's counts and temperature.
    Limita_Mecheros(p, !Falta_Tiro(p), !Falta_Aire_Primario(p));
}

namespace {

void Espera_De_Suministro(Planta& p) {
    if (p.Suministro_Permitido != 0) {
        return;
    }
    // The countdown runs only while supply is banned and lifts the ban once it drops below 1.
    p.Espera_Suministro -= 1;
    if (p.Espera_Suministro < 1) {
        p.Espera_Suministro = 0;
        p.Suministro_Permitido = Verdadero;
    }
}

void Enfriamiento_Natural(Planta& p) {
    const double pps = p.Pasos_Por_Segundo;
    Temperatura(p) = CSng(static_cast<double>(Temperatura(p)) - 0.005 / pps);
    if (Alarma_Activa(p, alarma::Disparo_Caldera)) {
        Temperatura(p) = CSng(static_cast<double>(Temperatura(p)) - 0.3 / pps);
    }
}

void Temporizador_Automatismos(Planta& p) {
    p.Cuenta_Automatismos -= 1;
    if (p.Cuenta_Automatismos < 0) {
        // The next check comes after the period plus Int of Rnd() times half the period.
        p.Cuenta_Automatismos =
            CLng(Int(static_cast<double>(p.Rnd()) * p.Periodo_Automatismos / 2.0) +
                 p.Periodo_Automatismos);
        Estropear_Automatismos(p);
    }
}

void C_Tiro(Planta& p, Plataforma&, const Clic& clic) {
    const auto paso = Paso_Mas_Menos(clic, p.Ctr_Tiro);
    if (!paso || Falta_Tiro(p)) {
        return;
    }
    int16_t& tiro = p.Tiro_Ventiladores();
    // The draught setting is kept within 0..100.
    tiro = static_cast<int16_t>(std::clamp(tiro + *paso, 0, 100));
}

// Ctrl alone still switches the controller, even without draught.
Permiso Permiso_Tiro(const Planta& p, const Clic& clic) {
    const Permiso regulador = Permiso_Mas_Menos(clic, p.Ctr_Tiro);
    if (!regulador.Permitido) {
        return regulador;
    }
    // Without draught fans any click except one with Ctrl alone is refused.
    if (Falta_Tiro(p) && clic.Teclas != Tecla_Control) {
        return Rehusar("SIN VENTILADORES DE TIRO");
    }
    return regulador; // with its word while the controller is automatic
}

// The firing, then the supply ban's countdown (the grid's supervision may just have
// set it).
void Fuego(Planta& p) {
    Simula_Fuego(p);
    Espera_De_Suministro(p);
}

// After the fuel tanks' step: the boiler cools and the controllers'
// breakdown timer runs.
void Enfriamiento(Planta& p) {
    Enfriamiento_Natural(p);
    Enfria_Caldera(p);
    Temperatura(p) = std::clamp(Temperatura(p), 0.0f, 100.0f);
    Temporizador_Automatismos(p);
}

void Inicio(Planta& p, Fase_Inicio fase) {
    switch (fase) {
    case Fase_Inicio::Transitorios:
        p.Presion_Objetivo = 0;
        p.Caudal_Vapor = 0;
        p.Temp_Aire_Secundario = 0;
        p.Inestabilidad = 0;
        break;
    case Fase_Inicio::Segun_Modo: {
        const bool acoplar = p.Modo_Inicio == 1;
        // From cold the boiler starts tripped: it fires once the drum holds water.
        p.Alarmas[alarma::Disparo_Caldera].Activa = Booleano(!acoplar);
        p.Permiso_Enfriar = Booleano(acoplar);
        p.Ctr_Tiro.Automatico = Booleano(acoplar);
        break;
    }
    case Fase_Inicio::Comun:
        p.Suministro_Permitido = Verdadero;
        p.Espera_Suministro = 0;
        p.Enfriando_Caldera = Falso;
        p.Tiro_Ventiladores() = 0;
        break;
    default:
        break;
    }
}

constexpr Paso Pasos_Tick[] = {
    {"fuego", Fuego},
    {"enfriamiento", Enfriamiento},
};

constexpr Comando Comandos[] = {
    {"F_Combustibles", "C_Tiro", 0, 1, C_Tiro, Permiso_Tiro},
};

// After a scenario "set", --set or a load: the draught setting is a percentage.
void Sanea(Planta& p) {
    // The draught setting is forced back into 0..100.
    Acota(p.Tiro_Ventiladores(), 0, 100);
}

} // namespace

template <> const Registro_Area& Registro_De<Estado_Caldera>() {
    // The draught controller joins the breakdown automatisms with the value 15.
    static constexpr Controlador Automatismos[] = {
        Automatismo_De<&Estado_Caldera::Ctr_Tiro>(15),
    };
    static constexpr Registro_Area registro{
        .Nombre = "caldera",
        .Inicio = Inicio,
        .Tick = Pasos_Tick,
        .Comandos = Comandos,
        .Automatismos = Automatismos,
        .Sanea = Sanea,
    };
    return registro;
}

} // namespace brasalia
