#pragma once
// Running brasalia-sim from a test and reading its state dump as JSON.

#include "sim/simulador.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace brasalia {

// What a run gave back: its exit status, its dump and its messages.
struct Resultado {
    int estado = 0;
    std::string texto;   // the dump as written
    std::string errores; // what went to stderr
    nlohmann::json json; // the dump read; null when the run wrote none

    // Process variable n's value.
    double Variable(int n) const { return json.at("variables").at(n).at("valor").get<double>(); }
    // A named state variable of the plant ("Tanque_Fuel", "Reloj", "Equipos_Ceniza").
    const nlohmann::json& Estado(const std::string& nombre) const {
        return json.at("estado").at(nombre);
    }
    // A number of the dump's named state.
    double Numero(const std::string& nombre) const { return Estado(nombre).get<double>(); }
    // The numbers of a list of the dump, such as "alarmas_activas" or "cola_llamadas".
    std::vector<int> Lista(const std::string& clave) const {
        return json.at(clave).get<std::vector<int>>();
    }
    bool Activa(int alarma) const { return Contiene("alarmas_activas", alarma); }
    bool En_Cola(int mensaje) const { return Contiene("cola_llamadas", mensaje); }
    bool Contiene(const std::string& lista, int n) const {
        const auto numeros = Lista(lista);
        return std::find(numeros.begin(), numeros.end(), n) != numeros.end();
    }
};

// A run of the runner with these arguments; the dump is read when one went to stdout.
inline Resultado Corre_Sim(const std::vector<std::string>& argumentos) {
    std::ostringstream out, err;
    Resultado r;
    r.estado = Ejecuta_Sim(argumentos, out, err);
    r.texto = out.str();
    r.errores = err.str();
    if (!r.texto.empty() && r.texto.front() == '{') {
        r.json = nlohmann::json::parse(r.texto);
    }
    return r;
}

// A script of tests/sim/escenarios run quietly, its dump on stdout; `mas` adds arguments.
inline Resultado Escenario(const std::string& guion, const std::string& segundos, int modo,
                           int semilla, std::vector<std::string> mas = {}) {
    std::vector<std::string> argumentos = {
        "--mode",    std::to_string(modo),
        "--seed",    std::to_string(semilla),
        "--seconds", segundos,
        "--script",  std::string(BRASALIA_TESTS_DIR) + "/sim/escenarios/" + guion,
        "--quiet",   "--state-json",
        "-"};
    argumentos.insert(argumentos.end(), mas.begin(), mas.end());
    return Corre_Sim(argumentos);
}

inline bool Contiene(const std::vector<int>& lista, int n) {
    return std::find(lista.begin(), lista.end(), n) != lista.end();
}

} // namespace brasalia
