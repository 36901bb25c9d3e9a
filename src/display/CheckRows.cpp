#include "display/CheckRows.h"

#include <cmath>

#include "core/NumberFormat.h"
#include "core/PMClasses.h"
#include "core/Units.h"
#include "design/FootingFlexure.h"
#include "design/StemWallDesign.h"
#include "display/DesignChecks.h"

namespace {

using U = TUnitKind;

constexpr const char* kCombinationNames[3] = {"LC1: Wind", "LC2: Seismic", "LC3: General"};
constexpr const char* kResultantOutside = "resultant outside the base";

class TRowBuilder {
  public:
    TRowBuilder(const TPMData& record, const TDesignChecks& checks) : D(record), C(checks) {}

    void Stability();
    void Square();
    void Continuous();

    std::vector<TCheckRow> Rows;

  private:
    void SoilBearing();

  private:
    std::string Number(Real value, int decimals) const { return FormatFixed(value, decimals); }
    std::string With(Real value, int decimals, U unit) const
    {
        const std::string text = Number(value, decimals);
        return std::isfinite(value) ? text + " " + UnitText(unit, D.Units) : text;
    }
    // Demand over capacity; none where either is undefined or the capacity is not positive.
    static std::string Ratio(Real demand, Real capacity)
    {
        if (!std::isfinite(demand) || !std::isfinite(capacity) || capacity <= 0)
            return "";
        return FormatFixed(std::fabs(demand) / capacity, 2);
    }
    void Add(TCheckRow row) { Rows.push_back(std::move(row)); }
    // A factor of safety against its smallest passing value, printed as computed.
    void Factor(const char* key, const char* check, Real factor, Real limit, const char* criterion,
                TVerdict verdict, std::string combination = "")
    {
        Add({key, check, Number(factor, 2), Number(limit, 2),
             factor > 0 ? Ratio(limit, factor) : std::string(), criterion, "", std::move(combination),
             verdict});
    }
    // A demand against a capacity of the same unit.
    void Capacity(const char* key, const char* check, Real demand, Real capacity, int decimals, U unit,
                  const char* criterion, const char* clause, TVerdict verdict, std::string combination = "")
    {
        Add({key, check, With(demand, decimals, unit), With(capacity, decimals, unit),
             Ratio(demand, capacity), criterion, clause, std::move(combination), verdict});
    }

    const TPMData& D;
    const TDesignChecks& C;
};

void TRowBuilder::Stability()
{
    const TStabilityData& s = D.Stability;
    const std::string atLeast = "FS >= " + FormatFixed(kMinStabilitySafetyFactor, 2);
    const Real limit = kMinStabilitySafetyFactor;
    Factor("Stability.OverturningFS.X", "Overturning, x", s.FSOverturningX, limit, atLeast.c_str(),
           C.Stability.OverturningX);
    Factor("Stability.OverturningFS.Y", "Overturning, y", s.FSOverturningY, limit, atLeast.c_str(),
           C.Stability.OverturningY);
    Factor("Stability.SlidingFS.X", "Sliding, x", s.FSSlidingX, limit, atLeast.c_str(), C.Stability.SlidingX);
    Factor("Stability.SlidingFS.Y", "Sliding, y", s.FSSlidingY, limit, atLeast.c_str(), C.Stability.SlidingY);
    Factor("Stability.UpliftFS", "Uplift", s.FSUplift, limit, atLeast.c_str(), C.Stability.Uplift);
    const Real corners[4] = {s.P1, s.P2, s.P3, s.P4};
    static const char* const kKeys[4] = {"Stability.CornerPressure.P1", "Stability.CornerPressure.P2",
                                         "Stability.CornerPressure.P3", "Stability.CornerPressure.P4"};
    for (int i = 0; i < 4; ++i) {
        const std::string name = "P" + std::to_string(i + 1);
        TCheckRow row{kKeys[i],
                      "Corner pressure " + name,
                      With(corners[i], 3, U::StressKsf),
                      With(s.QAllowStab, 3, U::StressKsf),
                      Ratio(corners[i], s.QAllowStab),
                      name + " < q allow",
                      "",
                      "",
                      C.Stability.Corners[static_cast<std::size_t>(i)]};
        if (s.CornerLifted(i + 1)) {
            row.Demand = kLiftedCornerText;
            row.Ratio.clear();
        }
        Add(std::move(row));
    }
}

void TRowBuilder::Square()
{
    const TSquareFootingData& q = D.Square;
    const TSquareFootingChecks& c = C.Square;
    // The combination a value comes from, named where the column carries more than D and L, as the
    // window's captions do.
    const auto from = [&q](std::int32_t row) {
        if (q.HasOnlyAxialLoads() || row < 0 || row >= kCombinationRows)
            return std::string();
        return q.Combinations[static_cast<std::size_t>(row)].Name;
    };
    Capacity("Loading.ServicePressure", "Service soil pressure", q.QService, D.AllowNetBearing, 2,
             U::StressKsf, "qs <= qa", "", VerdictOf(c.QService), from(q.QServiceCombination));
    struct TDirection {
        const char* Name;
        const char* Suffix;
        Real As, AsMin, Spacing, Mu, PhiMn, Strain, Vu, PhiVc, Ld, Available;
        std::int32_t MuCombination, VuCombination;
        bool Rho, SpacingOk, Moment, StrainOk, Shear, Development;
    };
    const TDirection directions[2] = {
        {"Dim 1",          "Dim1",           q.As1,  q.AsMin1,   q.BarSpacing1, q.Mu1,
         q.PhiMn1,         q.StrainT1,       q.Vu1,  q.PhiVc1,   q.DevLength1,  q.DevAvail1,
         q.Mu1Combination, q.Vu1Combination, c.Rho1, c.Spacing1, c.Moment1,     c.TensionStrain1,
         c.Shear1,         c.Development1},
        {"Dim 2",          "Dim2",           q.As2,  q.AsMin2,   q.BarSpacing2, q.Mu2,
         q.PhiMn2,         q.StrainT2,       q.Vu2,  q.PhiVc2,   q.DevLength2,  q.DevAvail2,
         q.Mu2Combination, q.Vu2Combination, c.Rho2, c.Spacing2, c.Moment2,     c.TensionStrain2,
         c.Shear2,         c.Development2},
    };
    // The keys of the display cells the checks colour, by direction.
    const auto key = [](const char* what, const TDirection& d) {
        return std::string("Square.") + what + "." + d.Suffix;
    };
    for (const TDirection& d : directions) {
        const std::string name = std::string(", ") + d.Name;
        Add({key("SteelArea", d), "Minimum steel" + name, With(d.As, 3, U::BarArea),
             With(d.AsMin, 3, U::BarArea), d.As > 0 ? Ratio(d.AsMin, d.As) : std::string(),
             "As >= 0.0018 b T", "ACI 318-19 8.6.1.1, 24.4.3.2", "", VerdictOf(d.Rho)});
        Add({key("BarSpacing", d), "Bar spacing" + name, With(d.Spacing, 2, U::SmallLength),
             Number(c.Limits.SpacingMin, 2) + " to " + With(c.Limits.SpacingMax, 2, U::SmallLength),
             Ratio(d.Spacing, c.Limits.SpacingMax), "s min <= s <= s max", "ACI 318-19 25.2.1, 7.7.2.3", "",
             VerdictOf(d.SpacingOk)});
        Add({key("UltimateMoment", d), "Flexure" + name, With(d.Mu, 2, U::MomentKft),
             With(d.PhiMn, 2, U::MomentKft), Ratio(d.Mu, d.PhiMn), "Mu <= phi Mn", "ACI 318-19 22.2, 21.2.2",
             from(d.MuCombination), VerdictOf(d.Moment)});
        Add({key("TensileStrain", d), "Net tensile strain" + name, Number(d.Strain, 4), Number(0.004, 4),
             d.Strain > 0 ? Ratio(0.004, d.Strain) : std::string(), "et >= 0.004",
             "ACI 318-19 7.3.3.1, 8.3.3.1", "", VerdictOf(d.StrainOk)});
        Add({key("UltimateShear", d), "One-way shear" + name, With(d.Vu, 2, U::ForceKip),
             With(d.PhiVc, 2, U::ForceKip), Ratio(d.Vu, d.PhiVc), "Vu <= phi Vc", "ACI 318-19 22.5.5.1(c)",
             from(d.VuCombination), VerdictOf(d.Shear)});
        Add({key("DevelopmentLength", d), "Development" + name, With(d.Ld, 2, U::SmallLength),
             With(d.Available, 2, U::SmallLength), Ratio(d.Ld, d.Available), "ld <= available",
             "ACI 318-19 25.4.2.3", "", VerdictOf(d.Development)});
    }
    Capacity("Square.UltimatePunchingShear", "Two-way shear", q.VuPunch, q.PhiVcPunch, 2, U::ForceKip,
             "Vu <= phi Vc", "ACI 318-19 22.6.5.2", VerdictOf(c.Punch), from(q.PunchCombination));
    Capacity("Square.FactoredColumnLoad", "Column bearing", q.PuColumn, q.PhiBearing, 2, U::ForceKip,
             "Pu <= phi Bn", "ACI 318-19 22.8.3.2", VerdictOf(c.Bearing), from(q.BearingCombination));
    SoilBearing();
}

// The soil's bearing by each method under its governing service combination: the load against the
// resistance on the effective area over the factor of safety (for EN 1997-1 the design action against
// the design resistance of Design Approach 2).
void TRowBuilder::SoilBearing()
{
    static const char* const kKeys[kCombinationBearingMethods] = {
        "Bearing.CombinationRatio.Meyerhof", "Bearing.CombinationRatio.Hansen",
        "Bearing.CombinationRatio.Vesic", "Bearing.CombinationRatio.EC7"};
    // The check names the method; its reference stands in the clause column.
    static const char* const kNames[kCombinationBearingMethods] = {"Meyerhof", "Hansen", "Vesic",
                                                                   "EN 1997-1"};
    static const char* const kMethods[kCombinationBearingMethods] = {"Meyerhof (1963)", "Hansen (1970)",
                                                                     "Vesic (1973)", "EN 1997-1 Annex D"};
    const TSquareFootingData& q = D.Square;
    for (int m = 0; m < kCombinationBearingMethods; ++m) {
        const TBearingMethodCheck& check = C.Bearing[static_cast<std::size_t>(m)];
        if (check.Combination < 0 || check.Combination >= kCombinationRows)
            continue;
        const TCombinationResult& row = q.Combinations[static_cast<std::size_t>(check.Combination)];
        const TCombinationBearing& b = row.Bearing[static_cast<std::size_t>(m)];
        const bool ec7 = m == kCombinationBearingMethods - 1;
        const Real capacity = b.Resistance / (ec7 ? kDA2ResistanceFactor : D.FS);
        const Real demand = check.Ratio * capacity;
        TCheckRow out{kKeys[m],
                      std::string("Soil bearing, ") + kNames[m],
                      With(demand, 2, U::ForceKip),
                      With(capacity, 2, U::ForceKip),
                      Ratio(demand, capacity),
                      ec7 ? "Vd <= R / 1.4" : "V <= R / FS",
                      ec7 ? (D.Phi == 0 ? "EN 1997-1 D.3" : "EN 1997-1 D.4") : kMethods[m],
                      q.HasOnlyAxialLoads() ? std::string() : row.Name,
                      check.Verdict};
        if (*check.Note) {
            out.Demand = check.Note;
            out.Capacity.clear();
        }
        Add(std::move(out));
    }
}

void TRowBuilder::Continuous()
{
    const TContinuousData& k = D.Continuous;
    // A check of every combination is one row: the failing combination with the largest ratio
    // governs, else the passing one with the largest ratio.
    struct TPerCombination {
        const char* Key;
        const char* Check;
        const char* Criterion;
        const char* Clause;
        Real (*Demand)(const TLoadCase&);
        TVerdict TCombinationChecks::*Verdict;
    };
    const Real kern = KernLimit(D);
    const Real allowable = AllowableBearingPressure(D);
    const TPerCombination checks[] = {
        {"Continuous.SlidingCheck", "Sliding (factored)", "resisting / driving > 1.0", "",
         [](const TLoadCase& lc) { return lc.SlidingRatio; }, &TCombinationChecks::Sliding},
        {"Continuous.OverturningSF", "Overturning (factored)", "SF > 1.0", "",
         [](const TLoadCase& lc) { return lc.OTSafety; }, &TCombinationChecks::Overturning},
        {"Continuous.Eccentricity", "Eccentricity (service)", "|e| < W/6", "",
         [](const TLoadCase& lc) { return lc.Eccentricity; }, &TCombinationChecks::Eccentricity},
        {"Footing.ToePressure", "Toe bearing pressure", "q < q all", "ASCE 7-16 2.4",
         [](const TLoadCase& lc) { return lc.ToePressure; }, &TCombinationChecks::ToePressure},
        {"Footing.HeelPressure", "Heel bearing pressure", "q < q all", "ASCE 7-16 2.4",
         [](const TLoadCase& lc) { return lc.HeelPressure; }, &TCombinationChecks::HeelPressure},
        {"Footing.HeelTopMoment", "Heel top face (plain)", "Mu <= phi Mn", "ACI 318-19 14.5.2.1(a), 21.2.1",
         [](const TLoadCase& lc) { return lc.HeelTopMoment; }, &TCombinationChecks::HeelTop},
    };
    for (std::size_t i = 0; i < std::size(checks); ++i) {
        const TPerCombination& check = checks[i];
        const bool factor = i < 2;
        int governing = -1;
        Real worst = -1;
        TVerdict verdict = TVerdict::NotApplicable;
        for (int j = 0; j < 3; ++j) {
            const TVerdict v = C.Continuous.Combinations[static_cast<std::size_t>(j)].*check.Verdict;
            if (v == TVerdict::NotApplicable || (verdict == TVerdict::Fail && v == TVerdict::Pass))
                continue;
            const Real demand = check.Demand(k.LoadCases[static_cast<std::size_t>(j)]);
            const Real capacity = i == 2 ? kern : i == 5 ? k.Footing.PhiMnHeelTop : allowable;
            Real ratio = factor ? 1 / demand : std::fabs(demand) / capacity;
            if (!std::isfinite(ratio))
                ratio = 1e30;  // an undefined demand governs its verdict
            if ((v == TVerdict::Fail && verdict != TVerdict::Fail) || ratio > worst) {
                governing = j;
                worst = ratio;
                verdict = v;
            }
        }
        TCheckRow row{std::string(check.Key) + ".LC" + std::to_string(governing < 0 ? 1 : governing + 1),
                      check.Check,
                      "",
                      "",
                      "",
                      check.Criterion,
                      check.Clause,
                      "",
                      verdict};
        if (governing >= 0) {
            const TLoadCase& lc = k.LoadCases[static_cast<std::size_t>(governing)];
            const Real demand = check.Demand(lc);
            row.Combination = kCombinationNames[governing];
            if (factor) {
                row.Demand = Number(demand, 2);
                row.Capacity = Number(1, 2);
                row.Ratio = demand > 0 ? Ratio(1, demand) : std::string();
            } else if (i == 2) {
                row.Demand = With(demand, 3, U::Length);
                row.Capacity = With(kern, 3, U::Length);
                row.Ratio = Ratio(demand, kern);
            } else if (i == 5) {
                row.Demand = With(demand, 1, U::LineMoment);
                row.Capacity = With(k.Footing.PhiMnHeelTop, 1, U::LineMoment);
                row.Ratio = Ratio(demand, k.Footing.PhiMnHeelTop);
            } else {
                row.Demand = std::isfinite(demand) ? With(demand, 0, U::Pressure) : kResultantOutside;
                row.Capacity = With(allowable, 0, U::Pressure);
                row.Ratio = Ratio(demand, allowable);
            }
        }
        Add(std::move(row));
    }

    const auto& lc = k.LoadCases;
    const int moment = GoverningCombination(lc[0].MomentUtil, lc[1].MomentUtil, lc[2].MomentUtil);
    const int shear = GoverningCombination(lc[0].ShearUtil, lc[1].ShearUtil, lc[2].ShearUtil);
    const auto name = [](int j) { return j < 0 ? std::string() : std::string(kCombinationNames[j]); };
    Add({"StemWall.MomentUtilization", "Stem wall moment", With(k.StemWall.MomentUtilization, 1, U::Percent),
         With(100, 1, U::Percent), Ratio(k.StemWall.MomentUtilization, 100), "Mu / phi Mn < 100 %",
         "ACI 318-19 22.4, 21.2.2", name(moment), C.Continuous.MomentUtilization});
    Add({"StemWall.ShearUtilization", "Stem wall shear", With(k.StemWall.ShearUtilization, 1, U::Percent),
         With(100, 1, U::Percent), Ratio(k.StemWall.ShearUtilization, 100), "Vu / phi Vn < 100 %",
         "ACI 318-19 22.5.5.1(c)", name(shear), C.Continuous.ShearUtilization});
    Add({"StemWall.VerticalRatio", "Stem wall vertical steel", With(k.StemWall.RhoVert, 2, U::Percent),
         With(MinimumVerticalRatio(D), 2, U::Percent),
         k.StemWall.RhoVert > 0 ? Ratio(MinimumVerticalRatio(D), k.StemWall.RhoVert) : std::string(),
         "rho >= rho min", "ACI 318-19 Table 11.6.1", "", C.Continuous.VerticalReinforcement});
    Add({"StemWall.HorizontalRatio", "Stem wall horizontal steel", With(k.StemWall.RhoHor, 2, U::Percent),
         With(MinimumHorizontalRatio(D), 2, U::Percent),
         k.StemWall.RhoHor > 0 ? Ratio(MinimumHorizontalRatio(D), k.StemWall.RhoHor) : std::string(),
         "rho >= rho min", "ACI 318-19 Table 11.6.1", "", C.Continuous.HorizontalReinforcement});
    Add({"Footing.MomentCapacity", "Footing flexure", With(k.Footing.MuFoot, 1, U::LineMoment),
         With(k.Footing.PhiMnFoot, 1, U::LineMoment), Ratio(k.Footing.MuFoot, std::fabs(k.Footing.PhiMnFoot)),
         "|Mu| < |phi Mn|", "ACI 318-19 22.2", name(FootingMomentCombination(D)),
         C.Continuous.FootingMoment});
    Add({"Footing.ReinforcementRatio", "Footing steel ratio", With(k.Footing.RhoFoot, 2, U::Percent),
         "0.18 to 1.15 %", "", "0.18 % < rho < 1.15 %", "ACI 318-19 7.6.1.1", "", C.Continuous.FootingRatio});
}

}  // namespace

std::vector<TCheckRow> BuildCheckRows(const TPMData& record, const TDesignChecks& checks, TDesignsShown shown)
{
    TRowBuilder builder(record, checks);
    if (shown.Stability)
        builder.Stability();
    if (shown.Square)
        builder.Square();
    if (shown.Continuous)
        builder.Continuous();
    return std::move(builder.Rows);
}

TVerdict OverallVerdict(const std::vector<TCheckRow>& rows)
{
    TVerdict overall = TVerdict::NotApplicable;
    for (const TCheckRow& row : rows) {
        if (row.Verdict == TVerdict::Fail)
            return TVerdict::Fail;
        if (row.Verdict == TVerdict::Pass)
            overall = TVerdict::Pass;
    }
    return overall;
}

const char* VerdictWord(TVerdict verdict)
{
    switch (verdict) {
    case TVerdict::Pass:
        return "PASS";
    case TVerdict::Fail:
        return "FAIL";
    case TVerdict::NotApplicable:
        break;
    }
    return "N/A";
}
