// The operating guide in the runner's dump, along scripted games: the current step
// moves on as the operator acts, and a step undone comes back, marked.

#include "escenario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brasalia {
namespace {

// The state of the step with this title, "" when the guide has no such step.
std::string Estado_Paso(const Resultado& r, const std::string& titulo) {
    for (const auto& paso : r.json.at("guia")) {
        if (paso.at("paso") == titulo) {
            return paso.at("estado").get<std::string>();
        }
    }
    return "";
}

bool De_Nuevo(const Resultado& r, const std::string& titulo) {
    for (const auto& paso : r.json.at("guia")) {
        if (paso.at("paso") == titulo) {
            return paso.value("de_nuevo", false);
        }
    }
    return false;
}

struct Etapa {
    const char* guion;
    int modo;
    const char* segundos;
    const char* actual;              // the one current step
    std::vector<const char*> hechos; // steps done by then
    const char* de_nuevo = nullptr;  // a step done before and undone now
};

TEST(Escenarios_Guia, TheCurrentStepFollowsTheOperator) {
    const std::vector<Etapa> etapas = {
        // From cold, the supplies delivered: the drum fills next.
        {"guia_primer_mechero.txt",
         0,
         "10",
         "LLENAR EL CALDERIN",
         {"PEDIR GASOIL Y FUEL", "REFRIGERACION PRINCIPAL Y AUXILIAR", "BOMBA DE REPOSICION"}},
        // The first gas-oil burner lit: the pressure comes next.
        {"guia_primer_mechero.txt",
         0,
         "320",
         "SUBIR LA PRESION",
         {"LLENAR EL CALDERIN", "CONDENSADO Y ALIMENTACION", "TIRO: VENTILADORES",
          "BOMBA DE GASOIL", "PRIMER MECHERO DE GASOIL"}},
        // Ready to couple: the minute runs.
        {"guia_acoplar.txt",
         1,
         "3",
         "ACOPLAR EN EL MINUTO",
         {"MOLIENDA DE CALIZA", "CAMPOS DEL PRECIPITADOR"}},
        {"guia_acoplar.txt",
         1,
         "7",
         "VAPOR AL EYECTOR DE SERVICIO",
         {"ACOPLAR EN EL MINUTO", "SEGUIR LA DEMANDA Y EL COS FI"}},
        // The recirculation pump stopped: its step is current again, marked.
        {"guia_acoplar.txt",
         1,
         "50",
         "MOLIENDA DE CALIZA",
         {"ACOPLAR EN EL MINUTO", "VAPOR AL EYECTOR DE SERVICIO"},
         "MOLIENDA DE CALIZA"},
        // The window missed: the turbine tripped and coupling is the step again.
        {"turbina_a_acoplar.txt", 1, "440", "ACOPLAR EN EL MINUTO", {"CAMPOS DEL PRECIPITADOR"}},
    };
    for (const Etapa& e : etapas) {
        SCOPED_TRACE(std::string(e.guion) + " at " + e.segundos + " s");
        const Resultado r = Escenario(e.guion, e.segundos, e.modo, 4);
        ASSERT_EQ(r.estado, 0) << r.errores;
        int actuales = 0;
        for (const auto& paso : r.json.at("guia")) {
            actuales += paso.at("estado") == "actual" ? 1 : 0;
        }
        EXPECT_EQ(actuales, 1);
        EXPECT_EQ(Estado_Paso(r, e.actual), "actual");
        for (const char* h : e.hechos) {
            EXPECT_EQ(Estado_Paso(r, h), "hecho") << h;
        }
        if (e.de_nuevo != nullptr) {
            EXPECT_TRUE(De_Nuevo(r, e.de_nuevo)) << e.de_nuevo;
        }
    }
}

} // namespace
} // namespace brasalia
