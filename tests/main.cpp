// Each test process runs in a folder of its own, so the files a game writes where it
// runs (a trip record, a saved game) never meet those of a test running beside it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

int main(int argc, char* argv[]) {
    namespace fs = std::filesystem;
    const fs::path carpeta =
        fs::temp_directory_path() / ("brasalia-pruebas-" + std::to_string(::getpid()));
    fs::create_directories(carpeta);
    fs::current_path(carpeta);
    testing::InitGoogleTest(&argc, argv);
    const int resultado = RUN_ALL_TESTS();
    std::error_code ignorado;
    fs::current_path(fs::temp_directory_path(), ignorado);
    fs::remove_all(carpeta, ignorado);
    return resultado;
}
