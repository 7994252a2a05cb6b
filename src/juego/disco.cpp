#include "juego/disco.h"

#include "store/archivo/archivo.h"
#include "store/planta.h"

#include <filesystem>
#include <fstream>

namespace brasalia {

std::optional<Fallo_Archivo> Graba_Datos(const Planta& p, const std::string& ruta) {
    return Escribe_Archivo(Graba_Bytes(p), ruta);
}

std::string Nombre_Copia(const std::string& ruta) {
    std::filesystem::path copia(ruta);
    if (copia.extension() == ".DAT") {
        copia.replace_extension(".BAK");
    } else {
        copia += ".BAK";
    }
    return copia.string();
}

uint64_t Suma_Archivo(std::span<const uint8_t> datos) {
    uint64_t suma = 14695981039346656037ull;
    for (const uint8_t b : datos) {
        suma = (suma ^ b) * 1099511628211ull;
    }
    return suma;
}

namespace {

Fallo_Archivo No_Se_Escribe(const std::string& ruta) {
    return {ruta + ": cannot be written", "no se puede escribir"};
}

// Writes the bytes to a temporary file beside ruta and flushes it; its path, or nothing
// when it cannot be written (then no temporary file is left).
std::optional<std::filesystem::path> Escribe_Temporal(std::span<const uint8_t> datos,
                                                      const std::string& ruta) {
    namespace fs = std::filesystem;
    fs::path nuevo(ruta);
    nuevo += ".nuevo";
    std::ofstream archivo(nuevo, std::ios::binary | std::ios::trunc);
    archivo.write(reinterpret_cast<const char*>(datos.data()),
                  static_cast<std::streamsize>(datos.size()));
    archivo.flush();
    archivo.close();
    if (!archivo) {
        std::error_code e;
        fs::remove(nuevo, e);
        return std::nullopt;
    }
    return nuevo;
}

// A rename over the old file: the old file or the new one is there at every moment.
std::optional<Fallo_Archivo> Pon_En_Su_Sitio(const std::filesystem::path& nuevo,
                                             const std::string& ruta) {
    std::error_code e;
    std::filesystem::rename(nuevo, ruta, e);
    if (e) {
        std::filesystem::remove(nuevo, e);
        return No_Se_Escribe(ruta);
    }
    return std::nullopt;
}

} // namespace

std::optional<Fallo_Archivo> Escribe_Entero(std::span<const uint8_t> datos,
                                            const std::string& ruta) {
    const auto nuevo = Escribe_Temporal(datos, ruta);
    if (!nuevo) {
        return No_Se_Escribe(ruta);
    }
    return Pon_En_Su_Sitio(*nuevo, ruta);
}

std::optional<Fallo_Archivo> Escribe_Archivo(std::span<const uint8_t> datos,
                                             const std::string& ruta) {
    namespace fs = std::filesystem;
    if (datos.size() != Bytes_Archivo) {
        return Fallo_Archivo{ruta + ": the game does not fit the file's layout",
                             "la partida no cabe en el formato del archivo"};
    }
    // The new game goes to a file of its own first; a crash or a full disk here leaves
    // the old game and its backup as they were.
    const auto nuevo = Escribe_Temporal(datos, ruta);
    if (!nuevo) {
        return No_Se_Escribe(ruta);
    }
    std::error_code e;
    if (fs::exists(ruta, e)) {
        // The previous game becomes the backup, copied through a file of its own, so
        // the old backup goes only when a whole copy replaces it, and the old game
        // stays in place until the new one takes it.
        const fs::path copia = Nombre_Copia(ruta);
        fs::path copia_nueva = copia;
        copia_nueva += ".nuevo";
        fs::copy_file(ruta, copia_nueva, fs::copy_options::overwrite_existing, e);
        if (!e) {
            fs::rename(copia_nueva, copia, e);
        }
        if (e) {
            fs::remove(copia_nueva, e);
            fs::remove(*nuevo, e);
            return Fallo_Archivo{ruta + ": the previous game cannot be kept as the backup",
                                 "la partida anterior no se puede guardar como copia"};
        }
    }
    return Pon_En_Su_Sitio(*nuevo, ruta);
}

namespace {

// A size as a person reads it: bytes near a game's size, megabytes far above it.
std::string Tamano(uintmax_t bytes) {
    if (bytes < 2 * Bytes_Archivo) {
        return std::to_string(bytes) + " bytes";
    }
    return std::to_string((bytes + 500'000) / 1'000'000) + " MB";
}

Lectura Rehusada(const std::string& ruta, std::string error, std::string motivo) {
    Lectura l;
    l.error = ruta + ": " + std::move(error);
    l.motivo = std::move(motivo);
    return l;
}

} // namespace

Lectura Coge_Datos(const std::string& ruta) {
    namespace fs = std::filesystem;
    std::error_code e;
    const fs::file_status estado = fs::status(ruta, e);
    if (!fs::exists(estado)) {
        Lectura l = Rehusada(ruta, "there is no such file", "el archivo no existe");
        l.falta = true;
        return l;
    }
    if (fs::is_directory(estado)) {
        return Rehusada(ruta, "is a folder, not a saved game", "es una carpeta, no una partida");
    }
    if (!fs::is_regular_file(estado)) {
        return Rehusada(ruta, "is not a plain file, not a saved game",
                        "no es un archivo corriente, no es una partida");
    }
    const uintmax_t tamano = fs::file_size(ruta, e);
    if (e) {
        return Rehusada(ruta, "cannot be read", "no se puede leer");
    }
    // A file of another size is not read at all.
    if (tamano != Bytes_Archivo) {
        const std::string debe = std::to_string(Bytes_Archivo);
        return Rehusada(ruta,
                        "not a saved game of Brasalia (it holds " + Tamano(tamano) + ", not " +
                            debe + " bytes)",
                        "no es una partida de Brasalia: tiene " + Tamano(tamano) + ", no " + debe +
                            (tamano < 2 * Bytes_Archivo ? "" : " bytes"));
    }
    std::vector<uint8_t> datos(Bytes_Archivo);
    std::ifstream archivo(ruta, std::ios::binary);
    archivo.read(reinterpret_cast<char*>(datos.data()), static_cast<std::streamsize>(datos.size()));
    if (!archivo || archivo.gcount() != static_cast<std::streamsize>(datos.size())) {
        return Rehusada(ruta, "cannot be read", "no se puede leer");
    }
    auto planta = std::make_unique<Planta>();
    if (const auto error = Lee_Bytes(datos, *planta)) {
        // The record at fault is for the runner's line and bug reports; the player
        // learns that the file is damaged.
        return Rehusada(ruta, "not a saved game of Brasalia (" + *error + ")",
                        "no es una partida de Brasalia o está dañada");
    }
    Lectura l;
    l.datos = std::move(datos);
    l.planta = std::move(planta);
    return l;
}

} // namespace brasalia
