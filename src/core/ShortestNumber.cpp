// Shortest round-trip digits: the shortest decimal within the midpoints to the neighbours of the
// value (on one of them too when the significand is even, since a reader rounds ties to even),
// the nearer to the value of the two on either side when both lie within, the even one on a tie:
// the free-format digits of Steele and White as Burger and Dybvig state them ("Printing
// Floating-Point Numbers Quickly and Accurately", 1996). Below 2^63 the value and the interval are
// scaled by a power of ten to exact whole units a little finer than the interval, and the digits
// are those of the one multiple of the largest power of ten within it; from 2^63 up, the value
// and the half-gaps are exact 128-bit integers and the digits are taken one at a time. Values
// whose scaled integers would not fit (below about 1e-17 or above 1e34) go to std::to_chars.
#include "core/ShortestNumber.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

namespace {

using U128 = unsigned __int128;

constexpr bool kExtended = std::numeric_limits<long double>::digits == 64;
// The x87 extended format is x86's, and x86 is little-endian, which the digit writing assumes.
static_assert(!kExtended || std::endian::native == std::endian::little);

// The digits and the position of the decimal point: value = 0.d1 d2 ... dn x 10^Point, the digits
// from Text[Start], with room after them for a block copy of kBlock bytes from any of them.
constexpr int kBlock = 24;
struct TDigits {
    char Text[56];
    int Start = 0;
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

constexpr auto kPowersOfTen = [] {
    std::array<U128, 39> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

// For a value m 2^-t below 2^63 (t = 1..118), scaled by 10^q to whole units plus a fraction of
// 2^t: q is the least with 3/4 10^q > 2^t, so that the interval between the midpoints to the
// neighbours (at least 3/4 of the gap 2^-t wide, where the gap below is half the one above) is
// wider than a unit, so holds one, and at most 13 1/3 units wide. The midpoints lie 10^q / 2
// above and below the value (10^q / 4 below where narrow): in quarters of 2^t, Above whole units
// and Edge quarters (Below and NarrowEdge). Comparing the value's fraction, in quarters, with the
// edges tells how many whole units lie within, without shifting sums by t + 2.
struct TFractionScale {
    U128 Power;       // 10^q
    U128 Edge;        // 2 10^q mod 2^(t+2)
    U128 AboveEdge;   // 2^(t+2) - Edge
    U128 NarrowEdge;  // 10^q mod 2^(t+2)
    U128 Half;        // 2^(t-1), half a unit in fraction
    int Q = 0;
    int Above = 0;  // 2 10^q / 2^(t+2)
    int Below = 0;  // 10^q / 2^(t+2)
};

constexpr auto kFractionScales = [] {
    std::array<TFractionScale, 119> scales{};
    for (int t = 1; t < static_cast<int>(scales.size()); ++t) {
        TFractionScale& s = scales[static_cast<std::size_t>(t)];
        const U128 quarters = U128{1} << (t + 2);
        while (3 * kPowersOfTen[static_cast<std::size_t>(s.Q)] <= quarters)
            ++s.Q;
        s.Power = kPowersOfTen[static_cast<std::size_t>(s.Q)];
        s.Edge = 2 * s.Power % quarters;
        s.AboveEdge = quarters - s.Edge;
        s.NarrowEdge = s.Power % quarters;
        s.Half = U128{1} << (t - 1);
        s.Above = static_cast<int>(2 * s.Power / quarters);
        s.Below = static_cast<int>(s.Power / quarters);
    }
    return scales;
}();
// No midpoint falls on a whole unit: (2m - 1) 10^q / 2^(t+1) and (4m - 1) 10^q / 2^(t+2) are
// never whole, as 10^q has fewer factors 2 (q < t + 1). So whether a midpoint itself would read
// back as the value never matters here, and a fraction never equals an edge.
static_assert([] {
    for (std::size_t t = 1; t < kFractionScales.size(); ++t)
        if (kFractionScales[t].Q >= static_cast<int>(t) + 1)
            return false;
    return true;
}());

// x / D and x % D for x below 2^70, in 64-bit divisions by a constant, which the compiler turns
// into multiplications (a 128-bit division is a library call).
template <std::uint64_t D> std::pair<U128, std::uint64_t> DivideSmall(U128 x)
{
    constexpr std::uint64_t q = ~std::uint64_t{0} / D, r = ~std::uint64_t{0} % D + 1;  // 2^64 = q D + r
    const auto high = static_cast<std::uint64_t>(x >> 64), low = static_cast<std::uint64_t>(x);
    const std::uint64_t carry = high * r + low % D;
    return {U128{high} * q + low / D + carry / D, carry % D};
}

template <std::uint64_t D> std::uint64_t RemainderSmall(U128 x)
{
    constexpr std::uint64_t r = ~std::uint64_t{0} % D + 1;
    return (static_cast<std::uint64_t>(x >> 64) * r + static_cast<std::uint64_t>(x) % D) % D;
}

// The eight decimal digits of y below 10^8, leading zeros included, split in parallel within one
// 64-bit word: the two halves of four digits in 32-bit lanes, their halves of two digits in
// 16-bit lanes, the digits in bytes, each split a multiplication by a reciprocal that is exact
// in its range (checked for every y below 10^8); no divisions and no loop.
inline void WriteEight(char* text, std::uint64_t y)
{
    const std::uint64_t high = y / 10000, low = y - high * 10000;
    const std::uint64_t halves = high | low << 32;
    const std::uint64_t hundreds = ((halves * 10486) >> 20) & 0x0000007F0000007F;  // 10486 / 2^20 ~ 1/100
    const std::uint64_t quarters = (halves - 100 * hundreds) << 16 | hundreds;
    std::uint64_t digits = ((quarters * 103) >> 10) & 0x000F000F000F000F;  // 103 / 2^10 ~ 1/10
    digits |= (quarters - 10 * digits) << 8;
    digits |= 0x3030303030303030;  // '0' in every byte
    std::memcpy(text, &digits, 8);
}

// The decimal digits of x (nonzero) ending at Text[kBlock]: sets Start and Count. This and the
// other steps of a value's text below are forced inline, since the calls and the registers they
// save cost nearly as much as the steps.
[[gnu::always_inline]] inline void WriteDigits(TDigits& d, std::uint64_t x)
{
    const int estimate = (64 - std::countl_zero(x)) * 1233 >> 12;  // 1233 / 2^12 ~ log10(2)
    d.Count = estimate +
              (x >= static_cast<std::uint64_t>(kPowersOfTen[static_cast<std::size_t>(estimate)]) ? 1 : 0);
    d.Start = kBlock - d.Count;
    if (d.Count <= 8) {
        WriteEight(d.Text + 16, x);
        return;
    }
    const std::uint64_t top = d.Count > 16 ? x / 10000000000000000 : 0, rest = x - top * 10000000000000000;
    WriteEight(d.Text + 16, rest % 100000000);
    WriteEight(d.Text + 8, rest / 100000000);
    if (d.Count > 16)
        WriteEight(d.Text, top);
}

// The decimal digits of x (1 to below 2^70) ending at Text[kBlock]: sets Start and Count.
[[gnu::always_inline]] inline void WriteDigits(TDigits& d, U128 x)
{
    const auto high = static_cast<std::uint64_t>(x >> 64);
    const int bits =
        high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<std::uint64_t>(x));
    const int estimate = bits * 1233 >> 12;  // 1233 / 2^12 ~ log10(2)
    d.Count = estimate + (x >= kPowersOfTen[static_cast<std::size_t>(estimate)] ? 1 : 0);
    d.Start = kBlock - d.Count;
    if (d.Count <= 8) {
        WriteEight(d.Text + 16, static_cast<std::uint64_t>(x));
        return;
    }
    // x / 10^16 = (x / 2^16) / 5^16, a 64-bit division; the remainder below 10^16 fits 64 bits.
    const std::uint64_t top = d.Count > 16 ? static_cast<std::uint64_t>(x >> 16) / 152587890625 : 0;
    const std::uint64_t rest = static_cast<std::uint64_t>(x) - top * 10000000000000000;
    WriteEight(d.Text + 16, rest % 100000000);
    WriteEight(d.Text + 8, rest / 100000000);
    if (d.Count > 16)
        WriteEight(d.Text, top);  // top below 2^70 / 10^16, eight digits at most
}

// Divides x by 10^K where it is a multiple, by the inverse of 5^K modulo 2^64: x 5^-K is x / 5^K
// exactly where 5^K divides x and then at most 2^64 / 5^K; rotated right by K it is x / 10^K,
// at most 2^64 / 10^K, exactly where 10^K divides x, since the bits rotated to the top are then
// the low bits of x, zeros.
template <int K> bool DivideIfMultipleOfPowerOfTen(std::uint64_t& x)
{
    constexpr std::uint64_t five = [] {
        std::uint64_t p = 1;
        for (int i = 0; i < K; ++i)
            p *= 5;
        return p;
    }();
    constexpr std::uint64_t inverse = [] {
        std::uint64_t y = five;  // Newton's iteration doubles the correct low bits: 3, 6, ..., 96
        for (int i = 0; i < 5; ++i)
            y *= 2 - five * y;
        return y;
    }();
    static_assert(five * inverse == 1);
    const std::uint64_t quotient = std::rotr(x * inverse, K);
    if (quotient > ~std::uint64_t{0} / (five << K))
        return false;
    x = quotient;
    return true;
}

// Removes the trailing zeros of x (nonzero) and returns their count: sixteen, eight, four, two and
// one at a time.
[[gnu::always_inline]] inline int StripZeros(std::uint64_t& x)
{
    int zeros = 0;
    if (DivideIfMultipleOfPowerOfTen<16>(x))
        zeros += 16;
    if (DivideIfMultipleOfPowerOfTen<8>(x))
        zeros += 8;
    if (DivideIfMultipleOfPowerOfTen<4>(x))
        zeros += 4;
    if (DivideIfMultipleOfPowerOfTen<2>(x))
        zeros += 2;
    if (DivideIfMultipleOfPowerOfTen<1>(x))
        zeros += 1;
    return zeros;
}

// The nearer of the multiples of `step` on either side of a value `remainder` and fraction / 2^t
// units above `lower` (half: 2^(t-1)), the even multiple on a tie, or the other one where the
// nearer lies outside the whole units first..last (offsets from the value's whole units), which
// hold one of them.
U128 NearestMultiple(U128 lower, int remainder, int step, bool lowerOdd, U128 fraction, U128 half, int first,
                     int last)
{
    // Twice the distance to the lower multiple, in whole units and whether a part is left over.
    const int twice = 2 * remainder + (fraction >= half ? 1 : 0);
    const bool exactTwice = fraction == 0 || fraction == half;
    bool up = twice > step || (twice == step && (!exactTwice || lowerOdd));
    if (up && step - remainder > last)
        up = false;
    else if (!up && -remainder < first)
        up = true;
    return up ? lower + static_cast<unsigned>(step) : lower;
}

// The digits of m 2^-t (t = 1..118), whose gap to the neighbour above is 2^-t and to the one
// below half that where `narrowBelow`.
TDigits FractionDigits(std::uint64_t m, int t, bool narrowBelow)
{
    TDigits d;
    if (t < 64 && (m << (64 - t)) == 0) {
        // A whole number: no other whole number lies within the interval, narrower than one, so
        // its digits are the value's, less their trailing zeros.
        std::uint64_t digits = m >> t;
        const int zeros = StripZeros(digits);
        WriteDigits(d, digits);
        d.Point = d.Count + zeros;
        return d;
    }
    const TFractionScale& scale = kFractionScales[static_cast<std::size_t>(t)];
    const U128 power = scale.Power;
    // m 10^q = whole 2^t + fraction exactly, the product in 192 bits (below 2^188).
    const U128 low = U128{m} * static_cast<std::uint64_t>(power);
    const U128 high = U128{m} * static_cast<std::uint64_t>(power >> 64) + (low >> 64);
    const auto low64 = static_cast<std::uint64_t>(low);
    U128 whole, fraction;
    if (t >= 64) {
        whole = high >> (t - 64);
        fraction = (high & ((U128{1} << (t - 64)) - 1)) << 64 | low64;
    } else {
        whole = high << (64 - t) | low64 >> t;
        fraction = low64 & ((std::uint64_t{1} << t) - 1);
    }
    // first..last: the whole units within the midpoints, as offsets from `whole`.
    const U128 quarters = fraction << 2;
    const int last = scale.Above + (quarters > scale.AboveEdge ? 1 : 0);
    const int first = narrowBelow ? -scale.Below + (quarters > scale.NarrowEdge ? 1 : 0)
                                  : -scale.Above + (quarters > scale.Edge ? 1 : 0);
    const auto span = static_cast<unsigned>(last - first);
    int exponent = -scale.Q;  // value ~ digits x 10^exponent
    const U128 lastUnit = whole + static_cast<unsigned>(last);
    const std::uint64_t lastMod100 = RemainderSmall<100>(lastUnit);
    if (lastMod100 % 10 > span) {
        // No multiple of ten within: the nearer whole unit.
        WriteDigits(d, NearestMultiple(whole, 0, 1, (whole & 1) != 0, fraction, scale.Half, first, last));
    } else if (lastMod100 > span) {
        // One or two multiples of ten but none of a hundred: the nearer multiple of ten, its digits
        // less the last, a zero.
        const auto wholeMod100 =
            static_cast<int>(lastMod100) - last + (static_cast<int>(lastMod100) < last ? 100 : 0);
        const int units = wholeMod100 % 10;
        WriteDigits(d, NearestMultiple(whole - static_cast<unsigned>(units), units, 10,
                                       (wholeMod100 / 10) % 2 != 0, fraction, scale.Half, first, last));
        d.Point = d.Count + exponent;
        --d.Count;
        return d;
    } else {
        // The one multiple of a hundred within (the interval is narrower than a hundred units),
        // less its trailing zeros.
        auto digits = static_cast<std::uint64_t>(DivideSmall<100>(lastUnit - lastMod100).first);
        exponent += 2;
        exponent += StripZeros(digits);
        WriteDigits(d, digits);
    }
    d.Point = d.Count + exponent;
    return d;
}

char* WriteExponent(char* out, int exponent)
{
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    const unsigned magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
    if (magnitude >= 100)
        return std::to_chars(out, out + 8, magnitude).ptr;
    out[0] = static_cast<char>('0' + magnitude / 10);
    out[1] = static_cast<char>('0' + magnitude % 10);
    return out + 2;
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
[[gnu::always_inline]] inline char* Compose(char* out, const TDigits& d, U128 whole)
{
    static constexpr char kZeros[] = "000000000000000000000000";
    // Digits go out in blocks of kBlock bytes, as many as are needed, which costs less than copies
    // of their exact length; the text never reaches within kBlock of the end of its room.
    const char* digits = d.Text + d.Start;
    const int n = d.Count, point = d.Point;
    if (point > 0 && point < n) {  // d.ddd, always shorter than d.ddde+XX
        std::memcpy(out, digits, kBlock);
        out += point;
        *out++ = '.';
        std::memcpy(out, digits + point, kBlock);
        return out + (n - point);
    }
    const int exponent = point - 1, magnitude = exponent < 0 ? -exponent : exponent;
    const int scientific = n + (n > 1 ? 1 : 0) + 2 + (magnitude >= 100 ? 3 : 2);
    if (point <= 0 && 2 - point + n <= scientific) {  // 0.000ddd
        std::memcpy(out, "0.", 2);
        std::memcpy(out + 2, kZeros, kBlock);
        out += 2 - point;
        std::memcpy(out, digits, kBlock);
        return out + n;
    }
    if (point > 0 && point <= scientific) {  // ddd000
        if (whole != 0)
            return WriteWhole(out, whole);
        std::memcpy(out, digits, kBlock);
        std::memcpy(out + n, kZeros, kBlock);
        return out + point;
    }
    *out++ = digits[0];
    if (n > 1) {
        *out++ = '.';
        std::memcpy(out, digits + 1, kBlock);
        out += n - 1;
    }
    return WriteExponent(out, exponent);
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

char* WriteShortest(char* out, long double value)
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
        const bool narrowBelow = m == (1ULL << 63) && biased > 1;  // the gap below is half the gap above
        if (e2 < 0)                                                // below 2^63
            return Compose(out, FractionDigits(m, -e2, narrowBelow), 0);
        const bool inclusive = (m & 1) == 0;  // a midpoint reads back as the value
        const U128 be = U128{1} << e2;
        const U128 r = U128{m} * be * (narrowBelow ? 4 : 2), s = narrowBelow ? 4 : 2;
        const U128 mPlus = narrowBelow ? 2 * be : be, mMinus = be;
        const U128 whole = U128{m} << e2;
        return Compose(out, FreeFormat(r, s, mPlus, mMinus, inclusive, EstimateDecimalPoint(e2)), whole);
    }
}
