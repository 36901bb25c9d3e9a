#include <gtest/gtest.h>

#include <cmath>

#include "analysis/BearingCapacity.h"
#include "analysis/BearingMethods.h"
#include "core/PMClasses.h"

namespace {

double F(Real v)
{
    return static_cast<double>(v);
}

// A vertical concentric load on a square (B/L = 1) at D/B = 1, drained, no base or ground tilt.
TBearingCase SquareCase(Real phi)
{
    TBearingCase c;
    c.Width = 2;
    c.WidthRatio = 1;
    c.Area = 4;
    c.DepthRatio = 1;
    c.C = 10;
    c.PhiDeg = phi;
    c.Gamma = 18;
    c.Q = 36;
    c.V = 1000;
    return c;
}

// The effective area of the worked examples below: B' = 1.8 m, L' = 2.7 m, Df/B = 0.5, gamma =
// 18 kN/m^3, q = 18 kPa, V = 600 kN, H = 60 kN along B' and 40 kN along L'.
TBearingCase RectangleUnderInclinedLoad(Real cohesion, Real phiDeg)
{
    TBearingCase c;
    c.Width = 1.8L;
    c.WidthRatio = 1.8L / 2.7L;
    c.Area = 1.8L * 2.7L;
    c.DepthRatio = 0.5L;
    c.C = cohesion;
    c.PhiDeg = phiDeg;
    c.Gamma = 18;
    c.Q = 18;
    c.V = 600;
    c.HWidth = 60;
    c.HLength = 40;
    return c;
}

}  // namespace

// The factors of Hansen, Meyerhof and Vesic for phi = 0 to 45 deg, in the layout of Bowles,
// Foundation Analysis and Design, 5th ed., Table 4-4 (Nc to 2 decimals, Nq and N gamma to 1) and the
// shape and depth factors of Table 4-5a for B/L = 1, D/B = 1 to 3 decimals (the digits Table 4-4
// prints Nq/Nc and 2 tan phi (1 - sin phi)^2 with). The expected values were worked independently
// (python3, double precision) from the closed forms the tables are built on:
//   Nq = e^(pi tan phi) tan^2(45 + phi/2), Nc = (Nq - 1) cot phi (5.14 at phi = 0);
//   N gamma: Hansen 1.5 (Nq - 1) tan phi, Meyerhof (Nq - 1) tan 1.4 phi, Vesic 2 (Nq + 1) tan phi;
//   Meyerhof sc = 1 + 0.2 Kp, sq = 1 + 0.1 Kp (phi >= 10), dc = 1 + 0.2 sqrt Kp, dq = 1 + 0.1 sqrt Kp;
//   Hansen sc = 1 + Nq/Nc, sq = 1 + sin phi; Vesic sq = 1 + tan phi; dq = 1 + 2 tan phi (1 - sin phi)^2.
// Each agrees with its printed digit to half a unit.
TEST(BearingMethods, FactorsAgreeWithTheTablesForAVerticalConcentricLoad)
{
    struct Row {
        double Phi, Nc, Nq, NGammaH, NGammaM, NGammaV;
        double MeyerhofSc, MeyerhofSq, MeyerhofDc, MeyerhofDq, HansenSc, HansenSq, VesicSq, Dq;
    };
    const Row rows[] = {
        {0, 5.14, 1.0, 0.0, 0.0, 0.0, 1.200, 1.000, 1.200, 1.000, 1.194, 1.000, 1.000, 1.000},
        {5, 6.49, 1.6, 0.1, 0.1, 0.4, 1.238, 1.000, 1.218, 1.000, 1.242, 1.087, 1.087, 1.146},
        {10, 8.34, 2.5, 0.4, 0.4, 1.2, 1.284, 1.142, 1.238, 1.119, 1.296, 1.174, 1.176, 1.241},
        {15, 10.98, 3.9, 1.2, 1.1, 2.6, 1.340, 1.170, 1.261, 1.130, 1.359, 1.259, 1.268, 1.294},
        {20, 14.83, 6.4, 2.9, 2.9, 5.4, 1.408, 1.204, 1.286, 1.143, 1.431, 1.342, 1.364, 1.315},
        {25, 20.72, 10.7, 6.8, 6.8, 10.9, 1.493, 1.246, 1.314, 1.157, 1.515, 1.423, 1.466, 1.311},
        {30, 30.14, 18.4, 15.1, 15.7, 22.4, 1.600, 1.300, 1.346, 1.173, 1.611, 1.500, 1.577, 1.289},
        {35, 46.12, 33.3, 33.9, 37.2, 48.0, 1.738, 1.369, 1.384, 1.192, 1.722, 1.574, 1.700, 1.255},
        {40, 75.31, 64.2, 79.5, 93.7, 109.4, 1.920, 1.460, 1.429, 1.214, 1.852, 1.643, 1.839, 1.214},
        {45, 133.87, 134.9, 200.8, 262.7, 271.7, 2.166, 1.583, 1.483, 1.241, 2.007, 1.707, 2.000, 1.172},
    };
    const double half2 = 0.005 + 1e-9, half1 = 0.05 + 1e-9, half3 = 0.0005 + 1e-9;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Phi);
        const TBearingCase c = SquareCase(row.Phi);
        const TBearingFactors m = BearingFactors(TBearingMethod::Meyerhof, c);
        const TBearingFactors h = BearingFactors(TBearingMethod::Hansen, c);
        const TBearingFactors v = BearingFactors(TBearingMethod::Vesic, c);
        for (const TBearingFactors* f : {&m, &h, &v}) {
            EXPECT_NEAR(F(f->Nc), row.Nc, half2);
            EXPECT_NEAR(F(f->Nq), row.Nq, half1);
        }
        EXPECT_NEAR(F(h.NGamma), row.NGammaH, half1);
        EXPECT_NEAR(F(m.NGamma), row.NGammaM, half1);
        EXPECT_NEAR(F(v.NGamma), row.NGammaV, half1);
        EXPECT_NEAR(F(m.Sc), row.MeyerhofSc, half3);
        EXPECT_NEAR(F(m.Sq), row.MeyerhofSq, half3);
        EXPECT_NEAR(F(m.SGamma), row.MeyerhofSq, half3);
        EXPECT_NEAR(F(m.Dc), row.MeyerhofDc, half3);
        EXPECT_NEAR(F(m.Dq), row.MeyerhofDq, half3);
        EXPECT_NEAR(F(m.DGamma), row.MeyerhofDq, half3);
        if (row.Phi > 0) {  // Hansen's phi = 0 form is additive (s'c = 0.2 B/L): tested below
            EXPECT_NEAR(F(h.Sc), row.HansenSc, half3);
            EXPECT_NEAR(F(h.Sq), row.HansenSq, half3);
            EXPECT_NEAR(F(h.Dq), row.Dq, half3);
            EXPECT_NEAR(F(h.Dc), 1.4, half3);
        }
        // Vesic's sc is Hansen's 1 + (Nq/Nc)(B/L), with the program's Vesic Nc of 5.14 at phi = 0.
        EXPECT_NEAR(F(v.Sc), row.Phi == 0 ? 1 + 1 / 5.14 : row.HansenSc, half3);
        EXPECT_NEAR(F(v.Sq), row.VesicSq, half3);
        EXPECT_NEAR(F(v.Dq), row.Dq, half3);
        EXPECT_NEAR(F(v.SGamma), 0.6, half3);
        EXPECT_EQ(F(v.DGamma), 1.0);
        if (row.Phi > 0) {
            EXPECT_NEAR(F(h.SGamma), 0.6, half3);
            EXPECT_EQ(F(h.DGamma), 1.0);
        }
        // A vertical load on a level base under level ground: every i, b and g factor is 1.
        for (const TBearingFactors* f : {&m, &h, &v})
            for (Real factor : {f->Iq, f->IGamma, f->Bq, f->BGamma, f->Gq, f->GGamma})
                EXPECT_EQ(F(factor), 1.0);
    }
}

// The Vesic method gives the program's own concentric Vesic capacity (the record's QultVesic, which
// old projects must keep), so the combinations and the General Data agree for a vertical load.
TEST(BearingMethods, VesicOfAConcentricLoadIsTheRecordsVesicCapacity)
{
    for (const double phi : {0.0, 12.5, 30.0, 41.0}) {
        TPMData r;
        r.Shape = shRectangle;
        r.B = 4;
        r.L = 6;
        r.Df = 3;
        r.C = 200;
        r.Phi = phi;
        r.Gamma = 120;
        r.Dw = 5;  // between the base and one width below it: a reduced gamma'
        r.FS = 3;
        BearingCapacity(r);
        TBearingCase c;
        c.Width = 4;
        c.WidthRatio = 4.0L / 6;
        c.Area = 24;
        c.DepthRatio = 0.75L;
        c.C = r.C;
        c.PhiDeg = phi;
        c.Gamma = r.GammaPrime;
        c.Q = r.SigmaZD;
        c.V = 1;
        EXPECT_NEAR(F(BearingFactors(TBearingMethod::Vesic, c).Qult / r.QultVesic), 1.0, 1e-15) << phi;
    }
}

// An inclined eccentric load on a rectangle: footing 2.0 m x 3.0 m, V = 600 kN, M1 = 60 kN-m and
// M2 = 90 kN-m give e1 = 0.10 m, e2 = 0.15 m, B' = 2.0 - 0.2 = 1.8 m, L' = 3.0 - 0.3 = 2.7 m,
// A' = 4.86 m^2, B'/L' = 0.6667; H = 60 kN along B' and 40 kN along L' (H = 72.111 kN); Df = 1.0 m
// (D/B = 0.5 on the footing's width); c = 10 kPa, phi = 30 deg, gamma = 18 kN/m^3, q = 18 kPa.
// Worked by hand in python3 from the authors' equations (not with this code):
//   Nq = 18.401, Nc = 30.140; V + A' c cot phi = 600 + 4.86 x 10 x 1.7321 = 684.18 kN.
//   Meyerhof: Kp = 3, theta = atan(72.111/600) = 6.853 deg, ic = iq = (1 - 6.853/90)^2 = 0.8535,
//     i gamma = (1 - 6.853/30)^2 = 0.5953, sc = 1.4, sq = s gamma = 1.2, dc = 1.1732, dq = d gamma =
//     1.0866, N gamma = 15.668: qult = 988.159 kPa.
//   Hansen: iq = (1 - 0.5 x 72.111/684.18)^5 = 0.76285, ic = iq - (1 - iq)/(Nq - 1) = 0.74922,
//     i gamma = (1 - 0.7 x 72.111/684.18)^5 = 0.68167; the shape factors carry them (Bowles Table 4-5a):
//     sc = 1 + (Nq/Nc)(B'/L') ic = 1.30495, sq = 1 + (B'/L') iq sin phi = 1.25428,
//     s gamma = 1 - 0.4 (B'/L') i gamma = 0.81822; dc = 1.2, dq = 1.1443, N gamma = 15.070:
//     qult = 852.441 kPa.
//   Vesic: mB = 1.6, mL = 1.4, m = (1.4 x 40^2 + 1.6 x 60^2)/72.111^2 = 1.53846,
//     iq = (1 - 72.111/684.18)^m = 0.84253, i gamma = (...)^(m + 1) = 0.75373, ic = 0.83348,
//     sq = 1.3849, N gamma = 22.402: qult = 1066.998 kPa.
//   EC7 (D.4): same m, iq, ic, i gamma; sq = 1.3333, s gamma = 0.8, sc = (sq Nq - 1)/(Nq - 1) = 1.3525,
//     N gamma = 20.093: qult = 908.114 kPa.
// With the base tilted alpha = 5 deg and the ground sloping beta = 10 deg:
//   Hansen: bc = 1 - 5/147, bq = exp(-2 x 0.08727 tan 30), b gamma = exp(-2.7 x 0.08727 tan 30),
//     gc = 1 - 10/147, gq = g gamma = (1 - 0.5 tan 10)^5, i gamma = (1 - (0.7 - 5/450) H/...)^5 =
//     0.68599, s gamma = 0.81707: qult = 600.324 kPa.
//   Vesic: bq = b gamma = (1 - 0.08727 tan 30)^2, bc = bq - (1 - bq)/(Nc tan 30),
//     gq = g gamma = (1 - tan 10)^2, gc = gq - (1 - gq)/(Nc tan 30): qult = 644.137 kPa.
//   EC7: b factors as Vesic's, no ground factor: qult = 816.993 kPa. Meyerhof has neither: 988.159.
TEST(BearingMethods, InclinedEccentricLoadOnARectangleMatchesTheHandCalculation)
{
    TBearingCase c = RectangleUnderInclinedLoad(10, 30);
    struct Row {
        double Alpha, Beta, Meyerhof, Hansen, Vesic, Ec7;
    };
    for (const Row& row : {Row{0, 0, 988.159226, 852.440640, 1066.998414, 908.113567},
                           Row{5, 10, 988.159226, 600.323803, 644.136791, 816.993354}}) {
        c.AlphaDeg = row.Alpha;
        c.BetaDeg = row.Beta;
        SCOPED_TRACE(row.Alpha);
        EXPECT_NEAR(F(BearingFactors(TBearingMethod::Meyerhof, c).Qult), row.Meyerhof, 1e-5);
        EXPECT_NEAR(F(BearingFactors(TBearingMethod::Hansen, c).Qult), row.Hansen, 1e-5);
        EXPECT_NEAR(F(BearingFactors(TBearingMethod::Vesic, c).Qult), row.Vesic, 1e-5);
        EXPECT_NEAR(F(BearingFactors(TBearingMethod::EC7, c).Qult), row.Ec7, 1e-5);
    }
    const TBearingFactors h = BearingFactors(TBearingMethod::Hansen, c);
    EXPECT_NEAR(F(h.Iq), 0.762851, 1e-6);
    EXPECT_NEAR(F(h.Ic), 0.749223, 1e-6);
    EXPECT_NEAR(F(BearingFactors(TBearingMethod::Vesic, c).M), 1.538462, 1e-6);
}

// The undrained forms (phi = 0, c = cu = 50 kPa) under the same inclined eccentric load, alpha = 5 deg,
// beta = 10 deg, worked by hand in python3:
//   EC7 D.3: (pi + 2) cu bc sc ic + q, bc = 1 - 2 x 0.08727/5.1416, sc = 1 + 0.2 x 0.6667,
//     ic = 0.5 (1 + sqrt(1 - 72.111/(4.86 x 50))): 276.752 kPa.
//   Hansen: 5.1416 cu (1 + s'c + d'c - i'c - b'c - g'c) + q with s'c = 0.1333, d'c = 0.4 x 0.5,
//     i'c = 0.5 - 0.5 sqrt(1 - 72.111/243), b'c = 5/147, g'c = 10/147: 313.794 kPa.
//   Vesic: 5.14 cu sc dc ic bc gc + q gq, sc = 1 + 0.6667/5.14, dc = 1.2, ic = 1 - m H/(A' cu 5.14),
//     bc = 1 - 2 alpha/(pi + 2), gc = 1 - 2 beta/(pi + 2), gq = (1 - tan 10)^2: 298.070 kPa.
//   Meyerhof: Kp = 1, (pi + 2) cu sc dc ic + q iq, sc = 1.1333, dc = 1.1, ic = iq = (1 - 6.853/90)^2:
//     288.905 kPa.
TEST(BearingMethods, UndrainedFormsUnderAnInclinedEccentricLoad)
{
    TBearingCase c = RectangleUnderInclinedLoad(50, 0);
    c.AlphaDeg = 5;
    c.BetaDeg = 10;
    EXPECT_NEAR(F(BearingFactors(TBearingMethod::EC7, c).Qult), 276.752089, 1e-5);
    EXPECT_NEAR(F(BearingFactors(TBearingMethod::Hansen, c).Qult), 313.79366, 1e-5);
    EXPECT_NEAR(F(BearingFactors(TBearingMethod::Vesic, c).Qult), 298.069725, 1e-5);
    EXPECT_NEAR(F(BearingFactors(TBearingMethod::Meyerhof, c).Qult), 288.904955, 1e-5);
    const TBearingFactors h = BearingFactors(TBearingMethod::Hansen, c);
    EXPECT_TRUE(h.Additive);
    EXPECT_NEAR(F(h.Nc), 5.141593, 1e-6);
}

// The record's concentric results of the three added methods: SI square, B = 2 m, Df = 1 m, undrained
// cu = 20 kPa, gamma = 18 kN/m^3, water table deep (q = 18 kPa), FS = 3. By hand:
//   EC7 D.3: (pi + 2) 20 x 1.2 + 18 = 141.398 kPa (sc = 1.2, no depth factor);
//   Hansen: (pi + 2) 20 (1 + 0.2 + 0.4 x 0.5) + 18 = 161.965 kPa;
//   Meyerhof: (pi + 2) 20 x 1.2 x 1.1 + 18 = 153.738 kPa (Kp = 1, dc = 1 + 0.2 x 0.5).
TEST(BearingMethods, RecordHoldsTheConcentricResultsOfEachMethod)
{
    TPMData r;
    r.SetUnitSystem(1);
    r.Shape = shSquare;
    r.B = 2;
    r.Df = 1;
    r.C = 20;
    r.Gamma = 18;
    r.Dw = 50;
    r.FS = 3;
    BearingCapacity(r);
    EXPECT_NEAR(F(r.QultEC7), 141.398224, 1e-5);
    EXPECT_NEAR(F(r.QultHansen), 161.964594, 1e-5);
    EXPECT_NEAR(F(r.QultMeyerhof), 153.738046, 1e-5);
    EXPECT_NEAR(F(r.QallEC7), 141.398224 / 3, 1e-5);
    EXPECT_NEAR(F(r.NcEC7), 5.141593, 1e-6);
    EXPECT_EQ(F(r.DcEC7), 1.0);
    EXPECT_NEAR(F(r.ScHansen), 0.2, 1e-15);  // the primed (additive) s'c
    EXPECT_NEAR(F(r.DcMeyerhof), 1.1, 1e-15);
}
