// libFuzzer target for the saved-game loader. Any bytes go through the reader into a
// scratch store; a file the reader accepts must write back to a file it accepts again,
// and must run: it is loaded into a started game that then plays a few seconds, so a
// value the range checks let through cannot index outside an array or divide by zero.

#include "alarms/sonidos.h"
#include "juego/archivo.h"
#include "juego/control.h"
#include "sim/plataforma_guion.h"
#include "store/archivo/archivo.h"
#include "store/planta.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

namespace {

using namespace brasalia;

const Planta& Partida_Base(Plataforma& plataforma) {
    static const std::unique_ptr<Planta> base = [&] {
        auto p = std::make_unique<Planta>();
        p->Modo_Inicio = 1;
        Arranca_Programa(*p, plataforma, 1);
        return p;
    }();
    return *base;
}

void Juega(Planta& p, Plataforma& plataforma, int ticks) {
    for (int t = 1; t <= ticks; ++t) {
        Transcurrir_Timer(p, plataforma);
        if (t % 10 == 0) {
            Timer_Historico_Timer(p, plataforma);
        }
        if (t % 5 == 0) {
            TimerSuena_Timer(p, plataforma);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    static Plataforma_Guion plataforma;
    const std::span<const uint8_t> bytes(datos, tamano);
    if (tamano != Bytes_Archivo) {
        return -1; // refused at once by the size check: kept out of the corpus
    }
    auto leida = std::make_unique<Planta>();
    if (Lee_Bytes(bytes, *leida)) {
        return 0;
    }
    // What the reader accepts, the writer writes back, and that reads again the same.
    const std::vector<uint8_t> escritos = Graba_Bytes(*leida);
    auto otra = std::make_unique<Planta>();
    if (escritos.size() != Bytes_Archivo || Lee_Bytes(escritos, *otra) ||
        Graba_Bytes(*otra) != escritos) {
        std::abort();
    }
    // And it runs.
    auto juego = std::make_unique<Planta>(Partida_Base(plataforma));
    Toma_Partida(*juego, plataforma, bytes);
    Juega(*juego, plataforma, 30);
    plataforma.Olvida();
    return 0;
}
