/*
 * Tests of the small view shown on each screen, of the CRota button that rotates, freezes and
 * releases it, and of the smoke line above the stack. Rotar_Mini and Mini_Fija hold the button
 * state and Cuenta_Mini the rotation count; Mini_Pantalla_Elegida derives the view from screen,
 * count and freeze, with 10 meaning the stack, which Mini_Actual stores as 0. The smoke tests seed
 * the plant's generator and replay the same draws on a separate Aleatorio to check Mover_Humo
 * point by point, and Gris_Humo turns pressure and dust into a grey level.
 */
#include "support.h"

#include "base/numerico.h"
#include "juego/mini_pantallas.h"

#include <gtest/gtest.h>

namespace brasalia::prueba {
namespace {

// One row of the button table: rotate and freeze flags before the click, the mouse button, the
// flags after it, and the picture expected on CRota.
struct Caso_Rota {
    int16_t rotar, fija;
    Boton boton;
    int16_t rotar_despues, fija_despues;
    Imagen_Rota imagen;
};

TEST(Mini_Pantallas, ElBotonRotaGiraFijaYSuelta) {
    // A left click on an unfrozen view toggles rotation, while a right click freezes and always
    // stops rotation.
    const Caso_Rota casos[] = {
        {Falso, Falso, Boton::Izquierdo, Verdadero, Falso, Imagen_Rota::Rotando},
        {Verdadero, Falso, Boton::Izquierdo, Falso, Falso, Imagen_Rota::Parada},
        {Verdadero, Falso, Boton::Derecho, Falso, Verdadero, Imagen_Rota::Fija},
        {Falso, Falso, Boton::Derecho, Falso, Verdadero, Imagen_Rota::Fija},
        // A left click on a frozen view clears both, whatever rotation was on.
        {Falso, Verdadero, Boton::Izquierdo, Falso, Falso, Imagen_Rota::Parada},
        {Verdadero, Verdadero, Boton::Izquierdo, Falso, Falso, Imagen_Rota::Parada},
    };
    for (const auto& c : casos) {
        Juego j;
        j.p.Rotar_Mini = c.rotar;
        j.p.Mini_Fija = c.fija;
        // The count starts at 6 so that a reset to 0 can be seen.
        j.p.Cuenta_Mini = 6;
        EXPECT_EQ(j.Pulsa("CRota", 0, c.boton), Resultado_Comando::Ejecutado);
        EXPECT_EQ(j.p.Rotar_Mini, c.rotar_despues);
        EXPECT_EQ(j.p.Mini_Fija, c.fija_despues);
        EXPECT_EQ(Imagen_CRota(j.p), c.imagen);
        // Only inverting the rotation restarts the count.
        const bool invierte = c.boton == Boton::Izquierdo && c.fija == 0;
        EXPECT_EQ(j.p.Cuenta_Mini, invierte ? 0 : 6);
    }
}

TEST(Mini_Pantallas, ElBotonRotaNoTieneAyudaYArrancaParado) {
    Juego j;
    EXPECT_EQ(Imagen_CRota(j.p), Imagen_Rota::Parada);
    j.Pulsa("C_Ayuda");
    // Help mode does not intercept CRota: it acts and no help picture is queued.
    EXPECT_EQ(j.Pulsa("CRota"), Resultado_Comando::Ejecutado);
    EXPECT_NE(j.p.Rotar_Mini, 0);
    EXPECT_TRUE(j.plataforma.Ayudas.empty());
    // A new game puts the button back on its first picture.
    j.Pulsa("CRota", 0, Boton::Derecho);
    // Empezar_0 after a freeze puts the button back on its stopped picture.
    j.Pulsa("Empezar_0");
    EXPECT_EQ(Imagen_CRota(j.p), Imagen_Rota::Parada);
}

TEST(Mini_Pantallas, SinRotarCadaPantallaMuestraSuVistaFija) {
    // Screens 5, 6 and 7 show the stack.
    const int16_t vistas[14] = {0, 1, 2, 3, 4, 10, 10, 10, 5, 6, 3, 7, 8, 9};
    Juego j;
    for (int16_t s = 0; s < 14; ++s) {
        j.Pulsa("Op_Pantallas", s);
        j.Segundos(0.1);
        EXPECT_EQ(Mini_Pantalla_Elegida(j.p), vistas[s]) << "screen " << s;
        EXPECT_EQ(j.p.Mini_Actual, vistas[s] % 10) << "the stack is kept as 0";
    }
}

TEST(Mini_Pantallas, RotandoLasDiezVistasPasanEnVeinteSegundos) {
    Juego j;
    j.Pulsa("Op_Pantallas", 6);
    j.Pulsa("CRota");
    // The count moves on even seconds: at 2 s it is 1, at 20 s back to 0.
    const struct {
        double segundos;
        int16_t vista;
    } pasos[] = {{1.5, 1}, {2.5, 2}, {10.5, 6}, {18.5, 0}, {20.5, 1}};
    double hecho = 0;
    for (const auto& paso : pasos) {
        j.Segundos(paso.segundos - hecho);
        hecho = paso.segundos;
        EXPECT_EQ(j.p.Mini_Actual, paso.vista) << "at " << paso.segundos << " s";
    }
    // Screen 13 runs nine views ahead of screen 0.
    j.Pulsa("Op_Pantallas", 13);
    j.Segundos(0.1);
    // Screen 13 adds 9 to the count modulo 10.
    EXPECT_EQ(j.p.Mini_Actual, (j.p.Cuenta_Mini + 9) % 10);
}

TEST(Mini_Pantallas, FijarGuardaLaVistaEnTodasLasPantallas) {
    Juego j;
    j.Pulsa("Op_Pantallas", 9);
    j.Segundos(0.1);
    ASSERT_EQ(j.p.Mini_Actual, 6);
    // The view is frozen on 6 from screen 9; each later screen waits 2.1 s, past a count step, and
    // must still show 6.
    j.Pulsa("CRota", 0, Boton::Derecho);
    for (int16_t s : {0, 13, 5}) {
        j.Pulsa("Op_Pantallas", s);
        j.Segundos(2.1);
        EXPECT_EQ(Mini_Pantalla_Elegida(j.p), 6) << "screen " << s;
    }
    // A left click on the frozen view releases it, and screen 5 returns to the stack, view 10.
    j.Pulsa("CRota");
    j.Segundos(0.1);
    EXPECT_EQ(Mini_Pantalla_Elegida(j.p), 10) << "screen 5 watches the stack again";
}

TEST(Mini_Pantallas, FijarSobreLaChimeneaGuardaLaVistaCero) {
    // The stack is recorded as view 0, so freezing it keeps view 0.
    Juego j;
    j.Pulsa("Op_Pantallas", 7);
    j.Segundos(0.1);
    ASSERT_EQ(Mini_Pantalla_Elegida(j.p), 10);
    j.Pulsa("CRota", 0, Boton::Derecho);
    j.Segundos(0.1);
    // Freezing while the stack shows keeps view 0, not 10.
    EXPECT_EQ(Mini_Pantalla_Elegida(j.p), 0);
}

TEST(Mini_Pantallas, EnPausaElCambioDePantallaEligeLaVistaEnseguida) {
    Juego j;
    j.Pulsa("Menu_para");
    j.Pulsa("Op_Pantallas", 12);
    // While paused, no tick runs, yet screen 12 gives view 8 straight away.
    EXPECT_EQ(j.p.Mini_Actual, 8);
}

TEST(Mini_Pantallas, ValoresCargadosFueraDeRangoNoSalenDeLasVistas) {
    Juego j;
    // A screen of 40 with a count of -3 gives view 7, and a frozen Mini_Actual of 23 gives view 3;
    // neither leaves the ten views.
    j.p.Pantalla_Actual = 40;
    j.p.Cuenta_Mini = -3;
    EXPECT_EQ(Mini_Pantalla_Elegida(j.p), 7);
    j.p.Mini_Fija = Verdadero;
    j.p.Mini_Actual = 23;
    EXPECT_EQ(Mini_Pantalla_Elegida(j.p), 3);
}

TEST(Mini_Pantallas, ElHumoSubeALaDerechaHastaElBordeCadaDosLlamadas) {
    auto planta = std::make_unique<Planta>();
    Planta& p = *planta;
    // The same seed, 77, is given to the replay generator below, so both draw the same numbers.
    p.Azar.Siembra(77);
    Mover_Humo(p);
    const auto x = p.Humo_X;
    const auto y = p.Humo_Y;
    // The first point is fixed at (10, 68); each later point moves right by 12 to 23 and up by 9
    // to 17, and the last y sits on the edge at 0.
    EXPECT_EQ(x[0], 10);
    EXPECT_EQ(y[0], 68);
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_GE(x[i] - x[i - 1], 12);
        EXPECT_LE(x[i] - x[i - 1], 23);
        if (i < 4) {
            EXPECT_GE(y[i - 1] - y[i], 9);
            EXPECT_LE(y[i - 1] - y[i], 17);
        }
    }
    EXPECT_EQ(y[4], 0);

    // The same draws, in the same order: right then up for each point.
    Aleatorio azar;
    azar.Siembra(77);
    int16_t xe = 10, ye = 68;
    for (size_t i = 1; i < 5; ++i) {
        // Each point draws x first, 12 + Int(Rnd × 12), then y, 9 + Int(Rnd × 9); the fifth
        // point's y is not compared because it is pinned at 0.
        xe = static_cast<int16_t>(xe + 12 +
                                  static_cast<int>(static_cast<double>(azar.Rnd()) * 12.0));
        ye = static_cast<int16_t>(ye - 9 - static_cast<int>(static_cast<double>(azar.Rnd()) * 9.0));
        EXPECT_EQ(p.Humo_X[i], xe);
        if (i < 4) {
            EXPECT_EQ(p.Humo_Y[i], ye);
        }
    }

    // The next call leaves the line as it is and draws nothing.
    const float siguiente = Aleatorio(azar).Rnd();
    Mover_Humo(p);
    EXPECT_EQ(p.Humo_X, x);
    EXPECT_EQ(p.Humo_Y, y);
    EXPECT_EQ(p.Rnd(), siguiente);
}

TEST(Mini_Pantallas, ElHumoSeRenuevaCadaDosTicks) {
    Juego j;
    j.Segundos(0.1);
    const auto primera = j.p.Humo_X;
    j.Segundos(0.1);
    // Two ticks at 0.1 s leave the first line unchanged, so the line is renewed every other tick.
    EXPECT_EQ(j.p.Humo_X, primera);
    j.Segundos(0.2);
    int cambios = 0;
    auto antes = j.p.Humo_X;
    for (int t = 0; t < 10; ++t) {
        j.Segundos(0.2);
        cambios += j.p.Humo_X != antes ? 1 : 0;
        antes = j.p.Humo_X;
    }
    // Over ten steps of 0.2 s, at least eight must show a new line.
    EXPECT_GE(cambios, 8) << "a new random line every 200 ms";
}

TEST(Mini_Pantallas, ElGrisDelHumoCreceConLaPresionYElPolvo) {
    const struct {
        float presion, polvo;
        int16_t gris;
    } casos[] = {
        {1.0f, 0, 32},                         // e = -10: Int(-4.44) = -5
        {11.11f, 0, 37},                       // e = 0
        {50.0f, 0, 54},                        // e = 39: Int(17.33) + 37
        {83.11f, 0, 69},                       // e = 72
        {200.0f, 0, 69},                       // e limited to 72
        {50.0f, 1.5f, 96}, {50.0f, 5.0f, 153}, // limited to 153
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Gris_Humo(c.presion, c.polvo), c.gris) << c.presion << " " << c.polvo;
    }
}

} // namespace
} // namespace brasalia::prueba
