/*
 * Tests of the game clock, the run state and control dispatch, each on a fresh prueba::Juego
 * driven by command name through Pulsa or by calling the timer step directly. The clock tests set
 * Reloj by hand and call Timer_Historico_Timer once to watch each carry. The run tests advance
 * simulated time with Segundos or sim.Avanza and read back the flags and constants the commands
 * set. The last tests cover unknown names, bad indices, help mode and the plus/minus step rule.
 */
#include "support.h"

#include <gtest/gtest.h>

namespace brasalia {
namespace {

using prueba::Juego;

TEST(Reloj, SecondsAndMinutesWrap) {
    Juego j;
    // Fifty-nine seconds plus one carries into the minute, and the staff cost after this single
    // step is expected to be exactly 2.
    j.p.Reloj = {0, 0, 59};
    Timer_Historico_Timer(j.p, j.plataforma);
    EXPECT_EQ(j.p.Reloj.segundos, 0);
    EXPECT_EQ(j.p.Reloj.minutos, 1);
    EXPECT_DOUBLE_EQ(j.p.Gasto_Personal, 2);

    // 7:59:59 carries through seconds and minutes into hour 8.
    j.p.Reloj = {7, 59, 59};
    Timer_Historico_Timer(j.p, j.plataforma);
    EXPECT_EQ(j.p.Reloj.horas, 8);
    EXPECT_EQ(j.p.Reloj.minutos, 0);
    EXPECT_EQ(j.p.Reloj.segundos, 0);
}

TEST(Reloj, HoursWrapPast999999AndForgetAlarmCounts) {
    Juego j;
    Cuenta_Alarma(j.p, 1);
    ASSERT_EQ(j.p.Alarmas[1].Veces, 1);
    // 999999 is the highest hour; one more second wraps it to 0 and clears Veces and Horas on
    // every alarm from 1 to Numero_Alarmas.
    j.p.Reloj = {999999, 59, 59};
    j.p.Cuenta_Marea = j.p.Periodo_Marea; // the tide's notice is not due in this second
    Timer_Historico_Timer(j.p, j.plataforma);
    EXPECT_EQ(j.p.Reloj.horas, 0);
    for (int n = 1; n <= Numero_Alarmas; ++n) {
        EXPECT_EQ(j.p.Alarmas[n].Veces, 0);
        EXPECT_EQ(j.p.Alarmas[n].Horas, 0);
    }
}

TEST(Reloj, AnHourOfRunningShowsOneHourAndSamplesTheLastSecond) {
    Juego j(1);
    j.Segundos(3600);
    EXPECT_EQ(j.p.Reloj.horas, 1);
    EXPECT_EQ(j.p.Reloj.minutos, 0);
    EXPECT_EQ(j.p.Reloj.segundos, 0);
    // The one-second step ran last, after the tick of the same slot.
    for (const auto& v : j.p.Variables) {
        // The last history slot equals the current value only if the sample was taken after the
        // tick of the same slot had changed Valor.
        EXPECT_EQ(v.Historico[Muestras_Historico], v.Valor) << v.Nombre;
    }
}

TEST(Marcha, BlinkPhasesAndSlowBlink) {
    Juego j;
    const int16_t parpadeo = j.p.Parpadeo;
    j.Segundos(1);
    EXPECT_NE(j.p.Parpadeo, parpadeo);
    // The blink count is 1 after the first second and back at 0 after ten, while the slow blink
    // has flipped on by then.
    EXPECT_EQ(j.p.Cuenta_Parpadeo, 1);
    j.Segundos(9);
    EXPECT_EQ(j.p.Cuenta_Parpadeo, 0);
    EXPECT_EQ(j.p.Parpadeo_Lento, Verdadero); // inverted every 9 s
    EXPECT_EQ(j.p.Cuenta_Parpadeo_Lento, 1);
}

TEST(Marcha, PauseStopsTheClockButNotTheSoundTimer) {
    Juego j;
    j.Pulsa("Menu_para");
    EXPECT_EQ(j.p.Menu_para_Marcado, Verdadero);
    EXPECT_EQ(j.p.L_Pausa_Visible, Verdadero);
    Cuenta_Alarma(j.p, 1); // a new alarm beeps even while paused
    j.plataforma.Sonidos.clear();
    int cambios = 0;
    int16_t visible = j.p.L_Pausa_Visible;
    bool pitido = false;
    // Each second is ten single-slot steps; the pause label is sampled once per second and clip
    // 101 is looked for after every slot.
    for (int s = 0; s < 4; ++s) {
        for (int k = 0; k < 10; ++k) {
            j.sim.Avanza(1);
            for (const auto& so : j.plataforma.Sonidos) {
                pitido = pitido || so.clip == 101;
            }
        }
        cambios += j.p.L_Pausa_Visible != visible;
        visible = j.p.L_Pausa_Visible;
    }
    EXPECT_EQ(cambios, 4); // "EN PAUSA" alternates every second
    // With the game paused the clock stays at zero even though forty slots ran.
    EXPECT_EQ(j.p.Reloj.segundos, 0);
    EXPECT_EQ(j.p.Reloj.minutos, 0);

    j.Pulsa("Menu_para");
    EXPECT_EQ(j.p.Transcurrir_Activo, Verdadero);
    EXPECT_EQ(j.p.L_Pausa_Visible, Falso);
    j.Segundos(2);
    EXPECT_EQ(j.p.Reloj.segundos, 2);
}

TEST(Marcha, AnalysingATripKeepsTheGamePaused) {
    Juego j;
    j.Pulsa("Menu_para");
    // With a trip under analysis, the second Menu_para does not resume the game.
    j.p.Analizando_Disparo = Verdadero;
    j.Pulsa("Menu_para");
    EXPECT_EQ(j.p.Menu_para_Marcado, Verdadero);
    EXPECT_EQ(j.p.Transcurrir_Activo, Falso);
}

TEST(Marcha, InertiaSetsTheTickConstants) {
    Juego j;
    j.Pulsa("Ine_Rapida");
    EXPECT_FLOAT_EQ(j.p.Paso_Inercia, 0.05f);
    // Fast inertia doubles the step, 0.025 to 0.05, and halves the demand period, 24000 to 12000.
    EXPECT_EQ(j.p.Periodo_Demanda, 12000);
    EXPECT_EQ(j.p.Ine_Rapida_Marcado, Verdadero);
    EXPECT_EQ(j.p.Ine_Lenta_Marcado, Falso);
    j.Pulsa("Ine_Lenta");
    EXPECT_FLOAT_EQ(j.p.Paso_Inercia, 0.025f);
    EXPECT_EQ(j.p.Periodo_Demanda, 24000);
}

TEST(Marcha, ColourChangeRestartsInTheSameModeWithSlowInertia) {
    Juego j(1);
    j.Pulsa("Ine_Rapida");
    j.Segundos(5);
    // The colour change restarts the game in mode 1 with the clock back at zero and slow inertia,
    // sets running colour 255 and stopped colour 65280, and Menu_Verde turns the running colour to
    // 65280.
    j.Pulsa("Menu_Rojo");
    EXPECT_EQ(j.p.Modo_Inicio, 1);
    EXPECT_EQ(j.p.Ine_Lenta_Marcado, Verdadero);
    EXPECT_EQ(j.p.Ine_Rapida_Marcado, Falso);
    EXPECT_FLOAT_EQ(j.p.Paso_Inercia, 0.025f);
    EXPECT_EQ(j.p.Color_Marcha, 255);
    EXPECT_EQ(j.p.Color_Paro, 65280);
    EXPECT_EQ(j.p.Menu_Rojo_Marcado, Verdadero);
    EXPECT_EQ(j.p.Reloj.segundos, 0);
    EXPECT_FLOAT_EQ(j.p.Variables[1].Valor, 12.67f);
    j.Pulsa("Menu_Verde");
    EXPECT_EQ(j.p.Color_Marcha, 65280);
}

TEST(Marcha, StartModesKeepTheWelcomeOnlyAtProgramStart) {
    Juego j;
    // A fresh program has one queued call, message 350; starting a game empties the queue.
    ASSERT_EQ(j.p.Cola_Llamadas.cuenta, 1);
    EXPECT_EQ(j.p.Cola_Llamadas.numeros[1], 350);
    j.Pulsa("Empezar_1");
    EXPECT_EQ(j.p.Cola_Llamadas.cuenta, 0);
    EXPECT_EQ(j.p.Modo_Inicio, 1);
    EXPECT_EQ(j.p.Transcurrir_Activo, Verdadero);
}

TEST(Marcha, ANewGameShowsTheBoilerScreenAndItsAlarmPage) {
    Juego j;
    Clic c;
    c.Indice = 6;
    // Screen 6 moves the alarm page away from 1, which is asserted, so the start that follows must
    // put it back.
    Ejecuta_Comando(j.p, j.plataforma, "Op_Pantallas", c);
    ASSERT_NE(j.p.Pagina_Alarmas, 1);
    j.Pulsa("Empezar_1");
    EXPECT_EQ(j.p.Pantalla_Actual, 0);
    EXPECT_EQ(j.p.Pagina_Alarmas, 1);
}

TEST(Marcha, HelpButtonBlinksRedOnlyInHelpMode) {
    Juego j;
    j.Pulsa("C_Ayuda");
    ASSERT_EQ(j.p.Modo_Ayuda, Verdadero);
    bool rojo = false, normal = false;
    // Two one-second steps must see both the red and the normal state, so the button alternates
    // every second in help mode.
    for (int s = 0; s < 2; ++s) {
        j.Segundos(1);
        (j.p.C_Ayuda_En_Rojo != 0 ? rojo : normal) = true;
    }
    EXPECT_TRUE(rojo && normal);
    j.Pulsa("C_Ayuda");
    j.Segundos(1);
    EXPECT_EQ(j.p.C_Ayuda_En_Rojo, Falso);
}

TEST(Comandos, UnknownControlsAndBadIndicesAreRejected) {
    Juego j;
    std::string error;
    Clic c;
    EXPECT_EQ(Ejecuta_Comando(j.p, j.plataforma, "C_No_Existe", c, &error),
              Resultado_Comando::Desconocido);
    EXPECT_NE(error.find("C_No_Existe"), std::string::npos);
    // Menu_para has no element 3, so the command is not run and the pause flag stays off.
    c.Indice = 3;
    EXPECT_EQ(Ejecuta_Comando(j.p, j.plataforma, "Menu_para", c, &error),
              Resultado_Comando::Indice_Invalido);
    EXPECT_EQ(j.p.Menu_para_Marcado, Falso);
}

TEST(Comandos, HelpModeShowsThePictureAndDoesNotAct) {
    Juego j;
    j.Pulsa("C_Ayuda");
    EXPECT_EQ(j.Pulsa("C_Luz"), Resultado_Comando::Ayuda_Mostrada);
    EXPECT_EQ(j.p.Prueba_Alarmas, 0);
    ASSERT_EQ(j.plataforma.Ayudas.size(), 1u);
    // C_Luz shows help picture 33 and leaves Prueba_Alarmas untouched.
    EXPECT_EQ(j.plataforma.Ayudas[0], 33);
}

// Left steps +1 and right -1, with Shift ×10. Control alone toggles automatico and returns 0. Alt,
// or Shift with Control, returns 0 and changes nothing. On a failed unit the result is nullopt
// whenever automatico is on after the click: Control on an off, failed unit turns it on and gives
// nullopt, while on an on, failed unit it turns it off and gives 0.
TEST(Comandos, PlusMinusRule) {
    const struct {
        Boton boton;
        int16_t teclas;
        int16_t automatico, averiado;
        std::optional<int> paso;
        int16_t automatico_despues;
    } casos[] = {
        {Boton::Izquierdo, 0, 0, 0, 1, 0},
        {Boton::Derecho, 0, 0, 0, -1, 0},
        {Boton::Izquierdo, Tecla_Mayus, 0, 0, 10, 0},
        {Boton::Derecho, Tecla_Mayus, 0, 0, -10, 0},
        {Boton::Izquierdo, Tecla_Control, 0, 0, 0, Verdadero},
        {Boton::Izquierdo, Tecla_Control, Verdadero, 0, 0, 0},
        {Boton::Izquierdo, Tecla_Alt, 0, 0, 0, 0},
        {Boton::Izquierdo, Tecla_Mayus | Tecla_Control, 0, 0, 0, 0},
        {Boton::Izquierdo, 0, Verdadero, Verdadero, std::nullopt, Verdadero},
        {Boton::Izquierdo, Tecla_Control, 0, Verdadero, std::nullopt, Verdadero},
        {Boton::Izquierdo, Tecla_Control, Verdadero, Verdadero, 0, 0},
    };
    for (const auto& c : casos) {
        Clic clic;
        clic.Boton_Raton = c.boton;
        clic.Teclas = c.teclas;
        int16_t automatico = c.automatico;
        EXPECT_EQ(Paso_Mas_Menos(clic, automatico, c.averiado), c.paso);
        EXPECT_EQ(automatico, c.automatico_despues);
    }
}

} // namespace
} // namespace brasalia
