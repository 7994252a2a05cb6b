/*
 * Runs the out-of-line half of an equipment unit's tick: failure, end of repair, end-of-life
 * vibration, and the operator's start, stop and repair orders. Lives and repairs are random draws
 * on the plant's time bases, and each event picks its base with a Base_Tiempo. Units are addressed
 * by index i, so message numbers and log texts are offset per unit.
 */
#include "plant/comun/equipo.h"

#include "alarms/alarmas.h"
#include "alarms/partes.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "economy/llamadas.h"
#include "plant/comun/kit.h"
#include "store/planta.h"

#include <algorithm>
#include <string>

namespace brasalia {

namespace {

// The area's name callback takes priority over the number; with Sin_Numero and no callback, the
// text stands bare.
std::string Texto_Unidad(std::string_view texto, const Perfil_Equipo& perfil, int i) {
    std::string s(texto);
    if (perfil.Nombre_Unidad != nullptr) {
        s += perfil.Nombre_Unidad(i);
    } else if (!perfil.Sin_Numero) {
        s += std::to_string(i + 1);
    }
    return s;
}

} // namespace

int32_t Valor_Base(const Planta& p, Base_Tiempo base) {
    switch (base) {
    case Base_Tiempo::Reparacion:
        return p.Reparacion_Base;
    case Base_Tiempo::Corta_0:
        return p.Reparacion_Corta[0];
    case Base_Tiempo::Corta_1:
        return p.Reparacion_Corta[1];
    case Base_Tiempo::Vida:
        return p.Vida_Base;
    case Base_Tiempo::Tercio_Vida:
        return p.Vida_Base / 3;
    case Base_Tiempo::Decima:
        return p.Reparacion_Base / 10;
    }
    // Reached only for a value outside the enumerators; it falls back on the long repair base.
    return p.Reparacion_Base;
}

int32_t Nueva_Vida(Planta& p) {
    return Sorteo(p, p.Vida_Base);
}

int32_t Nueva_Reparacion(Planta& p, Base_Tiempo base) {
    return Sorteo(p, Valor_Base(p, base));
}

float Aguja_Fin_Vida(Planta& p, int32_t vida, bool fraccion) {
    // Seconds already gone of the last 1200: for example, 800 s left gives 400.
    const double resto = 1200.0 - static_cast<double>(vida) / p.Pasos_Por_Segundo;
    // Each call makes two draws, the sign first and then the step; with resto 400 the step bound
    // is 5, so the needle lands in 46..54.
    const bool menos = Int(p.Rnd() * 10.0f) >= 5;
    const float rnd = p.Rnd();
    const float salto = fraccion ? static_cast<float>(Int(static_cast<double>(rnd) * resto / 80.0))
                                 : Int(rnd * static_cast<float>(CInt(resto / 80.0)));
    return menos ? 50.0f - salto : 50.0f + salto;
}

void Vibra_Fin_Vida(Planta& p, Equipo& e, float& variable) {
    const double resto = 1200.0 - static_cast<double>(e.Vida) / p.Pasos_Por_Segundo;
    // Climbs linearly from 0 to 100 over the last 1200 seconds: 600 s left gives 50.
    variable = CSng(resto / 12.0);
    e.Vibracion = Aguja_Fin_Vida(p, e.Vida);
}

void Averia_Equipo(Planta& p, Equipo& e, const Perfil_Equipo& perfil, int i) {
    // The 64-bit product saturates instead of wrapping, and a factor of 0 or below counts as 1.
    e.Vida = Satura32(int64_t{Nueva_Vida(p)} * std::max<int16_t>(perfil.Factor_Vida_Averia, 1));
    e.Reparacion = Nueva_Reparacion(p, perfil.Reparacion_Averia);
    e.Marcha = Falso;
    Recibe_Llamada(p, static_cast<int16_t>(perfil.Mensaje_Averia + i));
    Anota_Parte(p, Texto_Unidad(perfil.Texto_Reparando, perfil, i), false, e.Reparacion);
}

void Fin_Reparacion(Planta& p, const Perfil_Equipo& perfil, int i) {
    Recibe_Llamada(p, static_cast<int16_t>(perfil.Mensaje_Reparada + i));
    Anota_Parte(p, Texto_Unidad(perfil.Texto_Reparada, perfil, i), true, 0);
}

bool Arranca_Equipo(std::span<Equipo> unidades, int i) {
    Equipo& e = unidades[i];
    if (e.Reparacion > 0) {
        return false;
    }
    e.Marcha = Verdadero;
    e.Preferida = Verdadero;
    // Units come in pairs (0-1, 2-3, ...): the partner is the other of the pair.
    const size_t pareja = static_cast<size_t>(i) ^ 1u;
    // An odd-sized array leaves its last unit without a partner (size 3, i 2 gives 3), so nothing
    // is cleared; the partner's Marcha is never touched.
    if (pareja < unidades.size()) {
        unidades[pareja].Preferida = Falso;
    }
    return true;
}

void Para_Equipo(Equipo& e) {
    e.Marcha = Falso;
}

int32_t Reparacion_Ordenada(Planta& p, Base_Tiempo base, float vibracion) {
    // The divisor stays at 1 up to vibration 50 and reaches 2 at 100: a 2400-tick draw at
    // vibration 75 becomes 1600.
    const double a = std::max(static_cast<double>(vibracion) / 50.0, 1.0);
    const int32_t r = Nueva_Reparacion(p, base);
    return CLng(Int(r / a));
}

void Ordena_Reparacion(Planta& p, Equipo& e, const Perfil_Equipo& perfil, int i) {
    // Unlike a failure, this new life is not multiplied by Factor_Vida_Averia.
    e.Vida = Nueva_Vida(p);
    const float* vibracion = Variable_Vibracion(p, perfil, i);
    e.Reparacion =
        Reparacion_Ordenada(p, perfil.Reparacion_Orden, vibracion != nullptr ? *vibracion : 0.0f);
    e.Marcha = Falso;
    Recibe_Llamada(p, static_cast<int16_t>(perfil.Mensaje_Averia + i));
    Anota_Parte(p, Texto_Unidad(perfil.Texto_Reparando, perfil, i), false, e.Reparacion);
}

void Equipo_Nuevo(Planta& p, Equipo& e) {
    e.Vida = Nueva_Vida(p);
    // Marcha and Preferida keep their values.
    e.Reparacion = 0;
}

void Arranque_Segun_Modo(std::span<Equipo> unidades, bool primera) {
    for (size_t i = 0; i < unidades.size(); ++i) {
        // Only the first unit of the whole span can start, not the first of each pair.
        unidades[i].Marcha = Booleano(primera && i == 0);
        unidades[i].Preferida = Booleano(primera && i == 0);
    }
}

} // namespace brasalia
