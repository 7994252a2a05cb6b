/*
 * Simulates the four coal mills A to D once per tick, and handles their repair, start-up values,
 * buttons and registration as the "molinos" area. Simula_Molinos runs each mill through either the
 * running steps or the stopped steps. The running steps move coal from the mill's hopper into the
 * mill and from the mill to the burners that burn coal, and keep its temperature, life and feeder
 * heat in check. The stopped steps let leftover coal heat the feeder. Any of these paths can call
 * Reparar_Molino, which empties the mill, stops it and takes coal from its burners. After the four
 * mills, the tick applies the fans' running limit and sets three shared alarms from counts
 * gathered during the tick.
 */
#include "plant/molinos/molinos.h"

#include "alarms/alarmas.h"
#include "alarms/partes.h"
#include "base/area.h"
#include "base/comando.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "base/plataforma.h"
#include "economy/cuentas.h"
#include "economy/llamadas.h"
#include "plant/comun/equipo.h"
#include "plant/comun/kit.h"
#include "plant/mecheros/mecheros.h"
#include "plant/ventiladores/ventiladores.h"
#include "store/planta.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace brasalia {

namespace {

constexpr std::array<std::string_view, 4> Letras = {"A", "B", "C", "D"};

// Guards every index taken from a click or a random draw before it is used on the four-element
// mill and letter arrays.
bool Indice_Molino(int i) {
    return i >= 0 && i < 4;
}

// Gives each mill its own stopped alarm, 36 apart: mill 0 gets 3, mill 3 gets 111.
int16_t Alarma_Parado(int i) {
    return static_cast<int16_t>(3 + 36 * i);
}

// A burner counts as drawing from its mill only while it is lit and its fuel is coal.
bool Con_Carbon(const Mechero& m) {
    return m.Encendido != 0 && m.Combustible == Comb_Carbon;
}

// Coal a burner lit with coal takes from its mill, per tick times Pasos_Por_Segundo x 120.
double Consumo(const Mechero& m) {
    // Primary air is set to the mill's Aire / 100, so it lies in -0.5..0.5, and the result stays
    // near 15. For example, 0.2 gives 15.27.
    return static_cast<double>(m.Aire_Primario) * 1.35 + 15.0;
}

// The feeder controller's correction by mill level: it holds the level in 25..30.
float Correccion_Nivel(float nivel) {
    // The brackets are checked in ascending order, so the first bound reached wins. A level of 27
    // falls through to 0, a level of 12 gives 8, and anything above 50 gives -32.
    if (nivel < 5) {
        return 32;
    }
    if (nivel <= 10) {
        return 16;
    }
    if (nivel <= 15) {
        return 8;
    }
    if (nivel <= 22) {
        return 4;
    }
    if (nivel <= 25) {
        return 2;
    }
    if (nivel <= 30) {
        return 0;
    }
    if (nivel <= 33) {
        return -2;
    }
    if (nivel <= 40) {
        return -4;
    }
    if (nivel <= 45) {
        return -8;
    }
    if (nivel <= 50) {
        return -16;
    }
    return -32;
}

// Tallies over one tick. They feed the running-limit check and the level and vibration alarms in
// Simula_Molinos.
struct Cuentas_Molinos {
    int en_marcha = 0;
    int nivel = 0;
    int vibracion = 0;
};

// The running steps of mill i. A mill sent to repair on the way still goes through the
// rest of them in this tick; it counts as stopped from the next one.
void Molino_En_Marcha(Planta& p, int i, Cuentas_Molinos& cuentas) {
    Molino& m = p.Molinos[i];
    const double pps = p.Pasos_Por_Segundo;

    p.Coste_Consumo_Auxiliar += Coste_Por_Tick(p, Clase_Coste::Aux_200);
    ++cuentas.en_marcha;

    // A 10-degree step per tick that wraps past 360. Once started, it stays in 1..360, so 360
    // becomes 10 on the next tick.
    m.Estado = static_cast<int16_t>(m.Estado + 10);
    if (m.Estado > 360) {
        m.Estado = static_cast<int16_t>(m.Estado - 360);
    }

    Temperatura_Motor(p, m);
    // Overheating sends the mill to a long repair, because the ordered flag is cleared first.
    if (m.Temperatura > 75) {
        m.Reparacion_Ordenada = Falso;
        Reparar_Molino(p, i);
    }

    if (Vibra_Equipo(p, m, p.Variables[var::Vibraciones_Molino_A + i].Valor) &&
        p.Variables[var::Vibraciones_Molino_A + i].Valor > 50) {
        ++cuentas.vibracion;
    }

    // Only a stopped mill raises this alarm, so running clears it every tick.
    Quita_Alarma(p, Alarma_Parado(i));
    m.Tiempo_Marcha += 1.0 / pps;

    // Life drops by one per tick. When it goes negative, the mill gets an unordered, long repair.
    m.Vida -= 1;
    if (m.Vida < 0) {
        m.Reparacion_Ordenada = Falso;
        Reparar_Molino(p, i);
    }

    // While running, the feeder's heat simply follows the level. A full mill, 100, stops the
    // feeder and air and marks the mill hot.
    m.Temp_Alimentador = m.Nivel;
    if (m.Temp_Alimentador >= 100) {
        m.Temp_Alimentador = 100;
        m.Caliente = Verdadero;
        m.Alimentador = 0;
        m.Aire = 0;
        Cuenta_Alarma(p, alarma::Aviso_Parada_Alimentador);
    }

    const float suministrada = p.Variables[var::Potencia_Suministrada].Valor;
    const float demandada = p.Variables[var::Potencia_Demandada].Valor;
    // The air bias hunts the grid demand by 1 for a gap of 1 to 3 MW, or by 2 for a larger one.
    // For example, 200 MW supplied against 205 MW demanded raises Aire by 2.
    if (m.Aire_Auto != 0 && m.Aire_Averiado == 0) {
        const float d = std::fabs(suministrada - demandada);
        if (d >= 1) {
            const int paso = d <= 3 ? 1 : 2;
            if (suministrada < demandada) {
                m.Aire = static_cast<int16_t>(m.Aire + paso);
            } else if (suministrada > demandada) {
                m.Aire = static_cast<int16_t>(m.Aire - paso);
            }
        }
    }
    m.Aire = std::clamp<int16_t>(m.Aire, -50, 50);

    const int primero = i * Mecheros_Por_Grupo;
    // The automatic feeder matches the coal its burners take, plus the level correction. Two coal
    // burners at primary air 0.2 plus level 20 give 15.27 * 2 + 4, about 34.5, before the clamp to
    // 0..100. It reads the primary air set on the previous tick, because primary air is updated
    // further down.
    if (m.Alimentador_Auto != 0 && m.Alimentador_Averiado == 0) {
        double u = 0;
        for (int n = primero; n < primero + Mecheros_Por_Grupo; ++n) {
            if (Con_Carbon(p.Mecheros[n])) {
                u += Consumo(p.Mecheros[n]);
            }
        }
        u += static_cast<double>(Correccion_Nivel(m.Nivel));
        m.Alimentador = std::clamp<int16_t>(CInt(u), 0, 100);
    }

    float& tolva = p.Nivel_Tolva[i];
    // The mill gains coal only if the hopper held some before this tick's draw. The hopper empties
    // 1.11 times per hour what the mill gains per two minutes, and is floored at 0.
    if (tolva > 0) {
        m.Nivel = CSng(static_cast<double>(m.Nivel) + m.Alimentador / (pps * 120.0));
    }
    tolva =
        std::max(CSng(static_cast<double>(tolva) - m.Alimentador * 1.11 / (pps * 3600.0)), 0.0f);

    if (m.Nivel > 100) {
        m.Nivel = 100;
        m.Alimentador = 0;
        Cuenta_Alarma(p, alarma::Aviso_Parada_Alimentador);
    }

    // Each coal burner gets the mill's air bias before its consumption is taken from the level. A
    // burner that finds the mill empty loses its coal.
    for (int n = primero; n < primero + Mecheros_Por_Grupo; ++n) {
        Mechero& q = p.Mecheros[n];
        if (!Con_Carbon(q)) {
            continue;
        }
        q.Aire_Primario = m.Aire / 100.0f;
        m.Nivel = CSng(static_cast<double>(m.Nivel) - Consumo(q) / (pps * 120.0));
        if (m.Nivel < 0) {
            m.Nivel = 0;
            Quitar_carbon(p, 0, n);
        }
    }

    // Levels outside 20..70 count toward the level alarm.
    if (m.Nivel < 20 || m.Nivel > 70) {
        ++cuentas.nivel;
    }
}

void Molino_Parado(Planta& p, int i) {
    Molino& m = p.Molinos[i];
    m.Aire = 0;
    // A stopped mill cools straight to the auxiliary cooling-water temperature.
    m.Temperatura = p.Variables[var::Temperatura_Agua_Refrig_Aux].Valor;
    Cuenta_Alarma(p, Alarma_Parado(i));

    const int primero = i * Mecheros_Por_Grupo;
    for (int n = primero; n < primero + Mecheros_Por_Grupo; ++n) {
        Mechero& q = p.Mecheros[n];
        if (Con_Carbon(q)) {
            // No coal reaches them any more; no flame-failure alarm for that.
            q.Encendido = Falso;
            q.Purga = p.Tiempo_Purga;
        }
    }

    // Auto modes are switched off, so a restarted mill comes back in manual until the operator
    // sets them again.
    p.Variables[var::Vibraciones_Molino_A + i].Valor = 0;
    m.Vibracion = 0;
    m.Alimentador = 0;
    m.Aire_Auto = Falso;
    m.Alimentador_Auto = Falso;

    // When Cuenta_Reparacion reports true, the repair is announced by a call and a "REPARADO"
    // report line.
    if (Cuenta_Reparacion(m)) {
        Recibe_Llamada(p, static_cast<int16_t>(63 + i));
        Anota_Parte(p, "REPARADO MOLINO " + std::string(Letras[i]), true, 0);
    }

    // Coal left in a stopped mill heats its feeder.
    const double temp_alimentador = m.Temp_Alimentador;
    const double nivel = m.Nivel;
    // The heating is the mill's level per minute of simulated time. A level of 60 adds 1 per
    // second, however many ticks a second has.
    m.Temp_Alimentador = CSng(temp_alimentador + nivel / (p.Pasos_Por_Segundo * 60.0));
    if (m.Temp_Alimentador > 100) {
        m.Temp_Alimentador = 100;
        m.Caliente = Verdadero;
        m.Reparacion_Ordenada = Falso;
        Reparar_Molino(p, i);
    }
}

} // namespace

// Each mill runs or stands for the whole tick. Its level and feeder speed are then published to
// the shared variable table, and a hot flag is cleared once the feeder has cooled below 10.
void Simula_Molinos(Planta& p) {
    Cuentas_Molinos cuentas;
    float temp_maxima = 0;
    for (int i = 0; i < 4; ++i) {
        Molino& m = p.Molinos[i];
        if (m.Marcha != 0) {
            Molino_En_Marcha(p, i, cuentas);
        } else {
            Molino_Parado(p, i);
        }
        temp_maxima = std::max(temp_maxima, m.Temp_Alimentador);
        if (m.Temp_Alimentador < 10) {
            m.Caliente = Falso;
        }
        p.Variables[var::Nivel_Molino_A + i].Valor = m.Nivel;
        p.Variables[var::Velocidad_Alimentador_A + i].Valor = m.Alimentador;
    }

    // Beyond the mills the fans allow, one running mill drawn at random stops.
    const bool alguno = std::any_of(p.Molinos.begin(), p.Molinos.end(),
                                    [](const Molino& m) { return m.Marcha != 0; });
    // The draw loop rejects indices outside 0..3 and stopped mills. It needs `alguno`, because a
    // mill counted as running may have been sent to repair during this tick, which would leave no
    // running mill to draw.
    if (cuentas.en_marcha > Limite_Molinos(p) && alguno) {
        int i = 0;
        do {
            i = static_cast<int>(Int(p.Rnd() * 4.0f));
        } while (!Indice_Molino(i) || p.Molinos[i].Marcha == 0);
        p.Molinos[i].Marcha = Falso;
    }

    Alarma_Si(p, alarma::Alto_Bajo_Nivel_Algun_Molino, cuentas.nivel >= 1);
    Alarma_Si(p, alarma::Vibraciones_Motor_Molino_Carbon, cuentas.vibracion >= 1);
    Alarma_Si(p, alarma::Alta_Temperatura_Alimentadores, temp_maxima > 70);
}

// The repair resets life, sets the repair time, announces it, and empties and stops the mill.
// Callers in the running steps rely on it stopping the mill, and so do the clicks and the stopped
// steps.
void Reparar_Molino(Planta& p, int i) {
    if (!Indice_Molino(i)) {
        return;
    }
    Molino& m = p.Molinos[i];
    const float vibracion = p.Variables[var::Vibraciones_Molino_A + i].Valor;
    m.Vida = Nueva_Vida(p);
    // The long repair applies when the mill still holds coal or the repair was not ordered. An
    // ordered repair of an empty mill is shortened: a vibration of 100 makes a = 2, which halves
    // it, and a vibration of 50 or less leaves it unchanged.
    if (m.Nivel > 0 || m.Reparacion_Ordenada == 0) {
        m.Reparacion = Nueva_Reparacion(p, Base_Tiempo::Vida);
    } else {
        // An ordered repair of an empty mill; high vibration shortens it.
        const double a = std::max(static_cast<double>(vibracion) / 50.0, 1.0);
        m.Reparacion = CLng(Int(Nueva_Reparacion(p, Base_Tiempo::Corta_1) / a));
    }
    Recibe_Llamada(p, static_cast<int16_t>(73 + i));
    Anota_Parte(p, "REPARANDO MOLINO " + std::string(Letras[i]), false, m.Reparacion);

    m.Marcha = Falso;
    m.Nivel = 0;
    m.Temp_Alimentador = 0;
    m.Alimentador = 0;
    m.Aire = 0;
    Cuenta_Alarma(p, alarma::Aviso_Parada_Alimentador);
    m.Caliente = Falso;
    m.Tiempo_Marcha = 0;

    const int primero = i * Mecheros_Por_Grupo;
    // The group's coal burners have their coal removed, since the mill now holds none.
    for (int n = primero; n < primero + Mecheros_Por_Grupo; ++n) {
        if (Con_Carbon(p.Mecheros[n])) {
            Quitar_carbon(p, 0, n);
        }
    }
}

namespace {

void Inicio(Planta& p, Fase_Inicio fase) {
    switch (fase) {
    // In start mode 1, mill A starts running with both auto modes on. In any other mode, all four
    // mills start stopped and in manual.
    case Fase_Inicio::Segun_Modo: {
        const bool acoplar = p.Modo_Inicio == 1;
        for (int i = 0; i < 4; ++i) {
            Molino& m = p.Molinos[i];
            const bool a = acoplar && i == 0;
            m.Marcha = Booleano(a);
            m.Alimentador_Auto = Booleano(a);
            m.Aire_Auto = Booleano(a);
        }
        break;
    }
    case Fase_Inicio::Comun:
        for (Molino& m : p.Molinos) {
            m.Vida = Nueva_Vida(p);
            m.Nivel = 0;
            m.Alimentador = 0;
            m.Temp_Alimentador = 0;
            m.Caliente = Falso;
            m.Reparacion = 0;
            m.Aire = 0;
            m.Estado = 0;
            m.Tiempo_Marcha = 0; // a new game's mills have not run yet
        }
        break;
    default:
        break;
    }
}

// Mill buttons do nothing under repair, with the boiler tripped or without primary air.
Permiso Permiso_Molino(const Planta& p, const Clic& clic) {
    // The refusals are checked in this order, so a mill under repair reports that before a boiler
    // trip or missing primary air.
    if (p.Molinos[clic.Indice].Reparacion != 0) {
        return Rehusar("EN REPARACION");
    }
    if (Alarma_Activa(p, alarma::Disparo_Caldera)) {
        return Rehusar("CALDERA DISPARADA");
    }
    if (Falta_Aire_Primario(p)) {
        return Rehusar("SIN AIRE PRIMARIO");
    }
    return Permitir;
}

std::optional<Confirmacion> Pregunta_Molino(const Planta& p, const Clic& clic) {
    // A right click always asks before repairing, and a left click asks only before stopping a
    // running mill. Starting a stopped mill needs no confirmation.
    if (clic.Boton_Raton == Boton::Derecho) {
        return Confirmacion{"AJUSTES EN MOLINO", "¿REALMENTE QUIERES REPARAR EL MOLINO?"};
    }
    if (p.Molinos[clic.Indice].Marcha != 0) {
        return Confirmacion{"PARAR MOLINO", "¿REALMENTE QUIERES PARAR EL MOLINO?"};
    }
    return std::nullopt;
}

void C_Molino_MouseDown(Planta& p, Plataforma&, const Clic& clic) {
    const int i = clic.Indice;
    Molino& m = p.Molinos[i];
    // The right button orders a repair, which is shortened when the mill is empty. The left button
    // toggles running.
    if (clic.Boton_Raton == Boton::Derecho) {
        m.Reparacion_Ordenada = Verdadero;
        Reparar_Molino(p, i);
    } else {
        // The running limit is enforced by the next tick.
        m.Marcha = Booleano(m.Marcha == 0);
    }
}

void C_Aliment_MouseDown(Planta& p, Plataforma&, const Clic& clic) {
    if (!Indice_Molino(clic.Indice)) {
        return;
    }
    Molino& m = p.Molinos[clic.Indice];
    // An empty step from Paso_Mas_Menos leaves the feeder untouched.
    const auto paso = Paso_Mas_Menos(clic, m.Alimentador_Auto, m.Alimentador_Averiado);
    if (!paso) {
        return;
    }
    const int nuevo = m.Alimentador + *paso;
    // A left-click step is capped at 100. Any other button floors at 0 and, on reaching it, counts
    // the feeder-stop alarm.
    if (clic.Boton_Raton == Boton::Izquierdo) {
        m.Alimentador = static_cast<int16_t>(std::min(nuevo, 100));
    } else if (nuevo <= 0) {
        m.Alimentador = 0;
        Cuenta_Alarma(p, alarma::Aviso_Parada_Alimentador);
    } else {
        m.Alimentador = static_cast<int16_t>(nuevo);
    }
}

void C_Reg_AP_MouseDown(Planta& p, Plataforma&, const Clic& clic) {
    if (!Indice_Molino(clic.Indice)) {
        return;
    }
    Molino& m = p.Molinos[clic.Indice];
    const auto paso = Paso_Mas_Menos(clic, m.Aire_Auto, m.Aire_Averiado);
    if (paso) {
        // No limits here: the tick holds the bias.
        m.Aire = Satura16(int64_t{m.Aire} + *paso);
    }
}

constexpr int16_t Ayuda_Molinos = 2;

Permiso Permiso_Aliment(const Planta& p, const Clic& clic) {
    const Molino& m = p.Molinos[clic.Indice];
    return Permiso_Mas_Menos(clic, m.Alimentador_Auto, m.Alimentador_Averiado);
}

Permiso Permiso_Reg_AP(const Planta& p, const Clic& clic) {
    const Molino& m = p.Molinos[clic.Indice];
    return Permiso_Mas_Menos(clic, m.Aire_Auto, m.Aire_Averiado);
}

// Each entry binds a control under F_Combustibles to its handler and permission. C_Molino also
// gets a confirmation question.
constexpr std::array Comandos{
    Comando{"F_Combustibles", "C_Molino", 4, Ayuda_Molinos, C_Molino_MouseDown, Permiso_Molino,
            Pregunta_Molino},
    Comando{"F_Combustibles", "C_Aliment", 4, Ayuda_Molinos, C_Aliment_MouseDown, Permiso_Aliment},
    Comando{"F_Combustibles", "C_Reg_AP", 4, Ayuda_Molinos, C_Reg_AP_MouseDown, Permiso_Reg_AP},
};

// After a scenario "set", --set or a load: coal level, feeder and air within what a
// mill can hold.
void Sanea(Planta& p) {
    for (Molino& m : p.Molinos) {
        Acota(m.Nivel, 0, 100);
        Acota(m.Temp_Alimentador, 0, 100);
        Acota(m.Alimentador, 0, 100);
        Acota(m.Aire, -50, 50);
    }
}

} // namespace

template <> const Registro_Area& Registro_De<Estado_Molinos>() {
    static constexpr Paso Pasos_Tick[] = {
        {"molinos", Simula_Molinos},
    };
    // The four mills' feeders (1) and primary air (2) break together.
    static constexpr Controlador Automatismos[] = {
        {1,
         [](Planta& p, int16_t averiado) {
             // Both controllers write the flag into all four mills, so the getter's read of mill A
             // alone stands for all of them.
             for (Molino& m : p.Molinos) {
                 m.Alimentador_Averiado = averiado;
             }
         },
         [](const Planta& p) { return p.Molinos[0].Alimentador_Averiado != 0; }},
        {2,
         [](Planta& p, int16_t averiado) {
             for (Molino& m : p.Molinos) {
                 m.Aire_Averiado = averiado;
             }
         },
         [](const Planta& p) { return p.Molinos[0].Aire_Averiado != 0; }},
    };
    // The registry entry is a function-local static built once. It ties start-up, the single tick
    // step, the commands, the two controllers and Sanea to the name "molinos".
    static constexpr Registro_Area registro{
        .Nombre = "molinos",
        .Inicio = Inicio,
        .Tick = Pasos_Tick,
        .Comandos = Comandos,
        .Automatismos = Automatismos,
        .Sanea = Sanea,
    };
    return registro;
}

} // namespace brasalia
