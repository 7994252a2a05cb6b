#pragma once
// The saved game and the last-trip record: one fixed file format of 14915 records of
// 128 bytes, little-endian on every machine, so a file moves between machines and
// between programs that keep the same layout (disposicion.h). Only bytes here: the
// disk work is the game level's (juego/disco.h).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace brasalia {

struct Planta;

inline constexpr size_t Bytes_Registro = 128;
inline constexpr size_t Registros_Archivo = 14915;
inline constexpr size_t Bytes_Archivo = Bytes_Registro * Registros_Archivo; // 1,909,120

// The whole saved state in the file's layout.
std::vector<uint8_t> Graba_Bytes(const Planta& p);
// The same into a buffer of Bytes_Archivo bytes, every byte of it written (spares as
// zeros), so one buffer serves many writes; false when destino is not of that size.
bool Graba_Bytes_En(const Planta& p, std::span<uint8_t> destino);

// Reads a file's bytes into destino, which should be a scratch store: on any fault
// (size, a text longer than its record, a value outside its range, a number that is
// not finite) it returns the reason and destino may be half written.
// With comprobar false only the layout is read (sizes, text lengths, finite numbers):
// for a file already checked on a scratch store.
std::optional<std::string> Lee_Bytes(std::span<const uint8_t> datos, Planta& destino,
                                     bool comprobar = true);

} // namespace brasalia
