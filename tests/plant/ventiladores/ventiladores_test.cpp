// The fans: draught and its ceiling, the load limit, interlocks, the mills allowed, wear,
// failure and repair, the pair trips, the air heaters and the controls of F_Ventil.

#include "support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace brasalia {
namespace {

using prueba::Juego;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The messages waiting, oldest first.
std::vector<int> Cola(const Planta& p) {
    // Queue numbers are stored from index 1, so entries 1 to cuenta are copied and a cuenta of 0
    // gives an empty vector.
    const auto& c = p.Cola_Llamadas;
    return {c.numeros.begin() + 1, c.numeros.begin() + 1 + c.cuenta};
}

// A warm plant started to couple: all six fans and both heaters run.
struct Ventiladores : ::testing::Test {
    Juego j{1, 777};
    Planta& p = j.p;

    // Empties the message queue and gives every fan a long life, so no fan wears out during a test
    // unless the test sets its life; tests that call it again between cases reset only these two
    // things.
    void SetUp() override {
        p.Cola_Llamadas.cuenta = 0;
        for (Equipo& e : p.Ventiladores) {
            e.Vida = 100000;
        }
    }
    // Only clears Marcha; interlocks, alarms and trips act on the next Simula_Ventiladores.
    void Para(const std::vector<int>& fans) {
        for (int i : fans) {
            p.Ventiladores[i].Marcha = Falso;
        }
    }
    bool Marcha(int i) const { return p.Ventiladores[i].Marcha != 0; }
    float Tiro() const { return p.Variables[var::Tiro_Hogar].Valor; }
};

TEST_F(Ventiladores, AStartToCoupleRunsEveryFanAndHeaterWithDoubledLives) {
    for (const Equipo& e : p.Ventiladores) {
        EXPECT_NE(e.Marcha, 0);
    }
    for (const Equipo& e : p.Calentadores_Aire) {
        EXPECT_NE(e.Marcha, 0);
        // The heaters' lives are drawn doubled, between 2 and 4 base lives, and have already run
        // for a few ticks.
        EXPECT_GE(e.Vida, 2 * p.Vida_Base - 2); // a few ticks of running already
        EXPECT_LT(e.Vida, 4 * p.Vida_Base);
    }
    EXPECT_NE(p.Ctr_Tiro.Automatico, 0);
    EXPECT_EQ(p.Molinos_Permitidos, 4);

    // A cold plant has every fan stopped, doubled fan lives and the draught controller in manual.
    Juego frio{0, 777};
    for (const Equipo& e : frio.p.Ventiladores) {
        EXPECT_EQ(e.Marcha, 0);
        EXPECT_GE(e.Vida, 2 * frio.p.Vida_Base);
    }
    EXPECT_EQ(frio.p.Ctr_Tiro.Automatico, 0);
}

// Stopping a fan takes the fans downstream of it with it in the same tick, and each
// incomplete pair shows its alarm in that tick.
TEST_F(Ventiladores, InterlocksStopDownstreamFansInTheSameTick) {
    struct Caso {
        int parado;
        std::vector<int> paran; // fans stopped after the tick
        std::vector<int16_t> alarmas;
    };
    // Stopping fan 2 takes 0 and 4 with it, 3 takes 1 and 5, 0 takes only 4, and 5 takes none;
    // each listed alarm marks an incomplete pair.
    const Caso casos[] = {
        {2, {0, 2, 4}, {20, 56, 92}},
        {3, {1, 3, 5}, {20, 56, 92}},
        {0, {0, 4}, {20, 92}},
        {5, {5}, {92}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.parado);
        // A fresh game per case, so one case's stops never carry into the next.
        Juego g{1, 777};
        g.p.Ventiladores[c.parado].Marcha = Falso;
        Simula_Ventiladores(g.p);
        std::vector<int> paran;
        for (int i = 0; i < 6; ++i) {
            if (g.p.Ventiladores[i].Marcha == 0) {
                paran.push_back(i);
            }
        }
        EXPECT_EQ(paran, c.paran);
        for (int16_t a : {20, 56, 92}) {
            const bool esperada =
                std::find(c.alarmas.begin(), c.alarmas.end(), a) != c.alarmas.end();
            EXPECT_EQ(Alarma_Activa(g.p, a), esperada) << a;
        }
        EXPECT_FALSE(Alarma_Activa(g.p, 36)) << "the other fan of each pair still runs";
    }
}

TEST_F(Ventiladores, OneForcedFanHoldsTheDraughtToHalfAndTheCoupledLoadTo150Once) {
    // Coupled at 300 MW with demand 200 and a demand count of 900, so the load limit has something
    // to act on.
    p.Variables[var::Presion_Calderin].Valor = 60; // the controller asks for 67
    p.Acoplado = Verdadero;
    p.Potencia_Maxima = 300;
    p.Variables[var::Potencia_Demandada].Valor = 200;
    p.Cuenta_Demanda = 900;
    Para({0});
    Simula_Ventiladores(p);
    // The pair alarm is read as the previous tick left it: the ceiling follows a tick later.
    EXPECT_EQ(Tiro(), 67);
    EXPECT_FLOAT_EQ(p.Potencia_Maxima, 300);
    ASSERT_TRUE(Alarma_Activa(p, 20));

    // On the second tick the alarm from the first is read: the draught ceiling becomes 50, and the
    // load limit drops the maximum to 150 and restarts the demand count at 12 s.
    Simula_Ventiladores(p);
    EXPECT_FLOAT_EQ(p.Tiro_Maximo, 50);
    EXPECT_EQ(Tiro(), 50);
    EXPECT_EQ(p.Tiro_Ventiladores(), 50);
    EXPECT_FLOAT_EQ(p.Potencia_Maxima, 150);
    EXPECT_EQ(p.Cuenta_Demanda, 12 * p.Pasos_Por_Segundo);

    // A marker value: if the limit acted again it would overwrite this count.
    p.Cuenta_Demanda = 77;
    for (int k = 0; k < 20; ++k) {
        Simula_Ventiladores(p);
        EXPECT_LE(Tiro(), 50);
    }
    EXPECT_EQ(p.Cuenta_Demanda, 77) << "the limit acts once";
    EXPECT_FLOAT_EQ(p.Potencia_Maxima, 150);
}

TEST_F(Ventiladores, TheLoadLimitNeedsACoupledUnitAboveIt) {
    struct Caso {
        int16_t acoplado;
        float maxima, demanda;
        float maxima_despues;
        int16_t cuenta_despues;
    };
    // Uncoupled, or already at 150, nothing changes; from 200 the maximum drops to 150, and only a
    // demand above 150 also restarts the demand count at 120.
    const Caso casos[] = {
        {Falso, 300, 200, 300, 900},
        {Verdadero, 150, 200, 150, 900},
        {Verdadero, 200, 140, 150, 900}, // demand below 150: no new demand drawn
        {Verdadero, 200, 150.5f, 150, 120},
    };
    for (const Caso& c : casos) {
        SetUp();
        p.Acoplado = c.acoplado;
        p.Potencia_Maxima = c.maxima;
        p.Variables[var::Potencia_Demandada].Valor = c.demanda;
        p.Cuenta_Demanda = 900;
        p.Tiro_Maximo = 0;
        // Both forced fans and both primary fans are stopped, leaving the induced pair running.
        Para({0, 1, 4, 5});
        // Raising alarm 36 beforehand keeps a boiler trip out of the way.
        Cuenta_Alarma(p, 36); // no trip in the way
        Simula_Ventiladores(p);
        EXPECT_FLOAT_EQ(p.Potencia_Maxima, c.maxima_despues) << c.maxima;
        EXPECT_EQ(p.Cuenta_Demanda, c.cuenta_despues) << c.maxima;
    }
}

TEST_F(Ventiladores, WithoutForcedFansTheDraughtIsZeroWhateverTheSetting) {
    p.Ctr_Tiro.Automatico = Falso;
    // A manual setting of 40 is overridden: with both forced fans stopped, the draught, the
    // setting and the ceiling all go to 0.
    p.Tiro_Ventiladores() = 40;
    Cuenta_Alarma(p, 36);
    Para({0, 1});
    Simula_Ventiladores(p);
    EXPECT_EQ(Tiro(), 0);
    EXPECT_EQ(p.Tiro_Ventiladores(), 0);
    EXPECT_FLOAT_EQ(p.Tiro_Maximo, 0);
}

TEST_F(Ventiladores, LosingAForcedOrInducedPairUnderPressureTripsTheBoilerOnce) {
    struct Caso {
        std::vector<int> parados;
        int mensaje; // 0: no trip
    };
    const Caso casos[] = {
        {{0, 1}, Mensaje_Disparo_Tiro_Forzado},
        // The interlock stops both forced fans first, and the forced pair is tested first.
        {{2, 3}, Mensaje_Disparo_Tiro_Forzado},
        {{4, 5}, 0},
    };
    for (const Caso& c : casos) {
        Juego g{1, 777};
        Planta& q = g.p;
        q.Cola_Llamadas.cuenta = 0;
        for (int i : c.parados) {
            q.Ventiladores[i].Marcha = Falso;
        }
        // Recorded before the step so the difference isolates the cost of this trip.
        const double gasto = q.Gasto_Averias;
        Simula_Ventiladores(q);
        EXPECT_EQ(Alarma_Activa(q, 36), c.mensaje != 0);
        if (c.mensaje == 0) {
            EXPECT_EQ(q.Registros_Disparo, 0);
            continue;
        }
        EXPECT_EQ(Cola(q).front(), c.mensaje);
        EXPECT_EQ(q.Registros_Disparo, 1);
        // Each trip records one entry and costs 120 times the failure price.
        EXPECT_DOUBLE_EQ(q.Gasto_Averias - gasto, static_cast<double>(q.Precio_Averia) * 120.0);
        Simula_Ventiladores(q);
        EXPECT_EQ(q.Registros_Disparo, 1) << "alarm 36 holds off a second trip";
        EXPECT_DOUBLE_EQ(q.Gasto_Averias - gasto, static_cast<double>(q.Precio_Averia) * 120.0);
    }
}

TEST_F(Ventiladores, TheLastInducedFanFailingWhileForcedFansRunTripsForTheInducedPair) {
    // Stopping fan 2 also stops fans 0 and 4, so fan 3 is the last induced fan and fan 1 still
    // runs forced.
    Para({2});
    Simula_Ventiladores(p); // forced 1 and primary 1 follow
    p.Cola_Llamadas.cuenta = 0;
    p.Ventiladores[3].Vida = -1; // worn out, whichever fan ages this tick
    Simula_Ventiladores(p);
    EXPECT_TRUE(Alarma_Activa(p, 36));
    // Fan 3 failing in this tick trips for the induced pair, not the forced one, and message 179
    // and a repair entry for it are recorded.
    EXPECT_THAT(Cola(p), Contains(Mensaje_Disparo_Tiro_Inducido));
    EXPECT_THAT(Cola(p), Not(Contains(Mensaje_Disparo_Tiro_Forzado)));
    EXPECT_THAT(Cola(p), Contains(179));
    EXPECT_THAT(p.Partes[Lineas_Historial], HasSubstr("REPARANDO VENTILADOR INDUCIDO 2"));
}

TEST_F(Ventiladores, NoTripWithoutPressureOrWhenAlreadyTripped) {
    // At zero pressure, or at 12 with alarm 36 already raised, losing the induced pair records no
    // trip.
    for (float presion : {0.0f, 12.0f}) {
        Juego g{1, 777};
        g.p.Variables[var::Presion_Calderin].Valor = presion;
        if (presion > 0) {
            Cuenta_Alarma(g.p, 36);
        }
        g.p.Ventiladores[2].Marcha = g.p.Ventiladores[3].Marcha = Falso;
        Simula_Ventiladores(g.p);
        EXPECT_EQ(g.p.Registros_Disparo, 0) << presion;
    }
}

TEST_F(Ventiladores, OnlyTheDrawnFanAgesAndAStoppedFanDrawsAnother) {
    // Ventilador_Desgaste picks the single fan that ages each step: fan 3 loses one tick of life
    // and every other fan keeps 100000.
    p.Ventilador_Desgaste = 3;
    Simula_Ventiladores(p);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(p.Ventiladores[i].Vida, i == 3 ? 99999 : 100000) << i;
    }
    // A stopped fan never keeps the wear on itself.
    Cuenta_Alarma(p, 36);
    // With fan 5 stopped before every step, drawing it must move the wear to another fan, never
    // leaving it on 5 or below 0.
    for (int k = 0; k < 50; ++k) {
        p.Ventiladores[5].Marcha = Falso;
        p.Ventilador_Desgaste = 5;
        Simula_Ventiladores(p);
        EXPECT_NE(p.Ventilador_Desgaste, 5);
        EXPECT_GE(p.Ventilador_Desgaste, 0);
    }
}

TEST_F(Ventiladores, AnOverheatedMotorFailsInThatTickWhateverItsLife) {
    // Raising alarm 85 beforehand sets up the missing cooling pump, and the wear is put on fan 0
    // so fan 4's failure comes from its temperature alone.
    Cuenta_Alarma(p, 85); // no auxiliary cooling pump
    p.Cola_Llamadas.cuenta = 0;
    p.Ventilador_Desgaste = 0;
    Equipo& e = p.Ventiladores[4];
    e.Temperatura = 75;
    Simula_Ventiladores(p);
    EXPECT_EQ(e.Marcha, 0);
    EXPECT_GT(e.Reparacion, 0);
    // Message 180 is the first queued, and the failed fan is stopped and given a repair time.
    EXPECT_EQ(Cola(p).front(), 180);
    // Its life was set to -1 first, so the gauge shows the end of life.
    EXPECT_NEAR(p.Variables[var::Vibraciones_Ventilador_Primario_1].Valor, 1200.1 / 12, 1e-3);
    // The failure also draws a new life of at least one base life.
    EXPECT_GE(e.Vida, p.Vida_Base);
    EXPECT_THAT(p.Partes[Lineas_Historial], HasSubstr("REPARANDO VENTILADOR PRIMARIO 1"));
}

// A stopped fan takes the auxiliary cooling water temperature and zeroes its value, its vibration
// and its gauge.
TEST_F(Ventiladores, AStoppedFanRestsItsGaugeAndTakesTheCoolingWaterTemperature) {
    p.Variables[var::Temperatura_Agua_Refrig_Aux].Valor = 31;
    Equipo& e = p.Ventiladores[5];
    e.Temperatura = 60;
    e.Valor = 7;
    e.Vibracion = 50;
    Cuenta_Alarma(p, 36);
    e.Marcha = Falso;
    Simula_Ventiladores(p);
    EXPECT_EQ(e.Temperatura, 31);
    EXPECT_EQ(e.Valor, 0);
    EXPECT_EQ(e.Vibracion, 0);
    EXPECT_EQ(p.Variables[var::Vibraciones_Ventilador_Primario_2].Valor, 0);
}

TEST_F(Ventiladores, VibrationNearTheEndRaisesAlarm128) {
    p.Ventilador_Desgaste = 1;
    // The gauge is (1200 - remaining seconds) / 12; alarm 128 is raised at 58.3 and cleared at
    // 41.7.
    p.Ventiladores[1].Vida = p.Pasos_Por_Segundo * 500; // (1200 - 500) / 12 = 58.3
    Simula_Ventiladores(p);
    EXPECT_TRUE(Alarma_Activa(p, 128));
    p.Ventiladores[1].Vida = p.Pasos_Por_Segundo * 700; // 41.7
    Simula_Ventiladores(p);
    EXPECT_FALSE(Alarma_Activa(p, 128));
}

TEST_F(Ventiladores, ARepairOrderedAtFullVibrationTakesHalfTheTime) {
    auto repara = [&](float vibracion) {
        // Each call works on a fresh copy of the same plant, so every repair draws from the same
        // state and the results can be compared directly.
        auto q = std::make_unique<Planta>(p);
        q->Variables[var::Vibraciones_Ventilador_Inducido_2].Valor = vibracion;
        Plataforma_Guion pl;
        Clic c;
        c.Indice = 3;
        c.Boton_Raton = Boton::Derecho;
        // A right click orders the repair: the fan stops and the repair question is asked.
        EXPECT_EQ(Ejecuta_Comando(*q, pl, "C_Ventilador", c), Resultado_Comando::Ejecutado);
        EXPECT_EQ(q->Ventiladores[3].Marcha, 0);
        EXPECT_EQ(pl.Preguntas.at(0).titulo, "REPARACIONES EN VENTILADOR");
        EXPECT_EQ(pl.Preguntas.at(0).pregunta, "¿REALMENTE QUIERES REPARAR EL VENTILADOR?");
        return q->Ventiladores[3].Reparacion;
    };
    const int32_t normal = repara(50);
    EXPECT_GE(normal, p.Reparacion_Corta[0]);
    EXPECT_LT(normal, 2 * p.Reparacion_Corta[0]);
    EXPECT_EQ(repara(30), normal);
    // The same draw gives the same time at vibrations 50 and 30, and at full vibration exactly
    // half.
    EXPECT_EQ(repara(100), normal / 2);
}

TEST_F(Ventiladores, FanButtonsStartStopAfterTheQuestionAndRefuseUnderRepair) {
    // Answering no to the stop question leaves the fan running, though the question is still
    // recorded.
    j.Pulsa("C_Ventilador", 5, Boton::Izquierdo, 0, false);
    EXPECT_TRUE(Marcha(5));
    ASSERT_EQ(j.plataforma.Preguntas.size(), 1u);
    EXPECT_EQ(j.plataforma.Preguntas[0].titulo, "PARAR VENTILADOR");
    EXPECT_EQ(j.plataforma.Preguntas[0].pregunta, "¿REALMENTE QUIERES PARAR EL VENTILADOR?");
    j.Pulsa("C_Ventilador", 5);
    EXPECT_FALSE(Marcha(5));
    // Starting a stopped fan executes at once; the question count stays at 2.
    EXPECT_EQ(j.Pulsa("C_Ventilador", 5), Resultado_Comando::Ejecutado);
    EXPECT_TRUE(Marcha(5));
    EXPECT_EQ(j.plataforma.Preguntas.size(), 2u) << "starting asks nothing";

    p.Ventiladores[1].Reparacion = 10;
    p.Ventiladores[1].Marcha = Falso;
    // Under repair both buttons are refused and the fan stays stopped.
    EXPECT_EQ(j.Pulsa("C_Ventilador", 1), Resultado_Comando::Rehusado);
    EXPECT_EQ(j.Pulsa("C_Ventilador", 1, Boton::Derecho), Resultado_Comando::Rehusado);
    EXPECT_FALSE(Marcha(1));
}

TEST_F(Ventiladores, HeaterButtonsAskTheirOwnQuestions) {
    // The last argument answers yes: the left button stops the heater and the right button orders
    // its repair, each after its own question.
    j.Pulsa("C_CA_SECUNDARIO", 1, Boton::Izquierdo, 0, true);
    EXPECT_EQ(p.Calentadores_Aire[1].Marcha, 0);
    j.Pulsa("C_CA_SECUNDARIO", 1, Boton::Derecho, 0, true);
    ASSERT_EQ(j.plataforma.Preguntas.size(), 2u);
    EXPECT_EQ(j.plataforma.Preguntas[0].titulo, "PARAR CALENTADOR");
    EXPECT_EQ(j.plataforma.Preguntas[0].pregunta,
              "¿REALMENTE QUIERES PARAR EL CALENTADOR DE AIRE SECUNDARIO?");
    EXPECT_EQ(j.plataforma.Preguntas[1].titulo, "REPARACIONES EN CALENTADOR");
    EXPECT_EQ(j.plataforma.Preguntas[1].pregunta,
              "¿REALMENTE QUIERES REPARAR EL CALENTADOR DE AIRE SECUNDARIO?");
    const Equipo& e = p.Calentadores_Aire[1];
    EXPECT_GT(e.Reparacion, 0);
    EXPECT_LT(e.Vida, 2 * p.Vida_Base) << "an ordered repair's life is not doubled";
    // An ordered repair queues message 183 and leaves a life below 2 base lives.
    EXPECT_EQ(Cola(p).back(), 183);
    EXPECT_THAT(p.Partes[Lineas_Historial], HasSubstr("REPARANDO CAL. AIRE SECUNDARIO 2"));
}

TEST_F(Ventiladores, AFailedHeaterGetsADoubledLifeAndARepairOfAThirdOfALife) {
    // A life of 0 fails the heater on the next step.
    p.Calentadores_Aire[0].Vida = 0;
    Simula_Ventiladores(p);
    const Equipo& e = p.Calentadores_Aire[0];
    EXPECT_EQ(e.Marcha, 0);
    EXPECT_GE(e.Vida, 2 * p.Vida_Base);
    EXPECT_LT(e.Vida, 4 * p.Vida_Base);
    EXPECT_GE(e.Reparacion, p.Vida_Base / 3);
    EXPECT_LT(e.Reparacion, 2 * p.Vida_Base / 3);
    // The failure queues message 182 and raises alarm 129.
    EXPECT_EQ(Cola(p).back(), 182);
    EXPECT_TRUE(Alarma_Activa(p, 129));

    // A repair time of 1 ends on the next step, which queues message 174 and writes the repaired
    // line to the history.
    p.Calentadores_Aire[0].Reparacion = 1;
    Simula_Ventiladores(p);
    EXPECT_EQ(Cola(p).back(), 174);
    EXPECT_THAT(p.Partes[Lineas_Historial], HasSubstr("REPARADO CAL. AIRE SECUNDARIO 1"));
}

TEST_F(Ventiladores, SecondaryAirFollowsTheHeatersAndTheFiring) {
    p.Variables[var::Presion_Calderin].Valor = 100;
    p.Temp_Aire_Secundario = 300;
    Simula_Ventiladores(p);
    EXPECT_FLOAT_EQ(p.Temp_Aire_Objetivo, 350); // 2 x 210, held at 350
    // The air moves toward its target by one inertia step a tick.
    EXPECT_FLOAT_EQ(p.Temp_Aire_Secundario, 300 + p.Paso_Inercia);

    // Both stopped: down towards 12 by the inertia step, and onto it exactly.
    p.Calentadores_Aire[0].Marcha = p.Calentadores_Aire[1].Marcha = Falso;
    p.Temp_Aire_Secundario = 12.01f;
    Simula_Ventiladores(p);
    EXPECT_FLOAT_EQ(p.Temp_Aire_Objetivo, 12);
    // From 12.01 one inertia step would pass 12, so the air must land exactly on the target.
    EXPECT_FLOAT_EQ(p.Temp_Aire_Secundario, 12);
    EXPECT_FLOAT_EQ(p.Variables[var::Temperatura_Aire_Secundario].Valor, 12);
    p.Temp_Aire_Secundario = 40;
    Simula_Ventiladores(p);
    EXPECT_FLOAT_EQ(p.Temp_Aire_Secundario, 40 - p.Paso_Inercia);
}

TEST_F(Ventiladores, MillsAllowedFollowThePrimaryAlarmOneTickLate) {
    Para({4});
    Simula_Ventiladores(p);
    // The count of mills allowed is taken before the primary alarm is raised, so it drops from 4
    // to 2 one tick later.
    EXPECT_EQ(Limite_Molinos(p), 4); // the alarm is raised after the count is taken
    Simula_Ventiladores(p);
    EXPECT_EQ(Limite_Molinos(p), 2);
    EXPECT_FALSE(Falta_Aire_Primario(p));
    Para({5});
    // With both primary fans stopped the check reports missing primary air at once, without a
    // step.
    EXPECT_TRUE(Falta_Aire_Primario(p));
}

TEST_F(Ventiladores, EachScreensDraughtButtonFollowsItsOwnRule) {
    struct Caso {
        const char* control;
        std::vector<int> parados;
        bool mueve;
    };
    const Caso casos[] = {
        {"F_Ventil.C_Tiro", {}, true},
        {"F_Ventil.C_Tiro", {2, 3}, true}, // the fans screen looks at the forced fans only
        {"F_Ventil.C_Tiro", {0, 1}, false},
        {"F_Combustibles.C_Tiro", {}, true},
        {"F_Combustibles.C_Tiro", {2, 3}, false},
        {"F_Combustibles.C_Tiro", {0, 1}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.control);
        SetUp();
        p.Ctr_Tiro.Automatico = Falso;
        p.Tiro_Ventiladores() = 20;
        // The four forced and induced fans are restarted every case, since SetUp does not restart
        // them.
        for (int i : {0, 1, 2, 3}) {
            p.Ventiladores[i].Marcha = Verdadero;
        }
        Para(c.parados);
        // Shift-left raises the manual setting by 10 when the screen's rule allows it.
        j.Pulsa(c.control, 0, Boton::Izquierdo, Tecla_Mayus);
        EXPECT_EQ(p.Tiro_Ventiladores(), c.mueve ? 30 : 20);
        // Ctrl switches the controller whatever runs.
        j.Pulsa(c.control, 0, Boton::Derecho, Tecla_Control);
        EXPECT_NE(p.Ctr_Tiro.Automatico, 0);
        EXPECT_EQ(p.Tiro_Ventiladores(), c.mueve ? 30 : 20);
    }
}

TEST_F(Ventiladores, DraughtButtonStaysWithinItsRangeAndIgnoresAFailedAutomatic) {
    p.Ctr_Tiro.Automatico = Falso;
    p.Tiro_Ventiladores() = 95;
    // Shift steps are clamped at 100 and 0, and an Alt click leaves the setting at 0.
    j.Pulsa("F_Ventil.C_Tiro", 0, Boton::Izquierdo, Tecla_Mayus);
    EXPECT_EQ(p.Tiro_Ventiladores(), 100);
    p.Tiro_Ventiladores() = 3;
    j.Pulsa("F_Ventil.C_Tiro", 0, Boton::Derecho, Tecla_Mayus);
    EXPECT_EQ(p.Tiro_Ventiladores(), 0);
    j.Pulsa("F_Ventil.C_Tiro", 0, Boton::Izquierdo, Tecla_Alt);
    EXPECT_EQ(p.Tiro_Ventiladores(), 0);

    p.Ctr_Tiro.Automatico = Verdadero;
    p.Ctr_Tiro.Averiado = Verdadero;
    // With the controller automatic but marked failed, a plain click leaves the setting at 0.
    j.Pulsa("F_Ventil.C_Tiro", 0);
    EXPECT_EQ(p.Tiro_Ventiladores(), 0);
}

TEST_F(Ventiladores, HelpModeShowsEachFanItsOwnPicture) {
    p.Modo_Ayuda = Verdadero;
    for (int i = 0; i < 6; ++i) {
        // In help mode each fan button shows its picture instead of acting: 12 for fans 0 and 1,
        // 11 for 2 and 3, 13 for 4 and 5.
        EXPECT_EQ(j.Pulsa("C_Ventilador", i), Resultado_Comando::Ayuda_Mostrada);
    }
    j.Pulsa("C_CA_SECUNDARIO", 0);
    j.Pulsa("F_Ventil.C_Tiro", 0);
    // The air heater button shows picture 12 and the draught button picture 1, and no fan was
    // stopped by any of these presses.
    EXPECT_THAT(j.plataforma.Ayudas, ElementsAre(12, 12, 11, 11, 13, 13, 12, 1));
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(Marcha(i));
    }
}

TEST_F(Ventiladores, SaneaPutsIndicesAndSettingsBackInRange) {
    p.Ventilador_Desgaste = 9;
    p.Molinos_Permitidos = -3;
    p.Tiro_Ventiladores() = 500;
    p.Tiro_Maximo = std::numeric_limits<float>::quiet_NaN();
    // Sanea brings the wear index back to 5, the mills allowed to 0, the setting to 100 and a NaN
    // ceiling to 0.
    Registro_De<Estado_Ventiladores>().Sanea(p);
    EXPECT_EQ(p.Ventilador_Desgaste, 5);
    EXPECT_EQ(p.Molinos_Permitidos, 0);
    EXPECT_EQ(p.Tiro_Ventiladores(), 100);
    EXPECT_EQ(p.Tiro_Maximo, 0);
    for (int k = 0; k < 10; ++k) {
        // Ten steps run on the sanitised plant to show the clamped values can be used.
        Simula_Ventiladores(p); // and the step runs on it
    }
}

} // namespace
} // namespace brasalia
