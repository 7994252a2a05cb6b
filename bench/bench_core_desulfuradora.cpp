// Speed of the desulphurisation step with every part of it at work (a limestone truck
// tipping, grinding, transfer, gypsum and a gypsum truck loading) beside a busy ash
// area, alone and within a whole tick.

#include "juego/control.h"
#include "plant/desulfuradora/desulfuradora.h"
#include "sim/plataforma_guion.h"
#include "store/planta.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace brasalia {
namespace {

std::unique_ptr<Planta> Desulfuradora_Ocupada(Plataforma& plataforma) {
    auto p = std::make_unique<Planta>();
    p->Modo_Inicio = 1;
    Arranca_Programa(*p, plataforma, 2024);
    p->Variables[1].Valor = 80;
    p->Variables[2].Valor = 300;
    p->Elevadores_Caliza[0].Marcha = -1;
    p->Silo_Caliza = 40;
    p->Camion_Caliza = -1;
    p->Camion_Caliza_Llegado = -1;
    p->Posicion_Camion_Caliza = 6;
    p->Carga_Camion_Caliza = 100;
    p->Descargando_Caliza = -1;
    p->Trasvase_Molienda = -1;
    p->Caudal_Molienda = 50;
    p->Silo_Yeso = 70;
    p->Camion_Yeso = -1;
    p->Camion_Yeso_Llegado = -1;
    p->Posicion_Camion_Yeso = 424;
    p->Cargando_Camion_Yeso = -1;
    // The ash area busy as well: both loops and the silo transfer.
    for (auto& t : p->Tolvas_Ceniza) {
        t.Nivel = 40;
    }
    p->En_Bucle_A = -1;
    p->En_Bucle_B = -1;
    p->Extractores_Ceniza[0].Marcha = -1;
    p->Extractores_Ceniza[2].Marcha = -1;
    return p;
}

// The store is renewed every 1000 steps so the area stays as busy as it was set.
template <void (*Paso)(Planta&, Plataforma&)> void Lotes(benchmark::State& estado) {
    Plataforma_Guion plataforma;
    const auto inicial = Desulfuradora_Ocupada(plataforma);
    auto p = std::make_unique<Planta>(*inicial);
    constexpr int Lote = 1000;
    for (auto _ : estado) {
        estado.PauseTiming();
        *p = *inicial;
        estado.ResumeTiming();
        for (int k = 0; k < Lote; ++k) {
            Paso(*p, plataforma);
        }
        benchmark::DoNotOptimize(p->SO2_Salida);
    }
    estado.SetItemsProcessed(estado.iterations() * Lote);
}

void Solo_Desulfuradora(Planta& p, Plataforma&) {
    Simula_Desulfuradora(p);
}

void Tick_Completo(Planta& p, Plataforma& plataforma) {
    Transcurrir_Timer(p, plataforma);
}

void Simula_Desulfuradora_Ocupada(benchmark::State& estado) {
    Lotes<Solo_Desulfuradora>(estado);
}
BENCHMARK(Simula_Desulfuradora_Ocupada)->Unit(benchmark::kMicrosecond);

void Tick_Desulfuradora_Y_Ceniza_Ocupadas(benchmark::State& estado) {
    Lotes<Tick_Completo>(estado);
}
BENCHMARK(Tick_Desulfuradora_Y_Ceniza_Ocupadas)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace brasalia
