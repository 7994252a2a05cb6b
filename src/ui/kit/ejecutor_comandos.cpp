/*
 * Resolves a control name through the game's command table and turns a failed lookup into
 * Control_Desconocido carrying the table's own error text.
 */
#include "ui/kit/ejecutor_comandos.h"

#include "juego/comandos.h"

#include <string>

namespace brasalia::ui {

const Comando& Ejecutor_Comandos::Resuelve(std::string_view nombre) {
    std::string error;
    const Comando* comando = Tabla_Comandos::Juego().Busca(nombre, &error);
    if (comando == nullptr) {
        throw Control_Desconocido(error);
    }
    return *comando;
}

} // namespace brasalia::ui
