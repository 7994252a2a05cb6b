// A "+/-" click on a controller in automatic says why the setting does not stay, through
// the command's own rule; and a new game does not inherit the last game's reactive
// demand or the mills' running times.

#include "support.h"

#include <gtest/gtest.h>

#include <string>

namespace brasalia::prueba {
namespace {

struct Caso {
    const char* control;
    int16_t indice;
    Automatismo& (*regulador)(Planta&);
};

const Caso Casos[] = {
    {"F_Combustibles.C_Tiro", 0, [](Planta& p) -> Automatismo& { return p.Ctr_Tiro; }},
    {"F_Ventil.C_Tiro", 0, [](Planta& p) -> Automatismo& { return p.Ctr_Tiro; }},
    {"F_Alterna.C_Temp_AT", 0, [](Planta& p) -> Automatismo& { return p.Ctr_Temp_AT; }},
    {"F_Alterna.C_Temp_AE", 0, [](Planta& p) -> Automatismo& { return p.Ctr_Temp_AE; }},
    {"F_Vapor.C_Temp_H2", 0, [](Planta& p) -> Automatismo& { return p.Ctr_Temp_H2; }},
    {"F_Vapor.V_Drena_AP", 1, [](Planta& p) -> Automatismo& { return p.Drenajes_Calentadores[3]; }},
    {"F_Aguas.C_V_Cond", 0, [](Planta& p) -> Automatismo& { return p.Ctr_Condensado; }},
    {"F_Aguas.C_V_Aporta", 0, [](Planta& p) -> Automatismo& { return p.Ctr_Reposicion; }},
    {"F_Aguas.C_V_Ret_Rep", 0, [](Planta& p) -> Automatismo& { return p.Ctr_Retorno; }},
};

std::string Motivo(Juego& j, const char* control, int16_t indice, int16_t teclas,
                   Resultado_Comando* r = nullptr) {
    const Comando* c = Tabla_Comandos::Juego().Busca(control);
    EXPECT_NE(c, nullptr) << control;
    Clic clic;
    clic.Indice = indice;
    clic.Teclas = teclas;
    std::string_view motivo;
    const Resultado_Comando hecho = Ejecuta_Comando(j.p, j.plataforma, *c, clic, &motivo);
    if (r != nullptr) {
        *r = hecho;
    }
    return std::string(motivo);
}

TEST(Regulador_Automatico, MasMenosEnAutomaticoDiceComoPasarAManual) {
    for (const Caso& k : Casos) {
        Juego j(1, 31);
        Automatismo& ctr = k.regulador(j.p);
        ctr.Automatico = Verdadero;
        ctr.Averiado = Falso;
        Resultado_Comando r{};
        EXPECT_EQ(Motivo(j, k.control, k.indice, 0, &r), "EN AUTOMATICO: CTRL+CLIC PARA MANUAL")
            << k.control;
        EXPECT_EQ(r, Resultado_Comando::Ejecutado) << k.control << ": the click still acts";
        EXPECT_EQ(Motivo(j, k.control, k.indice, Tecla_Mayus),
                  "EN AUTOMATICO: CTRL+CLIC PARA MANUAL")
            << k.control;
        // Ctrl alone takes it to manual, and then a click says nothing.
        EXPECT_EQ(Motivo(j, k.control, k.indice, Tecla_Control), "") << k.control;
        EXPECT_EQ(ctr.Automatico, Falso) << k.control;
        EXPECT_EQ(Motivo(j, k.control, k.indice, 0), "") << k.control;
        // Failed in automatic, the click is refused.
        ctr.Automatico = Verdadero;
        ctr.Averiado = Verdadero;
        EXPECT_EQ(Motivo(j, k.control, k.indice, 0, &r), "AUTOMATICO AVERIADO") << k.control;
        EXPECT_EQ(r, Resultado_Comando::Rehusado) << k.control;
    }
}

TEST(Nueva_Partida, NoHeredaReactivaNiTiemposDeMolinos) {
    for (uint8_t modo : {uint8_t{0}, uint8_t{1}}) {
        Juego j(1, 77);
        j.p.Reactiva_Objetivo = 81;
        j.p.Reactiva_Demandada = 21;
        j.p.Molinos[0].Tiempo_Marcha = 539;
        j.p.Molinos[3].Tiempo_Marcha = 269;
        Empezar(j.p, j.plataforma, modo);
        EXPECT_EQ(j.p.Reactiva_Objetivo, 0.0f) << int(modo);
        EXPECT_EQ(j.p.Reactiva_Demandada, 0.0f) << int(modo);
        for (const Molino& m : j.p.Molinos) {
            EXPECT_EQ(m.Tiempo_Marcha, 0.0) << int(modo);
        }
    }
}

// Every menu entry that throws the game away asks first, once the game is under way; a
// "No" keeps the game as it was.
TEST(Nueva_Partida, AbandonarPreguntaPasadosLosPrimerosSegundos) {
    for (const char* entrada :
         {"Empezar_0", "Empezar_1", "M_Carga", "MDisparo", "Menu_Verde", "Menu_Rojo"}) {
        Juego j(1, 5);
        const Comando* c = Tabla_Comandos::Juego().Busca(entrada);
        ASSERT_NE(c, nullptr) << entrada;
        ASSERT_NE(c->Pregunta, nullptr) << entrada;
        EXPECT_EQ(c->Pregunta(j.p, {}), std::nullopt) << entrada << ": just started";
        j.Segundos(10);
        const auto pregunta = c->Pregunta(j.p, {});
        ASSERT_TRUE(pregunta.has_value()) << entrada;
        EXPECT_EQ(pregunta->Texto, "¿ABANDONAR LA PARTIDA EN CURSO?");
        const Reloj_Juego antes = j.p.Reloj;
        EXPECT_EQ(j.Pulsa(entrada, 0, Boton::Izquierdo, 0, false), Resultado_Comando::Cancelado)
            << entrada;
        EXPECT_EQ(j.p.Reloj.segundos, antes.segundos) << entrada << ": the game goes on";
    }
}

} // namespace
} // namespace brasalia::prueba
