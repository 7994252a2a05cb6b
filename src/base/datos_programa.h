#pragma once
// Where the program's own data lives (exercises and the like, read-only): an installed
// program finds it in share/brasalia beside its bin folder, so a moved install still
// works; a program run from its build folder finds share/brasalia inside that folder.

#include <filesystem>

namespace brasalia {

struct Datos_Programa {
    std::filesystem::path carpeta; // empty when no data folder was found
    bool instalado = false;        // found beside an installed program, not in a build folder
};

Datos_Programa Busca_Datos(const std::filesystem::path& carpeta_programa);

// The folder of the running program; argv[0] when the system cannot tell.
std::filesystem::path Carpeta_Programa(const char* argv0);

} // namespace brasalia
