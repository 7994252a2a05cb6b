// The circulating water: pumps, travelling screens and booster pumps, the three
// washable filters with their debris, the tide and the flow they leave (variable 47).

#include "alarms/alarmas.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "plant/comun/equipo.h"
#include "plant/comun/kit.h"
#include "plant/refrigeracion/pasos_refrigeracion.h"
#include "plant/refrigeracion/refrigeracion.h"
#include "store/planta.h"

#include <algorithm>
#include <array>

namespace brasalia {

namespace {

// The three filters share one rotation, one surge counter and one differential-pressure reading;
// the arrays below are indexed 0..2.
constexpr int Filtros = 3;
constexpr float Tope_Suciedad = 100;
// Washing can drive debris below zero, so a filter washed long enough builds a credit of up to 200
// points before it shows dirt again.
constexpr float Fondo_Suciedad = -200;
constexpr int16_t Periodo_Lavado = 60; // seconds between steps of the timed washing

float& Variable(Planta& p, int n) {
    return p.Variables[n].Valor;
}

// Ticks in one tide phase; never 0, whatever a scenario sets.
double Ticks_Periodo(const Planta& p) {
    return std::max(1.0, static_cast<double>(p.Periodo_Marea) * p.Pasos_Por_Segundo);
}

int16_t Nueva_Avenida(Planta& p) {
    const double periodo = p.Periodo_Marea;
    // The draw is scaled to twice the period, floored, then one period is added: a draw of 0.5
    // with the 600-second period gives 600 + 600 = 1200 seconds to the next surge.
    return CInt(Int(static_cast<double>(p.Rnd()) * 2.0 * periodo) + periodo);
}

// A filter that passes the top stays full and gets a new rate of clogging.
void Tope_Filtro(Planta& p, int i) {
    float& s = p.Suciedad_Filtro[static_cast<size_t>(i)];
    if (s > Tope_Suciedad) {
        s = Tope_Suciedad;
        p.Ensuciamiento_Filtro[static_cast<size_t>(i)] = Nuevo_Ensuciamiento(p);
    }
}

int16_t Siguiente_Turno(int16_t turno) {
    // Steps the rotation 0, 1, 2, 0; any value of 2 or more wraps to 0.
    return turno >= Filtros - 1 ? int16_t{0} : static_cast<int16_t>(turno + 1);
}

void Lavado_Temporizado(Planta& p) {
    if (p.Filtrado_Temporizado == 0) {
        return;
    }
    // The clicks reset the count to 0, so the next call takes it to -1 and steps at once;
    // afterwards a step comes every 61 calls.
    p.Cuenta_Filtrado = static_cast<int16_t>(p.Cuenta_Filtrado - 1);
    if (p.Cuenta_Filtrado >= 0) {
        return;
    }
    p.Cuenta_Filtrado = Periodo_Lavado;
    auto& valvulas = p.Lavando_Filtro;
    p.Turno_Lavado = Siguiente_Turno(p.Turno_Lavado);
    const auto turno = static_cast<size_t>(p.Turno_Lavado);
    if (p.Limpiar_Dos != 0) {
        // Two wash while the one whose turn it is filters.
        valvulas.fill(Verdadero);
        valvulas[turno] = Falso;
    } else {
        valvulas[turno] = Verdadero;
        // Only the newly due valve opens and the previous one closes; the third keeps whatever the
        // operator left. Turn 0 to 1 opens valve 1 and closes valve 0.
        valvulas[(turno + Filtros - 1) % Filtros] = Falso;
    }
}

void Marea(Planta& p) {
    // At a 600-second period the tide moves 100/600 per call, so one phase sweeps it end to end;
    // the clamp lands exactly on 0 or 100, which the equality test below relies on.
    const double paso = 100.0 / std::max<int16_t>(p.Periodo_Marea, 1) * p.Estado_Marea;
    p.Marea = CSng(std::clamp(static_cast<double>(p.Marea) + paso, 0.0, 100.0));
    p.Cuenta_Marea = static_cast<int16_t>(p.Cuenta_Marea - 1);
    // A moving tide first reaches its end before the phase changes.
    if (p.Cuenta_Marea >= 0 || (p.Marea != 0 && p.Marea != 100)) {
        return;
    }
    Cuenta_Alarma(p, alarma::Aviso_Cambio_Mareas);
    p.Cuenta_Marea = p.Periodo_Marea;
    if (p.Estado_Marea != 0) {
        p.Estado_Marea = 0;
    } else {
        // After slack the direction follows the level. From the initial state (100, count 0,
        // slack) the first call turns the tide to falling.
        p.Estado_Marea = p.Marea == 100 ? int16_t{-1} : int16_t{1};
    }
}

void Cuenta_Avenida(Planta& p) {
    // Without screens the debris comes ten times as often.
    const int resta = Alarma_Activa(p, alarma::Sin_Rejillas_Agua_Circulacion) ? 10 : 1;
    // Held at 0 rather than negative; the surge is drawn only while a pump draws water, so with
    // none running it waits at 0.
    p.Cuenta_Avenida = static_cast<int16_t>(std::max(p.Cuenta_Avenida - resta, 0));
}

// Debris while a circulating pump draws water: the surges, the steady clogging and the
// washing; the result is the lost flow of washing.
float Filtros_Con_Caudal(Planta& p, int bombas) {
    if (p.Cuenta_Avenida == 0) {
        p.Cuenta_Avenida = Nueva_Avenida(p);
        for (int i = 0; i < Filtros; ++i) {
            p.Suciedad_Filtro[static_cast<size_t>(i)] += 20.0f;
            Tope_Filtro(p, i);
        }
    }
    float& diferencial = Variable(p, var::Presion_Dif_Filtro_Refrig_Princ);
    diferencial = 0;
    for (int i = 0; i < Filtros; ++i) {
        const auto u = static_cast<size_t>(i);
        float& s = p.Suciedad_Filtro[u];
        s = s + p.Ensuciamiento_Base + p.Ensuciamiento_Filtro[u];
        Tope_Filtro(p, i);
        // The reading is the dirtiest filter, never below 0; with >= a tie goes to the higher
        // index, and with every filter negative Filtro_Mas_Sucio keeps its old value.
        if (s >= diferencial) {
            diferencial = s;
            p.Filtro_Mas_Sucio = static_cast<int16_t>(i);
        }
    }
    float perdida = 0;
    for (int i = 0; i < Filtros; ++i) {
        const auto u = static_cast<size_t>(i);
        if (p.Lavando_Filtro[u] == 0) {
            continue;
        }
        // A washed filter loses five base rates a tick against the base plus its own rate it gains
        // above, a net of four base rates minus its own rate.
        p.Suciedad_Filtro[u] =
            std::max(p.Suciedad_Filtro[u] - 5.0f * p.Ensuciamiento_Base, Fondo_Suciedad);
        p.Lavando = Verdadero;
        perdida += 15.0f * static_cast<float>(bombas);
    }
    return perdida;
}

} // namespace

float Nuevo_Ensuciamiento(Planta& p) {
    // Whole points from 5 upward spread over one tide phase's ticks; a draw of 0.5 gives 30 points
    // per phase on top of the 50 of the base rate.
    return CSng(Int(static_cast<double>(p.Rnd()) * 50.0 + 5.0) / Ticks_Periodo(p));
}

void Inicia_Agua_Circulacion(Planta& p) {
    p.Marea = 100;
    p.Cuenta_Marea = 0;
    p.Estado_Marea = 0;
    // The period must be set before the surge and the rates below, which are both derived from it.
    p.Periodo_Marea = 600;
    p.Cuenta_Avenida = Nueva_Avenida(p);
    p.Cuenta_Filtrado = 0;
    p.Turno_Lavado = 0;
    Variable(p, var::Presion_Dif_Filtro_Refrig_Princ) = 0;
    p.Ensuciamiento_Base = CSng(50.0 / Ticks_Periodo(p));
    for (int i = 0; i < Filtros; ++i) {
        const auto u = static_cast<size_t>(i);
        p.Suciedad_Filtro[u] = 0;
        p.Lavando_Filtro[u] = Falso;
        p.Ensuciamiento_Filtro[u] = Nuevo_Ensuciamiento(p);
    }
}

void Bomba_Refuerzo(Planta& p, int r) {
    Ciclo_Equipo(p, p.Bombas_Refuerzo[static_cast<size_t>(r)], Perfil_Bomba_Refuerzo, r);
}

void Circulacion_Unidad(Planta& p, int r, Caudal_Tick& t) {
    const auto u = static_cast<size_t>(r);
    Equipo& bomba = p.Bombas_Circulacion[u];
    if (bomba.Marcha != 0) {
        t.bombas += 1;
        // The animation counter runs 0..14 and wraps.
        bomba.Estado = bomba.Estado >= 14 ? int16_t{0} : static_cast<int16_t>(bomba.Estado + 1);
        Ciclo_Equipo(p, bomba, Perfil_Bomba_Circulacion, r);
        t.caudal += 100;
    } else {
        // A stopped pump's reading is zeroed before its cycle runs.
        bomba.Valor = 0;
        Ciclo_Equipo(p, bomba, Perfil_Bomba_Circulacion, r);
    }

    Equipo& rejilla = p.Rejillas[u];
    if (rejilla.Marcha != 0) {
        rejilla.Estado = static_cast<int16_t>(rejilla.Estado + 10);
        if (rejilla.Estado > 360) {
            rejilla.Estado = static_cast<int16_t>(rejilla.Estado - 360);
        }
    } else {
        rejilla.Valor = 0;
    }
    Ciclo_Equipo(p, rejilla, Perfil_Rejilla, r);
}

void Caudal_Circulacion(Planta& p, Caudal_Tick t) {
    Alarma_Si(p, alarma::Vibraciones_B_Agua_Circulacion,
              Variable(p, var::Vibraciones_B_Agua_Circulacion_1) > 50 ||
                  Variable(p, var::Vibraciones_B_Agua_Circulacion_2) > 50);
    Alarma_Si(p, alarma::Vibraciones_Rejillas_Circulacion,
              Variable(p, var::Vibraciones_Motor_Rejilla_1) > 50 ||
                  Variable(p, var::Vibraciones_Motor_Rejilla_2) > 50);
    Alarma_Si(p, alarma::Sin_Rejillas_Agua_Circulacion,
              p.Rejillas[0].Marcha == 0 && p.Rejillas[1].Marcha == 0);

    const auto bombas = static_cast<float>(t.bombas);
    float caudal = t.caudal;
    // Cleared before the filter pass, which sets it again only if some valve is open.
    p.Lavando = Falso;
    // Low tide costs a quarter of a pump's flow.
    caudal -= (100.0f - p.Marea) * 25.0f / 100.0f * bombas;
    Alarma_Si(p, alarma::Sin_Bomba_Agua_Circulacion, t.bombas == 0);
    if (t.bombas > 0) {
        caudal -= Filtros_Con_Caudal(p, t.bombas);
    }
    // With no pump running the filters are not updated, so the last differential still counts.
    const float diferencial = Variable(p, var::Presion_Dif_Filtro_Refrig_Princ);
    Alarma_Si(p, alarma::Alta_Presion_Difer_Filtro_Ref_Pr, diferencial > 80);
    caudal = std::clamp(caudal - diferencial / 4.0f * bombas, 0.0f, 100.0f);
    float& flujo = Variable(p, var::Caudal_Agua_Circulacion);
    flujo = Acerca(flujo, caudal, p.Paso_Inercia);

    // Boosters stop only once the smoothed flow has actually reached 0; Permiso_Booster then
    // refuses to start them again.
    if (flujo == 0) {
        for (Equipo& e : p.Bombas_Refuerzo) {
            Para_Equipo(e);
        }
    }
    Alarma_Si(p, alarma::Sin_Bomba_Refuerzo_Refr_Pr,
              p.Bombas_Refuerzo[0].Marcha == 0 && p.Bombas_Refuerzo[1].Marcha == 0);
    Alarma_Si(p, alarma::Bajo_Caudal_Agua_Circulacion, flujo < 55);
}

void Marea_Y_Lavado(Planta& p) {
    Lavado_Temporizado(p);
    Marea(p);
    Cuenta_Avenida(p);
}

Permiso Solo_Clic_Izquierdo(const Planta&, const Clic& clic) {
    return clic.Boton_Raton == Boton::Izquierdo ? Permitir : Rehusar();
}

Permiso Permiso_Booster(const Planta& p, int) {
    if (!(p.Variables[var::Caudal_Agua_Circulacion].Valor > 0)) {
        return Rehusar("SIN CAUDAL DE CIRCULACION");
    }
    return Permitir;
}

void C_V_Limp_Click(Planta& p, Plataforma&, const Clic& clic) {
    int16_t& valvula = p.Lavando_Filtro[static_cast<size_t>(clic.Indice)];
    // The timed washing may reopen or close this valve at its next step.
    valvula = Invierte(valvula);
}

void C_Filtro_Click(Planta& p, Plataforma&, const Clic&) {
    p.Filtrado_Temporizado = Invierte(p.Filtrado_Temporizado);
    // Switching timed washing off closes every valve, including ones opened by hand.
    if (p.Filtrado_Temporizado == 0) {
        p.Lavando_Filtro.fill(Falso);
    }
    p.Cuenta_Filtrado = 0;
}

void C_V_Doble_Click(Planta& p, Plataforma&, const Clic&) {
    p.Limpiar_Dos = Invierte(p.Limpiar_Dos);
    p.Cuenta_Filtrado = 0;
}

} // namespace brasalia
