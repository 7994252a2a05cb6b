#pragma once
// A second-by-second history of one quantity: samples 1..N in time order, N the
// newest (index 0 is not a sample), as a ring so that a new sample moves nothing.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace brasalia {

template <int N> class Historial {
public:
    static constexpr int Muestras = N;

    // Sample k (1..N) in time order; 0 is a spare slot nobody reads as a sample.
    float& operator[](size_t k) { return datos_[Fisica(k)]; }
    float operator[](size_t k) const { return datos_[Fisica(k)]; }
    static constexpr size_t size() { return N + 1; }

    // The oldest sample leaves, the new one becomes sample N.
    void Agrega(float valor) {
        ultima_ = static_cast<int16_t>(ultima_ == N ? 1 : ultima_ + 1);
        datos_[static_cast<size_t>(ultima_)] = valor;
    }
    // Equal when every sample is, whatever the ring's rotation.
    friend bool operator==(const Historial& a, const Historial& b) {
        for (size_t k = 1; k <= static_cast<size_t>(N); ++k) {
            if (a[k] != b[k]) {
                return false;
            }
        }
        return true;
    }

    void Llena(float valor) {
        std::fill(datos_.begin() + 1, datos_.end(), valor);
        datos_[0] = 0;
    }

private:
    size_t Fisica(size_t k) const {
        if (k == 0 || k > static_cast<size_t>(N)) {
            return 0;
        }
        // Sample N is at ultima_, sample N - 1 just before it, and so on round the ring.
        const size_t desde_ultima = static_cast<size_t>(N) - k;
        const size_t u = static_cast<size_t>(ultima_);
        return u > desde_ultima ? u - desde_ultima : u + static_cast<size_t>(N) - desde_ultima;
    }

    std::array<float, N + 1> datos_{};
    int16_t ultima_ = N; // physical slot of sample N
};

} // namespace brasalia
