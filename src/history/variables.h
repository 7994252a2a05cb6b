#pragma once
// The 118 numbered process variables with their one-second history.

#include "history/estado_variables.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace brasalia {

struct Entrada_Catalogo {
    const char* Nombre;
    float Minimo;
    float Maximo;
    const char* Unidades;
    float Inicio_0; // value at "Empezar desde Cero"
    float Inicio_1; // value at "Empezar Para Acoplar"
};

extern const std::array<Entrada_Catalogo, Numero_Variables> Catalogo_Variables;

struct Planta;

void Inicializa_Variables(Planta& p);
void Borrar_historico(Planta& p);
void Historico_variables(Planta& p);

// Scale of a variable on the trend screen and the gauges.
enum class Escala { Centrada, Hasta_Maximo, Porcentaje };
Escala Escala_Variable(const Variable_Proceso& v);
// The value label: "00.00" then " " and the units, or " %".
std::string Etiqueta_Valor(const Variable_Proceso& v);
// Trend-list item: the name, "..." and the number as "000".
std::string Texto_Item_Curva(int n, std::string_view nombre);

} // namespace brasalia
