/*
 * Drives the screen-selection command: each of the 14 screens sets the current screen and its own
 * alarm page, and index 14 is refused. Choosing the same screen again restores its page after
 * paging, in pause the change acknowledges the new page's alarms, and help mode does not block it.
 */
#include "support.h"

#include "juego/pantallas.h"

#include <gtest/gtest.h>

namespace brasalia::prueba {
namespace {

TEST(Pantallas, CadaPantallaLlevaLaPaginaDeSusAlarmas) {
    // Screens 11 to 13 share alarm page 33.
    const int16_t paginas[14] = {1, 5, 9, 12, 16, 19, 22, 24, 27, 28, 32, 33, 33, 33};
    Juego j;
    for (int16_t n = 0; n < 14; ++n) {
        EXPECT_EQ(j.Pulsa("Op_Pantallas", n), Resultado_Comando::Ejecutado);
        EXPECT_EQ(j.p.Pantalla_Actual, n);
        EXPECT_EQ(j.p.Pagina_Alarmas, paginas[n]);
    }
    EXPECT_EQ(j.Pulsa("Op_Pantallas", 14), Resultado_Comando::Indice_Invalido);
}

TEST(Pantallas, ElegirLaMismaPantallaDevuelveSuPaginaTrasPaginar) {
    Juego j;
    j.Pulsa("Op_Pantallas", 2);
    Clic c;
    c.X = 200;
    // On screen 2 this paging click moves the alarm page from 9 to 24.
    Ejecuta_Comando(j.p, j.plataforma, "P_Alam_Gene", c);
    EXPECT_EQ(j.p.Pagina_Alarmas, 24);
    j.Pulsa("Op_Pantallas", 2);
    EXPECT_EQ(j.p.Pagina_Alarmas, 9);
}

TEST(Pantallas, EnPausaElCambioReconoceLasAlarmasDeLaNuevaPagina) {
    Juego j;
    j.Pulsa("Menu_para");
    j.Pulsa("C_Enterado");
    ASSERT_NE(j.p.Enterado_Pedido, 0);
    j.Pulsa("Op_Pantallas", 1); // the annunciator refresh runs at once
    EXPECT_EQ(j.p.Enterado_Pedido, 0);
}

TEST(Pantallas, LosBotonesDePantallaActuanTambienEnModoAyuda) {
    Juego j;
    j.Pulsa("C_Ayuda");
    EXPECT_EQ(j.Pulsa("Op_Pantallas", 5), Resultado_Comando::Ejecutado);
    EXPECT_EQ(j.p.Pantalla_Actual, 5);
}

} // namespace
} // namespace brasalia::prueba
