// A recorded game replays exactly: the same seed, start mode and commands at the same
// slots give the same plant.

#include "support.h"
#include "temporal.h"

#include "sim/simulador.h"
#include "store/archivo/archivo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace brasalia {
namespace {

TEST(Partida, ARecordedGameReplaysToTheSameState) {
    // The same replay check runs for both start modes.
    for (uint8_t modo : {0, 1}) {
        auto planta = std::make_unique<Planta>();
        Planta& p = *planta;
        Plataforma_Guion plataforma;
        Partida partida(p, plataforma);
        std::ostringstream grabacion;
        partida.Graba_En(&grabacion);
        p.Modo_Inicio = modo;
        partida.Arranca(4242);
        // Writing the store directly bypasses the record, so the matching set line is appended by
        // hand; without it the replay would start with a different tank.
        p.Tanque_Gasoil = 80; // what a scenario would set: recorded as a set line
        grabacion << "0.0 set Tanque_Gasoil 80\n";

        // A player clicking at random, answering boxes at random, restarts included.
        const auto comandos = Tabla_Comandos::Juego().Todos();
        // A fixed seed makes the run of clicks the same every time.
        std::mt19937 azar(99);
        for (int k = 0; k < 400; ++k) {
            // Between 1 and 60 slots pass before each click.
            partida.Avanza(std::uniform_int_distribution<int64_t>(1, 60)(azar));
            const Comando& c = comandos[azar() % comandos.size()];
            if (c.Nombre.starts_with("M_") || c.Nombre == "MDisparo") {
                continue; // a game read from a file replays only with that file
            }
            Clic clic;
            // An index below the command's element count, or 0 for a command that has none.
            clic.Indice = static_cast<int16_t>(c.Elementos > 0 ? azar() % c.Elementos : 0);
            clic.Boton_Raton = azar() % 2 == 0 ? Boton::Izquierdo : Boton::Derecho;
            // Modifier keys in about one click in six, with a value from 0 to 7.
            clic.Teclas = static_cast<int16_t>(azar() % 6 == 0 ? azar() % 8 : 0);
            // X runs from 0 to 249.875 in steps of 1/8.
            clic.X = static_cast<float>(azar() % 2000) / 8.0f;
            clic.Y = static_cast<float>(azar() % 120);
            // The scripted answer to any question box is yes about two times in three.
            plataforma.Respuesta = azar() % 3 != 0;
            partida.Ejecuta(c, clic);
        }
        partida.Avanza(25);
        // The replay is run for exactly this many slots.
        const int64_t fin = partida.Ranuras();

        const auto ruta = prueba::Temporal("partida.txt");
        std::ofstream(ruta) << grabacion.str();
        std::ostringstream out, err;
        // Replays the recorded file through the simulator's command line and writes the final
        // state as JSON to out.
        const int estado = Ejecuta_Sim({"--replay", ruta.string(), "--ticks", std::to_string(fin),
                                        "--quiet", "--state-json", "-"},
                                       out, err);
        std::filesystem::remove(ruta);
        ASSERT_EQ(estado, 0) << err.str();
        EXPECT_TRUE(out.str() == Estado_Json(p, &partida)) << "mode " << int{modo};
    }
}

// A game that loaded a file replays from the copy kept beside its record, and only
// from that copy: moved away or changed, the replay is refused, naming it.
TEST(Partida, AGameThatLoadedAFileReplaysOnlyWithItsCopy) {
    namespace fs = std::filesystem;
    // The process id in the folder name keeps separate test processes apart.
    const fs::path carpeta =
        fs::temp_directory_path() / ("brasalia-" + std::to_string(::getpid()) + "-carga");
    // Removes what an earlier run may have left behind.
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    const fs::path registro = carpeta / "Ultima_Partida.txt";
    auto planta = std::make_unique<Planta>();
    Planta& p = *planta;
    Plataforma_Guion plataforma;
    plataforma.Carpeta = carpeta.string();
    Partida partida(p, plataforma);
    std::ofstream grabacion(registro);
    // The record's path is passed here; the loaded-file copy is then written beside it, named
    // after the record.
    partida.Graba_En(&grabacion, registro.string());
    p.Modo_Inicio = 1;
    partida.Arranca(77);
    const auto pulsa = [&](const char* nombre) {
        ASSERT_EQ(partida.Ejecuta(*Tabla_Comandos::Juego().Busca(nombre), Clic{}),
                  Resultado_Comando::Ejecutado);
    };
    partida.Avanza(300);
    // Saves and then loads, so the record holds a load that needs its copy.
    pulsa("M_guarda");
    partida.Avanza(200);
    pulsa("M_Carga");
    partida.Avanza(300);
    grabacion.close();
    const fs::path copia = carpeta / "Ultima_Partida.carga1.DAT";
    ASSERT_TRUE(fs::exists(copia));
    // The saved game beside the record is another game now: the copy is what counts.
    fs::remove(carpeta / "Brasalia40.DAT");

    // 800 ticks are the 300 + 200 + 300 slots advanced above.
    const auto repite = [&](std::string& salida, std::string& error) {
        std::ostringstream out, err;
        const int estado =
            Ejecuta_Sim({"--replay", registro.string(), "--ticks", "800", "--quiet", "--state-json",
                         "-", "--save", (carpeta / "otra.DAT").string()},
                        out, err);
        salida = out.str();
        error = err.str();
        return estado;
    };
    std::string salida, error;
    // With the copy moved away, the replay fails and names the copy as missing.
    fs::rename(copia, carpeta / "apartada.DAT");
    EXPECT_EQ(repite(salida, error), 1);
    EXPECT_NE(error.find("Ultima_Partida.carga1.DAT: missing"), std::string::npos) << error;

    // Reads the copy's bytes, flips one bit of byte 100 and writes the result back as the copy, so
    // the replay finds it differs.
    std::vector<char> bytes(Bytes_Archivo);
    std::ifstream(carpeta / "apartada.DAT", std::ios::binary).read(bytes.data(), bytes.size());
    bytes[100] ^= 1;
    std::ofstream(copia, std::ios::binary).write(bytes.data(), bytes.size());
    EXPECT_EQ(repite(salida, error), 1);
    EXPECT_NE(error.find("Ultima_Partida.carga1.DAT: differs"), std::string::npos) << error;

    // With the true copy back in place, the replay succeeds and ends at the same state as the live
    // game.
    fs::rename(carpeta / "apartada.DAT", copia);
    ASSERT_EQ(repite(salida, error), 0) << error;
    EXPECT_TRUE(salida == Estado_Json(p, &partida));
    fs::remove_all(carpeta);
}

TEST(Partida, TheSlotsRunTheTimersAsTheWindowDoes) {
    auto planta = std::make_unique<Planta>();
    Plataforma_Guion plataforma;
    Partida partida(*planta, plataforma);
    partida.Arranca(1);
    int ticks = 0, segundos = 0, sonidos = 0;
    for (int k = 0; k < 20; ++k) {
        // Asked before Avanza, it must predict whether that slot runs the one-second step.
        const bool toca = partida.Toca_Segundo();
        const Partida::Ranura r = partida.Avanza();
        EXPECT_EQ(r.segundo, toca);
        ticks += r.tick;
        segundos += r.segundo;
        sonidos += r.sonido;
    }
    // Over 20 slots: 20 ticks, 2 seconds and 4 sounds.
    EXPECT_EQ(ticks, 20);
    EXPECT_EQ(segundos, 2);
    EXPECT_EQ(sonidos, 4);
    // The game clock counts only the seconds that were actually run.
    EXPECT_EQ(planta->Reloj.segundos, 2);
}

} // namespace
} // namespace brasalia
