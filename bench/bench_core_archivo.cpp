// Saving and loading the 1.9 MB game file, as "Guarda Datos" and "Carga Datos" do it
// (goal: under 20 ms each), and the two halves in memory.

#include "juego/archivo.h"
#include "juego/disco.h"
#include "sim/simulador.h"
#include "store/archivo/archivo.h"
#include "store/planta.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace brasalia {
namespace {

namespace fs = std::filesystem;

// A game that has run for half an hour, so the histories and logs hold something.
Planta& Partida_Jugada() {
    static const std::unique_ptr<Planta> p = [] {
        auto planta = std::make_unique<Planta>();
        Simulador sim(*planta);
        planta->Modo_Inicio = 1;
        sim.Juego().Arranca(11);
        sim.Avanza(18000);
        return planta;
    }();
    return *p;
}

struct Carpeta {
    fs::path ruta = fs::temp_directory_path() / ("brasalia-bench-" + std::to_string(::getpid()));
    Carpeta() { fs::create_directories(ruta); }
    ~Carpeta() {
        std::error_code e;
        fs::remove_all(ruta, e);
    }
};

// A save with a previous game present: the new file, the backup copy and the rename.
void Guarda_Datos(benchmark::State& estado) {
    Carpeta carpeta;
    const std::string ruta = (carpeta.ruta / Archivo_Partida).string();
    const Planta& p = Partida_Jugada();
    Graba_Datos(p, ruta);
    for (auto _ : estado) {
        if (Guarda_Partida(p, ruta)) {
            estado.SkipWithError("the save failed");
        }
    }
}
BENCHMARK(Guarda_Datos)->Unit(benchmark::kMillisecond);

// Reading, checking on a scratch store and taking the file into a running game.
void Carga_Datos(benchmark::State& estado) {
    Carpeta carpeta;
    const std::string ruta = (carpeta.ruta / Archivo_Partida).string();
    Graba_Datos(Partida_Jugada(), ruta);
    auto juego = std::make_unique<Planta>(Partida_Jugada());
    Simulador sim(*juego);
    for (auto _ : estado) {
        if (Carga_Partida(*juego, sim.Plataforma(), ruta)) {
            estado.SkipWithError("the load failed");
        }
    }
}
BENCHMARK(Carga_Datos)->Unit(benchmark::kMillisecond);

void Graba_En_Memoria(benchmark::State& estado) {
    const Planta& p = Partida_Jugada();
    for (auto _ : estado) {
        benchmark::DoNotOptimize(Graba_Bytes(p));
    }
}
BENCHMARK(Graba_En_Memoria)->Unit(benchmark::kMillisecond);

void Lee_En_Memoria(benchmark::State& estado) {
    const std::vector<uint8_t> datos = Graba_Bytes(Partida_Jugada());
    auto destino = std::make_unique<Planta>();
    for (auto _ : estado) {
        benchmark::DoNotOptimize(Lee_Bytes(datos, *destino));
    }
}
BENCHMARK(Lee_En_Memoria)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brasalia
