// The shortest text of an extended value: it reads back exactly (strtold), and it is the text
// std::to_chars writes, an independent implementation of the same rule, and the text of the
// former digit-at-a-time writer kept in the tests.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "ShortestNumberReference.h"
#include "core/ShortestNumber.h"

namespace {

std::string Shortest(long double v)
{
    char text[kShortestTextRoom];
    return std::string(text, WriteShortest(text, v));
}

std::string Library(long double v)
{
    char text[kShortestTextRoom];
    return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
}

bool SameBits(long double a, long double b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

std::string Reference(long double v)
{
    char text[kShortestTextRoom];
    return std::string(text, WriteShortestReference(text, v));
}

// The extended value of a 64-bit significand (its top bit the integer bit) and a biased exponent.
long double FromBits(std::uint64_t significand, int biased, bool negative = false)
{
    long double v = 0;
    const auto signAndExponent = static_cast<std::uint16_t>(biased | (negative ? 0x8000 : 0));
    std::memcpy(&v, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&v) + 8, &signAndExponent, sizeof signAndExponent);
    return v;
}

// value = significand x 2^e2 with the top bit of the significand set.
int Biased(int e2)
{
    return e2 + 16383 + 63;
}

TEST(ShortestNumber, HandCases)
{
    struct Case {
        long double Value;
        const char* Text;
    } cases[] = {
        {0.1L, "0.1"},
        {-2.5L, "-2.5"},
        {100, "100"},
        {1e20L, "1e+20"},
        {123456, "123456"},
        {0.001L, "0.001"},
        {1e-5L, "1e-05"},
        {1.5e-7L, "1.5e-07"},
        {0, "0"},
        {-0.0L, "-0"},
        // The extended neighbour above 1 is 1 + 2^-63 = 1.000000000000000000108...: 19 decimals
        // name it, the 20th digit being the first to tell it from 1 and from 1 + 2^-62.
        {1 + 0x1p-63L, "1.0000000000000000001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shortest(c.Value), c.Text);
}

// Random significands over exponents inside and beyond the fast range, and decimal values a few
// digits long with their neighbours, where the shortest text is short.
TEST(ShortestNumber, RandomValuesReadBackAndMatchTheLibrary)
{
    std::mt19937_64 rng(20261213);
    int failures = 0;
    auto check = [&](long double v) {
        if (!std::isfinite(v) || failures > 10)
            return;
        const std::string text = Shortest(v);
        const long double back = std::strtold(text.c_str(), nullptr);
        if (!SameBits(back, v) || text != Library(v))
            ADD_FAILURE() << "shortest " << text << ", library " << Library(v) << (++failures, "");
    };
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t significand = rng() | (1ULL << 63);
        const int exponent = static_cast<int>(rng() % 400) - 200;
        long double v = std::ldexp(static_cast<long double>(significand), exponent - 63);
        if (rng() % 2)
            v = -v;
        check(v);
        check(std::nextafter(v, 0.0L));
        const long double decimal =
            static_cast<long double>(static_cast<std::int64_t>(rng() % 2000001) - 1000000) /
            std::pow(10.0L, static_cast<int>(rng() % 12));
        check(decimal);
        check(std::nextafter(decimal, 1e300L));
        check(std::ldexp(1.0L, exponent));  // a power of two: the gap below is half the gap above
    }
    EXPECT_EQ(failures, 0);
}

// The writer against the former one on random bit patterns over the whole range written without
// the library (significands times 2^-118 to 2^50) and a little beyond it on both sides, and on
// the values where the interval or the scale changes: powers of two (the gap below half the gap
// above) with their neighbours, powers of ten and their neighbours, the subnormal boundary, whole
// numbers and halves, short decimals. Every text also reads back as the same value.
TEST(ShortestNumber, MatchesTheFormerWriterOverRandomBitPatterns)
{
    std::mt19937_64 rng(613);
    long long checked = 0;
    int failures = 0;
    auto check = [&](long double v) {
        if (!std::isfinite(v) || failures > 10)
            return;
        ++checked;
        const std::string text = Shortest(v), reference = Reference(v);
        if (text != reference || !SameBits(std::strtold(text.c_str(), nullptr), v))
            ADD_FAILURE() << "writer " << text << ", former writer " << reference
                          << ", reads back as itself: " << SameBits(std::strtold(text.c_str(), nullptr), v)
                          << (++failures, "");
    };
    for (int i = 0; i < 1500000; ++i) {
        const std::uint64_t significand = rng() | (1ULL << 63);
        check(FromBits(significand, Biased(static_cast<int>(rng() % 180) - 125), rng() % 2 != 0));
    }
    for (int e2 = -125; e2 <= 56; ++e2) {
        for (const std::uint64_t significand :
             {1ULL << 63, (1ULL << 63) + 1, ~0ULL, ~0ULL - 1, 0xCCCCCCCCCCCCCCCDULL, 0xA000000000000000ULL}) {
            check(FromBits(significand, Biased(e2)));
            check(std::nextafter(FromBits(significand, Biased(e2)), 0.0L));
        }
    }
    for (int exponent = -30; exponent <= 40; ++exponent) {
        const long double power = std::strtold(("1e" + std::to_string(exponent)).c_str(), nullptr);
        check(power);
        check(std::nextafter(power, 0.0L));
        check(std::nextafter(power, 1e300L));
    }
    // The subnormals (no integer bit) and the smallest normals.
    for (const std::uint64_t significand : {std::uint64_t{1}, (std::uint64_t{1} << 63) - 1, rng() >> 1})
        check(FromBits(significand, 0));
    for (const int biased : {1, 2})
        for (const std::uint64_t significand :
             {std::uint64_t{1} << 63, ~std::uint64_t{0}, rng() | (std::uint64_t{1} << 63)})
            check(FromBits(significand, biased));
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t whole = rng() >> (rng() % 64);
        check(static_cast<long double>(whole));
        check(static_cast<long double>(whole) + 0.5L);
        check(static_cast<long double>(whole >> 1) * std::ldexp(1.0L, static_cast<int>(rng() % 200) - 100));
        const std::string decimal =
            std::to_string(rng() % 100000) + "e" + std::to_string(static_cast<int>(rng() % 50) - 25);
        check(std::strtold(decimal.c_str(), nullptr));
    }
    EXPECT_EQ(failures, 0);
    EXPECT_GT(checked, 2000000);
}

}  // namespace
