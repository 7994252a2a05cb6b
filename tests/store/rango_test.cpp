// Which value is out of its range: named by its state path, from a set and from a file.

#include "store/archivo/archivo.h"
#include "store/rango.h"
#include "support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

namespace brasalia {
namespace {

using prueba::Juego;

// Both start modes and three seeds: the range check passes on every new game, and the streamed
// mode and seed say which one failed.
TEST(Rango, NewGamesHoldEveryValueInItsRange) {
    for (const uint8_t modo : {0, 1}) {
        for (const uint64_t semilla : {1u, 77u, 2024u}) {
            Juego j(modo, semilla);
            EXPECT_EQ(Fuera_De_Rango(j.p), std::nullopt) << int{modo} << " " << semilla;
        }
    }
}

// Each case breaks one value of a fresh game and expects the check to report that value's path.
// Array fields carry their index, and fields reached through an accessor such as
// Tiro_Ventiladores() are named by the stored member, here Ctr_Tiro.Ajuste.
TEST(Rango, TheFirstValueOutOfItsRangeIsNamedByItsPath) {
    const struct {
        const char* nombre;
        void (*cambia)(Planta&);
    } casos[] = {
        {"Tanque_Fuel", [](Planta& p) { p.Tanque_Fuel = -1e30f; }},
        {"Tanque_Gasoil", [](Planta& p) { p.Tanque_Gasoil = 100.5f; }},
        {"Molinos[2].Nivel", [](Planta& p) { p.Molinos[2].Nivel = 101; }},
        {"Molinos[3].Aire", [](Planta& p) { p.Molinos[3].Aire = 51; }},
        {"Ctr_Tiro.Ajuste", [](Planta& p) { p.Tiro_Ventiladores() = -1; }},
        {"Mecheros[5].Rendimiento", [](Planta& p) { p.Mecheros[5].Rendimiento = 100.25f; }},
        {"Cola_Llamadas.cuenta", [](Planta& p) { p.Cola_Llamadas.cuenta = 2; }},
        {"Solicitud_Pendiente", [](Planta& p) { p.Solicitud_Pendiente = 25; }},
        {"Ctr_Temp_Fuel.Ajuste", [](Planta& p) { p.Consigna_Temp_Fuel() = 101; }},
        {"Variables[0].Valor", [](Planta& p) { p.Variables[0].Valor = -0.5f; }},
        {"Variables[22].Valor", [](Planta& p) { p.Variables[22].Valor = -100.5f; }},
        {"Variables[71].Valor", [](Planta& p) { p.Variables[71].Valor = 101; }},
        {"Variables[12].Valor", [](Planta& p) { p.Variables[12].Valor = INFINITY; }},
        {"Bombas_Alimentacion[0].Vibracion",
         [](Planta& p) { p.Bombas_Alimentacion[0].Vibracion = 100.5f; }},
        {"Molinos[1].Vibracion", [](Planta& p) { p.Molinos[1].Vibracion = -1; }},
        {"Tanque_Fuel", [](Planta& p) { std::memset(&p.Tanque_Fuel, 0xFF, 4); }}, // a NaN
    };
    for (const auto& c : casos) {
        // A new game per case, so the only value out of range is the one just changed.
        Juego j(1, 5);
        c.cambia(j.p);
        EXPECT_EQ(Fuera_De_Rango(j.p), c.nombre);
    }
}

// Values the plant itself reaches are in range, so a game saved at that moment loads.
TEST(Rango, ValuesThePlantReachesAreInRange) {
    // Limits are per field: 101 in Variables[2] passes here while 101 in Variables[71] is refused
    // above, and 100.05 in Variables[33] passes while 100.5 in Tanque_Gasoil is refused.
    const struct {
        const char* que;
        void (*cambia)(Planta&);
    } casos[] = {
        {"an offer the emissions limit cut", [](Planta& p) { p.Potencia_Maxima = 14; }},
        {"the auxiliary cooling tank overfilled by its make-up",
         [](Planta& p) { p.Variables[33].Valor = 100.05f; }},
        {"the vibration of a unit stopped by its hot motor",
         [](Planta& p) { p.Variables[18].Valor = 100.008f; }},
        {"the boiler temperature in a trip's record, taken within the tick",
         [](Planta& p) { p.Variables[2].Valor = 101; }},
        {"the gypsum density of a plant started from cold", [](Planta& p) { p.Densidad_Yeso = 0; }},
    };
    for (const auto& c : casos) {
        Juego j(1, 5);
        c.cambia(j.p);
        EXPECT_EQ(Fuera_De_Rango(j.p), std::nullopt) << c.que;
    }
}

// A file holding a value out of its range is refused, naming the field.
TEST(Rango, ALoadedValueOutOfItsRangeIsNamed) {
    Juego j(1, 5);
    std::vector<uint8_t> datos = Graba_Bytes(j.p);
    // The offset below assumes the full file layout, so a size change stops here instead of
    // writing into the wrong record.
    ASSERT_EQ(datos.size(), Bytes_Archivo);
    const float fuera = -1e30f;
    // Records are counted from 1: record 13910 starts at byte (13910 - 1) × Bytes_Registro, and
    // the float's bytes overwrite the start of that record.
    std::memcpy(datos.data() + (13910 - 1) * Bytes_Registro, &fuera, sizeof fuera);
    auto destino = std::make_unique<Planta>();
    // Lee_Bytes reports a refusal as an error text, which names both the record number and the
    // field's path.
    const auto error = Lee_Bytes(datos, *destino);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("record 13910 is out of its range ('Tanque_Fuel')"), std::string::npos)
        << *error;
}

} // namespace
} // namespace brasalia
