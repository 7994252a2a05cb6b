// The water laboratory refilling a low make-up tank through brasalia-sim, as an
// operator would: demineraliser on, off to regenerate, a spent filter washed.

#include "base/nombres.h"
#include "base/numerico.h"
#include "sim/simulador.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace brasalia {
namespace {

struct Resultado {
    int estado;
    std::string json;
    std::string errores;
};

Resultado Escenario(const std::string& segundos) {
    std::ostringstream out, err;
    const int estado =
        Ejecuta_Sim({"--mode", "1", "--seed", "7", "--seconds", segundos, "--script",
                     std::string(BRASALIA_TESTS_DIR) + "/sim/escenarios/laboratorio_reposicion.txt",
                     "--quiet", "--state-json", "-"},
                    out, err);
    return {estado, out.str(), err.str()};
}

std::vector<double> Lista(const std::string& json, const std::string& clave) {
    std::vector<double> numeros;
    const auto inicio = json.find("\"" + clave + "\":[");
    if (inicio == std::string::npos) {
        ADD_FAILURE() << "no list " << clave;
        return numeros;
    }
    std::istringstream lista(json.substr(inicio + clave.size() + 4));
    double n = 0;
    char separador = ',';
    while (separador == ',' && lista >> n) {
        numeros.push_back(n);
        lista >> separador;
    }
    return numeros;
}

// A field of the dump, the n-th of that name (records of an array repeat their names).
double Campo(const std::string& json, const std::string& clave, int n = 0) {
    size_t i = 0;
    for (int k = 0; k <= n; ++k) {
        i = json.find("\"" + clave + "\":", k == 0 ? 0 : i + 1);
        if (i == std::string::npos) {
            ADD_FAILURE() << "no field " << clave << " " << n;
            return 0;
        }
    }
    return std::stod(json.substr(i + clave.size() + 3));
}

// A field of record r of the array `arreglo`.
double Campo_De(const std::string& json, const std::string& arreglo, int r,
                const std::string& clave) {
    const auto i = json.find("\"" + arreglo + "\":[");
    if (i == std::string::npos) {
        ADD_FAILURE() << "no array " << arreglo;
        return 0;
    }
    return Campo(json.substr(i), clave, r);
}

bool Activa(const std::string& json, int alarma) {
    const auto activas = Lista(json, "alarmas_activas");
    return std::find(activas.begin(), activas.end(), alarma) != activas.end();
}

TEST(Escenarios_Laboratorio, TheDemineraliserRefillsALowMakeUpTankThenRegenerates) {
    // Ten minutes of the demineraliser take the make-up tank from 10 % to over 40 %,
    // while the water-steam cycle keeps drawing on it.
    const Resultado marcha = Escenario("599");
    ASSERT_EQ(marcha.estado, 0) << marcha.errores;
    EXPECT_GT(Campo(marcha.json, "Tanque_Reposicion"), 40);
    EXPECT_EQ(Campo(marcha.json, "Desmineralizador_Marcha"), Verdadero);
    EXPECT_TRUE(Activa(marcha.json, alarma::Desmineralizador_Arrancado));
    EXPECT_LT(Campo(marcha.json, "Tanque_Agua_Filtrada"), 60) << "the columns take filtered water";

    // Stopped, the first column drains first while the others wait their turn.
    const Resultado parada = Escenario("605");
    ASSERT_EQ(parada.estado, 0) << parada.errores;
    EXPECT_FALSE(Activa(parada.json, alarma::Desmineralizador_Arrancado));
    EXPECT_EQ(Campo_De(parada.json, "Columnas_Desmineralizador", 0, "Estado"), 2);
    EXPECT_EQ(Campo_De(parada.json, "Columnas_Desmineralizador", 1, "Estado"), 0);
    EXPECT_EQ(Campo_De(parada.json, "Columnas_Desmineralizador", 2, "Estado"), 0);
    EXPECT_EQ(Campo(parada.json, "Regenerando"), Verdadero);

    // The spent filter is washing, and no other may be sent to washing meanwhile.
    const Resultado lavado = Escenario("700");
    ASSERT_EQ(lavado.estado, 0) << lavado.errores;
    EXPECT_EQ(Campo_De(lavado.json, "Filtros_Monovalve", 0, "Estado"), 2);
    EXPECT_EQ(Campo(lavado.json, "Lavando_Monovalve"), Verdadero);
    EXPECT_GT(Campo(lavado.json, "Tanque_Efluentes"), 0);

    // Twenty minutes in: every column is whole again and idle, the notice has shown,
    // the filter is back in service, and the make-up tank, no longer fed, falls.
    const Resultado fin = Escenario("1000");
    ASSERT_EQ(fin.estado, 0) << fin.errores;
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(Campo_De(fin.json, "Columnas_Desmineralizador", c, "Estado"), 0) << c;
        EXPECT_EQ(Campo_De(fin.json, "Columnas_Desmineralizador", c, "Ciclos"),
                  Campo_De(fin.json, "Columnas_Desmineralizador", c, "Ciclos_Max"))
            << c;
    }
    EXPECT_EQ(Campo(fin.json, "Regenerando"), Falso);
    EXPECT_NE(fin.json.find("AVISO FINALIZADA REGENERACION"), std::string::npos);
    EXPECT_EQ(Campo_De(fin.json, "Filtros_Monovalve", 0, "Estado"), 1);
    EXPECT_GT(Campo_De(fin.json, "Filtros_Monovalve", 0, "Ciclos"), 0);
    EXPECT_EQ(Campo(fin.json, "Lavando_Monovalve"), Falso);
    EXPECT_LT(Campo(fin.json, "Tanque_Reposicion"), Campo(parada.json, "Tanque_Reposicion"));
}

} // namespace
} // namespace brasalia
