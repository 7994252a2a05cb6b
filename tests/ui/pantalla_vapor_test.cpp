/*
 * Tests for the steam screen. Each test sets fields of the fixture's store `j.p`, then either
 * calls `Refresca` and reads pixels of the kept picture `Lienzo()`, or checks a button's
 * background through `Fondo`. The places come from the layout's `S(...)` sites, so the tests
 * follow the layout when it moves. A value only shows on the picture after a `Refresca` that
 * follows the change.
 */
#include "ayudas_ui.h"
#include "juego/comandos.h"
#include "ui/kit/boton_equipo.h"
#include "ui/kit/mimico.h"
#include "ui/pantallas/vapor/disposicion_vapor.h"
#include "ui/pantallas/vapor/pantalla_vapor.h"

#include <gtest/gtest.h>

namespace brasalia::prueba {
namespace {

using ui::Boton_Equipo;
using ui::vapor::S;

// Colour of the high-pressure by-pass line; its test counts pixels of exactly this value.
const QColor Naranja = Rgb(255, 128, 0);

class PantallaVapor : public Prueba_Pantalla<ui::Pantalla_Vapor, 4321> {};

TEST_F(PantallaVapor, ElNivelDeUnCalentadorLlenaSesentaPixelesAlCien) {
    j.p.Variables[var::Nivel_Calentador_Ap_2].Valor = 50;
    pantalla.Refresca();
    const QRect vaso = S("Calentador").Caja(4);
    // Two pixels in from the left edge, so the sample falls inside the vessel rather than on its
    // outline.
    const int x = vaso.left() + 2;
    // At level 50 the blue covers exactly 30 rows: rows bottom down to bottom − 29 are blue and
    // the row at bottom − 30 is not. A level of 100 would therefore fill 60 rows.
    EXPECT_EQ(pantalla.Lienzo().pixelColor(x, vaso.bottom() - 29), Rgb(0, 0, 255));
    EXPECT_NE(pantalla.Lienzo().pixelColor(x, vaso.bottom() - 30), Rgb(0, 0, 255));
}

TEST_F(PantallaVapor, LaPresionDelHidrogenoSeVeNegraEnSuBandaYRojaFuera) {
    const QRect placa = S("Presion_H2").Caja();
    for (const float presion : {3.0f, 4.5f}) {
        j.p.Variables[var::Presion_Hidrogeno_Alternador].Valor = presion;
        pantalla.Refresca();
        // 4.5 itself already counts as out of the band, so 3.0 must print black and 4.5 red.
        const bool en_banda = presion < 4.5f;
        // More than 10 pixels means printed figures, not a stray edge pixel of that colour.
        EXPECT_EQ(Cuenta_Color(pantalla.Lienzo(), placa, Rgb(0, 0, 0)) > 10, en_banda) << presion;
        EXPECT_EQ(Cuenta_Color(pantalla.Lienzo(), placa, Rgb(255, 0, 0)) > 10, !en_banda)
            << presion;
    }
}

TEST_F(PantallaVapor, ElDrenajeYElHidrogenoTomanElColorDeSuRegulador) {
    j.p.Parpadeo = Verdadero;
    j.p.Drenajes_Calentadores[3].Automatico = Verdadero;
    j.p.Drenajes_Calentadores[3].Averiado = Verdadero;
    // Heater drain 3 drives button `V_Drena_AP` index 1. Automatic and faulty gives magenta; once
    // the fault clears, automatic with the blink on gives yellow.
    EXPECT_EQ(Fondo("V_Drena_AP", 1), Rgb(255, 0, 255));
    j.p.Drenajes_Calentadores[3].Averiado = Falso;
    EXPECT_EQ(Fondo("V_Drena_AP", 1), Rgb(255, 255, 0));
    j.p.Ctr_Temp_H2.Automatico = Falso;
    EXPECT_EQ(Fondo("C_Temp_H2"), Rgb(0, 255, 255));
}

TEST_F(PantallaVapor, LosBotonesDelArranqueSeVenSoloCuandoLaTurbinaLosAdmite) {
    // A cold game, checked after a tenth of a second, shows none of the start-up buttons. The
    // other half of the test uses the fixture's game `j`, not this one.
    Juego frio(0, 9);
    Ejecutor_Prueba orden(frio);
    ui::Pantalla_Vapor vista(frio.p, orden);
    frio.Segundos(0.1);
    vista.Refresca();
    for (const char* nombre : {"C_Vap_AP", "C_Vap_MP", "C_Acoplar"}) {
        EXPECT_TRUE(vista.Boton(nombre)->isHidden()) << nombre;
    }
    EXPECT_TRUE(vista.Boton("C_Cal_BP_VAP", 2)->isHidden());
    // Ready to couple: the coupling button shows, yellow and green with the blink.
    j.p.Carga_Acoplamiento = 12.5f;
    // The load is set first so that the check run here finds the game ready to couple.
    Prueba_Acoplamiento(j.p);
    j.p.Parpadeo = Verdadero;
    EXPECT_EQ(Fondo("C_Acoplar"), Rgb(255, 255, 0));
    EXPECT_FALSE(pantalla.Boton("C_Acoplar")->isHidden());
    j.p.Parpadeo = Falso;
    EXPECT_EQ(Fondo("C_Acoplar"), Rgb(0, 255, 0));
}

TEST_F(PantallaVapor, ElByPassDeAltaSeVeMientrasNoHayVaporEnElCuerpoDeAlta) {
    const QPoint desde = S("ByPass_AP_Desde").Punto();
    const QPoint hasta = S("ByPass_AP_Hasta").Punto();
    // A 3-pixel-wide strip centred on the line, trimmed by 10 pixels at each end to keep clear of
    // the joints. For example, ends at y = 100 and y = 200 give rows 110 to 189, a height of 80.
    const QRect tramo(desde.x() - 1, desde.y() + 10, 3, hasta.y() - desde.y() - 20);
    pantalla.Refresca();
    EXPECT_EQ(Cuenta_Color(pantalla.Lienzo(), tramo, Naranja), 0);
    j.p.Vapor_AP = Falso;
    pantalla.Refresca();
    // More orange pixels than rows means the line runs through the whole strip, not just across
    // one row.
    EXPECT_GT(Cuenta_Color(pantalla.Lienzo(), tramo, Naranja), tramo.height());
}

TEST_F(PantallaVapor, LaCuentaDelAcoplamientoSeImprimeEnAmarilloMientrasEstaListo) {
    const QRect caja(S("Cuenta_Acoplar").Punto(), QSize(90, 12));
    pantalla.Refresca();
    EXPECT_EQ(Cuenta_Color(pantalla.Lienzo(), caja, Rgb(255, 255, 0)), 0);
    j.p.Listo_Acoplar = Verdadero;
    pantalla.Refresca();
    // More than 20 yellow pixels means the count's text is printed, not a stray pixel.
    EXPECT_GT(Cuenta_Color(pantalla.Lienzo(), caja, Rgb(255, 255, 0)), 20);
}

TEST_F(PantallaVapor, NingunBotonPisaAOtroNiSaleDeLaPantallaYTodosEstanEnLaTabla) {
    const auto botones = pantalla.findChildren<Boton_Equipo*>();
    // 4 + 2 + 5 + 4 + 1 = 16 buttons in all.
    ASSERT_EQ(botones.size(), 4 + 2 + 5 + 4 + 1);
    const QRect entera(0, 0, ui::vapor::Ancho, ui::vapor::Alto);
    for (qsizetype a = 0; a < botones.size(); ++a) {
        const Boton_Equipo* b = botones[a];
        EXPECT_TRUE(entera.contains(b->geometry())) << b->Nombre() << b->Indice();
        std::string error;
        EXPECT_NE(Tabla_Comandos::Juego().Busca(b->Nombre(), &error), nullptr) << error;
        // Starting at `a + 1` tests each pair of buttons once and never a button against itself.
        for (qsizetype c = a + 1; c < botones.size(); ++c) {
            EXPECT_FALSE(b->geometry().intersects(botones[c]->geometry()))
                << b->Nombre() << b->Indice() << " / " << botones[c]->Nombre()
                << botones[c]->Indice();
        }
    }
}

} // namespace
} // namespace brasalia::prueba
