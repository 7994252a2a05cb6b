/*
 * Checks the telephone's message queue. It holds 100 entries, and a 101st overwrites the last
 * slot. Numbers outside the catalogue, such as -1 or 351, are dropped while 350 is accepted.
 * Messages are offered oldest first, one per lift, and nothing rings while the handset is up.
 */
#include "support.h"

#include <gtest/gtest.h>

namespace brasalia {
namespace {

using prueba::Juego;

TEST(Llamadas, AFullQueueOverwritesTheNewest) {
    Juego j;
    Vacia_Llamadas(j.p);
    for (int16_t n = 1; n <= 101; ++n) {
        Recibe_Llamada(j.p, n);
    }
    EXPECT_EQ(j.p.Cola_Llamadas.cuenta, 100);
    EXPECT_EQ(j.p.Cola_Llamadas.numeros[1], 1);
    EXPECT_EQ(j.p.Cola_Llamadas.numeros[99], 99);
    // Slot 100 now holds 101: the newest arrival replaces the newest entry, and the oldest 99 are
    // kept.
    EXPECT_EQ(j.p.Cola_Llamadas.numeros[100], 101);
}

TEST(Llamadas, NumbersOutsideTheCatalogueAreIgnored) {
    Juego j;
    Vacia_Llamadas(j.p);
    for (int16_t n : {-1, 351, 32767, -32768}) {
        Recibe_Llamada(j.p, n);
    }
    EXPECT_EQ(j.p.Cola_Llamadas.cuenta, 0);
    Recibe_Llamada(j.p, 350);
    EXPECT_EQ(j.p.Cola_Llamadas.cuenta, 1);
}

TEST(Llamadas, OldestFirstOnePerLift) {
    Juego j;
    Recibe_Llamada(j.p, 7); // after the welcome
    j.Segundos(1);
    EXPECT_EQ(j.p.Telefono_Sonando, Verdadero);
    // The welcome, 350, was queued before 7, so it rings first.
    EXPECT_EQ(j.p.Mensaje_Actual, 350);
    j.p.Telefono_Descolgado = Verdadero;
    Toma_Llamada(j.p);
    EXPECT_EQ(j.p.Mostrar_Mensaje, Verdadero);
    // Slot 0 holds the message just taken, and the count drops to the one still waiting.
    EXPECT_EQ(j.p.Cola_Llamadas.numeros[0], 350);
    EXPECT_EQ(j.p.Cola_Llamadas.cuenta, 1);
    Recibe_Llamada(j.p, 9); // while lifted: no ring
    j.p.Telefono_Sonando = Falso;
    j.Segundos(2);
    EXPECT_EQ(j.p.Telefono_Sonando, Falso);
    j.p.Telefono_Descolgado = Falso;
    j.Segundos(1);
    // Only after hanging up and one more second does 7 ring.
    EXPECT_EQ(j.p.Telefono_Sonando, Verdadero);
    EXPECT_EQ(j.p.Mensaje_Actual, 7);
}

} // namespace
} // namespace brasalia
