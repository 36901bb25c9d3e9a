// A study case against the compute-all cycle of the same case, in one run: the cases of the study
// benchmark with the default fields on one thread, then the cycle alone on the records those cases
// give. The study keeps its record in the cache from case to case, as the window and the batch tool
// keep theirs, so the ratio is taken against the cycle on a record in the cache: the records
// computed five times in a row cost one cycle from memory and four in the cache each. The cycle over the
// thousand records one after the other, which reads each from memory, is printed beside it. Thread
// CPU time, since the machine may be shared; every figure is the median over the iterations.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/ComputeAll.h"
#include "cli/model/Study.h"
#include "core/AppPaths.h"
#include "core/PMClasses.h"

namespace {

const std::string kExample = std::string(PELMARK_BIN_DIR) + "/" + kExampleProjectName;
constexpr int kCases = 1000;
constexpr int kHotRepeats = 4;

double ThreadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Cases as the study benchmark draws them: B, Df, phi and the pedestal loads over a grid.
std::vector<std::string> CaseLines()
{
    std::mt19937 rng(16);
    auto pick = [&](double first, double step, int count) {
        return first + step * static_cast<int>(rng() % count);
    };
    std::vector<std::string> lines;
    for (int i = 0; i < kCases; ++i) {
        std::ostringstream text;
        text << "{\"B\": " << pick(5, 0.25, 29) << ", \"Df\": " << pick(2, 0.5, 9)
             << ", \"Phi\": " << pick(26, 1, 11)
             << ", \"Stability\": {\"Pedestals\": [{\"PzD\": " << -pick(100, 10, 16)
             << ", \"PzL\": " << -pick(50, 10, 11) << "}]}}";
        lines.push_back(text.str());
    }
    return lines;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

class TDiscardingBuffer : public std::streambuf {
  protected:
    int_type overflow(int_type ch) override { return ch; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

void BM_StudyCaseAgainstComputeAll(benchmark::State& state)
{
    TPMData base;
    try {
        base.LoadProject(kExample);
    } catch (const EPelmarkError& e) {
        state.SkipWithError(e.what());
        return;
    }
    const TStudy study(base, ResolveStudyFields(DefaultStudyFieldNames()));
    const std::vector<std::string> lines = CaseLines();
    std::string input;
    for (const std::string& line : lines)
        input += line + "\n";
    // The records of the cases, computed once, as the cycle alone sees them.
    std::vector<TPMData> records(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        ComputeStudyCase(records[i], base, lines[i]);

    const auto computeCase = [](TPMData& record) {
        try {
            ComputeAll(record);
        } catch (const std::exception&) {
            // a case whose computation fails costs what it cost
        }
        benchmark::DoNotOptimize(record.Stability.QGross);
    };
    // Each iteration times the study and then the cycle, close together: the ratio of each pair
    // sees one state of a shared machine, and the median of the pairs leaves out a pair that a
    // neighbour's burst fell on.
    std::vector<double> studyTimes, fromMemory, hot, ratios;
    for (auto _ : state) {
        std::istringstream in(input);
        TDiscardingBuffer sink;
        std::ostream out(&sink);
        const double start = ThreadSeconds();
        benchmark::DoNotOptimize(study.Run(in, out, 1));
        const double middle = ThreadSeconds();
        for (TPMData& record : records)
            computeCase(record);
        const double once = ThreadSeconds() - middle;
        // Each record 1 + kHotRepeats times in a row: the later cycles find it in the cache, and
        // cost what this loop costs beyond the one before.
        const double repeatStart = ThreadSeconds();
        for (TPMData& record : records)
            for (int k = 0; k <= kHotRepeats; ++k)
                computeCase(record);
        const double repeated = ThreadSeconds() - repeatStart;
        studyTimes.push_back(middle - start);
        fromMemory.push_back(once);
        hot.push_back((repeated - once) / kHotRepeats);
        ratios.push_back(studyTimes.back() / hot.back());
    }
    const double perCase = 1e6 / kCases;
    state.counters["study us/case"] = perCase * Median(studyTimes);
    state.counters["compute-all us/case"] = perCase * Median(hot);
    state.counters["compute-all from memory us/case"] = perCase * Median(fromMemory);
    state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_StudyCaseAgainstComputeAll)->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace
