// The grid's start values, the five load controls of the top panel and the
// registration.

#include "base/area.h"
#include "base/comando.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "plant/red/red.h"
#include "store/planta.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace brasalia {

namespace {

constexpr int16_t Ayuda_Carga = 33;

// The operator offers 0 (unloading) or 50..300 MW.
constexpr float Potencia_Minima = 50;
constexpr float Potencia_Tope = 300;
constexpr float Potencia_Emergencia = 150;
constexpr float Angulo_Tope = 89;

void Inicio(Planta& p, Fase_Inicio fase) {
    const int64_t pps = p.Pasos_Por_Segundo;
    switch (fase) {
    case Fase_Inicio::Transitorios:
        p.Carga_Acoplamiento = 0;
        p.Potencia_Generada = 0;
        p.Cuenta_Demanda = 0;
        p.Rampa_Demanda = 0;
        p.Demanda_Objetivo = 0;
        p.Desvio_Activa = Falso;
        p.Desvio_Reactiva = Falso;
        p.Regulacion_Ofrecida = Falso;
        p.Regulacion = Falso;
        p.Base_Regulacion = 0;
        p.Paso_Regulacion = Falso;
        p.Regulacion_Abandonada = Falso;
        // Not on the usual list, but a cold plant must not show the last game's reactive
        // demand: it is set again only when the demand changes while coupled.
        p.Reactiva_Objetivo = 0;
        p.Reactiva_Demandada = 0;
        break;
    case Fase_Inicio::Constantes:
        p.Potencia_Maxima = Potencia_Tope;
        break;
    case Fase_Inicio::Bases_Tiempo:
        p.Tolerancia_Base = Satura16(pps * 150);
        p.Tolerancia_Activa = p.Tolerancia_Base;
        p.Tolerancia_Reactiva = p.Tolerancia_Base;
        break;
    case Fase_Inicio::Comun:
        p.Angulo_Factor = 33;
        break;
    default:
        break;
    }
}

// Steps of the load controls, by the modifier keys alone: `sin_tecla` without any,
// `con_mayus` with Shift alone, nothing with any other.
float Paso_Carga(const Clic& clic, float sin_tecla, float con_mayus) {
    if (clic.Teclas == 0) {
        return sin_tecla;
    }
    return clic.Teclas == Tecla_Mayus ? con_mayus : 0.0f;
}

// A demand still rising, or above the new maximum, is replaced 12 s later.
void Revisa_Demanda(Planta& p) {
    if (p.Demanda_Objetivo > p.Variables[var::Potencia_Demandada].Valor ||
        p.Demanda_Objetivo > p.Potencia_Maxima) {
        p.Cuenta_Demanda = Satura16(int64_t{p.Pasos_Por_Segundo} * 12);
    }
}

Permiso Solo_Izquierdo(const Planta&, const Clic& clic) {
    return clic.Boton_Raton == Boton::Izquierdo ? Permitir : Rehusar();
}

// The emergency lowering never raises the maximum.
void C_Bajar_150_Click(Planta& p, Plataforma&, const Clic&) {
    if (p.Potencia_Maxima > Potencia_Emergencia) {
        p.Potencia_Maxima = Potencia_Emergencia;
    }
    Revisa_Demanda(p);
}

void C_Ma_Pot_MouseDown(Planta& p, Plataforma&, const Clic& clic) {
    const float nueva = std::min(p.Potencia_Maxima + Paso_Carga(clic, 1, 10), Potencia_Tope);
    p.Potencia_Maxima = std::max(nueva, Potencia_Minima);
    Revisa_Demanda(p);
}

void C_Me_Pot_MouseDown(Planta& p, Plataforma&, const Clic& clic) {
    const float nueva = p.Potencia_Maxima - Paso_Carga(clic, 1, 10);
    p.Potencia_Maxima = nueva < Potencia_Minima ? 0.0f : nueva;
    Revisa_Demanda(p);
}

float Paso_Angulo(const Clic& clic) {
    return Paso_Carga(clic, 0.25f, 1);
}

// A wider angle must keep the apparent power below 350 MVA.
Permiso Permiso_Ma_Factor(const Planta& p, const Clic& clic) {
    const float coseno = Coseno_Grados(p.Angulo_Factor + Paso_Angulo(clic));
    const bool excede = coseno > 0 ? p.Potencia_Generada / coseno >= 350 : p.Potencia_Generada > 0;
    return excede ? Rehusar("LIMITE 350 MVA") : Permitir;
}

void C_Ma_Factor_MouseDown(Planta& p, Plataforma&, const Clic& clic) {
    p.Angulo_Factor = std::min(p.Angulo_Factor + Paso_Angulo(clic), Angulo_Tope);
}

void C_Me_Factor_MouseDown(Planta& p, Plataforma&, const Clic& clic) {
    p.Angulo_Factor = std::max(p.Angulo_Factor - Paso_Angulo(clic), 0.0f);
}

constexpr std::array Comandos{
    Comando{"", "C_Bajar_150", 0, Ayuda_Carga, C_Bajar_150_Click, Solo_Izquierdo},
    Comando{"", "C_Ma_Pot", 0, Ayuda_Carga, C_Ma_Pot_MouseDown},
    Comando{"", "C_Me_Pot", 0, Ayuda_Carga, C_Me_Pot_MouseDown},
    Comando{"", "C_Ma_Factor", 0, Ayuda_Carga, C_Ma_Factor_MouseDown, Permiso_Ma_Factor},
    Comando{"", "C_Me_Factor", 0, Ayuda_Carga, C_Me_Factor_MouseDown},
};

// Back in range after a scenario "set" or a load: the offer, the angle, the drawn power
// factor and the full tolerance.
void Sanea(Planta& p) {
    // The operator offers 0 or 50..300, but the emissions limit may cut the offer to
    // any load below 50.
    Acota(p.Potencia_Maxima, 0, Potencia_Tope);
    Acota(p.Angulo_Factor, 0, Angulo_Tope);
    Acota(p.Factor_Potencia, 0, 1);
    Acota(p.Tolerancia_Base, 1, INT16_MAX);
}

constexpr Paso Pasos_Tick[] = {
    {"carga_maxima", Vigila_Carga_Maxima},
    {"demanda", Simula_Demanda},
};

constexpr Paso Pasos_Segundo[] = {
    {"regulacion", Marca_Paso_Regulacion},
};

} // namespace

template <> const Registro_Area& Registro_De<Estado_Red>() {
    static constexpr Registro_Area registro{
        .Nombre = "red",
        .Inicio = Inicio,
        .Tick = Pasos_Tick,
        .Segundo = Pasos_Segundo,
        .Comandos = Comandos,
        .Sanea = Sanea,
    };
    return registro;
}

} // namespace brasalia
