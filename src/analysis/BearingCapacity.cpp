// Bearing capacity of the soil under the footing: Terzaghi (a-theta form) and Vesic (shape and
// depth factors), with the linear ground-water correction, the allowable pressures and loads.
#include "analysis/BearingCapacity.h"

#include <cmath>
#include <numbers>

#include "core/PMClasses.h"

namespace {

constexpr Real kPi = std::numbers::pi_v<Real>;

// Every stored value passes here: an infinite result of finite inputs is an overflow.
inline Real Stored(Real v)
{
    return CheckOverflow(v);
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

}  // namespace

void BearingCapacity(TPMData& r)
{
    r.GammaW = Stored(r.UnitValue(9.8L, 62.4L));

    // Terzaghi factors.
    const Real phiRad = Stored(r.Phi * kPi / 180);
    r.PhiRad = phiRad;
    const Real tanPhi = std::tan(phiRad);
    r.ATheta = Stored(std::exp((0.75L - r.Phi / 360) * kPi * tanPhi));
    const Real cosHalf = std::cos(kPi / 4 + phiRad / 2);
    r.NqTerzaghi = Stored(CheckedDiv(r.ATheta * r.ATheta, 2 * cosHalf * cosHalf));
    // Nq - 1 in a form that keeps its digits at small angles (2 cos^2(pi/4 + phi/2) = 1 - sin phi),
    // so that a tiny friction angle gives Nc near its limit instead of a cancelled zero.
    const Real sinPhi = std::sin(phiRad);
    const Real terzaghiNqLess1 =
        CheckedDiv(std::expm1(2 * (0.75L - r.Phi / 360) * kPi * tanPhi) + sinPhi, 1 - sinPhi);
    r.NcTerzaghi = r.Phi == 0 ? 5.7L : Stored(CheckedDiv(terzaghiNqLess1, tanPhi));
    r.NGammaTerzaghi = Stored(CheckedDiv(2 * (r.NqTerzaghi + 1) * tanPhi, 1 + 0.4L * std::sin(4 * phiRad)));

    // The width is the shorter side: a rectangle entered with B > L is the same footing as one
    // entered the other way round. Every other shape has one width.
    const bool swapped = r.Shape == shRectangle && r.B > r.L;
    const Real width = swapped ? r.L : r.B;
    const Real length = swapped ? r.B : r.L;

    // Water table: at or above the base, deeper than one width below it, or in between.
    if (r.Dw <= r.Df)
        r.GammaPrime = Stored(r.Gamma - r.GammaW);
    else if (r.Dw >= r.Df + width)
        r.GammaPrime = r.Gamma;
    else
        r.GammaPrime = Stored(r.Gamma - r.GammaW * (1 - CheckedDiv(r.Dw - r.Df, width)));
    r.SigmaZD = Stored(r.Dw <= r.Df ? r.Gamma * r.Df - (r.Df - r.Dw) * r.GammaW : r.Gamma * r.Df);

    const TTerzaghiCoefficients coefficients = TerzaghiCoefficients(r.Shape);
    r.TerzaghiCoef1 = coefficients.Cohesion;
    r.TerzaghiCoef3 = coefficients.Width;

    // Vesic factors.
    const Real tanHalf = std::tan(kPi / 4 + phiRad / 2);
    r.NqVesic = Stored(tanHalf * tanHalf * std::exp(kPi * tanPhi));
    // Nq - 1 again without cancellation: tan(pi/4 + phi/2) = exp(atanh(sin phi)).
    const Real vesicNqLess1 = std::expm1(2 * std::atanh(sinPhi) + kPi * tanPhi);
    r.NcVesic = r.Phi == 0 ? 5.14L : Stored(CheckedDiv(vesicNqLess1, tanPhi));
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
}
