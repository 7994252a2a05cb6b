// Speed of the cooling step alone, in a plant started to couple: both halves of the
// cooling run, with the timed washing and the coolers in service.

#include "juego/control.h"
#include "plant/refrigeracion/refrigeracion.h"
#include "sim/plataforma_guion.h"
#include "store/planta.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace brasalia {
namespace {

void Paso_Refrigeracion(benchmark::State& estado) {
    Plataforma_Guion plataforma;
    auto p = std::make_unique<Planta>();
    p->Modo_Inicio = 1;
    Arranca_Programa(*p, plataforma, 2024);
    int tick = 0;
    for (auto _ : estado) {
        Simula_Refrigera(*p);
        if (++tick == 10) {
            tick = 0;
            Marea_Y_Lavado(*p);
        }
        benchmark::DoNotOptimize(p->Variables[47].Valor);
    }
    estado.SetItemsProcessed(estado.iterations());
}
BENCHMARK(Paso_Refrigeracion);

} // namespace
} // namespace brasalia
