#include "cli/model/StudyFields.h"

#include <optional>

#include "cli/model/RecordPaths.h"
#include "core/PMClasses.h"
#include "design/SquareFootingDesign.h"

bool TCaseChecks::SquareApplies()
{
    if (!SquareApplies_)
        SquareApplies_ = SquareFootingDesignApplies(Record);
    return *SquareApplies_;
}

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

const char* VerdictJson(TVerdict verdict)
{
    switch (verdict) {
    case TVerdict::Pass:
        return "true";
    case TVerdict::Fail:
        return "false";
    case TVerdict::NotApplicable:
        break;
    }
    return "null";
}

void TStudyField::AppendText(TCaseChecks& checks, std::string& out) const
{
    if (Number != nullptr)
        AppendFieldText(out, checks.Record, *Number);
    else
        out += VerdictJson(Verdict(checks));
}

std::string TStudyField::Text(const TPMData& record) const
{
    TCaseChecks checks(record);
    std::string text;
    AppendText(checks, text);
    return text;
}

namespace {

struct TNamedVerdict {
    std::string Name;
    TVerdictOf Of;
};

// Each verdict is a plain function, so that a case's verdicts cost a call each and the checks they
// read are computed once. A square footing check applies when the design ran for this record.
template <bool TSquareFootingChecks::*Check> TVerdict SquareVerdict(TCaseChecks& c)
{
    return c.SquareApplies() ? VerdictOf(c.Square().*Check) : TVerdict::NotApplicable;
}

TVerdict SquareAllPass(TCaseChecks& c)
{
    return c.SquareApplies() ? VerdictOf(c.Square().AllPass()) : TVerdict::NotApplicable;
}

template <TVerdict TStabilityChecks::*Check> TVerdict StabilityVerdict(TCaseChecks& c)
{
    return c.Stability().*Check;
}

template <std::size_t Corner> TVerdict CornerVerdict(TCaseChecks& c)
{
    return c.Stability().Corners[Corner];
}

// The continuous footing's checks apply when its design is switched on.
template <TVerdict TContinuousChecks::*Check> TVerdict ContinuousVerdict(TCaseChecks& c)
{
    return c.Record.Continuous.UseContinuousReinforcement == 0 ? TVerdict::NotApplicable
                                                               : c.Continuous().*Check;
}

// The model's verdict of a combination: a check with nothing driving it gives null.
template <std::size_t Combination, TVerdict TCombinationChecks::*Check>
TVerdict CombinationVerdict(TCaseChecks& c)
{
    return c.Record.Continuous.UseContinuousReinforcement == 0
               ? TVerdict::NotApplicable
               : c.Continuous().Combinations[Combination].*Check;
}

template <std::size_t Combination> void AddCombinationVerdicts(std::vector<TNamedVerdict>& v)
{
    using C = TCombinationChecks;
    const std::string prefix = "Continuous.LoadCases[" + std::to_string(Combination) + "].Checks.";
    v.push_back({prefix + "Sliding", CombinationVerdict<Combination, &C::Sliding>});
    v.push_back({prefix + "Overturning", CombinationVerdict<Combination, &C::Overturning>});
    v.push_back({prefix + "Eccentricity", CombinationVerdict<Combination, &C::Eccentricity>});
    v.push_back({prefix + "ToePressure", CombinationVerdict<Combination, &C::ToePressure>});
    v.push_back({prefix + "HeelPressure", CombinationVerdict<Combination, &C::HeelPressure>});
    v.push_back({prefix + "HeelTop", CombinationVerdict<Combination, &C::HeelTop>});
}

std::vector<TNamedVerdict> BuildVerdicts()
{
    using Q = TSquareFootingChecks;
    using S = TStabilityChecks;
    using K = TContinuousChecks;
    std::vector<TNamedVerdict> v = {
        {"Square.Checks.AllPass", SquareAllPass},
        {"Square.Checks.QService", SquareVerdict<&Q::QService>},
        {"Square.Checks.Rho1", SquareVerdict<&Q::Rho1>},
        {"Square.Checks.Rho2", SquareVerdict<&Q::Rho2>},
        {"Square.Checks.Spacing1", SquareVerdict<&Q::Spacing1>},
        {"Square.Checks.Spacing2", SquareVerdict<&Q::Spacing2>},
        {"Square.Checks.Moment1", SquareVerdict<&Q::Moment1>},
        {"Square.Checks.Moment2", SquareVerdict<&Q::Moment2>},
        {"Square.Checks.TensionStrain1", SquareVerdict<&Q::TensionStrain1>},
        {"Square.Checks.TensionStrain2", SquareVerdict<&Q::TensionStrain2>},
        {"Square.Checks.Shear1", SquareVerdict<&Q::Shear1>},
        {"Square.Checks.Shear2", SquareVerdict<&Q::Shear2>},
        {"Square.Checks.Punch", SquareVerdict<&Q::Punch>},
        {"Square.Checks.Bearing", SquareVerdict<&Q::Bearing>},
        {"Square.Checks.Development1", SquareVerdict<&Q::Development1>},
        {"Square.Checks.Development2", SquareVerdict<&Q::Development2>},
        {"Stability.Checks.OverturningX", StabilityVerdict<&S::OverturningX>},
        {"Stability.Checks.OverturningY", StabilityVerdict<&S::OverturningY>},
        {"Stability.Checks.SlidingX", StabilityVerdict<&S::SlidingX>},
        {"Stability.Checks.SlidingY", StabilityVerdict<&S::SlidingY>},
        {"Stability.Checks.Uplift", StabilityVerdict<&S::Uplift>},
        {"Stability.Checks.P1", CornerVerdict<0>},
        {"Stability.Checks.P2", CornerVerdict<1>},
        {"Stability.Checks.P3", CornerVerdict<2>},
        {"Stability.Checks.P4", CornerVerdict<3>},
    };
    AddCombinationVerdicts<0>(v);
    AddCombinationVerdicts<1>(v);
    AddCombinationVerdicts<2>(v);
    v.push_back({"Continuous.Checks.MomentUtilization", ContinuousVerdict<&K::MomentUtilization>});
    v.push_back({"Continuous.Checks.ShearUtilization", ContinuousVerdict<&K::ShearUtilization>});
    v.push_back({"Continuous.Checks.FootingMoment", ContinuousVerdict<&K::FootingMoment>});
    v.push_back({"Continuous.Checks.FootingRatio", ContinuousVerdict<&K::FootingRatio>});
    v.push_back({"Continuous.Checks.VerticalReinforcement", ContinuousVerdict<&K::VerticalReinforcement>});
    v.push_back(
        {"Continuous.Checks.HorizontalReinforcement", ContinuousVerdict<&K::HorizontalReinforcement>});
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
        if (verdict.Name == name)
            return {name, nullptr, verdict.Of};
    if (const TRecordField* field = FindRecordField(name))
        return {name, field, nullptr};
    throw EPelmarkError("unknown field \"" + name + "\"");
}

std::vector<TStudyField> ResolveStudyFields(const std::vector<std::string>& names)
{
    std::vector<TStudyField> fields;
    for (const std::string& name : names)
        fields.push_back(ResolveStudyField(name));
    return fields;
}
