// Redraw cost of the screens: one full refresh of the boiler screen, live layer and
// buttons, as the 100 ms tick asks for it. Needs its own main for the application.

#include "support.h"
#include "ui/kit/ejecutor_comandos.h"
#include "ui/pantallas/alterna/pantalla_alterna.h"
#include "ui/pantallas/combustibles/pantalla_combustibles.h"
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

// The turbine and generator screen with a truck waiting: refresh and paint.
void BM_Redibuja_Alterna(benchmark::State& estado) {
    prueba::Juego juego{1, 99};
    juego.Segundos(60);
    juego.p.Camion_H2 = Verdadero;
    juego.p.Posicion_Camion_H2 = 424;
    juego.p.C_Descarga_H2_Visible = Verdadero;
    Sin_Ordenes ordenes;
    ui::Pantalla_Alterna pantalla{juego.p, ordenes};
    QImage destino(pantalla.size(), QImage::Format_RGB32);
    for (auto _ : estado) {
        juego.p.Parpadeo = juego.p.Parpadeo != 0 ? Falso : Verdadero;
        pantalla.Refresca();
        pantalla.render(&destino);
        benchmark::DoNotOptimize(destino.constBits());
    }
}
BENCHMARK(BM_Redibuja_Alterna)->Unit(benchmark::kMicrosecond);

// A whole window step with the generator coupled at 45 MW and its screen on view.
void BM_Tick_Ventana_Alterna(benchmark::State& estado) {
    ui::Ventana_Principal ventana(99);
    ventana.show();
    ventana.Ejecuta("Empezar_1", {});
    Clic pantalla_4;
    pantalla_4.Indice = 4;
    ventana.Ejecuta("Op_Pantallas", pantalla_4);
    Planta& p = ventana.Estado();
    p.Caudal_Alimentacion = 100;
    p.Acoplado = Verdadero;
    Acopla_Red(p);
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
BENCHMARK(BM_Tick_Ventana_Alterna)->Unit(benchmark::kMicrosecond);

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
