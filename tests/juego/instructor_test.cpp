// The instructor's run controls: a second stepped while paused, and the speed, both
// commands of the table acting on the game around the plant.

#include "support.h"

#include "store/archivo/archivo.h"
#include "temporal.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace brasalia {
namespace {

using prueba::Juego;

Resultado_Comando Orden(Juego& j, std::string_view nombre, int16_t indice = 0,
                        std::string_view* motivo = nullptr) {
    Clic clic;
    clic.Indice = indice;
    return j.sim.Juego().Ejecuta(*Tabla_Comandos::Juego().Busca(nombre), clic, motivo);
}

int64_t Segundos_Reloj(const Planta& p) {
    return (int64_t{p.Reloj.horas} * 60 + p.Reloj.minutos) * 60 + p.Reloj.segundos;
}

// Paused in mid-second, a step runs the ten slots of one second, the one-second work
// once, and the game is paused again; the plant is the one a straight second gives.
TEST(Instructor, AStepWhilePausedRunsExactlyOneSecond) {
    Juego a(1, 77);
    Juego b(1, 77);
    a.sim.Avanza(123); // mid-second: the step must not depend on the slot's phase
    b.sim.Avanza(123);
    ASSERT_EQ(Orden(a, "Menu_para"), Resultado_Comando::Ejecutado);
    a.sim.Avanza(40); // paused: nothing moves
    const int64_t antes = Segundos_Reloj(a.p);
    ASSERT_EQ(antes, Segundos_Reloj(b.p));

    ASSERT_EQ(Orden(a, "Avanzar_Segundo"), Resultado_Comando::Ejecutado);
    a.sim.Avanza(35);
    b.sim.Avanza(10);
    EXPECT_EQ(Segundos_Reloj(a.p), antes + 1);
    EXPECT_NE(a.p.Menu_para_Marcado, 0) << "still paused";
    EXPECT_EQ(a.p.Transcurrir_Activo, 0);
    EXPECT_EQ(a.sim.Juego().Ranuras_De_Paso(), 0);
    for (int n = 0; n < Numero_Variables; ++n) {
        EXPECT_EQ(a.p.Variables[n].Valor, b.p.Variables[n].Valor) << a.p.Variables[n].Nombre;
    }

    // Two presses, two seconds.
    ASSERT_EQ(Orden(a, "Avanzar_Segundo"), Resultado_Comando::Ejecutado);
    ASSERT_EQ(Orden(a, "Avanzar_Segundo"), Resultado_Comando::Ejecutado);
    a.sim.Avanza(100);
    EXPECT_EQ(Segundos_Reloj(a.p), antes + 3);
}

// A running game, a game behind the end-of-game box or a trip under analysis is not
// stepped; the click is refused with its reason and changes nothing.
TEST(Instructor, AStepIsRefusedUnlessPaused) {
    Juego j(1, 5);
    j.sim.Avanza(50);
    std::string_view motivo;
    EXPECT_EQ(Orden(j, "Avanzar_Segundo", 0, &motivo), Resultado_Comando::Rehusado);
    EXPECT_EQ(motivo, "SOLO EN PAUSA");
    EXPECT_EQ(j.sim.Juego().Ranuras_De_Paso(), 0);

    ASSERT_EQ(Orden(j, "Menu_para"), Resultado_Comando::Ejecutado);
    j.p.Analizando_Disparo = Verdadero;
    EXPECT_EQ(Orden(j, "Avanzar_Segundo"), Resultado_Comando::Rehusado);
    j.p.Analizando_Disparo = Falso;
    EXPECT_EQ(Orden(j, "Avanzar_Segundo"), Resultado_Comando::Ejecutado);
}

// The speed's four steps; anything else is a bad index and leaves the speed alone. The
// plant does not know the speed: it only sets how many slots a window event runs.
TEST(Instructor, TheSpeedTakesItsFourFactors) {
    Juego j(0, 3);
    const std::vector<uint8_t> antes = Graba_Bytes(j.p);
    for (int16_t i = 0; i < 4; ++i) {
        ASSERT_EQ(Orden(j, "Velocidad", i), Resultado_Comando::Ejecutado);
        EXPECT_EQ(j.sim.Juego().Indice_Velocidad(), i);
        constexpr std::array factores{1, 2, 5, 10};
        EXPECT_EQ(j.sim.Juego().Ranuras_Por_Evento(), factores[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(Orden(j, "Velocidad", 4), Resultado_Comando::Indice_Invalido);
    EXPECT_EQ(Orden(j, "Velocidad", -1), Resultado_Comando::Indice_Invalido);
    EXPECT_EQ(j.sim.Juego().Ranuras_Por_Evento(), 10);
    EXPECT_EQ(Graba_Bytes(j.p), antes);
}

// Both go into the game's record and replay: a step is part of the game.
TEST(Instructor, StepsAndSpeedAreRecordedAndReplayed) {
    Juego j(1, 31);
    std::ostringstream grabacion;
    j.sim.Juego().Graba_En(&grabacion);
    grabacion << "semilla 31\nmodo 1\n";
    j.sim.Avanza(57);
    Orden(j, "Velocidad", 2);
    Orden(j, "Menu_para");
    j.sim.Avanza(13);
    Orden(j, "Avanzar_Segundo");
    j.sim.Avanza(44);
    Orden(j, "Avanzar_Segundo");
    j.sim.Avanza(3);
    const std::string texto = grabacion.str();
    EXPECT_NE(texto.find("5.7 Velocidad 2 left\n"), std::string::npos) << texto;
    EXPECT_NE(texto.find("7.0 Avanzar_Segundo left\n"), std::string::npos) << texto;

    const auto ruta = prueba::Temporal("instructor.txt");
    std::ofstream(ruta) << texto;
    std::ostringstream out, err;
    ASSERT_EQ(Ejecuta_Sim({"--replay", ruta.string(), "--ticks",
                           std::to_string(j.sim.Juego().Ranuras()), "--quiet", "--state-json", "-"},
                          out, err),
              0)
        << err.str();
    std::filesystem::remove(ruta);
    EXPECT_TRUE(out.str() == Estado_Json(j.p, &j.sim.Juego()));
}

} // namespace
} // namespace brasalia
