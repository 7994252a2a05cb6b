// The boiler and turbine trips: one record and one charge per event, the full and the
// reduced forms, the common ending, and the causes kept for the areas still to come.

#include "store/archivo/archivo.h"
#include "support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace brasalia {
namespace {

using prueba::Juego;
using ::testing::ElementsAre;

// Returns the queued call numbers. `numeros` is read from index 1, so slot 0 is skipped and
// entries 1 through `cuenta` are returned: a `cuenta` of 2 gives `numeros[1]` and `numeros[2]`,
// and a `cuenta` of 0 gives an empty vector.
std::vector<int> Cola(const Planta& p) {
    const auto& c = p.Cola_Llamadas;
    return {c.numeros.begin() + 1, c.numeros.begin() + 1 + c.cuenta};
}

// Counts the burners that are lit and burn the given fuel. Each burner adds the bool result of the
// test, which is 0 or 1.
int Encendidos(const Planta& p, uint8_t combustible) {
    int n = 0;
    for (const Mechero& m : p.Mecheros) {
        n += m.Encendido != 0 && m.Combustible == combustible;
    }
    return n;
}

// A unit coupled at load: coal burners of mills A and B lit, both mills grinding with
// their feeders running, steam in both turbine bodies and their extractions open.
struct Disparos : ::testing::Test {
    Juego j{1, 2468};
    // `p` is a reference into the game, so every change the tests make lands in the plant the game
    // simulates.
    Planta& p = j.p;

    void SetUp() override {
        p.Acoplado = Verdadero;
        p.Variables[var::Presion_Calderin].Valor = 60;
        p.Variables[var::Temperatura_Caldera].Valor = 100;
        p.Variables[var::Nivel_Calderin].Valor = 45;
        // Clears alarms 36, 112 and 72 so the tests can see a trip raise them again.
        Quita_Alarma(p, 36);
        Quita_Alarma(p, 112);
        Quita_Alarma(p, 72);
        for (Mechero& m : p.Mecheros) {
            m.Encendido = Falso;
        }
        // Six coal burners are lit. Later tests expect exactly 6 when nothing trips.
        for (int n : {0, 1, 2, 6, 7, 8}) {
            Enciende(n, Comb_Carbon);
        }
        for (int i : {0, 1}) {
            p.Molinos[i].Marcha = Verdadero;
            p.Molinos[i].Alimentador = 40;
            p.Molinos[i].Aire = 5;
            p.Molinos[i].Vibracion = 50;
        }
        p.Vapor_AP = p.Vapor_MP = Verdadero;
        p.C_Vap_AP_Visible = p.C_Vap_MP_Visible = Verdadero;
        for (size_t i = 0; i < 2; ++i) {
            p.Eyectores[i].Servicio = Verdadero;
            p.Calentadores_BP[i].Servicio = Verdadero;
            p.Calentadores_AP[i].Servicio = Verdadero;
            p.C_Eyect_VAP_Visible[i] = Verdadero;
        }
        p.Calentadores_BP[2].Servicio = Verdadero;
        // Empties the call queue, so `Cola` only shows what the code under test queued.
        p.Cola_Llamadas.cuenta = 0;
    }

    void Enciende(int n, uint8_t combustible) {
        Mechero& m = p.Mecheros[n];
        m.Encendido = Verdadero;
        m.Combustible = combustible;
        // Purge is zeroed so a test can see the trip set it to `Tiempo_Purga`.
        m.Purga = 0;
    }
    // The heavy burners that burned this tick, as the firing loop counts them.
    void Cuenta_Fuego() {
        p.Cuenta_Carbon[0] = static_cast<int16_t>(Encendidos(p, Comb_Carbon));
        p.Cuenta_Carga[0] = static_cast<int16_t>(Encendidos(p, Comb_Carga));
    }
    // The expected charge of one recorded trip: the fault price times 120. The tests compare the
    // change in `Gasto_Averias` against it.
    double Coste_Disparo() const { return static_cast<double>(p.Precio_Averia) * 120; }
};

TEST_F(Disparos, AFullBoilerTripPutsOutTheFiringStopsTheMillsAndUncouples) {
    // Alarm 38 is counted before the trip because a full trip raises it twice.
    const int32_t avisos_38 = p.Alarmas[38].Veces;
    Dispara_Caldera_Por(p, Mensaje_Disparo_Alimentacion);
    EXPECT_TRUE(Alarma_Activa(p, 36));
    EXPECT_TRUE(Alarma_Activa(p, 72));
    EXPECT_TRUE(Alarma_Activa(p, 112));
    for (const Mechero& m : p.Mecheros) {
        EXPECT_EQ(m.Encendido, 0);
    }
    EXPECT_EQ(p.Mecheros[7].Purga, p.Tiempo_Purga);
    for (int i : {0, 1}) {
        const Molino& m = p.Molinos[i];
        EXPECT_EQ(m.Marcha, 0);
        EXPECT_EQ(m.Alimentador, 0);
        EXPECT_EQ(m.Aire, 0);
        EXPECT_EQ(m.Vibracion, 0);
    }
    EXPECT_EQ(p.Alarmas[38].Veces, avisos_38 + 2);
    EXPECT_EQ(p.Acoplado, 0);
    EXPECT_EQ(p.Vapor_AP, 0);
    EXPECT_EQ(p.Vapor_MP, 0);
    EXPECT_EQ(p.C_Vap_AP_Visible, 0);
    EXPECT_EQ(p.C_Eyect_VAP_Visible[1], 0);
    EXPECT_EQ(p.Eyectores[0].Servicio, 0);
    EXPECT_EQ(p.Calentadores_BP[2].Servicio, 0);
    EXPECT_EQ(p.Calentadores_AP[1].Servicio, 0);
    // Only the cause is queued, with no other message alongside it.
    EXPECT_THAT(Cola(p), ElementsAre(Mensaje_Disparo_Alimentacion));
    EXPECT_NE(p.Iniciar_Sirena, 0);
}

TEST_F(Disparos, TheSafetyValvesOpenOnlyAbovePressureFive) {
    struct Caso {
        float presion;
        bool completo;
        bool sirena;
    };
    // The siren needs a pressure strictly above 5 in both forms. Exactly 5.0 and 0 leave it
    // silent, while 5.01 sounds it.
    const Caso casos[] = {{5.0f, true, false},
                          {5.01f, true, true},
                          {0, true, false},
                          {5.0f, false, false},
                          {5.01f, false, true}};
    for (const Caso& c : casos) {
        // `TEST_F` runs `SetUp` only once per test, so each case calls it again to start from the
        // coupled unit.
        SetUp();
        // `SetUp` does not touch the siren flag, so it is cleared here so that each case starts
        // silent.
        p.Iniciar_Sirena = Falso;
        p.Variables[var::Presion_Calderin].Valor = c.presion;
        // The reduced form reads the burner counts, so they are filled in before the trip.
        Cuenta_Fuego();
        Disparar_Caldera(p, c.completo);
        EXPECT_EQ(p.Iniciar_Sirena != 0, c.sirena) << c.presion << " " << c.completo;
    }
}

TEST_F(Disparos, AHotBoilerTripEmptiesTheDrumAndCannotResetUntilItIsRefilled) {
    struct Caso {
        float temperatura;
        float nivel;
    };
    // At 100 and 99.5 degrees a full trip empties the drum to 0. At 99 degrees the level of 45
    // from `SetUp` stays.
    for (const Caso& c : {Caso{100, 0}, Caso{99.5f, 0}, Caso{99, 45}}) {
        SetUp();
        p.Variables[var::Temperatura_Caldera].Valor = c.temperatura;
        Disparar_Caldera(p, true);
        EXPECT_EQ(p.Variables[var::Nivel_Calderin].Valor, c.nivel) << c.temperatura;
    }
    SetUp();
    Disparar_Caldera(p, true);
    // Pressure is zeroed and alarm 112 cleared so that only the drum level can hold alarm 36 in
    // the firing step.
    p.Variables[var::Presion_Calderin].Valor = 0;
    Quita_Alarma(p, 112);
    Simula_Fuego(p);
    EXPECT_TRUE(Alarma_Activa(p, 36)) << "an empty drum holds the trip";
    // Here a level of 20.01 is enough for the next firing step to drop alarm 36.
    p.Variables[var::Nivel_Calderin].Valor = 20.01f;
    Simula_Fuego(p);
    EXPECT_FALSE(Alarma_Activa(p, 36));
}

// Three coal burners and no full fire: the draw CInt(Int(Rnd x 4) + 2) is how many coal
// burners stay, so one goes out when it is 2 and none otherwise.
TEST_F(Disparos, TheReducedFormKeepsTheDrawnNumberOfThreeCoalBurners) {
    bool uno_fuera = false;
    bool ninguno_fuera = false;
    // Forty seeds must produce both outcomes; otherwise the flags at the end fail the test.
    for (uint64_t semilla = 1; semilla <= 40; ++semilla) {
        SetUp();
        for (Mechero& m : p.Mecheros) {
            m.Encendido = Falso;
        }
        for (int n : {0, 1, 2}) {
            Enciende(n, Comb_Carbon);
        }
        Cuenta_Fuego();
        p.Azar.Siembra(semilla);
        // The copy replays the draws the trip will make, without advancing `p.Azar`. The draw `t`
        // runs from 2 to 5, so `min(3, t)` is 2 only when `t` is 2.
        Aleatorio copia = p.Azar;
        const int t = static_cast<int>(copia.Rnd() * 4) + 2;
        Disparar_Caldera(p, false);
        const int quedan = Encendidos(p, Comb_Carbon);
        EXPECT_EQ(quedan, std::min(3, t)) << semilla;
        uno_fuera = uno_fuera || quedan == 2;
        ninguno_fuera = ninguno_fuera || quedan == 3;
    }
    EXPECT_TRUE(uno_fuera);
    EXPECT_TRUE(ninguno_fuera);
}

// With one coal and one full-fire burner, no draw can put either out.
TEST_F(Disparos, TheReducedFormLeavesOneCoalAndOneFullFireBurnerLitWhateverTheDraw) {
    for (uint64_t semilla = 1; semilla <= 20; ++semilla) {
        SetUp();
        for (Mechero& m : p.Mecheros) {
            m.Encendido = Falso;
        }
        Enciende(3, Comb_Carbon);
        Enciende(9, Comb_Carga);
        Cuenta_Fuego();
        p.Azar.Siembra(semilla);
        Disparar_Caldera(p, false);
        EXPECT_EQ(Encendidos(p, Comb_Carbon), 1);
        EXPECT_EQ(Encendidos(p, Comb_Carga), 1);
    }
}

// Five coal and four full-fire burners: the total is drawn, then coal and full-fire
// shares are drawn again and again until they add up to it.
TEST_F(Disparos, TheReducedFormDrawsTheTotalThenTheSharesUntilTheyAddUp) {
    for (uint64_t semilla = 1; semilla <= 30; ++semilla) {
        SetUp();
        for (Mechero& m : p.Mecheros) {
            m.Encendido = Falso;
        }
        for (int n : {0, 1, 2, 3, 4}) {
            Enciende(n, Comb_Carbon);
        }
        for (int n : {12, 13, 14, 15}) {
            Enciende(n, Comb_Carga);
        }
        // A gas-oil burner and a fuel burner are lit as well. The reduced form leaves each of them
        // lit.
        Enciende(20, Comb_Gasoil);
        Enciende(21, Comb_Fuel);
        Cuenta_Fuego();
        p.Azar.Siembra(semilla);
        Aleatorio copia = p.Azar;
        // This mirrors the trip's draws. The total `t` is 2 to 5, coal `c` is 0 to 5 and full-fire
        // `f` is 0 to 4, and the shares are redrawn until `c + f` equals `t`. For example, a `t`
        // of 4 accepts 1 + 3 but rejects 2 + 3.
        const int t = static_cast<int>(copia.Rnd() * 4) + 2;
        int c = 0, f = 0;
        do {
            c = static_cast<int>(static_cast<double>(copia.Rnd()) * 6);
            f = static_cast<int>(static_cast<double>(copia.Rnd()) * 5);
        } while (c + f != t);
        const int32_t veces_36 = p.Alarmas[36].Veces;
        const double gasto = p.Gasto_Averias;
        Disparar_Caldera(p, false);
        EXPECT_EQ(Encendidos(p, Comb_Carbon), c) << semilla;
        EXPECT_EQ(Encendidos(p, Comb_Carga), f) << semilla;
        EXPECT_EQ(Encendidos(p, Comb_Gasoil), 1);
        EXPECT_EQ(Encendidos(p, Comb_Fuel), 1);
        // The reduced form neither raises alarm 36 nor charges nor records.
        EXPECT_EQ(p.Alarmas[36].Veces, veces_36);
        EXPECT_FALSE(Alarma_Activa(p, 36));
        EXPECT_EQ(p.Gasto_Averias, gasto);
        EXPECT_EQ(p.Registros_Disparo, 0);
    }
}

// Counts out of any real range (a scenario "set") still end, within the burners lit.
TEST_F(Disparos, TheReducedFormEndsOnAnyCounts) {
    // `Cuenta_Fuego` is not called. Negative, zero and huge counts go straight in, and the trip
    // must still return, with no more coal burners lit than the six from `SetUp`.
    for (int16_t c : {int16_t{-5}, int16_t{0}, int16_t{30000}}) {
        for (int16_t f : {int16_t{-1}, int16_t{7}, int16_t{30000}}) {
            SetUp();
            p.Cuenta_Carbon[0] = c;
            p.Cuenta_Carga[0] = f;
            Disparar_Caldera(p, false);
            EXPECT_LE(Encendidos(p, Comb_Carbon), 6);
        }
    }
}

TEST_F(Disparos, ABoilerTripRecordsAndChargesOnceAndTripsTheTurbineWithoutARecord) {
    const double gasto = p.Gasto_Averias;
    Dispara_Caldera_Por(p, Mensaje_Disparo_Alimentacion);
    EXPECT_EQ(p.Registros_Disparo, 1);
    EXPECT_DOUBLE_EQ(p.Gasto_Averias - gasto, Coste_Disparo());
    // The last fault cost is the plain price, while the running total grows by the price times
    // 120.
    EXPECT_DOUBLE_EQ(p.Coste_Ultima_Averia, p.Precio_Averia);
    EXPECT_EQ(p.Acoplado, 0);
}

TEST_F(Disparos, ATurbineTripRecordsAndChargesOnceAndCutsTheFiringBack) {
    const double gasto = p.Gasto_Averias;
    // `true` means the turbine tripped. The second call, made while uncoupled, returns `false` and
    // adds no record.
    EXPECT_TRUE(Dispara_Turbina_Por(p, Mensaje_Disparo_Nivel_Condensador));
    EXPECT_EQ(p.Registros_Disparo, 1);
    EXPECT_DOUBLE_EQ(p.Gasto_Averias - gasto, Coste_Disparo());
    EXPECT_FALSE(Alarma_Activa(p, 36)) << "the boiler side is the reduced form";
    EXPECT_TRUE(Alarma_Activa(p, 72));
    EXPECT_EQ(p.Acoplado, 0);
    EXPECT_THAT(Cola(p), ElementsAre(Mensaje_Disparo_Nivel_Condensador));
    // Uncoupled, the same cause does nothing more.
    EXPECT_FALSE(Dispara_Turbina_Por(p, Mensaje_Disparo_Nivel_Condensador));
    EXPECT_EQ(p.Registros_Disparo, 1);
}

TEST_F(Disparos, InTheRegulatedMarketATripAlsoLosesTheRegulationAfterTheCause) {
    for (bool caldera : {true, false}) {
        SetUp();
        // With regulation on and offered, either side's trip queues the cause first and then
        // `Mensaje_Regulacion_Perdida`, and clears both flags.
        p.Regulacion = p.Regulacion_Ofrecida = Verdadero;
        if (caldera) {
            Dispara_Caldera_Por(p, Mensaje_Disparo_Nivel_Calderin);
        } else {
            Dispara_Turbina_Por(p, Mensaje_Disparo_Aceite_Turbina);
        }
        EXPECT_THAT(Cola(p), ElementsAre(caldera ? Mensaje_Disparo_Nivel_Calderin
                                                 : Mensaje_Disparo_Aceite_Turbina,
                                         Mensaje_Regulacion_Perdida));
        EXPECT_EQ(p.Regulacion, 0);
        EXPECT_EQ(p.Regulacion_Ofrecida, 0);
    }
}

TEST_F(Disparos, RemovingMPSteamByHandWhileUncoupledDoesNotTrip) {
    p.Acoplado = Falso;
    const double gasto = p.Gasto_Averias;
    // Uncoupled, this cause returns `false` and leaves records, cost, queue and burners unchanged.
    EXPECT_FALSE(Dispara_Turbina_Por(p, Mensaje_Disparo_Vapor_MP));
    EXPECT_EQ(p.Registros_Disparo, 0);
    EXPECT_EQ(p.Gasto_Averias, gasto);
    EXPECT_TRUE(Cola(p).empty());
    EXPECT_EQ(Encendidos(p, Comb_Carbon), 6);
}

// The orderly unloading with no maximum power: uncoupled, with no message, record or
// cost.
TEST_F(Disparos, AnUnrecordedTurbineTripOnlyUncouples) {
    // With `Potencia_Maxima` at 0 the unrecorded turbine trip still uncouples, raises alarm 72 and
    // drops MP steam.
    p.Potencia_Maxima = 0;
    const double gasto = p.Gasto_Averias;
    Disparar_Turbina(p, false);
    EXPECT_EQ(p.Acoplado, 0);
    EXPECT_TRUE(Alarma_Activa(p, 72));
    EXPECT_EQ(p.Vapor_MP, 0);
    EXPECT_EQ(p.Registros_Disparo, 0);
    EXPECT_EQ(p.Gasto_Averias, gasto);
    EXPECT_TRUE(Cola(p).empty());
    EXPECT_EQ(Encendidos(p, Comb_Carbon), 6);
    // Repeated every tick while the pressure stays low: nothing accumulates.
    Disparar_Turbina(p, false);
    EXPECT_EQ(p.Gasto_Averias, gasto);
    EXPECT_TRUE(Cola(p).empty());
}

TEST_F(Disparos, AFullTripWhileTrippedRepeatsTheRecordAndTheCharge) {
    const double gasto = p.Gasto_Averias;
    Disparar_Caldera(p, true);
    // The count of alarm 36 is taken after the first trip. The second trip records and charges
    // again but leaves this count alone.
    const int32_t veces = p.Alarmas[36].Veces;
    Disparar_Caldera(p, true);
    EXPECT_EQ(p.Registros_Disparo, 2);
    EXPECT_DOUBLE_EQ(p.Gasto_Averias - gasto, 2 * Coste_Disparo());
    EXPECT_EQ(p.Alarmas[36].Veces, veces) << "an active alarm is not raised again";
}

// The record is the moment before the trip acted, one per event whichever side trips.
TEST_F(Disparos, TheRecordIsTakenBeforeTheTripActs) {
    // The record a trip asks for stays in the game's memory: no test folder needed.
    auto foto = [&] {
        // The plant is rebuilt on the heap from the bytes the game kept for the last trip.
        // `Lee_Bytes` returns an error value that is false on success and is printed when it is
        // not.
        auto q = std::make_unique<Planta>();
        const auto error = Lee_Bytes(j.sim.Juego().Ultimo_Disparo(), *q);
        EXPECT_FALSE(error) << *error;
        return q;
    };
    // No trip has happened yet, so the game holds no bytes.
    EXPECT_TRUE(j.sim.Juego().Ultimo_Disparo().empty());
    Dispara_Caldera_Por(p, Mensaje_Disparo_Alimentacion);
    auto antes = foto();
    // The snapshot shows the state before the trip: alarm 36 not raised, six coal burners lit,
    // still coupled.
    EXPECT_FALSE(Alarma_Activa(*antes, 36));
    EXPECT_EQ(Encendidos(*antes, Comb_Carbon), 6);
    EXPECT_NE(antes->Acoplado, 0);

    // `SetUp` re-couples the plant so that the turbine trip acts from the same starting point.
    SetUp();
    Dispara_Turbina_Por(p, Mensaje_Disparo_Hidrogeno);
    antes = foto();
    EXPECT_NE(antes->Acoplado, 0);
    EXPECT_EQ(Encendidos(*antes, Comb_Carbon), 6);

    // A trip with no record asks for none.
    SetUp();
    const int32_t registros = p.Registros_Disparo;
    // The bytes are copied before the unrecorded trips so that they can be compared afterwards.
    const std::vector<uint8_t> ultimo(j.sim.Juego().Ultimo_Disparo().begin(),
                                      j.sim.Juego().Ultimo_Disparo().end());
    Disparar_Turbina(p, false);
    Disparar_Caldera(p, false);
    EXPECT_EQ(p.Registros_Disparo, registros);
    EXPECT_TRUE(std::ranges::equal(j.sim.Juego().Ultimo_Disparo(), ultimo));
}

TEST_F(Disparos, EveryTripEndsTheSootBlowingAndSetsItToManual) {
    for (bool completo : {true, false}) {
        SetUp();
        p.Soplando = Verdadero;
        p.Ciclo_Soplado_Completo = Falso;
        // A non-zero threshold, option 1 and a hidden button are set so that the trip's resets can
        // be seen.
        p.Umbral_Soplado = 3;
        p.Option_Soplado_Elegida = 1;
        p.C_Soplar_Visible = Falso;
        // Places 0 and 16 get a marker value that the trip must leave untouched.
        p.Sopladores_Izquierda[0].Cuenta = -7;
        p.Sopladores_Derecha[16].Cuenta = -7;
        Cuenta_Fuego();
        Disparar_Caldera(p, completo);
        EXPECT_EQ(p.Soplando, 0);
        EXPECT_NE(p.Ciclo_Soplado_Completo, 0);
        EXPECT_EQ(p.Umbral_Soplado, 0);
        // Either form ends the cycle, clears the threshold and sets the option to 3.
        EXPECT_EQ(p.Option_Soplado_Elegida, 3);
        EXPECT_NE(p.C_Soplar_Visible, 0);
        for (int s = 1; s <= Sopladores_Por_Lado; ++s) {
            for (const auto* lado : {&p.Sopladores_Izquierda, &p.Sopladores_Derecha}) {
                // Each blower from 1 to `Sopladores_Por_Lado` on both sides gets a count from 900
                // to 1199.
                EXPECT_GE((*lado)[s].Cuenta, 900);
                EXPECT_LE((*lado)[s].Cuenta, 1199);
            }
        }
        EXPECT_EQ(p.Sopladores_Izquierda[0].Cuenta, -7) << "the spare places stay";
        EXPECT_EQ(p.Sopladores_Derecha[16].Cuenta, -7);
    }
}

// The trips the areas still to be built will call, each under its own condition.
TEST_F(Disparos, TheCausesOfTheAreasToComeTripUnderTheirConditions) {
    struct Caso {
        const char* nombre;
        void (*prepara)(Planta&);
        void (*vigila)(Planta&);
        int mensaje; // 0: no trip
    };
    // The lambdas capture nothing, so they convert to the plain function pointers in `Caso`. A
    // zero SO2 tolerance trips with message 276 unless alarm 36 is already counted. A
    // `Potencia_Maxima` of 49 trips with 277, but 50 does not. A hearth level of 95.5 trips with
    // 278, but 95 does not, and neither does 100 while uncoupled.
    const Caso casos[] = {
        {"SO2", [](Planta& q) { q.Tolerancia_SO2 = 0; }, Vigila_Disparo_SO2, 276},
        {"SO2 tolerance left", [](Planta& q) { q.Tolerancia_SO2 = 1; }, Vigila_Disparo_SO2, 0},
        {"SO2 tripped",
         [](Planta& q) {
             q.Tolerancia_SO2 = 0;
             Cuenta_Alarma(q, 36);
         },
         Vigila_Disparo_SO2, 0},
        {"opacity", [](Planta& q) { q.Potencia_Maxima = 49; }, Vigila_Disparo_Opacidad, 277},
        {"opacity at 50", [](Planta& q) { q.Potencia_Maxima = 50; }, Vigila_Disparo_Opacidad, 0},
        {"slag", [](Planta& q) { q.Nivel_Cenicero = 95.5f; }, Vigila_Disparo_Escoria, 278},
        {"slag at 95", [](Planta& q) { q.Nivel_Cenicero = 95; }, Vigila_Disparo_Escoria, 0},
        {"slag uncoupled",
         [](Planta& q) {
             q.Nivel_Cenicero = 100;
             q.Acoplado = Falso;
         },
         Vigila_Disparo_Escoria, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        SetUp();
        // Baseline values that trigger none of the three checks. Each case's `prepara` then
        // overrides one of them.
        p.Tolerancia_SO2 = 10;
        p.Potencia_Maxima = 300;
        p.Nivel_Cenicero = 0;
        c.prepara(p);
        const int32_t registros = p.Registros_Disparo;
        c.vigila(p);
        // A trip adds exactly one record; a case with no trip adds none.
        EXPECT_EQ(p.Registros_Disparo - registros, c.mensaje != 0 ? 1 : 0);
        if (c.mensaje != 0) {
            EXPECT_THAT(Cola(p), ElementsAre(c.mensaje));
            EXPECT_TRUE(Alarma_Activa(p, 36));
        } else {
            EXPECT_TRUE(Cola(p).empty());
        }
    }
}

} // namespace
} // namespace brasalia
