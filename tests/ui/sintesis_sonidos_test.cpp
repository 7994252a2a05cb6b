/*
 * Checks the synthesised sound clips. `Sintetiza_Clip` returns a whole WAV file as bytes, and the
 * tests read its 44-byte header and its 16-bit samples little-endian with `Lee32` and `Lee16`. A
 * parameterised test runs once per clip 101 to 111 with that clip's expected length. Further tests
 * check that numbers outside the list give nothing, that the siren loops without a jump, and that
 * synthesis is repeatable.
 */
#include "ui/sonido/sintesis_sonidos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace brasalia::ui {
namespace {

// Bytes are joined low first. The top byte is cast to `uint32_t` before its 24-bit shift so the
// shift happens in unsigned arithmetic. For example, bytes 0x22, 0x56, 0, 0 read as 22050.
uint32_t Lee32(const std::vector<uint8_t>& b, size_t i) {
    return b[i] | (b[i + 1] << 8) | (b[i + 2] << 16) | (static_cast<uint32_t>(b[i + 3]) << 24);
}
uint16_t Lee16(const std::vector<uint8_t>& b, size_t i) {
    return static_cast<uint16_t>(b[i] | (b[i + 1] << 8));
}

struct Caso {
    int clip;
    double segundos;
};

class Clips : public testing::TestWithParam<Caso> {};

TEST_P(Clips, SonWavPcmMonoDeSuLongitudYNoEstanCallados) {
    const Caso c = GetParam();
    const std::vector<uint8_t> wav = Sintetiza_Clip(c.clip);
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(0, std::memcmp(wav.data(), "RIFF", 4));
    // The RIFF size counts everything after the "RIFF" tag and the size field itself, so it is 8
    // less than the file.
    EXPECT_EQ(Lee32(wav, 4), wav.size() - 8);
    EXPECT_EQ(0, std::memcmp(wav.data() + 8, "WAVEfmt ", 8));
    EXPECT_EQ(Lee32(wav, 16), 16u);
    EXPECT_EQ(Lee16(wav, 20), 1); // PCM
    EXPECT_EQ(Lee16(wav, 22), 1); // mono
    EXPECT_EQ(Lee32(wav, 24), 22050u);
    // Byte rate 44100 = 22050 samples a second × 2 bytes; block size 2 and 16 bits per sample.
    EXPECT_EQ(Lee32(wav, 28), 44100u);
    EXPECT_EQ(Lee16(wav, 32), 2);
    EXPECT_EQ(Lee16(wav, 34), 16);
    EXPECT_EQ(0, std::memcmp(wav.data() + 36, "data", 4));
    const uint32_t datos = Lee32(wav, 40);
    // The data chunk plus the 44-byte header must be the whole file, with no other chunks.
    EXPECT_EQ(datos + 44, wav.size());

    const double muestras = datos / 2.0;
    // Two bytes per sample. For example, clip 105 at 0.31 s × 22050 = 6835.5 samples, so a
    // tolerance of one sample is allowed.
    EXPECT_NEAR(muestras, c.segundos * 22050, 1.0) << "clip " << c.clip;

    // Loud enough to hear, and sound spread over the clip rather than one spike.
    double suma = 0;
    int pico = 0;
    // `i + 1 < size` keeps the two-byte read inside the vector.
    for (size_t i = 44; i + 1 < wav.size(); i += 2) {
        const int v = static_cast<int16_t>(Lee16(wav, i));
        suma += static_cast<double>(v) * v;
        pico = std::max(pico, std::abs(v));
    }
    // Root mean square over all samples. A peak above 20000 with an RMS above 1500 rules out a
    // clip that is one loud spike in silence.
    const double eficaz = std::sqrt(suma / muestras);
    EXPECT_GT(pico, 20000);
    EXPECT_GT(eficaz, 1500.0) << "clip " << c.clip;
}

INSTANTIATE_TEST_SUITE_P(Once, Clips,
                         testing::Values(Caso{101, 0.58}, Caso{102, 0.60}, Caso{103, 0.50},
                                         Caso{104, 0.39}, Caso{105, 0.31}, Caso{106, 0.39},
                                         Caso{107, 8.72}, Caso{108, 0.97}, Caso{109, 2.94},
                                         Caso{110, 0.77}, Caso{111, 0.99}),
                         [](const testing::TestParamInfo<Caso>& info) {
                             return "Clip_" + std::to_string(info.param.clip);
                         });

TEST(Clips, NumerosFueraDeLaListaNoDanSonido) {
    // Numbers below 101 or above 111 return an empty byte vector and a zero duration.
    for (int clip : {0, 100, 112, -1}) {
        EXPECT_TRUE(Sintetiza_Clip(clip).empty());
        EXPECT_EQ(Duracion_Clip(clip), 0.0);
    }
}

TEST(Clips, LaSirenaEmpalmaSinSaltoAlRepetirse) {
    const std::vector<uint8_t> wav = Sintetiza_Clip(107);
    auto muestra = [&](size_t n) {
        return static_cast<int>(static_cast<int16_t>(Lee16(wav, 44 + 2 * n)));
    };
    // Samples after the 44-byte header.
    const size_t n = (wav.size() - 44) / 2;
    int mayor_paso = 0;
    // The largest step between neighbouring samples anywhere inside the clip.
    for (size_t i = 1; i < n; ++i) {
        mayor_paso = std::max(mayor_paso, std::abs(muestra(i) - muestra(i - 1)));
    }
    // Looping from the last sample back to the first is no bigger a step than any inside.
    EXPECT_LE(std::abs(muestra(0) - muestra(n - 1)), mayor_paso);
}

TEST(Clips, CadaClipEsSiempreElMismo) {
    // Two calls for the same clip give identical bytes, and two different clips give different
    // bytes.
    EXPECT_EQ(Sintetiza_Clip(109), Sintetiza_Clip(109));
    EXPECT_NE(Sintetiza_Clip(102), Sintetiza_Clip(103));
}

} // namespace
} // namespace brasalia::ui
