/*
 * Drives the sound timer, TimerSuena_Timer, straight against Plataforma_Guion, a scripted platform
 * that records each sound played as a clip number with its type. The tests check the beep of
 * unacknowledged alarms, the delivery cues played in order and then silenced, and the siren that
 * mutes everything while flame loss lasts. They also check the telephone's ring and pictures, the
 * dialled party's answer, and the heard request handed back once. Each call to the timer is one
 * step, and the tests count steps rather than time.
 */
#include "support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace brasalia {
namespace {

using prueba::Juego;
using Tipo = Plataforma_Guion::Tipo_Sonido;

// Collects, in the order played, the clip numbers of every recorded sound of the given type.
std::vector<int> Clips(const Plataforma_Guion& pl, Tipo tipo) {
    std::vector<int> c;
    for (const auto& s : pl.Sonidos) {
        if (s.tipo == tipo) {
            c.push_back(s.clip);
        }
    }
    return c;
}

TEST(Sonidos, NewAlarmBeepsEverySecondUntilAcknowledged) {
    Juego j;
    Cuenta_Alarma(j.p, 1);
    j.plataforma.Sonidos.clear();
    for (int k = 0; k < 8; ++k) {
        TimerSuena_Timer(j.p, j.plataforma);
    }
    // Eight steps give four beeps, one every second step, until the alarm is acknowledged.
    EXPECT_EQ(Clips(j.plataforma, Tipo::Asincrono), (std::vector<int>{101, 101, 101, 101}));
    j.Pulsa("C_Enterado");
    j.plataforma.Sonidos.clear();
    for (int k = 0; k < 4; ++k) {
        TimerSuena_Timer(j.p, j.plataforma);
    }
    EXPECT_TRUE(j.plataforma.Sonidos.empty());
}

TEST(Sonidos, DeliveryCuesPlayInOrderThenSilence) {
    Juego j;
    j.p.Aviso_Tren_Descargado = Verdadero;
    j.p.Aviso_Descarga_Fin = Verdadero;
    j.p.Aviso_Tren_Llega = Verdadero;
    j.plataforma.Sonidos.clear();
    TimerSuena_Timer(j.p, j.plataforma);
    ASSERT_EQ(j.plataforma.Sonidos.size(), 4u);
    // One step plays the three cues as a synchronous sequence in the fixed order 109, 111, 110,
    // ends it with a silence and clears the arrival flag.
    EXPECT_EQ(Clips(j.plataforma, Tipo::Sincrono), (std::vector<int>{109, 111, 110}));
    EXPECT_EQ(j.plataforma.Sonidos.back().tipo, Tipo::Silencio);
    EXPECT_EQ(j.p.Aviso_Tren_Llega, Falso);
}

// Cues still playing hold the whole sequence.
class Plataforma_Ocupada : public Plataforma_Guion {
public:
    bool ocupada = true;
    // Reports a sequence still playing for as long as ocupada is true, which holds the timer back.
    bool Secuencia_Sonando() const override { return ocupada; }
};

TEST(Sonidos, TimerWaitsForSynchronousCues) {
    Juego j;
    Plataforma_Ocupada pl;
    Cuenta_Alarma(j.p, 1);
    for (int k = 0; k < 4; ++k) {
        TimerSuena_Timer(j.p, pl);
    }
    EXPECT_TRUE(pl.Sonidos.empty());
    pl.ocupada = false;
    // Four busy steps played nothing; once the platform is free, two steps give a single beep.
    for (int k = 0; k < 2; ++k) {
        TimerSuena_Timer(j.p, pl);
    }
    EXPECT_EQ(Clips(pl, Tipo::Asincrono), (std::vector<int>{101}));
}

TEST(Sonidos, SirenSilencesEverythingWhileFlameLossLasts) {
    Juego j;
    Cuenta_Alarma(j.p, 112);
    Cuenta_Alarma(j.p, 1);
    j.p.Iniciar_Sirena = Verdadero;
    j.plataforma.Sonidos.clear();
    // Alarm 112 together with Iniciar_Sirena starts clip 107 as a loop and sets Sirena_Valvulas.
    TimerSuena_Timer(j.p, j.plataforma);
    EXPECT_EQ(Clips(j.plataforma, Tipo::Bucle), (std::vector<int>{107}));
    EXPECT_EQ(j.p.Sirena_Valvulas, Verdadero);
    j.p.Aviso_Tren_Llega = Verdadero;
    j.p.Telefono_Sonando = Verdadero;
    j.plataforma.Sonidos.clear();
    for (int k = 0; k < 6; ++k) {
        TimerSuena_Timer(j.p, j.plataforma);
    }
    EXPECT_TRUE(j.plataforma.Sonidos.empty()); // no beep, no ring, the cue dropped
    EXPECT_EQ(j.p.Aviso_Tren_Llega, Falso);
    Quita_Alarma(j.p, 112);
    // With alarm 112 cleared, the next step stops the siren with one silence and resets
    // Sirena_Valvulas.
    TimerSuena_Timer(j.p, j.plataforma);
    ASSERT_EQ(j.plataforma.Sonidos.size(), 1u);
    EXPECT_EQ(j.plataforma.Sonidos[0].tipo, Tipo::Silencio);
    EXPECT_EQ(j.p.Sirena_Valvulas, Falso);
}

TEST(Sonidos, TelephoneRingsEveryTwoSecondsWithItsPictures) {
    Juego j;
    j.Segundos(1); // the welcome is offered
    ASSERT_EQ(j.p.Telefono_Sonando, Verdadero);
    j.plataforma.Sonidos.clear();
    std::vector<int16_t> imagenes;
    for (int k = 0; k < 8; ++k) {
        // Eight steps give two rings, and Imagen_Telefono passes through both picture 2 and
        // picture 0.
        TimerSuena_Timer(j.p, j.plataforma);
        imagenes.push_back(j.p.Imagen_Telefono);
    }
    const auto clips = Clips(j.plataforma, Tipo::Asincrono);
    EXPECT_EQ(std::count(clips.begin(), clips.end(), 102), 2);
    EXPECT_NE(std::find(imagenes.begin(), imagenes.end(), 2), imagenes.end());
    EXPECT_NE(std::find(imagenes.begin(), imagenes.end(), 0), imagenes.end());
}

TEST(Sonidos, CalledPartyAnswersAfterTheDrawnRings) {
    Juego j;
    Vacia_Llamadas(j.p);
    j.p.Llamando = Verdadero;
    j.p.Tonos_Respuesta = 3;
    j.p.Llamada_Seleccionada = 4;
    int pasos = 0;
    // The call rings until the party answers: the call ends with message 51, and request 4 is left
    // pending with a wait drawn for its answer.
    while (j.p.Llamando != 0 && pasos < 100) {
        TimerSuena_Timer(j.p, j.plataforma);
        ++pasos;
    }
    EXPECT_EQ(j.p.Llamando, Falso);
    EXPECT_LE(pasos, 16); // four rings, two seconds apart
    EXPECT_EQ(j.p.Mensaje_Actual, 51);
    EXPECT_EQ(j.p.Respuesta_Pendiente, Verdadero);
    EXPECT_EQ(j.p.Solicitud_Pendiente, 4);
    // Drawn as 30..58 ticks, and the same timer step has already counted one down.
    EXPECT_GE(j.p.Espera_Respuesta, 29);
    EXPECT_LE(j.p.Espera_Respuesta, 57);
    EXPECT_EQ(j.p.Aviso_Respuesta, Verdadero);
}

// The decision is due once the wait has run out, in a step that reaches the end of the
// timer, and not while a call is being dialled; it is handed over once.
TEST(Sonidos, TheHeardRequestIsDueOnlyInStepsThatReachTheEnd) {
    Juego j;
    Vacia_Llamadas(j.p);
    j.p.Respuesta_Pendiente = Verdadero;
    j.p.Solicitud_Pendiente = 7;
    j.p.Espera_Respuesta = 1;
    j.p.Aviso_Cambio_Carga = Verdadero; // this step ends after the load-change chime
    EXPECT_EQ(TimerSuena_Timer(j.p, j.plataforma), std::nullopt);
    EXPECT_EQ(j.p.Espera_Respuesta, 1);
    j.p.Llamando = Verdadero;
    j.p.Tonos_Respuesta = 100;
    EXPECT_EQ(TimerSuena_Timer(j.p, j.plataforma), std::nullopt);
    // A step that reaches the end counts the wait down to 0 even while dialling, but hands nothing
    // over.
    EXPECT_EQ(j.p.Espera_Respuesta, 0);
    EXPECT_EQ(TimerSuena_Timer(j.p, j.plataforma), std::nullopt) << "held while dialling";
    j.p.Llamando = Falso;
    // Once dialling stops, the request is returned by its number and cleared, so the following
    // step returns nothing.
    EXPECT_EQ(TimerSuena_Timer(j.p, j.plataforma), std::optional<int16_t>{7});
    EXPECT_EQ(j.p.Respuesta_Pendiente, Falso);
    EXPECT_EQ(TimerSuena_Timer(j.p, j.plataforma), std::nullopt);
}

} // namespace
} // namespace brasalia
