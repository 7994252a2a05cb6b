// Redraw cost of the desulphurisation screen with both trucks at work, and a whole
// window step with it on view.

#include "medidas_ui.h"
#include "support.h"
#include "ui/kit/ejecutor_comandos.h"
#include "ui/pantallas/desulfuradora/pantalla_desulfuradora.h"
#include "ui/ventana_principal.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace {

using namespace brasalia;

// Both trucks in view, the limestone one tipping, the belt and mills running.
void Desulfuradora_Llena(Planta& p) {
    p.Camion_Caliza = Verdadero;
    p.Posicion_Camion_Caliza = 6;
    p.Carga_Camion_Caliza = 60;
    p.Dibujo_Camion_Caliza = 1;
    p.Vaciando_Camion_Caliza = Verdadero;
    p.Elevadores_Caliza[0].Marcha = Verdadero;
    p.Camion_Yeso = Verdadero;
    p.Posicion_Camion_Yeso = 424;
    p.Espera_Carga_Yeso = 900;
    p.C_Descarga_Yeso_Visible = Verdadero;
}

void BM_Refresca_Desulfuradora(benchmark::State& estado) {
    prueba::Juego juego{1, 99};
    Sin_Ordenes ordenes;
    ui::Pantalla_Desulfuradora pantalla{juego.p, ordenes};
    Desulfuradora_Llena(juego.p);
    QImage destino(pantalla.size(), QImage::Format_RGB32);
    for (auto _ : estado) {
        juego.p.Parpadeo = juego.p.Parpadeo != 0 ? Falso : Verdadero;
        juego.p.Oscilacion = static_cast<int16_t>(juego.p.Oscilacion == 9 ? -7 : 9);
        pantalla.Refresca();
        pantalla.render(&destino);
        benchmark::DoNotOptimize(destino.constBits());
    }
}
BENCHMARK(BM_Refresca_Desulfuradora)->Unit(benchmark::kMicrosecond);

// A 100 ms step of the game window with the desulphurisation screen on view.
void BM_Tick_Ventana_Desulfuradora(benchmark::State& estado) {
    ui::Ventana_Principal ventana(99);
    ventana.show();
    Clic sexta;
    sexta.Indice = 6;
    ventana.Ejecuta("Op_Pantallas", sexta);
    for (int k = 0; k < 600; ++k) {
        ventana.Tick();
    }
    Desulfuradora_Llena(ventana.Estado());
    Mide_Ventana(estado, ventana);
}
BENCHMARK(BM_Tick_Ventana_Desulfuradora)->Unit(benchmark::kMicrosecond);

} // namespace
