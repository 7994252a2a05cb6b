// The reasons the boiler screen's rules give for a click that cannot do what was asked,
// and that a refused click leaves the whole store as it was.

#include "support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace brasalia::prueba {
namespace {

// One row of the rule table: a name used only in failure messages, a setup run on a fresh game's
// plant, the control looked up in the command table, the click's index, button and modifier keys,
// and the result and reason the command must report.
struct Caso {
    const char* nombre;
    // Runs before the snapshot is taken, so whatever it changes counts as the state a refused
    // click must leave alone.
    std::function<void(Planta&)> prepara;
    const char* control;
    int16_t indice;
    Boton boton;
    int16_t teclas;
    Resultado_Comando resultado;
    // An expected empty reason is a real check: the click starts with a non-empty reason, so the
    // command must write an empty one over it.
    std::string_view motivo;
};

// A warm plant with the boiler in service, the fuels under pressure and mill A running.
void Caldera_En_Servicio(Planta& p) {
    // The row with an empty setup is answered CALDERA DISPARADA, while the rows built on this
    // helper get past that check and reach the burner's own reasons.
    Quita_Alarma(p, 36);
    // Pressures at which a burner click passes both pressure checks; the rows that set gasoil to 0
    // or fuel to 5.9 after this helper are the ones that fail them.
    p.Presion_Gasoil = 8;
    p.Presion_Fuel = 12;
    // Clears every burner's failure, so a row that wants a failed burner must set it after calling
    // this helper.
    for (Mechero& m : p.Mecheros) {
        m.Averiado = Falso;
    }
}

// Automatic and failed together is the state a +/- click refuses with AUTOMATICO AVERIADO unless
// Ctrl alone is held.
void Automatico_Averiado(Automatismo& a) {
    a.Automatico = Verdadero;
    a.Averiado = Verdadero;
}

// Rehusado rows must also leave the store unchanged; Ejecutado rows may still carry a reason, as a
// pump started on an empty tank does.
const Caso Casos[] = {
    {"bomba en reparacion", [](Planta& p) { p.Bombas_Gasoil[0].Reparacion = 50; }, "C_B_Gasoil", 0,
     Boton::Izquierdo, 0, Resultado_Comando::Rehusado, "EN REPARACION"},
    {"gasoil sin reparacion del operador", [](Planta&) {}, "C_B_Gasoil", 1, Boton::Derecho, 0,
     Resultado_Comando::Rehusado, ""},
    {"filtro limpiandose", [](Planta& p) { p.Filtros_Fuel[1].Limpiando = Verdadero; }, "C_Filtro_F",
     1, Boton::Izquierdo, 0, Resultado_Comando::Rehusado, "FILTRO EN LIMPIEZA"},
    {"calentador averiado", [](Planta& p) { Automatico_Averiado(p.Ctr_Temp_Fuel); }, "C_Cal_Vapor",
     0, Boton::Izquierdo, Tecla_Mayus, Resultado_Comando::Rehusado, "AUTOMATICO AVERIADO"},
    {"valvula averiada", [](Planta& p) { Automatico_Averiado(p.Ctr_Presion_Fuel); }, "C_Pres_Fuel",
     0, Boton::Derecho, 0, Resultado_Comando::Rehusado, "AUTOMATICO AVERIADO"},
    {"tiro averiado", [](Planta& p) { Automatico_Averiado(p.Ctr_Tiro); }, "F_Combustibles.C_Tiro",
     0, Boton::Izquierdo, 0, Resultado_Comando::Rehusado, "AUTOMATICO AVERIADO"},
    {"alimentador averiado",
     [](Planta& p) {
         // The mill's feeder keeps its automatic and failure flags on the mill itself rather than
         // in an Automatismo, and index 2 is also the click's index. Ctrl with Shift is still
         // refused; only Ctrl alone goes through.
         p.Molinos[2].Alimentador_Auto = Verdadero;
         p.Molinos[2].Alimentador_Averiado = Verdadero;
     },
     "C_Aliment", 2, Boton::Izquierdo, Tecla_Control | Tecla_Mayus, Resultado_Comando::Rehusado,
     "AUTOMATICO AVERIADO"},
    {"aire primario averiado",
     [](Planta& p) {
         // The right button is refused the same way the left one is.
         p.Molinos[1].Aire_Auto = Verdadero;
         p.Molinos[1].Aire_Averiado = Verdadero;
     },
     "C_Reg_AP", 1, Boton::Derecho, 0, Resultado_Comando::Rehusado, "AUTOMATICO AVERIADO"},
    // Ctrl alone still switches a failed automatic to manual.
    {"ctrl pasa a manual", [](Planta& p) { Automatico_Averiado(p.Ctr_Temp_Fuel); }, "C_Cal_Vapor",
     0, Boton::Izquierdo, Tecla_Control, Resultado_Comando::Ejecutado, ""},
    {"gasoil con tanque vacio", [](Planta& p) { p.Tanque_Gasoil = 4; }, "C_B_Gasoil", 0,
     Boton::Izquierdo, 0, Resultado_Comando::Ejecutado, "TANQUE DE GASOIL VACIO"},
    {"fuel con tanque vacio", [](Planta& p) { p.Tanque_Fuel = 2; }, "C_B_Fuel", 1, Boton::Izquierdo,
     0, Resultado_Comando::Ejecutado, "TANQUE DE FUEL VACIO"},
    {"reparar fuel con tanque vacio", [](Planta& p) { p.Tanque_Fuel = 2; }, "C_B_Fuel", 1,
     Boton::Derecho, 0, Resultado_Comando::Ejecutado, ""},
    {"mechero con caldera disparada", [](Planta&) {}, "C_Mechero", 5, Boton::Izquierdo, 0,
     Resultado_Comando::Ejecutado, "CALDERA DISPARADA"},
    {"mechero averiado",
     [](Planta& p) {
         // Set after the helper, because the helper clears every burner's failure.
         Caldera_En_Servicio(p);
         p.Mecheros[7].Averiado = Verdadero;
     },
     "C_Mechero", 7, Boton::Izquierdo, 0, Resultado_Comando::Ejecutado, "MECHERO AVERIADO"},
    {"sin presion de gasoil",
     [](Planta& p) {
         Caldera_En_Servicio(p);
         // Zeroed after the helper, which had set it to 8.
         p.Presion_Gasoil = 0;
     },
     "C_Mechero", 0, Boton::Izquierdo, 0, Resultado_Comando::Ejecutado, "SIN PRESION DE GASOIL"},
    {"sin presion de fuel",
     [](Planta& p) {
         Caldera_En_Servicio(p);
         // With fuel chosen, the burner checks the fuel pressure: 5.9 is refused here, while the
         // helper's 12 passes.
         p.Combustible_Elegido = Comb_Fuel;
         p.Presion_Fuel = 5.9f;
     },
     "C_Mechero", 0, Boton::Izquierdo, 0, Resultado_Comando::Ejecutado, "SIN PRESION DE FUEL"},
    {"molino parado",
     [](Planta& p) {
         Caldera_En_Servicio(p);
         // With coal chosen and mill 1 stopped, a click on burner 6 is answered MOLINO PARADO.
         p.Combustible_Elegido = Comb_Carbon;
         p.Molinos[1].Marcha = Falso;
     },
     "C_Mechero", 6, Boton::Izquierdo, 0, Resultado_Comando::Ejecutado, "MOLINO PARADO"},
    {"panel de un mechero apagado", Caldera_En_Servicio, "C_Mechero", 0, Boton::Derecho, 0,
     Resultado_Comando::Ejecutado, "MECHERO APAGADO"},
    {"mechero que enciende", Caldera_En_Servicio, "C_Mechero", 0, Boton::Izquierdo, 0,
     Resultado_Comando::Ejecutado, ""},
};

// Each case gets a fresh Juego, so no row's setup leaks into the next.
TEST(Motivos, CadaReglaDiceSuMotivoYUnClicRehusadoNoTocaNada) {
    for (const Caso& c : Casos) {
        Juego j;
        c.prepara(j.p);
        // Taken after the setup and before the click, so only the click's own effect can change
        // it.
        const std::string antes = Estado_Json(j.p);
        const Comando* comando = Tabla_Comandos::Juego().Busca(c.control);
        // ASSERT stops the whole test at the first control missing from the table, because the
        // command would be dereferenced next.
        ASSERT_NE(comando, nullptr) << c.control;
        Clic clic;
        clic.Indice = c.indice;
        clic.Boton_Raton = c.boton;
        clic.Teclas = c.teclas;
        // Sentinel value: an expected empty reason proves the command wrote an empty one rather
        // than leaving this text in place.
        std::string_view motivo = "sin tocar";
        EXPECT_EQ(Ejecuta_Comando(j.p, j.plataforma, *comando, clic, &motivo), c.resultado)
            << c.nombre;
        EXPECT_EQ(motivo, c.motivo) << c.nombre;
        // Only refused clicks must leave the store untouched; executed ones may change it.
        if (c.resultado == Resultado_Comando::Rehusado) {
            EXPECT_EQ(Estado_Json(j.p), antes) << c.nombre;
        }
    }
}

// A start attempt on an empty tank still makes the pump the duty one, then stops it.
TEST(Motivos, ElArranqueEnVacioSigueHaciendoPreferidaLaBomba) {
    Juego j;
    Planta& p = j.p;
    p.Tanque_Gasoil = 4;
    // Pump 0 starts as the duty pump, so the handover to pump 1 shows in both flags.
    p.Bombas_Gasoil[0].Preferida = Verdadero;
    // A tank of 4 is the level the empty-tank row uses: the click is executed, but pump 1 does not
    // stay running.
    EXPECT_EQ(j.Pulsa("C_B_Gasoil", 1), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Bombas_Gasoil[1].Marcha, Falso);
    EXPECT_EQ(p.Bombas_Gasoil[1].Preferida, Verdadero);
    EXPECT_EQ(p.Bombas_Gasoil[0].Preferida, Falso);
}

} // namespace
} // namespace brasalia::prueba
