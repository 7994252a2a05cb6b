#pragma once
// The byte codec of the saved game: the walkers that the layout (disposicion.h) drives,
// one writing the fields little-endian at their places, one reading them back and
// refusing what a field of this game cannot hold.

#include "base/numerico.h"
#include "store/archivo/archivo.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

namespace brasalia::codec {

// Writes the fields, each item at the start of its record, into a buffer of the file's
// size; each record is cleared as it starts, so spares are zeros in a reused buffer.
// Given a file to compare with instead, it writes nothing and notes the first record
// whose field bytes differ from what it would write.
class Escritor {
public:
    static Escritor Sobre(std::span<uint8_t> destino) { return Escritor(destino, {}); }
    static Escritor Contra(std::span<const uint8_t> archivo) { return Escritor({}, archivo); }

    size_t registros = 0;
    bool desborde = false; // an item longer than its record: a fault of the layout
    size_t distinto = 0;   // the first record unlike the file compared with (1-based), or 0

    void Item() {
        pos_ = registros * Bytes_Registro;
        fin_ = pos_ + Bytes_Registro;
        ++registros;
        if (fin_ > tam_) {
            desborde = true;
        } else if (!destino_.empty()) {
            std::memset(destino_.data() + pos_, 0, Bytes_Registro);
        }
    }
    void Byte(uint8_t x) { Pon(x); }
    void Integer(int16_t x) { Pon(x); }
    void Long(int32_t x) { Pon(x); }
    void Single(float x) { Pon(x); }
    void Double(double x) { Pon(x); }
    void Currency(int64_t x) { Pon(x); }
    void Divisor(int32_t x) { Pon(x); }
    void Repuesto(size_t bytes) { Avanza(bytes); }
    void String(const std::string& texto) {
        const std::string t = Utf8_A_Latin1(texto);
        const auto n = static_cast<uint16_t>(std::min<size_t>(t.size(), Bytes_Registro - 2));
        Pon(n);
        if (const size_t donde = Avanza(n); donde != Fuera) {
            Coloca(donde, t.data(), n);
        }
    }

private:
    Escritor(std::span<uint8_t> destino, std::span<const uint8_t> contra)
        : destino_(destino), contra_(contra), tam_(destino.size() + contra.size()) {}
    static constexpr size_t Fuera = static_cast<size_t>(-1);
    void Coloca(size_t donde, const void* bytes, size_t n) {
        if (!destino_.empty()) {
            std::memcpy(destino_.data() + donde, bytes, n);
        } else if (distinto == 0 && std::memcmp(contra_.data() + donde, bytes, n) != 0) {
            distinto = registros;
        }
    }
    size_t Avanza(size_t bytes) {
        if (registros == 0 || pos_ + bytes > fin_ || fin_ > tam_) {
            desborde = true;
            return Fuera;
        }
        const size_t donde = pos_;
        pos_ += bytes;
        return donde;
    }
    template <class T> void Pon(T x) {
        if (const size_t donde = Avanza(sizeof x); donde != Fuera) {
            // Little-endian on every machine.
            uint8_t bytes[sizeof x];
            std::memcpy(bytes, &x, sizeof x);
            if constexpr (std::endian::native == std::endian::big) {
                std::reverse(bytes, bytes + sizeof x);
            }
            Coloca(donde, bytes, sizeof x);
        }
    }
    std::span<uint8_t> destino_;
    std::span<const uint8_t> contra_;
    size_t tam_ = 0;
    size_t pos_ = 0;
    size_t fin_ = 0;
};

// Reads the fields into the store, refusing what a field of this game cannot hold.
class Lector {
public:
    explicit Lector(std::span<const uint8_t> datos) : datos_(datos) {}
    size_t registros = 0;
    std::string error;

    void Item() {
        pos_ = registros * Bytes_Registro;
        fin_ = pos_ + Bytes_Registro;
        ++registros;
    }
    template <class T> void Byte(T& campo) { Guarda<uint8_t>(campo); }
    template <class T> void Integer(T& campo) { Guarda<int16_t>(campo); }
    template <class T> void Long(T& campo) { Guarda<int32_t>(campo); }
    template <class T> void Single(T& campo) { Guarda<float>(campo); }
    template <class T> void Double(T& campo) { Guarda<double>(campo); }
    template <class T> void Currency(T& campo) { Guarda<int64_t>(campo); }
    // A Long the game divides by.
    template <class T> void Divisor(T& campo) {
        Guarda<int32_t>(campo);
        if (error.empty() && campo <= 0) {
            Falla("record " + std::to_string(registros) + " holds a capacity of " +
                  std::to_string(campo) + ", which the game divides by");
        }
    }
    void Repuesto(size_t bytes) { Avanza(bytes); }
    void String(std::string& texto) {
        uint16_t n = 0;
        Toma(n);
        if (!error.empty()) {
            return;
        }
        if (n > Bytes_Registro - 2) {
            Falla("a text of record " + std::to_string(registros) + " is longer than its record");
            return;
        }
        if (const size_t donde = Avanza(n); error.empty()) {
            texto = Latin1_A_Utf8(
                std::string_view(reinterpret_cast<const char*>(datos_.data() + donde), n));
        }
    }

private:
    void Falla(std::string motivo) {
        if (error.empty()) {
            error = std::move(motivo);
        }
    }
    size_t Avanza(size_t bytes) {
        if (pos_ + bytes > fin_ || fin_ > datos_.size()) {
            Falla("record " + std::to_string(registros) + " is cut short");
            return 0;
        }
        const size_t donde = pos_;
        pos_ += bytes;
        return donde;
    }
    template <class T> void Toma(T& x) {
        const size_t donde = Avanza(sizeof x);
        if (!error.empty()) {
            x = T{};
            return;
        }
        uint8_t bytes[sizeof x];
        std::memcpy(bytes, datos_.data() + donde, sizeof x);
        if constexpr (std::endian::native == std::endian::big) {
            std::reverse(bytes, bytes + sizeof x);
        }
        std::memcpy(&x, bytes, sizeof x);
    }
    template <class Archivo, class T> void Guarda(T& campo) {
        Archivo x{};
        Toma(x);
        if (!error.empty()) {
            return;
        }
        if constexpr (std::is_floating_point_v<Archivo>) {
            if (!std::isfinite(x) || (std::is_same_v<T, float> &&
                                      std::fabs(static_cast<double>(x)) >
                                          static_cast<double>(std::numeric_limits<float>::max()))) {
                Falla("record " + std::to_string(registros) + " holds a number that is not finite");
                return;
            }
            campo = static_cast<T>(x);
        } else {
            if (!std::in_range<T>(x)) {
                Falla("record " + std::to_string(registros) + " holds a value out of its range");
                return;
            }
            campo = static_cast<T>(x);
        }
    }

    std::span<const uint8_t> datos_;
    size_t pos_ = 0;
    size_t fin_ = 0;
};

} // namespace brasalia::codec
