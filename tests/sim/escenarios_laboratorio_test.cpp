// The water laboratory refilling a low make-up tank through brasalia-sim, as an
// operator would: demineraliser on, off to regenerate, a spent filter washed.

#include "base/nombres.h"
#include "base/numerico.h"
#include "escenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace brasalia {
namespace {

Resultado Escenario(const std::string& segundos) {
    return brasalia::Escenario("laboratorio_reposicion.txt", segundos, 1, 7);
}

// A field of record r of the array `arreglo` of the plant's state.
double Campo_De(const Resultado& j, const std::string& arreglo, int r, const std::string& clave) {
    return j.Estado(arreglo).at(r).at(clave).get<double>();
}

// Whether a line of the alarm history holds the text.
bool En_Historial(const Resultado& j, const std::string& texto) {
    for (const auto& linea : j.json.at("historial_alarmas")) {
        if (linea.get<std::string>().find(texto) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(Escenarios_Laboratorio, TheDemineraliserRefillsALowMakeUpTankThenRegenerates) {
    // Ten minutes of the demineraliser take the make-up tank from 10 % to over 40 %,
    // while the water-steam cycle keeps drawing on it.
    const Resultado marcha = Escenario("599");
    ASSERT_EQ(marcha.estado, 0) << marcha.errores;
    EXPECT_GT(marcha.Numero("Tanque_Reposicion"), 40);
    EXPECT_EQ(marcha.Numero("Desmineralizador_Marcha"), Verdadero);
    EXPECT_TRUE(marcha.Activa(alarma::Desmineralizador_Arrancado));
    EXPECT_LT(marcha.Numero("Tanque_Agua_Filtrada"), 60) << "the columns take filtered water";

    // Stopped, the first column drains first while the others wait their turn.
    const Resultado parada = Escenario("605");
    ASSERT_EQ(parada.estado, 0) << parada.errores;
    EXPECT_FALSE(parada.Activa(alarma::Desmineralizador_Arrancado));
    EXPECT_EQ(Campo_De(parada, "Columnas_Desmineralizador", 0, "Estado"), 2);
    EXPECT_EQ(Campo_De(parada, "Columnas_Desmineralizador", 1, "Estado"), 0);
    EXPECT_EQ(Campo_De(parada, "Columnas_Desmineralizador", 2, "Estado"), 0);
    EXPECT_EQ(parada.Numero("Regenerando"), Verdadero);

    // The spent filter is washing, and no other may be sent to washing meanwhile.
    const Resultado lavado = Escenario("700");
    ASSERT_EQ(lavado.estado, 0) << lavado.errores;
    EXPECT_EQ(Campo_De(lavado, "Filtros_Monovalve", 0, "Estado"), 2);
    EXPECT_EQ(lavado.Numero("Lavando_Monovalve"), Verdadero);
    EXPECT_GT(lavado.Numero("Tanque_Efluentes"), 0);

    // Twenty minutes in: every column is whole again and idle, the notice has shown,
    // the filter is back in service, and the make-up tank, no longer fed, falls.
    const Resultado fin = Escenario("1000");
    ASSERT_EQ(fin.estado, 0) << fin.errores;
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(Campo_De(fin, "Columnas_Desmineralizador", c, "Estado"), 0) << c;
        EXPECT_EQ(Campo_De(fin, "Columnas_Desmineralizador", c, "Ciclos"),
                  Campo_De(fin, "Columnas_Desmineralizador", c, "Ciclos_Max"))
            << c;
    }
    EXPECT_EQ(fin.Numero("Regenerando"), Falso);
    EXPECT_TRUE(En_Historial(fin, "AVISO FINALIZADA REGENERACION"));
    EXPECT_EQ(Campo_De(fin, "Filtros_Monovalve", 0, "Estado"), 1);
    EXPECT_GT(Campo_De(fin, "Filtros_Monovalve", 0, "Ciclos"), 0);
    EXPECT_EQ(fin.Numero("Lavando_Monovalve"), Falso);
    EXPECT_LT(fin.Numero("Tanque_Reposicion"), parada.Numero("Tanque_Reposicion"));
}

} // namespace
} // namespace brasalia
