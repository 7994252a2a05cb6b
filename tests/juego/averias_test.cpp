// Failures on demand: each command hands its unit to the plant's own failure rule, so
// the unit fails with its own message, log line and repair, and only when it can.

#include "support.h"

#include "alarms/automatismos.h"
#include "juego/averias.h"
#include "sim/asignacion.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace brasalia {
namespace {

using prueba::Juego;

bool En_Cola(const Planta& p, int16_t mensaje) {
    for (int i = 1; i <= p.Cola_Llamadas.cuenta; ++i) {
        if (p.Cola_Llamadas.numeros[static_cast<size_t>(i)] == mensaje) {
            return true;
        }
    }
    return false;
}

bool En_Partes(const Planta& p, std::string_view texto) {
    for (const std::string& l : p.Partes) {
        if (l.find(texto) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// One unit of each kind with a life cycle: the failure message and log line its own
// rule uses, the repair under way, the unit stopped.
struct Caso {
    const char* comando;
    int16_t indice;
    const char* marcha; // the state path that sets it running
    int16_t mensaje;
    const char* parte;
};

const Caso Casos[] = {
    {"Averia_Bombas_Condensado", 1, "Bombas_Condensado[1].Marcha", 98,
     "REPARANDO BOMBA DE CONDENSADO 2"},
    {"Averia_Bombas_Fuel", 0, "Bombas_Fuel[0].Marcha", 77, "REPARANDO BOMBA DE FUEL 1"},
    {"Averia_Ventiladores", 2, "Ventiladores[2].Marcha", 178, "REPARANDO VENTILADOR INDUCIDO 1"},
    {"Averia_Molinos", 2, "Molinos[2].Marcha", 75, "REPARANDO MOLINO C"},
};

TEST(Averias, EachUnitFailsByItsOwnRule) {
    for (const Caso& c : Casos) {
        Juego j(1, 8);
        Planta& p = j.p;
        j.Segundos(5);
        ASSERT_EQ(Asigna_Estado(p, c.marcha, "1"), std::nullopt) << c.marcha;
        ASSERT_FALSE(En_Cola(p, c.mensaje));
        const double gasto = p.Gasto_Averias;
        ASSERT_EQ(j.Pulsa(c.comando, c.indice), Resultado_Comando::Ejecutado) << c.comando;
        j.sim.Avanza(1); // the unit's own tick
        EXPECT_TRUE(En_Cola(p, c.mensaje)) << c.comando;
        EXPECT_TRUE(En_Partes(p, c.parte)) << c.comando;
        EXPECT_GT(p.Gasto_Averias, gasto) << c.comando << ": the repair is paid";
        EXPECT_EQ(j.Pulsa(c.comando, c.indice), Resultado_Comando::Rehusado)
            << c.comando << ": under repair";
    }
}

// Every unit with a life cycle: running, it fails in its next tick with a repair
// logged; stopped, the command is refused and nothing happens.
TEST(Averias, EveryRunningUnitFailsAndAStoppedOneIsRefused) {
    const char* equipos[] = {
        "Bombas_Gasoil",        "Bombas_Fuel",          "Molinos",
        "Bombas_Reposicion",    "Bombas_Condensado",    "Eyectores",
        "Calentadores_BP",      "Bombas_Circulacion",   "Rejillas",
        "Bombas_Refuerzo",      "Bombas_Refrig_Aux",    "Bombas_Agua_Estator",
        "Ventiladores",         "Bombas_Recirculacion", "Bombas_Yeso",
        "Bombas_Caliza",        "Molinos_Caliza",       "Soplantes_Oxidacion",
        "Extractores_Ceniza",   "Trituradores",         "Bombas_Agua_Dulce",
        "Bombas_Agua_Filtrada",
    };
    for (const char* nombre : equipos) {
        const std::string comando = std::string("Averia_") + nombre;
        const Comando* c = Tabla_Comandos::Juego().Busca(comando);
        ASSERT_NE(c, nullptr) << comando;
        for (int16_t i = 0; i < c->Elementos; ++i) {
            Juego j(1, 8);
            Planta& p = j.p;
            const std::string marcha = std::string(nombre) + "[" + std::to_string(i) + "]";
            ASSERT_EQ(Asigna_Estado(p, marcha + ".Marcha", "0"), std::nullopt);
            EXPECT_EQ(j.Pulsa(comando, i), Resultado_Comando::Rehusado) << marcha;
            ASSERT_EQ(Asigna_Estado(p, marcha + ".Marcha", "1"), std::nullopt);
            const std::string antes = p.Partes.back();
            ASSERT_EQ(j.Pulsa(comando, i), Resultado_Comando::Ejecutado) << marcha;
            j.sim.Avanza(1);
            EXPECT_NE(p.Partes.back(), antes) << marcha;
            EXPECT_NE(p.Partes.back().find("REPARANDO"), std::string::npos)
                << marcha << ": " << p.Partes.back();
        }
    }
}

// A controller breaks with its pair, with the messages and lines of the random draw;
// the next draw mends it even with the random breakdowns off.
TEST(Averias, AControllerBreaksWithItsPairAndTheNextDrawMendsIt) {
    Juego j(1, 8);
    Planta& p = j.p;
    j.Segundos(3);
    ASSERT_EQ(p.Averiar_Automatismos, 0);
    ASSERT_EQ(j.Pulsa("Averia_Automatismos", 5), Resultado_Comando::Ejecutado); // no. 6
    EXPECT_TRUE(Automatismo_Roto_Ahora(p, 5));
    EXPECT_TRUE(Automatismo_Roto_Ahora(p, 6));
    EXPECT_FALSE(Automatismo_Roto_Ahora(p, 7));
    EXPECT_TRUE(En_Cola(p, Mensaje_Automatismo_Roto + 5));
    EXPECT_TRUE(En_Cola(p, Mensaje_Automatismo_Roto + 6));
    EXPECT_TRUE(En_Partes(p, "REPARANDO CTR. CAUDAL CONDENSADO"));
    EXPECT_TRUE(En_Partes(p, "REPARANDO CTR. VELO BOMBAS A.A."));
    EXPECT_NE(p.Alarmas[alarma::Automatismo_Averiado].Pendiente, 0); // a warning
    EXPECT_EQ(j.Pulsa("Averia_Automatismos", 0), Resultado_Comando::Rehusado)
        << "one broken pair at a time";

    Estropear_Automatismos(p);
    EXPECT_FALSE(Automatismo_Roto_Ahora(p, 5));
    EXPECT_FALSE(Automatismo_Roto_Ahora(p, 6));
    EXPECT_TRUE(En_Cola(p, Mensaje_Automatismo_Reparado + 5));
    EXPECT_TRUE(En_Partes(p, "REPARADO CTR. CAUDAL CONDENSADO"));
    EXPECT_EQ(j.Pulsa("Averia_Automatismos", 14), Resultado_Comando::Ejecutado);
    EXPECT_TRUE(Automatismo_Roto_Ahora(p, 15));
}

// A filter in service clogs at once; one out of service is refused.
TEST(Averias, AFilterInServiceClogsAtOnce) {
    Juego j(1, 8);
    Planta& p = j.p;
    j.Segundos(3);
    const int en_servicio = p.Filtros_Fuel[0].En_Servicio != 0 ? 0 : 1;
    ASSERT_NE(p.Filtros_Fuel[static_cast<size_t>(en_servicio)].En_Servicio, 0);
    EXPECT_EQ(j.Pulsa("Averia_Filtros_Fuel", static_cast<int16_t>(1 - en_servicio)),
              Resultado_Comando::Rehusado);
    ASSERT_EQ(j.Pulsa("Averia_Filtros_Fuel", static_cast<int16_t>(en_servicio)),
              Resultado_Comando::Ejecutado);
    j.sim.Avanza(1);
    EXPECT_EQ(Suciedad_Filtro(p.Filtros_Fuel[static_cast<size_t>(en_servicio)]), 100.0f);
}

// A lit burner loses its flame through the flame's own rule; a conveyor trips and the
// chain behind it stops; the grid changes its demand as when asked on the telephone.
TEST(Averias, ABurnerAConveyorAndTheGridsDemand) {
    Juego j(1, 8);
    Planta& p = j.p;
    j.Segundos(3);
    ASSERT_NE(p.Mecheros[2].Encendido, 0); // a warm start burns coal on 3 and 4
    EXPECT_EQ(j.Pulsa("Averia_Mecheros", 0), Resultado_Comando::Rehusado);
    ASSERT_EQ(j.Pulsa("Averia_Mecheros", 2), Resultado_Comando::Ejecutado);
    j.sim.Avanza(1);
    EXPECT_EQ(p.Mecheros[2].Encendido, 0);
    EXPECT_TRUE(Alarma_Activa(p, alarma::Perdida_Llama_Algun_Mechero));

    EXPECT_EQ(j.Pulsa("Averia_Cintas", 4), Resultado_Comando::Rehusado) << "stopped";
    p.Cintas[4].Marcha = Verdadero;
    ASSERT_EQ(j.Pulsa("Averia_Cintas", 4), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Cintas[4].Marcha, 0);
    p.Cinta_CT_Marcha = Verdadero;
    ASSERT_EQ(j.Pulsa("Averia_Cintas", 9), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Cinta_CT_Marcha, 0);

    EXPECT_EQ(j.Pulsa("Averia_Cuenta_Demanda"), Resultado_Comando::Rehusado) << "not coupled";
    p.Acoplado = Verdadero;
    p.Demanda_Objetivo = p.Variables[var::Potencia_Demandada].Valor;
    ASSERT_EQ(j.Pulsa("Averia_Cuenta_Demanda"), Resultado_Comando::Ejecutado);
    EXPECT_EQ(p.Cuenta_Demanda, 120);
}

// Every failure command is named after its units' state and listed by the runner.
TEST(Averias, TheRunnerListsEveryFailure) {
    std::ostringstream lista;
    Lista_Controles(lista);
    for (const Comando& c : Comandos_Averias()) {
        EXPECT_TRUE(c.Nombre.starts_with("Averia_")) << c.Nombre;
        std::string error;
        EXPECT_NE(Tabla_Comandos::Juego().Busca(c.Nombre, &error), nullptr) << error;
    }
    EXPECT_NE(lista.str().find("\nAveria_Bombas_Condensado 0..1\n"), std::string::npos);
    EXPECT_NE(lista.str().find("\nAveria_Cuenta_Demanda\n"), std::string::npos);
}

} // namespace
} // namespace brasalia
