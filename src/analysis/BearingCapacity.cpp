// Bearing capacity of the soil under the footing: Terzaghi (a-theta form) and Vesic (shape and
// depth factors), with the linear ground-water correction, the allowable pressures and loads; then
// Meyerhof, Hansen and EN 1997-1 Annex D for the same concentric vertical load.
#include "analysis/BearingCapacity.h"

#include <cmath>
#include <numbers>

#include "analysis/BearingMethods.h"
#include "core/PMClasses.h"

namespace {

constexpr Real kPi = std::numbers::pi_v<Real>;

// Every stored value passes here: an infinite result of finite inputs is an overflow. The test is
// written out rather than calling CheckOverflow: some fifty values a cycle made the calls count.
inline Real Stored(Real v)
{
    if (std::isinf(v))
        throw EOverflow();
    return v;
}

struct TTerzaghiCoefficients {
    Real Cohesion;  // coefficient #1
    Real Width;     // coefficient #3
};

TTerzaghiCoefficients TerzaghiCoefficients(std::uint8_t shape)
{
    switch (shape) {
    case shContinuous:
        return {1.0L, 0.5L};
    case shSquare:
        return {1.3L, 0.4L};
    case shCircle:
        return {1.3L, 0.3L};
    case shRectangle:
        return {0, 0};
    default:
        return {NaN(), NaN()};  // a shape no list offers (damaged file): not applicable
    }
}

// Plan area that turns an allowable pressure into a load (per unit length for a wall).
Real LoadArea(std::uint8_t shape, Real b, Real l)
{
    switch (shape) {
    case shContinuous:
        return b;
    case shSquare:
        return b * b;
    case shCircle:
        return kPi * b * b / 4;
    case shRectangle:
        return b * l;
    default:
        return NaN();
    }
}

// Meyerhof, Hansen and EN 1997-1 Annex D under the concentric vertical load on the whole plan, with
// the base and ground inclinations; Vesic takes them too when one is set (without them its values
// stay those of the shape and depth factors alone, as old projects hold them).
void ConcentricMethods(TPMData& r, Real area, const TFrictionAngle& phi)
{
    const TBearingCase c = ConcentricBearingCase(r);
    struct TTarget {
        TBearingMethod Method;
        Real *Nc, *Nq, *NGamma, *Sc, *Sq, *SGamma, *Dc, *Dq, *DGamma, *Qult, *Qall, *AllowLoad;
    };
    const TTarget targets[] = {
        {TBearingMethod::Meyerhof, &r.NcMeyerhof, &r.NqMeyerhof, &r.NGammaMeyerhof, &r.ScMeyerhof,
         &r.SqMeyerhof, &r.SGammaMeyerhof, &r.DcMeyerhof, &r.DqMeyerhof, &r.DGammaMeyerhof, &r.QultMeyerhof,
         &r.QallMeyerhof, &r.AllowLoadMeyerhof},
        {TBearingMethod::Hansen, &r.NcHansen, &r.NqHansen, &r.NGammaHansen, &r.ScHansen, &r.SqHansen,
         &r.SGammaHansen, &r.DcHansen, &r.DqHansen, &r.DGammaHansen, &r.QultHansen, &r.QallHansen,
         &r.AllowLoadHansen},
        {TBearingMethod::EC7, &r.NcEC7, &r.NqEC7, &r.NGammaEC7, &r.ScEC7, &r.SqEC7, &r.SGammaEC7, &r.DcEC7,
         &r.DqEC7, &r.DGammaEC7, &r.QultEC7, &r.QallEC7, &r.AllowLoadEC7},
    };
    for (const TTarget& t : targets) {
        const TBearingFactors f = BearingFactors(t.Method, c, phi);
        *t.Nc = Stored(f.Nc);
        *t.Nq = Stored(f.Nq);
        *t.NGamma = Stored(f.NGamma);
        *t.Sc = Stored(f.Sc);
        *t.Sq = Stored(f.Sq);
        *t.SGamma = Stored(f.SGamma);
        *t.Dc = Stored(f.Dc);
        *t.Dq = Stored(f.Dq);
        *t.DGamma = Stored(f.DGamma);
        *t.Qult = Stored(f.Qult);
        *t.Qall = Stored(CheckedDiv(f.Qult, r.FS));
        *t.AllowLoad = Stored(*t.Qall * area / r.UnitValue(1, 1000));
    }
    if (r.BaseInclination != 0 || r.GroundInclination != 0) {
        r.QultVesic = Stored(BearingFactors(TBearingMethod::Vesic, c, phi).Qult);
        r.QallVesic = Stored(CheckedDiv(r.QultVesic, r.FS));
        r.AllowLoadVesic = Stored(r.QallVesic * area / r.UnitValue(1, 1000));
    }
}

}  // namespace

void BearingCapacity(TPMData& r)
{
    r.GammaW = Stored(r.UnitValue(9.8L, 62.4L));

    // Terzaghi factors. The friction angle's functions serve every method of the cycle.
    const TFrictionAngle phi = FrictionAngle(r.Phi);
    r.PhiRad = Stored(phi.Rad);
    const Real tanPhi = phi.Tan, sinPhi = phi.Sin, cosPhi = phi.Cos;
    // a_theta - 1 once: a_theta^2 - 1 = (a_theta - 1)(a_theta + 1) keeps its digits at small angles.
    const Real aThetaLess1 = std::expm1((0.75L - r.Phi / 360) * kPi * tanPhi);
    r.ATheta = Stored(1 + aThetaLess1);
    // 2 cos^2(pi/4 + phi/2) = 1 - sin phi.
    r.NqTerzaghi = Stored(CheckedDiv(r.ATheta * r.ATheta, 1 - sinPhi));
    // Nq - 1 in a form that keeps its digits at small angles, so that a tiny friction angle gives Nc
    // near its limit instead of a cancelled zero.
    const Real terzaghiNqLess1 = CheckedDiv(aThetaLess1 * (2 + aThetaLess1) + sinPhi, 1 - sinPhi);
    r.NcTerzaghi = r.Phi == 0 ? 5.7L : Stored(CheckedDiv(terzaghiNqLess1, tanPhi));
    // sin 4 phi = 2 sin 2 phi cos 2 phi = 4 sin phi cos phi (cos phi - sin phi)(cos phi + sin phi).
    const Real sin4Phi = 4 * sinPhi * cosPhi * ((cosPhi - sinPhi) * (cosPhi + sinPhi));
    r.NGammaTerzaghi = Stored(CheckedDiv(2 * (r.NqTerzaghi + 1) * tanPhi, 1 + 0.4L * sin4Phi));

    // The width is the shorter side: a rectangle entered with B > L is the same footing as one
    // entered the other way round. Every other shape has one width.
    const bool swapped = r.Shape == shRectangle && r.B > r.L;
    const Real width = swapped ? r.L : r.B;
    const Real length = swapped ? r.B : r.L;

    const TBearingSoil soil = BearingSoil(r, width);
    r.GammaPrime = Stored(soil.GammaPrime);
    r.SigmaZD = Stored(soil.Overburden);

    const TTerzaghiCoefficients coefficients = TerzaghiCoefficients(r.Shape);
    r.TerzaghiCoef1 = coefficients.Cohesion;
    r.TerzaghiCoef3 = coefficients.Width;

    // Vesic factors.
    r.NqVesic = Stored(1 + phi.NqLess1);
    r.NcVesic = r.Phi == 0 ? 5.14L : Stored(CheckedDiv(phi.NqLess1, tanPhi));
    r.NGammaVesic = Stored(2 * (r.NqVesic + 1) * tanPhi);
    switch (r.Shape) {
    case shContinuous:
        r.BOverL = 0;
        break;
    case shSquare:
    case shCircle:
        r.BOverL = 1;
        break;
    case shRectangle:
        r.BOverL = Stored(CheckedDiv(width, length));
        break;
    default:
        r.BOverL = NaN();
        break;
    }
    r.Sc = Stored(1 + r.BOverL * CheckedDiv(r.NqVesic, r.NcVesic));
    const Real depthRatio = Stored(CheckedDiv(r.Df, width));
    r.DepthK = depthRatio <= 1 ? depthRatio : std::atan(depthRatio);
    r.Dc = 1 + 0.4L * r.DepthK;
    r.Sq = Stored(1 + r.BOverL * tanPhi);
    const Real oneMinusSin = 1 - sinPhi;
    r.Dq = Stored(1 + 2 * tanPhi * oneMinusSin * oneMinusSin * r.DepthK);
    r.SGamma = 1 - 0.4L * r.BOverL;
    r.DGamma = 1;

    // Capacities and allowable loads, Terzaghi then Vesic; loads in kips (English) or kN (SI).
    const Real area = Stored(LoadArea(r.Shape, r.B, r.L));
    const Real loadUnit = r.UnitValue(1, 1000);
    if (r.Shape == shRectangle) {
        r.QultTerzaghi = NaN();
        r.QallTerzaghi = NaN();
        r.AllowLoadTerzaghi = NaN();
    } else {
        r.QultTerzaghi = Stored(r.TerzaghiCoef1 * r.C * r.NcTerzaghi + r.SigmaZD * r.NqTerzaghi +
                                r.TerzaghiCoef3 * r.GammaPrime * r.B * r.NGammaTerzaghi);
        r.QallTerzaghi = Stored(CheckedDiv(r.QultTerzaghi, r.FS));
    }
    r.QultVesic = Stored(r.C * r.NcVesic * r.Sc * r.Dc + r.SigmaZD * r.NqVesic * r.Sq * r.Dq +
                         0.5L * r.GammaPrime * width * r.NGammaVesic * r.SGamma * r.DGamma);
    r.QallVesic = Stored(CheckedDiv(r.QultVesic, r.FS));
    if (r.Shape != shRectangle)
        r.AllowLoadTerzaghi = Stored(r.QallTerzaghi * area / loadUnit);
    r.AllowLoadVesic = Stored(r.QallVesic * area / loadUnit);
    ConcentricMethods(r, area, phi);
}

TBearingSoil BearingSoil(const TPMData& r, Real width)
{
    // Water table: at or above the base, deeper than one width below it, or in between.
    const Real gammaW = r.UnitValue(9.8L, 62.4L);
    TBearingSoil soil;
    if (r.Dw <= r.Df)
        soil.GammaPrime = r.Gamma - gammaW;
    else if (r.Dw >= r.Df + width)
        soil.GammaPrime = r.Gamma;
    else
        soil.GammaPrime = r.Gamma - gammaW * (1 - CheckedDiv(r.Dw - r.Df, width));
    soil.Overburden = r.Dw <= r.Df ? r.Gamma * r.Df - (r.Df - r.Dw) * gammaW : r.Gamma * r.Df;
    return soil;
}

TBearingCase ConcentricBearingCase(const TPMData& r)
{
    const bool swapped = r.Shape == shRectangle && r.B > r.L;
    const Real width = swapped ? r.L : r.B;
    TBearingCase c;
    c.Width = width;
    c.WidthRatio = r.BOverL;
    c.Area = r.Shape == shContinuous ? width : LoadArea(r.Shape, r.B, r.L);
    c.DepthRatio = CheckedDiv(r.Df, width);
    c.C = r.C;
    c.PhiDeg = r.Phi;
    c.Gamma = r.GammaPrime;
    c.Q = r.SigmaZD;
    c.V = 1;  // no horizontal load: the inclination factors are 1 whatever V is
    c.AlphaDeg = r.BaseInclination;
    c.BetaDeg = r.GroundInclination;
    return c;
}
