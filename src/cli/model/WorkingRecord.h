// A thread's record for the cases of a study: it holds the base project between cases, takes one
// case's changes and results, and is then put back by copying from the base what a case can change,
// not the whole record.
#pragma once

#include "cli/model/NumberTextMemo.h"
#include "core/PMClasses.h"

class TWorkingRecord {
  public:
    // `base` must outlive the working record.
    explicit TWorkingRecord(const TPMData& base) : Base(&base), Record_(base) {}

    TPMData& Record() { return Record_; }
    // The text each numeric field of the study wrote last on this record's cases. It belongs to the
    // study's selection, whose keys it holds, as the record belongs to its base.
    TNumberTextMemo& Numbers() { return Numbers_; }

    // After a case whose compute-all cycle ran to its end: every field as the base holds it but the
    // square footing's combination table, which the cycle writes whole on every run (the square
    // design writes every row, and the cycle clears them when the design does not run). The table
    // therefore stays a function of the inputs, as in a fresh copy of the base.
    void Restore();
    // After a case that stopped part way (a refused line, a computation error): the whole base.
    void RestoreWhole() { Record_ = *Base; }

  private:
    const TPMData* Base;
    TPMData Record_;
    TNumberTextMemo Numbers_;
};
