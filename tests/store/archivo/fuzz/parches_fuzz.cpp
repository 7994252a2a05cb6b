// libFuzzer target for the saved-game reader, aware of the file's structure: an input
// is a short list of patches, each a field of the layout (by its number) and the bytes
// it gets, applied to one valid game held in memory and undone after the run. Every
// mutation lands on a field, so the reader's checks are reached at every run, and no
// 1.9 MB buffer is made or cleared per run.
//
// Input: up to 8 patches of 10 bytes: a little-endian field number (modulo the number
// of fields) and 8 bytes of which the field takes its size. Other sizes return -1.

#include "alarms/sonidos.h"
#include "juego/archivo.h"
#include "juego/control.h"
#include "sim/plataforma_guion.h"
#include "store/archivo/archivo.h"
#include "store/archivo/disposicion.h"
#include "store/planta.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace {

using namespace brasalia;

// Where each field lies: its byte in the file and its size.
struct Lugar_Campo {
    size_t desde;
    size_t bytes;
};

// Walks the layout as the writer does, noting every field's place.
struct Mapa {
    std::vector<Lugar_Campo> campos;
    size_t registros = 0;
    size_t pos = 0;
    void Item() { pos = registros++ * Bytes_Registro; }
    void Nota(size_t bytes) {
        campos.push_back({pos, bytes});
        pos += bytes;
    }
    template <class T> void Byte(const T&) { Nota(1); }
    template <class T> void Integer(const T&) { Nota(2); }
    template <class T> void Long(const T&) { Nota(4); }
    template <class T> void Single(const T&) { Nota(4); }
    template <class T> void Double(const T&) { Nota(8); }
    template <class T> void Currency(const T&) { Nota(8); }
    template <class T> void Divisor(const T&) { Nota(4); }
    void String(const std::string& s) {
        Nota(2); // the length: the text's bytes follow it
        pos += s.size();
    }
    void Repuesto(size_t bytes) { pos += bytes; }
};

constexpr size_t Bytes_Parche = 10;
constexpr size_t Parches_Max = 8;

struct Base {
    Plataforma_Guion plataforma;
    std::unique_ptr<Planta> juego = std::make_unique<Planta>();
    std::vector<uint8_t> archivo = std::vector<uint8_t>(Bytes_Archivo);
    std::vector<uint8_t> escrito = std::vector<uint8_t>(Bytes_Archivo);
    std::vector<uint8_t> otra_vez = std::vector<uint8_t>(Bytes_Archivo);
    std::unique_ptr<Planta> leida = std::make_unique<Planta>();
    std::unique_ptr<Planta> releida = std::make_unique<Planta>();
    std::unique_ptr<Planta> corre = std::make_unique<Planta>();
    Mapa mapa;

    Base() {
        juego->Modo_Inicio = 1;
        Arranca_Programa(*juego, plataforma, 1);
        for (int t = 1; t <= 600; ++t) {
            Transcurrir_Timer(*juego, plataforma);
            if (t % 10 == 0) {
                Timer_Historico_Timer(*juego, plataforma);
            }
        }
        plataforma.Olvida();
        if (!Graba_Bytes_En(*juego, archivo)) {
            std::abort();
        }
        disposicion::Secuencia(mapa, static_cast<const Planta&>(*juego));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    static Base b;
    if (tamano == 0 || tamano % Bytes_Parche != 0 || tamano / Bytes_Parche > Parches_Max) {
        return -1;
    }
    // Apply the patches, keeping what they covered to put back.
    struct Deshacer {
        size_t desde, bytes;
        uint8_t antes[8];
    };
    Deshacer deshacer[Parches_Max];
    const size_t parches = tamano / Bytes_Parche;
    for (size_t i = 0; i < parches; ++i) {
        const uint8_t* parche = datos + i * Bytes_Parche;
        const size_t n = (parche[0] | size_t{parche[1]} << 8) % b.mapa.campos.size();
        const Lugar_Campo c = b.mapa.campos[n];
        deshacer[i] = {c.desde, c.bytes, {}};
        std::memcpy(deshacer[i].antes, b.archivo.data() + c.desde, c.bytes);
        std::memcpy(b.archivo.data() + c.desde, parche + 2, c.bytes);
    }
    // What the reader accepts, the writer writes back, and that reads again the same.
    if (!Lee_Bytes(b.archivo, *b.leida)) {
        if (!Graba_Bytes_En(*b.leida, b.escrito) || Lee_Bytes(b.escrito, *b.releida) ||
            !Graba_Bytes_En(*b.releida, b.otra_vez) || b.otra_vez != b.escrito) {
            std::abort();
        }
        // And it runs.
        *b.corre = *b.juego;
        Toma_Partida(*b.corre, b.plataforma, b.archivo);
        for (int t = 1; t <= 10; ++t) {
            Transcurrir_Timer(*b.corre, b.plataforma);
        }
        Timer_Historico_Timer(*b.corre, b.plataforma);
        b.plataforma.Olvida();
    }
    for (size_t i = parches; i-- > 0;) {
        std::memcpy(b.archivo.data() + deshacer[i].desde, deshacer[i].antes, deshacer[i].bytes);
    }
    return 0;
}
