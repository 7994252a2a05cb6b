// Redraw cost of the coal yard screen, and a whole window step with it on view.

#include "medidas_ui.h"
#include "support.h"
#include "ui/kit/ejecutor_comandos.h"
#include "ui/pantallas/carbones/pantalla_carboneo.h"
#include "ui/ventana_principal.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace {

using namespace brasalia;

// Everything the screen can show at once: a train over the hopper, trucks tipping,
// every belt running, coal falling on the pile and into a bunker.
void Parque_Lleno(Planta& p) {
    for (Cinta& c : p.Cintas) {
        c.Marcha = Verdadero;
    }
    p.Cinta_CT_Marcha = Verdadero;
    p.Tren = Verdadero;
    p.Estado_Tren = Tren_Descargando;
    p.Posicion_Tren = -402;
    p.Vagones.fill(100);
    p.Camiones = Verdadero;
    p.Estado_Camion = Convoy_Volcando;
    p.Posicion_Camion = 450;
    p.Carga_Camion = 60;
    p.Carbon_A_Pila = Verdadero;
    p.Carbon_A_Tolvas = Verdadero;
    p.Nivel_Pila = 70;
    p.Tripper_Posicion = 112;
}

void BM_Refresca_Carboneo(benchmark::State& estado) {
    prueba::Juego juego{1, 99};
    Sin_Ordenes ordenes;
    ui::Pantalla_Carboneo pantalla{juego.p, ordenes};
    Parque_Lleno(juego.p);
    Mide_Refresco(estado, juego.p, pantalla);
}
BENCHMARK(BM_Refresca_Carboneo)->Unit(benchmark::kMicrosecond);

// A 100 ms step of the game window with the coal yard on view.
void BM_Tick_Ventana_Carboneo(benchmark::State& estado) {
    ui::Ventana_Principal ventana(99);
    ventana.show();
    Clic octava;
    octava.Indice = 8;
    ventana.Ejecuta("Op_Pantallas", octava);
    for (int k = 0; k < 600; ++k) {
        ventana.Tick();
    }
    Parque_Lleno(ventana.Estado());
    Mide_Ventana(estado, ventana);
}
BENCHMARK(BM_Tick_Ventana_Carboneo)->Unit(benchmark::kMicrosecond);

} // namespace
