// Redraw cost of the water-laboratory screen, and a whole window step with it on view.

#include "medidas_ui.h"
#include "plant/laboratorio/laboratorio.h"
#include "support.h"
#include "ui/kit/ejecutor_comandos.h"
#include "ui/pantallas/laboratorio/pantalla_laboratorio.h"
#include "ui/ventana_principal.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace {

using namespace brasalia;

// Everything the screen can show at once: a truck waiting to unload, water moving in
// every pipe, a filter washing, a column regenerating and the make-up tank spilling.
void Laboratorio_Lleno(Planta& p) {
    p.Camion_Agua = Verdadero;
    p.Posicion_Camion_Agua = 13;
    p.Espera_Descarga_Agua = 600;
    p.C_Descarga_Agua_Visible = Verdadero;
    p.Bombeando_Agua_Dulce = Verdadero;
    p.Decantador_Rebosa = Verdadero;
    p.Filtrando = Verdadero;
    p.Lavado_Descarga = Verdadero;
    p.Filtros_Monovalve[1].Estado = Filtro_Lavando;
    p.Filtros_Monovalve[1].Nivel = 50;
    p.Columnas_Desmineralizador[0].Estado = Columna_Drenando;
    p.Columnas_Desmineralizador[0].Nivel = 60;
    p.Reposicion_Rebosa = Verdadero;
    p.Tanque_Reposicion = 100;
    p.Tanque_Efluentes = 40;
}

void BM_Refresca_Laboratorio(benchmark::State& estado) {
    prueba::Juego juego{1, 99};
    Sin_Ordenes ordenes;
    ui::Pantalla_Laboratorio pantalla{juego.p, ordenes};
    Laboratorio_Lleno(juego.p);
    Mide_Refresco(estado, juego.p, pantalla);
}
BENCHMARK(BM_Refresca_Laboratorio)->Unit(benchmark::kMicrosecond);

// A 100 ms step of the game window with the laboratory on view.
void BM_Tick_Ventana_Laboratorio(benchmark::State& estado) {
    ui::Ventana_Principal ventana(99);
    ventana.show();
    Clic decima;
    decima.Indice = 10;
    ventana.Ejecuta("Op_Pantallas", decima);
    for (int k = 0; k < 600; ++k) {
        ventana.Tick();
    }
    Laboratorio_Lleno(ventana.Estado());
    Mide_Ventana(estado, ventana);
}
BENCHMARK(BM_Tick_Ventana_Laboratorio)->Unit(benchmark::kMicrosecond);

} // namespace
