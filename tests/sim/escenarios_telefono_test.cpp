// The telephone through brasalia-sim: a fuel-oil order from the request list, its
// truck unloaded into the tank at the order's price, and a load change asked of the
// grid while coupled.

#include "sim/simulador.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace brasalia {
namespace {

// The first number stored under "name" in the runner's dump.
double Valor(const std::string& json, const std::string& nombre) {
    const std::string clave = "\"" + nombre + "\":";
    const auto i = json.find(clave);
    EXPECT_NE(i, std::string::npos) << nombre;
    return i == std::string::npos ? std::nan("") : std::stod(json.substr(i + clave.size()));
}

std::string Cola(const std::string& json) {
    const std::string clave = "\"cola_llamadas\":";
    const auto i = json.find(clave);
    return i == std::string::npos
               ? ""
               : json.substr(i + clave.size(), json.find(']', i) - i - clave.size() + 1);
}

// Runs a scenario to `tiempo`; actions still ahead are reported and not an error.
std::string Escenario(const std::string& guion, const std::string& tiempo) {
    std::ostringstream salida, errores;
    const int estado = Ejecuta_Sim({"--mode", "1", "--seed", "11", "--seconds", tiempo, "--script",
                                    std::string(BRASALIA_TESTS_DIR) + "/sim/escenarios/" + guion,
                                    "--quiet", "--state-json", "-"},
                                   salida, errores);
    EXPECT_EQ(estado, 0) << errores.str();
    return salida.str();
}

TEST(EscenariosTelefono, PedidoDeFuelPorTelefonoYDescarga) {
    const std::string inicio = Escenario("telefono_pedido_fuel.txt", "0");
    const std::string pedido = Escenario("telefono_pedido_fuel.txt", "0:00:59");
    const std::string descargado = Escenario("telefono_pedido_fuel.txt", "0:10:40");

    // Decided within the minute: the supplier's acceptance, a full truck waiting to
    // set off, and the price of the moment fixed.
    EXPECT_EQ(Cola(pedido), "[40]");
    EXPECT_EQ(Valor(pedido, "Respuesta_Pendiente"), 0);
    EXPECT_EQ(Valor(pedido, "Telefono_Descolgado"), 0);
    EXPECT_EQ(Valor(pedido, "Camion_Fuel"), -1);
    EXPECT_EQ(Valor(pedido, "Carga_Camion_Fuel"), 100);
    EXPECT_GT(Valor(pedido, "Espera_Camion_Fuel"), 0);
    EXPECT_EQ(Valor(pedido, "Tanque_Fuel"), 20);
    const double precio = Valor(pedido, "Precio_Pedido_Fuel");

    // Unloaded at 10:00: 250 ticks of 0.04001 % each, paid at the order's price even
    // though the market has moved since.
    EXPECT_NEAR(Valor(descargado, "Tanque_Fuel"), 20 + 250 * 0.04001, 0.01);
    EXPECT_EQ(Valor(descargado, "Precio_Pedido_Fuel"), precio);
    EXPECT_NE(Valor(descargado, "Precio_Fuel"), precio);
    EXPECT_DOUBLE_EQ(Valor(descargado, "Gasto_Fuel") - Valor(inicio, "Gasto_Fuel"), precio);
}

TEST(EscenariosTelefono, CambioDeCargaPedidoAcoplado) {
    const std::string j = Escenario("telefono_cambio_carga.txt", "0:00:59");
    EXPECT_NE(j.find("\"acoplado\":true"), std::string::npos);
    EXPECT_EQ(Cola(j), "[1]");
    EXPECT_EQ(Valor(j, "Solicitud_Pendiente"), 22);
    // The grid drew a new demand 12 s after the decision, long before the 40 minutes
    // of its own period, and the demanded power is on its way to it.
    EXPECT_NE(Valor(j, "Demanda_Objetivo"), 45);
    EXPECT_GT(Valor(j, "Cuenta_Demanda"), 23700); // about 23420 without the request
}

TEST(EscenariosTelefono, ElVolcadoLlevaElEstadoDelTelefono) {
    const std::string j = Escenario("telefono_pedido_fuel.txt", "0:00:20");
    for (const char* nombre :
         {"Telefono_Descolgado", "Telefono_Sonando", "Llamando", "Tonos_Respuesta",
          "Respuesta_Pendiente", "Solicitud_Pendiente", "Espera_Respuesta", "Llamada_Seleccionada",
          "List_Llamadas_Visible", "Imagen_Telefono", "Suministro_Permitido", "Espera_Suministro",
          "Avisos_Precio", "Despido_Escuchado"}) {
        EXPECT_NE(j.find("\"" + std::string(nombre) + "\":"), std::string::npos) << nombre;
    }
    EXPECT_EQ(Valor(j, "Llamada_Seleccionada"), 0);
}

} // namespace
} // namespace brasalia
