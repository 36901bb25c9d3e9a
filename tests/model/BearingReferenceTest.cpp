/*
 * Checks BearingCapacity against an independent long-double recomputation over 2000 random trials.
 * Each trial draws one set of inputs and writes them both into a TPMData record and into an Inputs
 * value. It then runs BearingCapacity on the record and Reference on the inputs, and compares 27
 * result fields pair by pair. The two sides share no state; only the random engine carries over
 * between trials, so the order of the draws fixes every input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "analysis/BearingCapacity.h"
#include "core/PMClasses.h"

// The bearing stage against a second computation written straight from the formulas, on plain
// long doubles, over random inputs of both unit systems and all four shapes.
namespace {

using LD = long double;
const LD PI = 3.141592653589793238462643383279502884L;

// units is 1 for SI, otherwise English. shape indexes Reference's tables: 0 continuous, 1 square,
// 2 circle, 3 rectangle.
struct Inputs {
    int units, shape;
    LD B, L, Df, c, phi, gamma, Dw, FS;
};

struct Results {
    LD gw, phir, atheta, ncT, nqT, ngT, gp, c1, c3, sigma;
    LD ncV, sc, dc, nqV, sq, dq, ngV, sg, dg, bl, k;
    LD qultT, qallT, qultV, qallV, loadT, loadV;
};

Results Reference(const Inputs& in)
{
    Results o{};
    const bool si = in.units == 1;
    // Rounding 9.8 or 62.4 to double before widening keeps the value a double constant gives, not
    // the closer long double.
    o.gw = si ? (LD)(double)9.8 : (LD)(double)62.4;
    o.phir = in.phi * PI / 180;
    const LD t = tanl(o.phir);
    // At phi = 0 this is exp(0) = 1; at phi = 26 it is 2.8251.
    o.atheta = expl((0.75L - in.phi / 360) * PI * t);
    o.nqT = o.atheta * o.atheta / (2 * powl(cosl(PI / 4 + o.phir / 2), 2));
    // The general form divides by tan 0 at phi = 0, so the fixed 5.7 is used there.
    o.ncT = in.phi == 0 ? 5.7L : (o.nqT - 1) / t;
    o.ngT = 2 * (o.nqT + 1) * t / (1 + 0.4L * sinl(4 * o.phir));
    // Vesic's width is the shorter side of a rectangle (the other shapes have one width).
    const LD w = in.shape == 3 ? std::min(in.B, in.L) : in.B;
    const LD len = in.shape == 3 ? std::max(in.B, in.L) : in.L;
    // Three water bands. For example, B = 2, Df = 1.5, Dw = 2.5 falls in the middle band: 115 -
    // 62.4 x (1 - 1/2) = 83.8.
    if (in.Dw <= in.Df)
        o.gp = in.gamma - o.gw;
    else if (in.Dw >= in.Df + w)
        o.gp = in.gamma;
    else
        o.gp = in.gamma - o.gw * (1 - (in.Dw - in.Df) / w);
    // Water above the base lowers the stress by the submerged height. With Dw = 0.5, Df = 1.5:
    // 172.5 - 1.0 x 62.4 = 110.1.
    o.sigma = in.Dw <= in.Df ? in.gamma * in.Df - (in.Df - in.Dw) * o.gw : in.gamma * in.Df;
    const LD coef1[] = {1.0L, 1.3L, 1.3L, 0}, coef3[] = {0.5L, 0.4L, 0.3L, 0};
    o.c1 = coef1[in.shape];
    o.c3 = coef3[in.shape];
    o.nqV = powl(tanl(PI / 4 + o.phir / 2), 2) * expl(PI * t);
    o.ncV = in.phi == 0 ? 5.14L : (o.nqV - 1) / t;
    o.ngV = 2 * (o.nqV + 1) * t;
    // The ratio is 0 for a continuous footing, shorter over longer side for a rectangle, and 1 for
    // a square or circle.
    o.bl = in.shape == 0 ? 0 : in.shape == 3 ? w / len : 1;
    o.sc = 1 + o.bl * o.nqV / o.ncV;
    // k is Df/w up to 1, then arctan(Df/w). Df/w = 2 gives 1.1071.
    o.k = in.Df / w <= 1 ? in.Df / w : atanl(in.Df / w);
    o.dc = 1 + 0.4L * o.k;
    o.sq = 1 + o.bl * t;
    o.dq = 1 + 2 * t * powl(1 - sinl(o.phir), 2) * o.k;
    o.sg = 1 - 0.4L * o.bl;
    o.dg = 1;
    // A continuous footing's area is B, so its load is per unit length.
    const LD area[] = {in.B, in.B * in.B, PI * in.B * in.B / 4, in.B * in.L};
    // English loads go from pounds to kips; SI loads stay in kN.
    const LD perKip = si ? 1 : 1000;
    o.qultV =
        in.c * o.ncV * o.sc * o.dc + o.sigma * o.nqV * o.sq * o.dq + 0.5L * o.gp * w * o.ngV * o.sg * o.dg;
    o.qallV = o.qultV / in.FS;
    o.loadV = o.qallV * area[in.shape] / perKip;
    // A rectangle has no Terzaghi result; ExpectAgrees then only checks that the record also holds
    // NaN.
    if (in.shape == 3) {
        o.qultT = o.qallT = o.loadT = NAN;
    } else {
        o.qultT = o.c1 * in.c * o.ncT + o.sigma * o.nqT + o.c3 * o.gp * in.B * o.ngT;
        o.qallT = o.qultT / in.FS;
        o.loadT = o.qallT * area[in.shape] / perKip;
    }
    return o;
}

void ExpectAgrees(Real actual, LD expected, const char* name, int trial)
{
    if (std::isnan(expected)) {
        EXPECT_TRUE(IsNaN(actual)) << name << " trial " << trial;
        return;
    }
    // The tolerance is relative above a magnitude of 1 and an absolute 1e-12 below it.
    const LD tolerance = 1e-12L * std::max<LD>(1, fabsl(expected));
    EXPECT_LE(fabsl(actual - expected), tolerance)
        << name << " trial " << trial << ": " << static_cast<double>(actual) << " vs "
        << static_cast<double>(expected);
}

}  // namespace

TEST(BearingReference, AgreesWithTheFormulasOverRandomInputs)
{
    // The fixed seed gives the same 2000 trials on every run.
    std::mt19937 random(7);
    auto uniform = [&](LD lo, LD hi) {
        return lo + (hi - lo) * std::uniform_real_distribution<double>(0, 1)(random);
    };
    for (int trial = 0; trial < 2000; ++trial) {
        Inputs in{};
        in.units = trial % 2;
        // Units alternate each trial and shape changes every two trials, so all eight unit and
        // shape pairs recur every 8 trials.
        in.shape = (trial / 2) % 4;
        in.B = uniform(0.3L, 50);
        // A continuous footing takes L = 1; a square or circle takes L = B.
        in.L = in.shape == 3 ? uniform(0.3L, 50) : in.shape == 0 ? 1 : in.B;
        in.Df = uniform(0.3L, 20);
        in.c = in.units == 1 ? uniform(0, 200) : uniform(0, 1200);
        // Every tenth trial a whole angle, and phi = 0 among them.
        in.phi = trial % 10 == 0 ? (LD)(trial / 10 % 41) : uniform(0.1L, 40);
        in.gamma = in.units == 1 ? uniform(12, 25) : uniform(90, 150);
        // Water above the base, within one width below it, and deeper.
        in.Dw = uniform(0, in.Df + 1.5L * in.B);
        in.FS = uniform(3, 5);

        TPMData r;
        r.Units = static_cast<std::uint8_t>(in.units);
        r.Shape = static_cast<std::uint8_t>(in.shape);
        r.B = in.B, r.L = in.L, r.Df = in.Df, r.C = in.c, r.Phi = in.phi;
        r.Gamma = in.gamma, r.Dw = in.Dw, r.FS = in.FS;
        BearingCapacity(r);
        const Results e = Reference(in);
        const std::pair<Real, LD> pairs[] = {
            {r.GammaW, e.gw},
            {r.PhiRad, e.phir},
            {r.ATheta, e.atheta},
            {r.NcTerzaghi, e.ncT},
            {r.NqTerzaghi, e.nqT},
            {r.NGammaTerzaghi, e.ngT},
            {r.GammaPrime, e.gp},
            {r.TerzaghiCoef1, e.c1},
            {r.TerzaghiCoef3, e.c3},
            {r.SigmaZD, e.sigma},
            {r.NcVesic, e.ncV},
            {r.Sc, e.sc},
            {r.Dc, e.dc},
            {r.NqVesic, e.nqV},
            {r.Sq, e.sq},
            {r.Dq, e.dq},
            {r.NGammaVesic, e.ngV},
            {r.SGamma, e.sg},
            {r.DGamma, e.dg},
            {r.BOverL, e.bl},
            {r.DepthK, e.k},
            {r.QultTerzaghi, e.qultT},
            {r.QallTerzaghi, e.qallT},
            {r.QultVesic, e.qultV},
            {r.QallVesic, e.qallV},
            {r.AllowLoadTerzaghi, e.loadT},
            {r.AllowLoadVesic, e.loadV},
        };
        const char* names[] = {"GammaW",
                               "PhiRad",
                               "ATheta",
                               "NcTerzaghi",
                               "NqTerzaghi",
                               "NGammaTerzaghi",
                               "GammaPrime",
                               "TerzaghiCoef1",
                               "TerzaghiCoef3",
                               "SigmaZD",
                               "NcVesic",
                               "Sc",
                               "Dc",
                               "NqVesic",
                               "Sq",
                               "Dq",
                               "NGammaVesic",
                               "SGamma",
                               "DGamma",
                               "BOverL",
                               "DepthK",
                               "QultTerzaghi",
                               "QallTerzaghi",
                               "QultVesic",
                               "QallVesic",
                               "AllowLoadTerzaghi",
                               "AllowLoadVesic"};
        for (std::size_t i = 0; i < std::size(pairs); ++i)
            ExpectAgrees(pairs[i].first, pairs[i].second, names[i], trial);
        // Stopping at the first failing trial keeps the output to one trial's messages.
        if (HasFailure())
            break;
    }
}
