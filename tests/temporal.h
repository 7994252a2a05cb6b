#pragma once
// The folder of this test process: made before the first test, removed with all it
// holds when the process ends, so a run leaves nothing behind and parallel runs never
// share a file. Every file a test writes goes in it.

#include <filesystem>
#include <string>

namespace brasalia::prueba {

// Defined by the test program's main().
const std::filesystem::path& Carpeta_Prueba();

// A file or folder of this process only.
inline std::filesystem::path Temporal(const std::string& nombre) {
    return Carpeta_Prueba() / nombre;
}

} // namespace brasalia::prueba
