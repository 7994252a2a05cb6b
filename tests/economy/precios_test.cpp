// The price market: levels walking on trends, alerts, the prices of each level, the
// auxiliaries' rates and the energy sale with its meters.

#include "cola_prueba.h"
#include "support.h"

#include "economy/precios.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace brasalia::prueba {
namespace {

using prueba::Veces_En_Cola;

// Freezes the market: every trend 0, so only what a test sets moves.
void Sin_Tendencias(Planta& p) {
    // Articles are numbered from 1 to `Numero_Articulos`, so index 0 is never set.
    for (int i = 1; i <= Numero_Articulos; ++i) {
        Tendencia_Precio(p, i) = 0;
    }
}

// Levels run from 1 to 11. Each price update moves a level by its trend, so five updates take coal
// from 6 to 11, where it stays.
TEST(Precios, UnaTendenciaAlAlzaDesdeSeisLlegaAOnceEn150sYSeQuedaAhi) {
    Juego j;
    Sin_Tendencias(j.p);
    Nivel_Precio(j.p, Art_Carbon) = 6;
    Tendencia_Precio(j.p, Art_Carbon) = 1;
    for (int k = 0; k < 5; ++k) { // one update every 30 s
        Marcar_Precios(j.p);
    }
    EXPECT_EQ(Nivel_Precio(j.p, Art_Carbon), 11);
    // Level 11 is coal's maximum price of 24.
    EXPECT_DOUBLE_EQ(j.p.Precio_Carbon, 24);
    Marcar_Precios(j.p);
    EXPECT_EQ(Nivel_Precio(j.p, Art_Carbon), 11);
    const auto& h = j.p.Historial_Precios[Art_Carbon];
    // The history gains one entry per update: the starting 6, the climb to 11, then 11 held.
    EXPECT_EQ(std::vector<int16_t>(h.end() - 7, h.end()),
              (std::vector<int16_t>{6, 7, 8, 9, 10, 11, 11}));
}

TEST(Precios, ElRepasoDeTendenciasNuncaDejaSubirEnOnceNiBajarEnUno) {
    // The trend review is random, so 60 seeds are tried. Whatever it picks, a trend pushing past a
    // limit (rising at 11 or falling at 1) must be replaced.
    for (uint64_t semilla = 1; semilla <= 60; ++semilla) {
        Juego j(0, semilla);
        for (int i = 1; i <= Numero_Articulos; ++i) {
            Nivel_Precio(j.p, i) = i % 2 == 0 ? 11 : 1;
            Tendencia_Precio(j.p, i) = i % 2 == 0 ? 1 : -1;
        }
        Marcar_Tendencias(j.p);
        for (int i = 1; i <= Numero_Articulos; ++i) {
            EXPECT_NE(Tendencia_Precio(j.p, i), i % 2 == 0 ? 1 : -1) << semilla << " " << i;
        }
    }
}

TEST(Precios, LosPreciosSeMarcanEnLosSegundosUnoYTreintaYUnoYLasTendenciasEnMinutosPares) {
    Juego j;
    j.Segundos(1); // the first update of the game
    Sin_Tendencias(j.p);
    for (int i = 1; i <= Numero_Articulos; ++i) {
        Nivel_Precio(j.p, i) = 11;
        Tendencia_Precio(j.p, i) = 1; // held at 11 by the updates, cleared by a trend review
    }
    Nivel_Precio(j.p, Art_Fuel) = 2;
    std::vector<int> cambios;
    int16_t antes = 2;
    for (int s = 2; s < 120; ++s) {
        j.Segundos(1);
        if (Nivel_Precio(j.p, Art_Fuel) != antes) {
            // This is elapsed game time in seconds, built from minutes and seconds.
            cambios.push_back(j.p.Reloj.segundos + 60 * j.p.Reloj.minutos);
            antes = Nivel_Precio(j.p, Art_Fuel);
        }
        // No review before minute 2: the trends at 11 are still rising.
        ASSERT_EQ(Tendencia_Precio(j.p, Art_Carbon), 1) << s;
    }
    // Fuel moves at 31, 61 and 91 s, which are seconds 1 and 31 of each minute, every 30 s.
    EXPECT_EQ(cambios, (std::vector<int>{31, 61, 91}));
    // Elapsed time reaches 120 s, the start of minute 2, where the first trend review runs.
    j.Segundos(1); // minute 2
    for (int i = 1; i <= Numero_Articulos; ++i) {
        if (i != Art_Fuel) {
            // Fuel is skipped because it stands at 5 after three rises, where a review may keep it
            // rising.
            EXPECT_NE(Tendencia_Precio(j.p, i), 1) << i;
        }
    }
}

struct Caso_Aviso {
    Articulo articulo;
    int16_t nivel;
    bool avisa;
};

class Avisos : public testing::TestWithParam<Caso_Aviso> {};

TEST_P(Avisos, UnAvisoSaltaEnLaSiguienteActualizacionYUnaSolaVez) {
    const Caso_Aviso c = GetParam();
    Juego j;
    Sin_Tendencias(j.p);
    Nivel_Precio(j.p, c.articulo) = c.nivel;
    j.p.Avisos_Precio[c.articulo] = Verdadero;
    // The alert's message number is `Mensaje_Aviso_Precio` plus the article's index.
    const auto mensaje = static_cast<int16_t>(Mensaje_Aviso_Precio + c.articulo);
    j.Segundos(30); // the update at second 1 has come
    // When the alert fires, it is queued once and its request flag is cleared.
    EXPECT_EQ(Veces_En_Cola(j.p, mensaje), c.avisa ? 1 : 0);
    EXPECT_EQ(j.p.Avisos_Precio[c.articulo] == 0, c.avisa);
    Sin_Tendencias(j.p);
    j.Segundos(90);
    // Ninety more seconds bring three more updates and no second copy.
    EXPECT_EQ(Veces_En_Cola(j.p, mensaje), c.avisa ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Precios, Avisos,
    testing::Values(Caso_Aviso{Art_Carbon, 2, true}, Caso_Aviso{Art_Carbon, 3, true},
                    Caso_Aviso{Art_Carbon, 4, false}, Caso_Aviso{Art_Laboratorio, 1, true},
                    Caso_Aviso{Art_Yeso, 1, false}, Caso_Aviso{Art_Energia, 9, true},
                    Caso_Aviso{Art_Ceniza, 11, true}, Caso_Aviso{Art_Energia, 8, false}));

// Level 6 is the normal price, 1 the minimum and 11 the maximum, in even steps. For coal that is
// (24 − 15) / 5 = 1.8 per level, so level 7 is 16.8.
TEST(Precios, CadaNivelDaElPrecioDeSuArticulo) {
    struct Rango {
        Articulo i;
        double minimo, normal, maximo;
    };
    const Rango rangos[] = {
        {Art_Carbon, 6, 15, 24},       {Art_Fuel, 25, 30, 35},      {Art_Gasoil, 30, 40, 50},
        {Art_Agua, 6, 15, 24},         {Art_Hidrogeno, 20, 50, 80}, {Art_Caliza, 6, 15, 24},
        {Art_Laboratorio, 20, 50, 80}, {Art_Yeso, 6, 15, 24},       {Art_Escoria, 2, 6, 10},
        {Art_Ceniza, 2, 6, 10},        {Art_Energia, 2, 5, 8},
    };
    for (const Rango& r : rangos) {
        EXPECT_NEAR(Precio_De_Nivel(r.i, 1), r.minimo, 1e-12) << r.i;
        EXPECT_DOUBLE_EQ(Precio_De_Nivel(r.i, 6), r.normal) << r.i;
        EXPECT_NEAR(Precio_De_Nivel(r.i, 11), r.maximo, 1e-12) << r.i;
    }
    EXPECT_DOUBLE_EQ(Precio_De_Nivel(Art_Carbon, 7), 16.8);
}

TEST(Precios, UnaPartidaNuevaPoneElMercadoEnSuNivelNormal) {
    Juego j;
    j.Segundos(400);
    j.p.Precio_Pedido_Laboratorio = 80;
    j.p.Ver_Precios = Verdadero;
    j.p.Avisos_Precio[Art_Fuel] = Verdadero;
    // Starting a game must undo the 400 s of drift and the settings changed just above.
    j.Pulsa("Empezar_1");
    for (int i = 1; i <= Numero_Articulos; ++i) {
        EXPECT_EQ(Nivel_Precio(j.p, i), 6);
        EXPECT_DOUBLE_EQ(Precio_Mercado(j.p, i), Precio_De_Nivel(i, 6));
        const auto& h = j.p.Historial_Precios[static_cast<size_t>(i)];
        EXPECT_TRUE(std::all_of(h.begin() + 1, h.end(), [](int16_t n) { return n == 6; }));
    }
    EXPECT_DOUBLE_EQ(j.p.Precio_Pedido_Laboratorio, 50);
    EXPECT_DOUBLE_EQ(j.p.Precio_Pedido_Escoria, 6);
    EXPECT_DOUBLE_EQ(j.p.Precio_Venta, 5);
    // The regulated sale price is 5 × 1.05 = 5.25.
    EXPECT_DOUBLE_EQ(j.p.Precio_Venta_Regulada, 5.25);
    EXPECT_EQ(j.p.Ver_Precios, 0);
    EXPECT_EQ(j.p.Avisos_Precio[Art_Fuel], 0);
}

TEST(Precios, LosAuxiliaresCuestanElDobleDelPrecioDeVentaPorMegavatioHora) {
    Juego j;
    j.p.Precio_Venta = 5;
    Marcar_Precios(j.p);
    // Each rate is twice the sale price times the suffix in thousandths of a unit: 300 gives 0.3,
    // 5 gives 0.005. The result is divided by 36000.
    EXPECT_DOUBLE_EQ(j.p.Coste_Aux_300, 10 * 0.3 / 36000);
    EXPECT_DOUBLE_EQ(j.p.Coste_Aux_5, 10 * 0.005 / 36000);
    // Two running gas-oil pumps' worth: a running unit now costs money every tick.
    j.p.Tanque_Gasoil = 80;
    j.Pulsa("C_B_Gasoil", 0);
    const double antes = j.p.Coste_Consumo_Auxiliar;
    j.Segundos(10);
    // Over the ten seconds the consumption cost grows by 100 × `Coste_Aux_10`.
    EXPECT_NEAR(j.p.Coste_Consumo_Auxiliar - antes, 100 * j.p.Coste_Aux_10, 1e-12);
}

TEST(Venta, TrescientosCincuentaMegavatiosUnaHoraACincoVendenMilSetecientosCincuenta) {
    Juego j;
    for (Campo& c : j.p.Campos) {
        c.Marcha = Verdadero;
    }
    j.p.Acoplado = Verdadero;
    j.p.Potencia_Generada = 350;
    j.p.Precio_Venta = 5;
    for (int s = 0; s < 3600; ++s) {
        // Each call is one second of sale: 350 MW for 1/3600 h at 5, so 3600 calls give 350 MWh ×
        // 5 = 1750.
        Vende_Energia(j.p);
    }
    EXPECT_NEAR(j.p.Venta_Energia, 1750, 1e-9);
    EXPECT_DOUBLE_EQ(j.p.Precio_Venta_Actual, 5);
    // The meter keeps four decimals each second: 0.0972 MWh a second.
    EXPECT_EQ(j.p.Contador_MWh, int64_t{972} * 3600);
}

TEST(Venta, SinAcoplarNoSeVendeNadaYLosContadoresNoSeMueven) {
    Juego j;
    j.p.Acoplado = Falso;
    j.p.Potencia_Generada = 300;
    j.p.Precio_Venta_Actual = 4.5;
    j.p.Contador_MWh = 12345;
    // With the unit uncoupled, two minutes change neither the sale nor the meters.
    j.Segundos(120);
    EXPECT_EQ(j.p.Venta_Energia, 0);
    EXPECT_EQ(j.p.Contador_MWh, 12345);
    EXPECT_EQ(j.p.Contador_MVArh, 0);
    EXPECT_DOUBLE_EQ(j.p.Precio_Venta_Actual, 4.5);
}

TEST(Venta, DosCamposFueraYAltoSo2DejanCincoEn4_3218) {
    Juego j;
    for (Campo& c : j.p.Campos) {
        c.Marcha = Verdadero;
    }
    j.p.Campos[2].Marcha = Falso;
    j.p.Campos[7].Marcha = Falso;
    Cuenta_Alarma(j.p, alarma::Alto_Nivel_S02);
    j.p.Precio_Venta = 5;
    j.p.Acoplado = Verdadero;
    j.p.Potencia_Generada = 360;
    Vende_Energia(j.p);
    // Each of the two stopped fields takes 2% off and high SO2 takes 10%: 5 × 0.98 × 0.98 × 0.9 =
    // 4.3218. The sale is 360 / 3600 = 0.1 MWh at that price.
    EXPECT_NEAR(j.p.Precio_Venta_Actual, 4.3218, 1e-12);
    EXPECT_NEAR(j.p.Venta_Energia, 0.1 * 4.3218, 1e-12);
    // In the regulated market the regulated price is the base.
    j.p.Regulacion = Verdadero;
    j.p.Precio_Venta_Regulada = 5.25;
    EXPECT_NEAR(Precio_Venta_Efectivo(j.p), 5.25 * 0.98 * 0.98 * 0.9, 1e-12);
}

TEST(Venta, ElContadorDeReactivaCuentaLaReactivaGenerada) {
    Juego j;
    j.p.Acoplado = Verdadero;
    j.p.Reactiva_Generada = 180;
    for (int s = 0; s < 60; ++s) {
        Vende_Energia(j.p);
    }
    // 180 / 3600 = 0.05 MVArh a second, counted as 500 ten-thousandths.
    EXPECT_EQ(j.p.Contador_MVArh, int64_t{500} * 60); // 0.05 MVArh a second
}

TEST(Precios, EnElMercadoReguladoLosAuxiliaresCuestanElPrecioDeVenta) {
    Juego j;
    j.p.Precio_Venta = 5;
    j.p.Regulacion = Verdadero;
    Calcula_Costes_Auxiliares(j.p);
    // In the regulated market the rate is the sale price itself, not twice it: 5 × 0.2 / 36000.
    EXPECT_DOUBLE_EQ(j.p.Coste_Aux_200, 5 * 0.2 / 36000);
}

TEST(Venta, ElPrecioEfectivoSumaLaAveriaYRestaElAzufre) {
    Juego j;
    for (Campo& c : j.p.Campos) {
        c.Marcha = Verdadero;
    }
    j.p.Acoplado = Verdadero;
    j.p.Precio_Venta = 5;
    EXPECT_DOUBLE_EQ(Precio_Venta_Efectivo(j.p), 5);
    Cuenta_Alarma(j.p, alarma::Alto_Nivel_S02);
    EXPECT_NEAR(Precio_Venta_Efectivo(j.p), 4.5, 1e-12);
    j.p.Automatismo_Averiado = Verdadero;
    // A failed automation raises the price by 5% to 5.25, and the SO2 penalty still takes 10% off
    // that.
    EXPECT_NEAR(Precio_Venta_Efectivo(j.p), 5.25 * 0.9, 1e-12);
    Quita_Alarma(j.p, alarma::Alto_Nivel_S02);
    EXPECT_NEAR(Precio_Venta_Efectivo(j.p), 5.25, 1e-12);
}

TEST(Venta, LosContadoresVuelvenACeroPasadoElMillon) {
    // The meter counts ten-thousandths. From 999999.0000 (9,999,990,000) one more step wraps it to
    // 0.
    int64_t contador = int64_t{999999} * 10000 - 1;
    Avanza_Contador(contador, 0.0001);
    EXPECT_EQ(contador, int64_t{999999} * 10000);
    Avanza_Contador(contador, 0.0001);
    EXPECT_EQ(contador, 0);
    Avanza_Contador(contador, 0.000049); // below the fourth decimal: lost
    EXPECT_EQ(contador, 0);
    Avanza_Contador(contador, 0.000151);
    // Steps are rounded to the nearest ten-thousandth: 0.000049 rounds to 0 and adds nothing,
    // while 0.000151 rounds to 2.
    EXPECT_EQ(contador, 2);
}

} // namespace
} // namespace brasalia::prueba
