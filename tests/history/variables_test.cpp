/*
 * Checks the process-variable catalogue and its per-second history: names, units and scale class
 * of chosen entries, value labels, the start values of each mode, and how samples shift in.
 * Sampling is stepped by calling Historico_variables directly or through Segundos, which samples
 * only while the game runs.
 */
#include "support.h"

#include <gtest/gtest.h>

namespace brasalia {
namespace {

using prueba::Juego;

TEST(Variables, CatalogueNamesAndScales) {
    Juego j;
    const auto& v = j.p.Variables;
    EXPECT_EQ(v[0].Nombre, "NIVEL DEL CALDERIN");
    EXPECT_EQ(v[117].Nombre, "VIBRACIONES BOMBA FUEL 2");
    EXPECT_EQ(v[16].Unidades, "º");
    EXPECT_FLOAT_EQ(v[63].Maximo, 5.5f);
    EXPECT_EQ(Escala_Variable(v[22]), Escala::Centrada);
    EXPECT_EQ(Escala_Variable(v[3]), Escala::Hasta_Maximo);
    EXPECT_EQ(Escala_Variable(v[0]), Escala::Porcentaje);
    EXPECT_EQ(Texto_Item_Curva(0, v[0].Nombre), "NIVEL DEL CALDERIN...000");
}

TEST(Variables, ValueLabels) {
    Variable_Proceso v;
    v.Valor = 5.5f;
    // With no units set, the label shows %, two decimals and a whole part padded to two digits,
    // while 123.456 rounds to 123.46.
    EXPECT_EQ(Etiqueta_Valor(v), "05.50 %");
    v.Unidades = "MW";
    v.Valor = 123.456f;
    EXPECT_EQ(Etiqueta_Valor(v), "123.46 MW");
}

TEST(Variables, StartValuesOfBothModes) {
    const struct {
        int n;
        float cero, acoplar;
    } casos[] = {{0, 0, 45},   {1, 0, 12.67f}, {2, 0, 100},      {16, 16, 90},
                 {21, 0, 40},  {23, 0, 50},    {33, 0, 100},     {47, 0, 100},
                 {50, 22, 22}, {52, 25, 25},   {54, 40, 40},     {58, 25, 36},
                 {61, 0, 45},  {64, 12, 36},   {74, 12, 53.22f}, {117, 0, 0}};
    // Modes 0 and 1 load different start values, though entries 50, 52 and 54 start equal in both.
    Juego cero(0), acoplar(1);
    for (const auto& c : casos) {
        EXPECT_FLOAT_EQ(cero.p.Variables[c.n].Valor, c.cero) << c.n;
        EXPECT_FLOAT_EQ(acoplar.p.Variables[c.n].Valor, c.acoplar) << c.n;
    }
    EXPECT_EQ(cero.p.Variables_Curvas, (std::array<int16_t, 5>{2, 21, 23, 61, 105}));
    EXPECT_EQ(acoplar.p.Variables_Curvas, (std::array<int16_t, 5>{1, 71, 111, 47, 22}));
}

TEST(Variables, HistoryShiftsOncePerSecondNewestLast) {
    Juego j;
    for (int k = 1; k <= Muestras_Historico; ++k) {
        // History is indexed from 1 to Muestras_Historico, and a new game holds zeros.
        EXPECT_EQ(j.p.Variables[2].Historico[k], 0.0f);
    }
    for (int s = 1; s <= 3; ++s) {
        j.p.Variables[2].Valor = static_cast<float>(s);
        j.p.Variables[81].Valor = static_cast<float>(10 * s);
        // Each call shifts the history one place toward index 1 and writes the current value at
        // index 100.
        Historico_variables(j.p);
    }
    const auto& h = j.p.Variables[2].Historico;
    EXPECT_EQ(h[100], 3.0f);
    EXPECT_EQ(h[99], 2.0f);
    EXPECT_EQ(h[98], 1.0f);
    EXPECT_EQ(h[97], 0.0f);
    // Variable 81's samples also land in Historico_Vacio[1], with the newest, 30, at 100.
    EXPECT_EQ(j.p.Historico_Vacio[1][100], 30.0f);
    EXPECT_EQ(j.p.Historico_Vacio[1][98], 10.0f);
}

TEST(Variables, ALongRunKeepsTheHundredNewestSamplesInTimeOrder) {
    Juego j(0);
    for (int s = 1; s <= 250; ++s) {
        j.p.Variables[5].Valor = static_cast<float>(s);
        Historico_variables(j.p);
    }
    const auto& h = j.p.Variables[5].Historico;
    for (int k = 1; k <= Muestras_Historico; ++k) {
        // After 250 samples only the last 100 remain: slot k holds sample 150 + k, so slot 1 is
        // 151 and slot 100 is 250.
        EXPECT_EQ(h[static_cast<size_t>(k)], static_cast<float>(150 + k)) << k;
    }
}

TEST(Variables, SamplingStopsWhilePausedAndRestartClearsIt) {
    Juego j(1);
    j.Segundos(2);
    j.Pulsa("Menu_para");
    const auto antes = j.p.Variables[2].Historico;
    j.p.Variables[2].Valor = 9;
    j.Segundos(5);
    // While paused, five seconds pass without a sample, even with a new value set.
    EXPECT_EQ(j.p.Variables[2].Historico, antes);
    j.Pulsa("Empezar_0");
    // Empezar_0 starts over and clears both the variable's history and Historico_Vacio.
    EXPECT_EQ(j.p.Variables[2].Historico[100], 0.0f);
    EXPECT_EQ(j.p.Historico_Vacio[0][100], 0.0f);
}

} // namespace
} // namespace brasalia
