// The fields a study writes for each case: record fields by their `show` path, and verdicts of
// the model's checks ("Square.Checks.Moment1": true, false, or null when the check does not apply).
#pragma once

#include <functional>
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

    const TSquareFootingChecks& Square();
    const TStabilityChecks& Stability();
    const TContinuousChecks& Continuous();

  private:
    std::optional<TSquareFootingChecks> Square_;
    std::optional<TStabilityChecks> Stability_;
    std::optional<TContinuousChecks> Continuous_;
};

struct TStudyField {
    std::string Name;
    std::function<void(TCaseChecks&, std::string&)> AppendText;  // appends the JSON text of the value
    const TRecordField* Number = nullptr;                        // the record field, when it is one

    std::string Text(const TPMData& record) const;  // the JSON text alone
};

// The default selection: the governing results and every verdict. The one place that decides it.
const std::vector<std::string>& DefaultStudyFieldNames();
// Every verdict name, in the order of the default selection.
std::vector<std::string> VerdictNames();

// A field by name: a verdict, or a numeric record field; an unknown name raises an error naming it.
TStudyField ResolveStudyField(const std::string& name);
std::vector<TStudyField> ResolveStudyFields(const std::vector<std::string>& names);
