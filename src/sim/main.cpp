#include "sim/simulador.h"

#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> argumentos(argv + 1, argv + argc);
    return brasalia::Ejecuta_Sim(argumentos, std::cout, std::cerr);
}
