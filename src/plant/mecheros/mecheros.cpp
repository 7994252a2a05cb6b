/*
 * Simulates the boiler's 24 burners from a click to a lost flame. Clicks go through
 * Permiso_Mechero and C_Mechero, which either light a burner with the chosen fuel or put it out
 * into a purge. Each tick, Purgar_mecheros then runs purges and ignition phases, burning gas-oil
 * pilots and fuel-oil support from the tanks and counting them per fuel. Estabilidad_Llama,
 * Limita_Mecheros and the Quitar_ functions wear flames down and put burners out through Apaga, so
 * a lost flame ends in a purge. Inicio, the tick steps, the commands and Sanea are bundled into
 * the "mecheros" area record.
 */
#include "plant/mecheros/mecheros.h"

#include "alarms/alarmas.h"
#include "base/area.h"
#include "base/comando.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "plant/combustibles/combustibles.h"
#include "store/planta.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace brasalia {

namespace {

// A new stability: base to twice the base points.
int16_t Nueva_Estabilidad(Planta& p) {
    // Stability runs from the base up to just under twice the base. With Estabilidad_Base 12000, a
    // draw of 0.5 gives 6000 + 12000 = 18000 points.
    const float base = p.Estabilidad_Base;
    return CInt(Int(p.Rnd() * base) + base);
}

// Putting a burner out never removes its flame outright: the burner enters a purge of Tiempo_Purga
// ticks, which Purgar_mecheros counts down and Color_Mechero shows.
void Apaga(Planta& p, Mechero& m) {
    m.Encendido = Falso;
    m.Purga = p.Tiempo_Purga;
}

// A burner in purge is not Encendido, so it never counts here.
bool Hay_Encendido(const Planta& p, uint8_t combustible) {
    return std::any_of(p.Mecheros.begin(), p.Mecheros.end(), [&](const Mechero& m) {
        return m.Encendido != 0 && m.Combustible == combustible;
    });
}

// The tank is floored at 0 and never goes negative.
void Gasta(float& tanque, double cantidad) {
    tanque = std::max(0.0f, CSng(static_cast<double>(tanque) - cantidad));
}

// The amount is spread over the ticks of a second, so a pilot burning for one second takes 1/108
// of a tank unit whatever Pasos_Por_Segundo is.
void Gasta_Piloto(Planta& p) {
    Gasta(p.Tanque_Gasoil, 1.0 / (p.Pasos_Por_Segundo * 108.0));
}
// Support takes ten times less than a pilot: 1/1080 of a unit per second.
void Gasta_Apoyo(Planta& p) {
    Gasta(p.Tanque_Fuel, 1.0 / (p.Pasos_Por_Segundo * 1080.0));
}

// Why burner n cannot be lit with the chosen fuel; nothing when it can.
std::optional<std::string_view> Falta_Para_Encender(const Planta& p, int n) {
    // Each oil line needs a pressure of at least 6 before a burner can be lit.
    const bool gasoil = p.Presion_Gasoil >= 6;
    const bool fuel = p.Presion_Fuel >= 6;
    const uint8_t elegido = p.Combustible_Elegido;
    // A choice out of range yields an empty reason rather than nothing, so the burner is refused
    // with no text.
    if (elegido > Comb_Carbon) {
        return std::string_view{};
    }
    // Every fuel needs the gas-oil of the pilot.
    if (!gasoil) {
        return "SIN PRESION DE GASOIL";
    }
    // Both fuel-oil fires and coal, which ignites on fuel-oil support, also need fuel pressure.
    if (elegido != Comb_Gasoil && !fuel) {
        return "SIN PRESION DE FUEL";
    }
    // Burners go six to a mill: burner 14 is in group 14 / 6 = 2, so it needs mill 2 running.
    if (elegido == Comb_Carbon && p.Molinos[n / Mecheros_Por_Grupo].Marcha == 0) {
        return "MOLINO PARADO";
    }
    return std::nullopt;
}

bool Puede_Encender(const Planta& p, int n) {
    return !Falta_Para_Encender(p, n).has_value();
}

// A click on a burner always closes its panel, so even when the burner cannot do what
// was asked the click acts, and says why.
Permiso Permiso_Mechero(const Planta& p, const Clic& clic) {
    // The checks run in this order. A tripped boiler is reported before a broken burner, and a
    // left click on a lit burner is allowed because putting it out needs none of the lighting
    // conditions.
    const Mechero& m = p.Mecheros[clic.Indice];
    if (Alarma_Activa(p, alarma::Disparo_Caldera)) {
        return Avisar("CALDERA DISPARADA");
    }
    if (m.Averiado != 0) {
        return Avisar("MECHERO AVERIADO");
    }
    if (clic.Boton_Raton == Boton::Derecho) {
        return m.Encendido != 0 ? Permitir : Avisar("MECHERO APAGADO");
    }
    if (m.Encendido != 0) {
        return Permitir;
    }
    const auto falta = Falta_Para_Encender(p, clic.Indice);
    return falta ? Avisar(*falta) : Permitir;
}

void C_Mechero(Planta& p, Plataforma&, const Clic& clic) {
    const int n = clic.Indice;
    Mechero& m = p.Mecheros[n];
    const bool disparada = Alarma_Activa(p, alarma::Disparo_Caldera);
    // Every click closes the panel first. Only a successful lighting or a right click on a lit
    // burner reopens it, so putting a burner out leaves the panel closed.
    p.Cuenta_Panel_Mechero = 0;
    if (clic.Boton_Raton == Boton::Izquierdo) {
        if (disparada || m.Averiado != 0) {
            return;
        }
        if (m.Encendido != 0) {
            Apaga(p, m); // putting out needs no permission
        } else if (Puede_Encender(p, n)) {
            p.Cuenta_Panel_Mechero = p.Tiempo_Panel_Mechero;
            p.Mechero_Seleccionado = static_cast<uint8_t>(n);
            m.Encendido = Verdadero;
            m.Purga = 0;
            m.Combustible = p.Combustible_Elegido;
            // Every fuel but gas-oil starts an ignition phase of Tiempo_Purga ticks on the pilot.
            // Gas-oil keeps Encendiendo at 0.
            if (m.Combustible != Comb_Gasoil) {
                m.Encendiendo = p.Tiempo_Purga;
            }
            // Coal also starts on fuel-oil support, which Purgar_mecheros later drops for a second
            // phase on the pilot alone.
            if (m.Combustible == Comb_Carbon) {
                m.Apoyo = Verdadero;
            }
        }
    } else if (!disparada && m.Encendido != 0 && m.Averiado == 0) {
        // A right click on a lit, working burner only selects it and opens its panel; the flame is
        // left as it is.
        p.Mechero_Seleccionado = static_cast<uint8_t>(n);
        p.Cuenta_Panel_Mechero = p.Tiempo_Panel_Mechero;
    }
}

// The button sits on the burner panel, so it only answers while the panel is open.
void C_Cortatiros(Planta& p, Plataforma&, const Clic& clic) {
    if (p.Cuenta_Panel_Mechero < 1) {
        return;
    }
    // Each press keeps the panel open for another Tiempo_Panel_Mechero ticks.
    p.Cuenta_Panel_Mechero = p.Tiempo_Panel_Mechero;
    // The modulo keeps the index inside the array whatever Mechero_Seleccionado holds.
    int16_t& c = p.Mecheros[p.Mechero_Seleccionado % Numero_Mecheros].Cortatiros;
    // The register moves in steps of 10, held to 0..100. From 95 a left click gives 100; from 5
    // any other button gives 0.
    c = clic.Boton_Raton == Boton::Izquierdo ? std::min<int16_t>(c + 10, 100)
                                             : std::max<int16_t>(c - 10, 0);
}

void Option_Comb(Planta& p, Plataforma&, const Clic& clic) {
    // The value is stored unchecked: Falta_Para_Encender refuses anything above Comb_Carbon, and
    // Sanea clamps it.
    p.Combustible_Elegido = static_cast<uint8_t>(clic.Indice);
}

} // namespace

void Quitar_mechero(Planta& p, uint8_t combustible, int Tipo, int Valor) {
    // The flame-loss alarm is counted before any check, so even a burner number out of range or
    // Valor 0 raises it.
    Cuenta_Alarma(p, alarma::Perdida_Llama_Algun_Mechero);
    if (Tipo == 0) {
        // With Tipo 0, a number outside 0..23 puts nothing out.
        if (Valor >= 0 && Valor < Numero_Mecheros) {
            Apaga(p, p.Mecheros[Valor]);
        }
        return;
    }
    for (int k = 0; k < Valor; ++k) {
        // A trip earlier in the step may already have put some out: stop when none is left.
        if (!Hay_Encendido(p, combustible)) {
            return;
        }
        int n;
        do {
            // The min keeps a draw of exactly 1.0 inside the array. The pick repeats until it hits
            // a burner lit with this fuel, which Hay_Encendido has just confirmed exists, and
            // Apaga takes that burner out of the next pick.
            n = std::min(static_cast<int>(Int(p.Rnd() * Numero_Mecheros)), Numero_Mecheros - 1);
        } while (p.Mecheros[n].Encendido == 0 || p.Mecheros[n].Combustible != combustible);
        Apaga(p, p.Mecheros[n]);
    }
}

void Quitar_gasoil(Planta& p, int Tipo, int Valor) {
    Quitar_mechero(p, Comb_Gasoil, Tipo, Valor);
}
void Quitar_fuel(Planta& p, int Tipo, int Valor) {
    Quitar_mechero(p, Comb_Fuel, Tipo, Valor);
}
void Quitar_carga(Planta& p, int Tipo, int Valor) {
    Quitar_mechero(p, Comb_Carga, Tipo, Valor);
}
void Quitar_carbon(Planta& p, int Tipo, int Valor) {
    Quitar_mechero(p, Comb_Carbon, Tipo, Valor);
}

void Nuevo_Optimo(Planta& p, int n) {
    // The best register per fuel, in the order of the Comb_ codes: gas-oil 30, fuel 50, full fire
    // 70, coal 80.
    static constexpr int16_t Base[4] = {30, 50, 70, 80};
    Mechero& m = p.Mecheros[n];
    for (int k = 0; k < 4; ++k) {
        // The shift c is 0, 10 or 20 and goes down when the second draw lands on 2 or 3. Coal's
        // optimum therefore ends in 60..100 and gas-oil's in 10..50, inside Sanea's 0..100.
        const int c = static_cast<int>(Int(p.Rnd() * 3.0f)) * 10;
        const bool abajo = Int(p.Rnd() * 4.0f) >= 2;
        m.Optimo[k] = static_cast<int16_t>(abajo ? Base[k] - c : Base[k] + c);
    }
}

void Sortea_Mecheros_Averiados(Planta& p) {
    for (Mechero& m : p.Mecheros) {
        // All flags are cleared first, so a new draw replaces the earlier broken set instead of
        // adding to it.
        m.Averiado = Falso;
    }
    for (int g = 0; g < Numero_Mecheros / Mecheros_Por_Grupo; ++g) {
        int averiados = 0;
        for (int vez = 0; vez < 6; ++vez) {
            // The draw is made every time, also once the group has its two.
            if (Int(p.Rnd() * 7.0f) < 2 && averiados < 2) {
                ++averiados;
                int n;
                do {
                    n = Mecheros_Por_Grupo * g +
                        std::min(static_cast<int>(Int(p.Rnd() * 6.0f)), Mecheros_Por_Grupo - 1);
                } while (p.Mecheros[n].Averiado != 0 || n == 2 || n == 3);
                p.Mecheros[n].Averiado = Verdadero;
            }
        }
    }
}

void Pierde_Llama(Planta& p, int n) {
    // -1 is already below zero, so the next Estabilidad_Llama call for this burner reports the
    // loss whatever the wear.
    p.Mecheros[n].Estabilidad = -1;
}

bool Estabilidad_Llama(Planta& p, int n, int16_t inestabilidad) {
    Mechero& m = p.Mecheros[n];
    // Saturation keeps a large inestabilidad from wrapping the int16 around.
    m.Estabilidad = Satura16(int64_t{m.Estabilidad} - inestabilidad);
    // With the panel closed, a flame also wears by the efficiency it misses: Rendimiento 85 takes
    // another 15 points a tick.
    if (p.Cuenta_Panel_Mechero < 1) {
        // While the operator looks at the panel the register mismatch does not wear.
        m.Estabilidad = CInt(m.Estabilidad - (100.0 - static_cast<double>(m.Rendimiento)));
    }
    if (m.Estabilidad >= 0) {
        return false;
    }
    // A lost flame gets a fresh stability and new optima at once, so a relit burner starts from a
    // new draw.
    m.Estabilidad = Nueva_Estabilidad(p);
    Nuevo_Optimo(p, n);
    // Only when inestabilidad is exactly 1 does the lit burner with the least stability left also
    // get a new stability. Ties go to the lower number, the burner can be n itself, and nothing
    // changes when none is lit.
    if (inestabilidad == 1) {
        int menor = -1;
        for (int k = 0; k < Numero_Mecheros; ++k) {
            const Mechero& o = p.Mecheros[k];
            if (o.Encendido != 0 && (menor < 0 || o.Estabilidad < p.Mecheros[menor].Estabilidad)) {
                menor = k;
            }
        }
        if (menor >= 0) {
            p.Mecheros[menor].Estabilidad = Nueva_Estabilidad(p);
        }
    }
    return true;
}

void Limita_Mecheros(Planta& p, bool tiro, bool primario) {
    // Under 8 degrees only two gas-oil burners are allowed. From 8 to 90, gas-oil is allowed t/4
    // and fuel t/15, with no full fire or coal: t = 60 gives 15 and 4. Above 90 each fuel is
    // allowed 24.
    const float t = p.Variables[var::Temperatura_Caldera].Valor;
    int16_t gasoil = 24, fuel = 24, carga = 24, carbon = 24;
    if (t < 8) {
        gasoil = 2;
        fuel = carga = carbon = 0;
    } else if (t <= 90) {
        gasoil = static_cast<int16_t>(Int(t / 4.0f));
        fuel = static_cast<int16_t>(Int(t / 15.0f));
        carga = carbon = 0;
    }
    // The fans override the temperature: with no draught nothing may burn, and with no primary air
    // only coal is stopped.
    if (!tiro) {
        gasoil = fuel = carga = carbon = 0;
    }
    if (!primario) {
        carbon = 0;
    }
    // cuenta[1] records the limit, and cuenta[0] must already hold this tick's count. Pilots and
    // support counted by Purgar_mecheros are included, so the excess can exceed the burners lit
    // with that fuel; Quitar_mechero then stops when none is left.
    const auto limita = [&](std::array<int16_t, 2>& cuenta, int16_t limite, uint8_t combustible) {
        cuenta[1] = limite;
        if (cuenta[0] > limite) {
            Quitar_mechero(p, combustible, 1, cuenta[0] - limite);
            cuenta[0] = limite;
        }
    };
    limita(p.Cuenta_Gasoil, gasoil, Comb_Gasoil);
    limita(p.Cuenta_Fuel, fuel, Comb_Fuel);
    limita(p.Cuenta_Carga, carga, Comb_Carga);
    limita(p.Cuenta_Carbon, carbon, Comb_Carbon);
}

void Purgar_mecheros(Planta& p) {
    // Under pump failure purges and ignition counts freeze, Mecheros_En_Purga keeps its last
    // value, and this pass never clears the flame-loss alarm.
    if (Alarma_Activa(p, alarma::Fallo_Bombas_Combustible)) {
        // No oil pump: pilots and support go out and the purges wait.
        for (Mechero& m : p.Mecheros) {
            if (m.Averiado == 0) {
                m.Piloto = Falso;
                m.Apoyo = Falso;
            }
        }
        return;
    }
    // The count is rebuilt on each pass, and a zero at the end clears the flame-loss alarm.
    p.Mecheros_En_Purga = 0;
    for (Mechero& m : p.Mecheros) {
        if (m.Averiado != 0) {
            continue;
        }
        if (m.Purga >= 1) {
            // During a purge the register is parked at the gas-oil optimum and the efficiency is
            // zeroed.
            m.Cortatiros = m.Optimo[0];
            m.Rendimiento = 0;
            p.Mecheros_En_Purga += 1;
            m.Purga -= 1;
            m.Encendido = Falso;
            // A purging burner keeps the flames its fuel ignites with: a pilot for fuel-oil, pilot
            // plus support for coal, each counted and consumed. A gas-oil purge burns nothing.
            if (m.Combustible == Comb_Fuel || m.Combustible == Comb_Carga) {
                p.Cuenta_Gasoil[0] += 1;
                Gasta_Piloto(p);
                m.Piloto = Verdadero;
            } else if (m.Combustible == Comb_Carbon) {
                p.Cuenta_Gasoil[0] += 1;
                p.Cuenta_Fuel[0] += 1;
                Gasta_Piloto(p);
                Gasta_Apoyo(p);
                m.Piloto = Verdadero;
                m.Apoyo = Verdadero;
            }
        } else if (m.Encendido != 0) {
            // The decrement comes first, so an ignition of Tiempo_Purga ticks burns the pilot for
            // Tiempo_Purga - 1 ticks. Gas-oil starts at 0 and drops straight to the ending branch.
            m.Encendiendo -= 1;
            if (m.Encendiendo > 0) {
                if (m.Combustible != Comb_Gasoil) {
                    p.Cuenta_Gasoil[0] += 1;
                }
                Gasta_Piloto(p);
                m.Piloto = Verdadero;
                if (m.Apoyo != 0) {
                    p.Cuenta_Fuel[0] += 1;
                    Gasta_Apoyo(p);
                }
            } else {
                // When the phase is over, fuel-oil burners burn on their own, while coal still on
                // support moves to its second phase.
                m.Encendiendo = 0;
                m.Piloto = Falso;
                if (m.Apoyo != 0) {
                    // Coal: 40 s more on the pilot alone.
                    m.Apoyo = Falso;
                    m.Encendiendo = p.Tiempo_Purga;
                    m.Piloto = Verdadero;
                }
            }
        } else {
            // A burner put out during ignition keeps its leftover Encendiendo through the purge.
            // It runs down here, and the pilot stays lit until it reaches 0.
            if (m.Encendiendo > 0) {
                m.Encendiendo -= 1;
            }
            if (m.Encendiendo <= 0) {
                m.Encendiendo = 0;
                m.Piloto = Falso; // also the pilot left burning by an ended purge
            }
            m.Apoyo = Falso;
        }
    }
    if (p.Mecheros_En_Purga == 0) {
        Quita_Alarma(p, alarma::Perdida_Llama_Algun_Mechero);
    }
}

void Cuenta_Atras_Panel_Mechero(Planta& p) {
    // The count is floored at 0, so it never runs negative.
    p.Cuenta_Panel_Mechero -= 1;
    if (p.Cuenta_Panel_Mechero < 1) {
        p.Cuenta_Panel_Mechero = 0;
    }
}

int32_t Color_Mechero(const Planta& p, int n) {
    const Mechero& m = p.Mecheros[n];
    // A broken burner shows as broken, whatever else holds.
    if (m.Averiado != 0) {
        return p.Color_Mechero_Averiado;
    }
    // A fuel code outside the table falls back to the off colour.
    const int32_t propio = m.Combustible < Colores_Combustible.size()
                               ? Colores_Combustible[m.Combustible]
                               : p.Color_Mechero_Apagado;
    // Under pump failure a purge does not blink: only a lit burner that is not purging shows its
    // fuel colour.
    if (Alarma_Activa(p, alarma::Fallo_Bombas_Combustible)) {
        return m.Encendido != 0 && m.Purga < 1 ? propio : p.Color_Mechero_Apagado;
    }
    if (m.Purga >= 1) {
        return p.Parpadeo != 0 ? propio : p.Color_Mechero_Apagado; // blinks while purging
    }
    return m.Encendido != 0 ? propio : p.Color_Mechero_Apagado;
}

namespace {

void Inicio(Planta& p, Fase_Inicio fase) {
    const int64_t pps = p.Pasos_Por_Segundo;
    switch (fase) {
    case Fase_Inicio::Transitorios:
        p.Cuenta_Gasoil = {};
        p.Cuenta_Fuel = {};
        p.Cuenta_Carga = {};
        p.Cuenta_Carbon = {};
        p.Mecheros_En_Purga = 0;
        break;
    case Fase_Inicio::Constantes:
        p.Color_Mechero_Apagado = 477956;
        p.Color_Mechero_Averiado = 0x00FF00FF;
        // Times are set in ticks from seconds. At 10 steps per second, a purge of 40 s is 400
        // ticks and a base stability of 1200 s is 12000 ticks, as in the state defaults; Satura16
        // caps faster rates at 32767.
        p.Tiempo_Purga = Satura16(pps * 40);
        p.Estabilidad_Base = Satura16(pps * 1200);
        break;
    case Fase_Inicio::Mecheros:
        // Only the running state is reset: Combustible and Posicion are not touched.
        // Nueva_Estabilidad reads Estabilidad_Base, so it relies on a value already set.
        for (int n = 0; n < Numero_Mecheros; ++n) {
            Mechero& m = p.Mecheros[n];
            m.Encendido = Falso;
            m.Purga = 0;
            m.Piloto = Falso;
            m.Apoyo = Falso;
            m.Encendiendo = 0;
            m.Cortatiros = 0;
            m.Rendimiento = 0;
            m.Estabilidad = Nueva_Estabilidad(p);
            Nuevo_Optimo(p, n);
        }
        p.Tiempo_Panel_Mechero = Satura32(pps * 5);
        p.Cuenta_Panel_Mechero = 0;
        // The broken burners are drawn after the stability and optimum draws, so their share of
        // Rnd comes last.
        Sortea_Mecheros_Averiados(p);
        break;
    case Fase_Inicio::Segun_Modo:
        // Mode 1 starts with coal chosen and burners 2 and 3 already burning coal at their coal
        // optimum, with no ignition phase or support. Any other mode starts with gas-oil chosen.
        if (p.Modo_Inicio == 1) {
            p.Combustible_Elegido = Comb_Carbon;
            for (int n : {2, 3}) {
                Mechero& m = p.Mecheros[n];
                m.Encendido = Verdadero;
                m.Combustible = Comb_Carbon;
                m.Cortatiros = m.Optimo[Comb_Carbon];
                m.Averiado = Falso;
            }
        } else {
            p.Combustible_Elegido = Comb_Gasoil;
        }
        break;
    case Fase_Inicio::Comun:
        for (int n = 0; n < Numero_Mecheros; ++n) {
            p.Mecheros[n].Posicion = Posiciones_Mecheros[n];
        }
        break;
    default:
        break;
    }
}

// The tick steps run in the listed order: purges first, then the panel countdown.
constexpr Paso Pasos_Tick[] = {
    {"purga", Purgar_mecheros},
    {"panel_mechero", Cuenta_Atras_Panel_Mechero},
};

// C_Mechero is a row of Numero_Mecheros buttons whose number arrives as clic.Indice, and only
// C_Mechero has a permission check. Option_Comb's four indices are the fuel codes 0..3.
constexpr Comando Comandos[] = {
    {"F_Combustibles", "C_Mechero", Numero_Mecheros, 1, C_Mechero, Permiso_Mechero},
    {"F_Combustibles", "C_Cortatiros", 0, 1, C_Cortatiros},
    {"F_Combustibles", "Option_Comb", 4, 1, Option_Comb},
};

} // namespace

namespace {

void Sanea(Planta& p) {
    // Loaded state is held to the ranges the rest of the code relies on. Fuel codes index
    // Colores_Combustible and Optimo, and the register keeps the 0..100 of C_Cortatiros.
    Acota(p.Combustible_Elegido, Comb_Gasoil, Comb_Carbon);
    Acota(p.Mechero_Seleccionado, 0, Numero_Mecheros - 1);
    for (Mechero& m : p.Mecheros) {
        Acota(m.Combustible, Comb_Gasoil, Comb_Carbon);
        Acota(m.Cortatiros, 0, 100);
        Acota(m.Rendimiento, 0, 100);
        Acota(m.Posicion, -3, 3);
        for (int16_t& o : m.Optimo) {
            Acota(o, 0, 100);
        }
    }
}

} // namespace

// The record is a function-local constant returned by reference, so every call gets the same
// object.
template <> const Registro_Area& Registro_De<Estado_Mecheros>() {
    static constexpr Registro_Area registro{
        .Nombre = "mecheros",
        .Inicio = Inicio,
        .Tick = Pasos_Tick,
        .Comandos = Comandos,
        .Sanea = Sanea,
    };
    return registro;
}

} // namespace brasalia
