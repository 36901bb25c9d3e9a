#include "cli/model/StudyFields.h"

#include <optional>

#include "cli/model/RecordPaths.h"
#include "core/PMClasses.h"
#include "design/SquareFootingDesign.h"

const TSquareFootingChecks& TCaseChecks::Square()
{
    if (!Square_)
        Square_ = SquareFootingChecks(Record);
    return *Square_;
}

const TStabilityChecks& TCaseChecks::Stability()
{
    if (!Stability_)
        Stability_ = StabilityChecks(Record);
    return *Stability_;
}

const TContinuousChecks& TCaseChecks::Continuous()
{
    if (!Continuous_)
        Continuous_ = ContinuousChecks(Record);
    return *Continuous_;
}

std::string TStudyField::Text(const TPMData& record) const
{
    TCaseChecks checks(record);
    std::string text;
    AppendText(checks, text);
    return text;
}

namespace {

using TVerdictOf = std::function<std::optional<bool>(TCaseChecks&)>;

struct TNamedVerdict {
    std::string Name;
    TVerdictOf Passes;  // nullopt: not applicable
};

// A square footing check applies when the design ran for this record.
TVerdictOf SquareCheck(bool TSquareFootingChecks::*check)
{
    return [check](TCaseChecks& c) -> std::optional<bool> {
        if (!SquareFootingDesignApplies(c.Record))
            return std::nullopt;
        return c.Square().*check;
    };
}

// A stability verdict of the model; not applicable where the model says so.
TVerdictOf StabilityCheck(TVerdict (*verdict)(const TStabilityChecks&))
{
    return [verdict](TCaseChecks& c) -> std::optional<bool> {
        const TVerdict v = verdict(c.Stability());
        if (v == TVerdict::NotApplicable)
            return std::nullopt;
        return v == TVerdict::Pass;
    };
}

TVerdictOf ContinuousCheck(std::function<bool(const TPMData&)> check)
{
    return [check](TCaseChecks& c) -> std::optional<bool> {
        if (c.Record.Continuous.UseContinuousReinforcement == 0)
            return std::nullopt;
        return check(c.Record);
    };
}

std::vector<TNamedVerdict> BuildVerdicts()
{
    using C = TSquareFootingChecks;
    std::vector<TNamedVerdict> v = {
        {"Square.Checks.AllPass",
         [](TCaseChecks& c) -> std::optional<bool> {
             if (!SquareFootingDesignApplies(c.Record))
                 return std::nullopt;
             return c.Square().AllPass();
         }},
        {"Square.Checks.QService", SquareCheck(&C::QService)},
        {"Square.Checks.Rho1", SquareCheck(&C::Rho1)},
        {"Square.Checks.Rho2", SquareCheck(&C::Rho2)},
        {"Square.Checks.Spacing1", SquareCheck(&C::Spacing1)},
        {"Square.Checks.Spacing2", SquareCheck(&C::Spacing2)},
        {"Square.Checks.Moment1", SquareCheck(&C::Moment1)},
        {"Square.Checks.Moment2", SquareCheck(&C::Moment2)},
        {"Square.Checks.TensionStrain1", SquareCheck(&C::TensionStrain1)},
        {"Square.Checks.TensionStrain2", SquareCheck(&C::TensionStrain2)},
        {"Square.Checks.Shear1", SquareCheck(&C::Shear1)},
        {"Square.Checks.Shear2", SquareCheck(&C::Shear2)},
        {"Square.Checks.Punch", SquareCheck(&C::Punch)},
        {"Square.Checks.Bearing", SquareCheck(&C::Bearing)},
        {"Square.Checks.Development1", SquareCheck(&C::Development1)},
        {"Square.Checks.Development2", SquareCheck(&C::Development2)},
        {"Stability.Checks.OverturningX",
         StabilityCheck([](const TStabilityChecks& c) { return c.OverturningX; })},
        {"Stability.Checks.OverturningY",
         StabilityCheck([](const TStabilityChecks& c) { return c.OverturningY; })},
        {"Stability.Checks.SlidingX", StabilityCheck([](const TStabilityChecks& c) { return c.SlidingX; })},
        {"Stability.Checks.SlidingY", StabilityCheck([](const TStabilityChecks& c) { return c.SlidingY; })},
        {"Stability.Checks.Uplift", StabilityCheck([](const TStabilityChecks& c) { return c.Uplift; })},
    };
    for (std::size_t k = 0; k < 4; ++k)
        v.push_back(
            {"Stability.Checks.P" + std::to_string(k + 1), [k](TCaseChecks& c) -> std::optional<bool> {
                 const TVerdict verdict = c.Stability().Corners[k];
                 if (verdict == TVerdict::NotApplicable)
                     return std::nullopt;
                 return verdict == TVerdict::Pass;
             }});
    // The model's verdict of each combination: a check with nothing driving it gives null.
    using TCombinationVerdict = TVerdict TCombinationChecks::*;
    const std::pair<const char*, TCombinationVerdict> perCombination[] = {
        {"Sliding", &TCombinationChecks::Sliding},
        {"Overturning", &TCombinationChecks::Overturning},
        {"Eccentricity", &TCombinationChecks::Eccentricity},
        {"ToePressure", &TCombinationChecks::ToePressure},
        {"HeelPressure", &TCombinationChecks::HeelPressure},
        {"HeelTop", &TCombinationChecks::HeelTop},
    };
    for (int c = 0; c < 3; ++c)
        for (const auto& combinationCheck : perCombination) {
            const TCombinationVerdict check = combinationCheck.second;
            v.push_back({"Continuous.LoadCases[" + std::to_string(c) + "].Checks." + combinationCheck.first,
                         [c, check](TCaseChecks& checks) -> std::optional<bool> {
                             if (checks.Record.Continuous.UseContinuousReinforcement == 0)
                                 return std::nullopt;
                             const TVerdict verdict = checks.Continuous().Combinations[c].*check;
                             if (verdict == TVerdict::NotApplicable)
                                 return std::nullopt;
                             return verdict == TVerdict::Pass;
                         }});
        }
    v.push_back({"Continuous.Checks.MomentUtilization", ContinuousCheck(MomentUtilizationCheckPasses)});
    v.push_back({"Continuous.Checks.ShearUtilization", ContinuousCheck(ShearUtilizationCheckPasses)});
    v.push_back({"Continuous.Checks.FootingMoment", ContinuousCheck(FootingMomentCheckPasses)});
    v.push_back({"Continuous.Checks.FootingRatio", ContinuousCheck(FootingRatioCheckPasses)});
    v.push_back(
        {"Continuous.Checks.VerticalReinforcement", ContinuousCheck(VerticalReinforcementCheckPasses)});
    v.push_back(
        {"Continuous.Checks.HorizontalReinforcement", ContinuousCheck(HorizontalReinforcementCheckPasses)});
    return v;
}

const std::vector<TNamedVerdict>& Verdicts()
{
    static const std::vector<TNamedVerdict> verdicts = BuildVerdicts();
    return verdicts;
}

// The governing results of each part of the computation.
std::vector<std::string> GoverningResults()
{
    std::vector<std::string> names = {
        "QultTerzaghi",
        "QallTerzaghi",
        "QultVesic",
        "QallVesic",
        "AllowLoadTerzaghi",
        "AllowLoadVesic",
        "AllowNetBearing",
        "Stability.FSOverturningX",
        "Stability.FSOverturningY",
        "Stability.FSSlidingX",
        "Stability.FSSlidingY",
        "Stability.FSUplift",
        "Stability.BearingAreaPct",
        "Stability.P1",
        "Stability.P2",
        "Stability.P3",
        "Stability.P4",
        "Stability.QGross",
        "Stability.QNet",
        "Square.QService",
        "Square.QFactored",
        "Square.Rho1",
        "Square.Rho2",
        "Square.BarSpacing1",
        "Square.BarSpacing2",
        "Square.PhiMn1",
        "Square.Mu1",
        "Square.PhiMn2",
        "Square.Mu2",
        "Square.PhiVc1",
        "Square.Vu1",
        "Square.PhiVc2",
        "Square.Vu2",
        "Square.VuPunch",
        "Square.PhiVcPunch",
        "Square.PuColumn",
        "Square.PhiBearing",
        "Square.DevLength1",
        "Square.DevAvail1",
        "Square.DevLength2",
        "Square.DevAvail2",
    };
    for (int c = 0; c < 3; ++c)
        for (const char* name :
             {"SlidingRatio", "OTSafety", "Eccentricity", "ToePressure", "HeelPressure", "HeelTopMoment"})
            names.push_back("Continuous.LoadCases[" + std::to_string(c) + "]." + name);
    for (const char* name : {"Continuous.StemWall.MomentUtilization", "Continuous.StemWall.ShearUtilization",
                             "Continuous.Footing.PhiMnFoot", "Continuous.Footing.MuFoot",
                             "Continuous.Footing.RhoFoot", "Continuous.Footing.PhiMnHeelTop"})
        names.push_back(name);
    return names;
}

}  // namespace

const std::vector<std::string>& DefaultStudyFieldNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all = GoverningResults();
        for (const TNamedVerdict& verdict : Verdicts())
            all.push_back(verdict.Name);
        return all;
    }();
    return names;
}

std::vector<std::string> VerdictNames()
{
    std::vector<std::string> names;
    for (const TNamedVerdict& verdict : Verdicts())
        names.push_back(verdict.Name);
    return names;
}

TStudyField ResolveStudyField(const std::string& name)
{
    for (const TNamedVerdict& verdict : Verdicts())
        if (verdict.Name == name) {
            const TVerdictOf passes = verdict.Passes;
            return {name, [passes](TCaseChecks& c, std::string& out) {
                        const std::optional<bool> pass = passes(c);
                        out += !pass ? "null" : *pass ? "true" : "false";
                    }};
        }
    if (const TRecordField* field = FindRecordField(name))
        return {name, [field](TCaseChecks& c, std::string& out) { AppendFieldText(out, c.Record, *field); },
                field};
    throw EPelmarkError("unknown field \"" + name + "\"");
}

std::vector<TStudyField> ResolveStudyFields(const std::vector<std::string>& names)
{
    std::vector<TStudyField> fields;
    for (const std::string& name : names)
        fields.push_back(ResolveStudyField(name));
    return fields;
}
