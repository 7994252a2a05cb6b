// The shared plant state's start: time bases, filter and truck constants, uncoupled;
// and the plant-wide waiting-transport alarm's step.

#include "base/numerico.h"
#include "plant/comun/entregas.h"
#include "store/planta.h"

#include <string>
#include <type_traits>

namespace brasalia {

namespace {

void Inicio(Planta& p, Fase_Inicio fase) {
    const int64_t pps = p.Pasos_Por_Segundo;
    switch (fase) {
    case Fase_Inicio::Constantes:
        p.Paso_Limpieza = 3;
        p.Vida_Filtro = Satura32(pps * 5400);
        p.Espera_Camion = Satura32(pps * 480);
        p.Acoplado = Falso;
        break;
    case Fase_Inicio::Bases_Tiempo:
        // Set before any life or repair is drawn.
        p.Reparacion_Base = Satura32(pps * 1200);
        p.Reparacion_Corta = {Satura32(pps * 900), Satura32(pps * 2400)};
        p.Vida_Base = Satura32(pps * 5400);
        break;
    default:
        break;
    }
}

// Every unit of every area, wherever its records live: its gauge needle reads 0..100.
class Agujas_Equipos {
public:
    template <class T> void operator()(const char*, T& campo) { Entra(campo); }

private:
    template <class T> void Entra(T& campo) {
        if constexpr (std::is_base_of_v<Equipo, T>) {
            Acota(static_cast<Equipo&>(campo).Vibracion, 0, 100);
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        } else if constexpr (requires {
                                 campo.size();
                                 campo[0];
                             }) {
            for (size_t i = 0; i < campo.size(); ++i) {
                Entra(campo[i]);
            }
        } else {
            Visita(*this, campo);
        }
    }
};

void Sanea(Planta& p) {
    Agujas_Equipos agujas;
    Visita_Planta(agujas, p);
}

constexpr Paso Pasos_Tick[] = {
    {"aviso_transporte", Simula_Aviso_Transporte},
};

} // namespace

template <> const Registro_Area& Registro_De<Estado_Comun>() {
    static constexpr Registro_Area registro{
        .Nombre = "comun",
        .Inicio = Inicio,
        .Tick = Pasos_Tick,
        .Sanea = Sanea,
    };
    return registro;
}

} // namespace brasalia
