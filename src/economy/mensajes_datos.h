#pragma once
// The rows of the message catalogue, before the sender prefixes are put in front.

#include <array>
#include <cstdint>

namespace brasalia {

struct Entrada_Mensaje {
    int16_t Numero;
    char Prefijo; // 'A'..'E', or 0 when the rest is the whole text
    const char* Resto;
};

inline constexpr int Numero_Entradas_Mensajes = 307;
extern const std::array<Entrada_Mensaje, Numero_Entradas_Mensajes> Tabla_Mensajes;

} // namespace brasalia
