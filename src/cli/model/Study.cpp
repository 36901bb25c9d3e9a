#include "cli/model/Study.h"

#include <algorithm>
#include <atomic>
#include <istream>
#include <ostream>
#include <thread>

#include "analysis/ComputeAll.h"
#include "cli/model/JsonRecord.h"
#include "cli/model/NumberTextMemo.h"
#include "core/InputCatalogue.h"
#include "core/PMClasses.h"

namespace {

constexpr std::size_t kBatchLines = 8192;
constexpr std::size_t kCasesPerClaim = 16;    // cases a thread takes at once
constexpr std::size_t kFlushBytes = 1 << 16;  // output one thread gathers before writing it

bool IsBlank(const std::string& line)
{
    return line.find_first_not_of(" \t\r") == std::string::npos;
}

}  // namespace

std::string ComputeStudyCase(TPMData& work, const TPMData& base, const std::string& overrides,
                             std::string* id)
{
    work = base;
    return ComputeStudyCaseInPlace(work, overrides, id);
}

std::string ComputeStudyCaseInPlace(TPMData& work, const std::string& overrides, std::string* id)
{
    // Cases differ from the base in a few inputs: each thread keeps the shown values it has read.
    thread_local TShownInputsMemo shown;
    InputsFromJson(work, overrides, id);
    NormalizeInputsAsShown(work, &shown);
    try {
        ComputeAll(work);
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

TStudy::TStudy(const TPMData& base, std::vector<TStudyField> fields)
    : Base(std::make_unique<TPMData>(base)), Fields(std::move(fields))
{
    Base->ClearLogo();
    // The combination table's names and factors are written once here, not in every case's copy.
    TPMData scratch = *Base;
    try {
        ComputeAll(scratch);
        Base->Square.Combinations = scratch.Square.Combinations;
        Base->Square.CombinationTableSds = scratch.Square.CombinationTableSds;
        Base->Square.CombinationRowsGenerated = scratch.Square.CombinationRowsGenerated;
    } catch (const std::exception&) {
        // Each case reports its own failure.
    }
    for (const TStudyField& field : Fields) {
        Keys.push_back(", " + JsonQuotedText(field.Name) + ": ");
        VerdictTexts.emplace_back();
        if (field.Verdict != nullptr)
            for (TVerdict verdict : {TVerdict::NotApplicable, TVerdict::Pass, TVerdict::Fail})
                VerdictTexts.back()[static_cast<std::size_t>(verdict)] = Keys.back() + VerdictJson(verdict);
        OutputRoom += Keys.back().size() + 32;  // a number takes at most 30 characters
    }
}

TStudy::~TStudy() = default;

std::string TStudy::CaseLine(const std::string& line, long long lineNumber, TWorkingRecord& work) const
{
    std::string out;
    WriteCaseLine(out, line, lineNumber, work);
    return out;
}

void TStudy::WriteCaseLine(std::string& out, const std::string& line, long long lineNumber,
                           TWorkingRecord& work) const
{
    out.clear();
    out.reserve(OutputRoom);  // one allocation for the line, the first time
    AppendCaseLine(out, line, lineNumber, work);
}

void TStudy::AppendCaseLine(std::string& out, const std::string& line, long long lineNumber,
                            TWorkingRecord& work) const
{
    out += "{\"line\": ";
    out += std::to_string(lineNumber);
    std::string error, id;
    try {
        error = ComputeStudyCaseInPlace(work.Record(), line, &id);
    } catch (const std::exception& bad) {
        work.RestoreWhole();
        if (!id.empty())
            out += ", \"id\": " + id;
        out += ", \"error\": " + JsonQuotedText(bad.what()) + "}";
        return;
    }
    if (!id.empty())
        out += ", \"id\": " + id;
    // Results the case's inputs do not reach repeat the text written before on this record.
    TNumberTextMemo& numbers = work.Numbers();
    TCaseChecks checks(work.Record());
    for (std::size_t i = 0; i < Fields.size(); ++i) {
        if (Fields[i].Number != nullptr)
            numbers.Append(out, i, Keys[i], work.Record(), *Fields[i].Number);
        else
            out += VerdictTexts[i][static_cast<std::size_t>(Fields[i].Verdict(checks))];
    }
    if (!error.empty()) {
        out += ", \"error\": " + JsonQuotedText(error);
        work.RestoreWhole();  // the cycle stopped part way: its tables too may hold a part
    } else {
        work.Restore();
    }
    out += "}";
}

long long TStudy::Run(std::istream& in, std::ostream& out, unsigned threads,
                      const std::function<void(long long)>& progress) const
{
    threads = std::max(1u, threads);
    if (threads == 1)
        return RunInline(in, out, progress);
    std::vector<TWorkingRecord> works(threads, WorkingRecord());
    std::vector<std::pair<long long, std::string>> cases;
    std::vector<std::string> lines;
    long long lineNumber = 0, done = 0;
    std::string text;
    bool more = true;
    while (more) {
        cases.clear();
        while (cases.size() < kBatchLines && (more = static_cast<bool>(std::getline(in, text)))) {
            ++lineNumber;
            if (!IsBlank(text))
                cases.emplace_back(lineNumber, std::move(text));
        }
        if (cases.empty())
            break;
        lines.resize(cases.size());  // the lines of the last batch keep their room
        std::atomic<std::size_t> next{0};
        auto work = [&](TWorkingRecord& record) {
            for (std::size_t first; (first = next.fetch_add(kCasesPerClaim)) < cases.size();)
                for (std::size_t i = first; i < std::min(first + kCasesPerClaim, cases.size()); ++i)
                    WriteCaseLine(lines[i], cases[i].second, cases[i].first, record);
        };
        std::vector<std::thread> helpers;
        const std::size_t wanted =
            std::min<std::size_t>(threads, (cases.size() + kCasesPerClaim - 1) / kCasesPerClaim);
        for (std::size_t t = 1; t < wanted; ++t)
            helpers.emplace_back(work, std::ref(works[t]));
        work(works[0]);
        for (std::thread& helper : helpers)
            helper.join();
        for (const std::string& line : lines) {
            out << line << '\n';
        }
        done += static_cast<long long>(cases.size());
        if (progress)
            progress(done);
    }
    out.flush();
    return done;
}

long long TStudy::RunInline(std::istream& in, std::ostream& out,
                            const std::function<void(long long)>& progress) const
{
    // One thread keeps no batch: each line goes into one buffer, written out whenever it fills, so
    // that a study of any length works in the same few pages.
    TWorkingRecord work = WorkingRecord();
    std::string text, pending;
    pending.reserve(kFlushBytes + OutputRoom);
    long long lineNumber = 0, done = 0;
    const auto flush = [&] {
        out.write(pending.data(), static_cast<std::streamsize>(pending.size()));
        pending.clear();
    };
    while (std::getline(in, text)) {
        ++lineNumber;
        if (IsBlank(text))
            continue;
        AppendCaseLine(pending, text, lineNumber, work);
        pending += '\n';
        if (pending.size() >= kFlushBytes)
            flush();
        if (++done % static_cast<long long>(kBatchLines) == 0 && progress) {
            flush();
            progress(done);
        }
    }
    flush();
    if (progress && done % static_cast<long long>(kBatchLines) != 0)
        progress(done);
    out.flush();
    return done;
}
