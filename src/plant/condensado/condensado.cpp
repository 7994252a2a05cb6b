/*
 * One tick of the condensate and feedwater equipment, run by Simula_Condensado in a fixed order.
 * Inicio_Tick zeroes the tick's flows, checks which pump pairs run, and trips a hot boiler that
 * has lost its condensate or feed pumps. Ciclo_Unidades then runs each unit pair, wearing, failing
 * and restoring ejectors and heaters, and collects the delivered feed-pump speed.
 * Alimenta_Calderin moves that speed's water from the deaerator to the drum and returns the net
 * flow the condensate step uses; the flow, alarm and protection steps follow. All state lives in
 * Planta: levels in its variable table, units in Estado_Condensado.
 */
#include "plant/condensado/condensado.h"

#include "alarms/alarmas.h"
#include "alarms/partes.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "economy/llamadas.h"
#include "plant/comun/equipo.h"
#include "plant/comun/kit.h"
#include "plant/condensado/pasos_condensado.h"
#include "plant/condensado/perfiles_condensado.h"
#include "plant/disparos/disparos.h"
#include "store/planta.h"

#include <algorithm>
#include <array>
#include <string>

namespace brasalia {

namespace {

float& Var(Planta& p, int n) {
    return p.Variables[n].Valor;
}

bool Alguna_En_Marcha(const Equipo& a, const Equipo& b) {
    return a.Marcha != 0 || b.Marcha != 0;
}

bool Automatico(const Automatismo& ctr) {
    return ctr.Automatico != 0 && ctr.Averiado == 0;
}

// Last 1200 s of a unit's life: its noise or degradation climbs from 0 to 100.
bool Final_De_Vida(const Planta& p, const Equipo& e) {
    // Vida counts ticks, so the window is Pasos_Por_Segundo x 1200 ticks.
    return e.Vida < int32_t{p.Pasos_Por_Segundo} * 1200;
}
float Desgaste(const Planta& p, const Equipo& e) {
    // Vida / Pasos_Por_Segundo is the seconds left: 1200 s gives 0, 600 s gives 50 and 0 s gives
    // 100.
    return CSng((1200.0 - static_cast<double>(e.Vida) / p.Pasos_Por_Segundo) / 12.0);
}

std::string Texto_Unidad(std::string_view texto, int i) {
    // Unit numbers are shown from 1: i = 0 appends "1".
    return std::string(texto) + std::to_string(i + 1);
}

// A hot boiler under pressure that has not tripped yet trips when it loses its pumps.
bool Caldera_Caliente(const Planta& p) {
    return p.Variables[var::Temperatura_Caldera].Valor > 90 &&
           !Alarma_Activa(p, alarma::Disparo_Caldera) &&
           p.Variables[var::Presion_Calderin].Valor > 0;
}

void Inicio_Tick(Planta& p) {
    // Both flows start the tick at zero, and only Condensado and Alimenta_Calderin set them. If a
    // step does not run, its flow stays zero for the rest of the tick.
    Var(p, var::Caudal_Agua_Condensado) = 0;
    p.Caudal_Alimentacion = 0;
    Alarma_Si(p, alarma::Ninguna_Bomba_Reposicion,
              !Alguna_En_Marcha(p.Bombas_Reposicion[0], p.Bombas_Reposicion[1]));
    if (Alguna_En_Marcha(p.Bombas_Condensado[0], p.Bombas_Condensado[1])) {
        Quita_Alarma(p, alarma::Sin_Bomba_Condensado);
    } else {
        Cuenta_Alarma(p, alarma::Sin_Bomba_Condensado);
        if (Caldera_Caliente(p)) {
            Recibe_Llamada(p, Mensaje_Disparo_Condensado);
            Disparar_Caldera(p, true);
        }
    }
    if (Alguna_En_Marcha(p.Bombas_Alimentacion[0], p.Bombas_Alimentacion[1])) {
        Quita_Alarma(p, alarma::Sin_Bomba_Agua_Alimentacion);
        // A running feed pump closes the drum fill valve from the make-up system.
        p.Llenar_Calderin = Falso;
    } else {
        Cuenta_Alarma(p, alarma::Sin_Bomba_Agua_Alimentacion);
        if (Caldera_Caliente(p)) {
            Recibe_Llamada(p, Mensaje_Disparo_Alimentacion);
            Disparar_Caldera(p, true);
        }
    }
    Alarma_Si(p, alarma::Ningun_Eyector_Servicio,
              !Alguna_En_Marcha(p.Eyectores[0], p.Eyectores[1]));
    // One heater of a pair out of service is enough to raise the pair's alarm.
    Alarma_Si(p, alarma::Fuera_Servicio_Calentador_Baja,
              p.Calentadores_BP[0].Marcha == 0 || p.Calentadores_BP[1].Marcha == 0);
    Alarma_Si(p, alarma::Fuera_Servicio_Calentador_Alta,
              p.Calentadores_AP[0].Marcha == 0 || p.Calentadores_AP[1].Marcha == 0);
    Alarma_Si(p, alarma::Bajo_Vacio_Condensador, Var(p, var::Vacio_Condensador) > 0);
    // Reset to 100, meaning no ejector running, so the minimum Ciclo_Eyector takes over the
    // running ejectors starts fresh each tick.
    p.Degradacion_Eyectores = 100;
}

// The standard cycle; a stopped motor sits at the auxiliary cooling water's temperature.
void Ciclo_Bomba(Planta& p, Equipo& e, const Perfil_Equipo& perfil, int i) {
    // Taken before Ciclo_Equipo runs, so the cooling-water temperature applies to a motor that was
    // stopped at the start of the tick.
    const bool parada = e.Marcha == 0;
    Ciclo_Equipo(p, e, perfil, i);
    if (parada) {
        e.Temperatura = Var(p, var::Temperatura_Agua_Refrig_Aux);
    }
}

// A running ejector degrades without steam and near its end of life; a stopped one
// is restored, one at a time, Paso_Limpieza ticks of life per tick.
void Ciclo_Eyector(Planta& p, int i) {
    Equipo& e = p.Eyectores[static_cast<size_t>(i)];
    if (e.Marcha != 0) {
        // A running ejector without its steam valve open is fully degraded. On a sound one, wear
        // near the end of life adds degradation, capped at 100.
        e.Dato1 = e.Servicio != 0 ? 0.0f : 100.0f;
        if (Final_De_Vida(p, e)) {
            e.Dato1 += Desgaste(p, e);
        }
        e.Dato1 = std::min(e.Dato1, 100.0f);
        e.Vida -= 1;
        if (e.Vida < 0) {
            e.Vida = 0;
            e.Marcha = Falso;
            e.Servicio = Falso;
            e.Dato1 = 100;
            Recibe_Llamada(p, static_cast<int16_t>(Mensaje_Eyector_Parado + i));
            Anota_Parada_Eyector(p, i);
        }
        p.Degradacion_Eyectores = std::min(p.Degradacion_Eyectores, e.Dato1);
        return;
    }
    if (e.Vida == e.Dato2) {
        e.Indicador = Falso;
        return;
    }
    // i ^ 1 is the other ejector of the pair. While that one is restoring, this one waits, so only
    // one restores at a time.
    if (p.Eyectores[static_cast<size_t>(i ^ 1)].Indicador != 0) {
        return;
    }
    e.Indicador = Verdadero;
    e.Vida = Satura32(int64_t{e.Vida} + p.Paso_Limpieza);
    // Once restored, Sorteo draws a new full life and Vida is set to it. Vida then equals Dato2,
    // so on the next tick the branch above clears Indicador and frees the other ejector.
    if (e.Vida >= e.Dato2) {
        e.Dato2 = Sorteo(p, p.Vida_Base);
        e.Vida = e.Dato2;
        Recibe_Llamada(p, static_cast<int16_t>(Mensaje_Eyector_Listo + i));
        Anota_Parte(p, Texto_Unidad(Texto_Eyector_Listo, i), true, 0);
    }
}

// A heater in service makes noise in its last 1200 s; out of service its repair only
// progresses once it has been drained to exactly 0.
void Ciclo_Calentador(Planta& p, Equipo& c, const Perfil_Equipo& perfil, int i, int drenaje) {
    float& ruido = Var(p, perfil.Variable_Vibracion + i);
    // Zeroed every tick, so a heater out of service shows no noise.
    ruido = 0;
    if (c.Marcha != 0) {
        if (Final_De_Vida(p, c)) {
            ruido = Desgaste(p, c);
        }
        c.Vida -= 1;
        // A failure stops the heater and gives it a new life and repair count. If it still holds
        // water, its drain controller is put to manual.
        if (c.Vida < 0) {
            c.Vida = Nueva_Vida(p);
            c.Reparacion = Nueva_Reparacion(p, perfil.Reparacion_Averia);
            c.Marcha = Falso;
            c.Servicio = Falso;
            Drena_Calentador_Averiado(p, c, drenaje);
            Recibe_Llamada(p, static_cast<int16_t>(perfil.Mensaje_Averia + i));
            Anota_Parte(p, Texto_Unidad(perfil.Texto_Reparando, i), false, c.Reparacion);
        }
        return;
    }
    // The repair count advances only while the heater is drained to level 0. The message is sent
    // on the call where Cuenta_Reparacion returns true.
    if (c.Cuenta == 0 && Cuenta_Reparacion(c)) {
        Recibe_Llamada(p, static_cast<int16_t>(perfil.Mensaje_Reparada + i));
        Anota_Parte(p, Texto_Unidad(perfil.Texto_Reparada, i), true, 0);
    }
}

// Feed-pump speed set-point from the steam drawn, corrected to hold the drum at 45..50.
float Consigna_Velocidad(const Planta& p) {
    const float nivel = p.Variables[var::Nivel_Calderin].Valor;
    // The steam drawn per tick, turned into flow % and truncated. Example: 42.7 gives 42, and a
    // drum at 55 gives a set-point of 40.
    const float base = Int(p.Vapor_Por_Paso * Factor_Caudal(p));
    float consigna = base - 3;
    if (nivel < 35) {
        consigna = base + 3;
    } else if (nivel <= 45) {
        consigna = base + 2;
    } else if (nivel <= 50) {
        consigna = base;
    } else if (nivel <= 60) {
        consigna = base - 2;
    }
    // The test is written as a negation, so a NaN set-point also becomes 1.
    if (!(consigna >= 1)) {
        consigna = 1;
    }
    return std::min(consigna, 100.0f);
}

// Two running pumps do not add up: the faster one sets the delivered speed.
void Ciclo_Bomba_Alimentacion(Planta& p, int i, float& velocidad) {
    Equipo& b = p.Bombas_Alimentacion[static_cast<size_t>(i)];
    Ciclo_Bomba(p, b, Perfil_Bomba_Alimentacion, i);
    if (b.Marcha != 0) {
        const float consigna = Consigna_Velocidad(p);
        // The set-point is recomputed only while this pump runs; with both pumps stopped it keeps
        // its last value.
        p.Consigna_Velocidad_BAA() = consigna;
        if (Automatico(p.Ctr_Velocidad_BAA)) {
            // In manual the pump keeps the speed already held in Valor.
            b.Valor = consigna;
        }
        // The speeds are not added: pumps at 40 and 60 deliver 60.
        velocidad = std::max(velocidad, b.Valor);
    } else {
        b.Valor = 0;
    }
    Var(p, var::Velocidad_Bomba_Agua_Aliment_1 + i) = b.Valor;
}

void Ciclo_Unidades(Planta& p, float& velocidad) {
    for (int i = 0; i < 2; ++i) {
        const auto u = static_cast<size_t>(i);
        Equipo& reposicion = p.Bombas_Reposicion[u];
        // Within each pair the order is make-up, condensate, ejector, LP heater, feed pump, HP
        // heater.
        Ciclo_Bomba(p, reposicion, Perfil_Bomba_Reposicion, i);
        if (reposicion.Marcha != 0 && p.Tanque_Reposicion < 5) {
            Para_Equipo(reposicion);
        }
        Ciclo_Bomba(p, p.Bombas_Condensado[u], Perfil_Bomba_Condensado, i);
        Ciclo_Eyector(p, i);
        Ciclo_Calentador(p, p.Calentadores_BP[u], Perfil_Calentador_BP, i, Drenaje_BP + i);
        // This alarm is evaluated after each unit; the pass for i = 1 leaves it set from the noise
        // of both heaters.
        Alarma_Si(p, alarma::Alto_Ruido_Calentadores_B_P,
                  std::max(Var(p, var::Ruido_Calentador_Baja_Presion_1),
                           Var(p, var::Ruido_Calentador_Baja_Presion_2)) > 50);
        Ciclo_Bomba_Alimentacion(p, i, velocidad);
        Ciclo_Calentador(p, p.Calentadores_AP[u], Perfil_Calentador_AP, i, Drenaje_AP + i);
        Alarma_Si(p, alarma::Alto_Ruido_Calentadores_A_P,
                  std::max(Var(p, var::Ruido_Calentador_Alta_Presion_1),
                           Var(p, var::Ruido_Calentador_Alta_Presion_2)) > 50);
    }
    Alarma_Si(p, alarma::Vibraciones_B_A_Alimentacion,
              Var(p, var::Vibraciones_Bomba_Aa_1) > 50 || Var(p, var::Vibraciones_Bomba_Aa_2) > 50);
    Alarma_Si(p, alarma::Vibraciones_B_Condensado,
              Var(p, var::Vibraciones_Bomba_Condensado_1) > 50 ||
                  Var(p, var::Vibraciones_Bomba_Condensado_2) > 50);
}

// The deaerator feeds the drum at the delivered speed, giving no more than it holds
// and filling the drum no higher than 100. Returns the net flow into the deaerator
// the condensate controller makes up for.
float Alimenta_Calderin(Planta& p, float velocidad) {
    float neto = 0;
    if (velocidad > 0) {
        const float k = Factor_Caudal(p);
        float& desgasificador = Var(p, var::Nivel_Desgasificador);
        float& calderin = Var(p, var::Nivel_Calderin);
        // Example with k = 1200: a speed of 60 moves 0.05. With the deaerator at 30 and the drum
        // at 99.98, the drum cap cuts this to 0.02.
        float x = velocidad / k;
        if (!(desgasificador - x > 0)) {
            x = desgasificador;
        }
        if (x + calderin >= 100) {
            x = 100 - calderin;
        }
        desgasificador = std::max(desgasificador - x, 0.0f);
        calderin = std::min(calderin + x, 100.0f);
        // neto is the deaerator's draw minus Condensado_Desgasificador, and Condensado uses it for
        // the automatic condensate valve.
        neto = x - p.Condensado_Desgasificador;
        p.Caudal_Alimentacion = x * k;
    }
    // Caudal_Alimentacion was zeroed in Inicio_Tick, so a tick with no speed stops both HP
    // heaters.
    if (p.Caudal_Alimentacion <= 0) {
        for (Equipo& c : p.Calentadores_AP) {
            c.Marcha = Falso;
            c.Servicio = Falso;
        }
    }
    return neto;
}

} // namespace

float Factor_Caudal(const Planta& p) {
    // The product is computed as an integer and then converted; with Pasos_Por_Segundo at 10 it is
    // 1200.
    return static_cast<float>(int32_t{p.Pasos_Por_Segundo} * 120);
}

void Drena_Calentador_Averiado(Planta& p, const Equipo& calentador, int drenaje) {
    // Cuenta is the heater's level, so an empty heater leaves its drain controller as it is.
    if (calentador.Cuenta > 0) {
        Automatismo& d = p.Drenajes_Calentadores[static_cast<size_t>(drenaje)];
        d.Automatico = Falso;
        d.Ajuste = 10;
    }
}

void Anota_Parada_Eyector(Planta& p, int i) {
    Anota_Parte(p, Texto_Unidad(Texto_Eyector_Parado, i), false, 0);
}

void Simula_Condensado(Planta& p) {
    // The order matters. Alimenta_Calderin needs the speed Ciclo_Unidades collects, Condensado
    // needs the net flow Alimenta_Calderin returns, and Sin_Caudal_Condensado reads the flow
    // Condensado writes. The alarms and protections then see the tick's final levels.
    Inicio_Tick(p);
    float velocidad = 0;
    Ciclo_Unidades(p, velocidad);
    const float neto = Alimenta_Calderin(p, velocidad);
    Reposicion(p);
    Condensado(p, neto);
    Sin_Caudal_Condensado(p);
    Alarmas_Nivel(p);
    Protecciones(p);
}

} // namespace brasalia
