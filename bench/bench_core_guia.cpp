// Cost of the guide's once-a-second evaluation, and of building a trip's debrief.

#include "juego/aprendizaje/analisis_disparo.h"
#include "juego/aprendizaje/guia.h"
#include "juego/partida.h"
#include "sim/plataforma_guion.h"
#include "store/planta.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace brasalia {
namespace {

// A game of the given start mode, ten minutes on.
void Evalua_Guia(benchmark::State& estado) {
    Plataforma_Guion plataforma;
    auto p = std::make_unique<Planta>();
    p->Modo_Inicio = static_cast<int16_t>(estado.range(0));
    Partida partida(*p, plataforma);
    partida.Arranca(2024);
    partida.Avanza(6000);
    Guia guia;
    for (auto _ : estado) {
        guia.Evalua(*p);
        benchmark::DoNotOptimize(guia.Estados.data());
    }
}
BENCHMARK(Evalua_Guia)->Arg(0)->Arg(1);

// A full alarm history to read back.
void Analiza_Disparo_Lleno(benchmark::State& estado) {
    Plataforma_Guion plataforma;
    auto p = std::make_unique<Planta>();
    p->Modo_Inicio = 1;
    Partida partida(*p, plataforma);
    partida.Arranca(2024);
    partida.Avanza(3000);
    for (auto _ : estado) {
        benchmark::DoNotOptimize(Analiza_Disparo(*p));
    }
}
BENCHMARK(Analiza_Disparo_Lleno)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace brasalia
