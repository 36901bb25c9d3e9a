#include "design/SquareFootingCombinations.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "analysis/StabilityStages.h"
#include "core/PMClasses.h"
#include "core/Units.h"
#include "design/SquareFootingAci.h"
#include "design/SquareFootingBearing.h"

namespace {

constexpr Real kPerKilo = 1000;  // lb per kip ; N per kN

// The record's conversions: length per ft (m), area per ft^2 (m^2).
struct TScale {
    Real k, area;
};

TScale ScaleOf(const TPMData& record)
{
    return {record.UnitValue(1000, 12), record.UnitValue(1000000, 144)};
}

Real FootingWeight(const TPMData& record)
{
    const TSquareFootingData& q = record.Square;
    const Real k = ScaleOf(record).k;
    const Real gammaC = record.UnitValue(23.5, 0.15);  // kN/m^3 ; kcf
    return q.FootingDim1 * q.FootingDim2 * q.FootingThickness * gammaC / (k * k * k);
}

// A linear pressure Q0 + K x over the contact zone [Lo, Hi] of a side [-h, h] (x from the centre).
struct TLinearPressure {
    Real Q0 = 0, K = 0, Lo = 0, Hi = 0;
};

TLinearPressure OneWayPressure(Real p, Real e, Real along, Real across)
{
    const Real h = along / 2;
    TLinearPressure r;
    if (std::fabs(e) <= along / 6) {
        r.Q0 = p / (along * across);
        r.K = 12 * p * e / (across * along * along * along);
        r.Lo = -h;
        r.Hi = h;
        return r;
    }
    // Triangle over three times the distance from the resultant to the nearer edge.
    const Real lc = 3 * (h - std::fabs(e));
    const Real qmax = 2 * p / (3 * across * (h - std::fabs(e)));
    if (e > 0) {
        r.K = qmax / lc;
        r.Q0 = -r.K * (h - lc);
        r.Lo = h - lc;
        r.Hi = h;
    } else {
        r.K = -qmax / lc;
        r.Q0 = qmax * (lc - h) / lc;
        r.Lo = -h;
        r.Hi = -h + lc;
    }
    return r;
}

// Moment about x = s and force of the pressure between s and the edge h, per unit width.
void Beyond(const TLinearPressure& q, Real s, Real h, Real& moment, Real& force)
{
    const Real u = std::max(s, q.Lo), v = std::min(h, q.Hi);
    moment = force = 0;
    if (!(v > u))
        return;
    const auto m = [&](Real x) { return q.Q0 * (x * x / 2 - s * x) + q.K * (x * x * x / 3 - s * x * x / 2); };
    const auto f = [&](Real x) { return q.Q0 * x + q.K * x * x / 2; };
    moment = m(v) - m(u);
    force = f(v) - f(u);
}

// The face toward +x of a footing under the pressure q: the net moment at the face, the net shear
// at d from it.
TFaceDemand FaceDemand(const TLinearPressure& q, Real weightPressure, Real h, Real a, Real d, Real width)
{
    TFaceDemand r;
    Real moment = 0, force = 0;
    Beyond(q, a, h, moment, force);
    r.Mu = (moment - weightPressure * (h - a) * (h - a) / 2) * width;
    const Real s = a + d;
    if (s < h) {
        Beyond(q, s, h, moment, force);
        r.Vu = std::max(Real(0), (force - weightPressure * (h - s)) * width);
    }
    return r;
}

// The governing row of a kind: a NaN demand (no equilibrium) governs, then the largest.
struct TGoverning {
    Real Value = NaN();
    std::int32_t Slot = -1;
    void Take(Real v, int slot)
    {
        if (Slot >= 0 && IsNaN(Value))
            return;
        if (Slot < 0 || IsNaN(v) || v > Value) {
            Value = v;
            Slot = slot;
        }
    }
};

// Clears a row's results; its name, kind and factors stay (the table writes them).
void ClearRow(TCombinationResult& r)
{
    const Real nan = NaN();
    r.Active = 0;
    r.LiftedCorners = 0;
    for (Real* f : {&r.P, &r.M1, &r.M2, &r.QMax, &r.ContactPct, &r.Pu, &r.Mu1, &r.Mu2, &r.Vu1, &r.Vu2,
                    &r.VuPunchDirect, &r.VuPunchMoment1, &r.VuPunchMoment2, &r.VuPunch})
        *f = nan;
    for (TCombinationBearing& b : r.Bearing) {
        b.Method.clear();
        for (Real* f : {&b.V, &b.H1, &b.H2, &b.E1, &b.E2, &b.BPrime, &b.LPrime, &b.Ic, &b.Iq, &b.IGamma,
                        &b.Qult, &b.Resistance, &b.Ratio, &b.RatioDA2})
            *f = nan;
    }
}

}  // namespace

TServicePressure ServicePressure(const TPMData& record, const TLoadFactors& factors)
{
    const TSquareFootingData& q = record.Square;
    const TScale sc = ScaleOf(record);
    const TColumnLoad load = CombinedLoad(q, factors);
    const Real t = q.FootingThickness / sc.k;
    TServicePressure r;
    r.P = load.P + factors[ltDead] * FootingWeight(record);
    r.M1 = load.M1 + load.V1 * t;
    r.M2 = load.M2 + load.V2 * t;
    if (r.M1 == 0 && r.M2 == 0) {
        // Uniform: written as the concentric design has always written it, whatever the sign.
        r.QMax = r.P * sc.area / (q.FootingDim1 * q.FootingDim2);
        r.ContactPct = 100;
        return r;
    }
    if (!(r.P > 0)) {
        r.QMax = r.ContactPct = NaN();
        return r;
    }
    // The stability analysis's pressure solution on a footing of the same plan: x along Dimension 1.
    TStabilityData s;
    s.StabL = q.FootingDim1 / sc.k;
    s.StabB = q.FootingDim2 / sc.k;
    s.StabT = t;
    s.SumPz = r.P;
    s.Ex = r.M1 / r.P;
    s.Ey = r.M2 / r.P;
    try {
        stability::ComputeSoilPressure(s);
    } catch (const std::exception&) {
        // A plane the contact search cannot settle (a degenerate footing) bears nothing: the row fails.
        r.QMax = r.ContactPct = NaN();
        return r;
    }
    r.QMax = s.QGross;
    r.ContactPct = s.BearingAreaPct;
    r.LiftedCorners = s.LiftedCorners;
    return r;
}

TFaceDemand EccentricFaceDemand(Real pGross, Real moment, Real weightPressure, Real span, Real width,
                                Real column, Real depth)
{
    const Real h = span / 2;
    if (!(pGross > 0) || !(std::fabs(moment / pGross) < h))
        return {NaN(), NaN()};  // the footing cannot bear the combination: no equilibrium
    const Real e = moment / pGross;
    const TFaceDemand plus =
        FaceDemand(OneWayPressure(pGross, e, span, width), weightPressure, h, column / 2, depth, width);
    const TFaceDemand minus =
        FaceDemand(OneWayPressure(pGross, -e, span, width), weightPressure, h, column / 2, depth, width);
    return {std::max(plus.Mu, minus.Mu), std::max(plus.Vu, minus.Vu)};
}

TMomentTransfer MomentTransfer(Real b1, Real b2, Real d, Real msc, bool si)
{
    TMomentTransfer r;
    r.GammaF = 1 / (1 + 2.0L / 3 * std::sqrt(b1 / b2));
    r.GammaV = 1 - r.GammaF;
    r.Jc = d * b1 * b1 * b1 / 6 + b1 * d * d * d / 6 + d * b2 * b1 * b1 / 2;
    r.C = b1 / 2;
    const Real moment = msc * (si ? 1000000 : 12000);  // N-mm ; lb-in
    r.Stress = r.GammaV * std::fabs(moment) * r.C / r.Jc;
    return r;
}

void SquareFootingCombinations(TPMData& record)
{
    TSquareFootingData& q = record.Square;
    const TScale sc = ScaleOf(record);
    const bool si = record.Units == usSI;
    const Real b1 = q.FootingDim1, b2 = q.FootingDim2, t = q.FootingThickness;
    const Real weight = FootingWeight(record);
    // A row that no run switched on since it was cleared is clear still: only a generated row's
    // results are written.
    for (TCombinationResult& r : q.Combinations)
        if (r.Active || !IsNaN(r.P))
            ClearRow(r);
    // The table's name and factors in every row that does not hold them: all of them for a new Sds
    // (a NaN marker never matches), else the rows a previous run generated and this one does not.
    const std::vector<TColumnCombination> serviceRows = GeneratedCombinations(q, TCombinationKind::Service);
    const std::vector<TColumnCombination> strengthRows = GeneratedCombinations(q, TCombinationKind::Strength);
    std::uint64_t generated = 0;
    for (const auto* rows : {&serviceRows, &strengthRows})
        for (const TColumnCombination& c : *rows)
            generated |= std::uint64_t{1} << CombinationSlot(c.Kind, c.Row);
    const bool newTable = !(q.CombinationTableSds == q.Sds);
    const std::uint64_t stale = newTable ? ~std::uint64_t{0} : q.CombinationRowsGenerated & ~generated;
    if (stale != 0)
        for (TCombinationKind kind : {TCombinationKind::Strength, TCombinationKind::Service})
            for (const TColumnCombination& c : CombinationTable(kind, q.Sds)) {
                const int slot = CombinationSlot(kind, c.Row);
                if ((stale >> slot & 1) == 0)
                    continue;
                TCombinationResult& r = q.Combinations[slot];
                r.Name = c.Name;
                r.Strength = kind == TCombinationKind::Strength;
                r.Factors = c.Factors;
            }
    q.CombinationTableSds = q.Sds;
    q.CombinationRowsGenerated = generated;

    // A generated row: switched on, with the name and factors of the loads present.
    const auto activate = [&](const TColumnCombination& c) -> TCombinationResult& {
        TCombinationResult& r = q.Combinations[CombinationSlot(c.Kind, c.Row)];
        r.Active = 1;
        r.Name = c.Name;
        r.Factors = c.Factors;
        return r;
    };

    TGoverning service;
    std::array<TGoverning, kCombinationBearingMethods> bearing;
    for (const TColumnCombination& c : serviceRows) {
        const int slot = CombinationSlot(c.Kind, c.Row);
        TCombinationResult& r = activate(c);
        const TServicePressure p = ServicePressure(record, c.Factors);
        r.P = p.P;
        r.M1 = p.M1;
        r.M2 = p.M2;
        r.QMax = p.QMax;
        r.ContactPct = p.ContactPct;
        r.LiftedCorners = p.LiftedCorners;
        service.Take(p.QMax, slot);
        r.Bearing = CombinationBearing(record, c.Factors, p);
        for (int m = 0; m < kCombinationBearingMethods; ++m)
            bearing[m].Take(BearingCheckRatio(r.Bearing[m], kBearingMethodList[m]), slot);
    }
    q.QService = service.Value;
    q.QServiceCombination = service.Slot;
    q.BearingRatioCombinationMeyerhof = bearing[0].Slot;
    q.BearingRatioCombinationHansen = bearing[1].Slot;
    q.BearingRatioCombinationVesic = bearing[2].Slot;
    q.BearingRatioCombinationEC7 = bearing[3].Slot;

    // Strength: the net pressure of the column loads; the footing's weight bends nothing.
    const Real d = (q.EffDepth1 + q.EffDepth2) / 2;
    TGoverning pu, mu1, mu2, vu1, vu2, punch;
    for (const TColumnCombination& c : strengthRows) {
        const int slot = CombinationSlot(c.Kind, c.Row);
        TCombinationResult& r = activate(c);
        const TColumnLoad load = CombinedLoad(q, c.Factors);
        r.Pu = r.P = load.P;
        r.M1 = load.M1 + load.V1 * t / sc.k;
        r.M2 = load.M2 + load.V2 * t / sc.k;
        const Real qu = r.Pu * sc.area / (b1 * b2);
        const Real weightFactored = c.Factors[ltDead] * weight;
        const Real weightPressure = weightFactored / (b1 * b2 / (sc.k * sc.k));
        const auto demand = [&](Real moment, Real span, Real width, Real column, Real depth) {
            if (moment == 0) {
                // Uniform net pressure qu over the cantilever beyond the column face.
                const Real overhang = (span - column) / (2 * sc.k);
                const Real strip = qu * (width / sc.k);
                return TFaceDemand{strip * overhang * overhang / 2,
                                   MaxValid({0, strip * (overhang - depth / sc.k)})};
            }
            return EccentricFaceDemand(r.Pu + weightFactored, moment, weightPressure, span / sc.k,
                                       width / sc.k, column / sc.k, depth / sc.k);
        };
        const TFaceDemand dir1 = demand(r.M1, b1, b2, q.ColumnDim1, q.EffDepth1);
        const TFaceDemand dir2 = demand(r.M2, b2, b1, q.ColumnDim2, q.EffDepth2);
        r.Mu1 = dir1.Mu;
        r.Vu1 = dir1.Vu;
        r.Mu2 = dir2.Mu;
        r.Vu2 = dir2.Vu;

        // Two-way shear: the direct stress of the net pressure outside the critical section, and the
        // moment at the section's centroid (d/2 below the top) that shear transfers, where all four
        // sides of the section lie within the footing.
        const TPunchingShear ps =
            PunchingShear({b1, b2, q.ColumnDim1, q.ColumnDim2, q.EffDepth1, q.EffDepth2, q.Fc, qu}, si);
        const bool inside = q.ColumnDim1 + d < b1 && q.ColumnDim2 + d < b2;
        r.VuPunchDirect = ps.Perimeter > 0 ? ps.Vu * kPerKilo / (ps.Perimeter * ps.Depth) : 0;
        r.VuPunchMoment1 = r.VuPunchMoment2 = 0;
        if (inside && ps.Vu > 0) {
            const Real lever = d / 2 / sc.k;
            r.VuPunchMoment1 = MomentTransfer(ps.Side1, ps.Side2, d, load.M1 + load.V1 * lever, si).Stress;
            r.VuPunchMoment2 = MomentTransfer(ps.Side2, ps.Side1, d, load.M2 + load.V2 * lever, si).Stress;
        }
        const Real moments = r.VuPunchMoment1 + r.VuPunchMoment2;
        r.VuPunch = moments == 0 ? ps.Vu : ps.Vu + moments * ps.Perimeter * ps.Depth / kPerKilo;
        pu.Take(r.Pu, slot);
        mu1.Take(r.Mu1, slot);
        mu2.Take(r.Mu2, slot);
        vu1.Take(r.Vu1, slot);
        vu2.Take(r.Vu2, slot);
        punch.Take(r.VuPunch, slot);
    }
    q.PuColumn = pu.Value;
    q.BearingCombination = pu.Slot;
    q.QFactored = pu.Value * sc.area / (b1 * b2);
    q.Mu1 = mu1.Value;
    q.Mu1Combination = mu1.Slot;
    q.Mu2 = mu2.Value;
    q.Mu2Combination = mu2.Slot;
    q.Vu1 = vu1.Value;
    q.Vu1Combination = vu1.Slot;
    q.Vu2 = vu2.Value;
    q.Vu2Combination = vu2.Slot;
    q.VuPunch = punch.Value;
    q.PunchCombination = punch.Slot;
}

void ClearCombinationTable(TSquareFootingData& q)
{
    // A run of the design names every row: a table with no name and no markers holds nothing yet.
    const bool written =
        !q.Combinations[0].Name.empty() || q.CombinationRowsGenerated != 0 || !IsNaN(q.CombinationTableSds);
    if (written)
        q.Combinations.fill(TCombinationResult{});
    q.CombinationTableSds = NaN();
    q.CombinationRowsGenerated = 0;
    for (std::int32_t* governing :
         {&q.QServiceCombination, &q.Mu1Combination, &q.Mu2Combination, &q.Vu1Combination, &q.Vu2Combination,
          &q.PunchCombination, &q.BearingCombination, &q.BearingRatioCombinationMeyerhof,
          &q.BearingRatioCombinationHansen, &q.BearingRatioCombinationVesic, &q.BearingRatioCombinationEC7})
        *governing = -1;
}
