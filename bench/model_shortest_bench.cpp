// The shortest text of extended values as the study writes them: engineering results to full
// precision, short decimals, whole numbers and binary fractions. The values are made from their
// bits in integers, since under valgrind, which carries long double at double precision, even
// strtold returns a rounded value, and a run there must count the instructions of the same
// values as a real run.
#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "core/ShortestNumber.h"

namespace {

using U128 = unsigned __int128;

struct TExtendedBits {
    std::uint64_t Significand = 0;
    std::uint16_t SignAndExponent = 0;
};

// The extended value nearest to k 10^-n 2^-binaryShift (k nonzero, n at most 18), ties to even.
TExtendedBits Nearest(std::uint64_t k, int n, int binaryShift = 0)
{
    U128 divisor = 1;
    for (int i = 0; i < n; ++i)
        divisor *= 10;
    const auto bitLength = [](U128 x) {
        const auto high = static_cast<std::uint64_t>(x >> 64);
        return high != 0 ? 128 - std::countl_zero(high)
                         : 64 - std::countl_zero(static_cast<std::uint64_t>(x));
    };
    // k 2^s / divisor in [2^63, 2^64): the quotient rounded is the significand, of value 2^(63-s).
    int s = 64 + bitLength(divisor) - bitLength(k);
    U128 quotient = (U128{k} << s) / divisor;
    if (quotient >= U128{1} << 64) {
        --s;
        quotient = (U128{k} << s) / divisor;
    }
    const U128 twice = 2 * ((U128{k} << s) % divisor);
    if (twice > divisor || (twice == divisor && (quotient & 1) != 0))
        ++quotient;
    if (quotient == U128{1} << 64) {
        quotient >>= 1;
        --s;
    }
    return {static_cast<std::uint64_t>(quotient), static_cast<std::uint16_t>(16383 + 63 - s - binaryShift)};
}

// 250 values of one kind: 0 computed results to full precision (a random 64-bit significand,
// magnitudes 1e-6 to 1e7), 1 short decimals such as typed inputs (0.001, 4.87e-5, 26.5), 2 whole
// numbers (150), 3 binary fractions (1234567.125).
std::vector<TExtendedBits> TypicalValues(int kind)
{
    std::mt19937_64 rng(16 + kind);
    std::vector<TExtendedBits> values;
    for (int i = 0; i < 250; ++i) {
        if (kind == 0)
            values.push_back({rng() | 1ULL << 63, static_cast<std::uint16_t>(16383 - 20 + rng() % 44)});
        else if (kind == 1)
            values.push_back(Nearest(rng() % 999 + 1, static_cast<int>(rng() % 8)));
        else if (kind == 2)
            values.push_back(Nearest(rng() % 99999 + 1, 0));
        else
            values.push_back(Nearest((rng() % 10000000) * 8 + rng() % 8 + 1, 0, 3));
    }
    return values;
}

// The values go to the writer from their bits, never through an x87 register, where valgrind
// would round them; the mean length of their texts tells that a run there wrote the same texts.
void BM_WriteShortest(benchmark::State& state)
{
    const std::vector<TExtendedBits> values = TypicalValues(static_cast<int>(state.range(0)));
    char text[kShortestTextRoom];
    long long length = 0;
    for (auto _ : state) {
        length = 0;
        for (const TExtendedBits& bits : values) {
            long double v;
            std::memcpy(&v, &bits.Significand, 8);
            std::memcpy(reinterpret_cast<unsigned char*>(&v) + 8, &bits.SignAndExponent, 2);
            const char* end = WriteShortest(text, v);
            benchmark::DoNotOptimize(end);
            length += end - text;
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(values.size()));
    state.counters["text length"] = static_cast<double>(length) / static_cast<double>(values.size());
}
BENCHMARK(BM_WriteShortest)->DenseRange(0, 3);

}  // namespace
