// Long runs: a full-plant hour at load, the figure later work reports against, and a
// thousand hours through the runner's platform, whose memory must stay flat.

#include "juego/control.h"
#include "sim/simulador.h"
#include "store/planta.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>

namespace brasalia {
namespace {

// Mode 1 with every burner on coal and the four mills running.
void A_Plena_Carga(Planta& p) {
    for (auto& molino : p.Molinos) {
        molino.Marcha = -1;
        molino.Reparacion = 0;
    }
    for (auto& m : p.Mecheros) {
        m.Averiado = 0;
        m.Encendido = -1;
        m.Combustible = 3;
        m.Cortatiros = m.Optimo[3];
    }
}

void Hora_Plena_Carga(benchmark::State& estado) {
    for (auto _ : estado) {
        auto p = std::make_unique<Planta>();
        Simulador sim(*p);
        p->Modo_Inicio = 1;
        sim.Juego().Arranca(2024);
        A_Plena_Carga(*p);
        sim.Avanza(36000);
        benchmark::DoNotOptimize(p->Reloj.horas);
    }
    estado.counters["x_tiempo_real"] = benchmark::Counter(
        3600.0 * static_cast<double>(estado.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(Hora_Plena_Carga)->Unit(benchmark::kMillisecond);

long Memoria_Maxima_Kb() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

// The peak memory of the process must not grow with the length of the run.
void Mil_Horas(benchmark::State& estado) {
    for (auto _ : estado) {
        auto p = std::make_unique<Planta>();
        Simulador sim(*p);
        p->Modo_Inicio = 1;
        sim.Juego().Arranca(7);
        sim.Avanza(36000); // an hour first, so every buffer has its working size
        const long antes = Memoria_Maxima_Kb();
        sim.Avanza(int64_t{36000} * 999);
        estado.counters["crecimiento_kb"] = static_cast<double>(Memoria_Maxima_Kb() - antes);
        benchmark::DoNotOptimize(p->Reloj.horas);
    }
}
BENCHMARK(Mil_Horas)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace brasalia
