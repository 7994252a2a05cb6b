#include "base/datos_programa.h"

#include <system_error>

namespace brasalia {

Datos_Programa Busca_Datos(const std::filesystem::path& carpeta_programa) {
    namespace fs = std::filesystem;
    std::error_code error;
    // BRASALIA_DATOS_INSTALADOS: the data folder relative to the installed bin folder.
    for (const auto& [relativa, instalado] : {std::pair{fs::path(BRASALIA_DATOS_INSTALADOS), true},
                                              std::pair{fs::path("share/brasalia"), false}}) {
        const fs::path carpeta = (carpeta_programa / relativa).lexically_normal();
        if (fs::is_directory(carpeta, error)) {
            return {carpeta, instalado};
        }
    }
    return {};
}

std::filesystem::path Carpeta_Programa(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Linux names the running program itself, wherever argv[0] says it came from.
    fs::path programa = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        programa = fs::absolute(argv0 != nullptr ? argv0 : "", error);
    }
    return programa.parent_path();
}

} // namespace brasalia
