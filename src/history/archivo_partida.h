#pragma once
// The saved game and the last-trip record: one fixed file format of 14915 records of
// 128 bytes, little-endian on every machine, so a file moves between machines and
// between programs that keep the same layout.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace brasalia {

struct Planta;

inline constexpr size_t Bytes_Registro = 128;
inline constexpr size_t Registros_Archivo = 14915;
inline constexpr size_t Bytes_Archivo = Bytes_Registro * Registros_Archivo; // 1,909,120

inline constexpr const char* Archivo_Partida = "Brasalia40.DAT";
inline constexpr const char* Archivo_Disparo = "Ultimo_Disparo40.DAT";

// The whole saved state in the file's layout.
std::vector<uint8_t> Graba_Bytes(const Planta& p);

// Reads a file's bytes into destino, which should be a scratch store: on any fault
// (size, a text longer than its record, a value outside its range, a number that is
// not finite) it returns the reason and destino may be half written.
// With comprobar false only the layout is read (sizes, text lengths, finite numbers):
// for a file already checked on a scratch store.
std::optional<std::string> Lee_Bytes(std::span<const uint8_t> datos, Planta& destino,
                                     bool comprobar = true);

// Writes the game to ruta without ever destroying the previous one: a temporary file
// in the same folder is written and flushed, the old file becomes the backup (the same
// path ending in "BAK"), and the new one is renamed into place. Returns the reason of a
// failure; the old file and its backup are then as they were.
std::optional<std::string> Graba_Datos(const Planta& p, const std::string& ruta);
std::optional<std::string> Escribe_Archivo(const std::vector<uint8_t>& datos,
                                           const std::string& ruta);

// The moment of a trip, taken before the trip changes anything: the game level writes it
// to the trip record after the step, so a trip never waits for the disk or fails on it.
void Graba_Registro_Disparo(Planta& p);

// Reads a whole file and checks it; the running game is not touched.
struct Lectura {
    std::unique_ptr<Planta> planta; // the file's game, when it could be read
    std::vector<uint8_t> datos;     // its bytes, to be read into the running game
    std::string error;              // why not, naming the file
    bool falta = false;             // there is no such file
};
Lectura Coge_Datos(const std::string& ruta);

} // namespace brasalia
