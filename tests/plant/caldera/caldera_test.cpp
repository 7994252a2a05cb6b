/*
 * Checks the boiler model: one call of Simula_Fuego for firing, draught, flame stability and trip
 * handling, the whole-plant step through prueba::Juego::Segundos, the state each start mode
 * leaves, and the draught "+/-" button. The Caldera fixture builds a mode-1 game and resets the
 * burners and pressures that Simula_Fuego reads. Each test then lights the burners it needs with
 * Enciende, runs one tick and reads Presion_Objetivo, the Variables entries, the per-fuel counts,
 * the burner fields and the alarms. Table-driven tests call SetUp again inside their loop so each
 * case starts from the same plant. The Boton_Tiro fixture sends clicks through g.Pulsa under the
 * command name in Nombre and reads Tiro_Ventiladores back.
 */
#include "plant/caldera/caldera.h"

#include "alarms/alarmas.h"
#include "plant/mecheros/mecheros.h"
#include "support.h"

#include <gtest/gtest.h>

namespace brasalia {
namespace {

// A warm boiler in service with every burner out, the fuels under pressure, the
// draught right and no panel open: each test lights what it needs.
struct Caldera : ::testing::Test {
    // Mode 1 is the start that SegunModo shows with alarm 36 clear, cooling allowed and the
    // draught on automatic, so the boiler is in service before SetUp runs.
    prueba::Juego g{1};
    // g is declared before p, so g is already built when p binds to its plant.
    Planta& p = g.p;

    // Runs before each test and is called again by the loops. It resets only the fields below, so
    // anything else a case writes (alarm 20, Variables[43], Temp_Aire_Secundario, the tanks)
    // carries over to the next case.
    void SetUp() override {
        for (Mechero& m : p.Mecheros) {
            m.Encendido = Falso;
            m.Purga = 0;
            m.Averiado = Falso;
            // Stability wears by Inestabilidad each tick (20000 becomes 19999 at calm draught in
            // PerdidaDeLlamaDaAlarma112), so 20000 keeps every flame lit through a one-tick test.
            m.Estabilidad = 20000;
        }
        // Both pressures are above the 5.99 that SinPresionElMecheroSeApaga shows putting a burner
        // out, and fuel at 10 gives a charge burner 5.05.
        p.Presion_Gasoil = 8;
        p.Presion_Fuel = 10;
        // Pressure 5 makes the right draught 12 (pressure + 7, from DesviacionDeTiro), and a
        // non-zero pressure lets steam flow.
        p.Variables[1].Valor = 5;
        p.Variables[2].Valor = 100;
        // With Acoplado set, the firing is capped by Caudal_Alimentacion and gets a bonus
        // (AcopladoBonificacionYTopeDeAlimentacion), which would change every figure below.
        p.Acoplado = Falso;
        // Inestabilidad is the stability lost per tick: 1 here, 5 in
        // ConTiroMaloNoSeRenuevaElMasDebil, where 300 becomes 295.
        p.Inestabilidad = 1;
        p.Cuenta_Panel_Mechero = 0;
        // 36 is the tripped state and a tripped boiler processes no burner, so it must be clear.
        // 112 and 55 are cleared so the alarm checks see only what this tick raises.
        Quita_Alarma(p, 36);
        Quita_Alarma(p, 112);
        Quita_Alarma(p, 55);
    }

    // Lit with the air register on its optimum: efficiency 100.
    void Enciende(int n, uint8_t combustible) {
        // The draught register is set to the optimum for the burner's fuel.
        // RendimientoSegunCortatiros shows that this gives 100, so the fuel's full contribution
        // counts. Simula_Fuego recomputes Rendimiento from Cortatiros, so writing 100 here only
        // sets its starting value.
        Mechero& m = p.Mecheros[n];
        m.Encendido = Verdadero;
        m.Combustible = combustible;
        m.Cortatiros = m.Optimo[combustible];
        m.Rendimiento = 100;
    }
};

// Burners 0 (at -3) and 5 (at +3) cancel the lateral imbalance. Each row therefore reads one
// burner's contribution times two: gasoil 0.055, fuel 0.55, charge 5.05 at fuel pressure 10, coal
// 6.05. A tenth of 0.01, 0.1 or 1.0 is added to the temperature per burner.
TEST_F(Caldera, ContribucionPorCombustible) {
    struct Caso {
        uint8_t combustible;
        float aire;
        double presion; // Presion_Objetivo of two burners at -3 and +3 (no imbalance)
        double calor;   // boiler-temperature gain per tick of both
    };
    const Caso casos[] = {
        {Comb_Gasoil, 0, 2 * 0.055, 2 * 0.01 / 10},
        {Comb_Fuel, 0, 2 * 0.55, 2 * 0.1 / 10},
        {Comb_Carga, 0, 2 * 5.05, 2 * 1.0 / 10},
        {Comb_Carbon, 0.5f, 2 * 6.05, 2 * 1.0 / 10},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.combustible));
        // Resets the plant for each case. The next line then overrides the temperature that SetUp
        // leaves at 100.
        SetUp();
        p.Variables[2].Valor = 95;
        Enciende(0, c.combustible);
        Enciende(5, c.combustible);
        // Only the coal row sets primary air (0.5). The other fuels run with none.
        p.Mecheros[0].Aire_Primario = p.Mecheros[5].Aire_Primario = c.aire;
        Simula_Fuego(p);
        EXPECT_NEAR(p.Presion_Objetivo, c.presion, 1e-4);
        // Worked for fuel: 95 + 2 * 0.1 / 10 = 95.02.
        EXPECT_NEAR(p.Variables[2].Valor, 95 + c.calor, 1e-5);
        EXPECT_FLOAT_EQ(p.Mecheros[0].Rendimiento, 100);
    }
    // SetUp never touches these counts, and the first case lit two gasoil burners. After the loop
    // the gasoil count still reads 0 and the coal count reads 2, so Simula_Fuego must set the
    // counts afresh on each call.
    EXPECT_EQ(p.Cuenta_Carbon[0], 2);
    EXPECT_EQ(p.Cuenta_Gasoil[0], 0);
}

// Each unit of net offset of the non-gasoil burners costs 0.5 % of the firing. Worked: -3 + 3 = 0
// keeps 1.0, +3 + 3 = 6 keeps 0.97, and +3 - 1 = 2 keeps 0.99. The base is two fuel burners, 2 *
// 0.55 = 1.1.
TEST_F(Caldera, DesequilibrioLateral) {
    struct Caso {
        int a, b;      // two low-fire burners
        double factor; // share of the firing kept
    };
    // Positions: 0 is -3, 5 and 11 are +3, 8 is -1.
    const Caso casos[] = {{0, 5, 1.0}, {5, 11, 0.97}, {5, 8, 0.99}};
    for (const Caso& c : casos) {
        SetUp();
        Enciende(c.a, Comb_Fuel);
        Enciende(c.b, Comb_Fuel);
        Simula_Fuego(p);
        EXPECT_NEAR(p.Presion_Objetivo, 1.1 * c.factor, 1e-5) << c.a << " " << c.b;
    }
}

// Two gasoil burners, both at +3, would cost 3 % if they counted. The target stays 2 * 0.055 =
// 0.11.
TEST_F(Caldera, GasoilNoCuentaEnElDesequilibrio) {
    Enciende(5, Comb_Gasoil);
    Enciende(11, Comb_Gasoil);
    Simula_Fuego(p);
    EXPECT_NEAR(p.Presion_Objetivo, 0.11, 1e-6);
}

// A charge burner's share follows the fuel pressure: 6 gives 4.05, 10 gives 5.05, 10.5 gives 5.30,
// and 14 gives 6.05. 16 gives the same as 14.
TEST_F(Caldera, PlenaCargaSegunPresionDeFuel) {
    struct Caso {
        float presion_fuel;
        double por_mechero;
    };
    const Caso casos[] = {{14, 6.05}, {16, 6.05}, {10, 5.05}, {6, 4.05}, {10.5f, 5.30}};
    for (const Caso& c : casos) {
        SetUp();
        p.Presion_Fuel = c.presion_fuel;
        Enciende(0, Comb_Carga);
        Enciende(5, Comb_Carga);
        Simula_Fuego(p);
        EXPECT_NEAR(p.Presion_Objetivo, 2 * c.por_mechero, 1e-4) << c.presion_fuel;
        EXPECT_EQ(p.Cuenta_Carga[0], 2);
    }
}

// 5.99 is already too low for gasoil on the gasoil pressure and for fuel on the fuel pressure. A
// charge burner goes out with no fuel pressure. In each case the burner is put out, its purge
// timer starts at Tiempo_Purga, alarm 112 is raised and it adds nothing to the target.
TEST_F(Caldera, SinPresionElMecheroSeApaga) {
    struct Caso {
        uint8_t combustible;
        float gasoil, fuel;
    };
    const Caso casos[] = {{Comb_Gasoil, 5.99f, 10}, {Comb_Fuel, 8, 5.99f}, {Comb_Carga, 8, 0}};
    for (const Caso& c : casos) {
        SetUp();
        p.Presion_Gasoil = c.gasoil;
        p.Presion_Fuel = c.fuel;
        Enciende(4, c.combustible);
        Simula_Fuego(p);
        EXPECT_EQ(p.Mecheros[4].Encendido, Falso);
        EXPECT_EQ(p.Mecheros[4].Purga, p.Tiempo_Purga);
        EXPECT_TRUE(Alarma_Activa(p, 112));
        EXPECT_FLOAT_EQ(p.Presion_Objetivo, 0);
    }
}

// Within 2 of the optimum either way the efficiency is 100. Past that, every unit of deviation
// costs a point: 3 gives 97 and -10 gives 90. The target scales with it, e.g. 97 * 0.055 / 100.
TEST_F(Caldera, RendimientoSegunCortatiros) {
    struct Caso {
        int desvio;
        float rendimiento;
    };
    const Caso casos[] = {{0, 100}, {2, 100}, {-2, 100}, {3, 97}, {-10, 90}};
    for (const Caso& c : casos) {
        SetUp();
        Enciende(0, Comb_Gasoil);
        // The sum is an int, so it is narrowed to the register's int16_t.
        p.Mecheros[0].Cortatiros = static_cast<int16_t>(p.Mecheros[0].Optimo[0] + c.desvio);
        Simula_Fuego(p);
        EXPECT_FLOAT_EQ(p.Mecheros[0].Rendimiento, c.rendimiento) << c.desvio;
        EXPECT_NEAR(p.Presion_Objetivo, static_cast<double>(c.rendimiento) * 0.055 / 100, 1e-6);
    }
}

// A gasoil burner takes more than 0.00001 in a tick, and the tank stops at 0 rather than going
// negative. The fuel tank loses 1/1080 in the tick with these two burners lit.
TEST_F(Caldera, TanquesNoBajanDeCero) {
    p.Tanque_Gasoil = 0.00001f;
    p.Tanque_Fuel = 1;
    Enciende(0, Comb_Gasoil);
    Enciende(1, Comb_Carga);
    Simula_Fuego(p);
    EXPECT_FLOAT_EQ(p.Tanque_Gasoil, 0);
    EXPECT_NEAR(p.Tanque_Fuel, 1 - 1.0 / 1080, 1e-6);
}

// With nothing lit the target is 0 and the pressure falls by Paso_Inercia per tick.
TEST_F(Caldera, SinMecherosLaPresionCaePorInercia) {
    p.Variables[1].Valor = 5;
    Simula_Fuego(p);
    EXPECT_FLOAT_EQ(p.Presion_Objetivo, 0);
    EXPECT_NEAR(p.Variables[1].Valor, 5 - p.Paso_Inercia, 1e-6);
    // It rises towards the target without passing it.
    p.Variables[1].Valor = 0.53f;
    // The target is 0.55 * 0.985 = 0.54175, since burner 0 alone is at -3. From 0.53 the gap is
    // 0.01175. The pressure lands exactly on the target, so a step that would pass it is cut
    // short.
    Enciende(0, Comb_Fuel);
    Simula_Fuego(p);
    EXPECT_NEAR(p.Variables[1].Valor, 0.55 * 0.985, 1e-6);
}

// With no burner lit, coupling alone gives target and steam flow 2 from Variables[43] = 37 and
// Temp_Aire_Secundario = 70.
TEST_F(Caldera, AcopladoBonificacionYTopeDeAlimentacion) {
    p.Acoplado = Verdadero;
    p.Variables[43].Valor = 37;
    p.Temp_Aire_Secundario = 70;
    p.Caudal_Alimentacion = 50;
    Simula_Fuego(p);
    EXPECT_NEAR(p.Presion_Objetivo, 2, 1e-6);
    EXPECT_NEAR(p.Caudal_Vapor, 2, 1e-6);

    // Above the feedwater + 2 the firing is cut to the feedwater; the steam figure
    // keeps the uncut value.
    SetUp();
    // Two charge burners make 2 * 5.05 = 10.1. That is more than feedwater 8 + 2 = 10, so the
    // target drops to 8 while Caudal_Vapor keeps 10.1.
    p.Acoplado = Verdadero;
    p.Variables[43].Valor = 0;
    p.Temp_Aire_Secundario = 0;
    p.Caudal_Alimentacion = 8;
    Enciende(0, Comb_Carga);
    Enciende(5, Comb_Carga);
    Simula_Fuego(p);
    EXPECT_NEAR(p.Presion_Objetivo, 8, 1e-6);
    EXPECT_NEAR(p.Caudal_Vapor, 10.1, 1e-4);

    // Within the margin nothing is cut.
    SetUp();
    // SetUp does not reset Variables[43] or Temp_Aire_Secundario, so they keep the 0 from the
    // block above. With 8.2 + 2 = 10.2 above 10.1, nothing is cut.
    p.Acoplado = Verdadero;
    p.Caudal_Alimentacion = 8.2f;
    Enciende(0, Comb_Carga);
    Enciende(5, Comb_Carga);
    Simula_Fuego(p);
    EXPECT_NEAR(p.Presion_Objetivo, 10.1, 1e-4);
}

// A lit burner still raises the target, but steam flow needs pressure above 0.
TEST_F(Caldera, SinPresionNoHayCaudalDeVapor) {
    p.Variables[1].Valor = 0;
    Enciende(0, Comb_Fuel);
    Simula_Fuego(p);
    EXPECT_GT(p.Presion_Objetivo, 0);
    EXPECT_FLOAT_EQ(p.Caudal_Vapor, 0);
}

// While tripped, pressure bleeds by 0.075 a tick and stops at 0 (1 becomes 0.925, 0.05 becomes 0).
// The trip resets only in a tick that ends with pressure at 0 and a level above 20, and with alarm
// 112 not raised. So level 20 holds the trip while 20.01 resets it.
TEST_F(Caldera, DisparadaRetieneYSeRearmaConNivel) {
    struct Caso {
        float presion, nivel;
        bool llama_perdida;
        bool rearmada;
        float presion_despues;
    };
    const Caso casos[] = {
        {0, 20, false, false, 0},      {0, 20.01f, false, true, 0}, {0, 50, true, false, 0},
        {0.05f, 50, false, true, 0}, // bleeds to 0 in this tick and resets
        {1, 50, false, false, 0.925f},
    };
    for (const Caso& c : casos) {
        SetUp();
        Enciende(0, Comb_Gasoil);
        p.Alarmas[36].Activa = Verdadero;
        if (c.llama_perdida) {
            // Raises alarm 112 before the tick, which alone keeps the trip in the level-50 case.
            Cuenta_Alarma(p, 112);
        }
        p.Variables[1].Valor = c.presion;
        p.Variables[0].Valor = c.nivel;
        Simula_Fuego(p);
        EXPECT_NEAR(p.Variables[1].Valor, c.presion_despues, 1e-6);
        EXPECT_EQ(Alarma_Activa(p, 36), !c.rearmada) << c.presion << " " << c.nivel;
        // No burner is processed while tripped.
        EXPECT_FLOAT_EQ(p.Presion_Objetivo, 0);
        EXPECT_EQ(p.Cuenta_Gasoil[0], 0);
        EXPECT_EQ(p.Mecheros[0].Estabilidad, 20000);
    }
}

// The right draught is pressure + 7, and d is the distance from it on either side. Up to 4 gives
// Inestabilidad 1, 5 and 6 give d, and 7 or more give 3 * d with alarm 55 (7 gives 21, 12 gives
// 36). Automatic control holds d at 0 unless it has failed or alarm 20 (forced fan stopped) is
// raised. At pressure 1 or below, the preset 9 and the raised alarm stay as they were.
TEST_F(Caldera, DesviacionDeTiro) {
    struct Caso {
        float presion;
        int16_t tiro;
        int16_t automatico, averiado;
        bool forzado_parado;
        int16_t inestabilidad;
        bool alarma;
    };
    const Caso casos[] = {
        {5, 12, 0, 0, false, 1, false},  // right: pressure + 7
        {5, 16, 0, 0, false, 1, false},  // d = 4
        {5, 17, 0, 0, false, 5, false},  // d = 5
        {5, 18, 0, 0, false, 6, false},  // d = 6
        {5, 19, 0, 0, false, 21, true},  // d = 7
        {5, 0, 0, 0, false, 36, true},   // d = 12
        {5, 0, -1, 0, false, 1, false},  // automatic keeps it right
        {5, 0, -1, -1, false, 36, true}, // ... unless failed
        {5, 0, -1, 0, true, 36, true},   // ... or a forced fan is stopped
        {1, 0, 0, 0, false, 9, true},    // at 1 or below nothing changes
        {0.5f, 50, 0, 0, false, 9, true},
    };
    for (const Caso& c : casos) {
        SetUp();
        // Preset to 9 with alarm 55 raised, so the low-pressure cases show that neither is
        // touched. The cases below 7 show that the alarm is cleared.
        p.Inestabilidad = 9;
        Cuenta_Alarma(p, 55);
        if (c.forzado_parado) {
            Cuenta_Alarma(p, 20);
        }
        p.Variables[1].Valor = c.presion;
        p.Tiro_Ventiladores() = c.tiro;
        p.Ctr_Tiro.Automatico = c.automatico;
        p.Ctr_Tiro.Averiado = c.averiado;
        Simula_Fuego(p);
        EXPECT_EQ(p.Inestabilidad, c.inestabilidad) << c.presion << " " << c.tiro;
        EXPECT_EQ(Alarma_Activa(p, 55), c.alarma) << c.presion << " " << c.tiro;
        // SetUp does not clear alarm 20, so it would leak into later cases.
        Quita_Alarma(p, 20);
    }
}

// Starting with the alarm clear, even a deviation of 99 at pressure 1 raises nothing.
TEST_F(Caldera, DesviacionAPresionBajaNuncaDaAlarma) {
    Quita_Alarma(p, 55);
    p.Variables[1].Valor = 1;
    p.Tiro_Ventiladores() = 100;
    Simula_Fuego(p);
    EXPECT_FALSE(Alarma_Activa(p, 55));
}

// Burner 0 reaches 0 and goes out with a purge and alarm 112. Its stability is redrawn somewhere
// in [Estabilidad_Base, 2 * Estabilidad_Base).
TEST_F(Caldera, PerdidaDeLlamaDaAlarma112) {
    Enciende(0, Comb_Fuel);
    Enciende(5, Comb_Fuel);
    Enciende(7, Comb_Gasoil);
    p.Mecheros[0].Estabilidad = 0;   // loses its last point this tick
    p.Mecheros[7].Estabilidad = 300; // the weakest of the others
    Simula_Fuego(p);
    const Mechero& m = p.Mecheros[0];
    EXPECT_EQ(m.Encendido, Falso);
    EXPECT_EQ(m.Purga, p.Tiempo_Purga);
    EXPECT_TRUE(Alarma_Activa(p, 112));
    EXPECT_GE(m.Estabilidad, p.Estabilidad_Base);
    EXPECT_LT(m.Estabilidad, 2 * p.Estabilidad_Base);
    // With calm draught the weakest lit flame is renewed too (then wears by 1).
    EXPECT_GE(p.Mecheros[7].Estabilidad, p.Estabilidad_Base - 1);
    EXPECT_EQ(p.Mecheros[5].Estabilidad, 20000 - 1);
    // Burner 5 alone is off centre: +3 costs 1.5 %.
    EXPECT_NEAR(p.Presion_Objetivo, (0.55 + 0.055) * 0.985, 1e-5);
}

// At Inestabilidad 5, burner 0's 4 points run out and it goes out. Burner 7 is not renewed and
// just wears from 300 to 295.
TEST_F(Caldera, ConTiroMaloNoSeRenuevaElMasDebil) {
    Enciende(0, Comb_Gasoil);
    Enciende(7, Comb_Gasoil);
    p.Inestabilidad = 5;
    p.Mecheros[0].Estabilidad = 4;
    p.Mecheros[7].Estabilidad = 300;
    Simula_Fuego(p);
    EXPECT_EQ(p.Mecheros[0].Encendido, Falso);
    EXPECT_EQ(p.Mecheros[7].Estabilidad, 295);
}

// The whole boiler step through the tick.
TEST(Caldera_Paso, EnfriamientoNaturalYDisparo) {
    // Mode 0 starts tripped. With no burners the temperature drops (0.005 + 0.3) / 10 = 0.0305
    // over 0.1 s, and 0.01 is clamped to 0 rather than going negative.
    prueba::Juego g{0};
    Planta& p = g.p;
    ASSERT_TRUE(Alarma_Activa(p, 36)); // from cold the boiler starts tripped
    p.Variables[2].Valor = 50;
    g.Segundos(0.1);
    EXPECT_NEAR(p.Variables[2].Valor, 50 - (0.005 + 0.3) / 10, 1e-5);
    p.Variables[2].Valor = 0.01f;
    g.Segundos(0.1);
    EXPECT_FLOAT_EQ(p.Variables[2].Valor, 0);
}

// The wait counts down by 1 for each 0.1 s step. The step that brings it to 0 also sets
// Suministro_Permitido.
TEST(Caldera_Paso, PlazoDeSuministro) {
    prueba::Juego g{0};
    Planta& p = g.p;
    p.Suministro_Permitido = Falso;
    p.Espera_Suministro = 2;
    g.Segundos(0.1);
    EXPECT_EQ(p.Suministro_Permitido, Falso);
    EXPECT_EQ(p.Espera_Suministro, 1);
    g.Segundos(0.1);
    EXPECT_EQ(p.Suministro_Permitido, Verdadero);
    EXPECT_EQ(p.Espera_Suministro, 0);
}

// From 1 the counter reaches 0 in one step. The next step reloads it to at least
// Periodo_Automatismos and below one and a half times it (3000 to 4499).
TEST(Caldera_Paso, TemporizadorDeAutomatismos) {
    prueba::Juego g{0};
    Planta& p = g.p;
    EXPECT_EQ(p.Periodo_Automatismos, 3000);
    p.Cuenta_Automatismos = 1;
    g.Segundos(0.1);
    EXPECT_EQ(p.Cuenta_Automatismos, 0);
    g.Segundos(0.1);
    EXPECT_GE(p.Cuenta_Automatismos, 3000);
    EXPECT_LT(p.Cuenta_Automatismos, 4500);
}

// Mode 0 starts tripped, with cooling not allowed, manual draught and supply allowed. Mode 1
// starts in service with automatic draught at 0.
TEST(Caldera_Inicio, SegunModo) {
    prueba::Juego cero{0};
    EXPECT_TRUE(Alarma_Activa(cero.p, 36));
    EXPECT_EQ(cero.p.Permiso_Enfriar, Falso);
    EXPECT_EQ(cero.p.Ctr_Tiro.Automatico, Falso);
    EXPECT_EQ(cero.p.Suministro_Permitido, Verdadero);
    prueba::Juego acoplar{1};
    EXPECT_FALSE(Alarma_Activa(acoplar.p, 36));
    EXPECT_EQ(acoplar.p.Permiso_Enfriar, Verdadero);
    EXPECT_EQ(acoplar.p.Ctr_Tiro.Automatico, Verdadero);
    EXPECT_EQ(acoplar.p.Tiro_Ventiladores(), 0);
}

// The draught "+/-" of the boiler screen.
struct Boton_Tiro : ::testing::Test {
    // Mode 1, so the fans run and the draught can be changed.
    prueba::Juego g{1}; // fans running
    Planta& p = g.p;
    // Mode 1 starts the draught on automatic. It is switched to manual so that clicks move the
    // value.
    void SetUp() override { p.Ctr_Tiro.Automatico = Falso; }
    // The command name that g.Pulsa looks up. Only index 0 is valid (AyudaYIndice).
    static constexpr const char* Nombre = "F_Combustibles.C_Tiro";
};

// A left click adds 1 and a right click takes 1. Shift makes the step 10, and the result is
// clamped to 0..100. Alt, or Shift with Control, leaves the value alone, yet every click still
// reports Ejecutado.
TEST_F(Boton_Tiro, PasosYLimites) {
    struct Caso {
        int16_t antes;
        Boton boton;
        int16_t teclas;
        int16_t despues;
    };
    const Caso casos[] = {
        {50, Boton::Izquierdo, 0, 51},
        {50, Boton::Derecho, 0, 49},
        {50, Boton::Izquierdo, Tecla_Mayus, 60},
        {50, Boton::Derecho, Tecla_Mayus, 40},
        {95, Boton::Izquierdo, Tecla_Mayus, 100},
        {5, Boton::Derecho, Tecla_Mayus, 0},
        {50, Boton::Izquierdo, Tecla_Alt, 50},
        {50, Boton::Izquierdo, Tecla_Mayus | Tecla_Control, 50},
    };
    for (const Caso& c : casos) {
        // The loop does not run SetUp again, so each case writes its own starting value.
        p.Tiro_Ventiladores() = c.antes;
        EXPECT_EQ(g.Pulsa(Nombre, 0, c.boton, c.teclas), Resultado_Comando::Ejecutado);
        EXPECT_EQ(p.Tiro_Ventiladores(), c.despues) << c.antes << " " << c.teclas;
    }
}

// Control switches the automatic on (left click) or off (right click) instead of stepping, and the
// value stays at 30.
TEST_F(Boton_Tiro, ControlCambiaElAutomatico) {
    p.Tiro_Ventiladores() = 30;
    p.Ctr_Tiro.Automatico = Falso;
    g.Pulsa(Nombre, 0, Boton::Izquierdo, Tecla_Control);
    EXPECT_EQ(p.Ctr_Tiro.Automatico, Verdadero);
    EXPECT_EQ(p.Tiro_Ventiladores(), 30);
    g.Pulsa(Nombre, 0, Boton::Derecho, Tecla_Control);
    EXPECT_EQ(p.Ctr_Tiro.Automatico, Falso);
}

// On automatic with the controller failed, even a Shift click does not move the draught.
TEST_F(Boton_Tiro, AutomaticoAveriadoNoResponde) {
    p.Tiro_Ventiladores() = 30;
    p.Ctr_Tiro.Automatico = Verdadero;
    p.Ctr_Tiro.Averiado = Verdadero;
    g.Pulsa(Nombre, 0, Boton::Izquierdo, Tecla_Mayus);
    EXPECT_EQ(p.Tiro_Ventiladores(), 30);
}

// In help mode the click shows help 1 and changes nothing. Outside it, index 1 is refused as
// invalid and also changes nothing.
TEST_F(Boton_Tiro, AyudaYIndice) {
    p.Tiro_Ventiladores() = 30;
    p.Modo_Ayuda = Verdadero;
    EXPECT_EQ(g.Pulsa(Nombre), Resultado_Comando::Ayuda_Mostrada);
    ASSERT_EQ(g.plataforma.Ayudas.size(), 1u);
    EXPECT_EQ(g.plataforma.Ayudas[0], 1);
    EXPECT_EQ(p.Tiro_Ventiladores(), 30);
    p.Modo_Ayuda = Falso;
    EXPECT_EQ(g.Pulsa(Nombre, 1), Resultado_Comando::Indice_Invalido);
    EXPECT_EQ(p.Tiro_Ventiladores(), 30);
}

} // namespace
} // namespace brasalia
