/*
 * Loads the process variables from the catalogue, keeps their one-second history and formats their
 * labels and trend-list items. Inicializa_Variables copies each catalogue row with the start value
 * for the current mode, then clears the histories. Historico_variables is the per-second step that
 * appends every value, plus the three ash-vacuum readings, to their own histories.
 */
#include "history/variables.h"

#include "base/nombres.h"
#include "base/numerico.h"
#include "store/planta.h"

#include <algorithm>

namespace brasalia {

void Inicializa_Variables(Planta& p) {
    for (int n = 0; n < Numero_Variables; ++n) {
        const auto& c = Catalogo_Variables[n];
        auto& v = p.Variables[n];
        // Modo_Inicio 0 takes Inicio_0; any other mode takes Inicio_1.
        v.Valor = p.Modo_Inicio == 0 ? c.Inicio_0 : c.Inicio_1;
        v.Nombre = c.Nombre;
        v.Minimo = c.Minimo;
        v.Maximo = c.Maximo;
        v.Unidades = c.Unidades;
    }
    // The trend lists are filled from the catalogue by the screen itself; the flag
    // only records that it happened once in this run.
    p.Listas_Curvas_Llenas = Verdadero;
    Borrar_historico(p);
}

void Borrar_historico(Planta& p) {
    for (auto& v : p.Variables) {
        v.Historico.Llena(0.0f);
    }
}

void Historico_variables(Planta& p) {
    for (auto& v : p.Variables) {
        v.Historico.Agrega(v.Valor);
    }
    for (int i = 0; i < 3; ++i) {
        // Takes Vacio_Extractor_Ceniza_1 and the two variables numbered right after it, in that
        // order.
        p.Historico_Vacio[i].Agrega(p.Variables[var::Vacio_Extractor_Ceniza_1 + i].Valor);
    }
}

Escala Escala_Variable(const Variable_Proceso& v) {
    // Minimo is tested first, so a variable with both bounds non-zero is drawn centred.
    if (v.Minimo != 0) {
        return Escala::Centrada;
    }
    if (v.Maximo != 0) {
        return Escala::Hasta_Maximo;
    }
    return Escala::Porcentaje;
}

std::string Etiqueta_Valor(const Variable_Proceso& v) {
    std::string s = Formato(v.Valor, "00.00");
    if (v.Unidades.empty()) {
        s += " %";
    } else {
        s += ' ';
        s += v.Unidades;
    }
    return s;
}

std::string Texto_Item_Curva(int n, std::string_view nombre) {
    std::string s(nombre);
    s += "...";
    s += Formato(n, "000");
    return s;
}

} // namespace brasalia
