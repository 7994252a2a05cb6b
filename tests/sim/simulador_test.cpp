/*
 * Tests the simulator runner's command line by calling Ejecuta_Sim in process with string streams,
 * plus one run of the built binary. Ejecuta captures the exit status and both streams, and Guion
 * writes script text to a temporary file and hands back its path. Bad input must give exit status
 * 2, exactly one line on stderr and nothing on stdout. Good runs are checked through the state
 * JSON they print: catalogue values, the clock, script actions at their times, named state set by
 * --set or a script line, and values at the edges of their ranges. Script size limits, control
 * listing, time parsing and seed determinism are covered too.
 */
#include "sim/simulador.h"

#include "store/planta.h"
#include "temporal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace brasalia {
namespace {

// The result of one in-process run: the exit status and everything written to each stream.
struct Salida {
    int estado;
    std::string stdout_;
    std::string stderr_;
};

// Only TheBinaryExitsTwoOnBadArguments starts a separate process; every other test goes through
// here.
Salida Ejecuta(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int estado = Ejecuta_Sim(args, out, err);
    return {estado, out.str(), err.str()};
}

using prueba::Temporal;

// The ofstream is a temporary, so it is flushed and closed at the end of this statement and the
// file is complete before its path is returned.
std::string Guion(const std::string& nombre, const std::string& texto) {
    const auto ruta = Temporal(nombre);
    std::ofstream(ruta) << texto;
    return ruta.string();
}

TEST(Simulador, BadInputIsOneLineExitTwoAndNothingRuns) {
    // Comment lines still count in the numbering: the backward time '5' sits on the third line, so
    // the message cites :3.
    const std::string retroceso = Guion("retroceso.txt", "10 Menu_para\n# ok\n5 Menu_para\n");
    const std::string desconocido = Guion("desconocido.txt", "\n1 C_Inventado left\n");
    const std::string negativo = Guion("negativo.txt", "-3 Menu_para\n");
    const std::string letras = Guion("letras.txt", "diez Menu_para\n");
    const std::string indice = Guion("indice.txt", "1 Menu_para 3\n");
    const std::string palabra = Guion("palabra.txt", "1 Menu_para sideways\n");
    const std::string sin_cabecera = Guion("sin_cabecera.txt", "1 Menu_para\n");
    const std::string cabecera = Guion("cabecera.txt", "semilla 5\nmodo 1\n1 Menu_para\n");
    // Twenty nines exceed the largest 64-bit unsigned value, 18446744073709551615, so the seed
    // cannot be held.
    const std::string semilla_larga =
        Guion("semilla_larga.txt", "semilla 99999999999999999999\nmodo 1\n");
    // Padded with zeros, this seed is refused just as the same text given to --seed is refused
    // below.
    const std::string semilla_ceros =
        Guion("semilla_ceros.txt", "semilla 00000000000000000000005\nmodo 1\n");
    const std::string hora_mala = Guion("hora_mala.txt", "1:99:99 Menu_para\n");
    // 100,000 hours are 360,000,000 seconds, so one second more is refused; in ticks the same
    // bound is 3,600,000,000.
    const std::string lejos = Guion("lejos.txt", "360000001 Menu_para\n");
    const std::string larga = Guion("larga.txt", "1 Menu_para # " + std::string(5000, 'x') + "\n");
    // The alarm pages run to 33; ValuesAtTheEdgesOfTheirRangesAreTaken shows 33 itself accepted.
    const std::string pagina = Guion("pagina.txt", "0 set Pagina_Alarmas 400\n1 C_Luz\n");
    const std::string curva = Guion("curva.txt", "0 set Variables_Curvas[2] 5000\n");
    // A negative queue count is refused whether it comes from --set or from a script line.
    const std::string cola = Guion("cola.txt", "0 set Cola_Llamadas.cuenta -50\n");
    // The strip's x range ends at 297 exclusive, so x=297 is the first value outside it.
    const std::string tira = Guion("tira.txt", "1 P_Alam_Gene x=297\n");
    const std::string tira_y = Guion("tira_y.txt", "1 P_Alam_Gene x=5 y=-1\n");
    const std::string fila = Guion("fila.txt", "1 List1 0 y=118\n");
    // A folder path is refused as a folder, not reported as an unreadable file.
    const std::string carpeta = Temporal("guiones").string();
    std::filesystem::create_directories(carpeta);
    // Each case pairs its arguments with a fragment that must appear in stderr. The
    // Consigna_Temp_Fuel case expects the message to name 'Ctr_Temp_Fuel.Ajuste', the field that
    // the --set name refers to.
    const struct {
        std::vector<std::string> args;
        std::string mensaje;
    } casos[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--mode", "2"}, "--mode must be 0 or 1"},
        {{"--seconds", "-5"}, "--seconds needs a time"},
        {{"--seconds", "abc"}, "--seconds needs a time"},
        {{"--ticks", "1.5"}, "--ticks needs a time"},
        {{"--seconds", "1", "--ticks", "3"}, "once"},
        {{"--seed"}, "needs a value"},
        {{"--script", "/no/such/file.txt"}, "/no/such/file.txt: cannot read the script"},
        {{"--script", retroceso}, retroceso + ":3: time '5' goes backwards"},
        {{"--script", desconocido}, desconocido + ":2: unknown control 'C_Inventado'"},
        {{"--script", negativo}, negativo + ":1: bad time '-3'"},
        {{"--script", letras}, letras + ":1: bad time 'diez'"},
        {{"--script", indice}, indice + ":1: 'Menu_para' is not an array"},
        {{"--script", palabra}, palabra + ":1: unknown word 'sideways'"},
        {{"--seconds", "."}, "--seconds needs a time"},
        {{"--seconds", "1..2"}, "--seconds needs a time"},
        {{"--seed", "99999999999999999999"}, "--seed must be a whole number"},
        {{"--set", "Variables[1].Valor=1e39"}, "'1e39' does not fit"},
        {{"--set", "Variables[1].Valor=nan"}, "'nan' is not a number"},
        {{"--replay", sin_cabecera}, sin_cabecera + ": a recorded game starts with its seed"},
        {{"--script", cabecera}, cabecera + ":1: 'semilla' belongs to a recorded game"},
        {{"--script", palabra, "--replay", palabra}, "give one --script or --replay"},
        // Values out of their ranges, and a queue count its contents do not hold.
        {{"--set", "Tanque_Fuel=500"}, "--set: 'Tanque_Fuel' is out of its range"},
        {{"--set", "Tanque_Gasoil=-500"}, "--set: 'Tanque_Gasoil' is out of its range"},
        {{"--set", "Molinos[1].Nivel=101"}, "--set: 'Molinos[1].Nivel' is out of its range"},
        {{"--set", "Cola_Llamadas.cuenta=150"}, "'Cola_Llamadas.cuenta' is out of its range"},
        {{"--set", "Cola_Llamadas.cuenta=50"}, "'Cola_Llamadas.cuenta' is out of its range"},
        {{"--set", "Consigna_Temp_Fuel=0"}, "--set: 'Ctr_Temp_Fuel.Ajuste' is out of its range"},
        {{"--set", "Variables[93].Valor=100.5"},
         "--set: 'Variables[93].Valor' is out of its range"},
        {{"--set", "Bombas_Fuel[1].Vibracion=-1"},
         "--set: 'Bombas_Fuel[1].Vibracion' is out of its range"},
        {{"--script", pagina}, pagina + ":1: 'Pagina_Alarmas' is out of its range"},
        {{"--script", curva}, curva + ":1: 'Variables_Curvas[2]' is out of its range"},
        {{"--script", cola}, cola + ":1: 'Cola_Llamadas.cuenta' is out of its range"},
        // Scripts that are no scripts, and lines no script has.
        {{"--script", carpeta}, carpeta + ": is a folder, not a script"},
        {{"--script", larga}, larga + ":1: line over 4096 bytes"},
        // Times and lengths: no minute of 99, no run past 100,000 simulated hours.
        {{"--script", hora_mala}, hora_mala + ":1: bad time '1:99:99'"},
        {{"--script", lejos}, lejos + ":1: time '360000001' is beyond 100,000 simulated hours"},
        {{"--ticks", "3600000001"}, "--ticks 3600000001 is beyond 100,000 simulated hours"},
        {{"--seconds", "360000001"}, "--seconds 360000001 is beyond 100,000 simulated hours"},
        {{"--seconds", "100000:00:01"}, "is beyond 100,000 simulated hours"},
        // A recorded game's seed is read as --seed reads one.
        {{"--replay", semilla_larga}, semilla_larga + ":1: the seed is a whole number"},
        {{"--replay", semilla_ceros}, semilla_ceros + ":1: the seed is a whole number"},
        {{"--seed", "00000000000000000000005"}, "--seed must be a whole number"},
        // A pointer outside the area of a control that reads it.
        {{"--script", tira},
         tira + ":1: x=297 y=0 is outside 'P_Alam_Gene' (x 0..297, y 0..33, the end excluded)"},
        {{"--script", tira_y}, tira_y + ":1: x=5 y=-1 is outside 'P_Alam_Gene'"},
        {{"--script", fila},
         fila + ":1: x=0 y=118 is outside 'List1' (y 0..118, the end excluded)"},
        // The random operator takes a seed and plays alone.
        {{"--monkey", "-1"}, "--monkey must be a whole number"},
        {{"--monkey", "2", "--script", palabra}, "--monkey plays alone"},
    };
    // --state-json - is added to every case, so a run that was wrongly accepted would print its
    // state to stdout; the empty stdout proves that nothing was simulated.
    for (const auto& c : casos) {
        auto args = c.args;
        args.push_back("--state-json");
        args.push_back("-");
        const Salida s = Ejecuta(args);
        EXPECT_EQ(s.estado, 2) << c.mensaje;
        EXPECT_NE(s.stderr_.find(c.mensaje), std::string::npos) << s.stderr_;
        // Exactly one newline, so the refusal is a single line.
        EXPECT_EQ(std::count(s.stderr_.begin(), s.stderr_.end(), '\n'), 1) << s.stderr_;
        EXPECT_TRUE(s.stdout_.empty()) << "nothing simulated: " << c.mensaje;
    }
}

// The random operator: the same seeds play the same game, checked to the end; another
// operator's seed plays another.
TEST(Simulador, TheMonkeyPlaysTheSameGameForTheSameSeedAndChecksEveryValue) {
    // Mode, seed and length are fixed, so only the monkey's seed varies between the runs.
    const auto juega = [](const std::string& mono) {
        return Ejecuta({"--mode", "1", "--seed", "4", "--seconds", "7200", "--monkey", mono,
                        "--state-json", "-"});
    };
    // a and b share monkey seed 9, and c uses 10.
    const Salida a = juega("9"), b = juega("9"), c = juega("10");
    ASSERT_EQ(a.estado, 0) << a.stderr_;
    EXPECT_NE(a.stderr_.find(", 2 stores refilled, 2 checks, every value finite and in its range"),
              std::string::npos)
        << a.stderr_;
    // The count starts right after "monkey: ", which is 8 characters, and stoll stops at the first
    // non-digit.
    const auto clics = std::stoll(a.stderr_.substr(a.stderr_.find("monkey: ") + 8));
    // Over 7200 s, 2000 to 5000 clicks means one every 1.4 to 3.6 seconds.
    EXPECT_GT(clics, 2000) << "a click every two seconds or so";
    EXPECT_LT(clics, 5000);
    EXPECT_EQ(a.stdout_, b.stdout_);
    EXPECT_NE(a.stdout_, c.stdout_);
    // The same run without --monkey must end in another state, so the clicks changed the plant.
    EXPECT_NE(
        a.stdout_,
        Ejecuta({"--mode", "1", "--seed", "4", "--seconds", "7200", "--state-json", "-"}).stdout_)
        << "the operator did act";
}

// Seconds 0 shows the starting state of mode 1 as it is, before any step.
TEST(Simulador, ModeOneStartPrintsTheCatalogueWithItsValues) {
    const Salida s = Ejecuta({"--mode", "1", "--seconds", "0", "--seed", "3", "--state-json", "-"});
    ASSERT_EQ(s.estado, 0) << s.stderr_;
    EXPECT_NE(s.stdout_.find(R"({"n":1,"nombre":"PRESION CALDERIN","valor":12.67})"),
              std::string::npos);
    // The catalogue ends at 117, the same number that ValuesAtTheEdgesOfTheirRangesAreTaken uses
    // as the top curve index.
    EXPECT_NE(s.stdout_.find(R"({"n":117,"nombre":"VIBRACIONES BOMBA FUEL 2","valor":0})"),
              std::string::npos);
    EXPECT_NE(s.stdout_.find(R"("modo_inicio":1)"), std::string::npos);
    EXPECT_NE(s.stdout_.find(R"("cola_llamadas":[350])"), std::string::npos);
    EXPECT_NE(s.stdout_.find(R"("alarmas_activas":[3,39,72,75,111])"), std::string::npos);
    EXPECT_NE(s.stdout_.find(R"("estado":{)"), std::string::npos);
    // Ten steps a second, matching Lee_Tiempo turning "12" into 120.
    EXPECT_NE(s.stdout_.find(R"("Pasos_Por_Segundo":10)"), std::string::npos);
}

TEST(Simulador, AnHourFromZero) {
    const Salida s =
        Ejecuta({"--mode", "0", "--seconds", "3600", "--seed", "3", "--state-json", "-"});
    ASSERT_EQ(s.estado, 0) << s.stderr_;
    // The clock reads exactly 1:00:00 after 3600 s, so in mode 0 it starts from zero.
    EXPECT_NE(s.stdout_.find(R"("reloj":{"horas":1,"minutos":0,"segundos":0})"), std::string::npos);
}

TEST(Simulador, ScriptActionsRunAtTheirTimeThroughTheCommandTable) {
    // Script times count run time, not the plant clock: the clock stays paused at 2 s, yet the
    // click at 5 still runs. The strip is 297 wide for 33 pages, 9 each, and x=100 falls in the
    // twelfth.
    const std::string guion = Guion("pausa.txt", "# pause after 2 s, lamp test at once\n"
                                                 "0:00:02 Menu_para\n"
                                                 "2 C_Luz left\n"
                                                 "5 P_Alam_Gene x=100\n");
    const auto ruta = Temporal("pausa.json");
    // With --quiet and the state written to a file, stdout must stay empty.
    const Salida s = Ejecuta({"--seconds", "10", "--seed", "1", "--script", guion, "--quiet",
                              "--state-json", ruta.string()});
    ASSERT_EQ(s.estado, 0) << s.stderr_;
    EXPECT_TRUE(s.stdout_.empty());
    std::stringstream json;
    json << std::ifstream(ruta).rdbuf();
    EXPECT_NE(json.str().find(R"("segundos":2})"), std::string::npos); // paused at 2 s
    EXPECT_NE(json.str().find(R"("Prueba_Alarmas":5)"), std::string::npos);
    EXPECT_NE(json.str().find(R"("Pagina_Alarmas":12)"), std::string::npos);
}

TEST(Simulador, ScenarioSetUpThroughNamedState) {
    const std::string guion = Guion("ajuste.txt", "0 set Variables[0].Valor 25\n"
                                                  "3 set Pagina_Alarmas 9\n");
    // --set applies before the run starts, while script set lines apply at their own times, here 0
    // s and 3 s.
    const Salida s = Ejecuta({"--seconds", "5", "--seed", "1", "--set", "Reloj.horas=7", "--script",
                              guion, "--quiet", "--state-json", "-"});
    ASSERT_EQ(s.estado, 0) << s.stderr_;
    EXPECT_NE(s.stdout_.find(R"({"n":0,"nombre":"NIVEL DEL CALDERIN","valor":25})"),
              std::string::npos);
    EXPECT_NE(s.stdout_.find(R"("Pagina_Alarmas":9)"), std::string::npos);
    EXPECT_NE(s.stdout_.find(R"("horas":7)"), std::string::npos);

    // Each bad --set runs alone and must be refused before anything is simulated. A minute value
    // of 70000 is refused for size, not for being over 59.
    const struct {
        std::string arg, mensaje;
    } malos[] = {{"Nada=1", "unknown state variable 'Nada'"},
                 {"Variables[200].Valor=1", "index 200 out of range"},
                 {"Reloj.minutos=70000", "does not fit"},
                 {"Reloj=2", "names a record"},
                 {"Reloj.horas=abc", "'abc' is not a number"},
                 {"Reloj.horas", "needs NAME=VALUE"}};
    for (const auto& m : malos) {
        const Salida e = Ejecuta({"--set", m.arg, "--state-json", "-"});
        EXPECT_EQ(e.estado, 2) << m.arg;
        EXPECT_NE(e.stderr_.find(m.mensaje), std::string::npos) << e.stderr_;
        EXPECT_TRUE(e.stdout_.empty());
    }
    // A set line with a path but no value is refused as a script error on its own line.
    const std::string malo = Guion("ajuste_malo.txt", "1 set Variables[0].Valor\n");
    const Salida e = Ejecuta({"--script", malo});
    EXPECT_EQ(e.estado, 2);
    EXPECT_NE(e.stderr_.find(malo + ":1: 'set' takes"), std::string::npos) << e.stderr_;
}

TEST(Simulador, ValuesAtTheEdgesOfTheirRangesAreTaken) {
    // Every value here is exactly at a range bound: page 33, curve variable 117, gas-oil 0, fuel
    // 100 and an empty queue.
    const std::string guion = Guion("rango.txt", "0 set Pagina_Alarmas 33\n"
                                                 "0 set Variables_Curvas[2] 117\n"
                                                 "1 set Tanque_Gasoil 0\n"
                                                 "1 C_Luz\n");
    const Salida s =
        Ejecuta({"--seconds", "2", "--seed", "2", "--script", guion, "--quiet", "--set",
                 "Tanque_Fuel=100", "--set", "Cola_Llamadas.cuenta=0", "--state-json", "-"});
    ASSERT_EQ(s.estado, 0) << s.stderr_;
    EXPECT_NE(s.stdout_.find(R"("Pagina_Alarmas":33)"), std::string::npos);
    // Only index 2 changes; the other curve entries keep the values the run gives them.
    EXPECT_NE(s.stdout_.find(R"("Variables_Curvas":[2,21,117,61,105])"), std::string::npos);
    EXPECT_NE(s.stdout_.find(R"("Tanque_Fuel":100)"), std::string::npos);
    EXPECT_NE(s.stdout_.find(R"("Tanque_Gasoil":0)"), std::string::npos);
}

// A script read past its limit is refused before it costs the memory: 64 MB of short
// lines, made as they are read, never held whole.
TEST(Simulador, AScriptOverSixtyFourMegabytesIsRefused) {
    // A stream that makes its lines on demand. Each refill hands back the same 4096-byte buffer,
    // so the test never holds more than one line however many bytes it feeds.
    struct Comentarios : std::streambuf {
        std::string linea = "# " + std::string(4093, '-') + "\n"; // 4096 bytes
        int64_t quedan;
        explicit Comentarios(int64_t bytes) : quedan(bytes) {}
        int_type underflow() override {
            // The byte budget is spent, so the reader sees end of file.
            if (quedan <= 0) {
                return traits_type::eof();
            }
            // 64 MB is 67,108,864 bytes, which is exactly 16,384 lines of 4096.
            quedan -= static_cast<int64_t>(linea.size());
            setg(linea.data(), linea.data(), linea.data() + linea.size());
            // underflow must return the first character of the new buffer, not advance past it.
            return traits_type::to_int_type(linea[0]);
        }
    };
    // Exactly 64 MB is read, and one line more is refused.
    for (const int64_t bytes : {int64_t{64} << 20, (int64_t{64} << 20) + 4096}) {
        Comentarios fuente(bytes);
        std::istream entrada(&fuente);
        std::vector<Accion_Guion> acciones;
        const auto error = Lee_Guion(entrada, "g.txt", acciones);
        if (bytes > (int64_t{64} << 20)) {
            ASSERT_TRUE(error.has_value());
            EXPECT_EQ(*error, "g.txt: over 64 MB, too big a script");
        } else {
            // This case reads 16,384 lines, all of them comments, and must succeed without any
            // actions.
            EXPECT_FALSE(error.has_value()) << *error;
        }
    }
}

// Two runs with the same mode, seed and length must print identical state.
TEST(Simulador, SameSeedSameRun) {
    const auto a =
        Ejecuta({"--mode", "1", "--seconds", "600", "--seed", "77", "--state-json", "-"});
    const auto b =
        Ejecuta({"--mode", "1", "--seconds", "600", "--seed", "77", "--state-json", "-"});
    EXPECT_EQ(a.stdout_, b.stdout_);
}

TEST(Simulador, ListsItsControls) {
    const Salida s = Ejecuta({"--controls"});
    ASSERT_EQ(s.estado, 0);
    EXPECT_NE(s.stdout_.find("Menu_para\n"), std::string::npos);
    // A control with an index shows its range after the name, and each line ends with its help
    // picture number.
    EXPECT_NE(s.stdout_.find("F_Combustibles.C_B_Fuel 0..1 (help picture 0)\n"), std::string::npos);
    EXPECT_NE(s.stdout_.find("F_Combustibles.C_Mechero 0..23 (help picture 1)\n"),
              std::string::npos);
    EXPECT_NE(s.stdout_.find("C_Luz (help picture 33)\n"), std::string::npos);
}

TEST(Simulador, TimesParse) {
    // Lee_Tiempo returns steps at 10 a second: "2.5" gives 25, "0:01:30" is 90 s and gives 900,
    // and "0:59:59.5" is 3599.5 s and gives 35995.
    EXPECT_EQ(Lee_Tiempo("12"), 120);
    EXPECT_EQ(Lee_Tiempo("2.5"), 25);
    EXPECT_EQ(Lee_Tiempo("0:01:30"), 900);
    EXPECT_EQ(Lee_Tiempo("1:0:0"), 36000);
    EXPECT_EQ(Lee_Tiempo("90:00"), 54000) << "the first field may pass 59";
    EXPECT_EQ(Lee_Tiempo("0:59:59.5"), 35995);
    // Fields after the first must stay within 0..59. Empty fields, an exponent, a sign and four
    // fields are all refused.
    for (const char* malo :
         {"", "-1", "1:", ":5", "1..2", "a", "1:2:3:4", "1e5", "1:99:99", "0:60:00", "1:00:60"}) {
        EXPECT_FALSE(Lee_Tiempo(malo).has_value()) << malo;
    }
}

TEST(Simulador, TheBinaryExitsTwoOnBadArguments) {
    // This runs the built program through the shell, with stderr thrown away.
    const std::string orden = std::string(BRASALIA_SIM) + " --nope 2>/dev/null";
    const int estado = std::system(orden.c_str());
    // std::system returns a wait status, so WEXITSTATUS takes the program's own exit code out of
    // it.
    EXPECT_EQ(WEXITSTATUS(estado), 2);
}

} // namespace
} // namespace brasalia
