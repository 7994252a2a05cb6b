#pragma once
// The plant's random generator: xoshiro128** seeded through splitmix64. It lives
// in the store so a run is reproducible from its seed.

#include <cstdint>

namespace brasalia {

class Aleatorio {
public:
    explicit Aleatorio(uint64_t semilla = 1) { Siembra(semilla); }

    void Siembra(uint64_t semilla) {
        for (auto& palabra : estado_) {
            semilla += 0x9E3779B97F4A7C15ull;
            uint64_t z = semilla;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            palabra = static_cast<uint32_t>((z ^ (z >> 31)) >> 16);
        }
        if ((estado_[0] | estado_[1] | estado_[2] | estado_[3]) == 0) {
            estado_[0] = 1;
        }
    }

    uint32_t Siguiente() {
        const uint32_t resultado = Rota(estado_[1] * 5, 7) * 9;
        const uint32_t t = estado_[1] << 9;
        estado_[2] ^= estado_[0];
        estado_[3] ^= estado_[1];
        estado_[1] ^= estado_[2];
        estado_[0] ^= estado_[3];
        estado_[2] ^= t;
        estado_[3] = Rota(estado_[3], 11);
        return resultado;
    }

    // Uniform in [0, 1) with the 24 bits a float holds, so it never rounds up to 1.
    float Rnd() { return static_cast<float>(Siguiente() >> 8) * (1.0f / 16777216.0f); }

private:
    static uint32_t Rota(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
    uint32_t estado_[4]{};
};

} // namespace brasalia
