// Each test process runs in a folder of its own (the one the test games of support.h
// write to), so the files a game writes where it runs (a trip record, a saved game)
// never meet those of a test running beside it; the folder goes when the process ends,
// even when a test calls exit().

#include "temporal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

void Borra_Carpeta() {
    std::error_code ignorado;
    fs::current_path(fs::temp_directory_path(), ignorado);
    fs::remove_all(brasalia::prueba::Carpeta_Prueba(), ignorado);
}

} // namespace

const fs::path& brasalia::prueba::Carpeta_Prueba() {
    // Never destroyed: the removal at exit still needs the name.
    static const fs::path* const carpeta = [] {
        const auto* c =
            new fs::path(fs::temp_directory_path() / ("brasalia-" + std::to_string(::getpid())));
        fs::create_directories(*c);
        std::atexit(Borra_Carpeta);
        return c;
    }();
    return *carpeta;
}

int main(int argc, char* argv[]) {
    fs::current_path(brasalia::prueba::Carpeta_Prueba());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
