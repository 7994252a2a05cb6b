// Ash extraction: the loops walk their hoppers, the spare stands in, hoppers clog and
// unclog, the units wear, fail and are repaired, and a full silo stops it all.

#include "cola_prueba.h"
#include "support.h"

#include "store/planta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace brasalia {
namespace {

using prueba::En_Cola;
using prueba::Juego;
using prueba::Parte_Con;

// Fixture shared by the extraction tests: one Juego built with 0 and 99, p bound to its plant, and
// helpers that advance only Simula_Ceniza. Tests set hopper levels, indices and unit fields by
// hand and then step the ash code alone.
struct Extraccion_Ceniza : ::testing::Test {
    // From cold: no dust reaches the hoppers, so only what a test puts in them is there.
    Juego j{0, 99};
    // A reference into j, so it must be declared after j: members are initialised in declaration
    // order.
    Planta& p = j.p;

    // Runs exactly n ash steps with no checks between them; n of zero or less runs none.
    void Ticks(int n) {
        for (int k = 0; k < n; ++k) {
            Simula_Ceniza(p);
        }
    }

    // Ash steps until the condition holds; the number taken, or -1 after `maximo`.
    int Hasta(const std::function<bool()>& condicion, int maximo) {
        // The condition is tested before each step, so a condition that already holds returns 0
        // without simulating. If it first holds after the third step, the call returns 3.
        for (int k = 0; k < maximo; ++k) {
            if (condicion()) {
                return k;
            }
            Simula_Ceniza(p);
        }
        // After maximo steps the condition is tested once more. It returns maximo if the last step
        // made it true, and -1 otherwise, so callers can tell a late success from a timeout.
        return condicion() ? maximo : -1;
    }

    // Takes an int so tests can write U(0); the cast only changes the index type, and this helper
    // adds no range check of its own. T below works the same way.
    Equipo& U(int u) { return p.Extractores_Ceniza[static_cast<size_t>(u)]; }
    Tolva& T(int h) { return p.Tolvas_Ceniza[static_cast<size_t>(h)]; }
    // Reads the running count of the no-extractor notice. Tests compare it before and after one
    // action rather than against an absolute number, because earlier steps may already have
    // counted it.
    int32_t Avisos_25() const { return p.Alarmas[alarma::Sistema_Sin_Extractor_Ceniza].Veces; }
};

// Hopper index 0 starts full and the other hoppers of loop A start empty. Starting extractor 0
// from the panel must both execute and give that unit the duty mark.
TEST_F(Extraccion_Ceniza, LoopAEmptiesAFullHopperIntoTheSiloAndStopsAfterARoundOfEmptyOnes) {
    T(0).Nivel = 100;
    // Taken before the start, so the final +1 check isolates the single notice counted when the
    // loop stops itself.
    const int32_t avisos = Avisos_25();
    ASSERT_EQ(j.Pulsa("C_EXTR_CENIZA", 0), Resultado_Comando::Ejecutado);
    EXPECT_EQ(U(0).Preferida, Verdadero);

    // While a hopper holds ash its valve opens below 30 of vacuum and shuts at 100.
    bool abierta = false, cerrada = false;
    float vacio_max = 0, vacio_min = 100;
    // 600 steps in all, but only those after step 200 are sampled, so the vacuum has settled into
    // its cycle before its range is recorded.
    for (int k = 0; k < 600; ++k) {
        Simula_Ceniza(p);
        if (k > 200) {
            const float v = p.Variables[var::Vacio_Extractor_Ceniza_1].Valor;
            vacio_max = std::max(vacio_max, v);
            vacio_min = std::min(vacio_min, v);
            (T(0).Abierta != 0 ? abierta : cerrada) = true;
        }
    }
    // Both valve states must be seen after settling, which shows the valve cycles instead of
    // staying open or shut.
    EXPECT_TRUE(abierta && cerrada);
    EXPECT_EQ(vacio_max, 100.0f);
    EXPECT_LT(vacio_min, 30.0f);
    // Requiring the minimum above 20 checks that the valve opens soon after vacuum falls below 30,
    // rather than letting it fall much further.
    EXPECT_GT(vacio_min, 20.0f);
    EXPECT_EQ(p.Tolva_Actual_A, 0);
    EXPECT_TRUE(p.Bucle_A_Activo != 0);

    // Waits up to 20000 steps for the extractor to stop by itself. ASSERT_GT rules out both -1 (it
    // never stopped) and 0 (it was already stopped).
    const int pasos = Hasta([&] { return U(0).Marcha == 0; }, 20000);
    ASSERT_GT(pasos, 0);
    // A full hopper adds 10 % to the silo.
    EXPECT_NEAR(p.Nivel_Silo_Cenizas, 10.0, 0.01);
    EXPECT_EQ(T(0).Nivel, 0.0f);
    EXPECT_EQ(p.Tolva_Actual_A, 0) << "stops when it comes back to hopper 1";
    // More than three empty hoppers counted in a row means the loop made a full round of the
    // now-empty hoppers before it stopped.
    EXPECT_GT(p.Tolvas_Vacias_A, 3);
    EXPECT_EQ(Avisos_25(), avisos + 1);
    // Two further steps let the stopped loop shut every valve and clear its active flag before
    // these are read.
    Ticks(2);
    for (int h = 0; h < 4; ++h) {
        EXPECT_EQ(T(h).Abierta, Falso) << h;
    }
    EXPECT_EQ(p.Bucle_A_Activo, Falso);
    // Variable 83 must equal the silo level exactly, so the displayed value follows the plant
    // field.
    EXPECT_EQ(p.Variables[83].Valor, p.Nivel_Silo_Cenizas);
}

// C_Bucle_A switches loop mode on for A. In that mode the empty-round stop does not apply, so
// after 6000 steps extractor 0 still runs.
TEST_F(Extraccion_Ceniza, InALoopTheExtractorNeverStopsByItself) {
    j.Pulsa("C_Bucle_A");
    EXPECT_EQ(p.En_Bucle_A, Verdadero);
    j.Pulsa("C_EXTR_CENIZA", 0);
    std::array<bool, 4> visitada{};
    for (int k = 0; k < 6000; ++k) {
        Simula_Ceniza(p);
        // Checked every step, and with ASSERT, so an index outside A's hoppers 0 to 3 stops the
        // test before it is used to index visitada.
        ASSERT_GE(p.Tolva_Actual_A, 0);
        ASSERT_LE(p.Tolva_Actual_A, 3);
        visitada[static_cast<size_t>(p.Tolva_Actual_A)] = true;
    }
    EXPECT_EQ(U(0).Marcha, Verdadero);
    EXPECT_TRUE(std::all_of(visitada.begin(), visitada.end(), [](bool v) { return v; }));
    // In loop mode the empty-hopper count stops growing at 6 instead of rising for as long as the
    // loop runs.
    EXPECT_EQ(p.Tolvas_Vacias_A, 6) << "the count of empty hoppers stops at 6";
}

// Counts the hopper changes of loop B until its extractor stops.
int Cambios_B_Hasta_Parar(Extraccion_Ceniza& t, int maximo) {
    // Loop B is served by extractor 2 here. The helper records each hopper change, and its range
    // checks hold on every step.
    Planta& p = t.p;
    int cambios = 0;
    int16_t antes = p.Tolva_Actual_B;
    // Ends as soon as extractor 2 stops. The maximo cap keeps a run in loop mode, which never
    // stops, from going on forever.
    for (int k = 0; k < maximo && p.Extractores_Ceniza[2].Marcha != 0; ++k) {
        Simula_Ceniza(p);
        // Loop B owns hopper indices 4 to 15, shown on the panel as hoppers 5 to 16.
        EXPECT_GE(p.Tolva_Actual_B, 4);
        EXPECT_LE(p.Tolva_Actual_B, 15);
        // Counts changes, not steps: each move to another hopper adds one, including the wrap from
        // 15 back to 4.
        if (p.Tolva_Actual_B != antes) {
            ++cambios;
            antes = p.Tolva_Actual_B;
        }
    }
    // Returns -1 when the extractor still runs at the cap, which keeps "never stopped" apart from
    // a genuine count.
    return p.Extractores_Ceniza[2].Marcha == 0 ? cambios : -1;
}

// One-pass mode is the default at start, so no option needs to be clicked first.
TEST_F(Extraccion_Ceniza, OnePassLoopBStopsBackAtItsFirstHopper) {
    ASSERT_EQ(p.B_Un_Ciclo, Verdadero);
    j.Pulsa("C_EXTR_CENIZA", 2);
    // One pass: hoppers 5 to 16, then back to 5 and stopped.
    EXPECT_EQ(Cambios_B_Hasta_Parar(*this, 30000), 12);
    EXPECT_EQ(p.Tolva_Actual_B, 4);
}

TEST_F(Extraccion_Ceniza, EmptyingLoopBStopsAfterMoreThan15EmptyHoppersInARow) {
    j.Pulsa("Option_B_Tipo", 1);
    EXPECT_EQ(p.B_Un_Ciclo, Falso);
    j.Pulsa("C_EXTR_CENIZA", 2);
    // Emptying mode with every hopper empty: 24 changes is two full rounds of the 12 hoppers.
    // After the first round the empty run is only 12, not yet more than 15, so the loop keeps
    // going and stops on its second return to hopper 4.
    EXPECT_EQ(Cambios_B_Hasta_Parar(*this, 60000), 24);
    EXPECT_EQ(p.Tolva_Actual_B, 4);
    EXPECT_GT(p.Tolvas_Vacias_B, 15);
}

TEST_F(Extraccion_Ceniza, OnePassLoopBInALoopWrapsWithinItsHoppers) {
    j.Pulsa("Option_B_Tipo", 0);
    j.Pulsa("C_Bucle_B");
    j.Pulsa("C_EXTR_CENIZA", 2);
    // -1 means extractor 2 was still running after 40000 steps. The helper's range checks prove
    // that the index wrapped within 4 to 15 all along.
    EXPECT_EQ(Cambios_B_Hasta_Parar(*this, 40000), -1) << "never stops";
    EXPECT_EQ(U(2).Marcha, Verdadero);
}

// Extractor index 1 is the spare. Reserva_En_A tells which loop it serves and starts true.
TEST_F(Extraccion_Ceniza, TheSpareStandsInForTheChosenLoop) {
    ASSERT_EQ(p.Reserva_En_A, Verdadero);
    j.Pulsa("C_EXTR_CENIZA", 0);
    // The spare's loop can be switched only while the extractors are stopped, so this click is
    // refused while extractor 0 runs.
    EXPECT_EQ(j.Pulsa("C_Extr_2"), Resultado_Comando::Rehusado) << "extractors running";
    // A second click on extractor 0 stops it again, which frees the spare to start for A.
    j.Pulsa("C_EXTR_CENIZA", 0);
    // Spare for A: starting it takes extractor 1's duty mark, and extractor 1 may not
    // start while it runs.
    ASSERT_EQ(j.Pulsa("C_EXTR_CENIZA", 1), Resultado_Comando::Ejecutado);
    EXPECT_EQ(U(1).Preferida, Verdadero);
    EXPECT_EQ(U(0).Preferida, Falso);
    EXPECT_EQ(j.Pulsa("C_EXTR_CENIZA", 0), Resultado_Comando::Rehusado);
    // The loop assignments are read after one step, once the running spare has been taken up as
    // A's extractor.
    Ticks(1);
    EXPECT_EQ(p.Bucle_A_Activo, Verdadero);
    EXPECT_EQ(p.Extractor_A, 1);
    EXPECT_EQ(p.Bucle_B_Activo, Falso);
    // Extractor 2 runs loop B on its own while the spare serves A.
    EXPECT_EQ(j.Pulsa("C_EXTR_CENIZA", 2), Resultado_Comando::Ejecutado);
    Ticks(1);
    EXPECT_EQ(p.Extractor_B, 2);

    // Spare for B: it starts only while extractor 3 is stopped.
    j.Pulsa("C_EXTR_CENIZA", 1);
    j.Pulsa("C_EXTR_CENIZA", 2);
    ASSERT_EQ(j.Pulsa("C_Extr_2"), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Reserva_En_A, Falso);
    j.Pulsa("C_EXTR_CENIZA", 2);
    // Refused because extractor 2, B's own unit, is running and the spare now serves B.
    EXPECT_EQ(j.Pulsa("C_EXTR_CENIZA", 1), Resultado_Comando::Rehusado);
    j.Pulsa("C_EXTR_CENIZA", 2);
    ASSERT_EQ(j.Pulsa("C_EXTR_CENIZA", 1), Resultado_Comando::Ejecutado);
    EXPECT_EQ(U(2).Preferida, Falso);
    EXPECT_EQ(j.Pulsa("C_EXTR_CENIZA", 2), Resultado_Comando::Rehusado);
    // With the spare on B, loop A is free for its own extractor 0.
    EXPECT_EQ(j.Pulsa("C_EXTR_CENIZA", 0), Resultado_Comando::Ejecutado) << "A is free";
    Ticks(1);
    EXPECT_EQ(p.Extractor_B, 1);
    EXPECT_EQ(p.Extractor_A, 0);
}

// Starting extractor 0 clears the mark of a stopped spare that serves A. Starting extractor 2
// leaves that mark alone, because the spare serves A (Reserva_En_A starts true) and not B.
TEST_F(Extraccion_Ceniza, StartingALoopsOwnExtractorClearsTheStoppedSparesMark) {
    U(1).Preferida = Verdadero;
    j.Pulsa("C_EXTR_CENIZA", 0);
    EXPECT_EQ(U(1).Preferida, Falso);
    // Standing in for A, the spare keeps its mark when extractor 3 starts.
    U(1).Preferida = Verdadero;
    j.Pulsa("C_EXTR_CENIZA", 2);
    EXPECT_EQ(U(1).Preferida, Verdadero);
}

TEST_F(Extraccion_Ceniza, StoppingAnExtractorCountsTheNoExtractorNotice) {
    j.Pulsa("C_EXTR_CENIZA", 0);
    const int32_t avisos = Avisos_25();
    EXPECT_EQ(j.Pulsa("C_EXTR_CENIZA", 0), Resultado_Comando::Ejecutado);
    EXPECT_EQ(U(0).Marcha, Falso);
    // A left-click stop executes directly: no confirmation question is pushed to the platform.
    EXPECT_TRUE(j.plataforma.Preguntas.empty()) << "no confirmation";
    EXPECT_EQ(Avisos_25(), avisos + 1);
}

TEST_F(Extraccion_Ceniza, ACloggedHopperUnderTheLoopWaitsUntilTheLoopMovesOn) {
    T(0).Nivel = 50;
    j.Pulsa("C_EXTR_CENIZA", 0);
    // Waits for hopper 0's valve to open, so the clog starts while that hopper is under the
    // running loop.
    ASSERT_GE(Hasta([&] { return T(0).Abierta != 0; }, 100), 0);
    // Atasco at 0 makes the next step clog the hopper. That step starts a Desatasco countdown
    // drawn between 60 and 120 seconds' worth of steps, which the next checks bound.
    T(0).Atasco = 0;
    Ticks(1);
    const int32_t desatasco = T(0).Desatasco;
    EXPECT_GE(desatasco, 60 * p.Pasos_Por_Segundo);
    EXPECT_LT(desatasco, 120 * p.Pasos_Por_Segundo);
    EXPECT_TRUE(En_Cola(p, 239));
    EXPECT_TRUE(Parte_Con(p, "DESATASCANDO TOLVA Nº 1"));

    // 3000 steps later the countdown has not moved and the index is still 0. While the loop stays
    // on a clogged hopper, the hopper neither unclogs nor lets ash out, and the loop does not
    // advance past it.
    Ticks(3000);
    EXPECT_EQ(T(0).Desatasco, desatasco);
    EXPECT_EQ(p.Tolva_Actual_A, 0);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Tolva_Cenizas_Atascada));
    EXPECT_FLOAT_EQ(T(0).Nivel, 50.0f) << "nothing leaves a clogged hopper";

    // Moved on, the hopper unclogs; stopped, the loop lets it finish.
    ASSERT_EQ(j.Pulsa("C_Indice_A"), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Tolva_Actual_A, 1);
    EXPECT_EQ(T(0).Abierta, Falso);
    EXPECT_EQ(T(1).Abierta, Verdadero);
    Ticks(100);
    // Off the loop the countdown falls by one per step, so 100 steps take exactly 100 off, and the
    // clog alarm clears.
    EXPECT_EQ(T(0).Desatasco, desatasco - 100);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Tolva_Cenizas_Atascada));
    // Stopping the loop does not pause the countdown: the remaining desatasco - 100 steps bring it
    // to exactly 0, and the unclog message and report follow.
    j.Pulsa("C_EXTR_CENIZA", 0);
    Ticks(desatasco - 100);
    EXPECT_EQ(T(0).Desatasco, 0);
    EXPECT_TRUE(En_Cola(p, 225));
    EXPECT_TRUE(Parte_Con(p, "DESATASCADA TOLVA Nº 1"));
    EXPECT_FALSE(Alarma_Activa(p, alarma::Tolva_Cenizas_Atascada));
}

// Both index buttons are refused while the loops are stopped. With the loops running, the indices
// are forced to each loop's last hopper (3 for A, 15 for B) to show that one click wraps them to 0
// and 4.
TEST_F(Extraccion_Ceniza, ChangingTheHopperNeedsARunningLoopAndWrapsWithinIt) {
    EXPECT_EQ(j.Pulsa("C_Indice_A"), Resultado_Comando::Rehusado);
    EXPECT_EQ(j.Pulsa("C_Indice_B"), Resultado_Comando::Rehusado);
    j.Pulsa("C_EXTR_CENIZA", 0);
    j.Pulsa("C_EXTR_CENIZA", 2);
    // One step lets both loops become active before their indices are forced.
    Ticks(1);
    p.Tolva_Actual_A = 3;
    p.Tolva_Actual_B = 15;
    j.Pulsa("C_Indice_A");
    j.Pulsa("C_Indice_B");
    EXPECT_EQ(p.Tolva_Actual_A, 0);
    EXPECT_EQ(p.Tolva_Actual_B, 4);
    EXPECT_EQ(T(15).Abierta, Falso);
    EXPECT_EQ(T(4).Abierta, Verdadero);
}

TEST_F(Extraccion_Ceniza, AFullSiloStopsTheExtractingUnit) {
    T(0).Nivel = 100;
    j.Pulsa("C_EXTR_CENIZA", 0);
    // Waits until ash is actually leaving the hopper, so the next step has ash to carry into the
    // silo.
    ASSERT_GE(Hasta([&] { return T(0).Abierta != 0 && T(0).Nivel < 100; }, 200), 0);
    // Only 0.005 below full: one step of flow reaches 100, and the level is held at exactly 100,
    // not above it.
    p.Nivel_Silo_Cenizas = 99.995f;
    Ticks(1);
    EXPECT_EQ(p.Nivel_Silo_Cenizas, 100.0f);
    EXPECT_EQ(U(0).Marcha, Falso);
    EXPECT_EQ(T(0).Abierta, Falso);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Alto_Nivel_Silo_Cenizas));
}

TEST_F(Extraccion_Ceniza, AWornOutExtractorFailsAndShutsTheHopperItServed) {
    T(2).Nivel = 80;
    // The spare picks up A's current index, so hopper 2 is the one whose valve opens.
    p.Tolva_Actual_A = 2;
    j.Pulsa("C_EXTR_CENIZA", 1); // the spare, standing in for A
    ASSERT_GE(Hasta([&] { return T(2).Abierta != 0; }, 100), 0);
    const int32_t avisos = Avisos_25();
    // Vida at 0 makes the next step fail the running unit. The unit stops, shuts the hopper it
    // served and counts the no-extractor notice.
    U(1).Vida = 0;
    Ticks(1);
    EXPECT_EQ(U(1).Marcha, Falso);
    EXPECT_EQ(T(2).Abierta, Falso);
    // A wear failure draws its repair time in [Vida_Base, 2 * Vida_Base).
    EXPECT_GE(U(1).Reparacion, p.Vida_Base);
    EXPECT_LT(U(1).Reparacion, 2 * p.Vida_Base);
    EXPECT_TRUE(En_Cola(p, 227));
    EXPECT_TRUE(Parte_Con(p, "REPARANDO EXTRACTORA CENIZA 2"));
    EXPECT_EQ(Avisos_25(), avisos + 1);
    EXPECT_EQ(j.Pulsa("C_EXTR_CENIZA", 1), Resultado_Comando::Rehusado) << "under repair";

    // A Reparacion of 1 finishes on the next step. The repaired unit stays stopped instead of
    // restarting by itself.
    U(1).Reparacion = 1;
    Ticks(1);
    EXPECT_TRUE(En_Cola(p, 213));
    EXPECT_TRUE(Parte_Con(p, "REPARADA EXTRACTORA CENIZA 2"));
    EXPECT_EQ(U(1).Marcha, Falso);
}

TEST_F(Extraccion_Ceniza, AnOverheatedCompressorFailsAndEndsTheTransfer) {
    // A compressor may start only for an accepted silo request, so acceptance is forced here
    // instead of going through the request.
    p.Silo_Aceptado = Verdadero;
    ASSERT_EQ(j.Pulsa("C_EXTR_CENIZA", 3), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Transporte_Silo, Verdadero);
    Ticks(1);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Arrancado_Compresor_Ceniza));
    Cuenta_Alarma(p, alarma::Sin_Bomba_Refrig_Auxiliar);
    // At 75 degrees the next step fails compressor 3, stops it and ends the transfer to the silo.
    U(3).Temperatura = 75;
    Ticks(1);
    EXPECT_EQ(U(3).Marcha, Falso);
    EXPECT_EQ(p.Transporte_Silo, Falso);
    EXPECT_TRUE(En_Cola(p, 229));
    EXPECT_TRUE(Parte_Con(p, "REPARANDO COMPRESOR CENIZA 1"));
    // The started-compressor alarm clears one step after the failure, not on the same step.
    Ticks(1);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Arrancado_Compresor_Ceniza));
}

TEST_F(Extraccion_Ceniza, WornUnitsVibrateAndRaiseTheirAlarms) {
    p.Silo_Aceptado = Verdadero;
    j.Pulsa("C_EXTR_CENIZA", 2);
    j.Pulsa("C_EXTR_CENIZA", 4);
    // Leaving 300 seconds of life makes the running extractor vibrate above 50 in variable 77. The
    // compressor's vibration alarm stays off until compressor 4 is worn the same way.
    U(2).Vida = 300 * p.Pasos_Por_Segundo;
    Ticks(1);
    EXPECT_GT(p.Variables[77].Valor, 50);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Vibraciones_Extractor_Ceniza));
    EXPECT_FALSE(Alarma_Activa(p, alarma::Vibraciones_Compresor_Ceniza));
    U(4).Vida = 300 * p.Pasos_Por_Segundo;
    Ticks(1);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Vibraciones_Compresor_Ceniza));
    // Stopped units read no vibration and take the cooling water's temperature.
    j.Pulsa("C_EXTR_CENIZA", 2);
    j.Pulsa("C_EXTR_CENIZA", 4);
    // Set just before the step, because stopped units take the cooling-water temperature and read
    // zero vibration.
    p.Variables[var::Temperatura_Agua_Refrig_Aux].Valor = 31;
    Ticks(1);
    EXPECT_EQ(p.Variables[77].Valor, 0.0f);
    EXPECT_EQ(U(2).Vibracion, 0.0f);
    EXPECT_EQ(U(2).Temperatura, 31.0f);
    EXPECT_EQ(U(2).Dato1, 0.0f);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Vibraciones_Extractor_Ceniza));
}

// One row per unit in the ordered-repair test: the question title and text expected on the
// platform, the queued message number and the text the new report must contain.
struct Caso_Reparacion {
    int16_t unidad;
    const char* titulo;
    const char* pregunta;
    int16_t mensaje;
    const char* parte;
};

TEST_F(Extraccion_Ceniza, AnOrderedRepairAsksFirstThenStopsTheUnit) {
    p.Silo_Aceptado = Verdadero;
    const Caso_Reparacion casos[] = {
        {0, "REPARACIONES EN EL EXTRACTOR", "¿REALMENTE QUIERES REPARAR EL EXTRACTOR?", 226,
         "REPARANDO EXTRACTORA CENIZA 1"},
        {2, "REPARACIONES EN EL EXTRACTOR", "¿REALMENTE QUIERES REPARAR EL EXTRACTOR?", 228,
         "REPARANDO EXTRACTORA CENIZA 3"},
        {4, "REPARACIONES EN EL COMPRESOR", "¿REALMENTE QUIERES REPARAR EL COMPRESOR?", 230,
         "REPARANDO COMPRESOR CENIZA 2"},
    };
    for (const Caso_Reparacion& c : casos) {
        // Each unit is started first, so the repair has a running unit to stop.
        ASSERT_EQ(j.Pulsa("C_EXTR_CENIZA", c.unidad), Resultado_Comando::Ejecutado);
        // False as the last argument declines the question: the call returns Cancelado and the
        // unit keeps running.
        EXPECT_EQ(j.Pulsa("C_EXTR_CENIZA", c.unidad, Boton::Derecho, 0, false),
                  Resultado_Comando::Cancelado);
        EXPECT_EQ(U(c.unidad).Marcha, Verdadero);
        ASSERT_EQ(j.Pulsa("C_EXTR_CENIZA", c.unidad, Boton::Derecho), Resultado_Comando::Ejecutado);
        EXPECT_EQ(j.plataforma.Preguntas.back().titulo, c.titulo);
        EXPECT_EQ(j.plataforma.Preguntas.back().pregunta, c.pregunta);
        EXPECT_EQ(U(c.unidad).Marcha, Falso);
        // Ordered repairs draw their time from Reparacion_Base, while wear failures draw theirs
        // from Vida_Base.
        EXPECT_GE(U(c.unidad).Reparacion, p.Reparacion_Base);
        EXPECT_LT(U(c.unidad).Reparacion, 2 * p.Reparacion_Base);
        EXPECT_TRUE(En_Cola(p, c.mensaje));
        EXPECT_TRUE(Parte_Con(p, c.parte));
    }
    EXPECT_EQ(p.Transporte_Silo, Falso) << "a compressor under repair ends the transfer";
}

TEST_F(Extraccion_Ceniza, CompressorsStartOnlyForAnAcceptedRequestAndOneAtATime) {
    // Refused with no accepted request from the silo.
    EXPECT_EQ(j.Pulsa("C_EXTR_CENIZA", 3), Resultado_Comando::Rehusado);
    p.Silo_Aceptado = Verdadero;
    ASSERT_EQ(j.Pulsa("C_EXTR_CENIZA", 4), Resultado_Comando::Ejecutado);
    EXPECT_EQ(U(4).Preferida, Verdadero);
    // Only one compressor may run: index 3 is refused while 4 runs.
    EXPECT_EQ(j.Pulsa("C_EXTR_CENIZA", 3), Resultado_Comando::Rehusado);
    j.Pulsa("C_EXTR_CENIZA", 4);
    EXPECT_EQ(p.Transporte_Silo, Falso) << "stopping a compressor ends the transfer";
    ASSERT_EQ(j.Pulsa("C_EXTR_CENIZA", 3), Resultado_Comando::Ejecutado);
    // Starting compressor 3 takes the duty mark from 4.
    EXPECT_EQ(U(4).Preferida, Falso);
}

TEST_F(Extraccion_Ceniza, HelpModeShowsEachControlsPictureAndChangesNothing) {
    p.Modo_Ayuda = Verdadero;
    struct Caso {
        const char* control;
        int16_t indice;
        int ayuda;
    };
    // In help mode each control returns Ayuda_Mostrada and pushes its picture number. The state
    // checks after the loop show that none of these clicks acted.
    for (const Caso c :
         {Caso{"C_EXTR_CENIZA", 0, 18}, Caso{"C_EXTR_CENIZA", 2, 18}, Caso{"C_EXTR_CENIZA", 3, 19},
          Caso{"C_EXTR_CENIZA", 4, 19}, Caso{"C_S_Campo", 7, 17}, Caso{"C_Bucle_A", 0, 18},
          Caso{"C_Indice_B", 0, 18}, Caso{"C_Extr_2", 0, 18}, Caso{"Option_B_Tipo", 1, 18},
          Caso{"C_Permiso_Descarga", 0, 19}, Caso{"F_Electr.C_Descarga_Cuba", 0, 19}}) {
        EXPECT_EQ(j.Pulsa(c.control, c.indice), Resultado_Comando::Ayuda_Mostrada) << c.control;
        EXPECT_EQ(j.plataforma.Ayudas.back(), c.ayuda) << c.control << " " << c.indice;
    }
    EXPECT_EQ(U(0).Marcha, Falso);
    EXPECT_EQ(p.Campos[7].Marcha, Falso);
    EXPECT_EQ(p.En_Bucle_A, Falso);
    EXPECT_EQ(p.B_Un_Ciclo, Verdadero);
}

TEST_F(Extraccion_Ceniza, ARangeCheckPutsLoadedIndicesBackInTheirLoops) {
    p.Tolva_Actual_A = 9;
    p.Tolva_Actual_B = -3;
    p.Extractor_B = 7;
    p.Tolvas_Ceniza[3].Llenado = 0;
    // Out-of-range loaded values are put back: index 9 becomes 3, A's last hopper; -3 becomes 4,
    // B's first; extractor 7 becomes 2; and a Llenado of 0 is replaced by 900.
    Sanea_Planta(p);
    EXPECT_EQ(p.Tolva_Actual_A, 3);
    EXPECT_EQ(p.Tolva_Actual_B, 4);
    EXPECT_EQ(p.Extractor_B, 2);
    EXPECT_EQ(p.Tolvas_Ceniza[3].Llenado, 900);
    j.Pulsa("C_EXTR_CENIZA", 2);
    // 3000 steps after the range check show that loop B then keeps its index within its own
    // hoppers.
    Ticks(3000);
    EXPECT_GE(p.Tolva_Actual_B, 4);
    EXPECT_LE(p.Tolva_Actual_B, 15);
}

} // namespace
} // namespace brasalia
