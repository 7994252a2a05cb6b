/*
 * Writes a new game's start state in a fixed order: running state and transients, alarms,
 * variables and controllers, then each plant area's hooks per Fase_Inicio phase, interleaved with
 * the shared steps, and finally the opening screen with the timers started. Every phase calls the
 * area hooks in the order of Areas. The order matters where a later step reads an earlier one: the
 * periods use Pasos_Por_Segundo, the mode phase follows Segun_Modo, and the Comun phase follows
 * the time bases it draws lives and repairs from.
 */
#include "core/inicializar.h"

#include "core/control.h"
#include "core/inicio_areas.h"
#include "core/numerico.h"
#include "core/pantallas.h"
#include "core/planta.h"
#include "core/plataforma.h"
#include "economy/telefono.h"

#include <algorithm>

namespace brasalia {

namespace {

void Estado_De_Marcha(Planta& p, Plataforma& plataforma) {
    p.Reloj = Reloj_Juego{};
    plataforma.Calla_Sonido();
    p.Modo_Ayuda = Falso;
    p.Timer_Pausa_Activo = Falso;
    Inicializa_Telefono(p, plataforma);
    p.Rotar_Mini = Falso;
    p.Cuenta_Mini = 0;
    p.Mini_Fija = Falso;
}

void Transitorios_A_Cero(Planta& p) {
    p.Cuenta_Parpadeo_Lento = 0;
    p.Parpadeo_Lento = Falso;
    // Every sample of every history trace goes back to 0.
    for (auto& traza : p.Historico_Vacio) {
        traza.fill(0.0f);
    }
}

void Automatismos(Planta& p) {
    p.Averiar_Automatismos = Falso;
    p.Automatismo_Roto = 0;
    p.Ultimo_Automatismo_Roto = 0;
    // With breakdowns switched off, repairs are charged at the normal rate.
    p.Precio_Averia = 0.5f;
    p.Automatismo_Averiado = Falso;
}

void Constantes(Planta& p) {
    // Three hundred seconds in ticks, widened to 64 bits and saturated; at 10 ticks per second
    // this is 3000.
    p.Periodo_Automatismos = Satura32(int64_t{p.Pasos_Por_Segundo} * 300);
    // The first countdown is the period plus a random share of up to half of it: period 3000 and
    // Rnd 0.4 give Int(600) + 3000 = 3600 ticks, so the range is 3000..4499.
    p.Cuenta_Automatismos = CLng(Int(static_cast<double>(p.Rnd()) * p.Periodo_Automatismos / 2.0) +
                                 p.Periodo_Automatismos);
    p.Acoplado = Falso;
    Ine_Lenta_Click(p);
}

void Curvas(Planta& p) {
    p.Curva_Seleccionada = 0;
    p.Lista_Curvas_Visible = 1;
    p.Orden_Alfabetico = Verdadero;
    p.Mostrar_Barras = Verdadero;
    p.Mostrar_Lineas = Verdadero;
}

void Segun_Modo(Planta& p) {
    // Mode 1 picks one set of five curve variables and puts variable 47 at 100; every other mode
    // takes the second set and 0.
    const bool acoplar = p.Modo_Inicio == 1;
    p.Variables_Curvas = acoplar ? std::array<int16_t, 5>{1, 71, 111, 47, 22}
                                 : std::array<int16_t, 5>{2, 21, 23, 61, 105};
    p.Variables[47].Valor = acoplar ? 100.0f : 0.0f;
    // Runs after Inicializa_Gastos has zeroed the accounts, so these charges remain at the start.
    if (acoplar) {
        // The costs of the start-up already made.
        p.Gasto_Carbon_Camion = 1500;
        p.Gasto_Fuel = 300;
        p.Gasto_Gasoil = 160;
        p.Gasto_Agua = 150;
        p.Gasto_Hidrogeno = 50;
        p.Gasto_Caliza = 150;
        p.Gasto_Personal = 120;
        p.Coste_Consumo_Auxiliar = 50;
        p.Gasto_Laboratorio = 50;
    }
}

void Bases_De_Tiempo(Planta& p) {
    // Set before any life or repair is drawn.
    const int64_t pps = p.Pasos_Por_Segundo;
    // At 10 ticks per second: repair base 12000, short repairs 9000 and 24000, life base 54000
    // ticks.
    p.Reparacion_Base = Satura32(pps * 1200);
    p.Reparacion_Corta = {Satura32(pps * 900), Satura32(pps * 2400)};
    p.Vida_Base = Satura32(pps * 5400);
}

// Every plant area's start hook, in plant order.
constexpr Inicio_Area Areas[] = {
    Inicio_Caldera,  Inicio_Mecheros,     Inicio_Filtros,
    Inicio_Entregas, Inicio_Combustibles, Inicio_Molinos,
};

void Inicia_Areas(Planta& p, Fase_Inicio fase) {
    // Each hook receives the phase and acts only on the phases it handles.
    for (Inicio_Area area : Areas) {
        area(p, fase);
    }
}

} // namespace

void Inicializar(Planta& p, Plataforma& plataforma) {
    Estado_De_Marcha(p, plataforma);
    Transitorios_A_Cero(p);
    Inicia_Areas(p, Fase_Inicio::Transitorios);
    Inicializa_Alarmas(p);
    Inicializa_Variables(p);
    Automatismos(p);
    Constantes(p);
    Inicia_Areas(p, Fase_Inicio::Constantes);
    Inicia_Areas(p, Fase_Inicio::Mecheros);
    Inicializa_Gastos(p);
    Curvas(p);
    Segun_Modo(p);
    Inicia_Areas(p, Fase_Inicio::Segun_Modo);
    Bases_De_Tiempo(p);
    Inicia_Areas(p, Fase_Inicio::Comun);

    // Called while Transcurrir_Activo has not yet been set here, so when it is 0 the alarm page
    // and mini screen are drawn at once.
    Op_Pantallas_Click(p, 0); // the boiler screen, with its alarm page
    // The tick and history timers start last, once the whole state is in place.
    p.Transcurrir_Activo = Verdadero;
    p.Timer_Historico_Activo = Verdadero;
    p.Menu_para_Marcado = Falso;
}

} // namespace brasalia
