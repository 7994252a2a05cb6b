#pragma once
// Run control: the simulated clock, the tick and one-second sequences, pause,
// inertia, start modes, running colour, and the window-level state they drive.

#include "base/comando.h"
#include "store/estado_control.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace brasalia {

struct Planta;
class Plataforma;

// Program start: seeds the generator, slow inertia, green running colour, a new
// game in Modo_Inicio, then the welcome call.
void Arranca_Programa(Planta& p, Plataforma& plataforma, uint64_t semilla);

void Inicializa_Tiempos(Planta& p);
void Transcurrir_Timer(Planta& p, Plataforma& plataforma);     // one 100 ms tick
void Timer_Historico_Timer(Planta& p, Plataforma& plataforma); // one-second sequence
void Timer_Pausa_Timer(Planta& p);                             // "EN PAUSA" blink

// Shows the box the one-second work asked for, once, and carries on after it is closed
// (game over: a new game from cold). The game window calls it when no other box is
// open; the runner after every second. Nothing happens while it is already open.
void Atiende_Aviso(Planta& p, Plataforma& plataforma);

void Empezar(Planta& p, Plataforma& plataforma, uint8_t modo);
void Menu_para_Click(Planta& p);
void Ine_Lenta_Click(Planta& p);
void Ine_Rapida_Click(Planta& p);
void Menu_Verde_Click(Planta& p, Plataforma& plataforma);
void Menu_Rojo_Click(Planta& p, Plataforma& plataforma);

// The instructor's run controls act on how the game is driven (juego/partida), not on
// the plant: "Velocidad" i runs Factores_Velocidad[i] slots per 100 ms of the window,
// "Avanzar_Segundo" runs one simulated second while paused.
inline constexpr std::array<int16_t, 4> Factores_Velocidad{1, 2, 5, 10};
inline constexpr int16_t Numero_Velocidades = Factores_Velocidad.size();
// The command's row says it acts on the game; the plant is left alone.
void Orden_De_Partida(Planta& p, Plataforma& plataforma, const Clic& clic);
// "Volver_Atras" M puts the game back to its snapshot of game minute M.
inline constexpr int16_t Minutos_Volver = 32767; // the minutes a script can name
inline constexpr Confirmacion Pregunta_Volver{
    "VOLVER ATRAS", "¿VOLVER A ESE MOMENTO? SE PIERDE LO JUGADO DESDE ENTONCES"};
// Commands after which the game is another one: a new start, a loaded game, a trip
// record, the colour (which restarts).
bool Cambia_Partida(std::string_view nombre);
// One second may be stepped only while the player has paused a running game.
Permiso Permiso_Avanzar_Segundo(const Planta& p, const Clic& clic);

// Pauses as the trip analysis does: menu checked, timers stopped, "EN PAUSA" blinking.
void Pausa(Planta& p);
// Resumes, unless a trip record is being analysed.
void Reanuda(Planta& p);

} // namespace brasalia
