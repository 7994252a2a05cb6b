// The telephone through brasalia-sim: a fuel-oil order from the request list, its
// truck unloaded into the tank at the order's price, and a load change asked of the
// grid while coupled.

#include "escenario.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace brasalia {
namespace {

// Runs a scenario to `tiempo`; actions still ahead are reported and not an error.
Resultado Escenario(const std::string& guion, const std::string& tiempo) {
    Resultado r = brasalia::Escenario(guion, tiempo, 1, 11);
    EXPECT_EQ(r.estado, 0) << r.errores;
    return r;
}

TEST(EscenariosTelefono, PedidoDeFuelPorTelefonoYDescarga) {
    const Resultado inicio = Escenario("telefono_pedido_fuel.txt", "0");
    const Resultado pedido = Escenario("telefono_pedido_fuel.txt", "0:00:59");
    const Resultado descargado = Escenario("telefono_pedido_fuel.txt", "0:10:40");

    // Decided within the minute: the supplier's acceptance, a full truck waiting to
    // set off, and the price of the moment fixed.
    EXPECT_EQ(pedido.Lista("cola_llamadas"), std::vector<int>{40});
    EXPECT_EQ(pedido.Numero("Respuesta_Pendiente"), 0);
    EXPECT_EQ(pedido.Numero("Telefono_Descolgado"), 0);
    EXPECT_EQ(pedido.Numero("Camion_Fuel"), -1);
    EXPECT_EQ(pedido.Numero("Carga_Camion_Fuel"), 100);
    EXPECT_GT(pedido.Numero("Espera_Camion_Fuel"), 0);
    EXPECT_EQ(pedido.Numero("Tanque_Fuel"), 20);
    const double precio = pedido.Numero("Precio_Pedido_Fuel");

    // Unloaded at 10:00: 250 ticks of 0.04001 % each, paid at the order's price even
    // though the market has moved since.
    EXPECT_NEAR(descargado.Numero("Tanque_Fuel"), 20 + 250 * 0.04001, 0.01);
    EXPECT_EQ(descargado.Numero("Precio_Pedido_Fuel"), precio);
    EXPECT_NE(descargado.Numero("Precio_Fuel"), precio);
    EXPECT_DOUBLE_EQ(descargado.Numero("Gasto_Fuel") - inicio.Numero("Gasto_Fuel"), precio);
}

TEST(EscenariosTelefono, CambioDeCargaPedidoAcoplado) {
    const Resultado j = Escenario("telefono_cambio_carga.txt", "0:00:59");
    EXPECT_EQ(j.json.at("acoplado"), true);
    EXPECT_EQ(j.Lista("cola_llamadas"), std::vector<int>{1});
    EXPECT_EQ(j.Numero("Solicitud_Pendiente"), 22);
    // The grid drew a new demand 12 s after the decision, long before the 40 minutes
    // of its own period, and the demanded power is on its way to it.
    EXPECT_NE(j.Numero("Demanda_Objetivo"), 45);
    EXPECT_GT(j.Numero("Cuenta_Demanda"), 23700); // about 23420 without the request
}

TEST(EscenariosTelefono, ElVolcadoLlevaElEstadoDelTelefono) {
    const Resultado j = Escenario("telefono_pedido_fuel.txt", "0:00:20");
    for (const char* nombre :
         {"Telefono_Descolgado", "Telefono_Sonando", "Llamando", "Tonos_Respuesta",
          "Respuesta_Pendiente", "Solicitud_Pendiente", "Espera_Respuesta", "Llamada_Seleccionada",
          "List_Llamadas_Visible", "Imagen_Telefono", "Suministro_Permitido", "Espera_Suministro",
          "Avisos_Precio", "Despido_Escuchado"}) {
        EXPECT_TRUE(j.json.at("estado").contains(nombre)) << nombre;
    }
    EXPECT_EQ(j.Numero("Llamada_Seleccionada"), 0);
}

} // namespace
} // namespace brasalia
