// The shortest text of extended values as the study writes them: engineering results to full
// precision, short decimals, whole numbers and small magnitudes. The values are read from text by
// strtold, which is exact in integers, so that a run under valgrind (whose long double arithmetic
// is double precision) writes the same values and counts the instructions of a real run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/ShortestNumber.h"

namespace {

// 250 values of one kind: 0 computed results to full precision (twenty significant digits,
// magnitudes 1e-6 to 1e7), 1 short decimals such as typed inputs (0.001, -4.87e-5, 26.5),
// 2 whole numbers (150), 3 binary fractions (1234567.125).
std::vector<long double> TypicalValues(int kind)
{
    std::mt19937_64 rng(16 + kind);
    std::vector<long double> values;
    for (int i = 0; i < 250; ++i) {
        std::string text;
        if (kind == 0)
            text = (rng() % 2 ? "-" : "") + std::to_string(rng() % 9 + 1) + "." +
                   std::to_string(rng() % 1000000000000000000ULL) + "e" +
                   std::to_string(static_cast<int>(rng() % 14) - 6);
        else if (kind == 1)
            text = std::to_string(rng() % 1000) + "e" + std::to_string(static_cast<int>(rng() % 8) - 7);
        else if (kind == 2)
            text = std::to_string(rng() % 100000);
        else
            text = std::to_string(rng() % 10000000) + "." + std::to_string(rng() % 8 * 125);
        values.push_back(std::strtold(text.c_str(), nullptr));
    }
    return values;
}

void BM_WriteShortest(benchmark::State& state)
{
    const std::vector<long double> values = TypicalValues(static_cast<int>(state.range(0)));
    char text[kShortestTextRoom];
    for (auto _ : state) {
        for (const long double v : values) {
            benchmark::DoNotOptimize(WriteShortest(text, v));
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(values.size()));
}
BENCHMARK(BM_WriteShortest)->DenseRange(0, 3);

}  // namespace
