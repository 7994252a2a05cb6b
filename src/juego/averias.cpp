#include "juego/averias.h"

#include "alarms/alarmas.h"
#include "alarms/automatismos.h"
#include "base/nombres.h"
#include "plant/carbones/carbones.h"
#include "plant/mecheros/mecheros.h"
#include "plant/red/red.h"
#include "store/planta.h"

#include <string_view>
#include <tuple>
#include <type_traits>

namespace brasalia {

namespace {

template <auto Unidades>
constexpr int16_t Elementos =
    std::tuple_size_v<std::remove_cvref_t<decltype(std::declval<Planta&>().*Unidades)>>;

// A running unit's life ends now: its own tick fails it at once through the life
// cycle (its message, its repair drawn, its log line and cost). A stopped unit does
// not wear, and one under repair has already failed.
template <auto Unidades, int16_t N = Elementos<Unidades>> struct Averia_Equipos {
    static Permiso Regla(const Planta& p, const Clic& c) {
        const Equipo& e = (p.*Unidades)[static_cast<size_t>(c.Indice)];
        if (e.Reparacion > 0) {
            return Rehusar("EN REPARACION");
        }
        return e.Marcha != 0 ? Permitir : Rehusar("PARADA");
    }
    static void Accion(Planta& p, Plataforma&, const Clic& c) {
        (p.*Unidades)[static_cast<size_t>(c.Indice)].Vida = -1;
    }
    static constexpr Comando Crea(std::string_view nombre) {
        return {"", nombre, N, Sin_Ayuda, Accion, Regla};
    }
};

// A filter in service clogs up at once: its own tick reads it fully clogged, with what
// its area does then; the way out is the usual one, the other filter and a cleaning.
template <auto Filtros> struct Averia_Filtros {
    static Permiso Regla(const Planta& p, const Clic& c) {
        const Filtro& f = (p.*Filtros)[static_cast<size_t>(c.Indice)];
        return f.En_Servicio != 0 ? Permitir : Rehusar("FUERA DE SERVICIO");
    }
    static void Accion(Planta& p, Plataforma&, const Clic& c) {
        (p.*Filtros)[static_cast<size_t>(c.Indice)].Restante = 0;
    }
    static constexpr Comando Crea(std::string_view nombre) {
        return {"", nombre, Elementos<Filtros>, Sin_Ayuda, Accion, Regla};
    }
};

Permiso Regla_Automatismo(const Planta& p, const Clic&) {
    return Puede_Averiar_Automatismo(p) ? Permitir : Rehusar("YA HAY UN AUTOMATISMO AVERIADO");
}

Permiso Regla_Mechero(const Planta& p, const Clic& c) {
    if (Alarma_Activa(p, alarma::Disparo_Caldera)) {
        return Rehusar("CALDERA DISPARADA");
    }
    return p.Mecheros[static_cast<size_t>(c.Indice)].Encendido != 0 ? Permitir
                                                                    : Rehusar("MECHERO APAGADO");
}

Permiso Regla_Cinta(const Planta& p, const Clic& c) {
    const bool marcha = c.Indice < Numero_Cintas
                            ? p.Cintas[static_cast<size_t>(c.Indice)].Marcha != 0
                            : p.Cinta_CT_Marcha != 0;
    return marcha ? Permitir : Rehusar("PARADA");
}

// The grid's own load change, as when the operator asks for one on the telephone.
Permiso Regla_Demanda(const Planta& p, const Clic&) {
    if (p.Acoplado == 0) {
        return Rehusar("NO ACOPLADO");
    }
    const float demandada = p.Variables[var::Potencia_Demandada].Valor;
    return demandada == p.Demanda_Objetivo ? Permitir : Rehusar("CARGA MOVIENDOSE");
}

#define BR_AVERIA(Kind, Estado, campo) Kind<&Estado::campo>::Crea("Averia_" #campo)

// clang-format off
constexpr Comando Comandos[] = {
    BR_AVERIA(Averia_Equipos, Estado_Combustibles, Bombas_Gasoil),
    BR_AVERIA(Averia_Equipos, Estado_Combustibles, Bombas_Fuel),
    BR_AVERIA(Averia_Equipos, Estado_Molinos, Molinos),
    BR_AVERIA(Averia_Equipos, Estado_Condensado, Bombas_Reposicion),
    BR_AVERIA(Averia_Equipos, Estado_Condensado, Bombas_Condensado),
    BR_AVERIA(Averia_Equipos, Estado_Condensado, Eyectores),
    // The third record of the low-pressure heaters is the deaerator's steam valve.
    Averia_Equipos<&Estado_Condensado::Calentadores_BP, 2>::Crea("Averia_Calentadores_BP"),
    BR_AVERIA(Averia_Equipos, Estado_Refrigeracion, Bombas_Circulacion),
    BR_AVERIA(Averia_Equipos, Estado_Refrigeracion, Rejillas),
    BR_AVERIA(Averia_Equipos, Estado_Refrigeracion, Bombas_Refuerzo),
    BR_AVERIA(Averia_Equipos, Estado_Refrigeracion, Bombas_Refrig_Aux),
    BR_AVERIA(Averia_Equipos, Estado_Alternador, Bombas_Agua_Estator),
    BR_AVERIA(Averia_Equipos, Estado_Ventiladores, Ventiladores),
    BR_AVERIA(Averia_Equipos, Estado_Desulfuradora, Bombas_Recirculacion),
    BR_AVERIA(Averia_Equipos, Estado_Desulfuradora, Bombas_Yeso),
    BR_AVERIA(Averia_Equipos, Estado_Desulfuradora, Bombas_Caliza),
    BR_AVERIA(Averia_Equipos, Estado_Desulfuradora, Molinos_Caliza),
    BR_AVERIA(Averia_Equipos, Estado_Desulfuradora, Soplantes_Oxidacion),
    BR_AVERIA(Averia_Equipos, Estado_Ceniza, Extractores_Ceniza),
    BR_AVERIA(Averia_Equipos, Estado_Escorias, Trituradores),
    BR_AVERIA(Averia_Equipos, Estado_Laboratorio, Bombas_Agua_Dulce),
    BR_AVERIA(Averia_Equipos, Estado_Laboratorio, Bombas_Agua_Filtrada),
    BR_AVERIA(Averia_Filtros, Estado_Combustibles, Filtros_Fuel),
    BR_AVERIA(Averia_Filtros, Estado_Alternador, Filtros_Aceite_Turbina),
    BR_AVERIA(Averia_Filtros, Estado_Alternador, Filtros_Agua_Estator),
    BR_AVERIA(Averia_Filtros, Estado_Refrigeracion, Refrigerantes_BAA),
    BR_AVERIA(Averia_Filtros, Estado_Refrigeracion, Refrigerantes_Aceite),
    BR_AVERIA(Averia_Filtros, Estado_Refrigeracion, Refrigerantes_AE),
    BR_AVERIA(Averia_Filtros, Estado_Refrigeracion, Refrigerantes_Aux),
    // Controllers 1..15 are 0..14; each breaks with its pair, as the random draw's do.
    {"", "Averia_Automatismos", Numero_Automatismos, Sin_Ayuda,
     [](Planta& p, Plataforma&, const Clic& c) { Averia_Automatismo(p, c.Indice + 1); },
     Regla_Automatismo},
    {"", "Averia_Mecheros", Numero_Mecheros, Sin_Ayuda,
     [](Planta& p, Plataforma&, const Clic& c) { Pierde_Llama(p, c.Indice); }, Regla_Mechero},
    // C1..C9 are 0..8, the train conveyor CT 9.
    {"", "Averia_Cintas", Numero_Cintas + 1, Sin_Ayuda,
     [](Planta& p, Plataforma&, const Clic& c) { Dispara_Cinta(p, c.Indice); }, Regla_Cinta},
    {"", "Averia_Cuenta_Demanda", 0, Sin_Ayuda,
     [](Planta& p, Plataforma&, const Clic&) { Pide_Cambio_Demanda(p); }, Regla_Demanda},
};
// clang-format on

#undef BR_AVERIA

} // namespace

std::span<const Comando> Comandos_Averias() {
    return Comandos;
}

} // namespace brasalia
