/*
 * Books maintenance log lines and repair costs into the store, and handles the
 * controller-breakdown state at the new-game phases and after a load. Anota_Parte prices only
 * repair starts, through Coste_Reparacion; Inicio, Sanea and the one menu command reach the game
 * through the registration at the end.
 */
#include "alarms/partes.h"

#include "alarms/alarmas.h"
#include "alarms/automatismos.h"
#include "base/numerico.h"
#include "store/planta.h"

#include <algorithm>
#include <cmath>

namespace brasalia {

// A zero duration is charged as 30 minutes; anything under 600 ticks, negatives included, is
// charged as one minute; longer ones pro rata, so 1800 ticks at 0.5 cost 1.5.
double Coste_Reparacion(float precio_averia, int32_t duracion) {
    if (duracion == 0) {
        return static_cast<double>(precio_averia) * 30.0;
    }
    if (duracion < 600) {
        return precio_averia;
    }
    // 600 ticks are one simulated minute.
    return static_cast<double>(duracion) / 600.0 * static_cast<double>(precio_averia);
}

void Anota_Parte(Planta& p, std::string_view texto, bool terminado, int32_t duracion) {
    if (!terminado) {
        p.Coste_Ultima_Averia = Coste_Reparacion(p.Precio_Averia, duracion);
        p.Gasto_Averias += p.Coste_Ultima_Averia;
    }
    // A finished repair gets the arrow prefix and a start gets six spaces, so the texts stay
    // aligned.
    Agrega_Linea(p.Partes, Linea_Registro(p.Reloj, texto, terminado ? ">>>>> " : "      "));
}

namespace {

void Inicio(Planta& p, Fase_Inicio fase) {
    switch (fase) {
    case Fase_Inicio::Automatismos:
        p.Averiar_Automatismos = Falso;
        p.Automatismo_Roto = 0;
        p.Ultimo_Automatismo_Roto = 0;
        // With the option off this only mends every controller and sets the normal rate.
        Estropear_Automatismos(p);
        p.Automatismo_Averiado = Falso;
        break;
    case Fase_Inicio::Constantes:
        // Multiplied in 64 bits before clamping, so a large step rate cannot overflow. The first
        // breakdown comes after one period plus up to half a period: with a period of 3000 ticks,
        // after 3000 to 4499.
        p.Periodo_Automatismos = Satura32(int64_t{p.Pasos_Por_Segundo} * 300);
        p.Cuenta_Automatismos =
            CLng(Int(static_cast<double>(p.Rnd()) * p.Periodo_Automatismos / 2.0) +
                 p.Periodo_Automatismos);
        break;
    default:
        break;
    }
}

// The broken pair is an odd controller number 1..15 or none; the rate follows the option.
void Sanea(Planta& p) {
    for (int16_t* par : {&p.Automatismo_Roto, &p.Ultimo_Automatismo_Roto}) {
        if (*par < 0 || *par > Numero_Automatismos || *par % 2 == 0) {
            *par = 0;
        }
    }
    p.Periodo_Automatismos = std::max<int32_t>(p.Periodo_Automatismos, 1);
    if (!std::isfinite(p.Precio_Averia) || p.Precio_Averia < 0) {
        p.Precio_Averia = p.Averiar_Automatismos != 0 ? 0.4f : 0.5f;
    }
    if (!std::isfinite(p.Coste_Ultima_Averia)) {
        p.Coste_Ultima_Averia = 0;
    }
}

constexpr Comando Comandos[] = {
    {"", "Menu_Averiar", 0, Sin_Ayuda,
     [](Planta& p, Plataforma&, const Clic&) { Menu_Averiar_Click(p); }},
};

} // namespace

template <> const Registro_Area& Registro_De<Estado_Mantenimiento>() {
    static constexpr Registro_Area registro{
        .Nombre = "partes",
        .Inicio = Inicio,
        .Comandos = Comandos,
        .Sanea = Sanea,
    };
    return registro;
}

} // namespace brasalia
