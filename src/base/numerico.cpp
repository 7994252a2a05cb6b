/*
 * Provides numeric conversions, a fixed-pattern number formatter and small UTF-8/Latin-1 text
 * helpers. Double-to-integer conversions round half to even and clamp to the target range, and the
 * integer narrowing helpers clamp the same way. Formato counts digits in its pattern, then rounds
 * the 15 significant digits that snprintf gives, working on the decimal string. The text helpers
 * count and convert by UTF-8 code point rather than by byte.
 */
#include "base/numerico.h"

#include <cfenv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace brasalia {

namespace {

// NaN gives 0. Ties round to even, so 2.5 gives 2 and 3.5 gives 4. Values past the range clamp to
// the nearest bound, so 40000.0 as int16_t gives 32767.
template <class T> T Redondea_Saturado(double x) {
    if (std::isnan(x)) {
        return 0;
    }
    // nearbyint honours the default rounding mode: to nearest, ties to even.
    const double r = std::nearbyint(x);
    if (r <= static_cast<double>(std::numeric_limits<T>::min())) {
        return std::numeric_limits<T>::min();
    }
    if (r >= static_cast<double>(std::numeric_limits<T>::max())) {
        return std::numeric_limits<T>::max();
    }
    return static_cast<T>(r);
}

} // namespace

int16_t CInt(double x) {
    return Redondea_Saturado<int16_t>(x);
}
int32_t CLng(double x) {
    return Redondea_Saturado<int32_t>(x);
}

// Clamps instead of wrapping, so 70000 gives 32767 and -70000 gives -32768.
int16_t Satura16(int64_t x) {
    if (x < std::numeric_limits<int16_t>::min()) {
        return std::numeric_limits<int16_t>::min();
    }
    if (x > std::numeric_limits<int16_t>::max()) {
        return std::numeric_limits<int16_t>::max();
    }
    return static_cast<int16_t>(x);
}

int32_t Satura32(int64_t x) {
    if (x < std::numeric_limits<int32_t>::min()) {
        return std::numeric_limits<int32_t>::min();
    }
    if (x > std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(x);
}

float Radianes(float grados) {
    return CSng(static_cast<double>(grados) * 3.1415926 / 180.0);
}
float Seno_Grados(float grados) {
    // The angle is converted to radians through the float result of Radianes, and the sine is
    // taken in double before CSng.
    return CSng(std::sin(static_cast<double>(Radianes(grados))));
}
float Coseno_Grados(float grados) {
    return CSng(std::cos(static_cast<double>(Radianes(grados))));
}

std::string Formato(double valor, std::string_view patron) {
    int enteros_minimos = 0;
    int decimales = 0;
    bool tras_punto = false;
    for (char c : patron) {
        if (c == '.') {
            tras_punto = true;
        } else if (c == '0' || c == '#') {
            if (tras_punto) {
                ++decimales;
            } else if (c == '0') {
                ++enteros_minimos;
            }
        }
    }
    // NaN and infinities are printed as zero.
    if (!std::isfinite(valor)) {
        valor = 0.0;
    }

    // 15 significant digits: d.dddddddddddddde±XX
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(valor));
    std::string cifras;
    cifras.reserve(16);
    for (const char* c = buf; *c != 'e'; ++c) {
        if (*c != '.') {
            cifras.push_back(*c);
        }
    }
    // The digits come from the absolute value, and the sign is added only at the end.
    int exponente = std::atoi(std::strchr(buf, 'e') + 1);
    // Value = 0.cifras x 10^(exponente + 1); keep the digits down to the last decimal.
    int posiciones_enteras = exponente + 1;
    int conservar = posiciones_enteras + decimales;
    // The value is too small to reach the last decimal, so it rounds to zero. For example, 0.0004
    // with two decimals gives exponente -4 and conservar -1.
    if (conservar < 0) {
        cifras.assign(1, '0');
        posiciones_enteras = 1;
    } else if (conservar < static_cast<int>(cifras.size())) {
        // Rounding is half-up on the decimal digit string, with the carry moving leftward. For
        // example, 9.996 with "0.00" gives "999", which carries to "1000" with posiciones_enteras
        // 2, printed as "10.00".
        const bool sube = cifras[conservar] >= '5';
        cifras.resize(conservar);
        if (sube) {
            int i = conservar - 1;
            while (i >= 0 && cifras[i] == '9') {
                cifras[i] = '0';
                --i;
            }
            if (i >= 0) {
                ++cifras[i];
            } else {
                cifras.insert(cifras.begin(), '1');
                ++posiciones_enteras;
            }
        }
    }
    // Place the digits around the decimal point.
    std::string entera;
    std::string fraccion;
    // With negative posiciones_enteras, this loop emits only the trailing fraction digits. The
    // block below then adds the missing leading zeros.
    for (int i = 0; i < posiciones_enteras + decimales; ++i) {
        const int k = i;
        char d = '0';
        if (k >= 0 && k < static_cast<int>(cifras.size())) {
            d = cifras[k];
        }
        if (i < posiciones_enteras) {
            entera.push_back(d);
        } else {
            fraccion.push_back(d);
        }
    }
    if (posiciones_enteras < 0) {
        // Leading zeros of the fraction.
        fraccion = std::string(static_cast<size_t>(-posiciones_enteras), '0') + fraccion;
        fraccion.resize(decimales, '0');
    }
    // Strip leading zeros, then pad to the minimum.
    size_t primero = entera.find_first_not_of('0');
    entera = primero == std::string::npos ? std::string() : entera.substr(primero);
    if (static_cast<int>(entera.size()) < enteros_minimos) {
        entera.insert(0, enteros_minimos - entera.size(), '0');
    }
    // This check keeps negatives that round to zero from printing as "-0.00".
    const bool es_cero = entera.find_first_not_of('0') == std::string::npos &&
                         fraccion.find_first_not_of('0') == std::string::npos;
    std::string salida = (valor < 0 && !es_cero) ? "-" : "";
    salida += entera;
    if (decimales > 0) {
        salida += '.';
        salida += fraccion;
    }
    return salida;
}

int Longitud_Caracteres(std::string_view utf8) {
    int n = 0;
    for (unsigned char c : utf8) {
        // Bytes of the form 10xxxxxx continue a sequence and are not counted, so valid UTF-8 is
        // counted in code points.
        if ((c & 0xC0) != 0x80) {
            ++n;
        }
    }
    return n;
}

std::string Alinea_Derecha(std::string_view texto, int columnas) {
    const int largo = Longitud_Caracteres(texto);
    std::string salida;
    // Text already as wide as columnas or wider is returned unchanged, not truncated.
    if (largo < columnas) {
        salida.assign(static_cast<size_t>(columnas - largo), ' ');
    }
    salida += texto;
    return salida;
}

std::string Utf8_A_Latin1(std::string_view utf8) {
    std::string salida;
    salida.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            salida.push_back(static_cast<char>(c));
            ++i;
        } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            const unsigned codigo =
                ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            salida.push_back(codigo < 0x100 ? static_cast<char>(codigo) : '?');
            i += 2;
        } else {
            salida.push_back('?');
            ++i;
            while (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) {
                ++i;
            }
        }
    }
    return salida;
}

std::string Latin1_A_Utf8(std::string_view latin1) {
    std::string salida;
    salida.reserve(latin1.size() + 8);
    for (unsigned char c : latin1) {
        if (c < 0x80) {
            salida.push_back(static_cast<char>(c));
        } else {
            // Bytes of 0x80 and above split into two UTF-8 bytes, so 0xE9 becomes C3 A9.
            salida.push_back(static_cast<char>(0xC0 | (c >> 6)));
            salida.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return salida;
}

} // namespace brasalia
