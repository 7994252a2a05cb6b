// Speed of the simulation core with the generator on the grid: one tick while coupled.

#include "juego/control.h"
#include "plant/red/red.h"
#include "sim/plataforma_guion.h"
#include "store/planta.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace brasalia {
namespace {

// Mode 1 coupled at 45 MW with the feedwater flowing; the store is renewed every 10000
// ticks so it stays coupled.
void Tick_Acoplado(benchmark::State& estado) {
    Plataforma_Guion plataforma;
    auto inicial = std::make_unique<Planta>();
    inicial->Modo_Inicio = 1;
    Arranca_Programa(*inicial, plataforma, 2024);
    inicial->Caudal_Alimentacion = 100;
    inicial->Acoplado = -1;
    Acopla_Red(*inicial);
    auto p = std::make_unique<Planta>(*inicial);
    constexpr int Lote = 10000;
    for (auto _ : estado) {
        estado.PauseTiming();
        *p = *inicial;
        estado.ResumeTiming();
        for (int k = 0; k < Lote; ++k) {
            Transcurrir_Timer(*p, plataforma);
        }
        benchmark::DoNotOptimize(p->Potencia_Generada);
    }
    estado.SetItemsProcessed(estado.iterations() * Lote);
}
BENCHMARK(Tick_Acoplado)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace brasalia
