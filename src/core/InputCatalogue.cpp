#include "core/InputCatalogue.h"

#include "core/InputRules.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "core/PMClasses.h"
#include "core/Units.h"

namespace {

using S = TInputSection;
using R = TBoundsRule;
using U = TUnitKind;

#define PM_FIELD(expr) [](TPMData& d) -> Real& { return d.expr; }

std::vector<TInputField> BuildCatalogue()
{
    std::vector<TInputField> c = {
        {"B", "Edit1", 1, R::FootingPlan, S::GeneralData, PM_FIELD(B), U::Length},
        {"L", "Edit2", 2, R::FootingPlan, S::GeneralData, PM_FIELD(L), U::Length},
        {"Df", "Edit3", 3, R::FootingDepth, S::GeneralData, PM_FIELD(Df), U::Length},
        {"C", "Edit4", 4, R::Table, S::GeneralData, PM_FIELD(C), U::Pressure},
        {"Phi", "Edit5", 5, R::Table, S::GeneralData, PM_FIELD(Phi), U::Angle},
        {"Gamma", "Edit6", 6, R::Table, S::GeneralData, PM_FIELD(Gamma), U::UnitWeight},
        {"Dw", "Edit7", 7, R::Table, S::GeneralData, PM_FIELD(Dw), U::Length},
        {"FS", "Edit8", 8, R::Table, S::GeneralData, PM_FIELD(FS), std::nullopt},
        // The inclinations take the friction angle's limits (0 to 50 deg).
        {"BaseInclination", "EditBaseIncl", 5, R::Table, S::GeneralData, PM_FIELD(BaseInclination), U::Angle},
        {"GroundInclination", "EditGroundIncl", 5, R::Table, S::GeneralData, PM_FIELD(GroundInclination),
         U::Angle},
        {"Stability.StabL", "Edit90", 1, R::Table, S::StabilityAnalysis, PM_FIELD(Stability.StabL),
         U::Length},
        {"Stability.StabB", "Edit87", 1, R::Table, S::StabilityAnalysis, PM_FIELD(Stability.StabB),
         U::Length},
        {"Stability.StabT", "Edit88", 2, R::Table, S::StabilityAnalysis, PM_FIELD(Stability.StabT),
         U::Length},
        {"Stability.GammaC", "Edit89", 41, R::Table, S::StabilityAnalysis, PM_FIELD(Stability.GammaC),
         U::UnitWeightKcf},
        {"Stability.SoilCover", "Edit91", 41, R::Table, S::StabilityAnalysis, PM_FIELD(Stability.SoilCover),
         U::Length},
        {"Stability.GammaS", "Edit92", 41, R::Table, S::StabilityAnalysis, PM_FIELD(Stability.GammaS),
         U::UnitWeightKcf},
        {"Stability.Kp", "Edit93", 41, R::Table, S::StabilityAnalysis, PM_FIELD(Stability.Kp), std::nullopt},
        {"Stability.SlidingFriction", "Edit94", 41, R::Table, S::StabilityAnalysis,
         PM_FIELD(Stability.SlidingFriction), std::nullopt},
        {"Stability.Surcharge", "Edit95", 41, R::Table, S::StabilityAnalysis, PM_FIELD(Stability.Surcharge),
         U::StressKsf},
        {"Stability.QAllowStab", "Edit96", 41, R::Table, S::StabilityAnalysis, PM_FIELD(Stability.QAllowStab),
         U::StressKsf},
        {"Square.Fc", "Edit61", 28, R::Table, S::SquareReinforcement, PM_FIELD(Square.Fc), U::Strength},
        {"Square.Fy", "Edit58", 29, R::Table, S::SquareReinforcement, PM_FIELD(Square.Fy), U::Strength},
        {"Square.FootingDim1", "Edit59", 30, R::Table, S::SquareReinforcement, PM_FIELD(Square.FootingDim1),
         U::SmallLength},
        {"Square.FootingDim2", "Edit60", 31, R::Table, S::SquareReinforcement, PM_FIELD(Square.FootingDim2),
         U::SmallLength},
        {"Square.ColumnDim1", "Edit62", 32, R::Table, S::SquareReinforcement, PM_FIELD(Square.ColumnDim1),
         U::SmallLength},
        {"Square.ColumnDim2", "Edit63", 33, R::Table, S::SquareReinforcement, PM_FIELD(Square.ColumnDim2),
         U::SmallLength},
        {"Square.FootingThickness", "Edit64", 34, R::Table, S::SquareReinforcement,
         PM_FIELD(Square.FootingThickness), U::SmallLength},
        {"Square.AxialDeadLoad", "Edit65", 35, R::Table, S::Loading, PM_FIELD(Square.AxialDeadLoad),
         U::ForceKips},
        {"Square.AxialLiveLoad", "Edit66", 36, R::Table, S::Loading, PM_FIELD(Square.AxialLiveLoad),
         U::ForceKips},
        {"Square.ClearCover", "Edit67", 37, R::Table, S::Loading, PM_FIELD(Square.ClearCover),
         U::SmallLength},
        {"Square.Sds", "EditSquareSds", 80, R::Table, S::Loading, PM_FIELD(Square.Sds), std::nullopt},
        {"Square.NumBars1", "Edit68", 38, R::Table, S::Loading, PM_FIELD(Square.NumBars1), std::nullopt},
        {"Square.NumBars2", "Edit69", 39, R::Table, S::Loading, PM_FIELD(Square.NumBars2), std::nullopt},
        {"AllowNetBearing", "Edit70", 27, R::Table, S::Loading, PM_FIELD(AllowNetBearing), U::StressKsf},
        {"Continuous.Fc", "Edit_CR1", 43, R::Table, S::ContinuousReinforcement, PM_FIELD(Continuous.Fc),
         U::Strength},
        {"Continuous.Fy", "Edit_CR2", 44, R::Table, S::ContinuousReinforcement, PM_FIELD(Continuous.Fy),
         U::Strength},
        {"Continuous.Gc", "Edit_CR3", 45, R::Table, S::ContinuousReinforcement, PM_FIELD(Continuous.Gc),
         U::UnitWeight},
        {"Continuous.H", "Edit_CR4", 46, R::Table, S::ContinuousReinforcement, PM_FIELD(Continuous.H),
         U::Length},
        {"Continuous.Tw", "Edit_CR5", 47, R::Table, S::ContinuousReinforcement, PM_FIELD(Continuous.Tw),
         U::SmallLength},
        {"Continuous.W", "Edit_CR6", 48, R::Table, S::ContinuousReinforcement, PM_FIELD(Continuous.W),
         U::Length},
        {"Continuous.Tf", "Edit_CR7", 49, R::Table, S::ContinuousReinforcement, PM_FIELD(Continuous.Tf),
         U::SmallLength},
        {"Continuous.GrH", "Edit_CR8", 50, R::Table, S::ContinuousReinforcement, PM_FIELD(Continuous.GrH),
         U::Length},
        {"Continuous.GrL", "Edit_CR9", 51, R::Table, S::ContinuousReinforcement, PM_FIELD(Continuous.GrL),
         U::Length},
        {"Continuous.K", "Edit_CR10", 52, R::Table, S::ContinuousReinforcement, PM_FIELD(Continuous.K),
         U::Length},
    };

    // The load combinations: 1 wind, 2 seismic, 3 general; Vdl and Vht of combination 3 are results.
    struct TLoadInput {
        const char* Name;
        int Column;
        int Tag;
        Real TLoadCase::*Field;
        int Combinations;  // bit n-1 set when combination n has a control for it
        std::optional<TUnitKind> Unit;
    };
    static const TLoadInput kLoadInputs[] = {
        {"Pll", 1, 53, &TLoadCase::Pll, 7, U::LineLoad},
        {"Pdl", 2, 53, &TLoadCase::Pdl, 7, U::LineLoad},
        {"Mll", 3, 54, &TLoadCase::Mll, 7, U::LineMoment},
        {"Mdl", 4, 54, &TLoadCase::Mdl, 7, U::LineMoment},
        {"Vll", 5, 55, &TLoadCase::Vll, 7, U::LineLoad},
        {"Vdl", 6, 55, &TLoadCase::Vdl, 3, U::LineLoad},
        {"Vht", 7, 56, &TLoadCase::Vht, 3, U::Length},
        {"V", 8, 57, &TLoadCase::V, 1, U::Speed},
        {"Kz", 9, 58, &TLoadCase::Kz, 1, {}},
        {"Kzt", 10, 59, &TLoadCase::Kzt, 1, {}},
        {"Cf", 11, 60, &TLoadCase::Cf, 1, {}},
        {"Sds", 8, 64, &TLoadCase::Sds, 2, {}},
    };
    for (int n = 1; n <= 3; ++n) {
        for (const TLoadInput& in : kLoadInputs) {
            if (!(in.Combinations & (1 << (n - 1))))
                continue;
            auto member = in.Field;
            c.push_back({"Continuous.LoadCases[" + std::to_string(n - 1) + "]." + in.Name,
                         "EditLC" + std::to_string(n) + "_" + std::to_string(in.Column), in.Tag, R::Table,
                         S::LoadCombinations,
                         [n, member](TPMData& d) -> Real& { return d.Continuous.LoadCases[n - 1].*member; },
                         in.Unit});
        }
    }

    // The column loads of the isolated footing by type; D's and L's P are the axial loads above.
    struct TColumnLoadInput {
        const char* Name;
        Real TColumnLoad::*Field;
        int Tag;
        TUnitKind Unit;
    };
    static const TColumnLoadInput kColumnLoadInputs[] = {
        {"P", &TColumnLoad::P, 78, U::ForceKip},    {"M1", &TColumnLoad::M1, 79, U::MomentKft},
        {"M2", &TColumnLoad::M2, 79, U::MomentKft}, {"V1", &TColumnLoad::V1, 78, U::ForceKip},
        {"V2", &TColumnLoad::V2, 78, U::ForceKip},
    };
    for (int type = 0; type < kColumnLoadTypes; ++type) {
        for (const TColumnLoadInput& in : kColumnLoadInputs) {
            if (in.Field == &TColumnLoad::P && (type == ltDead || type == ltLive))
                continue;
            auto member = in.Field;
            c.push_back({ColumnLoadPath(type, in.Name), ColumnLoadControl(type, in.Name), in.Tag, R::Table,
                         S::Loading,
                         [type, member](TPMData& d) -> Real& { return d.Square.ColumnLoads[type].*member; },
                         in.Unit});
        }
    }

    const std::vector<TInputField> tail = {
        {"Continuous.Gamma", "Edit_CR11", 6, R::Table, S::GeotechnicalProperties, PM_FIELD(Continuous.Gamma),
         U::UnitWeight},
        {"Continuous.Pa", "Edit_CR12", 67, R::Table, S::GeotechnicalProperties, PM_FIELD(Continuous.Pa),
         U::UnitWeight},
        {"Continuous.Pp", "Edit_CR13", 68, R::Table, S::GeotechnicalProperties, PM_FIELD(Continuous.Pp),
         U::UnitWeight},
        {"Continuous.Ign", "Edit_CR14", 69, R::Table, S::GeotechnicalProperties, PM_FIELD(Continuous.Ign),
         U::Length},
        {"Continuous.Phi", "Edit_CR15", 70, R::Table, S::GeotechnicalProperties, PM_FIELD(Continuous.Phi),
         U::Angle},
        {"Continuous.C", "Edit_CR16", 4, R::Table, S::GeotechnicalProperties, PM_FIELD(Continuous.C),
         U::CohesionGeo},
        {"Continuous.QAll", "Edit_CR17", 71, R::Table, S::GeotechnicalProperties, PM_FIELD(Continuous.QAll),
         U::StressKsf},
        {"Continuous.StemWall.VertCover", "Edit_CR18", 72, R::Table, S::StemWallAndFooting,
         PM_FIELD(Continuous.StemWall.VertCover), U::SmallLength},
        {"Continuous.StemWall.VertSpacing", "Edit_CR19", 73, R::Table, S::StemWallAndFooting,
         PM_FIELD(Continuous.StemWall.VertSpacing), U::Length},
        {"Continuous.StemWall.HorSpacing", "Edit_CR20", 73, R::Table, S::StemWallAndFooting,
         PM_FIELD(Continuous.StemWall.HorSpacing), U::Length},
        {"Continuous.Footing.FootCover", "Edit_CR21", 72, R::Table, S::StemWallAndFooting,
         PM_FIELD(Continuous.Footing.FootCover), U::SmallLength},
        {"Continuous.Footing.FootSpacing", "Edit_CR22", 73, R::Table, S::StemWallAndFooting,
         PM_FIELD(Continuous.Footing.FootSpacing), U::Length},
        {"Continuous.Footing.StCover", "Edit_CR23", 72, R::Table, S::StemWallAndFooting,
         PM_FIELD(Continuous.Footing.StCover), U::SmallLength},
        {"Continuous.Footing.StSpacing", "Edit_CR24", 73, R::ShrinkageSpacing, S::StemWallAndFooting,
         PM_FIELD(Continuous.Footing.StSpacing), U::Length},
    };
    c.insert(c.end(), tail.begin(), tail.end());
    return c;
}

#undef PM_FIELD

}  // namespace

const std::vector<TInputField>& InputCatalogue()
{
    static const std::vector<TInputField> catalogue = BuildCatalogue();
    return catalogue;
}

std::string ColumnLoadPath(int type, const char* component)
{
    return "Square.ColumnLoads[" + std::to_string(type) + "]." + component;
}

std::string ColumnLoadControl(int type, const char* component)
{
    return "EditColumnLoad" + std::to_string(type) + component;
}

const TInputField* FindInput(const std::string& pathOrControl)
{
    for (const TInputField& input : InputCatalogue())
        if (input.Path == pathOrControl || input.Control == pathOrControl)
            return &input;
    return nullptr;
}

const std::vector<TPedestalInput>& PedestalInputs()
{
    using U = TUnitKind;
    using P = TPedestal;
    static const std::vector<TPedestalInput> inputs = {
        {"Xp", &P::Xp, 41, U::Length},      {"Yp", &P::Yp, 41, U::Length},
        {"Lpx", &P::Lpx, 41, U::Length},    {"Lpy", &P::Lpy, 41, U::Length},
        {"H", &P::H, 41, U::Length},        {"PzD", &P::PzD, 41, U::ForceKips},
        {"PzL", &P::PzL, 41, U::ForceKips}, {"PzW", &P::PzW, 1, U::ForceKips},
        {"HxD", &P::HxD, 1, U::ForceKips},  {"HxL", &P::HxL, 1, U::ForceKips},
        {"HxW", &P::HxW, 1, U::ForceKips},  {"HyD", &P::HyD, 1, U::ForceKips},
        {"HyL", &P::HyL, 1, U::ForceKips},  {"HyW", &P::HyW, 1, U::ForceKips},
        {"MxD", &P::MxD, 41, U::MomentKft}, {"MxL", &P::MxL, 41, U::MomentKft},
        {"MxW", &P::MxW, 41, U::MomentKft}, {"MyD", &P::MyD, 41, U::MomentKft},
        {"MyL", &P::MyL, 41, U::MomentKft}, {"MyW", &P::MyW, 41, U::MomentKft},
    };
    return inputs;
}

namespace {

TBounds RuleBounds(TBoundsRule rule, const TPMData& data)
{
    if (rule == TBoundsRule::Table)
        return {};
    const double minimum = static_cast<double>(data.UnitValue(0.3, 1.0));
    const double f = data.Units == usSI ? 1000.0 : 12.0;
    switch (rule) {
    case TBoundsRule::FootingPlan:
        return {minimum, data.Shape == shSquare ? 150.0 : 50.0};
    case TBoundsRule::FootingDepth:
        return {minimum, data.Shape == shSquare ? 150.0 : 20.0};
    case TBoundsRule::ShrinkageSpacing: {
        const double cover = static_cast<double>(data.Continuous.Footing.StCover) / f;
        const double upper = static_cast<double>(data.UnitValue(0.45, 1.5));
        return {std::max(cover, 0.01), std::min(upper, static_cast<double>(data.Continuous.W) - 2 * cover)};
    }
    case TBoundsRule::Table:
        break;
    }
    return {};
}

}  // namespace

TBounds ExplicitBounds(const TInputField& input, const TPMData& data)
{
    return RuleBounds(input.Rule, data);
}

void TShownInputsMemo::Enter(const TInputLimitsTable& limits, const TBounds& plan, const TBounds& depth)
{
    const auto same = [](const TBounds& a, const TBounds& b) {
        return a.Minimum == b.Minimum && a.Maximum == b.Maximum;
    };
    if (Limits_ == &limits && same(Plan_, plan) && same(Depth_, depth))
        return;
    Limits_ = &limits;
    Plan_ = plan;
    Depth_ = depth;
    Entries_.assign(InputCatalogue().size(), TEntry{});
}

TBounds TShownInputsMemo::BoundsOf(std::size_t input) const
{
    switch (InputCatalogue()[input].Rule) {
    case TBoundsRule::FootingPlan:
        return Plan_;
    case TBoundsRule::FootingDepth:
        return Depth_;
    case TBoundsRule::Table:
    case TBoundsRule::ShrinkageSpacing:
        break;
    }
    return {};
}

void TShownInputsMemo::ShowAgain(std::size_t input, Real& field, const TBounds& bounds)
{
    TEntry& e = Entries_[input];
    const int tag = InputCatalogue()[input].Tag;
    std::memcpy(e.Value, &field, kValueBytes);
    e.Known = true;
    e.Bounds = bounds;
    e.Shown = ShowAndReadInput(field, tag, tag, bounds.Minimum, bounds.Maximum, *Limits_);
    e.Unchanged = std::memcmp(e.Value, &e.Shown, kValueBytes) == 0;
    field = e.Shown;
}

namespace {

// Where each input of the catalogue lies within a record, and whether its bounds follow other
// inputs: the normalization of many records walks this table rather than the catalogue.
struct TInputPlace {
    std::size_t Offset;
    bool OwnBounds;  // ShrinkageSpacing
};

const std::vector<TInputPlace>& InputPlaces()
{
    static const std::vector<TInputPlace> places = [] {
        TPMData prototype;
        const char* start = reinterpret_cast<const char*>(&prototype);
        std::vector<TInputPlace> o;
        for (const TInputField& input : InputCatalogue())
            o.push_back(
                {static_cast<std::size_t>(reinterpret_cast<const char*>(&input.Field(prototype)) - start),
                 input.Rule == TBoundsRule::ShrinkageSpacing});
        return o;
    }();
    return places;
}

}  // namespace

void NormalizeInputsAsShown(TPMData& data, TShownInputsMemo* memo)
{
    // The record's own table, not the window's: records are shown on several threads at once.
    const TInputLimitsTable& limits = InputLimitsOf(data.Units);
    ApplyInputRules(data);
    const std::vector<TInputField>& catalogue = InputCatalogue();
    if (memo) {
        // The plan and depth bounds follow the units and the shape alone, which no input of the
        // catalogue changes. The shrinkage spacing's follow inputs read before it, so they are taken
        // when it comes.
        memo->Enter(limits, RuleBounds(TBoundsRule::FootingPlan, data),
                    RuleBounds(TBoundsRule::FootingDepth, data));
        const std::vector<TInputPlace>& places = InputPlaces();
        char* start = reinterpret_cast<char*>(&data);
        for (std::size_t i = 0; i < places.size(); ++i) {
            Real& field = *reinterpret_cast<Real*>(start + places[i].Offset);
            if (places[i].OwnBounds)
                memo->Show(i, field, RuleBounds(TBoundsRule::ShrinkageSpacing, data));
            else
                memo->Show(i, field);
        }
    } else {
        for (const TInputField& input : catalogue) {
            Real& field = input.Field(data);
            const TBounds bounds = ExplicitBounds(input, data);
            field = ShowAndReadInput(field, input.Tag, input.Tag, bounds.Minimum, bounds.Maximum, limits);
        }
    }
    // The rules again, now from the inputs as read: the length follows the width as shown.
    ApplyInputRules(data);
}
