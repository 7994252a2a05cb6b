/*
 * Holds the trend screen's control handlers and the setup and clean-up of the "variables" area.
 * Items_Lista_Curvas builds the two variable lists once from the catalogue. List1_Click reads the
 * catalogue number back out of the item text, so it works the same whichever list is shown. Inicio
 * sets the screen's defaults phase by phase. Sanea brings loaded values back into their ranges.
 * Registro_De ties the start phases, the once-a-second history step, the click commands and the
 * clean-up into one area record.
 */
#include "history/curvas.h"

#include "base/nombres.h"
#include "base/numerico.h"
#include "history/variables.h"
#include "store/planta.h"

#include <algorithm>
#include <cmath>

namespace brasalia {

// Both lists are built on the first call and kept for the rest of the run. Any value of lista
// other than Lista_Alfabetica gets the numeric list.
const std::vector<std::string>& Items_Lista_Curvas(int lista) {
    static const std::vector<std::string> numerica = [] {
        std::vector<std::string> items;
        for (int n = 0; n < Numero_Variables; ++n) {
            items.push_back(Texto_Item_Curva(n, Catalogo_Variables[n].Nombre));
        }
        return items;
    }();
    static const std::vector<std::string> alfabetica = [] {
        // The sort compares the whole "NAME...NNN" text, so it orders by name and, for equal
        // names, by number. Row k of this list is therefore not variable k.
        std::vector<std::string> items = numerica;
        std::sort(items.begin(), items.end());
        return items;
    }();
    return lista == Lista_Alfabetica ? alfabetica : numerica;
}

// Centred scale: v = -100 gives 135, v = 0 gives 72, v = 100 gives 9. Up-to-maximum scale: v = 0
// gives 148, v = Maximo gives 21. Escala_Variable picks that scale only when Maximo is non-zero,
// so the division never meets zero.
float Y_Curva(const Variable_Proceso& variable, float v) {
    switch (Escala_Variable(variable)) {
    case Escala::Centrada:
        return 72.0f - 0.63f * v;
    case Escala::Hasta_Maximo:
        return 148.0f - 127.0f * v / variable.Maximo;
    case Escala::Porcentaje:
        break;
    }
    // Percent scale: v = 0 gives 148 and v = 100 gives 21, the same span as the up-to-maximum
    // case.
    return 148.0f - 1.27f * v;
}

// A slot outside 0..4 is ignored and the selection stays as it was.
void Option_Variable_Click(Planta& p, int ranura) {
    if (ranura >= 0 && ranura < Numero_Curvas) {
        p.Curva_Seleccionada = static_cast<uint8_t>(ranura);
    }
}

// Nothing changes for a row outside the list, or when the selected slot is out of range (possible
// after a load, until Sanea clamps it).
void List1_Click(Planta& p, int lista, int fila) {
    const auto& items = Items_Lista_Curvas(lista);
    if (fila < 0 || fila >= static_cast<int>(items.size()) ||
        p.Curva_Seleccionada >= Numero_Curvas) {
        return;
    }
    // The catalogue number is the item's last three characters.
    const std::string& t = items[static_cast<size_t>(fila)];
    // The number is parsed from the text rather than taken from the row, so both lists give the
    // right variable: an item "NAME...047" puts 47 in the slot.
    p.Variables_Curvas[p.Curva_Seleccionada] =
        static_cast<int16_t>(std::stoi(t.substr(t.size() - 3)));
}

// opcion 1 picks the alphabetical list and any other value the numeric one. The visible list and
// the order flag are set together so they stay in step.
void Option_Orden_Click(Planta& p, int opcion) {
    const bool alfabetico = opcion == 1;
    p.Lista_Curvas_Visible = alfabetico ? Lista_Alfabetica : Lista_Numerica;
    p.Orden_Alfabetico = Booleano(alfabetico);
}

void Check_Lineas_Click(Planta& p) {
    // Any non-zero value counts as on, so a toggle always lands on 0 or on Booleano(true).
    p.Mostrar_Lineas = Booleano(p.Mostrar_Lineas == 0);
}

void Check_Barras_Click(Planta& p) {
    p.Mostrar_Barras = Booleano(p.Mostrar_Barras == 0);
}

namespace {

// Each start phase sets only its own part of the state. Phases not named here leave the area
// untouched.
void Inicio(Planta& p, Fase_Inicio fase) {
    switch (fase) {
    case Fase_Inicio::Transitorios:
        // Clears the second history of the three ash-vacuum traces, which Historico_variables
        // fills.
        for (auto& traza : p.Historico_Vacio) {
            traza.Llena(0.0f);
        }
        break;
    case Fase_Inicio::Variables:
        Inicializa_Variables(p);
        break;
    case Fase_Inicio::Gastos:
        p.Curva_Seleccionada = 0;
        p.Lista_Curvas_Visible = Lista_Alfabetica;
        p.Orden_Alfabetico = Verdadero;
        p.Mostrar_Barras = Verdadero;
        p.Mostrar_Lineas = Verdadero;
        break;
    case Fase_Inicio::Segun_Modo: {
        // Modo_Inicio 1 gets one set of five catalogue numbers; any other mode gets the other set.
        const bool acoplar = p.Modo_Inicio == 1;
        p.Variables_Curvas = acoplar ? std::array<int16_t, 5>{1, 71, 111, 47, 22}
                                     : std::array<int16_t, 5>{2, 21, 23, 61, 105};
        break;
    }
    default:
        break;
    }
}

// The once-a-second step: each tick appends every variable's value to its history.
constexpr Paso Pasos_Segundo[] = {
    {"historico", Historico_variables},
};

constexpr Comando Comandos[] = {
    {"F_Curvas", "Option_Variable", Numero_Curvas, Sin_Ayuda,
     [](Planta& p, Plataforma&, const Clic& c) { Option_Variable_Click(p, c.Indice); }},
    // y is the row picked, one per variable.
    {"F_Curvas",
     "List1",
     2,
     Sin_Ayuda,
     [](Planta& p, Plataforma&, const Clic& c) {
         // The click's Y is rounded to the nearest row, so 3.6 picks row 4 and 3.4 row 3.
         List1_Click(p, c.Indice, static_cast<int>(std::lround(c.Y)));
     },
     nullptr,
     nullptr,
     nullptr,
     {0, Numero_Variables}},
    {"F_Curvas", "Option_Orden", 2, Sin_Ayuda,
     [](Planta& p, Plataforma&, const Clic& c) { Option_Orden_Click(p, c.Indice); }},
    {"F_Curvas", "Check_Lineas", 0, Sin_Ayuda,
     [](Planta& p, Plataforma&, const Clic&) { Check_Lineas_Click(p); }},
    {"F_Curvas", "Check_Barras", 0, Sin_Ayuda,
     [](Planta& p, Plataforma&, const Clic&) { Check_Barras_Click(p); }},
};

} // namespace

// The process variables and the trend screen share one state.
namespace {

// The process variables that are levels, feeder and pump speeds or the draught, on
// their percent scale. Left out, as the plant takes them past 100 for a while: the
// vibration readings (a unit stopped by an overheated motor reads just past 100 for
// its last tick), the auxiliary cooling tank (its make-up overfills it until the next
// tick's overflow) and the boiler temperature (a trip's record, taken within the tick,
// holds it before it is clamped).
struct Rango_Variable {
    int variable;
    float minimo;
    float maximo;
};
// Sanea clamps these variables to their ranges when a game is loaded. The condenser vacuum alone
// may go negative, down to -100.
constexpr Rango_Variable Rangos_Variables[] = {
    {var::Nivel_Calderin, 0, 100},
    {var::Nivel_Molino_A, 0, 100},
    {var::Nivel_Molino_B, 0, 100},
    {var::Nivel_Molino_C, 0, 100},
    {var::Nivel_Molino_D, 0, 100},
    {var::Velocidad_Alimentador_A, 0, 100},
    {var::Velocidad_Alimentador_B, 0, 100},
    {var::Velocidad_Alimentador_C, 0, 100},
    {var::Velocidad_Alimentador_D, 0, 100},
    {var::Nivel_Condensador, 0, 100},
    {var::Vacio_Condensador, -100, 100},
    {var::Nivel_Desgasificador, 0, 100},
    {var::Velocidad_Bomba_Agua_Aliment_1, 0, 100},
    {var::Velocidad_Bomba_Agua_Aliment_2, 0, 100},
    {var::Nivel_Calentador_Bp_1, 0, 100},
    {var::Nivel_Calentador_Bp_2, 0, 100},
    {var::Nivel_Calentador_Ap_1, 0, 100},
    {var::Nivel_Calentador_Ap_2, 0, 100},
    {var::Nivel_Tanque_Agua_Estator, 0, 100},
    {var::Tiro_Hogar, 0, 100},
    {var::Nivel_Silo_Cenizas, 0, 100},
    {var::Nivel_Tolva_Carbon_A, 0, 100},
    {var::Nivel_Tolva_Carbon_B, 0, 100},
    {var::Nivel_Tolva_Carbon_C, 0, 100},
    {var::Nivel_Tolva_Carbon_D, 0, 100},
    {var::Nivel_Pila_Carbon, 0, 100},
    {var::Nivel_Escoria_Cenicero, 0, 100},
    {var::Nivel_Escoria_Silo_1, 0, 100},
    {var::Nivel_Escoria_Silo_2, 0, 100},
    {var::Nivel_Tanque_Reposicion, 0, 100},
    {var::Nivel_Tanque_Fuel, 0, 100},
    {var::Nivel_Tanque_Gasoil, 0, 100},
    {var::Botellas_Hidrogeno, 0, 100},
    {var::Nivel_Tanque_Agua_Dulce, 0, 100},
    {var::Nivel_Tanque_Agua_Filtrada, 0, 100},
    {var::Nivel_Tanque_Molienda, 0, 100},
    {var::Nivel_Tanque_Caliza, 0, 100},
    {var::Nivel_Pozo_Yeso_Caliza, 0, 100},
    {var::Densidad_Salida_Bombas_Yeso, 0, 100}, // 0 in a plant started from cold
    {var::Nivel_Silo_Yeso, 0, 100},
    {var::Cantidad_So2_Salida, 0, 100},
};

// Runs on loaded state. It first puts 0 in place of every non-finite value, so the clamps that
// follow work on numbers. Then it clamps the listed variables, each curve slot to 0..117, the
// selected slot to 0..4 and the visible list to 0..1. Only Valor is touched; histories are left as
// read.
void Sanea(Planta& p) {
    for (Variable_Proceso& v : p.Variables) {
        if (!std::isfinite(v.Valor)) {
            v.Valor = 0;
        }
    }
    for (const Rango_Variable& r : Rangos_Variables) {
        Acota(p.Variables[r.variable].Valor, r.minimo, r.maximo);
    }
    for (int16_t& n : p.Variables_Curvas) {
        Acota(n, 0, Numero_Variables - 1);
    }
    Acota(p.Curva_Seleccionada, 0, Numero_Curvas - 1);
    Acota(p.Lista_Curvas_Visible, Lista_Numerica, Lista_Alfabetica);
}

} // namespace

// The record is a function-local constexpr, built once and returned by reference on every call.
template <> const Registro_Area& Registro_De<Estado_Variables>() {
    static constexpr Registro_Area registro{
        .Nombre = "variables",
        .Inicio = Inicio,
        .Segundo = Pasos_Segundo,
        .Comandos = Comandos,
        .Sanea = Sanea,
    };
    return registro;
}

} // namespace brasalia
