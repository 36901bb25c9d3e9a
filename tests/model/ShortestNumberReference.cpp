// The free-format writer of shortest text as it was before its digits were found by arithmetic
// on whole scaled values, kept as the reference the faster writer is checked against: the value
// and the half-gaps to its neighbours as exact 128-bit integers, digits taken one (or a group) at
// a time until the digits so far, or the next one up, lie strictly within the neighbours'
// midpoints (or on one of them when the significand is even). Outside about 1e-17..1e34 the
// library writes the text.
#include "ShortestNumberReference.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

namespace {

using U128 = unsigned __int128;

constexpr bool kExtended = std::numeric_limits<long double>::digits == 64;

// The digits and the position of the decimal point: value = 0.d1 d2 ... dn x 10^Point.
struct TDigits {
    char Text[32];
    int Count = 0;
    int Point = 0;
};

// Appends the digit a step of the digit loop gives; true when it is the last: the digits so far,
// or the next one up, lie within the neighbours' midpoints (the nearer of the two, ties to even).
bool AppendDigit(TDigits& d, int digit, U128 r, U128 s, U128 mPlus, U128 mMinus, bool inclusive)
{
    const bool low = inclusive ? r <= mMinus : r < mMinus;
    const bool high = inclusive ? r + mPlus >= s : r + mPlus > s;
    if (low && high) {
        const U128 twice = 2 * r;
        if (twice > s || (twice == s && digit % 2 != 0))
            ++digit;
    } else if (high) {
        ++digit;
    }
    d.Text[d.Count++] = static_cast<char>('0' + digit);
    return low || high;
}

// Free-format digits of r/s with half-gaps mMinus/s below and mPlus/s above; `inclusive` when a
// midpoint itself reads back as the value.
TDigits FreeFormat(U128 r, U128 s, U128 mPlus, U128 mMinus, bool inclusive, int estimate)
{
    TDigits d;
    int k = estimate;
    if (k >= 0) {
        for (int i = 0; i < k; ++i)
            s *= 10;
    } else {
        for (int i = 0; i < -k; ++i) {
            r *= 10;
            mPlus *= 10;
            mMinus *= 10;
        }
    }
    // Fix the estimate: 10^(k-1) <= high < 10^k, where high = (r + mPlus) / s.
    auto highReaches = [&](U128 bound) { return inclusive ? r + mPlus >= bound : r + mPlus > bound; };
    while (highReaches(s)) {
        s *= 10;
        ++k;
    }
    for (;;) {  // and 10 * high reaches 1
        const U128 scaled = (r + mPlus) * 10;
        if (inclusive ? scaled >= s : scaled > s)
            break;
        r *= 10;
        mPlus *= 10;
        mMinus *= 10;
        --k;
    }
    d.Point = k;
    for (;;) {
        r *= 10;
        mPlus *= 10;
        mMinus *= 10;
        int digit = 0;  // r < 10 s: a few subtractions cost less than a 128-bit division
        while (r >= s) {
            r -= s;
            ++digit;
        }
        if (AppendDigit(d, digit, r, s, mPlus, mMinus, inclusive))
            break;
    }
    return d;
}

// `digits` decimal digits of `group`, with leading zeros, two at a time.
void WriteGroup(char* out, std::uint32_t group, int digits)
{
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    int i = digits;
    for (; i >= 2; i -= 2) {
        std::memcpy(out + i - 2, kPairs + 2 * (group % 100), 2);
        group /= 100;
    }
    if (i == 1)
        out[0] = static_cast<char>('0' + group);
}

// The digits when s is 2^t (a value below 2^63): the digits of the whole part all count (a whole
// number within the neighbours' midpoints would be the value itself, so a value with a fraction
// cannot end there, and a whole value ends at its last nonzero digit); the digits of the fraction
// are then taken by shifts instead of divisions.
TDigits BinaryScaled(U128 r, int t, U128 mPlus, U128 mMinus, bool inclusive)
{
    TDigits d;
    const U128 s = U128{1} << t, mask = s - 1;
    const auto whole = static_cast<std::uint64_t>(r >> t);
    r &= mask;
    if (whole != 0) {
        d.Count = d.Point = static_cast<int>(std::to_chars(d.Text, d.Text + 20, whole).ptr - d.Text);
        if (r == 0) {
            while (d.Count > 1 && d.Text[d.Count - 1] == '0')
                --d.Count;
            return d;
        }
    } else {
        for (;;) {  // the leading zeros of the fraction, until 10 * high reaches 1
            const U128 scaled = (r + mPlus) * 10;
            if (inclusive ? scaled >= s : scaled > s)
                break;
            r *= 10;
            mPlus *= 10;
            mMinus *= 10;
            --d.Point;
        }
    }
    // Digits nine, then three at a time while neither end of the interval is reached within them:
    // each condition, once met at a digit, holds at every later one, so the last digit of a group
    // tells. The group where one is met goes to the digit loop below, one digit at a time.
    if (t <= 96) {
        for (const auto& [digits, power] :
             {std::pair<int, std::uint64_t>{9, 1000000000}, std::pair<int, std::uint64_t>{3, 1000}}) {
            for (;;) {
                const U128 rN = r * power, mPlusN = mPlus * power, mMinusN = mMinus * power;
                const U128 rest = rN & mask;
                const bool low = inclusive ? rest <= mMinusN : rest < mMinusN;
                const bool high = inclusive ? rest + mPlusN >= s : rest + mPlusN > s;
                if (low || high)
                    break;
                WriteGroup(d.Text + d.Count, static_cast<std::uint32_t>(rN >> t), digits);
                d.Count += digits;
                r = rest;
                mPlus = mPlusN;
                mMinus = mMinusN;
            }
        }
    }
    for (;;) {
        r *= 10;
        mPlus *= 10;
        mMinus *= 10;
        const int digit = static_cast<int>(r >> t);
        r &= mask;
        if (AppendDigit(d, digit, r, s, mPlus, mMinus, inclusive))
            return d;
    }
}

char* WriteExponent(char* out, int exponent)
{
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    const unsigned magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
    if (magnitude < 10)
        *out++ = '0';
    return std::to_chars(out, out + 8, magnitude).ptr;
}

// The decimal digits of a whole number.
char* WriteWhole(char* out, U128 whole)
{
    char digits[40];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + static_cast<int>(whole % 10));
        whole /= 10;
    } while (whole != 0);
    while (n > 0)
        *out++ = digits[--n];
    return out;
}

// Fixed or scientific, whichever is shorter, fixed on a tie. A whole number of 2^63 or more
// (`whole`, 0 below) is written in fixed notation with all its exact digits, as the library
// does, rather than the shortest digits padded with zeros.
char* Compose(char* out, const TDigits& d, U128 whole)
{
    const int n = d.Count, exponent = d.Point - 1;
    const int magnitude = exponent < 0 ? -exponent : exponent;
    const int scientific = n + (n > 1 ? 1 : 0) + 2 + (magnitude >= 100 ? 3 : 2);
    const int fixed = d.Point <= 0 ? 2 - d.Point + n : (n <= d.Point ? d.Point : n + 1);
    if (scientific < fixed) {
        *out++ = d.Text[0];
        if (n > 1) {
            *out++ = '.';
            std::memcpy(out, d.Text + 1, static_cast<std::size_t>(n - 1));
            out += n - 1;
        }
        return WriteExponent(out, exponent);
    }
    if (d.Point <= 0) {
        *out++ = '0';
        *out++ = '.';
        for (int i = 0; i < -d.Point; ++i)
            *out++ = '0';
        std::memcpy(out, d.Text, static_cast<std::size_t>(n));
        return out + n;
    }
    if (n <= d.Point && whole != 0)
        return WriteWhole(out, whole);
    if (n <= d.Point) {
        std::memcpy(out, d.Text, static_cast<std::size_t>(n));
        out += n;
        for (int i = n; i < d.Point; ++i)
            *out++ = '0';
        return out;
    }
    std::memcpy(out, d.Text, static_cast<std::size_t>(d.Point));
    out += d.Point;
    *out++ = '.';
    std::memcpy(out, d.Text + d.Point, static_cast<std::size_t>(n - d.Point));
    return out + (n - d.Point);
}

// ceil(log10(2^e2 * m)) approximately, m a 64-bit significand with its top bit set: within one
// of the exact value, which FreeFormat fixes.
int EstimateDecimalPoint(int e2)
{
    // log10(2) ~ 0.30103; (e2 + 63) is the binary exponent of the leading bit.
    const long long scaled = static_cast<long long>(e2 + 64) * 78913;  // 78913 / 2^18 ~ log10(2)
    return static_cast<int>(scaled >= 0 ? scaled >> 18 : -((-scaled + (1 << 18) - 1) >> 18));
}

}  // namespace

char* WriteShortestReference(char* out, long double value)
{
    if constexpr (!kExtended) {
        return std::to_chars(out, out + kShortestTextRoom, value).ptr;
    } else {
        std::uint64_t m;
        std::uint16_t signAndExponent;
        std::memcpy(&m, &value, sizeof m);
        std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&value) + 8,
                    sizeof signAndExponent);
        const int biased = signAndExponent & 0x7FFF;
        const int e2 = biased - 16383 - 63;  // value = m * 2^e2
        // Zeros, subnormals and magnitudes whose scaled integers would pass 128 bits.
        if (m == 0 || biased == 0 || (m >> 63) == 0 || e2 < -118 || e2 > 50)
            return std::to_chars(out, out + kShortestTextRoom, value).ptr;
        if (signAndExponent & 0x8000)
            *out++ = '-';
        const bool inclusive = (m & 1) == 0;
        const bool narrowBelow = m == (1ULL << 63) && biased > 1;  // the gap below is half the gap above
        if (e2 < 0)                                                // below 2^63: the scale is a power of two
            return Compose(out,
                           BinaryScaled(U128{m} * (narrowBelow ? 4 : 2), (narrowBelow ? 2 : 1) - e2,
                                        narrowBelow ? 2 : 1, 1, inclusive),
                           0);
        const U128 be = U128{1} << e2;
        const U128 r = U128{m} * be * (narrowBelow ? 4 : 2), s = narrowBelow ? 4 : 2;
        const U128 mPlus = narrowBelow ? 2 * be : be, mMinus = be;
        const U128 whole = U128{m} << e2;
        return Compose(out, FreeFormat(r, s, mPlus, mMinus, inclusive, EstimateDecimalPoint(e2)), whole);
    }
}
