/*
 * Tests the fuel-oil and gasoil section: pressure from the pumps, filter and valve; the heater and
 * its controller; pump wear, failure and repair; filter cleaning; the delivery trucks; the tank
 * alarm; and the panel buttons. The fixture's Tick runs the section's steps in a fixed order:
 * heating, pump slot 0, pump slot 1, pressure, tanks, transport notice. Presion_A sets the fuel
 * temperature in variable 16 and runs only the pump and pressure steps. Tests set plant fields
 * directly, run one or more steps, then read plant fields, variables, alarms, the call queue and
 * the reports. The free Hasta counts Ticks until a condition holds.
 */
#include "support.h"

#include "plant/combustibles/combustibles.h"
#include "plant/comun/filtro.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brasalia {
namespace {

using prueba::Juego;
using ::testing::HasSubstr;

// Returns 0 for an empty queue; otherwise it returns the entry numeros[cuenta], which the tests
// read as the last queued message.
int16_t Ultimo_Mensaje_En_Cola(const Planta& p) {
    return p.Cola_Llamadas.cuenta > 0 ? p.Cola_Llamadas.numeros[p.Cola_Llamadas.cuenta] : 0;
}

const std::string& Ultimo_Parte(const Planta& p) {
    // Called only after a step that is expected to log a report, so Partes holds at least one
    // entry.
    return p.Partes.back();
}

// Fixture for the fuel tests: a Juego built with 0 and 2024, p bound to its plant, and helpers
// that run the section's steps.
struct Combustibles : ::testing::Test {
    Juego j{0, 2024};
    // A reference into j, so it must follow j: members are initialised in declaration order.
    Planta& p = j.p;

    // The fuel section of a boiler tick, as the boiler step runs it.
    void Tick() {
        // Heating runs first, so the pump step reads this tick's fuel temperature. The overheat
        // failure above 140 depends on that order.
        Simula_Calentamiento_Fuel(p);
        // The second argument picks slot 0 or 1. The same call handles that slot's fuel pump,
        // gasoil pump and fuel filter.
        Simula_Bombas_Combustible(p, 0);
        Simula_Bombas_Combustible(p, 1);
        Simula_Presion_Fuel(p);
        Simula_Tanques_Combustible(p);
        Simula_Aviso_Transporte(p);
    }

    // Both tanks at 50, well above the cut-off the pump test shows below 5, with pump 0 of each
    // kind running.
    void Pumps_Running() {
        p.Tanque_Fuel = 50;
        p.Tanque_Gasoil = 50;
        p.Bombas_Fuel[0].Marcha = Verdadero;
        p.Bombas_Gasoil[0].Marcha = Verdadero;
    }

    // Pressure after one pump-and-pressure pass at the given fuel-oil temperature.
    float Presion_A(float temp) {
        // Variable 16 is the fuel temperature. Heating is not run here, so the value stays as set
        // for the pressure step.
        p.Variables[16].Valor = temp;
        Simula_Bombas_Combustible(p, 0);
        Simula_Bombas_Combustible(p, 1);
        Simula_Presion_Fuel(p);
        return p.Presion_Fuel;
    }
};

TEST_F(Combustibles, PressureFollowsFuelTemperatureAndValve) {
    Pumps_Running();
    struct Caso {
        float temp;
        int16_t valvula;
        float presion;
    };
    // Worked cases at valve 0: 90 gives the full 18, 40 gives 8, 30 gives 6, 25 gives 5, and 140
    // falls back to 8. Opening the valve to 100 halves the result: 18 becomes 9 and 8 becomes 4.
    for (const Caso c : {Caso{90, 0, 18}, Caso{40, 0, 8}, Caso{30, 0, 6}, Caso{25, 0, 5},
                         Caso{140, 0, 8}, Caso{90, 100, 9}, Caso{40, 100, 4}}) {
        // The accessor returns a writable reference, so each case sets the valve opening.
        p.Valvula_Presion_Fuel() = c.valvula;
        // A clean filter loses a few hundredths of a percent per tick.
        EXPECT_NEAR(Presion_A(c.temp), c.presion, 0.01f) << c.temp << " " << c.valvula;
    }
}

TEST_F(Combustibles, ClogHalfwayCostsSixAndAHalfAndNoPumpMeansNoPressure) {
    Pumps_Running();
    p.Filtros_Fuel[0].Capacidad = 10000;
    // 5001 of 10000 ticks left shows as 50 in variable 17 and costs 6.5 of the 18.
    p.Filtros_Fuel[0].Restante = 5001;
    EXPECT_NEAR(Presion_A(90), 18 - 6.5f, 1e-3f);
    EXPECT_FLOAT_EQ(p.Variables[17].Valor, 50);

    // With no fuel pump running, pressure is 0, and alarms 37 and 109 are active.
    p.Bombas_Fuel[0].Marcha = Falso;
    EXPECT_EQ(Presion_A(90), 0.0f);
    EXPECT_TRUE(Alarma_Activa(p, 37));
    EXPECT_TRUE(Alarma_Activa(p, 109));
}

TEST_F(Combustibles, FullyCloggedFilterAtLowPressureStopsBothFuelPumps) {
    Pumps_Running();
    p.Bombas_Fuel[1].Marcha = Verdadero;
    // One tick left reads as 100 clogged. With pressure below 8, both running fuel pumps stop.
    p.Filtros_Fuel[0].Restante = 1;
    Presion_A(90);
    EXPECT_EQ(p.Variables[17].Valor, 100.0f);
    EXPECT_LT(p.Presion_Fuel, 8.0f);
    EXPECT_TRUE(Alarma_Activa(p, 109));
    EXPECT_EQ(p.Bombas_Fuel[0].Marcha, Falso);
    EXPECT_EQ(p.Bombas_Fuel[1].Marcha, Falso);
}

TEST_F(Combustibles, PumpAlarmNeedsOneFuelAndOneGasoilPump) {
    Pumps_Running();
    // With one fuel pump and one gasoil pump running, alarm 37 is off and gasoil pressure is a
    // flat 8; without the gasoil pump it is 0 and the alarm is on.
    Presion_A(90);
    EXPECT_FALSE(Alarma_Activa(p, 37));
    EXPECT_EQ(p.Presion_Gasoil, 8.0f);
    p.Bombas_Gasoil[0].Marcha = Falso;
    Presion_A(90);
    EXPECT_TRUE(Alarma_Activa(p, 37));
    EXPECT_EQ(p.Presion_Gasoil, 0.0f);
}

TEST_F(Combustibles, PressureControllerMovesTheValveByTheLoadError) {
    Pumps_Running();
    p.Ctr_Presion_Fuel.Automatico = Verdadero;
    struct Caso {
        float suministrada, demandada, presion_antes;
        int16_t esperada;
    };
    // Supplied (variable 20) against demanded (variable 3), from 50: 2 short moves the valve down
    // 1, 10 short down 2, 2 over up 1, 10 over up 2. At pressure 9 an excess leaves it at 50, and
    // an error of 0.5 moves nothing.
    for (const Caso c :
         {Caso{100, 102, 15, 49}, Caso{100, 110, 15, 48}, Caso{102, 100, 15, 51},
          Caso{110, 100, 15, 52}, Caso{110, 100, 9, 50}, Caso{100, 100.5f, 15, 50}}) {
        // Reset for each case, so every case moves the valve from the same 50.
        p.Valvula_Presion_Fuel() = 50;
        p.Presion_Fuel = c.presion_antes;
        p.Variables[20].Valor = c.suministrada;
        p.Variables[3].Valor = c.demandada;
        Presion_A(90);
        EXPECT_EQ(p.Valvula_Presion_Fuel(), c.esperada) << c.suministrada << " " << c.demandada;
    }
    // A failed automatic leaves the valve alone.
    p.Ctr_Presion_Fuel.Averiado = Verdadero;
    p.Valvula_Presion_Fuel() = 50;
    p.Variables[20].Valor = 100;
    p.Variables[3].Valor = 110;
    Presion_A(90);
    EXPECT_EQ(p.Valvula_Presion_Fuel(), 50);
}

TEST_F(Combustibles, HeaterDrivesFuelTowardsItsTargetAndProtectsItself) {
    // Game from zero: no HP steam, so the heater is asked for 17.
    p.Ctr_Temp_Fuel.Automatico = Verdadero;
    // Starts half an inertia step below 90, so one heating step lands on the target exactly.
    p.Variables[16].Valor = 90 - p.Paso_Inercia / 2;
    Simula_Calentamiento_Fuel(p);
    // With no steam the demand is 17. In automatic the setting copies it, and a setting of 17 maps
    // to a target of 90.
    EXPECT_EQ(p.Temp_Fuel_Demandada(), 17.0f);
    EXPECT_EQ(p.Consigna_Temp_Fuel(), 17);
    EXPECT_FLOAT_EQ(p.Temp_Fuel_Objetivo, 90.0f);
    EXPECT_FLOAT_EQ(p.Variables[16].Valor, 90.0f); // reaches it without passing

    // Manual at twice the demanded setting: 180 as target, alarm 73 above 120.
    p.Ctr_Temp_Fuel.Automatico = Falso;
    // 34 is twice 17, so the target doubles to 180, and the temperature rises by one Paso_Inercia
    // per step towards it.
    p.Consigna_Temp_Fuel() = 34;
    p.Variables[16].Valor = 121;
    Simula_Calentamiento_Fuel(p);
    EXPECT_FLOAT_EQ(p.Temp_Fuel_Objetivo, 180.0f);
    EXPECT_FLOAT_EQ(p.Variables[16].Valor, 121 + p.Paso_Inercia);
    EXPECT_TRUE(Alarma_Activa(p, 73));
    EXPECT_EQ(p.Consigna_Temp_Fuel(), 34);

    // Above 140 the setting drops to 1 and a running fuel-oil pump breaks.
    Pumps_Running();
    p.Variables[16].Valor = 141;
    Simula_Calentamiento_Fuel(p);
    EXPECT_EQ(p.Consigna_Temp_Fuel(), 1);
    // After the overheat, a pump step fails the running fuel pump: it stops, its repair is drawn
    // from Reparacion_Base, message 77 is queued and a report is logged.
    Simula_Bombas_Combustible(p, 0);
    EXPECT_EQ(p.Bombas_Fuel[0].Marcha, Falso);
    EXPECT_GE(p.Bombas_Fuel[0].Reparacion, p.Reparacion_Base);
    EXPECT_EQ(Ultimo_Mensaje_En_Cola(p), 77);
    EXPECT_THAT(Ultimo_Parte(p), HasSubstr("REPARANDO BOMBA DE FUEL 1"));

    // Low setting: never below 16.
    p.Variables[16].Valor = 20;
    Simula_Calentamiento_Fuel(p);
    EXPECT_FLOAT_EQ(p.Temp_Fuel_Objetivo, 16.0f);
    EXPECT_FALSE(Alarma_Activa(p, 73));
}

TEST(Combustibles_Acoplar, HeaterWithSteamAsksForHundredLessDrumPressure) {
    Juego j{1, 7};
    Planta& p = j.p;
    // Drum pressure 12.5 in variable 1 gives a demand of 100 - 12.5 = 87.5. The setting is
    // truncated to 87, and the target is 90 scaled by 87/87.5.
    p.Variables[1].Valor = 12.5f;
    Simula_Calentamiento_Fuel(p);
    EXPECT_FLOAT_EQ(p.Temp_Fuel_Demandada(), 87.5f);
    EXPECT_EQ(p.Consigna_Temp_Fuel(), 87);
    EXPECT_NEAR(p.Temp_Fuel_Objetivo, 87 / 87.5f * 90, 1e-4f);
}

TEST_F(Combustibles, PumpsStopOnAnEmptyTankAndFailAtTheEndOfLife) {
    Pumps_Running();
    p.Coste_Aux_10 = 0.25;
    p.Coste_Aux_15 = 0.5;
    // One pump step with both slot-0 pumps running adds 0.25 + 0.5 = 0.75 to the auxiliary cost.
    const double antes = p.Coste_Consumo_Auxiliar;
    Simula_Bombas_Combustible(p, 0);
    EXPECT_DOUBLE_EQ(p.Coste_Consumo_Auxiliar, antes + 0.75);

    // 4.9 is below the cut-off, so both pumps stop.
    p.Tanque_Gasoil = 4.9f;
    p.Tanque_Fuel = 4.9f;
    Simula_Bombas_Combustible(p, 0);
    EXPECT_EQ(p.Bombas_Gasoil[0].Marcha, Falso);
    EXPECT_EQ(p.Bombas_Fuel[0].Marcha, Falso);

    p.Tanque_Gasoil = 50;
    p.Bombas_Gasoil[1].Marcha = Verdadero;
    // No life left, so the next step fails the pump: message 80 is queued and a repair report is
    // logged.
    p.Bombas_Gasoil[1].Vida = 0;
    Simula_Bombas_Combustible(p, 1);
    EXPECT_EQ(p.Bombas_Gasoil[1].Marcha, Falso);
    EXPECT_EQ(Ultimo_Mensaje_En_Cola(p), 80);
    EXPECT_THAT(Ultimo_Parte(p), HasSubstr("REPARANDO BOMBA DE GASOIL 2"));

    // A Reparacion of 1 ends on the next step, which queues message 70 and logs the repaired
    // report.
    p.Bombas_Gasoil[1].Reparacion = 1;
    Simula_Bombas_Combustible(p, 1);
    EXPECT_EQ(p.Bombas_Gasoil[1].Reparacion, 0);
    EXPECT_EQ(Ultimo_Mensaje_En_Cola(p), 70);
    EXPECT_THAT(Ultimo_Parte(p), HasSubstr("REPARADA BOMBA DE GASOIL 2"));
}

TEST_F(Combustibles, FuelPumpVibrationRaisesAlarm110) {
    Pumps_Running();
    p.Bombas_Fuel[0].Vida = p.Pasos_Por_Segundo * 500; // 700 s short of 1200: 58.3
    Presion_A(90);
    // Vibration is the seconds short of 1200 divided by 12: 700 / 12 is about 58.3, which is
    // enough for alarm 110. A stopped pump reads 0.
    EXPECT_NEAR(p.Variables[116].Valor, 700.0f / 12, 0.01f);
    EXPECT_TRUE(Alarma_Activa(p, 110));
    p.Bombas_Fuel[0].Marcha = Falso;
    Presion_A(90);
    EXPECT_EQ(p.Variables[116].Valor, 0.0f);
    EXPECT_FALSE(Alarma_Activa(p, 110));
}

TEST_F(Combustibles, FilterCleaningLastsAThirdOfTheTicksLost) {
    Filtro& f = p.Filtros_Fuel[0];
    f.Capacidad = 60000;
    f.Restante = 57000; // 3000 ticks lost
    // Clicking filter 1 puts it in service and takes filter 0 out. Filter 0 then starts cleaning
    // on its next pump step.
    ASSERT_EQ(j.Pulsa("C_Filtro_F", 1), Resultado_Comando::Ejecutado);
    EXPECT_EQ(f.En_Servicio, Falso);
    EXPECT_EQ(p.Filtros_Fuel[1].En_Servicio, Verdadero);

    Simula_Bombas_Combustible(p, 0);
    EXPECT_EQ(f.Limpiando, Verdadero);
    // Cleaning gains Paso_Limpieza, 3, per step: 57000 becomes 57003.
    EXPECT_EQ(f.Restante, 57003);
    EXPECT_EQ(Ultimo_Mensaje_En_Cola(p), 81);
    EXPECT_THAT(Ultimo_Parte(p), HasSubstr("LIMPIANDO FILTRO DE FUEL 1"));

    // While cleaning its button is refused.
    EXPECT_EQ(j.Pulsa("C_Filtro_F", 0), Resultado_Comando::Rehusado);
    EXPECT_EQ(f.En_Servicio, Falso);

    // Steps 2 to 999 add 998 × 3: 57003 + 2994 = 59997, three short of full.
    for (int k = 1; k < 999; ++k) {
        Simula_Bombas_Combustible(p, 0);
    }
    EXPECT_EQ(f.Restante, 59997);
    Simula_Bombas_Combustible(p, 0); // tick 1000: clean, a new life drawn
    EXPECT_EQ(f.Restante, f.Capacidad);
    EXPECT_GE(f.Capacidad, p.Vida_Filtro);
    EXPECT_LT(f.Capacidad, 2 * p.Vida_Filtro);
    EXPECT_EQ(f.Limpiando, Verdadero);
    // One more step after the refill ends the cleaning and logs the clean report.
    Simula_Bombas_Combustible(p, 0);
    EXPECT_EQ(f.Limpiando, Falso);
    EXPECT_EQ(Ultimo_Mensaje_En_Cola(p), 71);
    EXPECT_THAT(Ultimo_Parte(p), HasSubstr("LIMPIO FILTRO DE FUEL 1"));

    // A filter never given a life reads as clogged instead of dividing by zero.
    EXPECT_EQ(Suciedad_Filtro(Filtro{}), 100.0f);

    // The filter in service clogs one tick at a time.
    const int32_t r = p.Filtros_Fuel[1].Restante;
    // Only the filter in service loses a tick per step. Variable 17 shows its dirt as computed by
    // Suciedad_Filtro.
    Simula_Bombas_Combustible(p, 1);
    EXPECT_EQ(p.Filtros_Fuel[1].Restante, r - 1);
    EXPECT_FLOAT_EQ(p.Variables[17].Valor, Suciedad_Filtro(p.Filtros_Fuel[1]));
}

// Runs ticks until the condition holds; returns how many it took (or -1).
template <class F> int Hasta(Combustibles& t, F condicion, int limite = 20000) {
    // Counts from 1, so the result is the number of Ticks run when the condition first holds. A
    // condition already true is seen only after the first tick; -1 means limite was reached.
    for (int k = 1; k <= limite; ++k) {
        t.Tick();
        if (condicion()) {
            return k;
        }
    }
    return -1;
}

TEST_F(Combustibles, TruckWaitsDrivesInAndShowsTheUnloadButton) {
    p.Precio_Pedido_Fuel = 30;
    // Starts a fuel delivery with the full wait; the price is set first because each delivered
    // truck is charged at it.
    Inicia_Entrega(Entrega_Fuel(p), Perfil_Entrega_Fuel, p.Espera_Camion);
    // The full wait is 480 seconds' worth of ticks.
    EXPECT_EQ(p.Espera_Camion, p.Pasos_Por_Segundo * 480);

    // A supply ban holds a truck that has not set off.
    p.Suministro_Permitido = Falso;
    // A supply ban leaves the wait untouched while the truck has not set off.
    Tick();
    EXPECT_EQ(p.Espera_Camion_Fuel, p.Espera_Camion);
    p.Suministro_Permitido = Verdadero;

    const int salida = Hasta(*this, [&] { return p.Espera_Camion_Fuel == 0; });
    // The countdown takes exactly Espera_Camion ticks once supply is allowed again.
    EXPECT_EQ(salida, p.Espera_Camion);
    EXPECT_EQ(p.Posicion_Camion_Fuel, -100);
    EXPECT_EQ(p.C_Descarga_Fuel_Visible, Falso);

    const int llegada = Hasta(*this, [&] { return p.Camion_Fuel_Llegado != 0; });
    // Moving one unit per tick, 136 ticks take the truck from -100 to 36, the first position past
    // 35.
    EXPECT_EQ(llegada, 136); // from -100 to past 35
    EXPECT_EQ(p.Posicion_Camion_Fuel, 36);
    EXPECT_EQ(p.Marcha_Camion_Fuel, 0);
    EXPECT_EQ(p.C_Descarga_Fuel_Visible, Verdadero);
    // The unload window is Espera_Camion / 2 - 1 ticks, and alarm 71 is raised while the truck
    // waits.
    EXPECT_EQ(p.Plazo_Descarga_Fuel, p.Espera_Camion / 2 - 1);
    EXPECT_TRUE(Alarma_Activa(p, 71));

    // In help mode the unload button does nothing at all.
    p.Modo_Ayuda = Verdadero;
    // Returns Ignorado_En_Ayuda, shows no picture and starts no unloading.
    EXPECT_EQ(j.Pulsa("C_Descarga_Fuel"), Resultado_Comando::Ignorado_En_Ayuda);
    EXPECT_TRUE(j.plataforma.Ayudas.empty());
    EXPECT_EQ(p.Descargando_Fuel, Falso);
    p.Modo_Ayuda = Falso;

    j.Pulsa("C_Descarga_Fuel");
    EXPECT_EQ(p.Descargando_Fuel, Verdadero);
    EXPECT_EQ(p.C_Descarga_Fuel_Visible, Falso);
    // One tick after the click, the window is closed and alarm 71 clears.
    Tick();
    EXPECT_EQ(p.Plazo_Descarga_Fuel, 0);
    EXPECT_FALSE(Alarma_Activa(p, 71));
}

TEST_F(Combustibles, FullTrucksAddTheirLoadAndAreChargedOnceEach) {
    struct Caso {
        bool fuel;
        float gana;
    };
    // A full truck adds gana to its tank: 10.0025 points for fuel and 25.025 for gasoil.
    for (const Caso c : {Caso{true, 10.0025f}, Caso{false, 25.025f}}) {
        Camion_Entrega camion = c.fuel ? Entrega_Fuel(p) : Entrega_Gasoil(p);
        const Perfil_Entrega& perfil = c.fuel ? Perfil_Entrega_Fuel : Perfil_Entrega_Gasoil;
        // References let one loop body read and check whichever tank and spending total the case
        // uses.
        float& tanque = c.fuel ? p.Tanque_Fuel : p.Tanque_Gasoil;
        double& gasto = c.fuel ? p.Gasto_Fuel : p.Gasto_Gasoil;
        (c.fuel ? p.Precio_Pedido_Fuel : p.Precio_Pedido_Gasoil) = 40;
        tanque = 20;
        const double antes = gasto;
        // A wait of 0, so the truck sets off on the first tick.
        Inicia_Entrega(camion, perfil, 0);
        ASSERT_GT(Hasta(*this, [&] { return camion.Boton_Visible != 0; }), 0);
        EXPECT_EQ(camion.Posicion, c.fuel ? 36 : 424);
        ASSERT_TRUE(Descarga_Entrega(camion));
        const int descarga = Hasta(*this, [&] { return camion.Descargando == 0; });
        // Unloading lasts exactly 250 ticks.
        EXPECT_EQ(descarga, 250);
        EXPECT_NEAR(tanque, 20 + c.gana, 2e-3f);
        // Each truck is charged once, at exactly the 40 set as the price.
        EXPECT_DOUBLE_EQ(gasto, antes + 40);
        EXPECT_EQ(camion.Marcha, -1);
        // The tank is not full: the next truck follows and comes straight in.
        ASSERT_GT(Hasta(*this, [&] { return camion.Marcha == 1; }), 0);
        EXPECT_EQ(camion.Posicion, perfil.Fuera);
        EXPECT_EQ(camion.Carga, 100.0f);
        EXPECT_EQ(camion.Camion, Verdadero);
        // Cancelled so the next case starts with no truck out.
        Cancela_Entrega(camion, perfil);
    }
}

TEST_F(Combustibles, DeliveryToANearlyFullTankTakesOneTruckChargedOnce) {
    // At 95, a single truck fills the tank before it is empty.
    p.Tanque_Fuel = 95;
    p.Precio_Pedido_Fuel = 30;
    const double antes = p.Gasto_Fuel;
    Inicia_Entrega(Entrega_Fuel(p), Perfil_Entrega_Fuel, 10);
    ASSERT_GT(Hasta(*this, [&] { return p.C_Descarga_Fuel_Visible != 0; }), 0);
    j.Pulsa("C_Descarga_Fuel");
    ASSERT_GT(Hasta(*this, [&] { return p.Fuel_Servido != 0; }), 0);
    // The tank is held at 100, and the truck is charged in full once.
    EXPECT_EQ(p.Tanque_Fuel, 100.0f);
    EXPECT_EQ(p.Aviso_Descarga_Fin, Verdadero);
    EXPECT_DOUBLE_EQ(p.Gasto_Fuel, antes + 30);

    ASSERT_GT(Hasta(*this, [&] { return p.Camion_Fuel == 0; }), 0);
    EXPECT_EQ(Ultimo_Mensaje_En_Cola(p), 53);
    EXPECT_EQ(p.Posicion_Camion_Fuel, -100);
    EXPECT_EQ(p.Marcha_Camion_Fuel, 0);
    // 500 more ticks bring no new charge and no new truck, so one truck served the whole delivery.
    for (int k = 0; k < 500; ++k) {
        Tick();
    }
    EXPECT_DOUBLE_EQ(p.Gasto_Fuel, antes + 30);
    EXPECT_EQ(p.Camion_Fuel, Falso);
}

TEST_F(Combustibles, TruckLeftWaitingLeavesUnpaid) {
    p.Tanque_Gasoil = 10;
    p.Precio_Pedido_Gasoil = 25;
    const double antes = p.Gasto_Gasoil;
    Inicia_Entrega(Entrega_Gasoil(p), Perfil_Entrega_Gasoil, 0);
    ASSERT_GT(Hasta(*this, [&] { return p.C_Descarga_Gasoil_Visible != 0; }), 0);
    const int espera = Hasta(*this, [&] { return p.C_Descarga_Gasoil_Visible == 0; });
    EXPECT_EQ(espera, p.Espera_Camion / 2 - 1); // shown Espera_Camion / 2 ticks in all
    EXPECT_EQ(p.Aviso_Descarga_Fin, Verdadero);
    EXPECT_EQ(p.Gasoil_Servido, Verdadero);
    EXPECT_EQ(p.Carga_Camion_Gasoil, 0.0f);
    // A late click still returns Ejecutado but starts no unloading.
    EXPECT_EQ(j.Pulsa("C_Descarga_Gasoil"), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Descargando_Gasoil, Falso);

    ASSERT_GT(Hasta(*this, [&] { return p.Camion_Gasoil == 0; }), 0);
    EXPECT_EQ(p.Posicion_Camion_Gasoil, 550);
    EXPECT_EQ(Ultimo_Mensaje_En_Cola(p), 54);
    // The truck leaves unpaid and the tank is unchanged.
    EXPECT_DOUBLE_EQ(p.Gasto_Gasoil, antes);
    EXPECT_EQ(p.Tanque_Gasoil, 10.0f);
}

TEST_F(Combustibles, TankAlarmAndVariables) {
    p.Tanque_Fuel = 40;
    p.Tanque_Gasoil = 34.9f;
    Simula_Tanques_Combustible(p);
    // Alarm 1 is on with gasoil at 34.9 and off at 35, with fuel at 40 in both cases. Variables 93
    // and 94 mirror the two tank levels.
    EXPECT_TRUE(Alarma_Activa(p, 1));
    EXPECT_EQ(p.Variables[93].Valor, 40.0f);
    EXPECT_EQ(p.Variables[94].Valor, 34.9f);
    p.Tanque_Gasoil = 35;
    Simula_Tanques_Combustible(p);
    EXPECT_FALSE(Alarma_Activa(p, 1));
}

TEST_F(Combustibles, GasoilButtonInvertsThePumpAndRefusesAnEmptyTank) {
    p.Tanque_Gasoil = 2;
    p.Bombas_Gasoil[1].Preferida = Verdadero;
    // With only 2 in the tank, the click starts nothing but gives pump 0 the duty mark, taking it
    // from pump 1.
    j.Pulsa("C_B_Gasoil", 0);
    EXPECT_EQ(p.Bombas_Gasoil[0].Marcha, Falso);
    EXPECT_EQ(p.Bombas_Gasoil[0].Preferida, Verdadero);
    EXPECT_EQ(p.Bombas_Gasoil[1].Preferida, Falso);

    p.Tanque_Gasoil = 50;
    // With fuel in the tank, clicks toggle start and stop without asking a question.
    j.Pulsa("C_B_Gasoil", 0);
    EXPECT_EQ(p.Bombas_Gasoil[0].Marcha, Verdadero);
    j.Pulsa("C_B_Gasoil", 0);
    EXPECT_EQ(p.Bombas_Gasoil[0].Marcha, Falso);
    EXPECT_TRUE(j.plataforma.Preguntas.empty());

    // A pump under repair ignores the click, and index 2 is out of range.
    p.Bombas_Gasoil[1].Reparacion = 100;
    j.Pulsa("C_B_Gasoil", 1);
    EXPECT_EQ(p.Bombas_Gasoil[1].Marcha, Falso);
    EXPECT_EQ(j.Pulsa("C_B_Gasoil", 2), Resultado_Comando::Indice_Invalido);
}

TEST_F(Combustibles, FuelPumpButtonAsksBeforeStoppingAndRepairing) {
    j.Pulsa("C_B_Fuel", 1);
    EXPECT_EQ(p.Bombas_Fuel[1].Marcha, Verdadero);
    EXPECT_EQ(p.Bombas_Fuel[1].Preferida, Verdadero);

    // False declines the stop question: one question is asked and the pump keeps running.
    j.Pulsa("C_B_Fuel", 1, Boton::Izquierdo, 0, false);
    ASSERT_EQ(j.plataforma.Preguntas.size(), 1u);
    EXPECT_EQ(j.plataforma.Preguntas[0].titulo, "PARAR BOMBA FUEL");
    EXPECT_EQ(j.plataforma.Preguntas[0].pregunta, "¿REALMENTE QUIERES PARAR LA BOMBA DE FUEL?");
    EXPECT_EQ(p.Bombas_Fuel[1].Marcha, Verdadero);
    // The default call confirms, so the pump stops.
    j.Pulsa("C_B_Fuel", 1);
    EXPECT_EQ(p.Bombas_Fuel[1].Marcha, Falso);

    p.Variables[117].Valor = 100; // high vibration halves an ordered repair
    j.Pulsa("C_B_Fuel", 1, Boton::Derecho);
    EXPECT_EQ(j.plataforma.Preguntas.back().titulo, "REPARACIONES EN LA BOMBA");
    EXPECT_EQ(j.plataforma.Preguntas.back().pregunta,
              "¿REALMENTE QUIERES REPARAR LA BOMBA DE FUEL?");
    // The halved repair time lies in [Reparacion_Base / 2, Reparacion_Base).
    EXPECT_GE(p.Bombas_Fuel[1].Reparacion, p.Reparacion_Base / 2);
    EXPECT_LT(p.Bombas_Fuel[1].Reparacion, p.Reparacion_Base);
    EXPECT_EQ(Ultimo_Mensaje_En_Cola(p), 78);
    EXPECT_THAT(Ultimo_Parte(p), HasSubstr("REPARANDO BOMBA DE FUEL 2"));

    // Under repair every click is ignored.
    const size_t preguntas = j.plataforma.Preguntas.size();
    j.Pulsa("C_B_Fuel", 1);
    j.Pulsa("C_B_Fuel", 1, Boton::Derecho);
    EXPECT_EQ(p.Bombas_Fuel[1].Marcha, Falso);
    // No new question is pushed either.
    EXPECT_EQ(j.plataforma.Preguntas.size(), preguntas);
}

TEST_F(Combustibles, HelpModeOnlyShowsPictureZero) {
    p.Modo_Ayuda = Verdadero;
    for (const char* control :
         {"C_B_Gasoil", "C_B_Fuel", "C_Filtro_F", "C_Cal_Vapor", "C_Pres_Fuel"}) {
        j.plataforma.Ayudas.clear();
        // Pump and filter buttons (third letter B or F) are clicked at index 1, the heater and
        // valve at 0, so any action they took would show in the checks after the loop.
        EXPECT_EQ(j.Pulsa(control, control[2] == 'B' || control[2] == 'F' ? 1 : 0),
                  Resultado_Comando::Ayuda_Mostrada)
            << control;
        // Every control shows picture 0 and nothing else.
        EXPECT_EQ(j.plataforma.Ayudas, std::vector<int>{0}) << control;
    }
    EXPECT_EQ(p.Bombas_Gasoil[1].Marcha, Falso);
    EXPECT_EQ(p.Bombas_Fuel[1].Marcha, Falso);
    EXPECT_EQ(p.Filtros_Fuel[1].En_Servicio, Falso);
    EXPECT_EQ(p.Consigna_Temp_Fuel(), 1);
    EXPECT_EQ(p.Valvula_Presion_Fuel(), 0);
}

TEST_F(Combustibles, PlusMinusButtonsOfHeaterAndValve) {
    struct Caso {
        Boton boton;
        int16_t teclas;
        int16_t antes;
        int16_t heater;
        int16_t valve;
    };
    // Left adds 1; Shift+left adds 10, capped at 100. Right takes 1; Shift+right takes 10, floored
    // at 1 for the heater and 0 for the valve. Alt changes nothing.
    for (const Caso c :
         {Caso{Boton::Izquierdo, 0, 50, 51, 51}, Caso{Boton::Izquierdo, Tecla_Mayus, 50, 60, 60},
          Caso{Boton::Izquierdo, Tecla_Mayus, 95, 100, 100}, Caso{Boton::Derecho, 0, 50, 49, 49},
          Caso{Boton::Derecho, Tecla_Mayus, 5, 1, 0},
          Caso{Boton::Izquierdo, Tecla_Alt, 50, 50, 50}}) {
        p.Consigna_Temp_Fuel() = c.antes;
        p.Valvula_Presion_Fuel() = c.antes;
        j.Pulsa("C_Cal_Vapor", 0, c.boton, c.teclas);
        j.Pulsa("C_Pres_Fuel", 0, c.boton, c.teclas);
        EXPECT_EQ(p.Consigna_Temp_Fuel(), c.heater);
        EXPECT_EQ(p.Valvula_Presion_Fuel(), c.valve);
    }
    // Ctrl switches the automatic over without a step.
    p.Valvula_Presion_Fuel() = 50;
    // Ctrl turns the pressure controller to automatic and leaves the valve at 50.
    j.Pulsa("C_Pres_Fuel", 0, Boton::Izquierdo, Tecla_Control);
    EXPECT_EQ(p.Ctr_Presion_Fuel.Automatico, Verdadero);
    EXPECT_EQ(p.Valvula_Presion_Fuel(), 50);
    // Automatic and failed: ignored.
    p.Ctr_Temp_Fuel.Automatico = Verdadero;
    p.Ctr_Temp_Fuel.Averiado = Verdadero;
    p.Consigna_Temp_Fuel() = 50;
    j.Pulsa("C_Cal_Vapor", 0, Boton::Izquierdo, Tecla_Mayus);
    EXPECT_EQ(p.Consigna_Temp_Fuel(), 50);
    // The heater button has only index 0, so index 1 is invalid.
    EXPECT_EQ(j.Pulsa("C_Cal_Vapor", 1), Resultado_Comando::Indice_Invalido);
}

TEST(Combustibles_Inicio, BothStartModes) {
    // Mode 0 starts from cold with empty tanks, everything stopped and both controllers manual.
    // Mode 1 starts coupled, with tanks at 50, pump 0 of each kind running with the duty mark, and
    // both controllers automatic.
    for (uint8_t modo : {0, 1}) {
        Juego j{modo, 99};
        Planta& p = j.p;
        const bool acoplar = modo == 1;
        EXPECT_EQ(p.Tanque_Fuel, acoplar ? 50.0f : 0.0f);
        EXPECT_EQ(p.Tanque_Gasoil, acoplar ? 50.0f : 0.0f);
        for (const auto* par : {&p.Bombas_Fuel, &p.Bombas_Gasoil}) {
            EXPECT_EQ((*par)[0].Marcha, Booleano(acoplar));
            EXPECT_EQ((*par)[0].Preferida, Booleano(acoplar));
            EXPECT_EQ((*par)[1].Marcha, Falso);
            for (const Equipo& e : *par) {
                // Every pump's life is drawn in [Vida_Base, 2 × Vida_Base), with no repair
                // pending.
                EXPECT_GE(e.Vida, p.Vida_Base);
                EXPECT_LT(e.Vida, 2 * p.Vida_Base);
                EXPECT_EQ(e.Reparacion, 0);
            }
        }
        EXPECT_EQ(p.Ctr_Temp_Fuel.Automatico, Booleano(acoplar));
        EXPECT_EQ(p.Ctr_Presion_Fuel.Automatico, Booleano(acoplar));
        EXPECT_EQ(p.Consigna_Temp_Fuel(), 1);
        EXPECT_EQ(p.Valvula_Presion_Fuel(), 0);
        // Filter life is 5400 seconds' worth of ticks, and cleaning gains 3 per tick.
        EXPECT_EQ(p.Vida_Filtro, p.Pasos_Por_Segundo * 5400);
        EXPECT_EQ(p.Paso_Limpieza, 3);
        for (int i = 0; i < 2; ++i) {
            const Filtro& f = p.Filtros_Fuel[i];
            // Only filter 0 starts in service. Each filter starts clean, with its capacity drawn
            // in [Vida_Filtro, 2 × Vida_Filtro).
            EXPECT_EQ(f.En_Servicio, Booleano(i == 0));
            EXPECT_EQ(f.Restante, f.Capacidad);
            EXPECT_GE(f.Capacidad, p.Vida_Filtro);
            EXPECT_LT(f.Capacidad, 2 * p.Vida_Filtro);
            EXPECT_EQ(f.Limpiando, Falso);
        }
        EXPECT_EQ(p.Camion_Fuel, Falso);
        // Both trucks start away: fuel at -100, gasoil at 550, with both unload buttons hidden.
        EXPECT_EQ(p.Posicion_Camion_Fuel, -100);
        EXPECT_EQ(p.Posicion_Camion_Gasoil, 550);
        EXPECT_EQ(p.C_Descarga_Fuel_Visible, Falso);
        EXPECT_EQ(p.C_Descarga_Gasoil_Visible, Falso);
        EXPECT_EQ(p.Presion_Fuel, 0.0f);
    }
}

} // namespace
} // namespace brasalia
