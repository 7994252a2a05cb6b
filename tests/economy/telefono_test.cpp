#include "support.h"

#include "economy/telefono.h"

#include <gtest/gtest.h>

namespace brasalia::prueba {
namespace {

TEST(Telefono, DescolgarTomaElMensajeMasAntiguoYColgarQuitaElGlobo) {
    Juego j;
    Recibe_Llamada(j.p, 7);
    j.Segundos(1); // the welcome (350) is offered
    ASSERT_NE(j.p.Llamada_Entrante, 0);
    ASSERT_EQ(j.p.Mensaje_Actual, 350);

    j.Pulsa("C_Telefono");
    EXPECT_NE(j.p.Telefono_Descolgado, 0);
    EXPECT_EQ(j.p.Telefono_Sonando, 0);
    EXPECT_NE(j.p.Mostrar_Mensaje, 0);
    EXPECT_NE(j.p.Aviso_Descuelga, 0);
    EXPECT_EQ(j.p.Imagen_Telefono, Telefono_Levantado);
    EXPECT_EQ(j.p.Cola_Llamadas.cuenta, 1);
    EXPECT_EQ(j.p.Cola_Llamadas.numeros[0], 350);
    EXPECT_EQ(j.p.Cola_Llamadas.numeros[1], 7);

    // While the handset is lifted nothing else rings.
    j.Segundos(2);
    EXPECT_EQ(j.p.Telefono_Sonando, 0);

    j.Pulsa("C_Telefono");
    EXPECT_EQ(j.p.Telefono_Descolgado, 0);
    EXPECT_EQ(j.p.Llamada_Entrante, 0);
    EXPECT_EQ(j.p.Mostrar_Mensaje, 0);
    EXPECT_NE(j.p.Aviso_Cuelga, 0);
    EXPECT_EQ(j.p.Imagen_Telefono, Telefono_Colgado);

    // The next message rings within a second, and the next lift shows it.
    j.Segundos(1);
    EXPECT_NE(j.p.Telefono_Sonando, 0);
    EXPECT_EQ(j.p.Mensaje_Actual, 7);
    j.Pulsa("C_Telefono");
    EXPECT_EQ(j.p.Cola_Llamadas.cuenta, 0);
    EXPECT_EQ(j.p.Cola_Llamadas.numeros[0], 7);
}

TEST(Telefono, SinLlamadaEsperandoDescolgarNoMuestraMensaje) {
    Juego j;
    j.Pulsa("C_Telefono"); // the welcome has not been offered yet
    EXPECT_NE(j.p.Telefono_Descolgado, 0);
    EXPECT_EQ(j.p.Mostrar_Mensaje, 0);
    EXPECT_EQ(j.p.Cola_Llamadas.cuenta, 1);
}

TEST(Telefono, EnModoAyudaSoloMuestraLaImagen33) {
    Juego j;
    j.Pulsa("C_Ayuda");
    EXPECT_EQ(j.Pulsa("C_Telefono"), Resultado_Comando::Ayuda_Mostrada);
    EXPECT_EQ(j.plataforma.Ayudas, std::vector<int>{33});
    EXPECT_EQ(j.p.Telefono_Descolgado, 0);
}

TEST(Telefono, ColgarMientrasSeMarcaAbandonaLaLlamada) {
    Juego j;
    j.Pulsa("C_Telefono");
    j.p.Llamando = Verdadero;
    j.Pulsa("C_Telefono");
    EXPECT_EQ(j.p.Llamando, 0);
}

TEST(Telefono, UnaPartidaNuevaCuelgaYOlvidaTodoMenosLaSolicitudOida) {
    Juego j;
    j.Pulsa("C_Telefono");
    j.p.Llamando = Verdadero;
    j.p.Sirena_Valvulas = Verdadero;
    j.p.LDisparo_Visible = Verdadero;
    j.p.Aviso_Descarga_Fin = Verdadero;
    j.p.Respuesta_Pendiente = Verdadero;
    j.p.Solicitud_Pendiente = 4;
    j.p.Espera_Respuesta = 20;
    j.plataforma.Sonidos.clear();
    j.Pulsa("Empezar_0");
    EXPECT_EQ(j.p.Telefono_Descolgado, 0);
    EXPECT_EQ(j.p.Llamando, 0);
    EXPECT_EQ(j.p.Sirena_Valvulas, 0);
    EXPECT_EQ(j.p.LDisparo_Visible, 0);
    EXPECT_EQ(j.p.Aviso_Descarga_Fin, 0);
    EXPECT_EQ(j.p.Imagen_Telefono, Telefono_Colgado);
    EXPECT_EQ(j.p.Cola_Llamadas.cuenta, 0);
    EXPECT_FALSE(j.plataforma.Sonidos.empty()); // the sound was stopped
    EXPECT_EQ(j.p.Respuesta_Pendiente, Verdadero);
    EXPECT_EQ(j.p.Solicitud_Pendiente, 4);
    EXPECT_EQ(j.p.Espera_Respuesta, 20);
}

} // namespace
} // namespace brasalia::prueba
