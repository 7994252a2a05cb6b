// Speed of the simulation core: one tick, and one simulated hour with every timer.

#include "core/control.h"
#include "core/planta.h"
#include "sim/plataforma_guion.h"
#include "sim/simulador.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace brasalia {
namespace {

std::unique_ptr<Planta> Partida(uint8_t modo, Plataforma& plataforma) {
    auto p = std::make_unique<Planta>();
    p->Modo_Inicio = modo;
    Arranca_Programa(*p, plataforma, 2024);
    return p;
}

void Tick(benchmark::State& estado) {
    Plataforma_Guion plataforma;
    auto p = Partida(static_cast<uint8_t>(estado.range(0)), plataforma);
    for (auto _ : estado) {
        Transcurrir_Timer(*p, plataforma);
        benchmark::DoNotOptimize(p->Variables[1].Valor);
    }
    estado.SetItemsProcessed(estado.iterations());
}
BENCHMARK(Tick)->Arg(0)->Arg(1);

void Hora_Simulada(benchmark::State& estado) {
    for (auto _ : estado) {
        auto p = std::make_unique<Planta>();
        Simulador sim(*p);
        p->Modo_Inicio = static_cast<uint8_t>(estado.range(0));
        Arranca_Programa(*p, sim.Plataforma(), 2024);
        sim.Avanza(36000);
        benchmark::DoNotOptimize(p->Reloj.horas);
    }
}
BENCHMARK(Hora_Simulada)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brasalia
