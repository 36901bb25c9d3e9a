// The fields a study writes for each case: record fields by their `show` path, and verdicts of
// the model's checks ("Square.Checks.Moment1": true, false, or null when the check does not apply).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/StabilityVerdicts.h"
#include "design/ContinuousChecks.h"
#include "design/SquareFootingChecks.h"

class TPMData;
struct TRecordField;

// The checks of one computed case, each set computed when a field first asks for it: every verdict
// of the case reads the same computation.
class TCaseChecks {
  public:
    explicit TCaseChecks(const TPMData& record) : Record(record) {}
    const TPMData& Record;

    bool SquareApplies();  // the square footing design ran for this record
    const TSquareFootingChecks& Square();
    const TStabilityChecks& Stability();
    const TContinuousChecks& Continuous();

  private:
    std::optional<bool> SquareApplies_;
    std::optional<TSquareFootingChecks> Square_;
    std::optional<TStabilityChecks> Stability_;
    std::optional<TContinuousChecks> Continuous_;
};

// A verdict of the checks of a case; NotApplicable is written null.
using TVerdictOf = TVerdict (*)(TCaseChecks&);

struct TStudyField {
    std::string Name;
    const TRecordField* Number = nullptr;  // the record field, when it is one
    TVerdictOf Verdict = nullptr;          // else the verdict

    void AppendText(TCaseChecks& checks, std::string& out) const;  // appends the JSON text of the value
    std::string Text(const TPMData& record) const;                 // the JSON text alone
};

// The JSON text of a verdict: true, false or null.
const char* VerdictJson(TVerdict verdict);

// The default selection: the governing results and every verdict. The one place that decides it.
const std::vector<std::string>& DefaultStudyFieldNames();
// Every verdict name, in the order of the default selection.
std::vector<std::string> VerdictNames();

// A field by name: a verdict, or a numeric record field; an unknown name raises an error naming it.
TStudyField ResolveStudyField(const std::string& name);
std::vector<TStudyField> ResolveStudyFields(const std::vector<std::string>& names);
