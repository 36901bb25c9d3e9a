// Every numeric input of the record once: where it lives, its control, its limits tag and bounds rule.
// The window shows and reads inputs through it; the batch tool uses it to put inputs into the
// state the window shows (clamped and rounded to their displayed decimals).
#pragma once

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "core/StabilityData.h"
#include "core/Units.h"

class TPMData;

enum class TBoundsRule {
    Table,            // the tag's table entry (none when the entry has no bounds)
    FootingPlan,      // B and L: minimum UnitValue(0.3, 1.0), maximum 150 for a Square else 50
    FootingDepth,     // Df: minimum UnitValue(0.3, 1.0), maximum 150 for a Square else 20
    ShrinkageSpacing  // StSpacing: between max(StCover / f, 0.01) and min(UnitValue(0.45, 1.5), W - 2 StCover
                      // / f)
};

enum class TInputSection {
    GeneralData,
    StabilityAnalysis,
    SquareReinforcement,
    Loading,
    ContinuousReinforcement,
    LoadCombinations,
    GeotechnicalProperties,
    StemWallAndFooting,
};

struct TInputField {
    std::string Path;     // record path, e.g. "B", "Square.Fc", "Continuous.LoadCases[0].Pll"
    std::string Control;  // the edit's object name, e.g. "Edit1", "EditLC1_3"
    int Tag;              // limits tag
    TBoundsRule Rule;
    TInputSection Section;
    std::function<Real&(TPMData&)> Field;
    std::optional<TUnitKind> Unit;  // its unit label; none for a dimensionless input
};

// In the order the window reads them.
const std::vector<TInputField>& InputCatalogue();
const TInputField* FindInput(const std::string& pathOrControl);

// The record path and the edit of one value of the column loads (type: TColumnLoadType; component:
// "P", "M1", "M2", "V1" or "V2"). D's and L's P are Square.AxialDeadLoad and Square.AxialLiveLoad.
std::string ColumnLoadPath(int type, const char* component);
std::string ColumnLoadControl(int type, const char* component);

// The 20 inputs of a pedestal slot, as the pedestals dialog shows them: the limits tag that sets
// their decimals (no tag of theirs has bounds) and their unit.
struct TPedestalInput {
    const char* Name;  // the member's name, e.g. "PzD"
    Real TPedestal::*Field;
    int Tag;
    TUnitKind Unit;
};
const std::vector<TPedestalInput>& PedestalInputs();

struct TBounds {
    double Minimum = 0;  // 0 = none
    double Maximum = 0;  // 0 = none
};
// The explicit bounds of a field in the record's present state (both 0 for table-bounded fields).
TBounds ExplicitBounds(const TInputField& input, const TPMData& data);

// The shown value of each input of the catalogue for the last value, bounds and table it was shown
// with: a caller that puts many records into the shown state, records that differ in a few inputs,
// formats only those. One memo serves one thread.
class TShownInputsMemo {
  public:
    // The shown value of catalogue input `input` (shown and read with its own tag).
    Real Shown(std::size_t input, const Real& value, const TBounds& bounds, const TInputLimitsTable& limits)
    {
        if (input < Entries_.size()) {
            const TEntry& e = Entries_[input];
            // The same bits of the value (the sign of zero and a NaN's payload included): cheaper
            // than x87 comparisons and NaN tests, and never takes two different values for one.
            if (e.Limits == &limits && std::memcmp(e.Value, &value, kValueBytes) == 0 &&
                e.Bounds.Minimum == bounds.Minimum && e.Bounds.Maximum == bounds.Maximum)
                return e.Shown;
        }
        return ShowAgain(input, value, bounds, limits);
    }

  private:
    // The bytes that hold a Real's value; an x87 extended value is padded beyond its 10 bytes.
    static constexpr std::size_t kValueBytes = std::numeric_limits<Real>::digits == 64 ? 10 : sizeof(Real);
    struct TEntry {
        unsigned char Value[sizeof(Real)] = {};  // the bits of the value last shown
        TBounds Bounds;
        const TInputLimitsTable* Limits = nullptr;  // none: nothing shown yet
        Real Shown = 0;
    };
    std::vector<TEntry> Entries_;

    Real ShowAgain(std::size_t input, const Real& value, const TBounds& bounds,
                   const TInputLimitsTable& limits);
};

// Shows every input and reads it back, as the window does after opening a project:
// footing plan defaults, the continuous footing's unit length, clamping and display rounding.
void NormalizeInputsAsShown(TPMData& data, TShownInputsMemo* memo = nullptr);
