// The "Archivo" menu: saving, loading and studying the last trip, as the player uses
// them, and the runner's --load and --save.

#include "support.h"
#include "temporal.h"

#include "juego/archivo.h"
#include "juego/disco.h"
#include "sim/simulador.h"
#include "store/archivo/archivo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace brasalia {
namespace {

using prueba::Juego;
namespace fs = std::filesystem;

fs::path Carpeta(const std::string& nombre) {
    const fs::path c = prueba::Temporal(nombre);
    fs::remove_all(c);
    fs::create_directories(c);
    return c;
}

struct Menu_Archivo : ::testing::Test {
    Juego j{1, 77};
    Planta& p = j.p;
    fs::path carpeta = Carpeta(::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        j.plataforma.Carpeta = carpeta.string();
        j.plataforma.Carpeta_Disparo = carpeta.string(); // these tests are about the files
    }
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

// Saving and loading say so for a moment, with the game's clock; a refusal does not.
TEST_F(Menu_Archivo, SaveAndLoadAnnounceThemselvesWithTheClock) {
    j.Segundos(2);
    p.Reloj = {1, 6, 55};
    j.Pulsa("M_guarda");
    p.Reloj = {2, 0, 9};
    j.Pulsa("M_Carga");
    EXPECT_EQ(j.plataforma.Anuncios,
              (std::vector<std::string>{"PARTIDA GUARDADA 1:06:55", "PARTIDA CARGADA 1:06:55"}));

    j.plataforma.Olvida();
    fs::remove(carpeta / "Brasalia40.DAT");
    j.Pulsa("M_Carga");
    j.plataforma.Archivo_Forzado = carpeta.string(); // a folder cannot be written over
    j.Pulsa("M_guarda");
    EXPECT_EQ(j.plataforma.Avisos.size(), 2u);
    EXPECT_TRUE(j.plataforma.Anuncios.empty());
}

TEST_F(Menu_Archivo, AMissingOrBadFileLeavesTheRunningGameAsItWas) {
    j.Segundos(5);
    p.Gasto_Fuel = 77;
    j.Pulsa("Menu_para");
    const std::string antes = Estado_Json(p);
    j.Pulsa("M_Carga");
    ASSERT_EQ(j.plataforma.Avisos.size(), 1u);
    EXPECT_NE(j.plataforma.Avisos[0].pregunta.find(
                  "No se ha podido cargar la partida: el archivo no existe."),
              std::string::npos)
        << j.plataforma.Avisos[0].pregunta;
    EXPECT_EQ(Estado_Json(p), antes) << "not resumed, accounts not reset";

    std::ofstream(carpeta / "Brasalia40.DAT") << "not a game";
    j.Pulsa("M_Carga");
    ASSERT_EQ(j.plataforma.Avisos.size(), 2u);
    EXPECT_NE(j.plataforma.Avisos[1].pregunta.find(
                  "no es una partida de Brasalia: tiene 10 bytes, no 1909120."),
              std::string::npos)
        << j.plataforma.Avisos[1].pregunta;
    EXPECT_EQ(Estado_Json(p), antes);
}

TEST_F(Menu_Archivo, TheTripRecordIsStudiedInAPauseThatOnlyANewStartEnds) {
    j.Pulsa("MDisparo"); // no trip yet: refused, and the game is not locked
    EXPECT_EQ(p.Analizando_Disparo, Falso);
    EXPECT_EQ(p.Transcurrir_Activo, Verdadero);

    p.Alarmas[36].Activa = Falso;
    p.Registrador->Disparo(p); // the moment of a trip, as a trip asks for it
    EXPECT_FALSE(fs::exists(carpeta / "Ultimo_Disparo40.DAT")) << "not within the step";
    j.Segundos(1); // written by the game after the step
    ASSERT_TRUE(fs::exists(carpeta / "Ultimo_Disparo40.DAT"));

    j.Pulsa("MDisparo");
    EXPECT_EQ(p.Analizando_Disparo, Verdadero);
    EXPECT_EQ(p.Transcurrir_Activo, Falso);
    j.Pulsa("Menu_para");
    EXPECT_EQ(p.Transcurrir_Activo, Falso) << "the pause cannot be lifted";
    j.Pulsa("Empezar_0");
    EXPECT_EQ(p.Analizando_Disparo, Falso);
    EXPECT_EQ(p.Transcurrir_Activo, Verdadero);
}

// Each bad file is refused with its reason, and the running game goes on untouched:
// not resumed, accounts and telephone as they were.
TEST_F(Menu_Archivo, EveryBadFileLeavesTheRunningGameAsItWas) {
    j.Segundos(5);
    const std::vector<uint8_t> buena = Graba_Bytes(p);
    auto cambia = [&](size_t registro, size_t desplazamiento, std::vector<uint8_t> bytes) {
        std::vector<uint8_t> d = buena;
        std::copy(bytes.begin(), bytes.end(),
                  d.begin() + static_cast<std::ptrdiff_t>((registro - 1) * 128 + desplazamiento));
        return d;
    };
    struct Caso {
        const char* nombre;
        std::vector<uint8_t> datos;
        const char* error;  // the runner's words
        const char* motivo; // the player's
    };
    const char* danada = "no es una partida de Brasalia o está dañada";
    const Caso casos[] = {
        {"empty", {}, "holds 0 bytes", "no es una partida de Brasalia: tiene 0 bytes, no 1909120"},
        {"one byte short", std::vector<uint8_t>(buena.begin(), buena.end() - 1),
         "holds 1909119 bytes", "no es una partida de Brasalia: tiene 1909119 bytes, no 1909120"},
        {"trend slot out of range", cambia(14908, 0, {0xFF, 0x7F}), "record 14908", danada},
        {"filter of no capacity", cambia(13808, 6, {0, 0, 0, 0}), "record 13808 holds a capacity",
         danada},
        {"text past its record", cambia(14, 0, {0xFF, 0}), "longer than its record", danada},
    };
    j.Pulsa("Menu_para");
    Recibe_Llamada(p, 12);
    p.Gasto_Fuel = 321;
    const std::string antes = Estado_Json(p);
    for (const Caso& c : casos) {
        std::ofstream(carpeta / "Brasalia40.DAT", std::ios::binary)
            .write(reinterpret_cast<const char*>(c.datos.data()),
                   static_cast<std::streamsize>(c.datos.size()));
        j.plataforma.Olvida();
        j.Pulsa("M_Carga");
        ASSERT_EQ(j.plataforma.Avisos.size(), 1u) << c.nombre;
        const std::string& aviso = j.plataforma.Avisos[0].pregunta;
        EXPECT_NE(aviso.find("Brasalia40.DAT"), std::string::npos) << aviso;
        EXPECT_NE(aviso.find(std::string(": ") + c.motivo + "."), std::string::npos)
            << c.nombre << ": " << aviso;
        const std::string error = Coge_Datos((carpeta / "Brasalia40.DAT").string()).error;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.nombre << ": " << error;
        EXPECT_EQ(Estado_Json(p), antes) << c.nombre;
    }
}

// A trip left unanswered: the plant started to couple trips its turbine when the minute
// runs out. Studied later, the record shows the moment before the trip acted.
TEST_F(Menu_Archivo, TheAnalysisShowsTheMomentOfTheTrip) {
    j.Segundos(65);
    ASSERT_GT(p.Registros_Disparo, 0);
    ASSERT_TRUE(fs::exists(carpeta / "Ultimo_Disparo40.DAT"));
    ASSERT_EQ(p.Vapor_MP, 0) << "the trip cut the steam";
    j.Segundos(60);
    Recibe_Llamada(p, 12);

    j.Pulsa("MDisparo");
    EXPECT_TRUE(j.plataforma.Avisos.empty()) << j.plataforma.Avisos[0].pregunta;
    EXPECT_EQ(p.Analizando_Disparo, Verdadero);
    EXPECT_EQ(p.Transcurrir_Activo, Falso);
    EXPECT_EQ(p.L_Pausa_Visible, Verdadero);
    EXPECT_EQ(p.Reloj.horas * 3600 + p.Reloj.minutos * 60 + p.Reloj.segundos, 60)
        << "the clock of the trip";
    EXPECT_NE(p.Vapor_MP, 0) << "taken before the trip acted";
    EXPECT_EQ(p.Cola_Llamadas.cuenta, 0) << "the telephone is reset";
    // The pause holds: the clock stays on the trip.
    j.Pulsa("Menu_para");
    j.Segundos(5);
    EXPECT_EQ(p.Reloj.minutos, 1);
    EXPECT_EQ(p.Reloj.segundos, 0);
}

TEST_F(Menu_Archivo, ABadTripRecordNeverLocksTheGame) {
    std::ofstream(carpeta / "Ultimo_Disparo40.DAT") << "not a trip";
    j.Pulsa("MDisparo");
    ASSERT_EQ(j.plataforma.Avisos.size(), 1u);
    EXPECT_NE(j.plataforma.Avisos[0].pregunta.find("Ultimo_Disparo40.DAT"), std::string::npos);
    EXPECT_EQ(p.Analizando_Disparo, Falso);
    EXPECT_EQ(p.Transcurrir_Activo, Verdadero);
    EXPECT_EQ(p.L_Pausa_Visible, Falso);
}

// The colour menu starts a new game without the start menu: the analysis ends with it,
// and the new game can be paused and resumed.
TEST_F(Menu_Archivo, AColourChangeEndsTheAnalysis) {
    p.Registrador->Disparo(p);
    j.Segundos(1);
    j.Pulsa("MDisparo");
    ASSERT_EQ(p.Analizando_Disparo, Verdadero);
    for (const char* color : {"Menu_Rojo", "Menu_Verde"}) {
        j.Pulsa("MDisparo");
        j.Pulsa(color);
        EXPECT_EQ(p.Analizando_Disparo, Falso) << color;
        EXPECT_EQ(p.L_Pausa_Visible, Falso) << color;
        EXPECT_EQ(p.Transcurrir_Activo, Verdadero) << color;
        j.Pulsa("Menu_para");
        j.Pulsa("Menu_para");
        EXPECT_EQ(p.Transcurrir_Activo, Verdadero) << color << ": the pause is lifted";
    }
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

// The runner's --load starts a game in the file's mode, takes the file in and seeds
// the generator again: what follows is what the game does after "Carga Datos" on the
// same seed.
TEST_F(Menu_Archivo, TheRunnerRunsOnALoadedGameAsTheGameDoes) {
    const std::string ruta = (carpeta / "partida.DAT").string();
    std::ostringstream out, err;
    ASSERT_EQ(
        Ejecuta_Sim({"--mode", "1", "--seed", "4", "--seconds", "600", "--quiet", "--save", ruta},
                    out, err),
        0)
        << err.str();
    std::ostringstream cargada;
    ASSERT_EQ(Ejecuta_Sim({"--load", ruta, "--seed", "9", "--seconds", "600", "--quiet",
                           "--state-json", "-"},
                          cargada, err),
              0)
        << err.str();

    Juego otra(1, 9); // the file's mode, the seed given after the load
    otra.plataforma.Carpeta = carpeta.string();
    ASSERT_EQ(Carga_Partida(otra.p, otra.plataforma, ruta), std::nullopt);
    otra.p.Azar.Siembra(9);
    otra.Segundos(600);
    EXPECT_EQ(cargada.str(), Estado_Json(otra.p, &otra.sim.Juego()));
    EXPECT_NE(cargada.str().find(R"("reloj":{"horas":0,"minutos":20,"segundos":0})"),
              std::string::npos);
}

TEST_F(Menu_Archivo, TheRunnerStopsOnAFileItCannotUse) {
    std::ofstream(carpeta / "corto.DAT") << "short";
    fs::create_directories(carpeta / "carpeta.DAT");
    fs::create_directories(carpeta / "estado.json"); // a folder where the state goes
    {
        std::ofstream(carpeta / "grande.DAT") << "x";
        fs::resize_file(carpeta / "grande.DAT", 11'000'000); // sparse: nothing written
    }
    const std::string json = (carpeta / "sin" / "estado.json").string();
    struct Caso {
        std::vector<std::string> argumentos;
        int estado;
        std::string archivo, motivo;
    };
    const Caso casos[] = {
        {{"--load", (carpeta / "nada.DAT").string()}, 1, "nada.DAT", "there is no such file"},
        {{"--load", (carpeta / "corto.DAT").string()}, 1, "corto.DAT", "holds 5 bytes"},
        {{"--load", (carpeta / "carpeta.DAT").string()}, 1, "carpeta.DAT", "is a folder"},
        {{"--load", (carpeta / "grande.DAT").string()}, 1, "grande.DAT", "holds 11 MB"},
        {{"--load", "/dev/zero"}, 1, "/dev/zero", "is not a plain file"},
        {{"--save", (carpeta / "no" / "existe" / "x.DAT").string()},
         1,
         "x.DAT",
         "cannot be written"},
        {{"--state-json", json}, 1, "estado.json", "cannot write the state"},
        {{"--state-json", (carpeta / "estado.json").string()},
         1,
         "estado.json",
         "cannot write the state"},
        {{"--trip-record", (carpeta / "corto.DAT").string()}, 2, "corto.DAT", "is not a folder"},
    };
    for (const Caso& c : casos) {
        std::vector<std::string> argumentos = c.argumentos;
        argumentos.push_back("--quiet");
        std::ostringstream out, err;
        EXPECT_EQ(Ejecuta_Sim(argumentos, out, err), c.estado) << c.archivo;
        const std::string linea = err.str();
        EXPECT_EQ(std::count(linea.begin(), linea.end(), '\n'), 1) << linea;
        EXPECT_NE(linea.find(c.archivo + ": "), std::string::npos) << linea;
        EXPECT_NE(linea.find(c.motivo), std::string::npos) << linea;
    }
    // A state that cannot be written leaves no part of itself behind.
    EXPECT_TRUE(fs::is_empty(carpeta / "estado.json"));
    EXPECT_FALSE(fs::exists(carpeta / "estado.json.nuevo"));
}

// The runner writes a trip's record only where it is told: --trip-record, or beside the
// game it saves; never into the folder it runs in.
TEST_F(Menu_Archivo, TheRunnerWritesATripRecordOnlyWhereAsked) {
    const std::string guion =
        std::string(BRASALIA_TESTS_DIR) + "/sim/escenarios/disparo_ventiladores.txt";
    const fs::path aqui = fs::current_path() / "Ultimo_Disparo40.DAT";
    std::error_code e;
    const auto antes = fs::exists(aqui) ? fs::last_write_time(aqui, e) : fs::file_time_type{};
    const auto corre = [&](std::vector<std::string> mas) {
        std::vector<std::string> args = {"--mode", "1",       "--seed",   "5",  "--seconds",
                                         "60",     "--quiet", "--script", guion};
        args.insert(args.end(), mas.begin(), mas.end());
        std::ostringstream out, err;
        EXPECT_EQ(Ejecuta_Sim(args, out, err), 0) << err.str();
    };
    corre({});
    EXPECT_EQ(fs::exists(aqui) ? fs::last_write_time(aqui, e) : fs::file_time_type{}, antes);
    EXPECT_FALSE(fs::exists(carpeta / "Ultimo_Disparo40.DAT"));
    corre({"--trip-record", carpeta.string()});
    ASSERT_TRUE(fs::exists(carpeta / "Ultimo_Disparo40.DAT"));
    EXPECT_EQ(Coge_Datos((carpeta / "Ultimo_Disparo40.DAT").string()).error, "");
    fs::create_directories(carpeta / "junto");
    corre({"--save", (carpeta / "junto" / "p.DAT").string()});
    EXPECT_TRUE(fs::exists(carpeta / "junto" / "Ultimo_Disparo40.DAT"));
}

} // namespace
} // namespace brasalia
