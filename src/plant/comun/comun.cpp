// The shared plant state's start: time bases, filter and truck constants, uncoupled;
// and the plant-wide waiting-transport alarm's step.

#include "base/numerico.h"
#include "plant/comun/entregas.h"
#include "store/planta.h"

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

constexpr Paso Pasos_Tick[] = {
    {"aviso_transporte", Simula_Aviso_Transporte},
};

} // namespace

template <> const Registro_Area& Registro_De<Estado_Comun>() {
    static constexpr Registro_Area registro{
        .Nombre = "comun",
        .Inicio = Inicio,
        .Tick = Pasos_Tick,
    };
    return registro;
}

} // namespace brasalia
