// Speed of the simulation core: one tick, and one simulated hour with every timer.

#include "juego/control.h"
#include "sim/plataforma_guion.h"
#include "sim/simulador.h"
#include "store/planta.h"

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

// Mode 1 with every burner burning coal and all four mills running.
std::unique_ptr<Planta> Plena_Carga(Plataforma& plataforma) {
    auto p = Partida(1, plataforma);
    for (auto& molino : p->Molinos) {
        molino.Marcha = -1;
        molino.Reparacion = 0;
    }
    for (auto& m : p->Mecheros) {
        m.Averiado = 0;
        m.Encendido = -1;
        m.Combustible = 3;
        m.Cortatiros = m.Optimo[3];
    }
    return p;
}

// A tick at full firing; the store is renewed every 10000 ticks so the flames and
// mills stay as they were set.
void Tick_Plena_Carga(benchmark::State& estado) {
    Plataforma_Guion plataforma;
    const auto inicial = Plena_Carga(plataforma);
    auto p = std::make_unique<Planta>(*inicial);
    constexpr int Lote = 10000;
    for (auto _ : estado) {
        estado.PauseTiming();
        *p = *inicial;
        estado.ResumeTiming();
        for (int k = 0; k < Lote; ++k) {
            Transcurrir_Timer(*p, plataforma);
        }
        benchmark::DoNotOptimize(p->Variables[1].Valor);
    }
    estado.SetItemsProcessed(estado.iterations() * Lote);
}
BENCHMARK(Tick_Plena_Carga)->Unit(benchmark::kMicrosecond);

// The one-second work (clock, prices, sale, history, balance, calls) on a coupled plant
// at load, with every account moving.
void Segundo(benchmark::State& estado) {
    Plataforma_Guion plataforma;
    auto p = Plena_Carga(plataforma);
    p->Acoplado = -1;
    for (auto _ : estado) {
        p->Potencia_Generada = 350;
        Timer_Historico_Timer(*p, plataforma);
        benchmark::DoNotOptimize(p->Balance);
    }
    estado.SetItemsProcessed(estado.iterations());
}
BENCHMARK(Segundo)->Unit(benchmark::kMicrosecond);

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
