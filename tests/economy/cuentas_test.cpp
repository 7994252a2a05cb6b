// The accounts, the balance, the overflow guard and the end of the game.

#include "cola_prueba.h"
#include "support.h"

#include "sim/asignacion.h"
#include "store/planta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace brasalia::prueba {
namespace {

using prueba::Veces_En_Cola;

// The balance is `Capital_Inicial` (5000) plus the five sales (150) minus every cost account,
// giving 5000 + 150 − 2950 = 2200.
TEST(Cuentas, ElBalanceEsElCapitalMasLasVentasMenosLosGastos) {
    Juego j(1);
    j.p.Venta_Yeso = 10;
    j.p.Venta_Escoria = 20;
    j.p.Venta_Ceniza_Camion = 30;
    j.p.Venta_Ceniza_Silo = 40;
    j.p.Venta_Energia = 50;
    j.p.Gasto_Carbon_Tren = 300;
    j.p.Gasto_Averias = 70;
    Calcula_Balance(j.p);
    // The start-up already made costs 2580 in mode 1.
    const double gastos = 300 + 1500 + 300 + 160 + 150 + 50 + 150 + 50 + 70 + 120 + 50;
    EXPECT_DOUBLE_EQ(j.p.Gasto_Total, gastos);
    EXPECT_DOUBLE_EQ(j.p.Venta_Total, 150);
    EXPECT_DOUBLE_EQ(j.p.Balance, 5000 + 150 - gastos);
}

TEST(Cuentas, ElPersonalCuestaDosPorMinuto) {
    Juego j;
    // Staff cost accrues 2 per completed minute: it is 0 at 59 s, 2 at 60 s, and 22 after 660 s,
    // which is 11 minutes.
    j.Segundos(59);
    EXPECT_EQ(j.p.Gasto_Personal, 0);
    j.Segundos(1);
    EXPECT_EQ(j.p.Gasto_Personal, 2);
    j.Segundos(600);
    EXPECT_EQ(j.p.Gasto_Personal, 22);
}

struct Caso_Tope {
    // A pointer to a member lets one parameterised test load any single account of `Planta`.
    double Planta::*cuenta;
    double valor;
    bool reinicia;
};

class Desbordamiento : public testing::TestWithParam<Caso_Tope> {};

TEST_P(Desbordamiento, TotalesPorEncimaDelTopeReinicianTodasLasCuentas) {
    const Caso_Tope c = GetParam();
    Juego j(1);
    // The ceiling lies between the cases: 1e10 in a cost or sale, or 2e10 in the capital, resets
    // everything, while 9,999,990,000 does not.
    j.p.*c.cuenta = c.valor;
    j.p.Venta_Yeso = 7;
    j.Segundos(1);
    if (c.reinicia) {
        EXPECT_EQ(j.p.Gasto_Fuel, 0);
        EXPECT_EQ(j.p.Venta_Yeso, 0);
        EXPECT_EQ(j.p.Gasto_Personal, 0);
        EXPECT_EQ(j.p.Capital_Inicial, 5000);
        // After the reset, one more second adds only the auxiliaries' consumption, so the balance
        // stays within 1 of the 5000 capital.
        j.Segundos(1);
        EXPECT_NEAR(j.p.Balance, 5000, 1); // only the auxiliaries of one second
    } else {
        EXPECT_EQ(j.p.Venta_Yeso, 7);
        // The 300 of fuel is the mode-1 start-up cost, which survives when no reset happens.
        EXPECT_EQ(j.p.Gasto_Fuel, 300);
    }
}

INSTANTIATE_TEST_SUITE_P(Cuentas, Desbordamiento,
                         testing::Values(Caso_Tope{&Planta::Gasto_Averias, 1e10, true},
                                         Caso_Tope{&Planta::Venta_Energia, 1e10, true},
                                         Caso_Tope{&Planta::Capital_Inicial, 2e10, true},
                                         Caso_Tope{&Planta::Gasto_Averias, 9999990000.0, false},
                                         Caso_Tope{&Planta::Venta_Energia, 9999990000.0, false}));

// A game whose balance is negative from its first second.
struct Ruina : Juego {
    // A repair cost of 6000 against the 5000 capital makes the balance negative at the first
    // second's accounting.
    Ruina() {
        p.Gasto_Averias = 6000;
        Segundos(1);
    }
    void Descuelga_Y_Cuelga() {
        Pulsa("C_Telefono");
        Pulsa("C_Telefono");
    }
    // Takes every waiting message up to the dismissal; the handset is left up.
    void Escucha_Despido() {
        // Five rounds bound the wait. Each lift takes the oldest message, and hanging up plus one
        // second lets the next one ring.
        for (int k = 0; k < 5; ++k) {
            Pulsa("C_Telefono");
            if (p.Despido_Escuchado != 0) {
                return;
            }
            Pulsa("C_Telefono");
            Segundos(1);
        }
    }
};

TEST(FinDeJuego, SinDescolgarElDespidoSeEncolaCadaSegundoYElJuegoSigue) {
    Ruina j;
    ASSERT_LT(j.p.Balance, 0);
    // While the balance is negative, the dismissal is queued again every second: once after the
    // first second, 31 times after 31.
    EXPECT_EQ(Veces_En_Cola(j.p, Mensaje_Despido), 1);
    j.Segundos(30);
    EXPECT_EQ(Veces_En_Cola(j.p, Mensaje_Despido), 31);
    EXPECT_EQ(j.p.Reloj.segundos, 31);
    EXPECT_EQ(j.p.Aviso_Pendiente, Sin_Aviso);
    EXPECT_NE(j.p.Transcurrir_Activo, 0);
}

TEST(FinDeJuego, ElJuegoAcabaElSegundoDespuesDeColgarTrasOirElDespido) {
    Ruina j;
    // The welcome (350) is queued first, so the dismissal is only offered after the welcome is
    // taken and the handset put down.
    j.Pulsa("C_Telefono"); // the welcome
    j.Pulsa("C_Telefono");
    j.Segundos(1);
    ASSERT_EQ(j.p.Mensaje_Actual, Mensaje_Despido);
    j.Pulsa("C_Telefono");
    EXPECT_NE(j.p.Despido_Escuchado, 0);
    // While the handset is up the game goes on.
    j.Segundos(5);
    EXPECT_EQ(j.p.Aviso_Pendiente, Sin_Aviso);
    // The clock reads 7: 1 second from `Ruina`, 1 before the dismissal rang, and 5 with the
    // handset up.
    EXPECT_EQ(j.p.Reloj.segundos, 7);
    j.Pulsa("C_Telefono");
    j.Segundos(1); // the box is shown, closed, and a new game from cold starts
    // A cold start shows as mode 0 with the clock and accounts zeroed, and its first second leaves
    // the balance at exactly the 5000 capital.
    EXPECT_EQ(j.p.Modo_Inicio, 0);
    EXPECT_EQ(j.p.Reloj.segundos, 0);
    EXPECT_EQ(j.p.Gasto_Averias, 0);
    EXPECT_EQ(j.p.Despido_Escuchado, 0);
    EXPECT_EQ(j.p.Aviso_Pendiente, Sin_Aviso);
    EXPECT_NE(j.p.Transcurrir_Activo, 0);
    EXPECT_NE(j.p.Timer_Historico_Activo, 0);
    j.Segundos(1);
    EXPECT_EQ(j.p.Reloj.segundos, 1);
    EXPECT_DOUBLE_EQ(j.p.Balance, 5000);
}

TEST(FinDeJuego, UnBalanceRecuperadoAntesDeOirElDespidoNoAcabaElJuego) {
    Ruina j;
    j.Descuelga_Y_Cuelga();   // the welcome
    // The sale is raised before the dismissal is heard, so the next accounting turns the balance
    // positive.
    j.p.Venta_Energia = 2000; // the balance is positive again
    j.Segundos(1);
    ASSERT_GT(j.p.Balance, 0);
    ASSERT_EQ(j.p.Mensaje_Actual, Mensaje_Despido);
    j.Descuelga_Y_Cuelga();
    // Lifting with a positive balance takes the dismissal without marking it as heard. The
    // unchanged 6000 repair cost below shows no new game began.
    EXPECT_EQ(j.p.Despido_Escuchado, 0);
    j.Segundos(3);
    EXPECT_EQ(j.p.Reloj.segundos, 5);
    EXPECT_EQ(j.p.Gasto_Averias, 6000);
}

TEST(FinDeJuego, UnBalanceRecuperadoAntesDeColgarNoAcabaElJuego) {
    Ruina j;
    j.Escucha_Despido();
    ASSERT_NE(j.p.Despido_Escuchado, 0);
    // Here the dismissal was already heard, and the sale is raised before hanging up.
    j.p.Venta_Energia = 2000;
    j.Pulsa("C_Telefono");
    j.Segundos(2);
    EXPECT_EQ(j.p.Gasto_Averias, 6000);
    EXPECT_EQ(j.p.Aviso_Pendiente, Sin_Aviso);
}

// Re-enters the one-second work, the tick and the box while the box is open, as a
// toolkit's nested event loop could.
class Plataforma_Reentrante : public Plataforma_Guion {
public:
    explicit Plataforma_Reentrante(Planta& p) : p_(p) {}
    // The text is recorded first, then the clock and sale are saved. The timers and
    // `Atiende_Aviso` are run three times, and `quieto_` is true only if none of them moved the
    // clock seconds or the energy sale.
    void Avisa(std::string_view titulo, std::string_view texto) override {
        Plataforma_Guion::Avisa(titulo, texto);
        reloj_ = p_.Reloj;
        venta_ = p_.Venta_Energia;
        for (int k = 0; k < 3; ++k) {
            Transcurrir_Timer(p_, *this);
            Timer_Historico_Timer(p_, *this);
            Atiende_Aviso(p_, *this);
        }
        quieto_ = p_.Reloj.segundos == reloj_.segundos && p_.Venta_Energia == venta_;
    }
    bool Quieto() const { return quieto_; }

private:
    Planta& p_;
    Reloj_Juego reloj_;
    double venta_ = 0;
    bool quieto_ = false;
};

TEST(FinDeJuego, SoloSePideUnaCajaYNadaAvanzaMientrasEstaAbierta) {
    Ruina j;
    j.Escucha_Despido();
    ASSERT_NE(j.p.Despido_Escuchado, 0);
    j.Pulsa("C_Telefono");
    // Coupling makes any second that does run sell energy, so a tick during the box would show in
    // `Venta_Energia`.
    j.p.Acoplado = Verdadero;
    Plataforma_Reentrante caja(j.p);
    // The first history tick finds the heard dismissal on a hung-up handset. It sets the pending
    // end-of-game notice and stops both timers before any box is shown.
    Timer_Historico_Timer(j.p, caja);
    EXPECT_EQ(j.p.Aviso_Pendiente, Aviso_Fin_Juego);
    EXPECT_EQ(j.p.Transcurrir_Activo, 0);
    EXPECT_EQ(j.p.Timer_Historico_Activo, 0);
    // A repeated tick must not request a second box.
    Timer_Historico_Timer(j.p, caja); // once more before the window gets to it
    Atiende_Aviso(j.p, caja);
    ASSERT_EQ(caja.Avisos.size(), 1u);
    EXPECT_EQ(caja.Avisos[0].titulo, "JUEGO TERMINADO");
    EXPECT_EQ(caja.Avisos[0].pregunta, "*** BALANCE * ECONOMICO * NEGATIVO ***\n\r\n\r"
                                       "**** LO SIENTO ** EL JUEGO SE HA TERMINADO **");
    // The three nested rounds inside `Avisa` changed neither the clock nor the sale.
    EXPECT_TRUE(caja.Quieto());
    // Closed: a new game from cold runs.
    EXPECT_EQ(j.p.Aviso_Pendiente, Sin_Aviso);
    EXPECT_EQ(j.p.Modo_Inicio, 0);
    EXPECT_EQ(j.p.Gasto_Averias, 0);
    EXPECT_NE(j.p.Transcurrir_Activo, 0);
    Atiende_Aviso(j.p, caja);
    // With nothing pending, `Atiende_Aviso` shows no further box.
    EXPECT_EQ(caja.Avisos.size(), 1u);
}

TEST(Cuentas, NingunaCuentaQuedaSinNumeroTrasUnaAsignacion) {
    Juego j;
    // A returned value means the assignment was refused; "nan" is rejected as a value.
    EXPECT_TRUE(Asigna_Estado(j.p, "Gasto_Fuel", "nan").has_value()); // refused
    j.p.Gasto_Fuel = std::nan("");
    ASSERT_FALSE(Asigna_Estado(j.p, "Gasto_Agua", "3").has_value());
    // `Sanea_Planta` turns the NaN account into 0 and keeps the valid 3 untouched.
    Sanea_Planta(j.p);
    EXPECT_EQ(j.p.Gasto_Fuel, 0);
    EXPECT_EQ(j.p.Gasto_Agua, 3);
}

} // namespace
} // namespace brasalia::prueba
