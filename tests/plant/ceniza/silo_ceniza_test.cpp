// The ash silo's ways out: the transfer to the cement works and the ash truck, with
// the telephone requests that start them.

#include "cola_prueba.h"
#include "support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace brasalia {
namespace {

using prueba::En_Cola;
using prueba::Juego;

// Fixture for the silo and truck tests: a Juego built with 0 and 2024, p bound to its plant, and
// Ticks running only Simula_Ceniza.
struct Silo_Ceniza : ::testing::Test {
    Juego j{0, 2024};
    // A reference into j, so it must follow j: members are initialised in declaration order.
    Planta& p = j.p;

    void Ticks(int n) {
        for (int k = 0; k < n; ++k) {
            Simula_Ceniza(p);
        }
    }
};

TEST_F(Silo_Ceniza, TheCementWorksRequestIsAcceptedOnlyWhenTheyAskedForAsh) {
    // With no request from the cement works, the call returns 46 and starts no transfer.
    EXPECT_EQ(Pide_Bombeo_Ceniza(p), 46);
    EXPECT_EQ(p.Transporte_Silo, Falso);
    p.Silo_Pide_Ceniza = Verdadero;
    p.Precio_Ceniza = 7.5;
    p.Bombeando_Silo = Verdadero;
    // Once the works have asked, acceptance records the price as Precio_Pedido_Ceniza, starts
    // filling the vessel and clears any pumping flag left set.
    EXPECT_EQ(Pide_Bombeo_Ceniza(p), 45);
    EXPECT_EQ(p.Silo_Aceptado, Verdadero);
    EXPECT_EQ(p.Transporte_Silo, Verdadero);
    EXPECT_EQ(p.Llenando_Tolva_Silo, Verdadero);
    EXPECT_EQ(p.Bombeando_Silo, Falso);
    EXPECT_EQ(p.Precio_Pedido_Ceniza, 7.5);
    // While they wait for it no truck may take the ash.
    EXPECT_EQ(Pide_Camion_Ceniza(p), 49);
    EXPECT_EQ(p.Camion_Ceniza, Falso);
}

TEST_F(Silo_Ceniza, TheVesselFillsFromTheSiloWaitsFullAndIsPumpedOnPermission) {
    p.Nivel_Silo_Cenizas = 50;
    p.Silo_Pide_Ceniza = Verdadero;
    p.Precio_Ceniza = 8;
    Pide_Bombeo_Ceniza(p);
    // One step with no compressor running raises the alarm asking for ash to be pumped to the
    // works.
    Ticks(1);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Bombear_A_Cementos));
    ASSERT_EQ(j.Pulsa("C_EXTR_CENIZA", 3), Resultado_Comando::Ejecutado);
    // Without a compressor the line had closed; running again, the vessel fills from
    // the next tick on.
    Ticks(1);
    EXPECT_EQ(p.Tolva_Silo, 0.0f);
    Ticks(100);
    // 100 steps put 40 into the vessel, 0.4 per step, and take 4 from the silo: ten vessel points
    // for each silo point.
    EXPECT_NEAR(p.Tolva_Silo, 40, 1e-3);
    EXPECT_NEAR(p.Nivel_Silo_Cenizas, 46, 1e-3);
    EXPECT_EQ(p.Flecha_Llenando_Visible, Verdadero);
    EXPECT_EQ(j.Pulsa("C_Permiso_Descarga"), Resultado_Comando::Rehusado) << "not full yet";

    // 150 more steps at 0.4 would pass 100 after 250 in all. The vessel is held at exactly 100,
    // and filling stops.
    Ticks(150);
    EXPECT_EQ(p.Tolva_Silo, 100.0f);
    EXPECT_EQ(p.Llenando_Tolva_Silo, Falso);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Tolva_Cementos_Llenada));
    EXPECT_NEAR(p.Nivel_Silo_Cenizas, 40, 1e-3) << "ten vessel points per silo point";
    // Left waiting five minutes the full vessel takes nothing more from the silo.
    const float silo = p.Nivel_Silo_Cenizas;
    Ticks(3000);
    EXPECT_EQ(p.Nivel_Silo_Cenizas, silo);
    EXPECT_EQ(p.Tolva_Silo, 100.0f);
    EXPECT_EQ(p.Flecha_Llenando_Visible, Falso);

    // Permission is granted only once the vessel is full, as the earlier refusal showed.
    ASSERT_EQ(j.Pulsa("C_Permiso_Descarga"), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Bombeando_Silo, Verdadero);
    Ticks(1);
    EXPECT_EQ(p.Flecha_Vaciando_Visible, Verdadero);
    // 1 + 249 steps empty the 100 points at 0.4 per step. The sale is booked at the accepted
    // price, and a new fill begins.
    Ticks(249);
    EXPECT_EQ(p.Tolva_Silo, 0.0f);
    EXPECT_EQ(p.Bombeando_Silo, Falso);
    EXPECT_EQ(p.Venta_Ceniza_Silo, 8.0);
    // Each emptying step adds 40/900 to the delivered tally: 250 × 40 / 900 is about 11.11.
    EXPECT_NEAR(p.Entregado_Silo, 250 * 40.0 / 900, 1e-3);
    EXPECT_EQ(p.Llenando_Tolva_Silo, Verdadero) << "the next vessel";
    EXPECT_FALSE(Alarma_Activa(p, alarma::Tolva_Cementos_Llenada));
}

TEST_F(Silo_Ceniza, ARequestIsCompleteOnceTheWorksHaveMoreThan100) {
    p.Nivel_Silo_Cenizas = 50;
    p.Silo_Pide_Ceniza = Verdadero;
    Pide_Bombeo_Ceniza(p);
    j.Pulsa("C_EXTR_CENIZA", 4);
    Ticks(251);
    ASSERT_EQ(p.Tolva_Silo, 100.0f);
    // Just under 100, so a single discharge step takes the delivered total past 100 and completes
    // the request.
    p.Entregado_Silo = 99.99f;
    j.Pulsa("C_Permiso_Descarga");
    Ticks(1);
    EXPECT_EQ(p.Silo_Completo, Verdadero);
    EXPECT_EQ(p.Transporte_Silo, Falso);
    EXPECT_EQ(p.Extractores_Ceniza[4].Marcha, Verdadero) << "the vessel is still emptied";
    // 260 steps cover the rest of the vessel's discharge, about 250, after which the request is
    // closed and its fields are reset.
    Ticks(260);
    EXPECT_EQ(p.Silo_Completo, Falso);
    EXPECT_EQ(p.Silo_Pide_Ceniza, Falso);
    EXPECT_EQ(p.Silo_Aceptado, Falso);
    EXPECT_EQ(p.Entregado_Silo, 0.0f);
    EXPECT_EQ(p.Tolva_Silo, 0.0f);
    EXPECT_EQ(p.Extractores_Ceniza[4].Marcha, Falso);
    EXPECT_TRUE(En_Cola(p, 62));
    EXPECT_FALSE(Alarma_Activa(p, alarma::Bombear_A_Cementos));
}

TEST_F(Silo_Ceniza, ADrySiloStopsTheCompressorsAndLetsAPartVesselBeDischarged) {
    // A level this small counts as empty on the first step: the compressor stops and the partly
    // filled vessel keeps its 30.
    p.Nivel_Silo_Cenizas = 0.03f;
    p.Silo_Pide_Ceniza = Verdadero;
    Pide_Bombeo_Ceniza(p);
    p.Tolva_Silo = 30;
    j.Pulsa("C_EXTR_CENIZA", 3);
    Ticks(1);
    EXPECT_EQ(p.Extractores_Ceniza[3].Marcha, Falso);
    EXPECT_EQ(p.Silo_Cenizas_Vacio, Verdadero);
    EXPECT_EQ(p.Tolva_Silo, 30.0f);
    Ticks(1);
    EXPECT_EQ(p.Transporte_Silo, Falso);
    // Refused while the silo is not exactly 0.
    EXPECT_EQ(j.Pulsa("C_Permiso_Descarga"), Resultado_Comando::Rehusado);

    // An exactly empty silo permits the discharge of what the vessel holds; the line
    // then closes.
    p.Nivel_Silo_Cenizas = 0;
    j.Pulsa("C_EXTR_CENIZA", 3);
    ASSERT_EQ(j.Pulsa("C_Permiso_Descarga"), Resultado_Comando::Ejecutado);
    Ticks(1);
    EXPECT_EQ(p.Bombeando_Silo, Verdadero);
    // 80 steps cover the 75 needed to empty the vessel's 30 at 0.4 per step. The line then closes
    // and the compressor stops.
    Ticks(80);
    EXPECT_EQ(p.Tolva_Silo, 0.0f);
    EXPECT_EQ(p.Transporte_Silo, Falso);
    EXPECT_EQ(p.Extractores_Ceniza[3].Marcha, Falso);
}

TEST_F(Silo_Ceniza, AnAshTruckIsOrderedWithAWaitByTheLoadsOfTheLastCollection) {
    p.Precio_Ceniza = 9;
    // The load count starts at 15, which is six or more, so the base wait applies.
    ASSERT_EQ(p.Cuenta_Cargas_Ceniza, 15);
    // Accepted with 44: the truck starts empty at 550 driving in (Marcha -1), with the base wait,
    // the accepted price, and the load count reset to 0.
    EXPECT_EQ(Pide_Camion_Ceniza(p), 44);
    EXPECT_EQ(p.Camion_Ceniza, Verdadero);
    EXPECT_EQ(p.Carga_Camion_Ceniza, 0.0f);
    EXPECT_EQ(p.Posicion_Camion_Ceniza, 550);
    EXPECT_EQ(p.Marcha_Camion_Ceniza, -1);
    EXPECT_EQ(p.Espera_Camion_Ceniza, p.Espera_Camion);
    EXPECT_EQ(p.Cuenta_Cargas_Ceniza, 0);
    EXPECT_EQ(p.Precio_Pedido_Ceniza, 9.0);
    // While a truck is already ordered, a second order returns 43.
    EXPECT_EQ(Pide_Camion_Ceniza(p), 43);

    // Fewer than six loads last time: up to half as long again.
    p.Camion_Ceniza = Falso;
    p.Cuenta_Cargas_Ceniza = 3;
    // With 3 loads last time, the wait is drawn in [Espera_Camion, 1.5 × Espera_Camion).
    EXPECT_EQ(Pide_Camion_Ceniza(p), 44);
    EXPECT_GE(p.Espera_Camion_Ceniza, p.Espera_Camion);
    EXPECT_LT(p.Espera_Camion_Ceniza, p.Espera_Camion * 3 / 2);
}

// Adds Llega, which orders a truck and steps it until it stands at the silo, so each truck test
// starts from that point.
struct Camion_Ceniza : Silo_Ceniza {
    // An ordered truck standing at the silo.
    void Llega() {
        Pide_Camion_Ceniza(p);
        const int32_t espera = p.Espera_Camion_Ceniza;
        // The truck stays at 550 for its whole wait before it sets off.
        Ticks(espera);
        EXPECT_EQ(p.Posicion_Camion_Ceniza, 550) << "it waits before setting off";
        // 160 steps drive it from 550 to 390, one unit per step, where it counts as arrived.
        Ticks(160);
        ASSERT_EQ(p.Posicion_Camion_Ceniza, 390);
        ASSERT_EQ(p.Camion_Ceniza_Llegado, Verdadero);
    }
};

TEST_F(Camion_Ceniza, ATruckLoadsFromTheSiloIsPaidFullAndTheNextOneComes) {
    p.Nivel_Silo_Cenizas = 50;
    p.Tanque_Agua_Bruta = 50;
    p.Precio_Ceniza = 6.5;
    Llega();
    EXPECT_EQ(p.Marcha_Camion_Ceniza, 0);
    // The truck waits Espera_Camion / 2 - 1 steps for the unload click before leaving.
    EXPECT_EQ(p.Espera_Carga_Ceniza, p.Espera_Camion / 2 - 1);
    EXPECT_EQ(p.C_Descarga_Ceniza_Visible, Verdadero);
    ASSERT_EQ(j.Pulsa("F_Electr.C_Descarga_Cuba"), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.C_Descarga_Ceniza_Visible, Falso);
    // 249 steps at 0.4 give 99.6 and no payment yet. The sale is booked only on the step that
    // brings the load to 100.
    Ticks(249);
    EXPECT_NEAR(p.Carga_Camion_Ceniza, 99.6, 1e-3);
    EXPECT_EQ(p.Venta_Ceniza_Camion, 0.0);
    Ticks(1);
    EXPECT_EQ(p.Venta_Ceniza_Camion, 6.5);
    EXPECT_NEAR(p.Nivel_Silo_Cenizas, 40, 1e-3);
    // Wetting the ash uses 100/36000 of raw water per loading step, over 250 steps.
    EXPECT_NEAR(p.Tanque_Agua_Bruta, 50 - 250 * 100.0 / 36000, 1e-3);
    EXPECT_EQ(p.Marcha_Camion_Ceniza, 1);
    EXPECT_EQ(p.Camion_Ceniza_Llegado, Falso);
    EXPECT_EQ(p.Cuenta_Cargas_Ceniza, 1);
    // Out at 550 it turns back empty for the next load.
    Ticks(160);
    EXPECT_EQ(p.Camion_Ceniza, Verdadero);
    EXPECT_EQ(p.Marcha_Camion_Ceniza, -1);
    EXPECT_EQ(p.Carga_Camion_Ceniza, 0.0f);
}

TEST_F(Camion_Ceniza, ATruckWaitingAtTheSiloRaisesTheTransportWaitingAlarm) {
    p.Nivel_Silo_Cenizas = 50;
    // The ash is wetted as it loads: a fresh-water pump must run.
    p.Tanque_Agua_Bruta = 50;
    // Loading wets the ash, so a fresh-water pump is started first.
    ASSERT_EQ(j.Pulsa("F_Laboratorio.C_B_Dulce", 0), Resultado_Comando::Ejecutado);
    Llega();
    j.Segundos(1);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Transporte_Espera));
    j.Pulsa("F_Electr.C_Descarga_Cuba");
    j.Segundos(1);
    // The unload click clears the wait, and with it the transport-waiting alarm.
    EXPECT_EQ(p.Espera_Carga_Ceniza, 0);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Transporte_Espera));
}

TEST_F(Camion_Ceniza, ATruckThatEmptiesTheSiloLeavesForGoodAndUnderHalfEarnsNothing) {
    p.Nivel_Silo_Cenizas = 4;
    Llega();
    j.Pulsa("F_Electr.C_Descarga_Cuba");
    // The 4 silo points last 100 steps at 0.04 per step. On the step after, the silo is empty and
    // the truck leaves for good, below half a load, so nothing is paid and the ordered price is
    // cleared.
    Ticks(101);
    EXPECT_EQ(p.Nivel_Silo_Cenizas, 0.0f);
    EXPECT_EQ(p.Camion_Ceniza_Sale, Verdadero);
    EXPECT_EQ(p.Venta_Ceniza_Camion, 0.0);
    EXPECT_EQ(p.Precio_Pedido_Ceniza, 0.0);
    EXPECT_EQ(p.Carga_Camion_Ceniza, 100.0f);
    EXPECT_EQ(p.Aviso_Descarga_Fin, Verdadero);
    Ticks(160);
    EXPECT_EQ(p.Camion_Ceniza, Falso);
    EXPECT_EQ(p.Posicion_Camion_Ceniza, 550);
    EXPECT_TRUE(En_Cola(p, 61));
}

TEST_F(Camion_Ceniza, ATruckLeftWaitingOrWithoutWaterLeavesUnpaid) {
    // Runs the timeout case and the no-water case on the same plant, so the fields the previous
    // pass changed are reset at the top.
    for (const bool sin_agua : {false, true}) {
        p.Nivel_Silo_Cenizas = 50;
        p.Cuenta_Cargas_Ceniza = 0;
        // Clears the no-fresh-water alarm counted by the first pass, so the second pass starts
        // with water available.
        Quita_Alarma(p, alarma::Ninguna_Bomba_Agua_Dulce);
        Llega();
        if (sin_agua) {
            // With the no-fresh-water alarm counted, the unload click loads nothing and the button
            // stays shown.
            Cuenta_Alarma(p, alarma::Ninguna_Bomba_Agua_Dulce);
            j.Pulsa("F_Electr.C_Descarga_Cuba");
            Ticks(1);
            EXPECT_EQ(p.Carga_Camion_Ceniza, 0.0f) << "no water, no loading";
            EXPECT_EQ(p.C_Descarga_Ceniza_Visible, Verdadero);
        }
        // Stops one step before the wait runs out; the next step sends the truck away unpaid, with
        // the silo untouched.
        Ticks(p.Espera_Carga_Ceniza - 1);
        ASSERT_EQ(p.Camion_Ceniza_Llegado, Verdadero) << sin_agua;
        Ticks(1);
        EXPECT_EQ(p.Camion_Ceniza_Llegado, Falso) << sin_agua;
        EXPECT_EQ(p.Camion_Ceniza_Sale, Verdadero);
        EXPECT_EQ(p.C_Descarga_Ceniza_Visible, Falso);
        EXPECT_EQ(p.Venta_Ceniza_Camion, 0.0);
        EXPECT_EQ(p.Nivel_Silo_Cenizas, 50.0f);
        // The last-collection load count does not go below 0 when an unloaded truck leaves.
        EXPECT_EQ(p.Cuenta_Cargas_Ceniza, 0) << "never below 0";
        Ticks(161);
        EXPECT_EQ(p.Camion_Ceniza, Falso);
        EXPECT_TRUE(En_Cola(p, 61));
    }
}

TEST(Silo_Ceniza_Azar, ATruckEmptyingTheSiloSometimesBringsTheCementWorksRequest) {
    int piden = 0;
    // Thirty seeds, and each run has a truck empty a nearly dry silo.
    for (uint64_t semilla = 1; semilla <= 30; ++semilla) {
        Juego j(0, semilla);
        Planta& p = j.p;
        p.Nivel_Silo_Cenizas = 0.1f;
        Pide_Camion_Ceniza(p);
        // The wait is zeroed so the truck sets off at once and leaves within 200 steps.
        p.Espera_Camion_Ceniza = 0;
        for (int k = 0; k < 200 && p.Camion_Ceniza_Sale == 0; ++k) {
            if (p.C_Descarga_Ceniza_Visible != 0) {
                j.Pulsa("F_Electr.C_Descarga_Cuba");
            }
            Simula_Ceniza(p);
        }
        ASSERT_EQ(p.Camion_Ceniza_Sale, Verdadero);
        piden += p.Silo_Pide_Ceniza != 0 ? 1 : 0;
    }
    // Four times in ten.
    EXPECT_GT(piden, 3);
    // Bounds of 4 to 23 out of 30 leave a wide margin around the expected rate.
    EXPECT_LT(piden, 24);
}

} // namespace
} // namespace brasalia
