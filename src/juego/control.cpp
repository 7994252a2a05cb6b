/*
 * Keeps the game's clock, blinking and pause state, and the top-level commands that start, pause,
 * load or recolour a game. Its area registration gives the plant an Inicio for each start phase,
 * per-second steps, the command table and a Sanea for loaded or set state. Transcurrir_Timer runs
 * every area's Tick steps and Timer_Historico_Timer every area's Segundo steps, each in an order
 * sorted once by Ordena_Pasos, and both hold still while a box is pending. Pausa, Reanuda and
 * Analizando_Disparo together decide whether those timers run.
 */
#include "juego/control.h"

#include "base/plataforma.h"
#include "economy/cuentas.h"
#include "economy/llamadas.h"
#include "economy/precios.h"
#include "juego/archivo.h"
#include "juego/inicializar.h"
#include "juego/orden_pasos.h"
#include "juego/pantallas.h"
#include "plant/comun/kit.h"
#include "store/planta.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace brasalia {

namespace {

// The clock wrap past 999999 hours also forgets every alarm's count and stamp.
void Reinicia_Contadores_Alarmas(Planta& p) {
    // Alarms are indexed from 1 through Numero_Alarmas.
    for (int n = 1; n <= Numero_Alarmas; ++n) {
        auto& a = p.Alarmas[n];
        a.Veces = 0;
        a.Horas = 0;
        a.Minutos = 0;
        a.Segundos = 0;
    }
}

void Avanza_Reloj(Planta& p) {
    auto& r = p.Reloj;
    r.segundos += 1;
    if (r.segundos < 60) {
        return;
    }
    r.segundos = 0;
    p.Gasto_Personal += 2; // the staff cost a minute
    r.minutos += 1;
    // Tested after the increment: 0:01:59 becomes 0:02:00 and marks the trends. The 60th minute is
    // even too, so the turn of an hour marks them before the minutes go back to 0.
    if (r.minutos % 2 == 0) {
        p.Paso_Regulacion = Verdadero;
        Marcar_Tendencias(p);
    }
    if (r.minutos >= 60) {
        r.minutos = 0;
        r.horas += 1;
        // Hours run 0..999999, the same range Sanea clamps a loaded clock to.
        if (r.horas > 999999) {
            r.horas = 0;
            Reinicia_Contadores_Alarmas(p);
        }
    }
}

void Rota_Mini(Planta& p) {
    // Only even seconds move the counter, so at one call per clock second each of its 10 values
    // lasts two seconds.
    if (p.Reloj.segundos % 2 != 0) {
        return;
    }
    if (p.Rotar_Mini != 0) {
        p.Cuenta_Mini += 1;
        if (p.Cuenta_Mini > 9) {
            p.Cuenta_Mini = 0;
        }
    } else {
        p.Cuenta_Mini = 0;
    }
}

void Parpadea(Planta& p) {
    // Parpadeo flips on each call and is what the help button and the trip sign blink with;
    // Cuenta_Parpadeo counts 0..9 and wraps.
    p.Parpadeo = Invierte(p.Parpadeo);
    p.Cuenta_Parpadeo += 1;
    if (p.Cuenta_Parpadeo >= 10) {
        p.Cuenta_Parpadeo = 0;
    }
}

void Boton_Ayuda(Planta& p) {
    p.C_Ayuda_En_Rojo = Booleano(p.Modo_Ayuda != 0 && p.Parpadeo == 0);
}

void Parpadea_Lento(Planta& p) {
    p.Cuenta_Parpadeo_Lento += 1;
    // Parpadeo_Lento flips once every nine calls, as the counter wraps from 8 to 0; Sanea clamps
    // it to the same 0..8.
    if (p.Cuenta_Parpadeo_Lento >= 9) {
        p.Cuenta_Parpadeo_Lento = 0;
        p.Parpadeo_Lento = Invierte(p.Parpadeo_Lento);
    }
}

void Letrero_Disparo(Planta& p) {
    p.LDisparo_Visible = Booleano(p.Sirena_Valvulas != 0 && p.Parpadeo != 0);
}

void Inicio(Planta& p, Fase_Inicio fase) {
    // Marcha resets the clock and the pause display; the other phases reset the slow blink, set
    // slow inertia, or open the boiler screen and start both timers.
    switch (fase) {
    case Fase_Inicio::Marcha:
        p.Reloj = Reloj_Juego{};
        p.Aviso_Pendiente = Sin_Aviso;
        p.Modo_Ayuda = Falso;
        // The colour menu starts a game without Empezar: a trip analysis must not
        // survive it, or the new game's pause could never be lifted.
        p.Analizando_Disparo = Falso;
        p.Timer_Pausa_Activo = Falso;
        p.L_Pausa_Visible = Falso;
        p.Rotar_Mini = Falso;
        p.Cuenta_Mini = 0;
        p.Mini_Fija = Falso;
        break;
    case Fase_Inicio::Transitorios:
        p.Cuenta_Parpadeo_Lento = 0;
        p.Parpadeo_Lento = Falso;
        break;
    case Fase_Inicio::Constantes:
        Ine_Lenta_Click(p);
        break;
    case Fase_Inicio::Final:
        Op_Pantallas_Click(p, 0); // the boiler screen, with its alarm page
        // Final turns both timers on and clears the pause mark, so the game leaves this phase
        // running.
        p.Transcurrir_Activo = Verdadero;
        p.Timer_Historico_Activo = Verdadero;
        p.Menu_para_Marcado = Falso;
        break;
    default:
        break;
    }
}

// Each step is named; Timer_Historico_Timer runs them in the order Ordena_Pasos draws from
// Orden_Segundo, not in the order listed here.
constexpr Paso Pasos_Segundo[] = {
    {"reloj", Avanza_Reloj},
    {"mini", Rota_Mini},
    {"parpadeo", Parpadea},
    {"ayuda", Boton_Ayuda},
    {"parpadeo_lento", Parpadea_Lento},
    {"letrero_disparo", Letrero_Disparo},
};

// A game under way is not thrown away by a stray click: a new start, a load, a trip
// analysis or a colour change (which restarts) asks first, but not in a game's first
// seconds, when there is nothing to lose.
std::optional<Confirmacion> Pregunta_Abandonar(const Planta& p, const Clic&) {
    // Up to 0:00:09 nothing is asked; from 0:00:10 on, or at any later minute or hour, the
    // question is asked.
    const bool recien_empezada =
        p.Reloj.horas == 0 && p.Reloj.minutos == 0 && p.Reloj.segundos < 10;
    if (recien_empezada) {
        return std::nullopt;
    }
    return Confirmacion{"BRASALIA", "¿ABANDONAR LA PARTIDA EN CURSO?"};
}

// The six commands that replace the running game carry Pregunta_Abandonar, and they are exactly
// the names Cambia_Partida lists. Velocidad, Avanzar_Segundo and Volver_Atras act through
// Orden_De_Partida, which changes nothing in the plant, yet the dispatcher still checks their
// index, rule and question.
constexpr Comando Comandos[] = {
    {"", "Empezar_0", 0, Sin_Ayuda,
     [](Planta& p, Plataforma& pl, const Clic&) { Empezar(p, pl, 0); }, nullptr,
     Pregunta_Abandonar},
    {"", "Empezar_1", 0, Sin_Ayuda,
     [](Planta& p, Plataforma& pl, const Clic&) { Empezar(p, pl, 1); }, nullptr,
     Pregunta_Abandonar},
    {"", "Menu_para", 0, Sin_Ayuda,
     [](Planta& p, Plataforma&, const Clic&) { Menu_para_Click(p); }},
    {"", "Ine_Lenta", 0, Sin_Ayuda,
     [](Planta& p, Plataforma&, const Clic&) { Ine_Lenta_Click(p); }},
    {"", "Ine_Rapida", 0, Sin_Ayuda,
     [](Planta& p, Plataforma&, const Clic&) { Ine_Rapida_Click(p); }},
    {"", "Menu_Verde", 0, Sin_Ayuda,
     [](Planta& p, Plataforma& pl, const Clic&) { Menu_Verde_Click(p, pl); }, nullptr,
     Pregunta_Abandonar},
    {"", "Menu_Rojo", 0, Sin_Ayuda,
     [](Planta& p, Plataforma& pl, const Clic&) { Menu_Rojo_Click(p, pl); }, nullptr,
     Pregunta_Abandonar},
    {"", "C_Ayuda", 0, Sin_Ayuda,
     [](Planta& p, Plataforma&, const Clic&) { p.Modo_Ayuda = Invierte(p.Modo_Ayuda); }},
    {"", "M_guarda", 0, Sin_Ayuda, M_guarda_Click},
    {"", "M_Carga", 0, Sin_Ayuda, M_Carga_Click, nullptr, Pregunta_Abandonar},
    {"", "MDisparo", 0, Sin_Ayuda, MDisparo_Click, nullptr, Pregunta_Abandonar},
    // The screen buttons act in help mode too, so that help can be asked on any screen;
    // help picture 35 tells them with the panel's figures.
    {"", "Op_Pantallas", Numero_Pantallas, Sin_Ayuda,
     [](Planta& p, Plataforma&, const Clic& c) { Op_Pantallas_Click(p, c.Indice); }},
    // The panel's figures are no control: a click only shows their help in help mode.
    {"", "Cifras_Panel", 0, 35, [](Planta&, Plataforma&, const Clic&) {}},
    // The burner map on the panel opens the boiler screen, where the burners are.
    {"", "Mapa_Mecheros", 0, 35,
     [](Planta& p, Plataforma&, const Clic&) { Op_Pantallas_Click(p, 0); }},
    {"", "Velocidad", Numero_Velocidades, Sin_Ayuda, Orden_De_Partida},
    {"", "Avanzar_Segundo", 0, Sin_Ayuda, Orden_De_Partida, Permiso_Avanzar_Segundo},
    {"", "Volver_Atras", Minutos_Volver, Sin_Ayuda, Orden_De_Partida, nullptr,
     [](const Planta&, const Clic&) -> std::optional<Confirmacion> { return Pregunta_Volver; }},
};

} // namespace

namespace {

void Sanea(Planta& p) {
    // A box that is not one the game knows is dropped; none is on screen while the
    // state is being set or loaded.
    if (p.Aviso_Pendiente != Aviso_Fin_Juego) {
        p.Aviso_Pendiente = Sin_Aviso;
    }
    p.Aviso_Abierto = Falso;
    p.Pasos_Por_Segundo = 10;
    Acota(p.Modo_Inicio, 0, 1);
    Acota(p.Pantalla_Actual, 0, Numero_Pantallas - 1);
    Acota(p.Cuenta_Mini, 0, 9);
    Acota(p.Cuenta_Parpadeo, 0, 9);
    Acota(p.Cuenta_Parpadeo_Lento, 0, 8);
    Acota(p.Reloj.segundos, 0, 59);
    Acota(p.Reloj.minutos, 0, 59);
    Acota(p.Reloj.horas, 0, 999999);
    // Inertia has two settings: any value other than 0.5 becomes the slow 0.25, and
    // Inicializa_Tiempos then recomputes the timings from it.
    if (p.Factor_Inercia != 0.5f) {
        p.Factor_Inercia = 0.25f;
    }
    Inicializa_Tiempos(p);
}

} // namespace

// The control area sets no Tick steps; its per-second work is Pasos_Segundo.
template <> const Registro_Area& Registro_De<Estado_Control>() {
    static constexpr Registro_Area registro{
        .Nombre = "control",
        .Inicio = Inicio,
        .Segundo = Pasos_Segundo,
        .Comandos = Comandos,
        .Sanea = Sanea,
    };
    return registro;
}

void Inicializa_Tiempos(Planta& p) {
    p.Pasos_Por_Segundo = 10;
    // Slow inertia 0.25 gives Paso_Inercia 0.025 and Periodo_Demanda 600/0.25*10 = 24000; fast
    // inertia 0.5 gives 0.05 and 12000.
    p.Paso_Inercia = p.Factor_Inercia / 10.0f;
    p.Periodo_Demanda = CInt(600.0 / static_cast<double>(p.Factor_Inercia) * 10.0);
}

void Arranca_Programa(Planta& p, Plataforma& plataforma, uint64_t semilla) {
    // Seeded before anything else runs, so any draw made during the start comes from semilla's
    // sequence.
    p.Azar.Siembra(semilla);
    Ine_Lenta_Click(p);
    p.Menu_Rojo_Marcado = Falso;
    p.Menu_Verde_Marcado = Verdadero;
    p.Color_Marcha = Color_Verde;
    p.Color_Paro = Color_Rojo;
    Inicializar(p, plataforma);
    Recibe_Llamada(p, 350); // the welcome
}

void Transcurrir_Timer(Planta& p, Plataforma& /*plataforma*/) {
    // Sorted once, on the first call, from Orden_Tick and every area's Tick steps.
    static const auto pasos = Ordena_Pasos(Orden_Tick, Planta::Registros(), &Registro_Area::Tick);
    // Nothing moves behind a box the game waits on.
    if (p.Aviso_Pendiente != Sin_Aviso) {
        return;
    }
    for (auto paso : pasos) {
        paso(p);
    }
}

void Timer_Historico_Timer(Planta& p, Plataforma& /*plataforma*/) {
    static const auto pasos =
        Ordena_Pasos(Orden_Segundo, Planta::Registros(), &Registro_Area::Segundo);
    for (auto paso : pasos) {
        // Checked before every step rather than once, so a step that raises a box stops the rest
        // of the second.
        if (p.Aviso_Pendiente != Sin_Aviso) {
            return; // the rest of the second belongs to the game that follows the box
        }
        paso(p);
    }
}

void Atiende_Aviso(Planta& p, Plataforma& plataforma) {
    // Only the end-of-game box is shown here, once: Aviso_Abierto keeps it from being shown again
    // while Avisa is still open.
    if (p.Aviso_Pendiente != Aviso_Fin_Juego || p.Aviso_Abierto != 0) {
        return;
    }
    p.Aviso_Abierto = Verdadero;
    plataforma.Avisa(Titulo_Fin_Juego, Texto_Fin_Juego);
    p.Aviso_Abierto = Falso;
    p.Aviso_Pendiente = Sin_Aviso;
    // Once the box is closed a new game starts from cold, mode 0, as Empezar_0 would, but without
    // asking first.
    Empezar(p, plataforma, 0);
}

void Orden_De_Partida(Planta&, Plataforma&, const Clic&) {}

bool Cambia_Partida(std::string_view nombre) {
    return nombre == "M_Carga" || nombre == "MDisparo" || nombre == "Empezar_0" ||
           nombre == "Empezar_1" || nombre == "Menu_Verde" || nombre == "Menu_Rojo";
}

Permiso Permiso_Avanzar_Segundo(const Planta& p, const Clic&) {
    // Stepping needs a menu pause: not a running game, not a trip analysis (which also pauses),
    // and no pending box.
    const bool en_pausa = p.Menu_para_Marcado != 0 && p.Transcurrir_Activo == 0 &&
                          p.Analizando_Disparo == 0 && p.Aviso_Pendiente == Sin_Aviso;
    return en_pausa ? Permitir : Rehusar("SOLO EN PAUSA");
}

void Timer_Pausa_Timer(Planta& p) {
    p.L_Pausa_Visible = Invierte(p.L_Pausa_Visible);
}

void Pausa(Planta& p) {
    p.Menu_para_Marcado = Verdadero;
    p.Transcurrir_Activo = Falso;
    p.Timer_Historico_Activo = Falso;
    p.L_Pausa_Visible = Verdadero;
    p.Timer_Pausa_Activo = Verdadero;
}

void Reanuda(Planta& p) {
    p.Menu_para_Marcado = Falso;
    p.Transcurrir_Activo = Verdadero;
    p.Timer_Historico_Activo = Verdadero;
    p.L_Pausa_Visible = Falso;
    p.Timer_Pausa_Activo = Falso;
}

void Menu_para_Click(Planta& p) {
    // In a trip analysis the click always pauses, so the recorded moment can never be run on.
    if (p.Analizando_Disparo == 0 && p.Menu_para_Marcado != 0) {
        Reanuda(p);
    } else {
        Pausa(p);
    }
}

void Empezar(Planta& p, Plataforma& plataforma, uint8_t modo) {
    // The timers stop and the trip analysis ends before Inicializar rebuilds the plant; every new
    // game starts with slow inertia, whatever was chosen before.
    p.Analizando_Disparo = Falso;
    p.Timer_Historico_Activo = Falso;
    p.Transcurrir_Activo = Falso;
    p.L_Pausa_Visible = Falso;
    p.Timer_Pausa_Activo = Falso;
    p.Modo_Inicio = modo;
    Ine_Lenta_Click(p);
    Inicializar(p, plataforma);
}

void Ine_Lenta_Click(Planta& p) {
    p.Ine_Lenta_Marcado = Verdadero;
    p.Ine_Rapida_Marcado = Falso;
    p.Factor_Inercia = 0.25f;
    Inicializa_Tiempos(p);
}

void Ine_Rapida_Click(Planta& p) {
    p.Ine_Rapida_Marcado = Verdadero;
    p.Ine_Lenta_Marcado = Falso;
    p.Factor_Inercia = 0.5f;
    Inicializa_Tiempos(p);
}

// A colour change restarts through Inicializar and, unlike Empezar, sets no start mode or inertia
// here; only the swap of Color_Marcha and Color_Paro differs from Menu_Rojo_Click.
void Menu_Verde_Click(Planta& p, Plataforma& plataforma) {
    p.Menu_Verde_Marcado = Verdadero;
    p.Menu_Rojo_Marcado = Falso;
    p.Color_Marcha = Color_Verde;
    p.Color_Paro = Color_Rojo;
    Inicializar(p, plataforma);
}

void Menu_Rojo_Click(Planta& p, Plataforma& plataforma) {
    p.Menu_Rojo_Marcado = Verdadero;
    p.Menu_Verde_Marcado = Falso;
    p.Color_Marcha = Color_Rojo;
    p.Color_Paro = Color_Verde;
    Inicializar(p, plataforma);
}

} // namespace brasalia
