/*
 * Holds the two tables that fix the running order of the steps the parts register: one for the 100
 * ms tick and one for the one-second work. Each row names a step by its area and by the name it
 * was registered under. Ordena_Pasos turns either table into a list of function pointers. It first
 * checks that each registered step of the chosen list has exactly one row, then resolves the rows
 * in table order, and finally compares the two counts. Any mismatch throws std::logic_error when
 * the order is built, so a step can never be silently skipped or run twice.
 */
#include "juego/orden_pasos.h"

#include <stdexcept>
#include <string>

namespace brasalia {

namespace {

// clang-format off
constexpr Lugar_Paso Tick[] = {
    {"alarmas", "ver_alarmas"},        // the annunciator first, as the operator sees it
    {"combustibles", "suministro"},    // fuel-oil heater, pumps, filters, pressure
    {"molinos", "molinos"},
    {"caldera", "fuego"},              // burners' heat balance, the grid's share
    {"combustibles", "tanques"},       // after the burners have drawn from them
    {"caldera", "enfriamiento"},       // natural cooling, controller breakdown timer
    {"red", "carga_maxima"},
    {"comun", "aviso_transporte"},     // "TRANSPORTE EN ESPERA", plant-wide
    {"mecheros", "purga"},
    {"condensado", "condensado"},
    {"vapor", "vapor"},
    {"refrigeracion", "refrigeracion"},
    {"alternador", "alternador"},
    {"ventiladores", "ventiladores"},
    {"desulfuradora", "desulfuradora"},
    {"ceniza", "ceniza"},
    {"carbones", "carbones"},
    {"escorias", "escorias"},
    {"laboratorio", "laboratorio"},
    {"red", "demanda"},
    {"mini_pantallas", "humo"},
    // What the mimic passes and the top panel advance.
    {"alarmas", "alarma_fuera"},
    {"mecheros", "panel_mechero"},
    {"desulfuradora", "agitador"},
    {"mini_pantallas", "mini_pantalla"},
};

// The one-second work, matched against each area's second list. Its 15 rows run in this order, as
// the 25 tick rows above do.
constexpr Lugar_Paso Segundo[] = {
    {"control", "reloj"},
    {"red", "regulacion"},
    {"control", "mini"},               // the mini screens' rotation, on even seconds
    {"precios", "precios"},
    {"precios", "venta"},
    {"control", "parpadeo"},
    {"control", "ayuda"},
    {"alarmas", "prueba_alarmas"},
    {"variables", "historico"},
    {"refrigeracion", "marea_y_lavado"}, // timed filter washing, tide, debris
    {"control", "parpadeo_lento"},
    {"cuentas", "balance"},
    {"telefono", "llamadas"},
    {"cuentas", "desbordamiento"},
    {"control", "letrero_disparo"},
};
// clang-format on

std::string Nombre(std::string_view area, std::string_view paso) {
    // Used only to build error messages, as "area/step", e.g. "red/demanda".
    return std::string(area) + "/" + std::string(paso);
}

} // namespace

// The spans view the file-local constexpr arrays, which have static storage, so they stay valid
// for the program's whole life.
const std::span<const Lugar_Paso> Orden_Tick = Tick;
const std::span<const Lugar_Paso> Orden_Segundo = Segundo;

// `lista` is a pointer to member that selects which of each area's step lists is read, so one
// routine serves both tables.
std::vector<void (*)(Planta&)> Ordena_Pasos(std::span<const Lugar_Paso> orden,
                                            std::span<const Registro_Area* const> areas,
                                            std::span<const Paso> Registro_Area::*lista) {
    std::vector<void (*)(Planta&)> funciones;
    // Total of the registered steps across every area, kept for the final length check.
    size_t registrados = 0;
    for (const Registro_Area* area : areas) {
        for (const Paso& paso : area->*lista) {
            ++registrados;
            // Rows naming this area/step pair: 0 means the step would never run, and 2 would run
            // it twice; both throw.
            size_t filas = 0;
            for (const Lugar_Paso& lugar : orden) {
                filas += lugar.Area == area->Nombre && lugar.Paso == paso.Nombre ? 1 : 0;
            }
            if (filas != 1) {
                throw std::logic_error("step " + Nombre(area->Nombre, paso.Nombre) + " has " +
                                       std::to_string(filas) + " places in the order");
            }
        }
    }
    // Second pass: the result follows the table's row order, not the order of registration.
    for (const Lugar_Paso& lugar : orden) {
        void (*funcion)(Planta&) = nullptr;
        for (const Registro_Area* area : areas) {
            for (const Paso& paso : area->*lista) {
                if (lugar.Area == area->Nombre && lugar.Paso == paso.Nombre) {
                    funcion = paso.Funcion;
                }
            }
        }
        // A row that matches no registered step leaves nullptr and throws. A match whose
        // registered function is itself null throws the same way.
        if (funcion == nullptr) {
            throw std::logic_error("the order names " + Nombre(lugar.Area, lugar.Paso) +
                                   ", which no part registers");
        }
        funciones.push_back(funcion);
    }
    // Each row adds one function, so with the checks above the result should hold one entry per
    // registered step (25 for the tick table). This guards that equality.
    if (funciones.size() != registrados) {
        throw std::logic_error("the order and the registrations differ in length");
    }
    return funciones;
}

} // namespace brasalia
