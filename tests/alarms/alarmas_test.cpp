/*
 * Checks the alarm table, its 800-line history, the call messages some alarms queue, the
 * annunciator's windows and overview strip, and the maintenance log. Each test builds a fresh game
 * through Juego, then calls the store's functions or presses commands on it. Raising with
 * Cuenta_Alarma and clearing with Quita_Alarma write their line into slot 800, the newest.
 * Acknowledging through C_Enterado_Click or the C_Enterado command, followed by Ver_Alarmas or the
 * passing of time, settles what the windows show. Several tests first set the clock, a variable or
 * the page, so that a line's text, a queued message or a colour can be compared exactly.
 */
#include "support.h"

#include <gtest/gtest.h>

namespace brasalia {
namespace {

using prueba::Juego;

// Counts the history slots that hold a line; empty slots are unused, so this is the number of
// lines logged so far, at most 800.
int Lineas(const Planta& p) {
    int n = 0;
    for (const auto& l : p.Historial_Alarmas) {
        n += !l.empty();
    }
    return n;
}

TEST(Alarmas, StartState) {
    Juego j(1);
    for (int n = 1; n <= Numero_Alarmas; ++n) {
        // With seed 1 exactly these five alarms start active, yet none of them has been counted,
        // none awaits acknowledgement and no history line exists.
        const bool activa = n == 3 || n == 39 || n == 75 || n == 111 || n == 72;
        EXPECT_EQ(j.p.Alarmas[n].Activa != 0, activa) << n;
        EXPECT_EQ(j.p.Alarmas[n].Veces, 0);
        EXPECT_EQ(j.p.Alarmas[n].Pendiente, 0);
    }
    EXPECT_EQ(j.p.Alarmas[36].Texto, "DISPARO DE CALDERA");
    EXPECT_EQ(j.p.Alarmas[36].Clase, 5);
    EXPECT_EQ(Lineas(j.p), 0);
}

TEST(Alarmas, HistoryLinesAreExactlyAsLogged) {
    Juego j;
    // Two raise-and-clear rounds leave alarm 1 counted twice, so the third raise below logs a
    // count of 3 at the end of its line.
    for (int k = 0; k < 2; ++k) {
        Cuenta_Alarma(j.p, 1);
        Quita_Alarma(j.p, 1);
    }
    j.p.Reloj = {2, 5, 9};
    Cuenta_Alarma(j.p, 1);
    EXPECT_EQ(j.p.Historial_Alarmas[800],
              "|\u00A4|     2: 5: 9       BAJO NIVEL TANQUE COMBUSTIBLE      3|\u00A4|");
    // Each ¤ takes two bytes in UTF-8, so 61 is a count of characters rather than bytes; every
    // history line has this width.
    EXPECT_EQ(Longitud_Caracteres(j.p.Historial_Alarmas[800]), 61);

    // Alarm 35 is a notice: its text is shifted right and ends in dashes where a latched alarm
    // shows its count.
    Cuenta_Alarma(j.p, 35);
    EXPECT_EQ(j.p.Historial_Alarmas[800],
              "|\u00A4|     2: 5: 9                AUTOMATISMO AVERIADO ----- |\u00A4|");
    Cuenta_Alarma(j.p, 35);
    EXPECT_EQ(j.p.Alarmas[35].Veces, 2);
    // Raising a notice again still counts it and logs an identical line, so the two newest slots
    // match.
    EXPECT_EQ(j.p.Historial_Alarmas[799], j.p.Historial_Alarmas[800]);
    const int lineas = Lineas(j.p);
    Quita_Alarma(j.p, 35); // notices never latch: nothing to clear
    EXPECT_EQ(Lineas(j.p), lineas);

    j.p.Reloj = {3, 0, 0};
    // Clearing a latched alarm logs an -OUT- line at the clearing time and starts the out
    // indication, whose count of 40 runs down in 100 ms steps to give the four seconds checked in
    // OutIndicationLastsFourSeconds.
    Quita_Alarma(j.p, 1);
    EXPECT_EQ(j.p.Historial_Alarmas[800],
              "|\u00A4|     3: 0: 0       BAJO NIVEL TANQUE COMBUSTIBLE -OUT- |\u00A4|");
    EXPECT_EQ(j.p.Alarma_Fuera, Verdadero);
    EXPECT_EQ(j.p.Cuenta_Alarma_Fuera, 40);
}

TEST(Alarmas, RaisingAnActiveOrClearingAnInactiveAlarmChangesNothing) {
    Juego j;
    // Once acknowledged, alarm 4 is still active, so raising it again must not count it, log a
    // line, flag a new alarm or queue a call.
    Cuenta_Alarma(j.p, 4);
    C_Enterado_Click(j.p);
    const int lineas = Lineas(j.p);
    const int16_t cola = j.p.Cola_Llamadas.cuenta;
    Cuenta_Alarma(j.p, 4);
    EXPECT_EQ(Lineas(j.p), lineas);
    EXPECT_EQ(j.p.Alarmas[4].Veces, 1);
    EXPECT_EQ(j.p.Alarma_Nueva, Falso);
    EXPECT_EQ(j.p.Cola_Llamadas.cuenta, cola);
    // Alarm 2 was never raised, so clearing it logs nothing.
    Quita_Alarma(j.p, 2);
    EXPECT_EQ(Lineas(j.p), lineas);
    Cuenta_Alarma(j.p, 0); // outside the table: ignored
    // 145 lies past the last alarm and is ignored in the same way as 0.
    Cuenta_Alarma(j.p, 145);
    EXPECT_EQ(Lineas(j.p), lineas);
}

TEST(Alarmas, RaisingSomeAlarmsQueuesTheirMessage) {
    const struct {
        int16_t alarma;
        float temperatura;
        int16_t acoplado;
        int16_t mensaje; // 0: nothing queued
    } casos[] = {{4, 0, 0, 36},   {142, 0, 0, 36},  {74, 0, 0, 35},  {108, 0, -1, 4},
                 {108, 0, 0, 5},  {119, 91, 0, 37}, {119, 90, 0, 0}, {128, 90.5f, 0, 38},
                 {128, 90, 0, 0}, {1, 99, 0, 0}};
    for (const auto& c : casos) {
        Juego j;
        // Alarms 119 and 128 queue their message only when Variables[2] is above 90: 91 and 90.5
        // queue 37 and 38, while 90 queues nothing. Alarm 108 picks message 4 or 5 by Acoplado,
        // and alarm 1 queues nothing even at 99.
        j.p.Variables[2].Valor = c.temperatura;
        j.p.Acoplado = c.acoplado;
        // The queue is emptied first, so the raised alarm's message, if any, is entry 1; numeros
        // counts from 1.
        Vacia_Llamadas(j.p);
        Cuenta_Alarma(j.p, c.alarma);
        if (c.mensaje == 0) {
            EXPECT_EQ(j.p.Cola_Llamadas.cuenta, 0) << c.alarma;
        } else {
            ASSERT_EQ(j.p.Cola_Llamadas.cuenta, 1) << c.alarma;
            EXPECT_EQ(j.p.Cola_Llamadas.numeros[1], c.mensaje) << c.alarma;
        }
    }
}

TEST(Alarmas, HistoryKeepsTheNewest800Lines) {
    Juego j;
    // 850 raises of notice 25, each at its own hour, overflow the 800 slots: the oldest 50 drop
    // off, leaving hour 50 in slot 1 and hour 849 in slot 800.
    for (int k = 0; k < 850; ++k) {
        j.p.Reloj.horas = k;
        Cuenta_Alarma(j.p, 25);
    }
    EXPECT_EQ(Lineas(j.p), 800);
    EXPECT_NE(j.p.Historial_Alarmas[800].find("   849:"), std::string::npos);
    EXPECT_NE(j.p.Historial_Alarmas[1].find("    50:"), std::string::npos);
}

TEST(Alarmas, CountsPast999999ResetEveryCount) {
    Juego j;
    Cuenta_Alarma(j.p, 2);
    // When one count passes 999999, every alarm's count is reset, so alarm 2, counted once, also
    // goes back to 0.
    j.p.Alarmas[25].Veces = 999999;
    Cuenta_Alarma(j.p, 25);
    EXPECT_EQ(j.p.Alarmas[25].Veces, 0);
    EXPECT_EQ(j.p.Alarmas[2].Veces, 0);
}

TEST(Anunciador, WindowsShowFourColumnsOfEachStrip) {
    Juego j;
    j.p.Pagina_Alarmas = 5;
    // Window w shows alarm Pagina + (w mod 4) + 36 × (w div 4). On page 5, windows 0 and 3 show 5
    // and 8, window 4 shows 41, and window 15 shows 116.
    EXPECT_EQ(Alarma_En_Ventana(j.p, 0), 5);
    EXPECT_EQ(Alarma_En_Ventana(j.p, 3), 8);
    EXPECT_EQ(Alarma_En_Ventana(j.p, 4), 41);
    EXPECT_EQ(Alarma_En_Ventana(j.p, 15), 5 + 3 + 108);
}

TEST(Anunciador, BlinkSteadyDarkAndLampTest) {
    Juego j;
    j.p.Pagina_Alarmas = 1;
    Cuenta_Alarma(j.p, 1); // window 0, class 3
    j.p.Parpadeo = Verdadero;
    // On page 1, alarm 1 sits in window 0. Unacknowledged, it shows its class colour only in the
    // on phase of the blink.
    EXPECT_EQ(Color_Ventana_Alarma(j.p, 0), Colores_Alarma[3]);
    j.p.Parpadeo = Falso;
    EXPECT_EQ(Color_Ventana_Alarma(j.p, 0), Color_Alarma_Apagada);
    Quita_Alarma(j.p, 1); // cleared before acknowledged: still blinks
    j.p.Parpadeo = Verdadero;
    EXPECT_EQ(Color_Ventana_Alarma(j.p, 0), Colores_Alarma[3]);
    C_Enterado_Click(j.p);
    // Acknowledged and no longer active, the alarm goes dark once Ver_Alarmas refreshes the
    // windows.
    Ver_Alarmas(j.p);
    EXPECT_EQ(Color_Ventana_Alarma(j.p, 0), Color_Alarma_Apagada);
    Cuenta_Alarma(j.p, 2);
    C_Enterado_Click(j.p);
    Ver_Alarmas(j.p);
    j.p.Parpadeo = Falso;
    EXPECT_EQ(Color_Ventana_Alarma(j.p, 1), Colores_Alarma[1]); // acknowledged: steady

    j.Pulsa("C_Luz");
    // The lamp test lasts five seconds. While it runs, each window lights in its alarm's class
    // colour, so window 4 on page 1 (alarm 37) shows class Tabla_Alarmas[37].Clase.
    EXPECT_EQ(j.p.Prueba_Alarmas, 5);
    EXPECT_EQ(Color_Ventana_Alarma(j.p, 4), Colores_Alarma[Tabla_Alarmas[37].Clase]);
    EXPECT_EQ(Color_Resumen_Alarma(j.p, 37), Color_Alarma_Apagada); // not on the strip
    j.Segundos(5);
    EXPECT_EQ(j.p.Prueba_Alarmas, 0);
    j.Pulsa("C_Luz");
    j.Pulsa("C_Luz"); // a second press ends the test early
    EXPECT_EQ(j.p.Prueba_Alarmas, 0);
}

TEST(Anunciador, AcknowledgeOnlyTheAlarmsOnView) {
    Juego j;
    Cuenta_Alarma(j.p, 1);  // page 1
    Cuenta_Alarma(j.p, 20); // page 20
    j.Pulsa("C_Enterado");
    // Acknowledging clears Alarma_Nueva at once, but Pendiente is cleared only for the alarms on
    // the current page, at the refresh that follows within 0.1 s.
    EXPECT_EQ(j.p.Alarma_Nueva, Falso);
    j.Segundos(0.1);
    EXPECT_EQ(j.p.Alarmas[1].Pendiente, Falso);
    EXPECT_EQ(j.p.Alarmas[20].Pendiente, Verdadero);
}

// The strip is 297 x 33 pixels: a click outside it, which no window can make, is
// refused and leaves the page.
TEST(Anunciador, OverviewStripClickPages) {
    const struct {
        float x, y;
        int16_t pagina; // 7: the page before, left alone
        Resultado_Comando resultado;
    } casos[] = {
        {5, 0, 1, Resultado_Comando::Ejecutado},     {8.25f, 10, 1, Resultado_Comando::Ejecutado},
        {16.5f, 0, 2, Resultado_Comando::Ejecutado}, {100, 32.5f, 12, Resultado_Comando::Ejecutado},
        {290, 0, 33, Resultado_Comando::Ejecutado},  {296.9f, 0, 33, Resultado_Comando::Ejecutado},
        {297, 0, 7, Resultado_Comando::Rehusado},    {-3, 0, 7, Resultado_Comando::Rehusado},
        {100, 33, 7, Resultado_Comando::Rehusado},   {100, -0.5f, 7, Resultado_Comando::Rehusado},
        {1e30f, 0, 7, Resultado_Comando::Rehusado},
    };
    // Only x chooses the page: it rises by one every 8.25 px, starts at 1 and is capped at 33, so
    // x 16.5 gives 2, x 100 gives 12 and x 290 gives 33. A y outside 0..33 is refused like an x
    // outside 0..297.
    for (const auto& c : casos) {
        Juego j;
        j.p.Pagina_Alarmas = 7;
        Clic clic;
        clic.X = c.x;
        clic.Y = c.y;
        std::string error;
        EXPECT_EQ(Ejecuta_Comando(j.p, j.plataforma, "P_Alam_Gene", clic, &error), c.resultado)
            << c.x << " " << c.y;
        EXPECT_EQ(j.p.Pagina_Alarmas, c.pagina) << c.x << " " << c.y;
        // The frame over the strip starts at 3 px and moves 8 px per page, so page 12 puts it at
        // 91 and page 7 at 51.
        EXPECT_EQ(Izquierda_Marco_Alarmas(j.p), 8 * (c.pagina - 1) + 3);
        if (c.resultado == Resultado_Comando::Rehusado) {
            EXPECT_NE(error.find("is outside 'P_Alam_Gene' (x 0..297, y 0..33"), std::string::npos)
                << error;
        }
    }
}

TEST(Anunciador, StripClickWhilePausedRefreshesAtOnce) {
    Juego j;
    Cuenta_Alarma(j.p, 12);
    // With the game paused, the acknowledge pressed next stays pending until something refreshes
    // the windows.
    j.Pulsa("Menu_para");
    j.Pulsa("C_Enterado");
    Clic clic;
    clic.X = 12 * 8.25f + 1;
    Ejecuta_Comando(j.p, j.plataforma, "P_Alam_Gene", clic);
    EXPECT_EQ(j.p.Pagina_Alarmas, 12);
    // The pending acknowledge was consumed by the immediate refresh of page 12.
    EXPECT_EQ(j.p.Alarmas[12].Pendiente, Falso);
}

TEST(Anunciador, OutIndicationLastsFourSeconds) {
    Juego j;
    Cuenta_Alarma(j.p, 1);
    Quita_Alarma(j.p, 1);
    // The out indication is still on after 3.9 s and off once the fortieth 100 ms step has passed.
    j.Segundos(3.9);
    EXPECT_EQ(j.p.Alarma_Fuera, Verdadero);
    j.Segundos(0.1);
    EXPECT_EQ(j.p.Alarma_Fuera, Falso);
}

TEST(Mantenimiento, LineAndCostByDuration) {
    Juego j;
    j.p.Reloj = {1, 2, 3};
    const double antes = j.p.Gasto_Averias;
    Anota_Parte(j.p, "REPARANDO VENTILADOR FORZADO 1", false, 54000);
    EXPECT_EQ(j.p.Partes[800],
              "|\u00A4|     1: 2: 3      REPARANDO VENTILADOR FORZADO 1       |\u00A4|");
    EXPECT_EQ(Longitud_Caracteres(j.p.Partes[800]), 61);
    // The cost is Coste_Reparacion at the starting price of 0.5: 54000 is 90 units of 600, so 90 ×
    // 0.5.
    EXPECT_DOUBLE_EQ(j.p.Gasto_Averias - antes, 90 * 0.5);

    const struct {
        int32_t duracion;
        double coste;
    } casos[] = {{0, 15}, {1, 0.5}, {599, 0.5}, {600, 0.5}, {1200, 1.0}, {54000, 45}};
    // Each started unit of 600 costs the price once (1, 599 and 600 all cost 0.5, while 1200 costs
    // 1.0), and a duration of 0 is charged 30 times the price.
    for (const auto& c : casos) {
        EXPECT_DOUBLE_EQ(Coste_Reparacion(0.5f, c.duracion), c.coste) << c.duracion;
    }
    // The price is passed as a float, so the expected value widens 0.4f to double before
    // multiplying.
    EXPECT_DOUBLE_EQ(Coste_Reparacion(0.4f, 0), static_cast<double>(0.4f) * 30.0);

    const double total = j.p.Gasto_Averias;
    // A finished repair adds no cost, and its line ends with >>>>> where an unfinished one ends in
    // spaces.
    Anota_Parte(j.p, "REPARADO VENTILADOR FORZADO 1", true, 0);
    EXPECT_DOUBLE_EQ(j.p.Gasto_Averias, total);
    EXPECT_NE(j.p.Partes[800].find("FORZADO 1 >>>>> |"), std::string::npos);
    // Both lines were written at the same clock time, so the first 20 bytes, which hold the time,
    // match.
    EXPECT_EQ(j.p.Partes[799].substr(0, 20), j.p.Partes[800].substr(0, 20));
}

TEST(Mantenimiento, TextsWithAccentsKeepTheColumns) {
    Juego j;
    // º takes two bytes in UTF-8, yet the line still keeps the 61-character width.
    Anota_Parte(j.p, "REPARANDO CAMPO Nº3", false, 600);
    EXPECT_EQ(Longitud_Caracteres(j.p.Partes[800]), 61);
}

} // namespace
} // namespace brasalia
