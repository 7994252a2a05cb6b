// Speed of the coal yard's step: a tick with the whole yard at work.

#include "juego/control.h"
#include "plant/carbones/carbones.h"
#include "sim/plataforma_guion.h"
#include "store/planta.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace brasalia {
namespace {

// Mode 1 reclaiming into the bunkers with every conveyor running, the tripper
// sweeping and a train discharging its wagons onto CT.
std::unique_ptr<Planta> Parque_En_Marcha(Plataforma& plataforma) {
    auto p = std::make_unique<Planta>();
    p->Modo_Inicio = 1;
    Arranca_Programa(*p, plataforma, 2024);
    for (Cinta& c : p->Cintas) {
        c.Marcha = Verdadero;
        c.Lista = Verdadero;
    }
    p->Cinta_CT_Marcha = Verdadero;
    p->Nivel_Pila = 80;
    p->Tripper_Barrido = Verdadero;
    p->Tripper_Sentido = 1;
    p->Tripper_Vida = 1000000;
    p->Cuenta_Disparo_Cintas = 1000000;
    p->Tren = Verdadero;
    p->Pedido_Carbon = Verdadero;
    p->Estado_Tren = Tren_Descargando;
    p->Posicion_Tren = Perfil_Tren_Carbon.Origen_Vagon;
    p->Vagones.fill(100);
    return p;
}

// The yard's own step alone; the store is renewed every 10000 ticks.
void Tick_Carbones(benchmark::State& estado) {
    Plataforma_Guion plataforma;
    const auto inicial = Parque_En_Marcha(plataforma);
    auto p = std::make_unique<Planta>(*inicial);
    constexpr int Lote = 10000;
    for (auto _ : estado) {
        estado.PauseTiming();
        *p = *inicial;
        estado.ResumeTiming();
        for (int k = 0; k < Lote; ++k) {
            Simula_Carbones(*p);
        }
        benchmark::DoNotOptimize(p->Nivel_Pila);
    }
    estado.SetItemsProcessed(estado.iterations() * Lote);
}
BENCHMARK(Tick_Carbones)->Unit(benchmark::kMicrosecond);

// The whole plant's tick with the yard at work.
void Tick_Con_Parque(benchmark::State& estado) {
    Plataforma_Guion plataforma;
    const auto inicial = Parque_En_Marcha(plataforma);
    auto p = std::make_unique<Planta>(*inicial);
    constexpr int Lote = 10000;
    for (auto _ : estado) {
        estado.PauseTiming();
        *p = *inicial;
        estado.ResumeTiming();
        for (int k = 0; k < Lote; ++k) {
            Transcurrir_Timer(*p, plataforma);
        }
        benchmark::DoNotOptimize(p->Nivel_Pila);
    }
    estado.SetItemsProcessed(estado.iterations() * Lote);
}
BENCHMARK(Tick_Con_Parque)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace brasalia
