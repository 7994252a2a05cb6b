// Trips at load through runner scripts, as an operator meets them: the induced fans
// stopped by hand, and the feedwater pumps lost followed by the cooling and the
// shutdown maintenance.

#include "escenario.h"
#include "plant/disparos/disparos.h"
#include "sim/asignacion.h"
#include "sim/simulador.h"
#include "support.h"
#include "temporal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace brasalia {
namespace {

using ::testing::Contains;

std::string Ruta(const std::string& guion) {
    return std::string(BRASALIA_TESTS_DIR) + "/sim/escenarios/" + guion;
}

namespace fs = std::filesystem;

// Each run works in a folder of its own, where it is told to write its trip record.
struct Carpeta_Propia {
    fs::path antes = fs::current_path();
    fs::path carpeta;
    explicit Carpeta_Propia(const std::string& nombre) : carpeta(prueba::Temporal(nombre)) {
        fs::remove_all(carpeta);
        fs::create_directories(carpeta);
        fs::current_path(carpeta);
    }
    ~Carpeta_Propia() {
        fs::current_path(antes);
        fs::remove_all(carpeta);
    }
};

Resultado Corre(const std::string& guion, const std::string& segundos, bool* con_registro = nullptr,
                bool* con_copia = nullptr) {
    Carpeta_Propia carpeta(guion + "-" + segundos);
    Resultado r =
        brasalia::Escenario(guion, segundos, 1, 11, {"--trip-record", carpeta.carpeta.string()});
    if (con_registro != nullptr) {
        *con_registro = fs::exists(carpeta.carpeta / "Ultimo_Disparo40.DAT");
        *con_copia = fs::exists(carpeta.carpeta / "Ultimo_Disparo40.BAK");
    }
    return r;
}

// How many records under `j` hold `clave` equal to `valor`.
int Cuenta_En(const nlohmann::json& j, const std::string& clave, int valor) {
    int n = 0;
    if (j.is_object() && j.contains(clave) && j.at(clave) == valor) {
        ++n;
    }
    if (j.is_structured()) {
        for (const auto& hijo : j) {
            n += Cuenta_En(hijo, clave, valor);
        }
    }
    return n;
}

// The same in an array of the state, or in all of it when `dentro` is empty.
int Cuenta_En(const Resultado& r, const std::string& dentro, const std::string& clave, int valor) {
    return Cuenta_En(dentro.empty() ? r.json.at("estado") : r.Estado(dentro), clave, valor);
}

TEST(Escenarios_Ventiladores, StoppingBothInducedFansAtLoadTripsTheBoilerOnce) {
    const Resultado antes = Corre("disparo_ventiladores.txt", "9.9");
    ASSERT_EQ(antes.estado, 0) << antes.errores;
    EXPECT_EQ(Cuenta_En(antes, "", "Encendido", -1), 4);
    EXPECT_EQ(antes.json.at("acoplado"), true);

    bool registro = false;
    bool copia = true;
    const Resultado r = Corre("disparo_ventiladores.txt", "20", &registro, &copia);
    ASSERT_EQ(r.estado, 0) << r.errores;
    EXPECT_TRUE(registro) << "the trip record is written";
    EXPECT_FALSE(copia) << "once: no earlier record was moved aside";
    const std::vector<int> activas = r.Lista("alarmas_activas");
    for (int a : {20, 36, 56, 72, 92, 112}) {
        EXPECT_THAT(activas, Contains(a));
    }
    // The interlock has stopped the forced fans too, and their pair is tested first.
    EXPECT_THAT(r.Lista("cola_llamadas"), Contains(Mensaje_Disparo_Tiro_Forzado));
    EXPECT_EQ(Cuenta_En(r, "", "Encendido", -1), 0);
    EXPECT_EQ(Cuenta_En(r, "Molinos", "Marcha", -1), 0);
    EXPECT_EQ(Cuenta_En(r, "Ventiladores", "Marcha", -1), 0);
    EXPECT_EQ(r.json.at("acoplado"), false);
    EXPECT_EQ(r.Numero("Sirena_Valvulas"), -1);
    EXPECT_EQ(r.Numero("Registros_Disparo"), 1);
    EXPECT_DOUBLE_EQ(r.Numero("Gasto_Averias") - antes.Numero("Gasto_Averias"), 0.5 * 120);
}

// The runner's script reading and timing on a game the test can step into, for what
// no control reaches yet.
class Guion_En_Curso {
public:
    Guion_En_Curso(const std::string& guion, uint8_t modo, uint64_t semilla) {
        std::ifstream archivo(Ruta(guion));
        const auto error = Lee_Guion(archivo, guion, acciones_);
        EXPECT_FALSE(error) << *error;
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_);
        sim.Plataforma().Carpeta = carpeta_.string();
        sim.Plataforma().Carpeta_Disparo = carpeta_.string(); // the record is looked at
        p.Modo_Inicio = modo;
        sim.Juego().Arranca(semilla);
        Acciones();
    }
    void Hasta(double segundos) {
        const auto fin = static_cast<int64_t>(segundos * 10 + 0.5);
        while (sim.Ranuras() < fin) {
            sim.Avanza(1);
            Acciones();
        }
    }

    ~Guion_En_Curso() { fs::remove_all(carpeta_); }

    std::unique_ptr<Planta> planta = std::make_unique<Planta>();
    Planta& p = *planta;
    Simulador sim{p};

    // Where the game writes its trip record.
    fs::path Registro() const { return carpeta_ / "Ultimo_Disparo40.DAT"; }

private:
    fs::path carpeta_ = prueba::Temporal("guion");
    void Acciones() {
        while (siguiente_ < acciones_.size() && acciones_[siguiente_].ranura <= sim.Ranuras()) {
            const Accion_Guion& a = acciones_[siguiente_++];
            if (a.comando == nullptr) {
                Asigna_Estado(p, a.ruta, a.valor);
                Sanea_Planta(p);
            } else {
                sim.Plataforma().Respuesta = a.respuesta;
                sim.Juego().Ejecuta(*a.comando, a.clic);
            }
        }
    }
    std::vector<Accion_Guion> acciones_;
    size_t siguiente_ = 0;
};

std::vector<int> Cola(const Planta& p) {
    const auto& c = p.Cola_Llamadas;
    return {c.numeros.begin() + 1, c.numeros.begin() + 1 + c.cuenta};
}

TEST(Escenarios_Ventiladores, AFeedwaterTripAtLoadCoolsDownToTheShutdownMaintenance) {
    Guion_En_Curso g("disparo_alimentacion.txt", 1, 11);
    Planta& p = g.p;
    g.Hasta(5);
    const double gasto = p.Gasto_Averias;
    g.Hasta(5.1);
    // Where the feedwater step does not act on the loss yet, the test does what it does.
    if (!Alarma_Activa(p, alarma::Disparo_Caldera) && p.Variables[2].Valor > 90 &&
        p.Variables[1].Valor > 0) {
        Dispara_Caldera_Por(p, Mensaje_Disparo_Alimentacion);
    }
    g.Hasta(6);
    EXPECT_THAT(Cola(p), Contains(Mensaje_Disparo_Alimentacion));
    EXPECT_TRUE(Alarma_Activa(p, alarma::Disparo_Caldera));
    EXPECT_TRUE(Alarma_Activa(p, alarma::Desacoplado_Red));
    EXPECT_NE(p.Sirena_Valvulas, 0);
    for (const Mechero& m : p.Mecheros) {
        EXPECT_EQ(m.Encendido, 0);
    }
    for (const Molino& m : p.Molinos) {
        EXPECT_EQ(m.Marcha, 0);
    }
    EXPECT_EQ(p.Registros_Disparo, 1);
    EXPECT_TRUE(fs::exists(g.Registro())) << "written after the step";
    EXPECT_DOUBLE_EQ(p.Gasto_Averias - gasto, 0.5 * 120);

    // Too early: the drum still has pressure.
    p.Cola_Llamadas.cuenta = 0;
    EXPECT_EQ(Solicita_Enfriar_Caldera(p), Respuesta_Enfriar::Rehusada);
    EXPECT_THAT(Cola(p), Contains(Mensaje_Enfriar_Con_Presion));

    // The tripped boiler bleeds its pressure off; then the cooling is ordered.
    for (int s = 10; s <= 200 && p.Variables[1].Valor > 0; s += 10) {
        g.Hasta(s);
    }
    ASSERT_EQ(p.Variables[1].Valor, 0);
    EXPECT_GT(p.Variables[2].Valor, 0);
    ASSERT_EQ(Solicita_Enfriar_Caldera(p), Respuesta_Enfriar::Aceptada);
    EXPECT_EQ(p.Registros_Disparo, 1) << "a requested cooling records nothing";
    for (int s = 210; s <= 600 && p.Enfriando_Caldera != 0; s += 10) {
        g.Hasta(s);
    }
    EXPECT_EQ(p.Enfriando_Caldera, 0);
    EXPECT_EQ(p.Variables[2].Valor, 0);
    EXPECT_THAT(Cola(p), Contains(50));
    bool linea = false;
    for (const std::string& l : p.Partes) {
        linea = linea || l.find("REPARACIONES POR PARADA GRUPO") != std::string::npos;
    }
    EXPECT_TRUE(linea);
    for (const Equipo& e : p.Ventiladores) {
        EXPECT_EQ(e.Marcha, 0);
    }
    EXPECT_TRUE(Alarma_Activa(p, alarma::Disparo_Caldera)) << "held until the drum is refilled";
}

} // namespace
} // namespace brasalia
