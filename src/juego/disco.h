#pragma once
// The disk work of the saved game and the trip record: whole files only, a backup of
// the previous one, and a reason for every failure. The paths come from the platform
// (Plataforma::Ruta_Datos) or from the runner's options.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace brasalia {

struct Planta;

inline constexpr const char* Archivo_Partida = "Brasalia40.DAT";
inline constexpr const char* Archivo_Disparo = "Ultimo_Disparo40.DAT";

// Why a file could not be read or written, twice: the runner's line, naming the file
// ("x.DAT: there is no such file"), and the player's reason in Spanish, for the game's
// boxes ("el archivo no existe").
struct Fallo_Archivo {
    std::string error;
    std::string motivo;
};

// Writes a game's bytes to ruta without ever destroying the previous one: a temporary
// file in the same folder is written and flushed, the old file becomes the backup (the
// Nombre_Copia), and the new one is renamed into place. Returns the reason
// of a failure; the old file and its backup are then as they were.
std::optional<Fallo_Archivo> Escribe_Archivo(std::span<const uint8_t> datos,
                                             const std::string& ruta);
std::optional<Fallo_Archivo> Graba_Datos(const Planta& p, const std::string& ruta);

// The backup of a game file, in its folder: "X.DAT" keeps "X.BAK", any other name
// gets ".BAK" added ("partida" -> "partida.BAK").
std::string Nombre_Copia(const std::string& ruta);

// Writes a whole file or nothing: a temporary file in the same folder, flushed, then
// renamed over ruta. For files that keep no backup (the runner's state dump, the
// copies of loaded files beside a recorded game).
std::optional<Fallo_Archivo> Escribe_Entero(std::span<const uint8_t> datos,
                                            const std::string& ruta);

// A file's checksum (64-bit FNV-1a), for a recorded game to name the files it loaded.
uint64_t Suma_Archivo(std::span<const uint8_t> datos);

// Reads a whole file and checks it; the running game is not touched.
struct Lectura {
    std::unique_ptr<Planta> planta; // the file's game, when it could be read
    std::vector<uint8_t> datos;     // its bytes, to be read into the running game
    std::string error;              // why not, naming the file
    std::string motivo;             // why not, in the player's words
    bool falta = false;             // there is no such file
};
Lectura Coge_Datos(const std::string& ruta);

} // namespace brasalia
