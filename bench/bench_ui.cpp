// Redraw cost of the screens: one full refresh of the boiler screen, live layer and
// buttons, as the 100 ms tick asks for it. Needs its own main for the application.

#include "medidas_ui.h"
#include "support.h"
#include "ui/kit/ejecutor_comandos.h"
#include "ui/pantallas/alternador/pantalla_alterna.h"
#include "ui/pantallas/ceniza/pantalla_electr.h"
#include "ui/pantallas/combustibles/pantalla_combustibles.h"
#include "ui/pantallas/condensado/pantalla_aguas.h"
#include "ui/pantallas/refrigeracion/pantalla_refrigeracion.h"
#include "ui/pantallas/vapor/pantalla_vapor.h"
#include "ui/pantallas/ventiladores/pantalla_ventil.h"
#include "ui/ventana_principal.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

using namespace brasalia;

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

// The fans screen with every fan and heater running, an exchanger moving its marker,
// a fan under repair, full hoppers blinking and the leak bar at work.
void BM_Redibuja_Ventil(benchmark::State& estado) {
    prueba::Juego juego{1, 99};
    Sin_Ordenes ordenes;
    juego.Segundos(60);
    Planta& p = juego.p;
    p.Intercambiadores[0].Marcha = Verdadero;
    p.Ventiladores[1].Marcha = Falso;
    p.Ventiladores[1].Reparacion = 9000;
    p.Soplando = Verdadero;
    for (int h = 0; h < 16; ++h) {
        p.Tolvas_Ceniza[static_cast<size_t>(h)].Nivel = 60.0f + 2.0f * static_cast<float>(h);
    }
    ui::Pantalla_Ventil pantalla{p, ordenes};
    Mide_Refresco(estado, p, pantalla);
}
BENCHMARK(BM_Redibuja_Ventil)->Unit(benchmark::kMicrosecond);

// A whole 100 ms step of the game window: the tick, then the painting of everything
// on view (boiler screen, top panel, annunciator, overview strip and trend screen).
void BM_Tick_Ventana_Completa(benchmark::State& estado) {
    ui::Ventana_Principal ventana(99);
    ventana.show();
    for (int k = 0; k < 600; ++k) {
        ventana.Tick(); // a minute in, so the plant is not at its start values
    }
    Mide_Ventana(estado, ventana);
}
BENCHMARK(BM_Tick_Ventana_Completa)->Unit(benchmark::kMicrosecond);

// The same step with the maintenance screen shown and its 800 lines full: a quiet tick
// must cost no more than on another screen, and a tick that adds a line little more.
void BM_Tick_Ventana_Partes_Llenas(benchmark::State& estado) {
    ui::Ventana_Principal ventana(99);
    ventana.show();
    for (int k = 0; k < 800; ++k) {
        Anota_Parte(ventana.Estado(), "REPARANDO BOMBA DE FUEL " + std::to_string(k % 2 + 1), false,
                    12000);
    }
    ventana.Ejecuta("Op_Pantallas", Clic{12});
    for (int k = 0; k < 600; ++k) {
        ventana.Tick();
    }
    const bool con_linea = estado.range(0) != 0;
    const bool pinta = estado.range(1) != 0;
    QImage destino(ventana.size(), QImage::Format_RGB32);
    int n = 0;
    for (auto _ : estado) {
        if (con_linea) {
            Anota_Parte(ventana.Estado(), "REPARADA BOMBA DE FUEL " + std::to_string(++n % 2 + 1),
                        true, 0);
        }
        ventana.Tick();
        if (pinta) {
            ventana.render(&destino); // everything, the unchanged list too
        }
        benchmark::DoNotOptimize(destino.constBits());
    }
}
BENCHMARK(BM_Tick_Ventana_Partes_Llenas)
    ->ArgNames({"linea", "pinta"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

double Segundos_De_Cpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One second of the game left alone, as the event loop runs it: ten ticks, the
// one-second work, two sound-timer steps, and only the painting the changed regions
// ask for. "nucleo_%" is the share of one core the idle game takes.
void BM_Segundo_De_Juego_Ocioso(benchmark::State& estado) {
    ui::Ventana_Principal ventana(99);
    ventana.show();
    QApplication::processEvents();
    for (int k = 0; k < 600; ++k) {
        ventana.Tick();
        if (k % 10 == 9) {
            ventana.Segundo();
        }
    }
    QApplication::processEvents();
    const double antes = Segundos_De_Cpu();
    for (auto _ : estado) {
        for (int t = 0; t < 10; ++t) {
            ventana.Tick();
            if (t == 4 || t == 9) {
                ventana.Medio_Segundo();
            }
            if (t == 9) {
                ventana.Segundo();
            }
            QApplication::processEvents();
        }
    }
    const double cpu = Segundos_De_Cpu() - antes;
    estado.counters["nucleo_%"] = 100.0 * cpu / static_cast<double>(estado.iterations());
}
BENCHMARK(BM_Segundo_De_Juego_Ocioso)->Unit(benchmark::kMillisecond);

// The same step with the fans screen on view.
void BM_Tick_Ventana_Ventil(benchmark::State& estado) {
    ui::Ventana_Principal ventana(99);
    ventana.show();
    Clic c;
    c.Indice = 5;
    ventana.Ejecuta("Op_Pantallas", c);
    for (int k = 0; k < 600; ++k) {
        ventana.Tick();
    }
    Mide_Ventana(estado, ventana);
}
BENCHMARK(BM_Tick_Ventana_Ventil)->Unit(benchmark::kMicrosecond);

// The water and steam screens of a plant ready to couple, a minute on, with the
// turbine's steam taken off so the bypasses and countdowns are drawn too.
template <class Vista> void BM_Refresca_Agua_Vapor(benchmark::State& estado) {
    prueba::Juego juego{1, 99};
    juego.Segundos(60);
    juego.p.Vapor_MP = Falso;
    juego.p.Cuenta_AP = 600;
    Sin_Ordenes ordenes;
    Vista pantalla{juego.p, ordenes};
    Mide_Refresco(estado, juego.p, pantalla);
}
BENCHMARK(BM_Refresca_Agua_Vapor<ui::Pantalla_Aguas>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Refresca_Agua_Vapor<ui::Pantalla_Vapor>)->Unit(benchmark::kMicrosecond);

// A whole window step, ready to couple, with screen 1, 2 or 9 on view.
void BM_Tick_Ventana_Pantalla(benchmark::State& estado) {
    ui::Ventana_Principal ventana(99);
    ventana.show();
    ventana.Ejecuta("Empezar_1", Clic{});
    Clic pantalla;
    pantalla.Indice = static_cast<int16_t>(estado.range(0));
    ventana.Ejecuta("Op_Pantallas", pantalla);
    for (int k = 0; k < 600; ++k) {
        ventana.Tick();
    }
    Mide_Ventana(estado, ventana);
}
BENCHMARK(BM_Tick_Ventana_Pantalla)->Arg(1)->Arg(2)->Arg(9)->Unit(benchmark::kMicrosecond);

// The cooling screen of a plant ready to couple, ten minutes on, with filters washing
// and a pump under repair.
void BM_Refresca_Refrigeracion(benchmark::State& estado) {
    prueba::Juego juego{1, 99};
    juego.Segundos(600);
    juego.p.Bombas_Circulacion[1].Reparacion = 3000;
    Sin_Ordenes ordenes;
    ui::Pantalla_Refrigeracion pantalla{juego.p, ordenes};
    Mide_Refresco(estado, juego.p, pantalla);
}
BENCHMARK(BM_Refresca_Refrigeracion)->Unit(benchmark::kMicrosecond);

// A whole window step with the cooling screen on view, in a game started to couple.
void BM_Tick_Ventana_Refrigeracion(benchmark::State& estado) {
    ui::Ventana_Principal ventana(99);
    ventana.show();
    ventana.Ejecuta("Empezar_1", Clic{});
    Clic pantalla;
    pantalla.Indice = 3;
    ventana.Ejecuta("Op_Pantallas", pantalla);
    for (int k = 0; k < 600; ++k) {
        ventana.Tick();
    }
    Mide_Ventana(estado, ventana);
}
BENCHMARK(BM_Tick_Ventana_Refrigeracion)->Unit(benchmark::kMicrosecond);

// The turbine and generator screen with a truck waiting: refresh and paint.
void BM_Redibuja_Alterna(benchmark::State& estado) {
    prueba::Juego juego{1, 99};
    juego.Segundos(60);
    juego.p.Camion_H2 = Verdadero;
    juego.p.Posicion_Camion_H2 = 424;
    juego.p.C_Descarga_H2_Visible = Verdadero;
    Sin_Ordenes ordenes;
    ui::Pantalla_Alterna pantalla{juego.p, ordenes};
    Mide_Refresco(estado, juego.p, pantalla);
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
    Mide_Ventana(estado, ventana);
}
BENCHMARK(BM_Tick_Ventana_Alterna)->Unit(benchmark::kMicrosecond);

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
    Mide_Ventana(estado, ventana);
}
BENCHMARK(BM_Tick_Ventana_Electr)->Unit(benchmark::kMicrosecond);

// The window step as the event loop runs it, per screen and size: the tick, then only the
// painting the window asks for (the off-screen platform paints into its backing store
// on processEvents), with a plant ready to couple, a minute on.
void BM_Paso_Ventana(benchmark::State& estado) {
    ui::Ventana_Principal ventana(99);
    ventana.Pon_Tamano(static_cast<int>(estado.range(1)));
    ventana.show();
    ventana.Ejecuta("Empezar_1", Clic{});
    Clic pantalla;
    pantalla.Indice = static_cast<int16_t>(estado.range(0));
    ventana.Ejecuta("Op_Pantallas", pantalla);
    for (int k = 0; k < 600; ++k) {
        ventana.Tick();
    }
    QApplication::processEvents();
    for (auto _ : estado) {
        ventana.Tick();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_Paso_Ventana)
    ->ArgNames({"pantalla", "tamano"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, 13, 1), {100, 200}})
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The player's own settings are left alone.
    const QTemporaryDir ajustes;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ajustes.path());
    qputenv("BRASALIA_CARPETA", ajustes.path().toLocal8Bit());
    QApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
