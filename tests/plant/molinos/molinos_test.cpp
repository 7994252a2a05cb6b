/*
 * Tests the coal mills: the feeder controller, the level worked out step by step in single
 * precision, the bunker draw, coal burner use, and the full-mill and hot-feeder alarms. It also
 * covers primary-air control, repairs and their lengths, vibration near the end of life, the limit
 * on mills allowed, and the mill, feeder and air buttons. The Molinos fixture starts mode 0 with
 * seed 4321 and clears trip alarm 36 so the mill buttons respond. Tests set mill fields directly,
 * call Simula_Molinos one step at a time, then read the mill, Variables, alarms, the message queue
 * and the report lines in Partes.
 */
#include "support.h"

#include "plant/mecheros/mecheros.h"
#include "plant/molinos/molinos.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace brasalia {
namespace {

using prueba::Juego;
using ::testing::HasSubstr;

// The queue's last number sits at numeros[cuenta], so with cuenta 3 it reads numeros[3]. An empty
// queue gives 0.
int16_t Ultimo_Mensaje_En_Cola(const Planta& p) {
    return p.Cola_Llamadas.cuenta > 0 ? p.Cola_Llamadas.numeros[p.Cola_Llamadas.cuenta] : 0;
}

struct Molinos : ::testing::Test {
    Juego j{0, 4321};
    Planta& p = j.p;

    void SetUp() override {
        // Ready to fire: the boiler is not tripped and a primary-air fan runs.
        Quita_Alarma(p, 36);
        p.Ventiladores[4].Marcha = Verdadero;
    }

    // Starts a mill by setting its fields, so no confirmation is asked.
    Molino& Arranca(int i, float nivel) {
        Molino& m = p.Molinos[i];
        m.Marcha = Verdadero;
        m.Nivel = nivel;
        return m;
    }

    // Aire_Primario is zeroed so the test sees the value Simula_Molinos writes for the burner.
    void Enciende_Carbon(int n) {
        Mechero& q = p.Mecheros[n];
        q.Encendido = Verdadero;
        q.Combustible = Comb_Carbon;
        q.Aire_Primario = 0;
    }

    // Alarm 38 is a notice: it is logged each time, never stays active.
    int32_t Avisos_38() const { return p.Alarmas[38].Veces; }

    // Counts the mills with Marcha set.
    int En_Marcha() const {
        return static_cast<int>(std::count_if(p.Molinos.begin(), p.Molinos.end(),
                                              [](const Molino& m) { return m.Marcha != 0; }));
    }
};

// Mill B feeds burners 6 to 11. With no coal burners, level 27 asks 0, 3 asks 32, 5 and 10 ask 16,
// 12 asks 8, 20 asks 4, and 24 asks 2. With two burners (demand 30), level 30 asks 30, 32 asks 28,
// 42 asks 22 and 60 asks 0. Six burners at level 3 ask 100. The speed is copied to Variables[9].
TEST_F(Molinos, FeederControllerKeepsTheLevelBetween25And30) {
    struct Caso {
        float nivel;
        int carbon; // coal burners lit in the group, each taking 15
        int16_t velocidad;
    };
    for (const Caso c :
         {Caso{27, 0, 0}, Caso{3, 0, 32}, Caso{5, 0, 16}, Caso{10, 0, 16}, Caso{12, 0, 8},
          Caso{20, 0, 4}, Caso{24, 0, 2}, Caso{30, 2, 30}, Caso{32, 2, 28}, Caso{35, 2, 26},
          Caso{42, 2, 22}, Caso{48, 2, 14}, Caso{60, 2, 0}, Caso{3, 6, 100}}) {
        // All six burners are put out first so a row's lit burners never carry into the next row.
        for (int n = 6; n < 12; ++n) {
            p.Mecheros[n].Encendido = Falso;
        }
        for (int n = 6; n < 6 + c.carbon; ++n) {
            Enciende_Carbon(n);
        }
        Molino& m = Arranca(1, c.nivel);
        m.Alimentador_Auto = Verdadero;
        Simula_Molinos(p);
        EXPECT_EQ(m.Alimentador, c.velocidad) << c.nivel << " " << c.carbon;
        EXPECT_EQ(p.Variables[9].Valor, c.velocidad);
    }
}

// Feeder 60 adds 60/(pps × 120) to the level each step, and the bunker loses 60 × 1.11/(pps ×
// 3600). Variables[4] mirrors mill A's level.
TEST_F(Molinos, FeederFillsFromTheBunkerAndCoalBurnersEmptyIt) {
    Molino& m = Arranca(0, 50);
    m.Alimentador = 60;
    p.Nivel_Tolva[0] = 40;
    Simula_Molinos(p);
    const double pps = p.Pasos_Por_Segundo;
    EXPECT_NEAR(m.Nivel, 50 + 60 / (pps * 120), 1e-5);
    EXPECT_NEAR(p.Nivel_Tolva[0], 40 - 60 * 1.11 / (pps * 3600), 1e-5);
    EXPECT_EQ(p.Variables[4].Valor, m.Nivel);

    // An empty bunker feeds nothing; a coal burner takes (Aire/100 x 1.35 + 15) / 1200.
    p.Nivel_Tolva[0] = 0;
    m.Nivel = 50;
    m.Aire = 40;
    Enciende_Carbon(2);
    Simula_Molinos(p);
    // Mill air 40 gives the burner 40/100 = 0.4.
    EXPECT_FLOAT_EQ(p.Mecheros[2].Aire_Primario, 0.4f);
    EXPECT_NEAR(m.Nivel, 50 - (0.4 * 1.35 + 15) / (pps * 120), 1e-5);
    EXPECT_EQ(p.Nivel_Tolva[0], 0.0f);

    // Coal running out puts the burner out with the flame-failure alarm.
    m.Nivel = 0.001f;
    Simula_Molinos(p);
    EXPECT_EQ(m.Nivel, 0.0f);
    EXPECT_EQ(p.Mecheros[2].Encendido, Falso);
    EXPECT_TRUE(Alarma_Activa(p, 112));
}

// Level 99.99 plus feeder 100 is capped at 100. That stops the feeder, logs notice 38 once and
// raises alarm 76. On the next step the mill turns hot, the feeder temperature reads 100 and alarm
// 2 rises. At level 50 both alarms clear, but Caliente stays on.
TEST_F(Molinos, FullMillStopsItsFeeder) {
    Molino& m = Arranca(2, 99.99f);
    m.Alimentador = 100;
    p.Nivel_Tolva[2] = 50;
    const int32_t avisos = Avisos_38();
    Simula_Molinos(p);
    EXPECT_EQ(m.Nivel, 100.0f);
    EXPECT_EQ(m.Alimentador, 0);
    EXPECT_EQ(Avisos_38(), avisos + 1);
    EXPECT_TRUE(Alarma_Activa(p, 76)); // above 70
    Simula_Molinos(p);
    EXPECT_EQ(m.Caliente, Verdadero);
    EXPECT_EQ(m.Temp_Alimentador, 100.0f);
    EXPECT_TRUE(Alarma_Activa(p, 2));

    m.Nivel = 50;
    Simula_Molinos(p);
    EXPECT_FALSE(Alarma_Activa(p, 76));
    EXPECT_FALSE(Alarma_Activa(p, 2));
    EXPECT_EQ(m.Caliente, Verdadero); // cleared only below 10
}

// Demand minus supply of 2 moves Aire by 1 and 10 moves it by 2, with the sign following the
// error. An error of 0.5 leaves it alone, and the result stays within -50..50.
TEST_F(Molinos, PrimaryAirFollowsTheLoadErrorWithinFiftyEachWay) {
    Molino& m = Arranca(0, 27);
    m.Aire_Auto = Verdadero;
    struct Caso {
        float suministrada, demandada;
        int16_t antes, despues;
    };
    for (const Caso c :
         {Caso{100, 102, 0, 1}, Caso{100, 110, 0, 2}, Caso{102, 100, 0, -1}, Caso{110, 100, 0, -2},
          Caso{100, 100.5f, 7, 7}, Caso{100, 110, 49, 50}, Caso{110, 100, -50, -50}}) {
        m.Aire = c.antes;
        p.Variables[20].Valor = c.suministrada;
        p.Variables[3].Valor = c.demandada;
        Simula_Molinos(p);
        EXPECT_EQ(m.Aire, c.despues) << c.suministrada << " " << c.demandada << " " << c.antes;
    }
}

// A stopped mill B still holding coal puts its coal burner out with a normal purge and no alarm
// 112, raises alarm 39 and heats its feeder by 1 each second. From 60 it reaches 100 after about
// 40 s, which is when the long repair starts.
TEST_F(Molinos, StoppedMillWithCoalHeatsItsFeederAndGoesToALongRepair) {
    Molino& m = p.Molinos[1];
    const int32_t avisos = Avisos_38();
    m.Nivel = 60;
    m.Temp_Alimentador = 60;
    Enciende_Carbon(7);
    Simula_Molinos(p);
    // Its coal burners go out without the flame-failure alarm.
    EXPECT_EQ(p.Mecheros[7].Encendido, Falso);
    EXPECT_EQ(p.Mecheros[7].Purga, p.Tiempo_Purga);
    EXPECT_FALSE(Alarma_Activa(p, 112));
    EXPECT_TRUE(Alarma_Activa(p, 39));
    for (int k = 1; k < p.Pasos_Por_Segundo; ++k) {
        Simula_Molinos(p);
    }
    EXPECT_NEAR(m.Temp_Alimentador, 61, 1e-3); // a point per second
    int ticks = p.Pasos_Por_Segundo;
    // The 1000-step cap ends the loop if a repair never starts.
    while (m.Reparacion == 0 && ticks < 1000) {
        Simula_Molinos(p);
        ++ticks;
    }
    EXPECT_NEAR(ticks, 40 * p.Pasos_Por_Segundo, 1);
    EXPECT_GE(m.Reparacion, p.Vida_Base);
    EXPECT_LT(m.Reparacion, 2 * p.Vida_Base);
    EXPECT_EQ(m.Nivel, 0.0f);
    EXPECT_EQ(m.Caliente, Falso);
    EXPECT_EQ(Avisos_38(), avisos + 1);
    // Then message 74 and the line REPARANDO MOLINO B are expected.
    EXPECT_EQ(Ultimo_Mensaje_En_Cola(p), 74);
    EXPECT_THAT(p.Partes.back(), HasSubstr("REPARANDO MOLINO B"));
}

// An empty mill under an ordered repair gets the short repair, which is halved at vibration 100.
// Coal left in the mill, or a repair nobody ordered, gives the long one. Every repair stops the
// mill, zeroes Tiempo_Marcha, gives a new life of at least Vida_Base, queues message 76 and writes
// REPARANDO MOLINO D.
TEST_F(Molinos, RepairLengthDependsOnCoalLeftAndWhoOrderedIt) {
    struct Caso {
        float nivel;
        bool ordenada;
        float vibracion;
        int32_t minimo, maximo; // in units of the bases
    };
    const int32_t largo = p.Vida_Base;
    const int32_t corto = p.Reparacion_Corta[1];
    for (const Caso c : {Caso{0, true, 0, corto, 2 * corto}, Caso{0, true, 100, corto / 2, corto},
                         Caso{5, true, 0, largo, 2 * largo}, Caso{0, false, 0, largo, 2 * largo}}) {
        Molino& m = Arranca(3, c.nivel);
        m.Reparacion_Ordenada = Booleano(c.ordenada);
        m.Tiempo_Marcha = 500;
        p.Variables[15].Valor = c.vibracion;
        Reparar_Molino(p, 3);
        EXPECT_GE(m.Reparacion, c.minimo) << c.nivel << c.ordenada << c.vibracion;
        EXPECT_LT(m.Reparacion, c.maximo) << c.nivel << c.ordenada << c.vibracion;
        EXPECT_EQ(m.Marcha, Falso);
        EXPECT_EQ(m.Tiempo_Marcha, 0.0);
        EXPECT_GE(m.Vida, p.Vida_Base);
        EXPECT_EQ(Ultimo_Mensaje_En_Cola(p), 76);
        EXPECT_THAT(p.Partes.back(), HasSubstr("REPARANDO MOLINO D"));
        // Clears the repair before the next row restarts mill D.
        m.Reparacion = 0;
    }
    EXPECT_EQ(corto, p.Pasos_Por_Segundo * 2400);
    // Indices 4 and -1 name no mill, and the calls must return without touching anything.
    Reparar_Molino(p, 4); // no such mill: nothing happens
    Reparar_Molino(p, -1);
}

// The repair counts down by one each step. Reaching 0 queues message 65 and writes REPARADO MOLINO
// C once, and the following step adds nothing to the queue.
TEST_F(Molinos, RepairEndsWithMessageAndLine) {
    Molino& m = p.Molinos[2];
    m.Reparacion = 2;
    Simula_Molinos(p);
    EXPECT_EQ(m.Reparacion, 1);
    Simula_Molinos(p);
    EXPECT_EQ(m.Reparacion, 0);
    EXPECT_EQ(Ultimo_Mensaje_En_Cola(p), 65);
    EXPECT_THAT(p.Partes.back(), HasSubstr("REPARADO MOLINO C"));
    const int16_t cuenta = p.Cola_Llamadas.cuenta;
    Simula_Molinos(p);
    EXPECT_EQ(p.Cola_Llamadas.cuenta, cuenta);
}

TEST_F(Molinos, HotMotorAndWornMillGoToRepair) {
    Molino& m = Arranca(0, 27);
    // With alarm 85 counted, half a step of heat below 75 is enough to cross it in one step, so
    // the mill stops for a long repair and queues message 73.
    Cuenta_Alarma(p, 85); // no auxiliary cooling: the motor heats
    m.Temperatura = 75 - p.Paso_Inercia / 2;
    Simula_Molinos(p);
    EXPECT_EQ(m.Marcha, Falso);
    EXPECT_GE(m.Reparacion, p.Vida_Base);
    EXPECT_EQ(Ultimo_Mensaje_En_Cola(p), 73);
    Quita_Alarma(p, 85);

    m.Reparacion = 0;
    // A worn-out mill goes to repair even when the repair was ordered and the mill is empty, and
    // the order flag is cleared.
    Arranca(0, 0);
    m.Vida = 0;
    m.Reparacion_Ordenada = Verdadero;
    Simula_Molinos(p);
    EXPECT_EQ(m.Marcha, Falso);
    EXPECT_EQ(m.Reparacion_Ordenada, Falso);
    EXPECT_GE(m.Reparacion, p.Vida_Base); // a failure is never the short repair
}

TEST_F(Molinos, AMillSentToRepairInTheTickGoesThroughItsRemainingSteps) {
    // Worn out at step 7: the feeder (automatic) and the filling still run, on the
    // emptied mill, and its level counts for alarm 76.
    Molino& m = Arranca(0, 27);
    m.Alimentador_Auto = Verdadero;
    p.Nivel_Tolva[0] = 60;
    m.Vida = 0;
    Quita_Alarma(p, 76);
    Simula_Molinos(p);
    EXPECT_EQ(m.Marcha, Falso);
    EXPECT_GE(m.Reparacion, p.Vida_Base); // coal was left in it
    // Level 0 after emptying makes the automatic feeder ask 32. One step then puts 32/1200 into
    // the mill, and Variables[8] holds mill A's feeder speed.
    EXPECT_EQ(m.Alimentador, 32);         // level 0 asks for 32
    EXPECT_EQ(p.Variables[8].Valor, 32.0f);
    EXPECT_EQ(m.Nivel, static_cast<float>(32 / 1200.0));
    EXPECT_EQ(p.Variables[4].Valor, m.Nivel);
    EXPECT_TRUE(Alarma_Activa(p, 76));
    EXPECT_EQ(m.Tiempo_Marcha, 0.0); // counted before the repair reset it

    // A hot motor at step 3: the seconds run count again from the repair.
    Molino& b = Arranca(1, 27);
    Cuenta_Alarma(p, 85);
    b.Temperatura = 75;
    Simula_Molinos(p);
    EXPECT_EQ(b.Marcha, Falso);
    // Mill B's hot motor stops it at an earlier step, so it still counts one step of Tiempo_Marcha
    // and one step off the new Vida. Its feeder temperature is 0 and Estado is 10.
    EXPECT_DOUBLE_EQ(b.Tiempo_Marcha, 1.0 / p.Pasos_Por_Segundo);
    EXPECT_GE(b.Vida, p.Vida_Base - 1); // the new life already runs
    EXPECT_EQ(b.Temp_Alimentador, 0.0f);
    EXPECT_EQ(b.Estado, 10);
}

TEST_F(Molinos, LevelIsWorkedTickByTickInSingles) {
    // Nivel + Alimentador / 1200 and Nivel - (Aire_Primario x 1.35 + 15) / 1200, the
    // result kept as a Single each tick.
    Molino& m = Arranca(2, 0);
    m.Alimentador = 32;
    m.Aire = 50;
    p.Nivel_Tolva[2] = 60;
    float nivel = 0;
    for (int k = 0; k < 6; ++k) {
        Simula_Molinos(p);
        // The expected level is worked the same way, in double and rounded to float each step, so
        // an exact comparison holds.
        nivel = static_cast<float>(static_cast<double>(nivel) + 32 / 1200.0);
    }
    EXPECT_EQ(m.Nivel, nivel);

    Enciende_Carbon(12);
    Simula_Molinos(p); // takes Aire / 100 for the burner
    nivel = static_cast<float>(static_cast<double>(nivel) + 32 / 1200.0);
    // Aire 50 gives the burner 0.5, so each step takes (0.5 × 1.35 + 15)/1200 and the feed adds
    // 32/1200.
    nivel = static_cast<float>(static_cast<double>(nivel) - (0.5 * 1.35 + 15) / 1200.0);
    EXPECT_FLOAT_EQ(p.Mecheros[12].Aire_Primario, 0.5f);
    EXPECT_EQ(m.Nivel, nivel);
}

TEST_F(Molinos, VibrationNearTheEndOfLifeRaisesAlarm74OnlyWhileRunning) {
    Molino& m = Arranca(3, 27);
    // With Vida at 300 s of steps, vibration reads 75 on Variables[15] and raises alarm 74, not
    // 111. Once the mill stops, vibration drops to 0 and 111 replaces 74.
    m.Vida = p.Pasos_Por_Segundo * 300; // 900 s short: 75
    Simula_Molinos(p);
    EXPECT_NEAR(p.Variables[15].Valor, 75, 1e-3);
    EXPECT_TRUE(Alarma_Activa(p, 74));
    EXPECT_FALSE(Alarma_Activa(p, 111));
    EXPECT_DOUBLE_EQ(m.Tiempo_Marcha, 1.0 / p.Pasos_Por_Segundo);
    EXPECT_EQ(m.Estado, 10);

    m.Marcha = Falso;
    Simula_Molinos(p);
    EXPECT_EQ(p.Variables[15].Valor, 0.0f);
    EXPECT_EQ(m.Vibracion, 0.0f);
    EXPECT_FALSE(Alarma_Activa(p, 74));
    EXPECT_TRUE(Alarma_Activa(p, 111));
}

// With two mills allowed, starting a third through the button is accepted. The next step stops one
// random running mill and leaves two, and a later step stops none. With four allowed, all four
// keep running.
TEST_F(Molinos, BeyondTheAllowedMillsOneRandomRunningMillStops) {
    p.Molinos_Permitidos = 2; // a primary-air fan stopped: two mills allowed
    Arranca(0, 27);
    Arranca(1, 27);
    ASSERT_EQ(j.Pulsa("C_Molino", 3), Resultado_Comando::Ejecutado);
    EXPECT_EQ(En_Marcha(), 3);
    Simula_Molinos(p);
    EXPECT_EQ(En_Marcha(), 2);
    Simula_Molinos(p);
    EXPECT_EQ(En_Marcha(), 2);

    p.Molinos_Permitidos = 4;
    for (Molino& m : p.Molinos) {
        m.Marcha = Verdadero;
    }
    Simula_Molinos(p);
    EXPECT_EQ(En_Marcha(), 4);
}

// Three mills worn out at once all go to repair in the step, leaving none running and no mill to
// pick.
TEST_F(Molinos, MillsThatFailInTheTickAreNotHuntedForever) {
    // Three counted as running, all gone to repair on the way: nothing left to stop.
    p.Molinos_Permitidos = 2;
    for (int i = 0; i < 3; ++i) {
        Arranca(i, 27).Vida = 0;
    }
    Simula_Molinos(p);
    EXPECT_EQ(En_Marcha(), 0);
}

// Passing false as the answer shows the question but keeps the mill running, and the default
// answer stops it. A right click asks to repair, and an empty mill under an ordered repair gets
// the short repair. Under repair, or with alarm 36 counted, clicks do nothing and ask nothing.
// Indices 4 and -1 are refused.
TEST_F(Molinos, MillButtonAsksExactlyAndRechecksAfterTheAnswer) {
    Molino& m = Arranca(1, 0);
    j.Pulsa("C_Molino", 1, Boton::Izquierdo, 0, false);
    ASSERT_EQ(j.plataforma.Preguntas.size(), 1u);
    EXPECT_EQ(j.plataforma.Preguntas[0].titulo, "PARAR MOLINO");
    EXPECT_EQ(j.plataforma.Preguntas[0].pregunta, "¿REALMENTE QUIERES PARAR EL MOLINO?");
    EXPECT_EQ(m.Marcha, Verdadero);
    j.Pulsa("C_Molino", 1);
    EXPECT_EQ(m.Marcha, Falso);

    j.Pulsa("C_Molino", 1, Boton::Derecho);
    EXPECT_EQ(j.plataforma.Preguntas.back().titulo, "AJUSTES EN MOLINO");
    EXPECT_EQ(j.plataforma.Preguntas.back().pregunta, "¿REALMENTE QUIERES REPARAR EL MOLINO?");
    EXPECT_EQ(m.Reparacion_Ordenada, Verdadero);
    EXPECT_GE(m.Reparacion, p.Reparacion_Corta[1]); // empty and ordered: the short repair
    EXPECT_LT(m.Reparacion, 2 * p.Reparacion_Corta[1]);

    // Under repair, or with the boiler tripped, the button does nothing.
    const size_t preguntas = j.plataforma.Preguntas.size();
    j.Pulsa("C_Molino", 1);
    EXPECT_EQ(m.Marcha, Falso);
    Cuenta_Alarma(p, 36);
    j.Pulsa("C_Molino", 0);
    j.Pulsa("C_Molino", 0, Boton::Derecho);
    EXPECT_EQ(p.Molinos[0].Marcha, Falso);
    EXPECT_EQ(j.plataforma.Preguntas.size(), preguntas);

    EXPECT_EQ(j.Pulsa("C_Molino", 4), Resultado_Comando::Indice_Invalido);
    EXPECT_EQ(j.Pulsa("C_Aliment", -1), Resultado_Comando::Indice_Invalido);
}

// In help mode all three mill controls show picture 2 and change nothing.
TEST_F(Molinos, HelpModeOnlyShowsPictureTwo) {
    p.Modo_Ayuda = Verdadero;
    for (const char* control : {"C_Molino", "C_Aliment", "C_Reg_AP"}) {
        j.plataforma.Ayudas.clear();
        EXPECT_EQ(j.Pulsa(control, 2), Resultado_Comando::Ayuda_Mostrada);
        EXPECT_EQ(j.plataforma.Ayudas, std::vector<int>{2}) << control;
    }
    EXPECT_EQ(p.Molinos[2].Marcha, Falso);
    EXPECT_EQ(p.Molinos[2].Alimentador, 0);
    EXPECT_EQ(p.Molinos[2].Aire, 0);
}

// Left adds 1 and right takes 1. Shift moves the air by 10, to 105 or to -55, while the feeder
// ends within 0..100. Alt changes neither.
TEST_F(Molinos, FeederAndPrimaryAirButtons) {
    Molino& m = p.Molinos[0];
    struct Caso {
        Boton boton;
        int16_t teclas;
        int16_t antes, alimentador, aire;
    };
    for (const Caso c :
         {Caso{Boton::Izquierdo, 0, 50, 51, 51}, Caso{Boton::Izquierdo, Tecla_Mayus, 95, 100, 105},
          Caso{Boton::Derecho, 0, 50, 49, 49}, Caso{Boton::Derecho, Tecla_Mayus, -45, 0, -55},
          Caso{Boton::Izquierdo, Tecla_Alt, 20, 20, 20}}) {
        m.Alimentador = c.antes;
        m.Aire = c.antes;
        j.Pulsa("C_Aliment", 0, c.boton, c.teclas);
        j.Pulsa("C_Reg_AP", 0, c.boton, c.teclas);
        EXPECT_EQ(m.Alimentador, c.alimentador);
        EXPECT_EQ(m.Aire, c.aire);
    }

    // "-" at speed 0 raises alarm 38 again.
    m.Alimentador = 0;
    const int32_t avisos = Avisos_38();
    j.Pulsa("C_Aliment", 0, Boton::Derecho);
    EXPECT_EQ(m.Alimentador, 0);
    EXPECT_EQ(Avisos_38(), avisos + 1);
    j.Pulsa("C_Aliment", 0, Boton::Derecho);
    EXPECT_EQ(Avisos_38(), avisos + 2);

    // Ctrl switches the automatic; automatic and failed ignores the button.
    j.Pulsa("C_Aliment", 0, Boton::Izquierdo, Tecla_Control);
    EXPECT_EQ(m.Alimentador_Auto, Verdadero);
    m.Alimentador_Averiado = Verdadero;
    j.Pulsa("C_Aliment", 0, Boton::Izquierdo, Tecla_Mayus);
    EXPECT_EQ(m.Alimentador, 0);
    j.Pulsa("C_Reg_AP", 0, Boton::Izquierdo, Tecla_Control);
    EXPECT_EQ(m.Aire_Auto, Verdadero);
}

// Start mode 1 runs mill A with both automatics on and fills every bunker to 60. Mode 0 runs
// nothing and leaves the bunkers empty. In both modes every mill starts empty, not under repair,
// with Estado 0 and a life in [Vida_Base, 2 × Vida_Base).
TEST(Molinos_Inicio, BothStartModes) {
    for (uint8_t modo : {0, 1}) {
        Juego j{modo, 77};
        Planta& p = j.p;
        for (int i = 0; i < 4; ++i) {
            const Molino& m = p.Molinos[i];
            const bool a = modo == 1 && i == 0;
            EXPECT_EQ(m.Marcha, Booleano(a));
            EXPECT_EQ(m.Alimentador_Auto, Booleano(a));
            EXPECT_EQ(m.Aire_Auto, Booleano(a));
            EXPECT_GE(m.Vida, p.Vida_Base);
            EXPECT_LT(m.Vida, 2 * p.Vida_Base);
            EXPECT_EQ(m.Nivel, 0.0f);
            EXPECT_EQ(m.Reparacion, 0);
            EXPECT_EQ(m.Estado, 0);
            EXPECT_EQ(p.Nivel_Tolva[i], modo == 1 ? 60.0f : 0.0f);
        }
    }
}

} // namespace
} // namespace brasalia
