#include "ui/sonido/sintesis_sonidos.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace brasalia::ui {

namespace {

constexpr double Dos_Pi = 6.283185307179586;

constexpr std::array<double, 11> Duraciones = {0.58, 0.60, 0.50, 0.39, 0.31, 0.39,
                                               8.72, 0.97, 2.94, 0.77, 0.99};

// A clip under construction: a float track of its own length.
class Pista {
public:
    explicit Pista(int muestras, uint32_t semilla)
        : s_(static_cast<size_t>(muestras)), azar_(semilla) {}

    int Muestras() const { return static_cast<int>(s_.size()); }
    static double Tiempo(int i) { return static_cast<double>(i) / Muestras_Por_Segundo; }
    void Suma(int i, double v) {
        if (i >= 0 && i < Muestras()) {
            s_[static_cast<size_t>(i)] += static_cast<float>(v);
        }
    }

    // White noise in -1..1 from our own xorshift, so every clip is the same each run.
    double Ruido() {
        azar_ ^= azar_ << 13;
        azar_ ^= azar_ >> 17;
        azar_ ^= azar_ << 5;
        return static_cast<double>(azar_) / 2147483648.0 - 1.0;
    }

    // A tone of a few partials (frequency multiple, relative level) between t0 and t1
    // with linear attack and release, so it never clicks.
    void Tono(double f, double t0, double t1, double nivel, double ataque, double caida,
              std::initializer_list<std::pair<double, double>> parciales = {{1.0, 1.0}}) {
        const int i0 = static_cast<int>(t0 * Muestras_Por_Segundo);
        const int i1 = std::min(Muestras(), static_cast<int>(t1 * Muestras_Por_Segundo));
        for (int i = std::max(0, i0); i < i1; ++i) {
            const double t = Tiempo(i) - t0;
            const double e = Envolvente(t, t1 - t0, ataque, caida);
            double v = 0;
            for (const auto& [k, a] : parciales) {
                v += a * std::sin(Dos_Pi * f * k * t);
            }
            Suma(i, nivel * e * v);
        }
    }

    // A struck bell: inharmonic partials, each dying away at its own rate.
    void Campana(double f, double t0, double nivel, double decaimiento) {
        static constexpr std::array<std::pair<double, double>, 5> parciales = {
            {{1.0, 1.0}, {2.76, 0.55}, {5.40, 0.30}, {8.93, 0.15}, {0.5, 0.25}}};
        const int i0 = static_cast<int>(t0 * Muestras_Por_Segundo);
        for (int i = std::max(0, i0); i < Muestras(); ++i) {
            const double t = Tiempo(i) - t0;
            const double golpe = std::min(1.0, t / 0.002);
            double v = 0;
            for (const auto& [k, a] : parciales) {
                v +=
                    a * std::exp(-t * decaimiento * (0.6 + 0.4 * k)) * std::sin(Dos_Pi * f * k * t);
            }
            Suma(i, nivel * golpe * v);
        }
    }

    // A click: a few milliseconds of noise and a low thump, both decaying fast.
    void Chasquido(double t0, double nivel, double f_golpe) {
        const int i0 = static_cast<int>(t0 * Muestras_Por_Segundo);
        const int largo = static_cast<int>(0.06 * Muestras_Por_Segundo);
        for (int i = std::max(0, i0); i < std::min(Muestras(), i0 + largo); ++i) {
            const double t = Tiempo(i) - t0;
            Suma(i, nivel * (std::exp(-t * 900) * Ruido() +
                             0.8 * std::exp(-t * 60) * std::sin(Dos_Pi * f_golpe * t)));
        }
    }

    // The finished clip, scaled to a common loudness.
    std::vector<int16_t> Normaliza(double pico) const {
        float maximo = 0;
        for (float v : s_) {
            maximo = std::max(maximo, std::abs(v));
        }
        const double escala = maximo > 0 ? pico * 32767.0 / static_cast<double>(maximo) : 0.0;
        std::vector<int16_t> r(s_.size());
        std::transform(s_.begin(), s_.end(), r.begin(), [escala](float v) {
            return static_cast<int16_t>(
                std::lround(std::clamp(static_cast<double>(v) * escala, -32767.0, 32767.0)));
        });
        return r;
    }

private:
    static double Envolvente(double t, double largo, double ataque, double caida) {
        double e = 1.0;
        if (ataque > 0 && t < ataque) {
            e = t / ataque;
        }
        if (caida > 0 && t > largo - caida) {
            e = std::min(e, std::max(0.0, (largo - t) / caida));
        }
        return e;
    }

    std::vector<float> s_;
    uint32_t azar_;
};

// 101: two urgent square-ish beeps.
void Alarma(Pista& p) {
    const auto cuadrada = {std::pair{1.0, 1.0}, std::pair{3.0, 0.33}, std::pair{5.0, 0.2}};
    p.Tono(880, 0.00, 0.25, 1.0, 0.004, 0.01, cuadrada);
    p.Tono(880, 0.31, 0.56, 1.0, 0.004, 0.01, cuadrada);
}

// 102: an electric bell, two gongs hammered by a clapper about 25 times a second.
void Telefono(Pista& p) {
    for (int i = 0; i < p.Muestras(); ++i) {
        const double t = Pista::Tiempo(i);
        const double martillo = std::abs(std::sin(Dos_Pi * 12.5 * t));
        const double fin = std::min(1.0, (0.60 - t) / 0.06);
        const double v = std::sin(Dos_Pi * 1180 * t) + 0.8 * std::sin(Dos_Pi * 1560 * t) +
                         0.3 * std::sin(Dos_Pi * 2350 * t);
        p.Suma(i, std::max(0.0, fin) * (0.3 + 0.7 * martillo) * v);
    }
}

// 103: the ring-back tone heard while the called party's telephone rings.
void Llamando(Pista& p) {
    p.Tono(425, 0.0, 0.50, 1.0, 0.02, 0.03, {{1.0, 1.0}, {2.0, 0.08}});
}

// 104: the handset leaves its cradle (two clicks) and the line answers with a tone.
void Descuelga(Pista& p) {
    p.Chasquido(0.01, 1.0, 180);
    p.Chasquido(0.09, 0.6, 240);
    p.Tono(425, 0.16, 0.39, 0.35, 0.03, 0.04);
}

// 105: the handset dropped on its cradle: a heavy knock and a rattle.
void Cuelga(Pista& p) {
    p.Chasquido(0.005, 1.0, 95);
    p.Chasquido(0.07, 0.45, 140);
    p.Chasquido(0.12, 0.2, 160);
}

// 106: the called party answers: a rising two-note chime.
void Respuesta(Pista& p) {
    p.Campana(784, 0.0, 0.8, 9.0);
    p.Campana(1175, 0.16, 0.9, 8.0);
}

// 107: the safety valves' siren, sweeping up and down over a steam hiss. Four whole
// sweeps and a whole number of cycles, so the loop joins without a click.
void Sirena(Pista& p) {
    const double largo = Duraciones[6];
    const double periodo = largo / 4.0;
    const double f_media = 800.0; // 800 x 8.72 s = 6976 whole cycles
    const double excursion = 300.0;
    double ruido_filtrado = 0;
    for (int i = 0; i < p.Muestras(); ++i) {
        const double t = Pista::Tiempo(i);
        // The phase is the integral of the sweeping frequency.
        const double fase = Dos_Pi * (f_media * t - excursion * periodo / Dos_Pi *
                                                        (std::cos(Dos_Pi * t / periodo) - 1.0));
        const double v = std::sin(fase) + 0.3 * std::sin(3 * fase) + 0.12 * std::sin(5 * fase);
        ruido_filtrado += 0.35 * (p.Ruido() - ruido_filtrado);
        p.Suma(i, 0.8 * v + 0.35 * ruido_filtrado);
    }
}

// 108: the grid's load changed: a three-note announcement chime.
void Cambio_Carga(Pista& p) {
    p.Campana(784, 0.00, 0.8, 4.0);
    p.Campana(659, 0.30, 0.8, 4.0);
    p.Campana(523, 0.60, 0.9, 4.0);
}

// 109: a coal train arrives: rolling rumble, wheel knocks and a two-blast horn.
void Tren_Llega(Pista& p) {
    const double largo = Duraciones[8];
    double grave = 0;
    for (int i = 0; i < p.Muestras(); ++i) {
        const double t = Pista::Tiempo(i);
        grave += 0.02 * (p.Ruido() - grave);
        const double entra = std::min(1.0, t / 0.4) * std::min(1.0, (largo - t) / 0.5);
        p.Suma(i, 2.5 * std::max(0.0, entra) * grave);
    }
    for (double t = 0.1; t < largo - 0.2; t += 0.36) {
        p.Chasquido(t, 0.35, 60);
        p.Chasquido(t + 0.09, 0.25, 70);
    }
    const auto bocina = {std::pair{1.0, 1.0}, std::pair{2.0, 0.5}, std::pair{3.0, 0.33},
                         std::pair{4.0, 0.25}};
    for (double f : {311.0, 370.0, 466.0}) {
        p.Tono(f, 0.30, 1.10, 0.35, 0.06, 0.12, bocina);
        p.Tono(f, 1.30, 2.55, 0.35, 0.06, 0.25, bocina);
    }
}

// 110: the train has been discharged: coal pouring out and a falling signal.
void Tren_Descargado(Pista& p) {
    const double largo = Duraciones[9];
    double ruido = 0;
    double fase = 0;
    for (int i = 0; i < p.Muestras(); ++i) {
        const double t = Pista::Tiempo(i);
        ruido += 0.15 * (p.Ruido() - ruido);
        const double e = std::min(1.0, t / 0.03) * std::max(0.0, std::min(1.0, (largo - t) / 0.15));
        fase += Dos_Pi * (900.0 - 600.0 * t / largo) / Muestras_Por_Segundo;
        p.Suma(i, e * (0.6 * std::sin(fase) + 0.2 * std::sin(2 * fase) +
                       0.9 * ruido * std::exp(-t * 3)));
    }
}

// 111: a delivery: two strokes of a hand bell.
void Descarga_Fin(Pista& p) {
    p.Campana(1046, 0.00, 1.0, 5.0);
    p.Campana(1046, 0.45, 0.9, 5.0);
}

using Generador = void (*)(Pista&);
constexpr std::array<Generador, 11> Generadores = {
    Alarma, Telefono,     Llamando,   Descuelga,       Cuelga,      Respuesta,
    Sirena, Cambio_Carga, Tren_Llega, Tren_Descargado, Descarga_Fin};

void Escribe16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v & 0xFF));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

void Escribe32(std::vector<uint8_t>& b, uint32_t v) {
    for (int k = 0; k < 4; ++k) {
        b.push_back(static_cast<uint8_t>((v >> (8 * k)) & 0xFF));
    }
}

void Escribe_Texto(std::vector<uint8_t>& b, const char* t) {
    b.insert(b.end(), t, t + 4);
}

} // namespace

double Duracion_Clip(int clip) {
    if (clip < Primer_Clip || clip > Ultimo_Clip) {
        return 0.0;
    }
    return Duraciones[static_cast<size_t>(clip - Primer_Clip)];
}

int Muestras_Clip(int clip) {
    return static_cast<int>(std::lround(Duracion_Clip(clip) * Muestras_Por_Segundo));
}

std::vector<uint8_t> Sintetiza_Clip(int clip) {
    if (clip < Primer_Clip || clip > Ultimo_Clip) {
        return {};
    }
    Pista pista(Muestras_Clip(clip), 0x9E3779B9u ^ static_cast<uint32_t>(clip));
    Generadores[static_cast<size_t>(clip - Primer_Clip)](pista);
    const std::vector<int16_t> muestras = pista.Normaliza(0.8);

    const auto datos = static_cast<uint32_t>(muestras.size() * 2);
    std::vector<uint8_t> wav;
    wav.reserve(Tamano_Cabecera_Wav + datos);
    Escribe_Texto(wav, "RIFF");
    Escribe32(wav, 36 + datos);
    Escribe_Texto(wav, "WAVE");
    Escribe_Texto(wav, "fmt ");
    Escribe32(wav, 16);                       // size of the format chunk
    Escribe16(wav, 1);                        // PCM
    Escribe16(wav, 1);                        // mono
    Escribe32(wav, Muestras_Por_Segundo);     // sample rate
    Escribe32(wav, Muestras_Por_Segundo * 2); // bytes per second
    Escribe16(wav, 2);                        // bytes per sample frame
    Escribe16(wav, 16);                       // bits per sample
    Escribe_Texto(wav, "data");
    Escribe32(wav, datos);
    for (int16_t m : muestras) {
        Escribe16(wav, static_cast<uint16_t>(m));
    }
    return wav;
}

} // namespace brasalia::ui
