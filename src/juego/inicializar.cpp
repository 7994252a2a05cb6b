/*
 * Puts the plant into a new game's state: sound is silenced, then each registered area's start
 * hook runs once per phase, phases in the outer loop, so every area finishes one phase before any
 * area begins the next.
 */
#include "juego/inicializar.h"

#include "base/plataforma.h"
#include "store/planta.h"

namespace brasalia {

void Inicializar(Planta& p, Plataforma& plataforma) {
    plataforma.Calla_Sonido();
    static constexpr Fase_Inicio Fases[] = {
        Fase_Inicio::Marcha,       Fase_Inicio::Transitorios, Fase_Inicio::Alarmas,
        Fase_Inicio::Variables,    Fase_Inicio::Automatismos, Fase_Inicio::Constantes,
        Fase_Inicio::Mecheros,     Fase_Inicio::Gastos,       Fase_Inicio::Segun_Modo,
        Fase_Inicio::Bases_Tiempo, Fase_Inicio::Comun,        Fase_Inicio::Precios,
        Fase_Inicio::Final,
    };
    const auto areas = Planta::Registros();
    for (Fase_Inicio fase : Fases) {
        for (const Registro_Area* area : areas) {
            // Areas registered without a start hook are skipped.
            if (area->Inicio != nullptr) {
                area->Inicio(p, fase);
            }
        }
    }
}

} // namespace brasalia
