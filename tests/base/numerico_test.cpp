/*
 * Pins the numeric and text helpers. `Int` floors, while `CInt` and `CLng` round half to even and
 * clamp to the 16- and 32-bit limits, with NaN giving 0. `Formato` fills digit patterns rounding
 * half away from zero. The column and Latin-1 helpers work in characters rather than UTF-8 bytes,
 * and degree trigonometry closes the file.
 */
#include "base/numerico.h"

#include <gtest/gtest.h>

#include <limits>

namespace brasalia {
namespace {

TEST(Numerico, IntIsTheFloorAlsoForNegatives) {
    EXPECT_EQ(Int(2.7), 2.0);
    // This is a floor, not a truncation: -0.5 gives -1 where a cast to integer would give 0.
    EXPECT_EQ(Int(-0.5), -1.0);
    EXPECT_EQ(Int(-2.0), -2.0);
    EXPECT_EQ(Int(-0.0001f), -1.0f);
}

TEST(Numerico, CIntAndCLngRoundHalfToEven) {
    const struct {
        double x;
        int esperado;
    } casos[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},    {-0.5, 0},
                 {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {3.5, 4}};
    for (const auto& c : casos) {
        // Both conversions share one expected value, so ties go to the even neighbour in both: 2.5
        // gives 2, 3.5 gives 4, and -1.5 gives -2.
        EXPECT_EQ(CInt(c.x), c.esperado) << c.x;
        EXPECT_EQ(CLng(c.x), c.esperado) << c.x;
    }
}

TEST(Numerico, ConversionsSaturateInsteadOfOverflowing) {
    EXPECT_EQ(CInt(32767.4), 32767);
    // 40000 is past the 16-bit maximum, so it clamps to 32767 instead of wrapping to a negative
    // number.
    EXPECT_EQ(CInt(40000.0), 32767);
    EXPECT_EQ(CInt(-40000.0), -32768);
    EXPECT_EQ(CLng(1e12), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(CLng(-1e12), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(CInt(std::numeric_limits<double>::quiet_NaN()), 0);
    // 10 × 5400 = 54000 is computed in 64 bits and only then clamped to 32767.
    EXPECT_EQ(Satura16(int64_t{10} * 5400), 32767);
    EXPECT_EQ(Satura32(int64_t{1} << 40), std::numeric_limits<int32_t>::max());
}

TEST(Numerico, FormatPatternsRoundHalfAwayFromZero) {
    const struct {
        double x;
        const char* patron;
        const char* esperado;
    } casos[] = {
        {0.5, "###.00", ".50"},
        {12.345, "###.00", "12.35"},
        {0, "###.00", ".00"},
        {0.125, "0.00", "0.13"},
        {-0.125, "0.00", "-0.13"},
        {2.675, "0.00", "2.68"},
        {12.67f, "00.00", "12.67"},
        {5, "00.00", "05.00"},
        {99.995, "00.00", "100.00"},
        {7, "000", "007"},
        {117, "000", "117"},
        {0.05, "0.0", "0.1"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {1234.5, "0", "1235"},
        {-0.001, "0.00", "0.00"},
        {1e-7, "0.00", "0.00"},
        {123456789.0, "0", "123456789"},
    };
    // `#` places drop a leading zero (0.5 gives ".50") and `0` places keep it (5 gives "05.00"). A
    // tiny negative like -0.001 prints "0.00" with no sign, and 99.995 carries into "100.00",
    // wider than its pattern.
    for (const auto& c : casos) {
        EXPECT_EQ(Formato(c.x, c.patron), c.esperado) << c.x << " " << c.patron;
    }
}

TEST(Numerico, TextColumnsCountCharactersNotBytes) {
    // "Nº" is three UTF-8 bytes but two characters, so padding to a width of 4 adds two spaces.
    EXPECT_EQ(Longitud_Caracteres("Nº"), 2);
    EXPECT_EQ(Alinea_Derecha("Nº", 4), "  Nº");
    // A text longer than the width is returned whole, never cut.
    EXPECT_EQ(Alinea_Derecha("LARGO", 3), "LARGO");
}

TEST(Numerico, Latin1RoundTripKeepsTheCurrencySign) {
    const std::string linea = "|\u00A4| ñ º";
    const std::string latin1 = Utf8_A_Latin1(linea);
    // U+00A4 becomes the single byte 164. The size of 7 shows that ñ and º also shrink to one byte
    // each: `|`, `¤`, `|`, space, `ñ`, space, `º`.
    EXPECT_EQ(static_cast<unsigned char>(latin1[1]), 164);
    EXPECT_EQ(latin1.size(), 7u);
    EXPECT_EQ(Latin1_A_Utf8(latin1), linea);
    // The euro sign has no Latin-1 code, so it becomes `?`.
    EXPECT_EQ(Utf8_A_Latin1("\u20AC"), "?"); // outside Latin-1
}

TEST(Numerico, DegreeTrigonometry) {
    EXPECT_NEAR(Seno_Grados(90), 1.0f, 1e-6);
    EXPECT_NEAR(Coseno_Grados(180), -1.0f, 1e-6);
    EXPECT_FLOAT_EQ(Radianes(180), 3.1415926f);
}

} // namespace
} // namespace brasalia
