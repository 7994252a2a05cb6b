#pragma once
// The switchable filters (fuel-oil filters, coolers, oil and water filters): one of a
// pair is in service and clogs tick by tick; the other, when dirty, is cleaned by
// Paso_Limpieza ticks of service per tick and then gets a new life.

#include "base/numerico.h"
#include "base/registros.h"
#include "base/visita.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace brasalia {

struct Planta;

// What an area names for one array of filters; filter i (0-based) uses the message
// numbers plus i and its texts followed by i + 1 (or the number the area gives).
struct Perfil_Filtro {
    std::string_view Texto_Limpiando{}; // "LIMPIANDO FILTRO DE FUEL "
    std::string_view Texto_Limpio{};    // "LIMPIO FILTRO DE FUEL "
    int16_t Mensaje_Limpiando = 0;
    int16_t Mensaje_Limpio = 0;
    // The cleaning renews the filter once Restante reaches Capacidad; some areas
    // renew it only once Restante exceeds it.
    bool Renueva_Al_Superar = false;
    // A renewed filter's life is drawn on this share of Vida_Filtro.
    double Parte_Vida = 1.0;
};

// Int(Rnd x vida) + vida, as a Long; vida may be a fraction (Vida_Filtro / 2).
int32_t Nueva_Capacidad(Planta& p, double vida);

// A clean filter of a new game: Restante = Capacidad, not cleaning, in service or not.
void Filtro_Nuevo(Planta& p, Filtro& f, double vida, bool en_servicio);

// Clogging 0..100 %: 100 - Restante x 100 / Capacidad.
inline float Suciedad_Filtro(const Filtro& f) {
    // A filter never given a life reads as fully clogged rather than dividing by 0.
    if (f.Capacidad <= 0) {
        return 100.0f;
    }
    return CSng(100.0 - static_cast<double>(f.Restante) * 100.0 / f.Capacidad);
}

// A filter out of service that is dirty or still marked cleaning: one tick of cleaning.
[[gnu::cold]] void Limpia_Filtro(Planta& p, Filtro& f, const Perfil_Filtro& perfil, int i,
                                 int numero);

// One tick of filter i. In service it clogs and the result is its clogging %; out of
// service it is cleaned when dirty (nothing is returned). The maintenance lines carry
// `numero`, or i + 1 when it is 0. Inline: the usual tick only clogs or does nothing.
inline std::optional<float> Ciclo_Filtro(Planta& p, Filtro& f, const Perfil_Filtro& perfil, int i,
                                         int numero = 0) {
    if (f.En_Servicio != 0) {
        f.Restante = std::max(f.Restante - 1, int32_t{0});
        return Suciedad_Filtro(f);
    }
    if (f.Restante < f.Capacidad || f.Limpiando != 0) {
        Limpia_Filtro(p, f, perfil, i, numero == 0 ? i + 1 : numero);
    }
    return std::nullopt;
}

// The filter button: ignored while filter i is cleaning; otherwise filter i goes
// into service and the others of the set out. True when it acted.
bool Boton_Filtro(std::span<Filtro> filtros, int i);

} // namespace brasalia
