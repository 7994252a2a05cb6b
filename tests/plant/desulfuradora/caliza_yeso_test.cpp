// Limestone from the truck to the slurry tank, the gypsum trucks, the telephone's
// orders of both, and the controls of F_Desulfuradora.

#include "cola_prueba.h"
#include "plant/desulfuradora/desulfuradora.h"
#include "support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace brasalia {
namespace {

using prueba::En_Cola;
using prueba::Juego;

// "Empezar Para Acoplar" with a cold boiler: the absorber stands still.
struct Caliza_Yeso : ::testing::Test {
    Juego j{1, 99};
    Planta& p = j.p;

    Caliza_Yeso() {
        p.Variables[var::Presion_Calderin].Valor = 0;
        p.Variables[var::Temperatura_Caldera].Valor = 20;
        p.Espera_Camion = 20; // half of it waited at the hopper
        p.Precio_Caliza = 17;
        p.Precio_Yeso = 12;
    }
    // Nothing drawn from the limestone silo.
    void Sin_Molienda() {
        for (Equipo& m : p.Molinos_Caliza) {
            m.Marcha = Falso;
        }
    }
    void Ticks(int n) {
        for (int k = 0; k < n; ++k) {
            Simula_Desulfuradora(p);
        }
    }
    // Runs until a truck stands at the hopper (at most `n` ticks).
    void Hasta_Tolva(int n) {
        for (int k = 0; k < n && p.Camion_Caliza_Llegado == 0; ++k) {
            Simula_Desulfuradora(p);
        }
    }
    // Orders a truck and runs it to the hopper: 20 ticks' wait, 106 on the road.
    void Camion_En_Tolva() {
        ASSERT_EQ(Pide_Caliza(p), 40);
        Ticks(20 + 105);
        ASSERT_EQ(p.Camion_Caliza_Llegado, Falso);
        Ticks(1);
        ASSERT_EQ(p.Camion_Caliza_Llegado, Verdadero);
        ASSERT_EQ(p.Posicion_Camion_Caliza, 6);
    }
};

TEST_F(Caliza_Yeso, TheLimestoneOrderIsRefusedByTheBanTheSiloAndATruckUnderWay) {
    p.Suministro_Permitido = Falso;
    EXPECT_EQ(Pide_Caliza(p), 42);
    p.Suministro_Permitido = Verdadero;
    p.Silo_Caliza = 45;
    EXPECT_EQ(Pide_Caliza(p), 41);
    p.Silo_Caliza = 44.9f;
    EXPECT_EQ(Pide_Caliza(p), 40);
    EXPECT_EQ(p.Camion_Caliza, Verdadero);
    EXPECT_EQ(p.Carga_Camion_Caliza, 100);
    EXPECT_EQ(p.Posicion_Camion_Caliza, -100);
    EXPECT_EQ(p.Espera_Camion_Caliza, 20);
    EXPECT_EQ(p.Precio_Pedido_Caliza, 17);
    EXPECT_EQ(Pide_Caliza(p), 39);
}

TEST_F(Caliza_Yeso, TrucksTipIntoTheEmptyHopperAndKeepComingUntilTheSiloIsFull) {
    Sin_Molienda();
    p.Silo_Caliza = 20;
    ASSERT_EQ(j.Pulsa("C_Eleva_Caliza", 0), Resultado_Comando::Ejecutado);
    EXPECT_EQ(j.Pulsa("F_Desulfuradora.C_Descarga"), Resultado_Comando::Rehusado) << "no truck yet";
    Camion_En_Tolva();
    EXPECT_EQ(p.C_Descarga_Caliza_Visible, Verdadero);
    EXPECT_EQ(p.Espera_Descarga_Caliza, 10 - 1);
    ASSERT_EQ(j.Pulsa("F_Desulfuradora.C_Descarga"), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Dibujo_Camion_Caliza, 1);
    EXPECT_EQ(p.C_Descarga_Caliza_Visible, Falso);
    Ticks(1);
    EXPECT_EQ(p.Vaciando_Camion_Caliza, Verdadero);
    EXPECT_NEAR(p.Carga_Camion_Caliza, 99.6, 1e-4);
    EXPECT_NEAR(p.Silo_Caliza, 20.04, 1e-4);
    // A truckload makes 10 % of the silo and is paid once.
    Ticks(251);
    EXPECT_EQ(p.Marcha_Camion_Caliza, -1);
    EXPECT_EQ(p.Dibujo_Camion_Caliza, 0);
    EXPECT_NEAR(p.Silo_Caliza, 30, 0.05);
    EXPECT_EQ(p.Gasto_Caliza, 150 + 17);
    // Back at the depot the next full truck sets out at once.
    Ticks(110);
    EXPECT_EQ(p.Camion_Caliza, Verdadero);
    EXPECT_EQ(p.Marcha_Camion_Caliza, 1);
    EXPECT_EQ(p.Carga_Camion_Caliza, 100);
    EXPECT_FALSE(En_Cola(p, 58));
}

TEST_F(Caliza_Yeso, AFullSiloSendsTheTruckAwayAndEndsTheDelivery) {
    Sin_Molienda();
    p.Silo_Caliza = 40;
    j.Pulsa("C_Eleva_Caliza", 1);
    Camion_En_Tolva();
    p.Silo_Caliza = 98; // filled by the trucks before it
    j.Pulsa("F_Desulfuradora.C_Descarga");
    Ticks(60);
    EXPECT_EQ(p.Silo_Caliza, 100);
    EXPECT_EQ(p.Carga_Camion_Caliza, 0);
    EXPECT_EQ(p.Descargando_Caliza, Falso);
    EXPECT_EQ(p.Camion_Caliza_Sale, Verdadero);
    Ticks(120);
    EXPECT_EQ(p.Camion_Caliza, Falso);
    EXPECT_EQ(p.Posicion_Camion_Caliza, -100);
    EXPECT_TRUE(En_Cola(p, 58));
}

TEST_F(Caliza_Yeso, StoppedElevatorsRaiseTheirAlarmAndHoldTheLoadInTheHopper) {
    Sin_Molienda();
    p.Silo_Caliza = 20;
    Camion_En_Tolva();
    EXPECT_TRUE(Alarma_Activa(p, alarma::Parados_Elevadores_Caliza));
    j.Pulsa("F_Desulfuradora.C_Descarga");
    Ticks(260);
    // The whole load went into the hopper and no further.
    EXPECT_EQ(p.Tolva_Caliza, 100);
    EXPECT_EQ(p.Silo_Caliza, 20);
    EXPECT_EQ(p.Marcha_Camion_Caliza, -1);
    // The next truck may not tip into a hopper that is not empty.
    Hasta_Tolva(400);
    ASSERT_EQ(p.Camion_Caliza_Llegado, Verdadero);
    EXPECT_EQ(p.C_Descarga_Caliza_Visible, Falso);
    EXPECT_EQ(j.Pulsa("F_Desulfuradora.C_Descarga"), Resultado_Comando::Rehusado);
    // An elevator lifts it: 0.4 a tick, a tenth of it into the silo.
    j.Pulsa("C_Eleva_Caliza", 0);
    Ticks(1);
    EXPECT_FALSE(Alarma_Activa(p, alarma::Parados_Elevadores_Caliza));
    EXPECT_EQ(p.Elevadores_Caliza[0].Estado, 5);
    EXPECT_NEAR(p.Tolva_Caliza, 99.6, 1e-4);
    EXPECT_NEAR(p.Silo_Caliza, 20.04, 1e-4);
}

TEST_F(Caliza_Yeso, ATruckLeftWaitingAtTheHopperLeavesUnpaid) {
    Sin_Molienda();
    p.Silo_Caliza = 20;
    Camion_En_Tolva();
    Ticks(10);
    EXPECT_EQ(p.C_Descarga_Caliza_Visible, Falso);
    EXPECT_EQ(p.Carga_Camion_Caliza, 0);
    EXPECT_EQ(p.Aviso_Descarga_Fin, Verdadero);
    Ticks(110);
    EXPECT_EQ(p.Camion_Caliza, Falso);
    EXPECT_TRUE(En_Cola(p, 58));
    EXPECT_EQ(p.Gasto_Caliza, 150);
    EXPECT_EQ(p.Silo_Caliza, 20);
}

TEST_F(Caliza_Yeso, TheSiloFeedsTheGrindingTankWhichFeedsTheSlurryTank) {
    // No slurry drawn off meanwhile.
    p.Ctr_Mezcla.Automatico = Falso;
    p.Mezcla_Caliza() = 0;
    // Mill 1 runs; feeding is on: full in 130 s from the silo in 6000 s.
    Ticks(1);
    EXPECT_NEAR(p.Tanque_Molienda, 50 + 100.0 / 1300, 1e-4);
    EXPECT_NEAR(p.Silo_Caliza, 50 - 100.0 / 60000, 1e-5);
    EXPECT_EQ(p.Trasvase_Molienda, Falso);
    // Starting a mill system starts the transfer; the flow is the operator's.
    ASSERT_EQ(j.Pulsa("C_Tanque_Molienda", 0, Boton::Izquierdo, Tecla_Mayus),
              Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Caudal_Molienda, 10);
    j.Pulsa("C_Tanque_Molienda", 0, Boton::Derecho);
    EXPECT_EQ(p.Caudal_Molienda, 9);
    j.Pulsa("C_Tanque_Molienda", 0, Boton::Izquierdo, Tecla_Control);
    EXPECT_EQ(p.Caudal_Molienda, 9) << "other modifiers step 0";
    ASSERT_EQ(j.Pulsa("C_Molienda", 1), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Trasvase_Molienda, Verdadero);
    const float molienda = p.Tanque_Molienda;
    const float caliza = p.Tanque_Caliza;
    Ticks(1);
    EXPECT_NEAR(p.Tanque_Molienda, static_cast<double>(molienda) + 100.0 / 1300 - 9.0 / 1200, 1e-4);
    EXPECT_NEAR(p.Tanque_Caliza, static_cast<double>(caliza) + 9.0 / 2900, 1e-4);
    EXPECT_EQ(p.Variables[var::Nivel_Tanque_Molienda].Valor, p.Tanque_Molienda);
    // A full slurry tank stops the grinding.
    p.Tanque_Caliza = 95.5f;
    Ticks(2);
    EXPECT_EQ(p.Molinos_Caliza[0].Marcha, Falso);
    EXPECT_EQ(p.Molinos_Caliza[1].Marcha, Falso);
    EXPECT_EQ(p.Trasvase_Molienda, Falso);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Parado_Sistema_Molienda_Caliza));
}

TEST_F(Caliza_Yeso, AnEmptySiloStopsTheFeedAndTheMills) {
    p.Silo_Caliza = 0.001f;
    Ticks(1);
    EXPECT_EQ(p.Silo_Caliza, 0);
    EXPECT_EQ(p.Moliendo_Caliza, Falso);
    EXPECT_EQ(p.Molinos_Caliza[0].Marcha, Falso);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Bajo_Nivel_Silo_Caliza));
}

TEST_F(Caliza_Yeso, GypsumTrucksLoadFromTheSiloAndArePaidWhenFull) {
    p.Silo_Yeso = 14;
    EXPECT_EQ(Pide_Camion_Yeso(p), 44);
    EXPECT_EQ(Pide_Camion_Yeso(p), 43);
    EXPECT_EQ(p.Precio_Pedido_Yeso, 12);
    ASSERT_GE(p.Espera_Camion_Yeso, 20);
    ASSERT_LT(p.Espera_Camion_Yeso, 30);
    Ticks(p.Espera_Camion_Yeso + 126);
    ASSERT_EQ(p.Camion_Yeso_Llegado, Verdadero);
    EXPECT_EQ(p.Posicion_Camion_Yeso, 424);
    EXPECT_EQ(p.C_Descarga_Yeso_Visible, Verdadero);
    ASSERT_EQ(j.Pulsa("F_Desulfuradora.C_Descarga_Cuba"), Resultado_Comando::Ejecutado);
    Ticks(250);
    EXPECT_NEAR(p.Silo_Yeso, 4, 0.01);
    EXPECT_EQ(p.Venta_Yeso, 12);
    EXPECT_EQ(p.Cuenta_Cargas_Yeso, 1);
    EXPECT_EQ(p.Marcha_Camion_Yeso, 1);
    // The next one comes in, loads what is left and goes with it.
    for (int k = 0; k < 400 && p.Camion_Yeso_Llegado == 0; ++k) {
        Ticks(1);
    }
    ASSERT_EQ(j.Pulsa("F_Desulfuradora.C_Descarga_Cuba"), Resultado_Comando::Ejecutado);
    Ticks(130);
    EXPECT_EQ(p.Silo_Yeso, 0);
    EXPECT_EQ(p.Venta_Yeso, 12) << "less than half a load earns nothing";
    Ticks(130);
    EXPECT_EQ(p.Camion_Yeso, Falso);
    EXPECT_TRUE(En_Cola(p, 59));
}

TEST_F(Caliza_Yeso, ControllerButtonsStepTheSettingAndCtrlSwitchesAutomatic) {
    // Water: automatic in this mode; Ctrl makes it manual without a step.
    ASSERT_EQ(j.Pulsa("C_Mando_Agua", 0, Boton::Izquierdo, Tecla_Control),
              Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Ctr_Agua_Absorbedor.Automatico, Falso);
    p.Agua_Absorbedor() = 95;
    j.Pulsa("C_Mando_Agua", 0, Boton::Izquierdo, Tecla_Mayus);
    EXPECT_EQ(p.Agua_Absorbedor(), 100);
    j.Pulsa("C_Mando_Agua", 0, Boton::Derecho);
    EXPECT_EQ(p.Agua_Absorbedor(), 99);
    // A failed automatic controller ignores the button; Ctrl still takes it to manual.
    p.Ctr_Mezcla.Averiado = Verdadero;
    const int16_t mezcla = p.Mezcla_Caliza();
    EXPECT_EQ(j.Pulsa("C_Mezcla", 0, Boton::Izquierdo, Tecla_Mayus), Resultado_Comando::Rehusado);
    EXPECT_EQ(p.Mezcla_Caliza(), mezcla);
    EXPECT_EQ(j.Pulsa("C_Mezcla", 0, Boton::Izquierdo, Tecla_Control),
              Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Ctr_Mezcla.Automatico, Falso);
    j.Pulsa("C_Mezcla");
    EXPECT_EQ(p.Mezcla_Caliza(), mezcla + 1);
}

TEST_F(Caliza_Yeso, UnitButtonsAskTheirQuestionsAndRefuseUnitsUnderRepair) {
    struct Caso {
        const char* control;
        Boton boton;
        const char* titulo;
        const char* pregunta;
    };
    for (const Caso c :
         {Caso{"C_Intercambia", Boton::Izquierdo, "PARAR INTERCAMBIADOR",
               "¿REALMENTE QUIERES PARAR EL INTERCAMBIADOR DE CALOR?"},
          Caso{"C_Intercambia", Boton::Derecho, "REPARACIONES EN INTERCAMBIADOR",
               "¿REALMENTE QUIERES REPARAR EL INTERCAMBIADOR DE CALOR?"},
          Caso{"C_B_Recir", Boton::Izquierdo, "PARAR BOMBA DE RECIRCULACION",
               "¿REALMENTE QUIERES PARAR LA BOMBA DE RECIRCULACION?"},
          Caso{"C_B_Recir", Boton::Derecho, "REPARACIONES EN LA BOMBA DE RECIRCULACION",
               "¿REALMENTE QUIERES REPARAR LA BOMBA DE RECIRCULACION?"}}) {
        SCOPED_TRACE(c.titulo);
        Juego otro(1, 5);
        EXPECT_EQ(otro.Pulsa(c.control, 0, c.boton, 0, false), Resultado_Comando::Cancelado);
        ASSERT_EQ(otro.Pulsa(c.control, 0, c.boton), Resultado_Comando::Ejecutado);
        EXPECT_EQ(otro.plataforma.Preguntas.back().titulo, c.titulo);
        EXPECT_EQ(otro.plataforma.Preguntas.back().pregunta, c.pregunta);
    }
    // The plain units stop on a click without a box and order no repair.
    ASSERT_EQ(j.Pulsa("C_Oxida", 0), Resultado_Comando::Ejecutado);
    EXPECT_TRUE(j.plataforma.Preguntas.empty());
    EXPECT_EQ(p.Soplantes_Oxidacion[0].Marcha, Falso);
    EXPECT_EQ(j.Pulsa("C_B_Yeso", 0, Boton::Derecho), Resultado_Comando::Rehusado);
    // A repair ordered on an exchanger motor: stopped, logged, called in.
    ASSERT_EQ(j.Pulsa("C_Intercambia", 1, Boton::Derecho), Resultado_Comando::Ejecutado);
    EXPECT_GE(p.Intercambiadores[1].Reparacion, p.Reparacion_Base);
    EXPECT_TRUE(En_Cola(p, 199));
    EXPECT_EQ(j.Pulsa("C_Intercambia", 1), Resultado_Comando::Rehusado);
}

TEST_F(Caliza_Yeso, HelpModeShowsEachControlsPictureAndChangesNothing) {
    p.Modo_Ayuda = Verdadero;
    struct Caso {
        const char* control;
        int ayuda;
    };
    for (const Caso c : {Caso{"C_Intercambia", 14}, Caso{"C_Oxida", 14}, Caso{"C_Eleva_Caliza", 15},
                         Caso{"C_Molienda", 15}, Caso{"C_Tanque_Molienda", 15},
                         Caso{"F_Desulfuradora.C_Descarga", 15}, Caso{"C_B_Recir", 16},
                         Caso{"C_B_Yeso", 16}, Caso{"C_B_Caliza", 16}, Caso{"C_Mando_Agua", 16},
                         Caso{"C_Mezcla", 16}, Caso{"F_Desulfuradora.C_Descarga_Cuba", 16}}) {
        EXPECT_EQ(j.Pulsa(c.control, 0), Resultado_Comando::Ayuda_Mostrada) << c.control;
        EXPECT_EQ(j.plataforma.Ayudas.back(), c.ayuda) << c.control;
    }
    EXPECT_EQ(p.Intercambiadores[0].Marcha, Verdadero);
    EXPECT_EQ(p.Caudal_Molienda, 0);
}

TEST_F(Caliza_Yeso, ARangeCheckPutsLoadedValuesBackInRange) {
    p.Posicion_Camion_Caliza = 3000;
    p.Posicion_Camion_Yeso = -5;
    p.Caudal_Molienda = 500;
    p.Silo_Caliza = 250;
    p.Dibujo_Camion_Caliza = 9;
    p.Elevadores_Caliza[0].Estado = -40;
    p.Tolerancia_SO2 = -1;
    Sanea_Planta(p);
    EXPECT_LE(p.Posicion_Camion_Caliza, 6);
    EXPECT_GE(p.Posicion_Camion_Yeso, 424);
    EXPECT_EQ(p.Caudal_Molienda, 100);
    EXPECT_EQ(p.Silo_Caliza, 100);
    EXPECT_LE(p.Dibujo_Camion_Caliza, 1);
    EXPECT_EQ(p.Elevadores_Caliza[0].Estado, 0);
    EXPECT_EQ(p.Tolerancia_SO2, 0);
}

} // namespace
} // namespace brasalia
