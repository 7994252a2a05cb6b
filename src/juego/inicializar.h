#pragma once

namespace brasalia {

struct Planta;
class Plataforma;

// Puts the whole plant into the state of a new game in Modo_Inicio.
void Inicializar(Planta& p, Plataforma& plataforma);

} // namespace brasalia
