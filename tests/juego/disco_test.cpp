// The saved game on disk: whole files only, the backup rule, and failures that leave
// the previous game and its backup as they were.

#include "support.h"

#include "juego/disco.h"
#include "store/archivo/archivo.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace brasalia {
namespace {

using prueba::Juego;
namespace fs = std::filesystem;

// A folder of this test run only.
fs::path Carpeta() {
    const fs::path c = fs::temp_directory_path() / ("brasalia-" + std::to_string(::getpid()));
    fs::create_directories(c);
    return c;
}

TEST(Archivo, SavingTwiceKeepsTheFirstGameAsTheBackup) {
    const fs::path ruta = Carpeta() / "Brasalia40.DAT";
    const fs::path copia = Carpeta() / "Brasalia40.BAK";
    fs::remove(ruta);
    fs::remove(copia);
    Juego j(0);
    j.p.Reloj.horas = 1;
    ASSERT_EQ(Graba_Datos(j.p, ruta.string()), std::nullopt);
    EXPECT_FALSE(fs::exists(copia));
    j.p.Reloj.horas = 2;
    ASSERT_EQ(Graba_Datos(j.p, ruta.string()), std::nullopt);
    EXPECT_EQ(fs::file_size(ruta), Bytes_Archivo);
    EXPECT_EQ(Coge_Datos(ruta.string()).planta->Reloj.horas, 2);
    EXPECT_EQ(Coge_Datos(copia.string()).planta->Reloj.horas, 1);
    EXPECT_FALSE(fs::exists(Carpeta() / "Brasalia40.DAT.nuevo"));
}

TEST(Archivo, AFailedSaveLeavesThePreviousGameAndItsBackup) {
    const fs::path ruta = Carpeta() / "Brasalia40.DAT";
    Juego j(0);
    j.p.Reloj.horas = 5;
    ASSERT_EQ(Graba_Datos(j.p, ruta.string()), std::nullopt);
    // A folder stands where the temporary file would go: the write fails.
    fs::create_directories(Carpeta() / "Brasalia40.DAT.nuevo" / "ocupado");
    j.p.Reloj.horas = 6;
    const auto error = Graba_Datos(j.p, ruta.string());
    fs::remove_all(Carpeta() / "Brasalia40.DAT.nuevo");
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->error.find("cannot be written"), std::string::npos);
    EXPECT_EQ(error->motivo, "no se puede escribir");
    EXPECT_EQ(Coge_Datos(ruta.string()).planta->Reloj.horas, 5);
}

// When the old game cannot become the backup, nothing is lost: the old game, the old
// backup and no stray temporary file.
TEST(Archivo, AFailedBackupLeavesTheOldGameAndBackup) {
    const fs::path carpeta = Carpeta() / "copia_imposible";
    fs::remove_all(carpeta);
    fs::create_directories(carpeta / "Brasalia40.BAK" / "ocupado"); // the backup cannot go
    const fs::path ruta = carpeta / "Brasalia40.DAT";
    Juego j(0);
    j.p.Reloj.horas = 5;
    ASSERT_EQ(Graba_Datos(j.p, ruta.string()), std::nullopt);
    j.p.Reloj.horas = 6;
    const auto error = Graba_Datos(j.p, ruta.string());
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->error.find("backup"), std::string::npos) << error->error;
    EXPECT_EQ(error->motivo, "la partida anterior no se puede guardar como copia");
    EXPECT_EQ(Coge_Datos(ruta.string()).planta->Reloj.horas, 5);
    EXPECT_TRUE(fs::exists(carpeta / "Brasalia40.BAK" / "ocupado"));
    size_t archivos = 0;
    for ([[maybe_unused]] const auto& entrada : fs::directory_iterator(carpeta)) {
        ++archivos;
    }
    EXPECT_EQ(archivos, 2u) << "a temporary file was left behind";
    fs::remove_all(carpeta);
}

TEST(Archivo, AMissingFileSaysSo) {
    const Lectura l = Coge_Datos((Carpeta() / "no_existe.DAT").string());
    EXPECT_TRUE(l.falta);
    EXPECT_EQ(l.planta, nullptr);
    EXPECT_NE(l.error.find("there is no such file"), std::string::npos);
    EXPECT_EQ(l.motivo, "el archivo no existe");
}

// The backup takes the place of the extension ".DAT" and otherwise follows the name,
// always in the game's own folder.
TEST(Disco, TheBackupsNameComesFromTheExtension) {
    const std::pair<const char*, const char*> casos[] = {
        {"Brasalia40.DAT", "Brasalia40.BAK"},
        {"sub/ab.DAT", "sub/ab.BAK"},
        {"sub/ab", "sub/ab.BAK"},
        {"gameBAK", "gameBAK.BAK"},
        {"partida.dat", "partida.dat.BAK"},
        {"v1.2/partida", "v1.2/partida.BAK"},
        {"/tmp/x.DAT.DAT", "/tmp/x.DAT.BAK"},
    };
    for (const auto& [ruta, copia] : casos) {
        EXPECT_EQ(Nombre_Copia(ruta), copia) << ruta;
    }
}

// Names the old rule mangled save twice, the backup beside them.
TEST(Disco, AnyNameSavesTwiceWithItsBackupBesideIt) {
    const fs::path carpeta = Carpeta() / "nombres";
    fs::remove_all(carpeta);
    fs::create_directories(carpeta / "sub");
    Juego j(0);
    for (const fs::path& ruta : {carpeta / "sub" / "ab", carpeta / "gameBAK"}) {
        j.p.Reloj.horas = 1;
        ASSERT_EQ(Graba_Datos(j.p, ruta.string()), std::nullopt) << ruta;
        j.p.Reloj.horas = 2;
        ASSERT_EQ(Graba_Datos(j.p, ruta.string()), std::nullopt) << ruta;
        EXPECT_EQ(Coge_Datos(ruta.string() + ".BAK").planta->Reloj.horas, 1) << ruta;
        EXPECT_EQ(Coge_Datos(ruta.string()).planta->Reloj.horas, 2) << ruta;
    }
    EXPECT_FALSE(fs::exists(carpeta / "subBAK"));
    fs::remove_all(carpeta);
}

} // namespace
} // namespace brasalia
