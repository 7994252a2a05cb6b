#pragma once
// The "Archivo" menu: save the game, load it, and load the last-trip record to study
// the moment of the trip. Files that cannot be read never touch the running game. The
// disk work is in disco.h.

#include "base/comando.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace brasalia {

struct Planta;
class Plataforma;
struct Lectura;
struct Fallo_Archivo;

// "Guarda Datos": writes the game to the file, keeping the previous one as its backup.
std::optional<Fallo_Archivo> Guarda_Partida(const Planta& p, const std::string& ruta);

// "Carga Datos": the saved game replaces the running one and runs on. On any fault
// the running game stays exactly as it was and the reason is returned.
std::optional<Fallo_Archivo> Carga_Partida(Planta& p, Plataforma& plataforma,
                                           const std::string& ruta);
// The same with a file already read (Coge_Datos).
std::optional<Fallo_Archivo> Carga_Partida(Planta& p, Plataforma& plataforma,
                                           const Lectura& lectura);

// "Carga y Analiza Disparo": the trip record is loaded into a paused game that cannot
// be resumed until a new start or a saved game is loaded. A missing or bad record
// leaves the running game as it was.
std::optional<Fallo_Archivo> Analiza_Disparo(Planta& p, Plataforma& plataforma,
                                             const std::string& ruta);

// Reads a file already checked on a scratch store (Lee_Bytes) into the running game:
// the telephone and the accounts start again, the file's state replaces the saved part
// of the game, and the menus follow it. Pause and analysis are the caller's.
void Toma_Partida(Planta& p, Plataforma& plataforma, std::span<const uint8_t> datos);

// Writes a trip record where the platform keeps it, if it keeps it on disk; a failure
// is told and never stops the game.
void Escribe_Registro_Disparo(Plataforma& plataforma, std::span<const uint8_t> registro);

// The menu commands, with their file in the platform's data folder.
void M_guarda_Click(Planta& p, Plataforma& plataforma, const Clic&);
void M_Carga_Click(Planta& p, Plataforma& plataforma, const Clic&);
void MDisparo_Click(Planta& p, Plataforma& plataforma, const Clic&);

} // namespace brasalia
