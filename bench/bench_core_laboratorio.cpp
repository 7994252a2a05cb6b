// Speed of the laboratory step alone, in a plant started to couple with the
// demineraliser in service: pumps, clarifier, filters and columns all pass water.

#include "juego/control.h"
#include "plant/laboratorio/laboratorio.h"
#include "sim/plataforma_guion.h"
#include "store/planta.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace brasalia {
namespace {

void Paso_Laboratorio(benchmark::State& estado) {
    Plataforma_Guion plataforma;
    auto p = std::make_unique<Planta>();
    p->Modo_Inicio = 1;
    Arranca_Programa(*p, plataforma, 2024);
    p->Desmineralizador_Marcha = Verdadero;
    for (Columna& c : p->Columnas_Desmineralizador) {
        c.Estado = Columna_En_Servicio;
    }
    for (auto _ : estado) {
        Simula_Laboratorio(*p);
        // Keep it working: the tanks neither run dry nor fill up.
        p->Tanque_Agua_Bruta = 50;
        p->Tanque_Agua_Filtrada = 50;
        p->Tanque_Reposicion = 50;
        benchmark::DoNotOptimize(p->Variables[105].Valor);
    }
    estado.SetItemsProcessed(estado.iterations());
}
BENCHMARK(Paso_Laboratorio);

} // namespace
} // namespace brasalia
