// The "Archivo" menu: saving, loading and studying the last trip, as the player uses
// them, and the runner's --load and --save.

#include "support.h"

#include "history/archivo_partida.h"
#include "juego/archivo.h"
#include "sim/simulador.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace brasalia {
namespace {

using prueba::Juego;
namespace fs = std::filesystem;

fs::path Carpeta(const std::string& nombre) {
    const fs::path c =
        fs::temp_directory_path() / ("brasalia-" + std::to_string(::getpid()) + "-" + nombre);
    fs::remove_all(c);
    fs::create_directories(c);
    return c;
}

struct Menu_Archivo : ::testing::Test {
    Juego j{1, 77};
    Planta& p = j.p;
    fs::path carpeta = Carpeta(::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { j.plataforma.Carpeta = carpeta.string(); }
};

TEST_F(Menu_Archivo, SaveThenLoadRestoresTheGameAndResumesIt) {
    j.Segundos(30);
    p.Gasto_Fuel = 1234;
    ASSERT_EQ(j.Pulsa("M_guarda"), Resultado_Comando::Ejecutado);
    EXPECT_TRUE(fs::exists(carpeta / "Brasalia40.DAT"));
    const Reloj_Juego guardado = p.Reloj;

    j.Segundos(20);
    p.Gasto_Fuel = 9;
    j.Pulsa("Menu_para");
    Recibe_Llamada(p, 12);
    ASSERT_EQ(j.Pulsa("M_Carga"), Resultado_Comando::Ejecutado);
    EXPECT_TRUE(j.plataforma.Avisos.empty());
    EXPECT_EQ(p.Reloj.segundos, guardado.segundos);
    EXPECT_EQ(p.Gasto_Fuel, 1234);
    EXPECT_EQ(p.Transcurrir_Activo, Verdadero) << "loading resumes a paused game";
    EXPECT_EQ(p.Cola_Llamadas.cuenta, 0) << "the telephone is reset";
    EXPECT_EQ(p.Alarma_Nueva, Falso);
}

TEST_F(Menu_Archivo, AMissingOrBadFileLeavesTheRunningGameAsItWas) {
    j.Segundos(5);
    p.Gasto_Fuel = 77;
    j.Pulsa("Menu_para");
    const std::string antes = Estado_Json(p);
    j.Pulsa("M_Carga");
    ASSERT_EQ(j.plataforma.Avisos.size(), 1u);
    EXPECT_NE(j.plataforma.Avisos[0].pregunta.find("there is no such file"), std::string::npos);
    EXPECT_EQ(Estado_Json(p), antes) << "not resumed, accounts not reset";

    std::ofstream(carpeta / "Brasalia40.DAT") << "not a game";
    j.Pulsa("M_Carga");
    ASSERT_EQ(j.plataforma.Avisos.size(), 2u);
    EXPECT_NE(j.plataforma.Avisos[1].pregunta.find("holds 10 bytes"), std::string::npos);
    EXPECT_EQ(Estado_Json(p), antes);
}

TEST_F(Menu_Archivo, TheTripRecordIsStudiedInAPauseThatOnlyANewStartEnds) {
    j.Pulsa("MDisparo"); // no trip yet: refused, and the game is not locked
    EXPECT_EQ(p.Analizando_Disparo, Falso);
    EXPECT_EQ(p.Transcurrir_Activo, Verdadero);

    p.Alarmas[36].Activa = Falso;
    Graba_Registro_Disparo(p); // the moment of a trip, as a trip takes it
    j.Segundos(1);             // written by the game after the step
    ASSERT_TRUE(fs::exists(carpeta / "Ultimo_Disparo40.DAT"));
    EXPECT_TRUE(p.Registro_Disparo.empty());

    j.Pulsa("MDisparo");
    EXPECT_EQ(p.Analizando_Disparo, Verdadero);
    EXPECT_EQ(p.Transcurrir_Activo, Falso);
    j.Pulsa("Menu_para");
    EXPECT_EQ(p.Transcurrir_Activo, Falso) << "the pause cannot be lifted";
    j.Pulsa("Empezar_0");
    EXPECT_EQ(p.Analizando_Disparo, Falso);
    EXPECT_EQ(p.Transcurrir_Activo, Verdadero);
}

// Saving and loading never disturb a game: loaded back into the program that saved
// it, it runs on exactly as an untouched copy does. (The file does not hold every
// piece of state, the vacuum seal-oil pump and the chosen fuel among them, so a game
// loaded into another program keeps that program's.)
TEST_F(Menu_Archivo, ALoadedGameRunsOnAsTheOneThatSavedIt) {
    j.Segundos(1800);
    j.Pulsa("M_guarda");
    auto intacta = std::make_unique<Planta>(p);
    const std::string ruta = (carpeta / "Brasalia40.DAT").string();
    ASSERT_EQ(Carga_Partida(p, j.plataforma, ruta), std::nullopt);
    // What a load resets on purpose: the telephone and the accounts read back.
    Inicializa_Telefono(*intacta);
    intacta->Alarma_Nueva = Falso;
    Simulador otra(*intacta);
    otra.Plataforma().Carpeta = carpeta.string();
    p.Azar.Siembra(3);
    intacta->Azar.Siembra(3);
    j.Segundos(1800);
    otra.Avanza(18000);
    const std::vector<uint8_t> a = Graba_Bytes(*intacta), b = Graba_Bytes(p);
    const auto distinto = std::mismatch(a.begin(), a.end(), b.begin());
    EXPECT_EQ(distinto.first, a.end())
        << "record " << (distinto.first - a.begin()) / Bytes_Registro + 1 << " differs";
}

TEST_F(Menu_Archivo, TheRunnerLoadsAndSavesGames) {
    const std::string ruta = (carpeta / "partida.DAT").string();
    std::ostringstream out, err;
    ASSERT_EQ(
        Ejecuta_Sim({"--mode", "1", "--seed", "4", "--seconds", "60", "--quiet", "--save", ruta},
                    out, err),
        0)
        << err.str();
    ASSERT_EQ(Ejecuta_Sim({"--load", ruta, "--seed", "4", "--seconds", "60", "--quiet",
                           "--state-json", "-"},
                          out, err),
              0)
        << err.str();
    EXPECT_NE(out.str().find(R"("reloj":{"horas":0,"minutos":2,"segundos":0})"), std::string::npos);

    std::ostringstream out2, err2;
    EXPECT_EQ(Ejecuta_Sim({"--load", (carpeta / "nada.DAT").string(), "--quiet"}, out2, err2), 1);
    EXPECT_NE(err2.str().find("nada.DAT: there is no such file"), std::string::npos) << err2.str();
    EXPECT_EQ(Ejecuta_Sim({"--save", (carpeta / "no" / "existe" / "x.DAT").string(), "--quiet"},
                          out2, err2),
              1);
}

} // namespace
} // namespace brasalia
