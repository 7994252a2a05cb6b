#include "sim/simulador.h"

#include "store/planta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace brasalia {
namespace {

struct Salida {
    int estado;
    std::string stdout_;
    std::string stderr_;
};

Salida Ejecuta(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int estado = Ejecuta_Sim(args, out, err);
    return {estado, out.str(), err.str()};
}

// A file of this test run only, so build trees running at once never share one.
std::filesystem::path Temporal(const std::string& nombre) {
    return std::filesystem::temp_directory_path() /
           ("brasalia-" + std::to_string(::getpid()) + "-" + nombre);
}

std::string Guion(const std::string& nombre, const std::string& texto) {
    const auto ruta = Temporal(nombre);
    std::ofstream(ruta) << texto;
    return ruta.string();
}

TEST(Simulador, BadInputIsOneLineExitTwoAndNothingRuns) {
    const std::string retroceso = Guion("retroceso.txt", "10 Menu_para\n# ok\n5 Menu_para\n");
    const std::string desconocido = Guion("desconocido.txt", "\n1 C_Inventado left\n");
    const std::string negativo = Guion("negativo.txt", "-3 Menu_para\n");
    const std::string letras = Guion("letras.txt", "diez Menu_para\n");
    const std::string indice = Guion("indice.txt", "1 Menu_para 3\n");
    const std::string palabra = Guion("palabra.txt", "1 Menu_para sideways\n");
    const std::string sin_cabecera = Guion("sin_cabecera.txt", "1 Menu_para\n");
    const std::string cabecera = Guion("cabecera.txt", "semilla 5\nmodo 1\n1 Menu_para\n");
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
    };
    for (const auto& c : casos) {
        auto args = c.args;
        args.push_back("--state-json");
        args.push_back("-");
        const Salida s = Ejecuta(args);
        EXPECT_EQ(s.estado, 2) << c.mensaje;
        EXPECT_NE(s.stderr_.find(c.mensaje), std::string::npos) << s.stderr_;
        EXPECT_EQ(std::count(s.stderr_.begin(), s.stderr_.end(), '\n'), 1) << s.stderr_;
        EXPECT_TRUE(s.stdout_.empty()) << "nothing simulated: " << c.mensaje;
    }
}

TEST(Simulador, ModeOneStartPrintsTheCatalogueWithItsValues) {
    const Salida s = Ejecuta({"--mode", "1", "--seconds", "0", "--seed", "3", "--state-json", "-"});
    ASSERT_EQ(s.estado, 0) << s.stderr_;
    EXPECT_NE(s.stdout_.find(R"({"n":1,"nombre":"PRESION CALDERIN","valor":12.67})"),
              std::string::npos);
    EXPECT_NE(s.stdout_.find(R"({"n":117,"nombre":"VIBRACIONES BOMBA FUEL 2","valor":0})"),
              std::string::npos);
    EXPECT_NE(s.stdout_.find(R"("modo_inicio":1)"), std::string::npos);
    EXPECT_NE(s.stdout_.find(R"("cola_llamadas":[350])"), std::string::npos);
    EXPECT_NE(s.stdout_.find(R"("alarmas_activas":[3,39,72,75,111])"), std::string::npos);
    EXPECT_NE(s.stdout_.find(R"("estado":{)"), std::string::npos);
    EXPECT_NE(s.stdout_.find(R"("Pasos_Por_Segundo":10)"), std::string::npos);
}

TEST(Simulador, AnHourFromZero) {
    const Salida s =
        Ejecuta({"--mode", "0", "--seconds", "3600", "--seed", "3", "--state-json", "-"});
    ASSERT_EQ(s.estado, 0) << s.stderr_;
    EXPECT_NE(s.stdout_.find(R"("reloj":{"horas":1,"minutos":0,"segundos":0})"), std::string::npos);
}

TEST(Simulador, ScriptActionsRunAtTheirTimeThroughTheCommandTable) {
    const std::string guion = Guion("pausa.txt", "# pause after 2 s, lamp test at once\n"
                                                 "0:00:02 Menu_para\n"
                                                 "2 C_Luz left\n"
                                                 "5 P_Alam_Gene x=100\n");
    const auto ruta = Temporal("pausa.json");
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
    const Salida s = Ejecuta({"--seconds", "5", "--seed", "1", "--set", "Reloj.horas=7", "--script",
                              guion, "--quiet", "--state-json", "-"});
    ASSERT_EQ(s.estado, 0) << s.stderr_;
    EXPECT_NE(s.stdout_.find(R"({"n":0,"nombre":"NIVEL DEL CALDERIN","valor":25})"),
              std::string::npos);
    EXPECT_NE(s.stdout_.find(R"("Pagina_Alarmas":9)"), std::string::npos);
    EXPECT_NE(s.stdout_.find(R"("horas":7)"), std::string::npos);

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
    const std::string malo = Guion("ajuste_malo.txt", "1 set Variables[0].Valor\n");
    const Salida e = Ejecuta({"--script", malo});
    EXPECT_EQ(e.estado, 2);
    EXPECT_NE(e.stderr_.find(malo + ":1: 'set' takes"), std::string::npos) << e.stderr_;
}

TEST(Simulador, ASetValueOutOfItsRangeIsPutBackBeforeItCanIndex) {
    const std::string guion = Guion("rango.txt", "0 set Cola_Llamadas.cuenta -50\n"
                                                 "0 set Pagina_Alarmas 400\n"
                                                 "0 set Variables_Curvas[2] 5000\n"
                                                 "1 C_Luz\n");
    const Salida s = Ejecuta({"--seconds", "20", "--seed", "2", "--script", guion, "--quiet",
                              "--set", "Cola_Llamadas.cuenta=150", "--state-json", "-"});
    ASSERT_EQ(s.estado, 0) << s.stderr_;
    EXPECT_NE(s.stdout_.find(R"("Pagina_Alarmas":33)"), std::string::npos);
    EXPECT_NE(s.stdout_.find(R"("Variables_Curvas":[2,21,117,61,105])"), std::string::npos);
    EXPECT_NE(s.stdout_.find(R"("cola_llamadas":[])"), std::string::npos);
}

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
    EXPECT_NE(s.stdout_.find("F_Combustibles.C_B_Fuel 0..1 (help picture 0)\n"), std::string::npos);
    EXPECT_NE(s.stdout_.find("F_Combustibles.C_Mechero 0..23 (help picture 1)\n"),
              std::string::npos);
    EXPECT_NE(s.stdout_.find("C_Luz (help picture 33)\n"), std::string::npos);
}

TEST(Simulador, TimesParse) {
    EXPECT_EQ(Lee_Tiempo("12"), 120);
    EXPECT_EQ(Lee_Tiempo("2.5"), 25);
    EXPECT_EQ(Lee_Tiempo("0:01:30"), 900);
    EXPECT_EQ(Lee_Tiempo("1:0:0"), 36000);
    for (const char* malo : {"", "-1", "1:", ":5", "1..2", "a", "1:2:3:4", "1e5"}) {
        EXPECT_FALSE(Lee_Tiempo(malo).has_value()) << malo;
    }
}

TEST(Simulador, TheBinaryExitsTwoOnBadArguments) {
    const std::string orden = std::string(BRASALIA_SIM) + " --nope 2>/dev/null";
    const int estado = std::system(orden.c_str());
    EXPECT_EQ(WEXITSTATUS(estado), 2);
}

} // namespace
} // namespace brasalia
