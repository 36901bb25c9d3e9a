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

// The shown value of each input of the catalogue for the last value it was shown with: a caller
// that puts many records into the shown state, records that differ in a few inputs, formats only
// those. Its entries hold for one limits table and one pair of plan and depth bounds, which follow
// the units and the shape alone; entering another state forgets them. One memo serves one thread.
class TShownInputsMemo {
  public:
    void Enter(const TInputLimitsTable& limits, const TBounds& plan, const TBounds& depth);

    // Puts catalogue input `input`, held in `field`, into its shown value (shown and read with its
    // own tag); its bounds are the table's or the entered plan or depth bounds.
    void Show(std::size_t input, Real& field)
    {
        if (!Reused(Entries_[input], field))
            ShowAgain(input, field, BoundsOf(input));
    }
    // The same for an input whose bounds follow other inputs.
    void Show(std::size_t input, Real& field, const TBounds& bounds)
    {
        const TEntry& e = Entries_[input];
        if (!(e.Bounds.Minimum == bounds.Minimum && e.Bounds.Maximum == bounds.Maximum && Reused(e, field)))
            ShowAgain(input, field, bounds);
    }

  private:
    // The bytes that hold a Real's value; an x87 extended value is padded beyond its 10 bytes.
    static constexpr std::size_t kValueBytes = std::numeric_limits<Real>::digits == 64 ? 10 : sizeof(Real);
    struct TEntry {
        unsigned char Value[kValueBytes] = {};  // the bits of the value last shown
        bool Known = false;                     // false: nothing shown in this state
        bool Unchanged = false;                 // shown as it stands
        TBounds Bounds;                         // the bounds it was shown within
        Real Shown = 0;
    };
    std::vector<TEntry> Entries_;
    const TInputLimitsTable* Limits_ = nullptr;  // the entered state
    TBounds Plan_, Depth_;

    // Whether the entry was shown with the field's value, and then the field holds its shown value.
    // The same bits of the value (the sign of zero and a NaN's payload included) are cheaper to test
    // than x87 comparisons and NaN tests, and never take two different values for one. A value
    // shown as it stands is left alone, and a changed one copied as bytes: an x87 store costs
    // several times a copy.
    static bool Reused(const TEntry& e, Real& field)
    {
        if (!e.Known || std::memcmp(e.Value, &field, kValueBytes) != 0)
            return false;
        if (!e.Unchanged)
            std::memcpy(&field, &e.Shown, kValueBytes);
        return true;
    }
    TBounds BoundsOf(std::size_t input) const;
    void ShowAgain(std::size_t input, Real& field, const TBounds& bounds);
};

// Shows every input and reads it back, as the window does after opening a project:
// footing plan defaults, the continuous footing's unit length, clamping and display rounding.
void NormalizeInputsAsShown(TPMData& data, TShownInputsMemo* memo = nullptr);
