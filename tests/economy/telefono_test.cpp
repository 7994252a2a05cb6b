#include "support.h"

#include "economy/telefono.h"
#include "juego/archivo.h"
#include "sim/guion.h"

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

// The store as the runner dumps it, with the one-shot sound requests of the handset
// left out: lifting and putting down ask for their clicks and nothing else.
std::string Estado_Sin_Avisos(Planta& p) {
    const int16_t descuelga = p.Aviso_Descuelga;
    const int16_t cuelga = p.Aviso_Cuelga;
    p.Aviso_Descuelga = Falso;
    p.Aviso_Cuelga = Falso;
    std::string estado = Estado_Json(p);
    p.Aviso_Descuelga = descuelga;
    p.Aviso_Cuelga = cuelga;
    return estado;
}

// Lifts the handset on a quiet telephone, so the list opens.
void Descuelga_Sin_Llamadas(Juego& j) {
    Vacia_Llamadas(j.p);
    ASSERT_EQ(j.Pulsa("C_Telefono"), Resultado_Comando::Ejecutado);
    ASSERT_NE(j.p.List_Llamadas_Visible, 0);
}

// Runs the sound timer's half seconds until the called party has answered.
void Espera_Contestacion(Juego& j) {
    for (int k = 0; k < 400 && j.p.Llamando != 0; ++k) {
        j.Segundos(0.5);
    }
    ASSERT_EQ(j.p.Llamando, Falso);
}

TEST(Telefono, DescolgarSinLlamadasAbreLaListaYColgarNoCambiaNadaMas) {
    Juego j;
    Vacia_Llamadas(j.p);
    const std::string antes = Estado_Sin_Avisos(j.p);
    j.Pulsa("C_Telefono");
    EXPECT_NE(j.p.List_Llamadas_Visible, 0);
    EXPECT_EQ(j.p.Mostrar_Mensaje, 0);
    j.Pulsa("C_Telefono");
    EXPECT_EQ(j.p.List_Llamadas_Visible, 0);
    EXPECT_NE(j.p.Aviso_Cuelga, 0);
    EXPECT_EQ(Estado_Sin_Avisos(j.p), antes);
}

TEST(Telefono, ConUnMensajeEsperandoDescolgarNoAbreLaLista) {
    Juego j;
    j.Segundos(1); // the welcome rings
    j.Pulsa("C_Telefono");
    EXPECT_NE(j.p.Mostrar_Mensaje, 0);
    EXPECT_EQ(j.p.List_Llamadas_Visible, 0);
    EXPECT_EQ(j.Pulsa("List_Llamadas", 0), Resultado_Comando::Rehusado);
    EXPECT_EQ(j.p.Llamando, 0);
}

TEST(Telefono, ElegirUnaSolicitudMarcaYCierraLaLista) {
    Juego j;
    Descuelga_Sin_Llamadas(j);
    EXPECT_EQ(j.Pulsa("List_Llamadas", 11), Resultado_Comando::Ejecutado);
    EXPECT_NE(j.p.Llamando, 0);
    EXPECT_EQ(j.p.List_Llamadas_Visible, 0);
    EXPECT_EQ(j.p.Llamada_Seleccionada, 11);
    EXPECT_GE(j.p.Tonos_Respuesta, 3);
    EXPECT_LE(j.p.Tonos_Respuesta, 8);
    // While dialling the list is closed: a second choice does nothing.
    const int16_t tonos = j.p.Tonos_Respuesta;
    EXPECT_EQ(j.Pulsa("List_Llamadas", 3), Resultado_Comando::Rehusado);
    EXPECT_EQ(j.p.Llamada_Seleccionada, 11);
    EXPECT_EQ(j.p.Tonos_Respuesta, tonos);
}

TEST(Telefono, LaListaNoSeEligeCerradaNiFueraDeSusElementos) {
    Juego j;
    Vacia_Llamadas(j.p);
    EXPECT_EQ(j.Pulsa("List_Llamadas", 0), Resultado_Comando::Rehusado); // handset down
    j.Pulsa("C_Telefono");
    for (const int16_t i : {int16_t{-1}, Numero_Solicitudes, int16_t{32767}}) {
        EXPECT_EQ(j.Pulsa("List_Llamadas", i), Resultado_Comando::Indice_Invalido) << i;
    }
    EXPECT_EQ(j.p.Llamando, 0);
    EXPECT_NE(j.p.List_Llamadas_Visible, 0);
    EXPECT_TRUE(j.plataforma.Ayudas.empty());
}

TEST(Telefono, LaSolicitudSeContestaYSeDecideDeQuinceAVeintinueveSegundosDespues) {
    Juego j;
    Descuelga_Sin_Llamadas(j);
    j.Pulsa("List_Llamadas", 11); // "AVISA PRECIO FUEL"
    Espera_Contestacion(j);
    EXPECT_EQ(j.p.Mensaje_Actual, Mensaje_Solicitud_Cursada);
    EXPECT_NE(j.p.Mostrar_Mensaje, 0);
    EXPECT_NE(j.p.Respuesta_Pendiente, 0);
    EXPECT_EQ(j.p.Solicitud_Pendiente, 11);
    j.Pulsa("C_Telefono"); // may hang up at once
    int medios = 0;
    while (j.p.Respuesta_Pendiente != 0 && medios < 200) {
        j.Segundos(0.5);
        ++medios;
    }
    EXPECT_GE(medios, 29);
    EXPECT_LE(medios, 58);
    EXPECT_EQ(j.p.Avisos_Precio[Art_Fuel], Verdadero);
    ASSERT_EQ(j.p.Cola_Llamadas.cuenta, 1);
    EXPECT_EQ(j.p.Cola_Llamadas.numeros[1], 300);
    j.Segundos(60);
    EXPECT_EQ(j.p.Cola_Llamadas.numeros[1], 300) << "decided once";
}

TEST(Telefono, UnaSegundaSolicitudSustituyeALaPrimera) {
    Juego j;
    Descuelga_Sin_Llamadas(j);
    j.Pulsa("List_Llamadas", 10); // coal alert
    Espera_Contestacion(j);
    j.Pulsa("C_Telefono");
    j.Pulsa("C_Telefono");
    ASSERT_NE(j.p.List_Llamadas_Visible, 0);
    j.Pulsa("List_Llamadas", 24); // leave regulation, uncoupled: refused with 3
    j.p.Tonos_Respuesta = 0;      // answered at the next ring, while the first still waits
    Espera_Contestacion(j);
    EXPECT_EQ(j.p.Mensaje_Actual, Mensaje_Solicitud_Sustituida);
    EXPECT_EQ(j.p.Solicitud_Pendiente, 24);
    j.Pulsa("C_Telefono");
    j.Segundos(60);
    EXPECT_EQ(j.p.Avisos_Precio[Art_Carbon], Falso);
    ASSERT_EQ(j.p.Cola_Llamadas.cuenta, 1);
    EXPECT_EQ(j.p.Cola_Llamadas.numeros[1], 3);
}

TEST(Telefono, MarcarRetieneLaDecisionPendiente) {
    Juego j;
    Descuelga_Sin_Llamadas(j);
    j.Pulsa("List_Llamadas", 10);
    Espera_Contestacion(j);
    j.Pulsa("C_Telefono");
    j.Pulsa("C_Telefono");
    j.Pulsa("List_Llamadas", 11);
    j.p.Tonos_Respuesta = 200; // a long ring-back: the first wait runs out meanwhile
    j.Segundos(40);
    EXPECT_EQ(j.p.Espera_Respuesta, 0);
    EXPECT_NE(j.p.Respuesta_Pendiente, 0) << "held while dialling";
    EXPECT_EQ(j.p.Avisos_Precio[Art_Carbon], Falso);
    // Hanging up abandons the second call; the first request is decided at once.
    j.Pulsa("C_Telefono");
    j.Segundos(0.5);
    EXPECT_EQ(j.p.Respuesta_Pendiente, 0);
    EXPECT_EQ(j.p.Avisos_Precio[Art_Carbon], Verdadero);
    EXPECT_EQ(j.p.Avisos_Precio[Art_Fuel], Falso);
}

TEST(Telefono, ColgarDuranteLosTonosPierdeLaLlamada) {
    Juego j;
    Descuelga_Sin_Llamadas(j);
    j.Pulsa("List_Llamadas", 11);
    j.Segundos(2);
    ASSERT_NE(j.p.Llamando, 0);
    j.Pulsa("C_Telefono");
    j.Segundos(60);
    EXPECT_EQ(j.p.Respuesta_Pendiente, 0);
    EXPECT_EQ(j.p.Avisos_Precio[Art_Fuel], Falso);
    EXPECT_EQ(j.p.Cola_Llamadas.cuenta, 0);
}

TEST(Telefono, UnaSolicitudOidaSeDecideEnPausa) {
    Juego j;
    Descuelga_Sin_Llamadas(j);
    j.Pulsa("List_Llamadas", 11);
    Espera_Contestacion(j);
    j.Pulsa("C_Telefono");
    j.Pulsa("Menu_para");
    ASSERT_EQ(j.p.Transcurrir_Activo, 0);
    const int16_t segundos = j.p.Reloj.segundos;
    j.Segundos(30);
    EXPECT_EQ(j.p.Reloj.segundos, segundos) << "the clock stood still";
    EXPECT_EQ(j.p.Avisos_Precio[Art_Fuel], Verdadero);
    EXPECT_EQ(j.p.Cola_Llamadas.cuenta, 1);
}

TEST(Telefono, LaListaAbiertaActuaTambienEnModoAyuda) {
    Juego j;
    Descuelga_Sin_Llamadas(j);
    j.Pulsa("C_Ayuda");
    EXPECT_EQ(j.Pulsa("List_Llamadas", 2), Resultado_Comando::Ejecutado);
    EXPECT_TRUE(j.plataforma.Ayudas.empty());
    EXPECT_NE(j.p.Llamando, 0);
}

// A new game, a loaded game and a loaded trip record forget the telephone, a request heard before
// included: it must never be carried out in the game that follows.
class Reinicio : public testing::TestWithParam<const char*> {};

TEST_P(Reinicio, ColgadoSinLlamadasYSinSolicitudPendiente) {
    Juego j;
    const std::string partida = j.plataforma.Carpeta + "/telefono_reinicio.dat";
    ASSERT_FALSE(Guarda_Partida(j.p, partida).has_value());
    Descuelga_Sin_Llamadas(j);
    j.Pulsa("List_Llamadas", 21); // "ENFRIAR CALDERA", heard and waiting
    Espera_Contestacion(j);
    j.Pulsa("C_Telefono");
    j.Pulsa("C_Telefono");
    j.Pulsa("List_Llamadas", 2); // a coal order being dialled
    j.p.Sirena_Valvulas = Verdadero;
    j.p.LDisparo_Visible = Verdadero;
    j.p.Aviso_Descarga_Fin = Verdadero;
    Recibe_Llamada(j.p, 7);
    j.plataforma.Sonidos.clear();
    if (std::string(GetParam()) == "carga") {
        ASSERT_FALSE(Carga_Partida(j.p, j.plataforma, partida).has_value());
    } else if (std::string(GetParam()) == "disparo") {
        // A trip record has the saved game's layout.
        ASSERT_FALSE(Analiza_Disparo(j.p, j.plataforma, partida).has_value());
    } else {
        j.Pulsa(GetParam());
    }
    EXPECT_FALSE(j.plataforma.Sonidos.empty()); // the sound was stopped
    for (const int16_t v :
         {j.p.Telefono_Descolgado, j.p.List_Llamadas_Visible, j.p.Llamando, j.p.Tonos_Respuesta,
          j.p.Respuesta_Pendiente, j.p.Espera_Respuesta, j.p.Sirena_Valvulas, j.p.LDisparo_Visible,
          j.p.Aviso_Descarga_Fin, j.p.Cola_Llamadas.cuenta}) {
        EXPECT_EQ(v, 0);
    }
    EXPECT_EQ(j.p.Imagen_Telefono, Telefono_Colgado);
    // Nothing heard before is answered in the new game.
    j.Segundos(60);
    for (int i = 1; i <= j.p.Cola_Llamadas.cuenta; ++i) {
        const int16_t n = j.p.Cola_Llamadas.numeros[static_cast<size_t>(i)];
        EXPECT_TRUE(n < 39 || n > 48) << n;
    }
    EXPECT_EQ(j.p.Pedido_Carbon, Falso);
}

INSTANTIATE_TEST_SUITE_P(Telefono, Reinicio,
                         testing::Values("Empezar_0", "Empezar_1", "carga", "disparo"));

} // namespace
} // namespace brasalia::prueba
