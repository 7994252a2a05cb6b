// Redraw cost of the screens: one full refresh of the boiler screen, live layer and
// buttons, as the 100 ms tick asks for it. Needs its own main for the application.

#include "support.h"
#include "ui/kit/ejecutor_comandos.h"
#include "ui/pantallas/combustibles/pantalla_combustibles.h"
#include "ui/pantallas/electr/pantalla_electr.h"
#include "ui/ventana_principal.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace brasalia;

struct Sin_Ordenes : ui::Ejecutor_Comandos {
    void Ejecuta(std::string_view, const Clic&) override {}
};

// A boiler ready to couple, a minute on, with a burner panel open and a truck waiting.
struct Escena {
    prueba::Juego juego{1, 99};
    Sin_Ordenes ordenes;
    ui::Pantalla_Combustibles pantalla{juego.p, ordenes};
    Escena() {
        juego.Segundos(60);
        juego.p.Cuenta_Panel_Mechero = 30;
        juego.p.Camion_Fuel = Verdadero;
        juego.p.Posicion_Camion_Fuel = 36;
        juego.p.C_Descarga_Fuel_Visible = Verdadero;
    }
};

void BM_Refresca_Combustibles(benchmark::State& estado) {
    Escena e;
    for (auto _ : estado) {
        e.pantalla.Refresca();
        benchmark::DoNotOptimize(e.pantalla.Lienzo().constBits());
    }
}
BENCHMARK(BM_Refresca_Combustibles)->Unit(benchmark::kMicrosecond);

// The refresh and the paint of the whole screen with its 50-odd buttons.
void BM_Redibuja_Combustibles(benchmark::State& estado) {
    Escena e;
    QImage destino(e.pantalla.size(), QImage::Format_RGB32);
    for (auto _ : estado) {
        e.juego.p.Parpadeo = e.juego.p.Parpadeo != 0 ? Falso : Verdadero;
        e.pantalla.Refresca();
        e.pantalla.render(&destino);
        benchmark::DoNotOptimize(destino.constBits());
    }
}
BENCHMARK(BM_Redibuja_Combustibles)->Unit(benchmark::kMicrosecond);

// A whole 100 ms step of the game window: the tick, then the painting of everything
// on view (boiler screen, top panel, annunciator, overview strip and trend screen).
void BM_Tick_Ventana_Completa(benchmark::State& estado) {
    ui::Ventana_Principal ventana(99);
    ventana.show();
    for (int k = 0; k < 600; ++k) {
        ventana.Tick(); // a minute in, so the plant is not at its start values
    }
    QImage destino(ventana.size(), QImage::Format_RGB32);
    for (auto _ : estado) {
        ventana.Tick();
        ventana.render(&destino);
        benchmark::DoNotOptimize(destino.constBits());
    }
}
BENCHMARK(BM_Tick_Ventana_Completa)->Unit(benchmark::kMicrosecond);

// The precipitator screen with both loops, the transfer and a truck at work.
struct Escena_Electr {
    prueba::Juego juego{1, 99};
    Sin_Ordenes ordenes;
    ui::Pantalla_Electr pantalla{juego.p, ordenes};
    Escena_Electr() {
        juego.Pulsa("C_EXTR_CENIZA", 0);
        juego.Pulsa("C_EXTR_CENIZA", 2);
        juego.Segundos(60);
        juego.p.Silo_Aceptado = Verdadero;
        juego.p.Flecha_Llenando_Visible = Verdadero;
        juego.p.Camion_Ceniza = Verdadero;
        juego.p.Posicion_Camion_Ceniza = 390;
        juego.p.Espera_Carga_Ceniza = 1000;
        juego.p.C_Descarga_Ceniza_Visible = Verdadero;
    }
};

void BM_Redibuja_Electr(benchmark::State& estado) {
    Escena_Electr e;
    QImage destino(e.pantalla.size(), QImage::Format_RGB32);
    for (auto _ : estado) {
        e.juego.p.Parpadeo = e.juego.p.Parpadeo != 0 ? Falso : Verdadero;
        e.pantalla.Refresca();
        e.pantalla.render(&destino);
        benchmark::DoNotOptimize(destino.constBits());
    }
}
BENCHMARK(BM_Redibuja_Electr)->Unit(benchmark::kMicrosecond);

// A whole 100 ms step of the game window with the precipitator screen on view.
void BM_Tick_Ventana_Electr(benchmark::State& estado) {
    ui::Ventana_Principal ventana(99);
    ventana.show();
    Clic pantalla;
    pantalla.Indice = 7;
    ventana.Ejecuta("Op_Pantallas", pantalla);
    Clic extractor;
    ventana.Ejecuta("C_EXTR_CENIZA", extractor);
    for (int k = 0; k < 600; ++k) {
        ventana.Tick();
    }
    QImage destino(ventana.size(), QImage::Format_RGB32);
    for (auto _ : estado) {
        ventana.Tick();
        ventana.render(&destino);
        benchmark::DoNotOptimize(destino.constBits());
    }
}
BENCHMARK(BM_Tick_Ventana_Electr)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
