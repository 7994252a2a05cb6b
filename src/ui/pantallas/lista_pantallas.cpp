/*
 * Turns a screen number into a new screen widget. Fabricas holds one factory pointer per screen,
 * indexed by number. Most entries are instances of Crea for a screen class; two are functions
 * declared elsewhere. Crea_Pantalla calls the entry for n, or builds a Pantalla_Pendiente titled
 * with Titulo_Pantalla(n) when the entry is null.
 */
#include "ui/pantallas/lista_pantallas.h"

#include "base/nombres.h"
#include "ui/panel/botones_pantallas.h"
#include "ui/pantallas/alternador/pantalla_alterna.h"
#include "ui/pantallas/carbones/pantalla_carboneo.h"
#include "ui/pantallas/ceniza/pantalla_electr.h"
#include "ui/pantallas/combustibles/pantalla_combustibles.h"
#include "ui/pantallas/condensado/pantalla_aguas.h"
#include "ui/pantallas/desulfuradora/pantalla_desulfuradora.h"
#include "ui/pantallas/escorias/pantalla_escorias.h"
#include "ui/pantallas/gastos/pantalla_gastos.h"
#include "ui/pantallas/laboratorio/pantalla_laboratorio.h"
#include "ui/pantallas/pantalla_pendiente.h"
#include "ui/pantallas/refrigeracion/pantalla_refrigeracion.h"
#include "ui/pantallas/registros/pantalla_registro.h"
#include "ui/pantallas/vapor/pantalla_vapor.h"
#include "ui/pantallas/ventiladores/pantalla_ventil.h"

#include <array>

namespace brasalia::ui {

namespace {

using Fabrica = Pantalla* (*)(const Planta&, Ejecutor_Comandos&, QWidget*);

// Any T listed here needs a constructor taking (Planta, Ejecutor_Comandos, QWidget*); each
// instantiation matches the Fabrica signature.
template <class T> Pantalla* Crea(const Planta& p, Ejecutor_Comandos& e, QWidget* padre) {
    return new T(p, e, padre);
}

// nullptr: not built yet.
constexpr std::array<Fabrica, Numero_Pantallas> Fabricas = {
    Crea<Pantalla_Combustibles>,  // 0 F_Combustibles
    Crea<Pantalla_Aguas>,         // 1 F_Aguas
    Crea<Pantalla_Vapor>,         // 2 F_Vapor
    Crea<Pantalla_Refrigeracion>, // 3 F_Refr
    Crea<Pantalla_Alterna>,       // 4 F_Alterna
    Crea<Pantalla_Ventil>,        // 5 F_Ventil
    Crea<Pantalla_Desulfuradora>, // 6 F_Desulfuradora
    Crea<Pantalla_Electr>,        // 7 F_Electr
    Crea<Pantalla_Carboneo>,      // 8 F_Carboneo
    Crea<Pantalla_Escorias>,      // 9 F_Escorias
    Crea<Pantalla_Laboratorio>,   // 10 F_Laboratorio
    Crea_Pantalla_Estad,          // 11 F_Estad
    Crea_Pantalla_Averias,        // 12 F_Averias
    Crea<Pantalla_Gastos>,        // 13 F_Gastos
};

} // namespace

Pantalla* Crea_Pantalla(int n, const Planta& planta, Ejecutor_Comandos& ejecutor, QWidget* padre) {
    // n must lie in 0..Numero_Pantallas-1, since it is used as an index without a check.
    const Fabrica fabrica = Fabricas[static_cast<size_t>(n)];
    // A null entry yields a placeholder showing the screen's title instead of nothing.
    if (fabrica == nullptr) {
        return new Pantalla_Pendiente(planta, ejecutor, Titulo_Pantalla(n), padre);
    }
    return fabrica(planta, ejecutor, padre);
}

} // namespace brasalia::ui
