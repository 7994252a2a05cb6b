// Random breakdowns of the automatic controllers and the menu option that allows them.

#include "support.h"

#include "alarms/automatismos.h"
#include "sim/asignacion.h"
#include "store/planta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace brasalia::prueba {
namespace {

// Exercises the random breaking of the automatic controllers: Estropear_Automatismos makes each
// draw, and the Menu_Averiar command switches the option on and off. Helpers read the maintenance
// lines and count the controllers that Automatismo_Roto_Ahora reports broken. The tests break
// pairs and check the calls queued, the lines written, the cost charged and each controller's own
// fault flag, then follow the breakage timer through the simulation. A broken pair is repaired at
// the next draw before anything else happens. Switching the option off repairs silently, switching
// it on again announces the repair, and a new game switches it off. Pair numbers are the odd
// numbers up to 15, and number 15 stands for one controller alone.
std::vector<std::string> Lineas(const Planta& p) {
    std::vector<std::string> v;
    for (const auto& l : p.Partes) {
        if (!l.empty()) {
            v.push_back(l);
        }
    }
    return v;
}

bool Contiene(const std::string& linea, std::string_view texto) {
    return linea.find(texto) != std::string::npos;
}

// Counts the controllers from 1 to Numero_Automatismos that report broken: a broken pair gives 2,
// and number 15 gives 1.
int Rotos(const Planta& p) {
    int n = 0;
    for (int c = 1; c <= Numero_Automatismos; ++c) {
        n += Automatismo_Roto_Ahora(p, c) ? 1 : 0;
    }
    return n;
}

TEST(Automatismos, ConLaOpcionApagadaNoSeRompeNadaNiSeAnotaNada) {
    Juego j;
    j.p.Ctr_Tiro.Averiado = Verdadero;
    j.p.Molinos[2].Aire_Averiado = Verdadero;
    const int cola = j.p.Cola_Llamadas.cuenta;
    // With the option off, draws still clear fault flags set by hand, so Aire_Averiado goes back
    // to 0, while no line, call, cost or price change appears.
    for (int k = 0; k < 50; ++k) {
        Estropear_Automatismos(j.p);
    }
    EXPECT_EQ(Rotos(j.p), 0);
    EXPECT_EQ(j.p.Molinos[2].Aire_Averiado, 0);
    EXPECT_TRUE(Lineas(j.p).empty());
    EXPECT_EQ(j.p.Cola_Llamadas.cuenta, cola);
    EXPECT_FLOAT_EQ(j.p.Precio_Averia, 0.5f);
    EXPECT_EQ(j.p.Gasto_Averias, 0);
}

// Draws until a pair breaks; the option must be on.
int Rompe_Un_Par(Juego& j) {
    // Gives up after 100 draws; if none broke, the value returned may still be 0, which the
    // callers check.
    for (int k = 0; k < 100 && j.p.Automatismo_Averiado == 0; ++k) {
        Estropear_Automatismos(j.p);
    }
    return j.p.Automatismo_Roto;
}

TEST(Automatismos, UnParRotoSeAnunciaSeAnotaYSeReparaEnLaSiguienteTirada) {
    struct Par {
        int primero;
        std::vector<int16_t> rotura, reparacion;
        std::vector<std::string_view> nombres;
    };
    // For each pair: its first number, the messages queued when it breaks and when it is repaired,
    // and the controllers' names. Pair 13 queues one message for its two names, and 15 is a single
    // controller.
    const std::vector<Par> pares = {
        {1, {21, 22}, {7, 8}, {"CTR. VELOC. ALIMENT.", "CTR. AIRE PRIMARIO"}},
        {9, {29, 30}, {15, 16}, {"CTR. TEMP. HIDROGENO", "CTR. NIVEL CALENT. AGUA"}},
        {13, {33}, {19}, {"CTR. TEMPERATURA FUEL", "CTR. PRESION DE FUEL"}},
        {15, {34}, {20}, {"CTR. TIRO DE CALDERA"}},
    };
    std::vector<bool> visto(pares.size(), false);
    // Seeds are tried in turn until each listed pair has been seen broken once; a pair not in the
    // list, or one already seen, is skipped.
    for (uint64_t semilla = 1;
         semilla < 400 && !std::all_of(visto.begin(), visto.end(), [](bool b) { return b; });
         ++semilla) {
        Juego j(0, semilla);
        ASSERT_EQ(j.Pulsa("Menu_Averiar"), Resultado_Comando::Ejecutado);
        // Switching the option on lowers the repair price from 0.5 to 0.4.
        EXPECT_FLOAT_EQ(j.p.Precio_Averia, 0.4f);
        const int d = Rompe_Un_Par(j);
        ASSERT_TRUE(d % 2 == 1 && d <= 15) << d;
        const auto par =
            std::find_if(pares.begin(), pares.end(), [d](const Par& x) { return x.primero == d; });
        if (par == pares.end() || visto[static_cast<size_t>(par - pares.begin())]) {
            continue;
        }
        visto[static_cast<size_t>(par - pares.begin())] = true;
        SCOPED_TRACE(d);
        // The last messages queued and lines written are the break's.
        const auto& cola = j.p.Cola_Llamadas;
        // numeros counts from 1, so the newest k messages occupy positions 1 + cuenta − k up to
        // cuenta.
        const std::vector<int16_t> ultimos(cola.numeros.begin() + 1 + cola.cuenta -
                                               static_cast<long>(par->rotura.size()),
                                           cola.numeros.begin() + 1 + cola.cuenta);
        EXPECT_EQ(ultimos, par->rotura);
        const auto lineas = Lineas(j.p);
        ASSERT_GE(lineas.size(), par->nombres.size());
        for (size_t k = 0; k < par->nombres.size(); ++k) {
            const std::string& l = lineas[lineas.size() - par->nombres.size() + k];
            EXPECT_TRUE(Contiene(l, "REPARANDO " + std::string(par->nombres[k]))) << l;
            EXPECT_TRUE(Contiene(l, "      |")) << l; // not finished
        }
        // 30 minutes of repair at the reduced rate for every line.
        EXPECT_NEAR(j.p.Gasto_Averias, 12.0 * static_cast<double>(lineas.size()), 1e-5);
        EXPECT_NE(j.p.Alarmas[alarma::Automatismo_Averiado].Pendiente, 0); // a notice
        EXPECT_TRUE(Contiene(j.p.Historial_Alarmas.back(), "AUTOMATISMO AVERIADO"));
        // Pair 15 is one controller, so one is broken; every other pair breaks two.
        EXPECT_EQ(Rotos(j.p), d == 15 ? 1 : 2);
        EXPECT_TRUE(Automatismo_Roto_Ahora(j.p, d));
        // One number can flag many parts of the plant: pair 1 breaks the feeder of every mill, and
        // pair 9 breaks the hydrogen temperature control together with every heater drain.
        if (d == 1) {
            for (const Molino& m : j.p.Molinos) {
                EXPECT_NE(m.Alimentador_Averiado, 0);
            }
        }
        if (d == 9) {
            EXPECT_NE(j.p.Ctr_Temp_H2.Averiado, 0);
            for (const Automatismo& drenaje : j.p.Drenajes_Calentadores) {
                EXPECT_NE(drenaje.Averiado, 0);
            }
        }
        // The next draw repairs it first, whatever it does next.
        const double gasto = j.p.Gasto_Averias;
        const int antes = j.p.Cola_Llamadas.cuenta;
        // The repair comes first in the next draw: its first queued message is the pair's repair
        // message, and its first new line is the REPARADO line of the pair's first name, placed
        // right after the earlier lines.
        Estropear_Automatismos(j.p);
        EXPECT_EQ(j.p.Cola_Llamadas.numeros[static_cast<size_t>(antes) + 1], par->reparacion[0]);
        const auto despues = Lineas(j.p);
        EXPECT_TRUE(Contiene(despues[lineas.size()], "REPARADO " + std::string(par->nombres[0])));
        EXPECT_TRUE(Contiene(despues[lineas.size()], ">>>>> "));
        // The draw never breaks the same pair again. If it broke none, nothing stays broken and
        // the repair added no cost.
        EXPECT_NE(j.p.Automatismo_Roto, d);
        if (j.p.Automatismo_Roto == 0) {
            EXPECT_EQ(Rotos(j.p), 0);
            EXPECT_EQ(j.p.Gasto_Averias, gasto);
        }
    }
    EXPECT_TRUE(std::all_of(visto.begin(), visto.end(), [](bool b) { return b; }));
}

TEST(Automatismos, CadaControladorTieneSuBanderaDeAveriaEnSuArea) {
    Juego j;
    const std::vector<int16_t*> banderas = {
        &j.p.Molinos[3].Alimentador_Averiado,
        &j.p.Molinos[3].Aire_Averiado,
        &j.p.Ctr_Reposicion.Averiado,
        &j.p.Ctr_Retorno.Averiado,
        &j.p.Ctr_Condensado.Averiado,
        &j.p.Ctr_Velocidad_BAA.Averiado,
        &j.p.Ctr_Temp_AT.Averiado,
        &j.p.Ctr_Temp_AE.Averiado,
        &j.p.Ctr_Temp_H2.Averiado,
        &j.p.Drenajes_Calentadores[3].Averiado,
        &j.p.Ctr_Mezcla.Averiado,
        &j.p.Ctr_Agua_Absorbedor.Averiado,
        &j.p.Ctr_Temp_Fuel.Averiado,
        &j.p.Ctr_Presion_Fuel.Averiado,
        &j.p.Ctr_Tiro.Averiado,
    };
    for (int n = 1; n <= Numero_Automatismos; ++n) {
        // Each number is broken alone and then repaired, so while it is broken only its own flag
        // in the list (the nth) may be set.
        Pon_Averia_Automatismo(j.p, n, true);
        for (size_t k = 0; k < banderas.size(); ++k) {
            EXPECT_EQ(*banderas[k] != 0, static_cast<int>(k) + 1 == n) << n << " " << k + 1;
        }
        EXPECT_TRUE(Automatismo_Roto_Ahora(j.p, n));
        Pon_Averia_Automatismo(j.p, n, false);
    }
}

TEST(Automatismos, CadaNumeroLoRegistraUnaSolaArea) {
    std::vector<int> numeros;
    for (const Registro_Area* area : Planta::Registros()) {
        for (const Controlador& c : area->Automatismos) {
            numeros.push_back(c.Numero);
        }
    }
    // Sorted, the numbers gathered from all areas must read exactly 1..Numero_Automatismos, with
    // no duplicate and no gap.
    std::sort(numeros.begin(), numeros.end());
    std::vector<int> esperados(Numero_Automatismos);
    for (int n = 1; n <= Numero_Automatismos; ++n) {
        esperados[static_cast<size_t>(n - 1)] = n;
    }
    EXPECT_EQ(numeros, esperados);
}

TEST(Automatismos, NuncaSeRompeElMismoParDosVecesSeguidas) {
    Juego j(0, 77);
    j.Pulsa("Menu_Averiar");
    int anterior = 0;
    for (int k = 0; k < 300; ++k) {
        Estropear_Automatismos(j.p);
        if (j.p.Automatismo_Roto != 0) {
            // Draws that leave no pair broken are skipped, and anterior keeps the last pair
            // broken, so two breaks in a row must differ even when repair-only draws came between
            // them.
            EXPECT_NE(j.p.Automatismo_Roto, anterior);
            anterior = j.p.Automatismo_Roto;
        }
    }
}

TEST(Automatismos, ApagarLaOpcionReparaSinAvisoYEncenderlaAnunciaLaReparacion) {
    Juego j(0, 5);
    j.Pulsa("Menu_Averiar");
    const int d = Rompe_Un_Par(j);
    ASSERT_GT(d, 0);
    const auto lineas = Lineas(j.p).size();
    const int cola = j.p.Cola_Llamadas.cuenta;
    // Switching off repairs everything at once, with no line and no call, and restores the 0.5
    // price. Automatismo_Roto still names the pair, which lets switching on again announce its
    // repair.
    j.Pulsa("Menu_Averiar"); // off
    EXPECT_EQ(j.p.Averiar_Automatismos, 0);
    EXPECT_EQ(j.p.Automatismo_Averiado, 0);
    EXPECT_EQ(Rotos(j.p), 0);
    EXPECT_EQ(Lineas(j.p).size(), lineas);
    EXPECT_EQ(j.p.Cola_Llamadas.cuenta, cola);
    EXPECT_FLOAT_EQ(j.p.Precio_Averia, 0.5f);
    EXPECT_EQ(j.p.Automatismo_Roto, d);
    j.Pulsa("Menu_Averiar"); // on again: that pair is announced as repaired first
    const auto despues = Lineas(j.p);
    ASSERT_GT(despues.size(), lineas);
    EXPECT_TRUE(Contiene(despues[lineas], "REPARADO " + std::string(Nombres_Automatismos[d])));
}

TEST(Automatismos, LosParesSeRompenYReparanAlRitmoDeSuTemporizador) {
    Juego j(0, 31);
    j.Pulsa("Menu_Averiar");
    j.p.Cola_Llamadas.cuenta = 0;
    std::vector<int64_t> tiradas; // ticks at which the count was drawn again
    int32_t antes = j.p.Cuenta_Automatismos;
    for (int64_t t = 0; t < 2 * 36000; ++t) {
        j.sim.Avanza(1);
        const int32_t ahora = j.p.Cuenta_Automatismos;
        if (ahora > antes) {
            // The count is drawn again only when it has run down to 0, and the new value lies in
            // 3000..4499, so consecutive draws fall 3001 to 4500 ticks apart.
            ASSERT_EQ(antes, 0) << t;
            ASSERT_GE(ahora, 3000);
            ASSERT_LE(ahora, 4499);
            tiradas.push_back(t);
        }
        antes = ahora;
        j.p.Cola_Llamadas.cuenta = 0; // keep the queue from filling
    }
    // 72000 ticks split into gaps of 3001 to 4500 ticks leave room for 16 to 24 draws.
    ASSERT_GE(tiradas.size(), 16u);
    ASSERT_LE(tiradas.size(), 24u);
    for (size_t k = 1; k < tiradas.size(); ++k) {
        EXPECT_GE(tiradas[k] - tiradas[k - 1], 3001);
        EXPECT_LE(tiradas[k] - tiradas[k - 1], 4500);
    }
    // Every break was repaired at the draw that followed it.
    int rotos = 0;
    int reparados = 0;
    for (const auto& l : Lineas(j.p)) {
        rotos += Contiene(l, "REPARANDO CTR.") ? 1 : 0;
        reparados += Contiene(l, "REPARADO CTR.") ? 1 : 0;
    }
    EXPECT_GT(rotos, 0);
    // The latest breaks may still be unrepaired when the loop stops, so repairs may trail breaks
    // by up to two but never exceed them.
    EXPECT_GE(reparados, rotos - 2);
    EXPECT_LE(reparados, rotos);
}

TEST(Automatismos, ConLaOpcionApagadaElTemporizadorNoRompeNada) {
    Juego j(1, 31);
    int tiradas = 0;
    int32_t antes = j.p.Cuenta_Automatismos;
    for (int64_t t = 0; t < 36000; ++t) {
        j.sim.Avanza(1);
        tiradas += j.p.Cuenta_Automatismos > antes ? 1 : 0;
        antes = j.p.Cuenta_Automatismos;
        // The timer keeps drawing with the option off, but nothing breaks.
        ASSERT_EQ(j.p.Automatismo_Averiado, 0);
    }
    // 36000 ticks at gaps of at most 4500 ticks hold at least 8 draws.
    EXPECT_GE(tiradas, 8);
    for (const auto& l : Lineas(j.p)) {
        EXPECT_FALSE(Contiene(l, "CTR.")) << l;
    }
    EXPECT_FLOAT_EQ(j.p.Precio_Averia, 0.5f);
}

TEST(Automatismos, UnaPartidaNuevaApagaLaOpcionYReparaTodo) {
    Juego j(0, 5);
    j.Pulsa("Menu_Averiar");
    Rompe_Un_Par(j);
    // A new game started with Empezar_1 switches the option off, repairs everything, forgets the
    // broken pair and restores the 0.5 price.
    j.Pulsa("Empezar_1");
    EXPECT_EQ(j.p.Averiar_Automatismos, 0);
    EXPECT_EQ(j.p.Automatismo_Averiado, 0);
    EXPECT_EQ(j.p.Automatismo_Roto, 0);
    EXPECT_EQ(Rotos(j.p), 0);
    EXPECT_FLOAT_EQ(j.p.Precio_Averia, 0.5f);
}

TEST(Automatismos, UnParFueraDeRangoSeDescartaAlAsignarlo) {
    Juego j;
    for (const char* valor : {"4", "17", "-3"}) {
        // Asigna_Estado takes each value without error; Sanea_Planta then sends a number that
        // names no pair (4 is even, 17 is past 15, −3 is negative) back to 0, while 7 stays.
        ASSERT_FALSE(Asigna_Estado(j.p, "Automatismo_Roto", valor).has_value());
        Sanea_Planta(j.p);
        EXPECT_EQ(j.p.Automatismo_Roto, 0) << valor;
    }
    ASSERT_FALSE(Asigna_Estado(j.p, "Automatismo_Roto", "7").has_value());
    Sanea_Planta(j.p);
    EXPECT_EQ(j.p.Automatismo_Roto, 7);
}

} // namespace
} // namespace brasalia::prueba
