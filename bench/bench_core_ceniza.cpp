// Speed of the ash step: the precipitators, both loops, the compressors' transfer and
// the ash truck all busy, alone and within a whole tick.

#include "juego/control.h"
#include "plant/ceniza/ceniza.h"
#include "sim/plataforma_guion.h"
#include "store/planta.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace brasalia {
namespace {

// A game ready to couple at full dust load with everything of the area at work.
std::unique_ptr<Planta> Ceniza_Ocupada(Plataforma& plataforma) {
    auto p = std::make_unique<Planta>();
    p->Modo_Inicio = 1;
    Arranca_Programa(*p, plataforma, 2024);
    p->Variables[1].Valor = 100;
    for (size_t h = 0; h < p->Tolvas_Ceniza.size(); ++h) {
        p->Tolvas_Ceniza[h].Nivel = 40;
    }
    p->En_Bucle_A = -1;
    p->En_Bucle_B = -1;
    p->Nivel_Silo_Cenizas = 50;
    p->Silo_Aceptado = -1;
    p->Transporte_Silo = -1;
    p->Llenando_Tolva_Silo = -1;
    for (size_t u : {size_t{0}, size_t{2}, size_t{3}}) {
        p->Extractores_Ceniza[u].Marcha = -1;
    }
    p->Camion_Ceniza = -1;
    p->Posicion_Camion_Ceniza = 390;
    p->Marcha_Camion_Ceniza = 0;
    p->Camion_Ceniza_Llegado = -1;
    p->Cargando_Camion_Ceniza = -1;
    return p;
}

// The store is renewed every 1000 steps so the area stays as busy as it was set.
template <void (*Paso)(Planta&, Plataforma&)> void Lotes(benchmark::State& estado) {
    Plataforma_Guion plataforma;
    const auto inicial = Ceniza_Ocupada(plataforma);
    auto p = std::make_unique<Planta>(*inicial);
    constexpr int Lote = 1000;
    for (auto _ : estado) {
        estado.PauseTiming();
        *p = *inicial;
        estado.ResumeTiming();
        for (int k = 0; k < Lote; ++k) {
            Paso(*p, plataforma);
        }
        benchmark::DoNotOptimize(p->Nivel_Silo_Cenizas);
    }
    estado.SetItemsProcessed(estado.iterations() * Lote);
}

void Solo_Ceniza(Planta& p, Plataforma&) {
    Simula_Ceniza(p);
}

void Tick_Completo(Planta& p, Plataforma& plataforma) {
    Transcurrir_Timer(p, plataforma);
}

void Simula_Ceniza_Ocupada(benchmark::State& estado) {
    Lotes<Solo_Ceniza>(estado);
}
BENCHMARK(Simula_Ceniza_Ocupada)->Unit(benchmark::kMicrosecond);

void Tick_Ceniza_Ocupada(benchmark::State& estado) {
    Lotes<Tick_Completo>(estado);
}
BENCHMARK(Tick_Ceniza_Ocupada)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace brasalia
