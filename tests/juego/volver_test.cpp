// Going back: a snapshot every five game minutes, the last 24, put back exactly.

#include "support.h"
#include "temporal.h"

#include "juego/instantaneas.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace brasalia {
namespace {

std::string Corre(const std::string& guion, const std::string& segundos) {
    const auto ruta = prueba::Temporal("volver.txt");
    std::ofstream(ruta) << guion;
    std::ostringstream out, err;
    const int estado = Ejecuta_Sim({"--mode", "1", "--seed", "21", "--seconds", segundos,
                                    "--script", ruta.string(), "--quiet", "--state-json", "-"},
                                   out, err);
    std::filesystem::remove(ruta);
    EXPECT_EQ(estado, 0) << err.str();
    EXPECT_EQ(err.str(), "");
    return out.str();
}

// Forty minutes with some commands; the same forty, back to minute 10 and the last
// thirty again with the same commands at the same game times: the same game, byte
// for byte. The run's time counts the seventy minutes run.
TEST(Volver, AGamePutBackRunsOnExactlyAsItRanThen) {
    const std::string ordenes = "0:05:00 C_Eyect_VAP 0 left\n"
                                "0:12:30 C_Telefono\n"
                                "0:20:00 Averia_Bombas_Condensado 0\n"
                                "0:31:07 Ine_Rapida\n";
    const std::string recta = Corre(ordenes, "2400");
    const std::string vuelta = Corre(ordenes + "0:40:00 Volver_Atras 10\n"
                                               "0:42:30 C_Telefono\n"
                                               "0:50:00 Averia_Bombas_Condensado 0\n"
                                               "1:01:07 Ine_Rapida\n",
                                     "4200");
    ASSERT_FALSE(recta.empty());
    const auto reloj = nlohmann::json::parse(recta).at("reloj");
    EXPECT_EQ(reloj.at("minutos").get<int>(), 40);
    EXPECT_EQ(reloj.at("segundos").get<int>(), 0);
    EXPECT_TRUE(recta == vuelta);
}

// A minute with no snapshot (not a multiple of five, too old, not reached yet) is
// refused as a rule refuses a click: nothing changes, the run goes on.
TEST(Volver, AMinuteWithNoSnapshotIsRefused) {
    prueba::Juego j(1, 4);
    Partida& partida = j.sim.Juego();
    const Comando& volver = *Tabla_Comandos::Juego().Busca("Volver_Atras");
    partida.Avanza(int64_t{10} * 60 * 150); // two and a half hours
    const auto lista = partida.Instantaneas_Partida().Lista();
    ASSERT_EQ(lista.size(), 24u);
    EXPECT_EQ(lista.front().minuto, 150);
    EXPECT_EQ(lista.back().minuto, 35);
    const std::string antes = Estado_Json(j.p);
    for (int16_t m : {7, 30, 155, 0}) {
        std::string_view motivo;
        Clic clic;
        clic.Indice = m;
        EXPECT_EQ(partida.Ejecuta(volver, clic, &motivo), Resultado_Comando::Rehusado) << m;
        EXPECT_EQ(motivo, "NO HAY INSTANTANEA DE ESE MINUTO");
    }
    EXPECT_TRUE(Estado_Json(j.p) == antes);

    // Back to 100: the clock reads 1:40:00 and the later snapshots are gone.
    j.plataforma.Respuesta = true;
    Clic cien;
    cien.Indice = 100;
    ASSERT_EQ(partida.Ejecuta(volver, cien), Resultado_Comando::Ejecutado);
    EXPECT_EQ(j.p.Reloj.horas, 1);
    EXPECT_EQ(j.p.Reloj.minutos, 40);
    EXPECT_EQ(j.p.Reloj.segundos, 0);
    EXPECT_EQ(partida.Instantaneas_Partida().Lista().front().minuto, 100);
    EXPECT_EQ(partida.Ejecuta(volver, Clic{105}), Resultado_Comando::Rehusado);
    // "No" leaves the game as it is.
    j.plataforma.Respuesta = false;
    j.sim.Avanza(3000);
    EXPECT_EQ(partida.Ejecuta(volver, Clic{105}), Resultado_Comando::Cancelado);
    EXPECT_EQ(j.p.Reloj.minutos, 45);
}

// A new game forgets the old game's snapshots.
TEST(Volver, ANewGameHasNoSnapshotsOfTheOld) {
    prueba::Juego j(1, 4);
    Partida& partida = j.sim.Juego();
    partida.Avanza(6100);
    ASSERT_EQ(partida.Instantaneas_Partida().Lista().size(), 2u);
    j.plataforma.Respuesta = true;
    ASSERT_EQ(partida.Ejecuta(*Tabla_Comandos::Juego().Busca("Empezar_0"), Clic{}),
              Resultado_Comando::Ejecutado);
    EXPECT_TRUE(partida.Instantaneas_Partida().Lista().empty());
}

// A game that went back, recorded, replays to the same end: the record keeps the
// going back, and the replay's own snapshots are the same.
TEST(Volver, TheReplayOfAGameThatWentBackReproducesIt) {
    auto planta = std::make_unique<Planta>();
    Planta& p = *planta;
    Plataforma_Guion plataforma;
    Partida partida(p, plataforma);
    std::ostringstream grabacion;
    partida.Graba_En(&grabacion);
    p.Modo_Inicio = 1;
    partida.Arranca(777);
    const auto comandos = Tabla_Comandos::Juego().Todos();
    const Comando& volver = *Tabla_Comandos::Juego().Busca("Volver_Atras");
    std::mt19937 azar(3);
    int vueltas = 0;
    for (int k = 0; k < 300; ++k) {
        partida.Avanza(std::uniform_int_distribution<int64_t>(1, 600)(azar));
        const auto lista = partida.Instantaneas_Partida().Lista();
        if (k % 40 == 39 && !lista.empty()) {
            Clic clic;
            clic.Indice = static_cast<int16_t>(lista[azar() % lista.size()].minuto);
            plataforma.Respuesta = true;
            vueltas += partida.Ejecuta(volver, clic) == Resultado_Comando::Ejecutado;
            continue;
        }
        const Comando& c = comandos[azar() % comandos.size()];
        if (c.Nombre.starts_with("M_") || c.Nombre == "MDisparo" || c.Nombre == "Menu_para") {
            continue;
        }
        Clic clic;
        clic.Indice = static_cast<int16_t>(c.Elementos > 0 ? azar() % c.Elementos : 0);
        clic.Boton_Raton = azar() % 2 == 0 ? Boton::Izquierdo : Boton::Derecho;
        plataforma.Respuesta = azar() % 3 != 0;
        partida.Ejecuta(c, clic);
    }
    ASSERT_GE(vueltas, 3);
    const auto ruta = prueba::Temporal("volver_partida.txt");
    std::ofstream(ruta) << grabacion.str();
    std::ostringstream out, err;
    const int estado =
        Ejecuta_Sim({"--replay", ruta.string(), "--ticks", std::to_string(partida.Ranuras()),
                     "--quiet", "--state-json", "-"},
                    out, err);
    std::filesystem::remove(ruta);
    ASSERT_EQ(estado, 0) << err.str();
    EXPECT_TRUE(out.str() == Estado_Json(p, &partida));
}

} // namespace
} // namespace brasalia
