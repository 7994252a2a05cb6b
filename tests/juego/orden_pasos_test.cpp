// The one table that orders the parts' tick and one-second steps.

#include "juego/orden_pasos.h"
#include "store/planta.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace brasalia {
namespace {

// Empty bodies: the tests compare only the functions' addresses.
void Uno(Planta&) {}
void Dos(Planta&) {}
void Tres(Planta&) {}

// Only the Tick lists are filled; the Segundo lists stay empty, so an order naming these steps
// fails against them.
constexpr Paso Pasos_A[] = {{"uno", Uno}, {"dos", Dos}};
constexpr Paso Pasos_B[] = {{"tres", Tres}};
constexpr Registro_Area Area_A{.Nombre = "a", .Tick = Pasos_A};
constexpr Registro_Area Area_B{.Nombre = "b", .Tick = Pasos_B};
// Areas are listed a then b, while the order below puts b first and a's steps in reverse.
const Registro_Area* const Areas[] = {&Area_A, &Area_B};

using Funciones = std::vector<void (*)(Planta&)>;

TEST(OrdenPasos, RunsTheStepsInTheTablesOrderWhateverTheStoresOrder) {
    constexpr Lugar_Paso orden[] = {{"b", "tres"}, {"a", "dos"}, {"a", "uno"}};
    // The result follows the order table's rows, not the areas' listing or the order of steps
    // inside an area.
    EXPECT_EQ(Ordena_Pasos(orden, Areas, &Registro_Area::Tick), (Funciones{Tres, Dos, Uno}));
    // The one-second lists are not the tick's.
    EXPECT_THROW(Ordena_Pasos(orden, Areas, &Registro_Area::Segundo), std::logic_error);
}

TEST(OrdenPasos, RefusesAStepWithoutPlaceAPlaceWithoutStepAndTwoPlacesForOneStep) {
    // nombrado is the area/step text that the error message must contain.
    struct Caso {
        std::vector<Lugar_Paso> orden;
        std::string nombrado;
    };
    // Cases: a/dos has no place; b/cuatro is not registered; a/uno has two places; area c is
    // unknown, so b/tres has no place.
    const Caso casos[] = {
        {{{"a", "uno"}, {"b", "tres"}}, "a/dos"},
        {{{"a", "uno"}, {"a", "dos"}, {"b", "tres"}, {"b", "cuatro"}}, "b/cuatro"},
        {{{"a", "uno"}, {"a", "dos"}, {"b", "tres"}, {"a", "uno"}}, "a/uno"},
        {{{"a", "uno"}, {"a", "dos"}, {"c", "tres"}}, "b/tres"},
    };
    for (const Caso& c : casos) {
        // An accepted order counts as a failure; any logic_error must name the offending step.
        try {
            Ordena_Pasos(c.orden, Areas, &Registro_Area::Tick);
            ADD_FAILURE() << "accepted without " << c.nombrado;
        } catch (const std::logic_error& e) {
            EXPECT_THAT(e.what(), testing::HasSubstr(c.nombrado));
        }
    }
}

TEST(OrdenPasos, EveryStepThePlantRegistersHasExactlyOnePlace) {
    // The plant's real tables for both the tick and the one-second steps.
    EXPECT_NO_THROW(Ordena_Pasos(Orden_Tick, Planta::Registros(), &Registro_Area::Tick));
    EXPECT_NO_THROW(Ordena_Pasos(Orden_Segundo, Planta::Registros(), &Registro_Area::Segundo));
}

// Index of the pair in Orden_Tick; an absent pair gives the table's size, which is past every real
// place.
size_t Lugar(std::string_view area, std::string_view paso) {
    const auto i = std::find_if(Orden_Tick.begin(), Orden_Tick.end(), [&](const Lugar_Paso& l) {
        return l.Area == area && l.Paso == paso;
    });
    return static_cast<size_t>(i - Orden_Tick.begin());
}

// The boiler's firing reads this tick's fuel pressure and mill levels, and draws from
// the tanks before their trucks and alarms are settled.
TEST(OrdenPasos, TheFuelAndTheMillsFeedTheFiringAndTheTanksFollowIt) {
    // The alarm check runs first in every tick.
    EXPECT_EQ(Lugar("alarmas", "ver_alarmas"), 0u);
    EXPECT_LT(Lugar("combustibles", "suministro"), Lugar("molinos", "molinos"));
    EXPECT_LT(Lugar("molinos", "molinos"), Lugar("caldera", "fuego"));
    EXPECT_LT(Lugar("caldera", "fuego"), Lugar("combustibles", "tanques"));
    EXPECT_LT(Lugar("combustibles", "tanques"), Lugar("caldera", "enfriamiento"));
    EXPECT_LT(Lugar("caldera", "enfriamiento"), Lugar("comun", "aviso_transporte"));
}

} // namespace
} // namespace brasalia
