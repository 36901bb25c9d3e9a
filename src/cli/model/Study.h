// A design study: one case per JSON line of input overrides over a base project, computed on
// several threads, one JSON line out per case in input order.
#pragma once

#include <array>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "cli/model/StudyFields.h"
#include "cli/model/WorkingRecord.h"

class TPMData;

class TStudy {
  public:
    // `base` holds the base project's inputs as read into a fresh record.
    TStudy(const TPMData& base, std::vector<TStudyField> fields);
    ~TStudy();

    // The output line (without its newline) of one input line: {"line": n, "id", the fields...,
    // "error"}. The "id" member of the input line, any JSON value, is echoed (compact) so that the
    // outputs of several processes can be joined to their inputs. A line that is not a JSON object
    // of known input fields gets only an error naming the field (and its id when one was read).
    // `work` is a working record of this study (WorkingRecord), left holding the base again.
    std::string CaseLine(const std::string& line, long long lineNumber, TWorkingRecord& work) const;
    // The same into `out`, whose room a thread keeps from line to line.
    void WriteCaseLine(std::string& out, const std::string& line, long long lineNumber,
                       TWorkingRecord& work) const;

    // A record for the cases of one thread.
    TWorkingRecord WorkingRecord() const { return TWorkingRecord(*Base); }

    // Reads every line of `in` and writes one line for each non-blank line, in input order, on
    // `threads` threads. `progress` hears the number of cases done after each batch.
    // Returns the number of cases.
    long long Run(std::istream& in, std::ostream& out, unsigned threads,
                  const std::function<void(long long)>& progress = {}) const;

  private:
    // WriteCaseLine's line appended to `out`.
    void AppendCaseLine(std::string& out, const std::string& line, long long lineNumber,
                        TWorkingRecord& work) const;
    // Run on one thread, writing each line as it is computed.
    long long RunInline(std::istream& in, std::ostream& out,
                        const std::function<void(long long)>& progress) const;

    std::unique_ptr<TPMData> Base;  // without its logo, which no result depends on
    std::vector<TStudyField> Fields;
    std::vector<std::string> Keys;  // ", \"name\": " of each field
    // A verdict field's key with each verdict's text, by TVerdict; empty for a number.
    std::vector<std::array<std::string, 3>> VerdictTexts;
    std::size_t OutputRoom = 64;  // the room an output line usually takes
};

// One case as `show` computes a project: the base's inputs with the overrides put into the state
// the window shows, then the compute-all cycle. Returns the computation's error text ("" when
// none); a bad override raises an error naming the field. With `id`, a top-level "id" member is
// the case's identifier, not an input: its JSON text goes there.
std::string ComputeStudyCase(TPMData& work, const TPMData& base, const std::string& overrides,
                             std::string* id = nullptr);
// The same on a record that holds the base already.
std::string ComputeStudyCaseInPlace(TPMData& work, const std::string& overrides, std::string* id = nullptr);
