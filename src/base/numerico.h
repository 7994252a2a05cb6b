#pragma once
// Numeric semantics the plant model is written in: floor-Int, banker's CInt/CLng,
// single-precision plant quantities, 16-bit booleans with true = -1.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace brasalia {

inline constexpr int16_t Verdadero = -1;
inline constexpr int16_t Falso = 0;
inline constexpr int16_t Booleano(bool b) {
    return b ? Verdadero : Falso;
}
inline constexpr int16_t Invierte(int16_t b) {
    return b != 0 ? Falso : Verdadero;
}

// Int is the floor, also for negative values: Int(-0.5) = -1.
inline float Int(float x) {
    return std::floor(x);
}
inline double Int(double x) {
    return std::floor(x);
}

// Half to even, saturated to the field's range (NaN gives 0): an overflowing
// conversion must never bring the game down.
int16_t CInt(double x);
int32_t CLng(double x);
inline float CSng(double x) {
    return static_cast<float>(x);
}

// Saturating narrowing for values computed wider than their field.
int16_t Satura16(int64_t x);
int32_t Satura32(int64_t x);

// Holds a stored value within lo..hi (a range check after outside input).
template <class T, class A, class B> void Acota(T& valor, A lo, B hi) {
    if (!(valor >= static_cast<T>(lo))) {
        valor = static_cast<T>(lo);
    } else if (valor > static_cast<T>(hi)) {
        valor = static_cast<T>(hi);
    }
}

// Degree-based trigonometry of the gauges, with pi taken as 3.1415926.
float Radianes(float grados);
float Seno_Grados(float grados);
float Coseno_Grados(float grados);

// Format patterns "0", "0.0", "0.00", "00.00", "000", "###.00" and the like: zeros
// are minimum digits, '#' optional ones. Rounds half away from zero on the value's
// 15-digit decimal form, so 0.125 gives "0.13" and 0.5 with "###.00" gives ".50".
std::string Formato(double valor, std::string_view patron);

// "@@@@@@"-style patterns: the text right-aligned in as many columns as '@'s.
std::string Alinea_Derecha(std::string_view texto, int columnas);

// Number of characters (code points) of a UTF-8 text; column layouts count these.
int Longitud_Caracteres(std::string_view utf8);

// Converts between the program's UTF-8 texts and the single-byte Latin-1 texts of
// the data files; characters outside Latin-1 become '?'.
std::string Utf8_A_Latin1(std::string_view utf8);
std::string Latin1_A_Utf8(std::string_view latin1);

} // namespace brasalia
