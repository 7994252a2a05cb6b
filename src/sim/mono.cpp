/*
 * Draws one random operator move. It first draws a wait of 1 to 40 slots, then picks a table entry
 * by modulo of the table size; an entry that Evita names returns that wait with no command.
 * Otherwise it draws, in this fixed order, the index, the button, the modifier mask (nonzero at
 * most one draw in eight), x below 300, y below 120, and Yes two draws in three, so a seed always
 * gives the same sequence.
 */
#include "sim/mono.h"

namespace brasalia {

namespace {

bool Evita(const Comando& c) {
    return c.Nombre == "Empezar_0" || c.Nombre == "Empezar_1" || c.Nombre == "Menu_Verde" ||
           c.Nombre == "Menu_Rojo" || c.Nombre == "C_Ayuda" || c.Nombre == "Menu_para" ||
           c.Nombre.starts_with("M_") || c.Nombre == "MDisparo";
}

} // namespace

Jugada_Mono Mono::Siguiente(std::span<const Comando> comandos) {
    Jugada_Mono j;
    j.espera = std::uniform_int_distribution<int64_t>(1, 40)(azar_);
    const Comando& c = comandos[azar_() % comandos.size()];
    if (Evita(c)) {
        return j;
    }
    j.comando = &c;
    j.clic.Indice = static_cast<int16_t>(c.Elementos > 0 ? azar_() % c.Elementos : 0);
    j.clic.Boton_Raton = azar_() % 2 == 0 ? Boton::Izquierdo : Boton::Derecho;
    j.clic.Teclas = static_cast<int16_t>(azar_() % 8 == 0 ? azar_() % 8 : 0);
    j.clic.X = static_cast<float>(azar_() % 300);
    j.clic.Y = static_cast<float>(azar_() % 120);
    j.respuesta = azar_() % 3 != 0;
    return j;
}

} // namespace brasalia
