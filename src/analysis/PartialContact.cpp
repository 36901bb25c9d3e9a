// Partial contact under a biaxial eccentricity. The pressure is linear,
// q = qmax (1 - x'/X - y'/Y), with x', y' measured from the most loaded corner and X, Y the
// intercepts of the zero-pressure line; X and Y are refined by a fixed-point search that starts
// from X = 2L, Y = 2B and runs 30 steps.
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>

#include "analysis/StabilityStages.h"

namespace stability {

namespace {

constexpr int kDigits = std::numeric_limits<Real>::digits;
constexpr Real kIntegerStep = static_cast<Real>(1ULL << (kDigits > 64 ? 63 : kDigits - 1));

// Whether adding and taking away 2^(digits-1) rounds to an integer here: not where the FPU is set to
// a shorter precision (some platforms do so; valgrind computes in doubles). The probe is read
// through a volatile so that the compiler, which rounds at full precision, cannot decide it.
bool IntegerStepRounds()
{
    volatile Real probe = 0.75L;
    return kDigits <= 64 && (probe + kIntegerStep) - kIntegerStep == 1;
}

// Truncation toward zero without switching the rounding mode: adding 2^(digits-1) rounds the
// magnitude to an integer (ties to even), which is then stepped down when it rounded up.
Real TruncTowardZero(Real v, bool stepRounds)
{
    const Real magnitude = std::fabs(v);
    if (!stepRounds || !(magnitude < kIntegerStep))
        return std::trunc(v);  // the step does not round here, or v is whole already, or NaN
    Real whole = (magnitude + kIntegerStep) - kIntegerStep;
    if (whole > magnitude)
        whole -= 1;
    return v < 0 ? -whole : whole;
}

// The intercepts in ten-thousandths, truncated toward zero: a step's change in the fourth decimal
// is the difference of its new intercepts' and its start intercepts', the new ones being the
// next step's start.
struct TFourthDecimals {
    Real X = 0, Y = 0;

    static TFourthDecimals Of(Real x, Real y, bool stepRounds)
    {
        return {TruncTowardZero(x * 10000, stepRounds), TruncTowardZero(y * 10000, stepRounds)};
    }
};

// What a step's settled pressures use again: the reciprocals of its start intercepts and the
// footing's sides as fractions of them.
struct TReciprocals {
    Real PerX, PerY, AlongX, AlongY;
};

// Copies an extended value as bytes. Values that a step takes over unchanged (the start intercepts
// from the step before, the resultant's distances) are copied so: storing an extended value from
// the FPU costs several times a plain copy, and these copies are a fair share of a step.
void CopyValue(Real& to, const Real& from)
{
    std::memcpy(&to, &from, sizeof(Real));
}

// Properties of the contact area (the pressure triangle cut by the footing) and the new intercepts;
// `start` holds the start intercepts in ten-thousandths and becomes the new ones. `distances`
// carries the resultant's distances ux and uy, the same on every step.
TReciprocals Step(const TStabilityData& s, const TContactIteration& distances, TContactIteration& r,
                  TFourthDecimals& start, bool stepRounds)
{
    // The step keeps few values in the FPU's eight registers at a time: between its stages the
    // values are read again from the record, which holds them anyway, instead of being spilled, a
    // store and a load of ten bytes each. ReadAgain() marks the stages.
    const auto ReadAgain = [] { std::atomic_signal_fence(std::memory_order_seq_cst); };
    const Real L = s.StabL, B = s.StabB;
    TReciprocals per;  // the caller's, and read again from there
    per.PerX = Div(1, r.X);
    per.PerY = Div(1, r.Y);
    // The footing's sides as fractions of the intercepts.
    per.AlongY = B * per.PerY;
    per.AlongX = L * per.PerX;
    // The larger of 0 and the ratio, a NaN ratio counting as 0 (MaxValid of the two).
    const Real ratioY = (r.Y - B) * per.PerY, ratioX = (r.X - L) * per.PerX;
    r.a = ratioY > 0 ? ratioY : 0;
    r.b = ratioX > 0 ? ratioX : 0;
    ReadAgain();
    constexpr Real sixth = 1.0L / 6, twelfth = 1.0L / 12, twentyFourth = 1.0L / 24;
    {
        const Real a = r.a, b = r.b, a2 = a * a, b2 = b * b;
        const Real X = r.X, Y = r.Y, XY = X * Y;
        const Real less2 = 1 - b2 - a2, less3 = 1 - b2 * b - a2 * a;
        r.A0 = less2 * XY / 2;
        r.Sx = Y * XY * (less3 - 3 * a2 * per.AlongY) * sixth;
        r.Sy = X * XY * (less3 - 3 * b2 * per.AlongX) * sixth;
    }
    ReadAgain();
    {
        const Real a = r.a, b = r.b, a2 = a * a, b2 = b * b;
        const Real X = r.X, Y = r.Y, XY = X * Y;
        const Real pa = per.AlongY, pb = per.AlongX;
        const Real less4 = 1 - b2 * b2 - a2 * a2;
        // B (2 Y + B) / Y^2 = pa (2 + pa), and so along x.
        r.Ixx = (less4 - 2 * a2 * pa * (2 + pa)) * (Y * Y) * XY * twelfth;
        r.Iyy = (less4 - 2 * b2 * pb * (2 + pb)) * (X * X) * XY * twelfth;
        r.Ixy = XY * XY * (less4 - 4 * (b2 * b) * pb - 4 * (a2 * a) * pa) * twentyFourth;
    }
    ReadAgain();
    CopyValue(r.ux, distances.ux);
    CopyValue(r.uy, distances.uy);
    r.c1 = r.Ixy - r.uy * r.Sy;
    r.c2 = r.Ixy - r.ux * r.Sx;
    r.c3 = r.Ixx - r.uy * r.Sx;
    r.c4 = r.Iyy - r.ux * r.Sy;
    r.c5 = r.Sx - r.uy * r.A0;
    r.c6 = r.Sy - r.ux * r.A0;
    ReadAgain();
    const Real numerator = r.c1 * r.c2 - r.c3 * r.c4;
    r.Xnew = Div(numerator, r.c2 * r.c5 - r.c3 * r.c6);
    r.Ynew = Div(numerator, r.c1 * r.c6 - r.c4 * r.c5);
    const TFourthDecimals next = TFourthDecimals::Of(r.Xnew, r.Ynew, stepRounds);
    r.dY = next.Y - start.Y;
    r.dX = next.X - start.X;
    start = next;
    return per;
}

// Pressures of a settled step: at the most loaded corner, a width B away along y, at the
// opposite corner, and a length L away along x. The plane extended to a lifted corner gives a
// negative value here; the corner pressures of the record take 0 there.
void SettledPressures(const TStabilityData& s, const TReciprocals& per, TContactIteration& r)
{
    r.qmax = Div(s.SumPz, r.A0 - r.Sy * per.PerX - r.Sx * per.PerY);
    r.q0B = (1 - per.AlongY) * r.qmax;
    r.qLB = (1 - per.AlongY - per.AlongX) * r.qmax;
    r.qL0 = (1 - per.AlongX) * r.qmax;
}

}  // namespace

bool SearchPartialContact(TStabilityData& s)
{
    const Real L = s.StabL, B = s.StabB;
    int settled = 0;
    const bool stepRounds = IntegerStepRounds();
    TContactIteration distances;
    distances.ux = L / 2 - std::fabs(s.Ex);
    distances.uy = B / 2 - std::fabs(s.Ey);
    s.Iterations[0].X = 2 * L;
    s.Iterations[0].Y = 2 * B;
    TFourthDecimals start = TFourthDecimals::Of(s.Iterations[0].X, s.Iterations[0].Y, stepRounds);
    for (int i = 0; i < kContactSteps; ++i) {
        TContactIteration& r = s.Iterations[i];
        if (i > 0) {
            CopyValue(r.X, s.Iterations[i - 1].Xnew);
            CopyValue(r.Y, s.Iterations[i - 1].Ynew);
        }
        const TReciprocals per = Step(s, distances, r, start, stepRounds);
        // A step counts only when both intercepts have settled: one intercept standing still
        // while the other moves is no solution.
        if (r.dX == 0 && r.dY == 0) {
            SettledPressures(s, per, r);
            if (settled == 0)
                settled = i + 1;
        } else {
            static const Real unsettled = NaN();
            for (Real* q : {&r.qmax, &r.q0B, &r.qLB, &r.qL0})
                CopyValue(*q, unsettled);
        }
    }
    if (settled == 0)
        return false;

    const TContactIteration& r = s.Iterations[settled - 1];
    TPressureCase& c = s.PressurePartial;
    // The most loaded corner lies toward the resultant.
    const bool plusX = s.Ex > 0, plusY = s.Ey > 0;
    if (plusX && plusY) {
        c.P1 = r.q0B, c.P2 = r.qmax, c.P3 = r.qL0, c.P4 = r.qLB;
    } else if (!plusX && plusY) {
        c.P1 = r.qLB, c.P2 = r.qL0, c.P3 = r.qmax, c.P4 = r.q0B;
    } else if (!plusX && !plusY) {
        c.P1 = r.qL0, c.P2 = r.qLB, c.P3 = r.q0B, c.P4 = r.qmax;
    } else {
        c.P1 = r.qmax, c.P2 = r.q0B, c.P3 = r.qLB, c.P4 = r.qL0;
    }
    const Real X0 = r.Xnew, Y0 = r.Ynew;
    c.QMaxOrX = X0;
    c.QMinOrY = Y0;
    const Real area = L * B;
    if (X0 > L && Y0 > B) {
        // One corner lifted.
        c.Length1 = X0 * Div(Y0 - B, Y0);
        c.Length2 = Y0 * Div(X0 - L, X0);
        c.AreaPct = (area - (L - c.Length1) * (B - c.Length2) / 2) / area * 100;
        s.BiaxialCase = 1;
    } else if (X0 > L) {
        // Trapezoid across x.
        c.Length1 = Y0 * Div(X0 - L, X0);
        c.Length2 = Y0;
        c.AreaPct = (c.Length1 + c.Length2) * L / 2 / area * 100;
        s.BiaxialCase = 2;
    } else if (Y0 > B) {
        // Trapezoid across y.
        c.Length1 = X0 * Div(Y0 - B, Y0);
        c.Length2 = X0;
        c.AreaPct = (c.Length1 + c.Length2) * B / 2 / area * 100;
        s.BiaxialCase = 3;
    } else {
        // Triangle.
        c.Length1 = X0;
        c.Length2 = Y0;
        c.AreaPct = X0 * Y0 / 2 / area * 100;
        s.BiaxialCase = 4;
    }
    s.ContactStep = settled;
    return true;
}

}  // namespace stability
