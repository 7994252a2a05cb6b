#pragma once
// Reading a brasalia-sim state dump in the scenario tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace brasalia {

// What a run gave back: its exit status, its dump and its messages.
struct Resultado {
    int estado;
    std::string json;
    std::string errores;
};

// The numbers of a list of the dump, such as "alarmas_activas".
inline std::vector<int> Lista(const std::string& json, const std::string& clave) {
    std::vector<int> numeros;
    const auto inicio = json.find("\"" + clave + "\":[");
    if (inicio == std::string::npos) {
        ADD_FAILURE() << "no list " << clave;
        return numeros;
    }
    std::istringstream lista(json.substr(inicio + clave.size() + 4));
    int n = 0;
    char separador = ',';
    while (separador == ',' && lista >> n) {
        numeros.push_back(n);
        lista >> separador;
    }
    return numeros;
}

inline bool Contiene(const std::vector<int>& lista, int n) {
    return std::find(lista.begin(), lista.end(), n) != lista.end();
}

// The value after the first "clave": from position `desde` on.
inline double Numero(const std::string& json, const std::string& clave, size_t desde = 0) {
    const auto i = json.find("\"" + clave + "\":", desde);
    if (i == std::string::npos) {
        ADD_FAILURE() << "no value " << clave;
        return 0;
    }
    return std::stod(json.substr(i + clave.size() + 3));
}

} // namespace brasalia
