#pragma once
// The two measures every screen's benchmark takes: a refresh of the screen alone, and
// a whole 100 ms step of the game window with the screen on view.

#include "base/comando.h"
#include "store/planta.h"
#include "ui/kit/ejecutor_comandos.h"
#include "ui/ventana_principal.h"

#include <QImage>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <string_view>

namespace brasalia {

// A command runner that ignores every click: the benchmarks only draw.
struct Sin_Ordenes : ui::Ejecutor_Comandos {
    std::string_view Ejecuta(const Comando&, const Clic&) override { return {}; }
};

// Refresh and paint the screen, blinking as the game does.
template <class P> void Mide_Refresco(benchmark::State& estado, Planta& p, P& pantalla) {
    QImage destino(pantalla.size(), QImage::Format_RGB32);
    for (auto _ : estado) {
        p.Parpadeo = p.Parpadeo != 0 ? Falso : Verdadero;
        pantalla.Refresca();
        pantalla.render(&destino);
        benchmark::DoNotOptimize(destino.constBits());
    }
}

// One tick of the window and its paint.
inline void Mide_Ventana(benchmark::State& estado, ui::Ventana_Principal& ventana) {
    QImage destino(ventana.size(), QImage::Format_RGB32);
    for (auto _ : estado) {
        ventana.Tick();
        ventana.render(&destino);
        benchmark::DoNotOptimize(destino.constBits());
    }
}

} // namespace brasalia
