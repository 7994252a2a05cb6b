// Speed of the water and steam steps: the condensate and steam steps of one tick, on
// a plant ready to couple whose every controller works in automatic.

#include "juego/control.h"
#include "plant/condensado/condensado.h"
#include "plant/vapor/vapor.h"
#include "sim/plataforma_guion.h"
#include "store/planta.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace brasalia {
namespace {

void Tick_Agua_Vapor(benchmark::State& estado) {
    Plataforma_Guion plataforma;
    auto p = std::make_unique<Planta>();
    p->Modo_Inicio = 1;
    Arranca_Programa(*p, plataforma, 2024);
    for (int k = 0; k < 600; ++k) {
        Transcurrir_Timer(*p, plataforma);
    }
    // Extractions open, so the heater model runs too.
    for (Equipo* c : {&p->Calentadores_BP[0], &p->Calentadores_BP[1], &p->Calentadores_BP[2],
                      &p->Calentadores_AP[0], &p->Calentadores_AP[1], &p->Eyectores[0]}) {
        c->Servicio = -1;
    }
    for (auto _ : estado) {
        Simula_Condensado(*p);
        Simula_Vapor(*p);
        benchmark::DoNotOptimize(p->Variables[0].Valor);
    }
    estado.SetItemsProcessed(estado.iterations());
}
BENCHMARK(Tick_Agua_Vapor);

} // namespace
} // namespace brasalia
