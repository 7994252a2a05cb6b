// Cost of a full boiler trip from load, and of the fans' step with every fan running.

#include "juego/control.h"
#include "plant/disparos/disparos.h"
#include "plant/ventiladores/ventiladores.h"
#include "sim/plataforma_guion.h"
#include "store/planta.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace brasalia {
namespace {

// Coupled at load: every burner burning coal, all four mills and every fan running.
std::unique_ptr<Planta> En_Carga(Plataforma& plataforma) {
    auto p = std::make_unique<Planta>();
    p->Modo_Inicio = 1;
    Arranca_Programa(*p, plataforma, 2024);
    p->Acoplado = Verdadero;
    p->Variables[1].Valor = 60;
    for (auto& molino : p->Molinos) {
        molino.Marcha = Verdadero;
        molino.Alimentador = 50;
    }
    for (auto& m : p->Mecheros) {
        m.Encendido = Verdadero;
        m.Combustible = Comb_Carbon;
    }
    p->Cuenta_Carbon[0] = Numero_Mecheros;
    return p;
}

// The store is put back before each trip, outside the timing.
void Disparo_Completo(benchmark::State& estado) {
    Plataforma_Guion plataforma;
    const auto inicial = En_Carga(plataforma);
    auto p = std::make_unique<Planta>(*inicial);
    for (auto _ : estado) {
        estado.PauseTiming();
        *p = *inicial;
        estado.ResumeTiming();
        Dispara_Caldera_Por(*p, Mensaje_Disparo_Alimentacion);
        benchmark::DoNotOptimize(p->Gasto_Averias);
    }
}
BENCHMARK(Disparo_Completo)->Unit(benchmark::kMicrosecond);

void Disparo_Turbina_Completo(benchmark::State& estado) {
    Plataforma_Guion plataforma;
    const auto inicial = En_Carga(plataforma);
    auto p = std::make_unique<Planta>(*inicial);
    for (auto _ : estado) {
        estado.PauseTiming();
        *p = *inicial;
        estado.ResumeTiming();
        Dispara_Turbina_Por(*p, Mensaje_Disparo_Aceite_Turbina);
        benchmark::DoNotOptimize(p->Gasto_Averias);
    }
}
BENCHMARK(Disparo_Turbina_Completo)->Unit(benchmark::kMicrosecond);

void Paso_Ventiladores_En_Marcha(benchmark::State& estado) {
    Plataforma_Guion plataforma;
    auto p = En_Carga(plataforma);
    for (auto _ : estado) {
        Simula_Ventiladores(*p);
        benchmark::DoNotOptimize(p->Variables[71].Valor);
    }
}
BENCHMARK(Paso_Ventiladores_En_Marcha);

// A whole tick at load with every fan running; renewed every 10000 ticks so the
// firing stays as it was set.
void Tick_Ventiladores_En_Marcha(benchmark::State& estado) {
    Plataforma_Guion plataforma;
    const auto inicial = En_Carga(plataforma);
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
BENCHMARK(Tick_Ventiladores_En_Marcha)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace brasalia
