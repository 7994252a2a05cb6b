// Going back: the cost of one snapshot taken into a full ring (the usual case, every
// five game minutes), and the ring's memory, reported as counters.

#include "juego/control.h"
#include "juego/instantaneas.h"
#include "sim/plataforma_guion.h"
#include "store/planta.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace brasalia {
namespace {

// What a store holds: itself and its lines' room.
size_t Bytes_Planta(const Planta& p) {
    size_t n = sizeof(Planta);
    const auto texto = [&n](const std::string& l) {
        n += l.capacity() > 15 ? l.capacity() + 1 : 0;
    };
    for (const std::string& l : p.Partes) {
        texto(l);
    }
    for (const std::string& l : p.Historial_Alarmas) {
        texto(l);
    }
    for (const auto& a : p.Alarmas) {
        texto(a.Texto);
    }
    for (const auto& v : p.Variables) {
        texto(v.Nombre);
        texto(v.Unidades);
    }
    return n;
}

void Toma_Instantanea(benchmark::State& estado) {
    Plataforma_Guion plataforma;
    auto p = std::make_unique<Planta>();
    p->Modo_Inicio = 1;
    Arranca_Programa(*p, plataforma, 2024);
    // Full logs: the largest a snapshot gets.
    for (auto& l : p->Partes) {
        l.assign(61, 'X');
    }
    for (auto& l : p->Historial_Alarmas) {
        l.assign(61, 'X');
    }
    Instantaneas anillo;
    const Guia guia;
    const std::optional<Analisis_Disparo> sin_disparo;
    for (int k = 0; k < Numero_Instantaneas; ++k) {
        p->Reloj.minutos = static_cast<int16_t>(k);
        anillo.Toma(*p, guia, sin_disparo);
    }
    for (auto _ : estado) {
        anillo.Toma(*p, guia, sin_disparo);
        benchmark::ClobberMemory();
    }
    estado.counters["bytes_ring"] =
        static_cast<double>(Bytes_Planta(*p) * Numero_Instantaneas + sizeof(Instantaneas));
}
BENCHMARK(Toma_Instantanea)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace brasalia
