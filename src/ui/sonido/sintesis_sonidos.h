#pragma once
// The game's eleven sound clips, made by our own oscillators and envelopes into
// complete WAV files (PCM, 16-bit, mono, 22050 Hz) held in memory.

#include <cstdint>
#include <vector>

namespace brasalia::ui {

inline constexpr int Primer_Clip = 101;
inline constexpr int Ultimo_Clip = 111;
inline constexpr int Muestras_Por_Segundo = 22050;
inline constexpr int Tamano_Cabecera_Wav = 44;

// Length of a clip in seconds; 0 for a number that is not a clip.
double Duracion_Clip(int clip);

// Number of samples a clip has.
int Muestras_Clip(int clip);

// The whole WAV file of a clip (RIFF header and data); empty for an unknown number.
std::vector<uint8_t> Sintetiza_Clip(int clip);

} // namespace brasalia::ui
