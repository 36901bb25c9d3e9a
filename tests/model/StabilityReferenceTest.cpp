/*
 * Runs the stability stage on 3000 random footings in both unit systems and compares every output
 * field with the long-double computation in Reference. Each trial draws inputs, copies them into a
 * TPMData, runs StabilityAnalysis, then builds the expected Ref from the same numbers. A Checker
 * compares each field with a relative tolerance, widened for the search outputs by how far the
 * search intercepts run beyond the footing. The loop stops at the first trial with any failure.
 * Each trial is tallied by the pressure branch it reached, and every branch must be reached more
 * than ten times.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "analysis/StabilityAnalysis.h"
#include "core/PMClasses.h"

// The stability stage against a second computation written straight from the formulas on plain
// long doubles, over random footings, pedestals and loads in both unit systems, reaching every
// pressure case. The reference follows the same sound rules: a resultant outside the footing has no
// pressures, and a search step counts only when both intercepts settle.
namespace {

using LD = long double;

// Scales by 1e6 when places is 6 and by 1e2 for any other value, rounds, then scales back; for
// example R(0.125, 2) gives 12.5, which rounds to 12, so the result is 0.12.
LD R(LD v, int places)
{
    const LD scale = places == 6 ? 1e6L : 1e2L;
    return RoundHalfEven(v * scale) / scale;  // halves to even, the system's one rounding helper
}

// One pedestal as drawn by the test: position, plan sizes, height, vertical loads, shears and
// moments in x and y for dead, live and wind, copied one to one into TPedestal at the setup below.
struct Ped {
    LD x, y, lx, ly, h, pd, pl, pw, hxd, hxl, hxw, hyd, hyl, hyw, mxd, mxl, mxw, myd, myl, myw;
};

// Every expected output of one trial; a field left NaN means the result is N.A., and the Checker
// then requires IsNaN on the actual value.
struct Ref {
    LD wF, wP, wS, sur, fss, sumFz, pz, mx, my, ex, ey;
    LD mrxFS, mrx, mox, fsx, mryFS, mry, moy, fsy;
    LD hxd, passX, frictX, hxw, fsSx, hyd, passY, frictY, hyw, fsSy;
    LD downLoads, windUp, down, uplift, fsU;
    int biaxial = 0, step = 0, lifted = 0;
    LD kern = NAN;
    LD distX = NAN, distY = NAN, l1 = NAN, l2 = NAN, pct = NAN, p[4] = {NAN, NAN, NAN, NAN}, qg = NAN,
       qn = NAN;
    LD iterX[30], iterY[30], iterQ[30];
};

// Works through loads and eccentricities, overturning, sliding, uplift and then soil pressure, in
// that order, since later parts reuse pz, ex and ey; it returns early without pressures when the
// resultant is off the footing or no search step settles.
Ref Reference(LD L, LD B, LD T, LD D, LD gc, LD gs, LD Kp, LD u, LD q, LD refX, LD refY,
              const std::vector<Ped>& peds)
{
    Ref o{};
    for (auto& v : o.iterX)
        v = NAN;
    for (auto& v : o.iterY)
        v = NAN;
    // Only settled steps write iterQ, so the other steps stay NaN and the stage must report N.A.
    // for them too.
    for (auto& v : o.iterQ)
        v = NAN;
    std::vector<LD> weight;
    LD fz = 0, mx = 0, my = 0, wp = 0;
    for (const Ped& p : peds) {
        // Lever arm of a pedestal's shears about the footing base: pedestal height plus footing
        // thickness.
        const LD a = p.h + T;
        // wS already counts soil over the whole L x B plan to depth D, so the buried part of a
        // pedestal adds only gc - gs; e.g. h = 4, D = 3, a 1 x 1 plan, gc = 0.15, gs = 0.12 gives
        // 0.03 x 3 + 1 x 0.15 = 0.24.
        const LD w =
            p.h <= D ? p.lx * p.ly * p.h * (gc - gs) : p.lx * p.ly * ((gc - gs) * D + (p.h - D) * gc);
        weight.push_back(w);
        // Downward loads are negative, so subtracting them makes f the pedestal's downward force
        // on the footing.
        const LD f = w - (p.pd + p.pl + p.pw);
        wp += w;
        fz += f;
        // Each pedestal adds its vertical force times its offset from the reference point, plus
        // each load type's shear times the arm and its applied moment.
        mx += -(p.y - refY) * f + (-p.hyd * a + p.mxd) + (-p.hyl * a + p.mxl) + (-p.hyw * a + p.mxw);
        my += (p.x - refX) * f + (a * p.hxd + p.myd) + (a * p.hxl + p.myl) + (a * p.hxw + p.myw);
    }
    o.wP = wp;
    o.wF = L * B * T * gc;
    o.wS = L * B * D * gs;
    o.sur = L * B * q;
    o.fss = o.wF + o.wS + o.sur;
    // The sums are rounded to 6 places first, so ex and ey come from the rounded values, as the
    // compared fields do.
    o.sumFz = R(fz, 6);
    o.pz = o.fss + o.sumFz;
    o.mx = R(mx, 6);
    o.my = R(my, 6);
    // A zero total load gives zero eccentricity instead of a division by zero.
    o.ex = o.pz != 0 ? o.my / o.pz : 0;
    o.ey = o.pz != 0 ? -o.mx / o.pz : 0;

    LD wy = 0, wx = 0, wz = 0;
    o.mrx = o.mox = o.mry = o.moy = 0;
    for (std::size_t k = 0; k < peds.size(); ++k) {
        const Ped& p = peds[k];
        const LD a = p.h + T, res = weight[k] - p.pd;
        // The footing tips about the edge on the eccentricity's side, and ey = 0 or ex = 0 picks
        // the positive edge, so each lever is the pedestal's distance to that edge.
        const LD sy = o.ey >= 0 ? -1 : 1, sx = o.ex >= 0 ? -1 : 1;  // which edge resists
        // Only weight and dead load resist; live and wind do not.
        o.mrx += res * (B / 2 + sy * p.y) + sy * a * p.hyd + sy * p.mxd;
        // Wind overturns: its vertical load times the lever to the tipping edge, plus wind shear
        // times the arm and the wind moment.
        o.mox += (o.ey >= 0 ? -p.pw * (B / 2 - p.y) : (B / 2 + p.y) * p.pw) - p.hyw * a + p.mxw;
        o.mry += res * (L / 2 + sx * p.x) + sx * a * p.hxd + sx * p.myd;
        o.moy += (o.ex >= 0 ? (L / 2 - p.x) * p.pw : -p.pw * (L / 2 + p.x)) + a * p.hxw + p.myw;
        wy += -p.hyw * a + p.mxw;
        wx += a * p.hxw + p.myw;
        wz += p.pw;
    }
    const LD fsw = L * B * T * gc + L * B * D * gs;
    o.mrxFS = fsw * B / 2;
    o.mrx += o.mrxFS;
    // With no wind moment, no upward wind and no eccentricity nothing overturns, and the zero
    // below turns the factor into NaN.
    if (wy == 0 && wz <= 0 && o.ey == 0)
        o.mox = 0;
    o.fsx = fabsl(o.mox) > 1e-16L ? fabsl(o.mrx / o.mox) : NAN;
    o.mryFS = fsw * L / 2;
    o.mry += o.mryFS;
    if (wx == 0 && wz <= 0 && o.ex == 0)
        o.moy = 0;
    o.fsy = fabsl(o.moy) > 1e-16L ? fabsl(o.mry / o.moy) : NAN;

    LD live = 0, windDown = 0;
    o.hxd = o.hyd = o.hxw = o.hyw = o.downLoads = o.windUp = 0;
    for (const Ped& p : peds) {
        o.hxd += p.hxd, o.hyd += p.hyd, o.hxw += p.hxw, o.hyw += p.hyw;
        o.downLoads += std::min<LD>(p.pd, 0) + std::min<LD>(p.pw, 0);
        o.windUp += std::max<LD>(p.pw, 0);
        live += p.pl;
        windDown += std::min<LD>(p.pw, 0);
    }
    // Passive pressure is linear from Kp gs D at the footing top to Kp gs (D + T) at its base;
    // e.g. Kp = 2, gs = 0.1, D = 1, T = 2 gives (0.6 + 0.2) x 2 / 2 = 0.8 per unit width.
    const LD pass = (Kp * gs * (D + T) + Kp * gs * D) * T / 2;
    // Friction on the weights and dead loads: no surcharge, no live load, no downward wind.
    const LD normal = o.pz - o.sur + live + windDown;
    const LD fr = normal > 0 ? normal * u : 0;
    // Passive and friction resistance act against the wind shear; zero wind shear counts as
    // positive.
    const LD signX = o.hxw >= 0 ? -1 : 1, signY = o.hyw >= 0 ? -1 : 1;
    o.passX = signX * pass * B, o.frictX = signX * fr;
    o.fsSx = o.hxw != 0 ? fabsl((o.hxd + o.passX + o.frictX) / o.hxw) : NAN;
    o.passY = signY * pass * L, o.frictY = signY * fr;
    o.fsSy = o.hyw != 0 ? fabsl((o.hyd + o.passY + o.frictY) / o.hyw) : NAN;
    o.downLoads = R(o.downLoads, 6);
    o.windUp = R(o.windUp, 6);
    // Loads enter pz as their negatives, so adding live and upward wind back cancels their share,
    // and down keeps weights, dead load and downward wind, without surcharge.
    o.down = o.pz + o.windUp + live - o.sur;
    o.uplift = o.windUp;
    o.fsU = o.uplift > 0 ? o.down / o.uplift : NAN;

    // Soil pressure.
    const LD ex = o.ex, ey = o.ey, N = o.pz / (L * B);
    // On or beyond an edge there is no pressure solution, though the kern sum is still reported
    // when both eccentricities are nonzero.
    if (fabsl(ex) >= L / 2 || fabsl(ey) >= B / 2) {
        if (ex != 0 && ey != 0)
            o.kern = fabsl(6 * ey / B) + fabsl(6 * ex / L);
        return o;
    }
    if (ex == 0 && ey == 0) {
        o.p[0] = o.p[1] = o.p[2] = o.p[3] = N;
        o.l1 = L, o.l2 = B, o.pct = 100;
    } else if (ey == 0) {
        LD qmax, qmin;
        // Inside L/6 the pressure is a trapezoid over the full length; beyond it a triangle of
        // length 3(L/2 - |ex|), e.g. L = 12, B = 8, P = 100, ex = 3 gives a 9 ft contact length
        // and qmax = 200 / 72 = 2.78.
        if (fabsl(ex) <= L / 6)
            qmax = (6 * fabsl(ex) / L + 1) * N, qmin = (1 - 6 * fabsl(ex) / L) * N, o.l1 = L;
        else
            qmax = 2 * o.pz / ((L / 2 - fabsl(ex)) * 3 * B), qmin = 0, o.l1 = 3 * (L / 2 - fabsl(ex));
        o.l2 = B;
        o.pct = o.l1 * o.l2 / (L * B) * 100;
        // Corners 1 and 2 lie on the +x side and corners 2 and 3 on the +y side, matching the
        // signs in the full-contact formulas below.
        o.p[0] = o.p[1] = ex > 0 ? qmax : qmin;
        o.p[2] = o.p[3] = ex > 0 ? qmin : qmax;
    } else if (ex == 0) {
        LD qmax, qmin;
        if (fabsl(ey) <= B / 6)
            qmax = (6 * fabsl(ey) / B + 1) * N, qmin = (1 - 6 * fabsl(ey) / B) * N, o.l2 = B;
        else
            qmax = 2 * o.pz / ((B / 2 - fabsl(ey)) * 3 * L), qmin = 0, o.l2 = 3 * (B / 2 - fabsl(ey));
        o.l1 = L;
        o.pct = o.l1 * o.l2 / (L * B) * 100;
        o.p[1] = o.p[2] = ey > 0 ? qmax : qmin;
        o.p[0] = o.p[3] = ey > 0 ? qmin : qmax;
    } else {
        o.kern = fabsl(6 * ey / B) + fabsl(6 * ex / L);
        // With a kern sum of at most 1 every corner stays in compression, so the linear formula
        // holds at all four.
        if (o.kern <= 1) {
            o.p[0] = N * (1 + 6 * ex / L - 6 * ey / B);
            o.p[1] = N * (1 + 6 * ex / L + 6 * ey / B);
            o.p[2] = N * (1 - 6 * ex / L + 6 * ey / B);
            o.p[3] = N * (1 - 6 * ex / L - 6 * ey / B);
            o.l1 = L, o.l2 = B, o.pct = 100;
        } else {
            // The search starts with zero-pressure intercepts at 2L and 2B and runs all 30 steps
            // even after one settles, recording each step's intercepts; pick keeps the first
            // settled step's pressures and intercepts.
            LD X = 2 * L, Y = 2 * B, pick[6] = {};
            for (int i = 1; i <= 30; ++i) {
                // a and b are the fractions of each triangle leg lying beyond the footing edge,
                // and zero while the intercept falls inside it.
                const LD a = std::max<LD>(0, (Y - B) / Y), b = std::max<LD>(0, (X - L) / X);
                // Area of the X by Y triangle, less the two similar triangles with scale a and b
                // that lie beyond the edges.
                const LD A0 = (1 - powl(b, 2) - powl(a, 2)) * X * Y / 2;
                const LD Sx = powl(Y, 2) * X * (1 - powl(b, 3) - powl(a, 3) - 3 * powl(a, 2) * B / Y) / 6;
                const LD Sy = powl(X, 2) * Y * (1 - powl(b, 3) - powl(a, 3) - 3 * powl(b, 2) * L / X) / 6;
                const LD Ixx = (1 - powl(b, 4) - powl(a, 4) - 2 * powl(a, 2) * B * (2 * Y + B) / powl(Y, 2)) *
                               powl(Y, 3) * X / 12;
                const LD Iyy = (1 - powl(b, 4) - powl(a, 4) - 2 * powl(b, 2) * L * (2 * X + L) / powl(X, 2)) *
                               powl(X, 3) * Y / 12;
                const LD Ixy =
                    powl(X, 2) * powl(Y, 2) *
                    (1 - powl(b, 4) - powl(a, 4) - 4 * powl(b, 3) * L / X - 4 * powl(a, 3) * B / Y) / 24;
                const LD ux = L / 2 - fabsl(ex), uy = B / 2 - fabsl(ey);
                // ux and uy place the resultant relative to the compressed corner; the new
                // intercepts solve the two moment equations as a 2 x 2 linear system.
                const LD c1 = Ixy - uy * Sy, c2 = Ixy - ux * Sx, c3 = Ixx - uy * Sx, c4 = Iyy - ux * Sy;
                const LD c5 = Sx - uy * A0, c6 = Sy - ux * A0;
                const LD Xn = (c1 * c2 - c3 * c4) / (c2 * c5 - c3 * c6),
                         Yn = (c1 * c2 - c3 * c4) / (c1 * c6 - c4 * c5);
                o.iterX[i - 1] = Xn;
                o.iterY[i - 1] = Yn;
                // Intercepts count as settled when both agree with the previous step after
                // truncation to four decimal places.
                if (truncl(Yn * 10000) == truncl(Y * 10000) && truncl(Xn * 10000) == truncl(X * 10000)) {
                    // Vertical equilibrium gives the peak pressure at the compressed corner for
                    // the settled contact shape.
                    const LD qmax = o.pz / (A0 - Sy / X - Sx / Y);
                    o.iterQ[i - 1] = qmax;
                    if (o.step == 0) {
                        o.step = i;
                        // The pressure plane drops linearly to zero at the intercepts, so a corner
                        // a distance B along y bears (1 - B/Y) qmax, and so on.
                        pick[0] = qmax, pick[1] = (1 - B / Y) * qmax, pick[2] = (1 - B / Y - L / X) * qmax;
                        pick[3] = (1 - L / X) * qmax, pick[4] = Xn, pick[5] = Yn;
                    }
                }
                X = Xn, Y = Yn;
            }
            // No settled step: ContactStep stays 0 and every pressure result stays NaN.
            if (o.step == 0)
                return o;
            const LD qmax = pick[0], q0B = pick[1], qLB = pick[2], qL0 = pick[3];
            // The peak goes to the corner on the eccentricity's side, e.g. ex > 0 and ey > 0 puts
            // it at corner 2.
            if (ex > 0 && ey > 0)
                o.p[0] = q0B, o.p[1] = qmax, o.p[2] = qL0, o.p[3] = qLB;
            if (ex < 0 && ey > 0)
                o.p[0] = qLB, o.p[1] = qL0, o.p[2] = qmax, o.p[3] = q0B;
            if (ex < 0 && ey < 0)
                o.p[0] = qL0, o.p[1] = qLB, o.p[2] = q0B, o.p[3] = qmax;
            if (ex > 0 && ey < 0)
                o.p[0] = qmax, o.p[1] = q0B, o.p[2] = qLB, o.p[3] = qL0;
            X = pick[4], Y = pick[5];
            o.distX = X, o.distY = Y;
            // Both intercepts beyond the footing leave one corner cut off (case 1); one beyond
            // gives a trapezoid (cases 2, 3); neither gives a triangle, e.g. X = 6, Y = 4 on 12 x
            // 8 gives 12.5% bearing (case 4).
            if (X > L && Y > B) {
                o.biaxial = 1, o.l1 = X * (Y - B) / Y, o.l2 = Y * (X - L) / X;
                o.pct = (L * B - (L - o.l1) * (B - o.l2) / 2) / (L * B) * 100;
            } else if (X > L) {
                o.biaxial = 2, o.l1 = Y * (X - L) / X, o.l2 = Y,
                o.pct = (o.l1 + o.l2) * L / 2 / (L * B) * 100;
            } else if (Y > B) {
                o.biaxial = 3, o.l1 = X * (Y - B) / Y, o.l2 = X,
                o.pct = (o.l1 + o.l2) * B / 2 / (L * B) * 100;
            } else {
                o.biaxial = 4, o.l1 = X, o.l2 = Y, o.pct = X * Y / 2 / (L * B) * 100;
            }
        }
    }
    // A corner outside the contact zone has lifted: no tension in the soil.
    for (int k = 0; k < 4 && o.pct < 100; ++k)
        if (o.p[k] <= 0)
            o.p[k] = 0, o.lifted |= 1 << k;
    // Net pressure removes the overburden of footing depth plus cover, floored at zero.
    o.qg = std::max(std::max(o.p[0], o.p[1]), std::max(o.p[2], o.p[3]));
    o.qn = std::max<LD>(0, o.qg - (D + T) * gs);
    return o;
}

// Counts every mismatch but reports only the first five of a trial.
struct Checker {
    int trial;
    int failures = 0;
    // The search map loses digits as the zero-pressure line moves far beyond the footing (an
    // eccentricity close to one axis); its step records are compared at that conditioning.
    LD conditioning = 1;
    void operator()(const char* name, Real actual, LD expected)
    {
        // Relative above a magnitude of 1, absolute below; e.g. expected 500 at conditioning 1
        // allows 5e-10.
        const LD tolerance = 1e-12L * conditioning * std::max<LD>(1, fabsl(expected));
        const bool ok = std::isnan(expected) ? IsNaN(actual) : fabsl(actual - expected) <= tolerance;
        if (!ok && failures++ < 5)
            ADD_FAILURE() << name << " trial " << trial << ": " << static_cast<double>(actual) << " vs "
                          << static_cast<double>(expected);
    }
};

}  // namespace

TEST(StabilityReference, AgreesWithTheFormulasOverRandomInputs)
{
    std::mt19937 random(11);
    // Draws a double in [0, 1) and stretches it to the range in long double.
    auto uniform = [&](LD lo, LD hi) {
        return lo + (hi - lo) * std::uniform_real_distribution<double>(0, 1)(random);
    };
    // Zero one time in three, so many trials lack a load or a surcharge and reach the
    // zero-eccentricity and no-wind branches.
    auto maybe = [&](LD lo, LD hi) { return random() % 3 == 0 ? 0 : uniform(lo, hi); };
    int byCase[8] = {};  // uniform, x, y, full, partial 1-4 share one slot each below
    for (int trial = 0; trial < 3000; ++trial) {
        const bool si = trial % 2 == 1;
        const LD f = si ? 4.45L : 1;  // kN per kip, roughly, for realistic SI loads
        const LD L = uniform(2, 20), B = uniform(2, 20), T = uniform(0.5L, 3), D = uniform(0, 3);
        const LD gc = si ? uniform(22, 25) : uniform(0.14L, 0.16L),
                 gs = si ? uniform(15, 20) : uniform(0.09L, 0.13L);
        const LD Kp = uniform(0, 4), u = uniform(0.2L, 0.6L), q = maybe(0, si ? 20 : 0.5L);
        const LD refX = random() % 5 == 0 ? uniform(-1, 1) : 0, refY = random() % 5 == 0 ? uniform(-1, 1) : 0;
        // Zero to four pedestals; with none only the footing weight acts, giving zero eccentricity
        // and the uniform case.
        const int n = static_cast<int>(random() % 5);
        // Every fourth trial allows moments four times larger, pushing resultants past the kern
        // and off the footing.
        const LD momentScale = uniform(0, trial % 4 == 0 ? 12 : 3) * (L + B) * f;
        // Some trials load one axis only, for the one-way cases.
        const bool alongXOnly = trial % 6 == 1, alongYOnly = trial % 6 == 2;
        std::vector<Ped> peds;
        for (int k = 0; k < n; ++k) {
            Ped p{};
            p.x = uniform(-L / 2, L / 2), p.y = uniform(-B / 2, B / 2);
            p.lx = uniform(0.5L, 3), p.ly = uniform(0.5L, 3), p.h = uniform(0, 5);
            p.pd = -uniform(0, 200) * f, p.pl = -maybe(0, 100) * f, p.pw = maybe(-50, 50) * f;
            p.hxd = maybe(-20, 20) * f, p.hxl = maybe(-20, 20) * f, p.hxw = maybe(-20, 20) * f;
            p.hyd = maybe(-20, 20) * f, p.hyl = maybe(-20, 20) * f, p.hyw = maybe(-20, 20) * f;
            p.mxd = maybe(-1, 1) * momentScale, p.mxl = maybe(-1, 1) * momentScale,
            p.mxw = maybe(-1, 1) * momentScale;
            p.myd = maybe(-1, 1) * momentScale, p.myl = maybe(-1, 1) * momentScale,
            p.myw = maybe(-1, 1) * momentScale;
            // A pedestal on the reference line with no y shears or x moments leaves SumMx at zero,
            // so ey is zero and the one-way x branch is taken.
            if (alongXOnly)
                p.y = refY, p.hyd = p.hyl = p.hyw = p.mxd = p.mxl = p.mxw = 0;
            if (alongYOnly)
                p.x = refX, p.hxd = p.hxl = p.hxw = p.myd = p.myl = p.myw = 0;
            peds.push_back(p);
        }

        TPMData r;
        r.Units = si ? 1 : 0;
        TStabilityData& s = r.Stability;
        s.StabL = L, s.StabB = B, s.StabT = T, s.SoilCover = D, s.GammaC = gc, s.GammaS = gs;
        s.Kp = Kp, s.SlidingFriction = u, s.Surcharge = q, s.RefX = refX, s.RefY = refY;
        s.PedestalCount = n;
        for (int k = 0; k < n; ++k) {
            const Ped& p = peds[k];
            TPedestal& t = s.Pedestals[k];
            t.Xp = p.x, t.Yp = p.y, t.Lpx = p.lx, t.Lpy = p.ly, t.H = p.h, t.PzD = p.pd, t.PzL = p.pl,
            t.PzW = p.pw;
            t.HxD = p.hxd, t.HxL = p.hxl, t.HxW = p.hxw, t.HyD = p.hyd, t.HyL = p.hyl, t.HyW = p.hyw;
            t.MxD = p.mxd, t.MxL = p.mxl, t.MxW = p.mxw, t.MyD = p.myd, t.MyL = p.myl, t.MyW = p.myw;
        }
        ASSERT_NO_THROW(StabilityAnalysis(r)) << "trial " << trial;
        const Ref e = Reference(L, B, T, D, gc, gs, Kp, u, q, refX, refY, peds);
        Checker check{trial};
        check("WeightFooting", s.WeightFooting, e.wF);
        check("WeightPedestals", s.WeightPedestals, e.wP);
        check("WeightSoil", s.WeightSoil, e.wS);
        check("SurchargeLoad", s.SurchargeLoad, e.sur);
        check("FootingSoilSurcharge", s.FootingSoilSurcharge, e.fss);
        check("SumPedestalFz", s.SumPedestalFz, e.sumFz);
        check("SumPz", s.SumPz, e.pz);
        check("SumMx", s.SumMx, e.mx);
        check("SumMy", s.SumMy, e.my);
        check("Ex", s.Ex, e.ex);
        check("Ey", s.Ey, e.ey);
        check("MrxFootingSoil", s.MrxFootingSoil, e.mrxFS);
        check("SumMrx", s.SumMrx, e.mrx);
        check("SumMox", s.SumMox, e.mox);
        check("FSOverturningX", s.FSOverturningX, e.fsx);
        check("MryFootingSoil", s.MryFootingSoil, e.mryFS);
        check("SumMry", s.SumMry, e.mry);
        check("SumMoy", s.SumMoy, e.moy);
        check("FSOverturningY", s.FSOverturningY, e.fsy);
        check("SumHxDResist", s.SumHxDResist, e.hxd);
        check("PassX", s.PassX, e.passX);
        check("FrictX", s.FrictX, e.frictX);
        check("SumHxW", s.SumHxW, e.hxw);
        check("FSSlidingX", s.FSSlidingX, e.fsSx);
        check("SumHyDResist", s.SumHyDResist, e.hyd);
        check("PassY", s.PassY, e.passY);
        check("FrictY", s.FrictY, e.frictY);
        check("SumHyW", s.SumHyW, e.hyw);
        check("FSSlidingY", s.FSSlidingY, e.fsSy);
        check("SumPzDownLoads", s.SumPzDownLoads, e.downLoads);
        check("SumPzWindUp", s.SumPzWindUp, e.windUp);
        check("SumPzDown", s.SumPzDown, e.down);
        check("SumPzUplift", s.SumPzUplift, e.uplift);
        check("FSUplift", s.FSUplift, e.fsU);
        check("KernSum", s.PressurePartial.KernSum, e.kern);
        // What the search gives is compared at its conditioning.
        for (int i = 0; i < 30; ++i)
            if (!std::isnan(e.iterX[i]))
                check.conditioning =
                    std::max(check.conditioning, fabsl(e.iterX[i] / L) + fabsl(e.iterY[i] / B));
        // Checked after conditioning is raised, so these search-derived fields get the wider
        // tolerance while the fields above kept the base one.
        check("DistX", s.DistX, e.distX);
        check("DistY", s.DistY, e.distY);
        check("BrgLx", s.BrgLx, e.l1);
        check("BrgLy", s.BrgLy, e.l2);
        check("BearingAreaPct", s.BearingAreaPct, e.pct);
        check("P1", s.P1, e.p[0]);
        check("P2", s.P2, e.p[1]);
        check("P3", s.P3, e.p[2]);
        check("P4", s.P4, e.p[3]);
        check("QGross", s.QGross, e.qg);
        check("QNet", s.QNet, e.qn);
        EXPECT_EQ(s.BiaxialCase, e.biaxial) << "trial " << trial;
        EXPECT_EQ(s.ContactStep, e.step) << "trial " << trial;
        EXPECT_EQ(s.LiftedCorners, e.lifted) << "trial " << trial;
        // Every step record is compared, including the NaN qmax of steps that did not settle.
        for (int i = 0; i < 30; ++i) {
            check("Xnew", s.Iterations[i].Xnew, e.iterX[i]);
            check("Ynew", s.Iterations[i].Ynew, e.iterY[i]);
            check("qmax", s.Iterations[i].qmax, e.iterQ[i]);
        }
        // Stops at the first failing trial so one fault does not repeat over thousands of trials.
        if (HasFailure())
            break;
        // Slots 4 to 7 hold partial cases 1 to 4; a NaN kern means a one-way or uniform load
        // (slots 0 to 2); slot 3 counts full contact, and also resultants off the footing and
        // searches with no settled step.
        const int slot = e.biaxial > 0        ? 3 + e.biaxial
                         : std::isnan(e.kern) ? (e.ex == 0 && e.ey == 0 ? 0
                                                 : e.ey == 0            ? 1
                                                                        : 2)
                                              : 3;
        ++byCase[slot];
    }
    // Every pressure case was reached: uniform, one-way x and y, full contact, partial contact 1 to 4.
    for (int c = 0; c < 8; ++c)
        EXPECT_GT(byCase[c], 10) << "case slot " << c;
}
