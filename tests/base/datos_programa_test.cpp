/*
 * Checks how the data folder is found from a program's folder. An installed layout keeps
 * `share/brasalia` beside its `bin` folder and is marked installed. A build folder holds
 * `share/brasalia` inside itself and is not marked installed. A plain file with the data folder's
 * name counts as no folder. Each case builds its tree under a `Carpeta_Temporal`, which creates
 * the folder on construction and removes it on destruction.
 */
#include "base/datos_programa.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace brasalia {
namespace {

namespace fs = std::filesystem;

// A folder of this test only, removed at the end.
struct Carpeta_Temporal {
    // The process id and the current test name make the path distinct per test and per concurrent
    // run, so parallel runs never remove each other's trees. This needs a running test, so the
    // struct can only be built inside a test body.
    fs::path raiz = fs::temp_directory_path() /
                    ("brasalia-datos-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Carpeta_Temporal() { fs::create_directories(raiz); }
    // `remove_all` in the destructor clears the tree even when an `EXPECT` fails partway.
    ~Carpeta_Temporal() { fs::remove_all(raiz); }
};

TEST(Datos_Programa, AnInstalledProgramFindsShareBesideItsBinFolder) {
    Carpeta_Temporal t;
    fs::create_directories(t.raiz / "prefijo/bin");
    fs::create_directories(t.raiz / "prefijo/share/brasalia");
    // `Busca_Datos` is given the `bin` folder itself, and the expected result is its sibling
    // `share/brasalia`.
    const Datos_Programa d = Busca_Datos(t.raiz / "prefijo/bin");
    EXPECT_EQ(d.carpeta, t.raiz / "prefijo/share/brasalia");
    EXPECT_TRUE(d.instalado);

    // Moved elsewhere, it still finds its own data, not the old place's.
    fs::rename(t.raiz / "prefijo", t.raiz / "movido");
    // After the rename the old path no longer exists, so a correct answer shows the search works
    // from the folder passed in each time.
    const Datos_Programa movido = Busca_Datos(t.raiz / "movido/bin");
    EXPECT_EQ(movido.carpeta, t.raiz / "movido/share/brasalia");
    EXPECT_TRUE(movido.instalado);
}

TEST(Datos_Programa, ABuildFolderFindsShareInsideItAndIsNotAnInstall) {
    Carpeta_Temporal t;
    fs::create_directories(t.raiz / "build/share/brasalia");
    const Datos_Programa d = Busca_Datos(t.raiz / "build");
    EXPECT_EQ(d.carpeta, t.raiz / "build/share/brasalia");
    EXPECT_FALSE(d.instalado);
}

TEST(Datos_Programa, NoDataFolderIsNoneFoundAndNoInstall) {
    Carpeta_Temporal t;
    fs::create_directories(t.raiz / "bin");
    // A plain file of the data folder's name is not a data folder.
    fs::create_directories(t.raiz / "share");
    { std::ofstream(t.raiz / "share/brasalia") << "no"; }
    // `share/brasalia` exists here but is a file, and the expected result is an empty path with
    // `instalado` false.
    const Datos_Programa d = Busca_Datos(t.raiz / "bin");
    EXPECT_TRUE(d.carpeta.empty());
    EXPECT_FALSE(d.instalado);
}

TEST(Datos_Programa, TheRunningProgramsFolderHoldsIt) {
    // With `nullptr` the result must be absolute and must contain the test binary
    // `brasalia_core_tests`, that is, the running program's own folder.
    const fs::path carpeta = Carpeta_Programa(nullptr);
    EXPECT_TRUE(carpeta.is_absolute());
    EXPECT_TRUE(fs::exists(carpeta / "brasalia_core_tests"));
}

} // namespace
} // namespace brasalia
