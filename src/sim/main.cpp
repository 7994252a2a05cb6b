/*
 * With "--version" anywhere among the words, prints the version and the data folder found,
 * otherwise passes every argument after the program name to Ejecuta_Sim and exits with its result.
 */
#include "base/datos_programa.h"
#include "sim/simulador.h"

#include <algorithm>
#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> argumentos(argv + 1, argv + argc);
    if (std::find(argumentos.begin(), argumentos.end(), "--version") != argumentos.end()) {
        const auto datos = brasalia::Busca_Datos(brasalia::Carpeta_Programa(argv[0]));
        std::cout << "brasalia-sim " BRASALIA_VERSION "\ndata: "
                  << (datos.carpeta.empty() ? "not found" : datos.carpeta.string()) << "\n";
        return 0;
    }
    return brasalia::Ejecuta_Sim(argumentos, std::cout, std::cerr);
}
