// The four methods beside Terzaghi. References: J. E. Bowles, Foundation Analysis and Design, 5th ed.
// (Table 4-1: the equations; Table 4-5a: shape and depth factors; Table 4-5b: inclination, ground and
// base factors), B. M. Das, Principles of Foundation Engineering (Meyerhof's general equation and
// factors), and EN 1997-1:2004 Annex D (D.3, D.4).
//
// Where the authors differ, the form chosen:
// - Meyerhof writes the shape factors of sq and s gamma for phi > 10 deg and 1 for phi = 0; below
//   10 deg this takes 1 (no interpolation). One equation carries s, d and i together (Das's form).
//   Meyerhof gives no base or ground factors: they stay 1.
// - Hansen's inclination exponents: Bowles gives 2 <= a1 <= 5 and 3 <= a2 <= 5; Hansen (1970) wrote 5
//   for both, which this takes. The adhesion ca on the base is the cohesion c. The horizontal load is
//   the resultant of both directions, taken along B' in the shape factors, which carry the
//   inclination factors as Hansen wrote them (for phi = 0, s'c = 0.2 B'/L').
// - Vesic's base and ground factors for c: bc = bq - (1 - bq)/(Nc tan phi), gc likewise, and for
//   phi = 0 bc = 1 - 2 alpha/(pi + 2), gc = 1 - 2 beta/(pi + 2). Vesic's Nc at phi = 0 is 5.14, as the
//   program's Vesic results have always taken it.
// - EN 1997-1 Annex D gives no depth and no ground factors; both stay 1.
#include "analysis/BearingMethods.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr Real kPi = std::numbers::pi_v<Real>;

Real Radians(Real degrees)
{
    return degrees * kPi / 180;
}

// Prandtl-Reissner factors of every method: Nq = e^(pi tan phi) tan^2(45 + phi/2),
// Nc = (Nq - 1) cot phi (Bowles Table 4-1), from the shared Nq - 1.
struct TPrandtl {
    Real Nq = 1, NqLess1 = 0, Nc = 0;
};

TPrandtl Prandtl(const TFrictionAngle& phi, Real ncAtZero)
{
    TPrandtl r;
    if (phi.Deg == 0) {
        r.Nc = ncAtZero;
        return r;
    }
    r.NqLess1 = phi.NqLess1;
    r.Nq = 1 + r.NqLess1;
    r.Nc = r.NqLess1 / phi.Tan;
    return r;
}

// A factor (1 - x)^n that a load beyond its limit leaves at 0. The usual vertical load leaves
// 1^n = 1, which needs no power.
Real Reduced(Real x, Real n)
{
    const Real base = std::max(Real(0), 1 - x);
    return base == 1 ? 1 : std::pow(base, n);
}

// The same for the integer exponents, by multiplication.
Real ReducedSquared(Real x)
{
    const Real base = std::max(Real(0), 1 - x);
    return base * base;
}

Real ReducedFifth(Real x)
{
    const Real base = std::max(Real(0), 1 - x);
    const Real square = base * base;
    return square * square * base;
}

// The inclination exponent m of Vesic (1975) and EN 1997-1 (D.4): mB = (2 + B'/L')/(1 + B'/L') for a
// load along B', mL = (2 + L'/B')/(1 + L'/B') along L', m = mL cos^2 theta + mB sin^2 theta between.
Real InclinationExponent(const TBearingCase& c)
{
    const Real h2 = c.HWidth * c.HWidth + c.HLength * c.HLength;
    const Real mB = (2 + c.WidthRatio) / (1 + c.WidthRatio);
    // A strip (B'/L' = 0) has mL = 1, the limit of (2 + L'/B')/(1 + L'/B').
    const Real mL = c.WidthRatio == 0 ? 1 : (2 + 1 / c.WidthRatio) / (1 + 1 / c.WidthRatio);
    if (h2 == 0)
        return mB;
    return mL * (c.HLength * c.HLength / h2) + mB * (c.HWidth * c.HWidth / h2);
}

Real HorizontalLoad(const TBearingCase& c)
{
    // The usual vertical load needs no root.
    if (c.HWidth == 0 && c.HLength == 0)
        return 0;
    return std::hypot(c.HWidth, c.HLength);
}

// The three terms of the general equation with every factor multiplied.
Real GeneralEquation(const TBearingCase& c, const TBearingFactors& f)
{
    return c.C * f.Nc * f.Sc * f.Dc * f.Ic * f.Bc * f.Gc + c.Q * f.Nq * f.Sq * f.Dq * f.Iq * f.Bq * f.Gq +
           0.5L * c.Gamma * c.Width * f.NGamma * f.SGamma * f.DGamma * f.IGamma * f.BGamma * f.GGamma;
}

// Meyerhof (1963), Bowles Table 4-1 and 4-5a, Das: Kp = tan^2(45 + phi/2);
// N gamma = (Nq - 1) tan(1.4 phi); sc = 1 + 0.2 Kp B/L, sq = s gamma = 1 + 0.1 Kp B/L (phi > 10);
// dc = 1 + 0.2 sqrt(Kp) D/B, dq = d gamma = 1 + 0.1 sqrt(Kp) D/B (phi > 10);
// ic = iq = (1 - theta/90)^2, i gamma = (1 - theta/phi)^2 (0 for phi = 0 under an inclined load).
TBearingFactors Meyerhof(const TBearingCase& c, const TFrictionAngle& phi)
{
    TBearingFactors f;
    const TPrandtl p = Prandtl(phi, 2 + kPi);
    f.Nc = p.Nc;
    f.Nq = p.Nq;
    // tan 1.4 phi = 2t/(1 - t^2) with t = tan 0.7 phi, whose argument stays within pi/4 up to 50 deg
    // (2 * 0.7 is 1.4 exactly in binary, so both arguments are the same angle).
    const Real t = std::tan(0.7L * phi.Rad);
    f.NGamma = p.NqLess1 * (2 * t / ((1 - t) * (1 + t)));
    const Real tanHalf = phi.TanHalf;
    const Real kp = tanHalf * tanHalf;
    f.Sc = 1 + 0.2L * kp * c.WidthRatio;
    f.Dc = 1 + 0.2L * tanHalf * c.DepthRatio;
    if (c.PhiDeg >= 10) {
        f.Sq = f.SGamma = 1 + 0.1L * kp * c.WidthRatio;
        f.Dq = f.DGamma = 1 + 0.1L * tanHalf * c.DepthRatio;
    }
    const Real h = HorizontalLoad(c);
    // A vertical load pressing down leans by nothing, which needs no arc tangent.
    const Real thetaDeg = h == 0 && c.V > 0 ? 0 : std::atan2(h, c.V) * 180 / kPi;
    f.Ic = f.Iq = ReducedSquared(thetaDeg / 90);
    if (c.PhiDeg > 0)
        f.IGamma = ReducedSquared(thetaDeg / c.PhiDeg);
    else
        f.IGamma = thetaDeg > 0 ? 0 : 1;
    f.Qult = GeneralEquation(c, f);
    return f;
}

// Hansen (1970), Bowles Table 4-1, 4-5a and 4-5b: N gamma = 1.5 (Nq - 1) tan phi.
TBearingFactors Hansen(const TBearingCase& c, const TFrictionAngle& phi)
{
    TBearingFactors f;
    const TPrandtl p = Prandtl(phi, 2 + kPi);
    const Real alpha = Radians(c.AlphaDeg), beta = Radians(c.BetaDeg);
    const Real tanPhi = phi.Tan, sinPhi = phi.Sin;
    const Real k = DepthParameter(c.DepthRatio);
    const Real h = HorizontalLoad(c);
    f.Nc = p.Nc;
    f.Nq = p.Nq;
    f.NGamma = 1.5L * p.NqLess1 * tanPhi;
    if (c.PhiDeg == 0) {
        // qult = 5.14 su (1 + s'c + d'c - i'c - b'c - g'c) + q (Bowles Table 4-1, phi = 0).
        f.Additive = true;
        f.Sc = 0.2L * c.WidthRatio;
        f.Dc = 0.4L * k;
        const Real adhesion = c.Area * c.C;
        f.Ic = 0.5L - 0.5L * std::sqrt(std::max(Real(0), 1 - h / adhesion));
        if (h == 0)
            f.Ic = 0;
        f.Bc = c.AlphaDeg / 147;
        f.Gc = c.BetaDeg / 147;
        f.Qult = c.C * f.Nc * (1 + f.Sc + f.Dc - f.Ic - f.Bc - f.Gc) + c.Q;
        return f;
    }
    // iq = [1 - 0.5 H/(V + A' ca cot phi)]^5, ic = iq - (1 - iq)/(Nq - 1),
    // i gamma = [1 - (0.7 - alpha/450) H/(V + A' ca cot phi)]^5 (alpha in degrees).
    const Real resisting = c.V + c.Area * c.C / tanPhi;
    const Real ratio = h == 0 ? 0 : h / resisting;
    f.Iq = ReducedFifth(0.5L * ratio);
    f.Ic = f.Iq - (1 - f.Iq) / p.NqLess1;
    f.IGamma = ReducedFifth((0.7L - c.AlphaDeg / 450) * ratio);
    // Hansen's shape factors carry the inclination of the load (Bowles Table 4-5a, the load along B'):
    // sc = 1 + (Nq/Nc)(B' ic / L'), sq = 1 + (B' iq / L') sin phi, s gamma = 1 - 0.4 B' i gamma / L'
    // >= 0.6, the i gamma along L' being 1. A vertical load gives the plain factors.
    f.Sc = 1 + f.Nq / f.Nc * c.WidthRatio * f.Ic;
    f.Sq = 1 + c.WidthRatio * f.Iq * sinPhi;
    f.SGamma = std::max(Real(0.6L), 1 - 0.4L * c.WidthRatio * f.IGamma);
    f.Dc = 1 + 0.4L * k;
    f.Dq = 1 + 2 * tanPhi * (1 - sinPhi) * (1 - sinPhi) * k;
    // bc = 1 - alpha/147, bq = exp(-2 alpha tan phi), b gamma = exp(-2.7 alpha tan phi);
    // gc = 1 - beta/147, gq = g gamma = (1 - 0.5 tan beta)^5.
    f.Bc = 1 - c.AlphaDeg / 147;
    if (alpha != 0) {  // e^0 = 1 needs no exponential
        f.Bq = std::exp(-2 * alpha * tanPhi);
        f.BGamma = std::exp(-2.7L * alpha * tanPhi);
    }
    f.Gc = 1 - c.BetaDeg / 147;
    f.Gq = f.GGamma = ReducedFifth(0.5L * std::tan(beta));
    f.Qult = GeneralEquation(c, f);
    return f;
}

// Vesic (1973, 1975), Bowles Table 4-1, 4-5a and 4-5b: N gamma = 2 (Nq + 1) tan phi; the shape and
// depth factors the program has always used; inclination with the exponent m.
TBearingFactors Vesic(const TBearingCase& c, const TFrictionAngle& phi)
{
    TBearingFactors f;
    const TPrandtl p = Prandtl(phi, 5.14L);
    const Real alpha = Radians(c.AlphaDeg), beta = Radians(c.BetaDeg);
    const Real tanPhi = phi.Tan, sinPhi = phi.Sin;
    const Real k = DepthParameter(c.DepthRatio);
    const Real h = HorizontalLoad(c);
    f.Nc = p.Nc;
    f.Nq = p.Nq;
    f.NGamma = 2 * (p.Nq + 1) * tanPhi;
    f.Sc = 1 + c.WidthRatio * (f.Nq / f.Nc);
    f.Sq = 1 + c.WidthRatio * tanPhi;
    f.SGamma = std::max(Real(0.6L), 1 - 0.4L * c.WidthRatio);
    f.Dc = 1 + 0.4L * k;
    f.Dq = 1 + 2 * tanPhi * (1 - sinPhi) * (1 - sinPhi) * k;
    f.M = InclinationExponent(c);
    f.Bq = f.BGamma = ReducedSquared(alpha * tanPhi);
    f.Gq = f.GGamma = ReducedSquared(std::tan(beta));
    if (c.PhiDeg == 0) {
        // ic = 1 - m H/(A' c Nc); bc = 1 - 2 alpha/(pi + 2), gc = 1 - 2 beta/(pi + 2).
        f.Ic = h == 0 ? 1 : 1 - f.M * h / (c.Area * c.C * f.Nc);
        f.Bc = 1 - 2 * alpha / (kPi + 2);
        f.Gc = 1 - 2 * beta / (kPi + 2);
    } else {
        // iq = [1 - H/(V + A' c cot phi)]^m, i gamma = [...]^(m + 1), ic = iq - (1 - iq)/(Nq - 1).
        const Real ratio = h == 0 ? 0 : h / (c.V + c.Area * c.C / tanPhi);
        f.Iq = Reduced(ratio, f.M);
        f.IGamma = Reduced(ratio, f.M + 1);
        f.Ic = f.Iq - (1 - f.Iq) / p.NqLess1;
        f.Bc = f.Bq - (1 - f.Bq) / (f.Nc * tanPhi);
        f.Gc = f.Gq - (1 - f.Gq) / (f.Nc * tanPhi);
    }
    f.Qult = GeneralEquation(c, f);
    return f;
}

// EN 1997-1:2004 Annex D. Undrained (D.3, equation D.1): R/A' = (pi + 2) cu bc sc ic + q with
// bc = 1 - 2 alpha/(pi + 2), sc = 1 + 0.2 B'/L', ic = 0.5 (1 + sqrt(1 - H/(A' cu))).
// Drained (D.4, equation D.2): R/A' = c' Nc bc sc ic + q' Nq bq sq iq + 0.5 gamma' B' N gamma b s i.
TBearingFactors Ec7(const TBearingCase& c, const TFrictionAngle& phi)
{
    TBearingFactors f;
    const TPrandtl p = Prandtl(phi, 2 + kPi);
    const Real alpha = Radians(c.AlphaDeg);
    const Real tanPhi = phi.Tan, sinPhi = phi.Sin;
    const Real h = HorizontalLoad(c);
    f.Nc = p.Nc;
    f.Nq = p.Nq;
    if (c.PhiDeg == 0) {
        f.Bc = 1 - 2 * alpha / (kPi + 2);
        f.Sc = 1 + 0.2L * c.WidthRatio;
        f.Ic = 0.5L * (1 + std::sqrt(std::max(Real(0), 1 - h / (c.Area * c.C))));
        if (h == 0)
            f.Ic = 1;
        f.Qult = c.C * f.Nc * f.Bc * f.Sc * f.Ic + c.Q;
        return f;
    }
    // N gamma = 2 (Nq - 1) tan phi' (a rough base, delta >= phi'/2).
    f.NGamma = 2 * p.NqLess1 * tanPhi;
    // bq = b gamma = (1 - alpha tan phi')^2, bc = bq - (1 - bq)/(Nc tan phi').
    f.Bq = f.BGamma = ReducedSquared(alpha * tanPhi);
    f.Bc = f.Bq - (1 - f.Bq) / (f.Nc * tanPhi);
    // sq = 1 + (B'/L') sin phi', s gamma = 1 - 0.3 B'/L', sc = (sq Nq - 1)/(Nq - 1).
    f.Sq = 1 + c.WidthRatio * sinPhi;
    f.SGamma = 1 - 0.3L * c.WidthRatio;
    f.Sc = (f.Sq * f.Nq - 1) / p.NqLess1;
    // iq = [1 - H/(V + A' c' cot phi')]^m, i gamma = [...]^(m + 1), ic = iq - (1 - iq)/(Nc tan phi').
    f.M = InclinationExponent(c);
    const Real ratio = h == 0 ? 0 : h / (c.V + c.Area * c.C / tanPhi);
    f.Iq = Reduced(ratio, f.M);
    f.IGamma = Reduced(ratio, f.M + 1);
    f.Ic = f.Iq - (1 - f.Iq) / (f.Nc * tanPhi);
    f.Qult = GeneralEquation(c, f);
    return f;
}

}  // namespace

const char* BearingMethodName(TBearingMethod method)
{
    switch (method) {
    case TBearingMethod::Meyerhof:
        return "Meyerhof";
    case TBearingMethod::Hansen:
        return "Hansen";
    case TBearingMethod::Vesic:
        return "Vesic";
    case TBearingMethod::EC7:
        return "EC7";
    }
    return "";
}

Real DepthParameter(Real depthRatio)
{
    return depthRatio <= 1 ? depthRatio : std::atan(depthRatio);
}

TFrictionAngle FrictionAngle(Real phiDeg)
{
    TFrictionAngle phi;
    phi.Deg = phiDeg;
    phi.Rad = Radians(phiDeg);
    phi.Sin = std::sin(phi.Rad);
    phi.Cos = std::cos(phi.Rad);
    // The quotient is the tangent to within an ulp, without a second argument reduction.
    phi.Tan = phi.Sin / phi.Cos;
    // tan(pi/4 + phi/2) = sec phi + tan phi; Nq - 1 through tan(pi/4 + phi/2) = exp(atanh(sin phi)),
    // so that a small angle keeps Nc = (Nq - 1) cot phi near its limit.
    phi.TanHalf = (1 + phi.Sin) / phi.Cos;
    phi.NqLess1 = std::expm1(2 * std::atanh(phi.Sin) + kPi * phi.Tan);
    return phi;
}

TBearingFactors BearingFactors(TBearingMethod method, const TBearingCase& c)
{
    return BearingFactors(method, c, FrictionAngle(c.PhiDeg));
}

TBearingFactors BearingFactors(TBearingMethod method, const TBearingCase& c, const TFrictionAngle& phi)
{
    switch (method) {
    case TBearingMethod::Meyerhof:
        return Meyerhof(c, phi);
    case TBearingMethod::Hansen:
        return Hansen(c, phi);
    case TBearingMethod::Vesic:
        return Vesic(c, phi);
    case TBearingMethod::EC7:
        return Ec7(c, phi);
    }
    return {};
}
