#include <gtest/gtest.h>

#include <cmath>

#include "analysis/StabilityAnalysis.h"
#include "analysis/StabilityVerdicts.h"
#include "core/PMClasses.h"

namespace {

void ExpectClose(Real actual, double expected, double tolerance, const char* what)
{
    if (std::isnan(expected)) {
        EXPECT_TRUE(IsNaN(actual)) << what << ": actual " << static_cast<double>(actual) << ", expected N.A.";
        return;
    }
    EXPECT_NEAR(static_cast<double>(actual), expected, tolerance) << what;
}

const double kNA = std::nan("");

TPMData Footing(Real L, Real B, Real T, Real D, Real gc, Real gs)
{
    TPMData r;
    TStabilityData& s = r.Stability;
    s.StabL = L;
    s.StabB = B;
    s.StabT = T;
    s.SoilCover = D;
    s.GammaC = gc;
    s.GammaS = gs;
    return r;
}

// L = 8, B = 6, T = 1.5, D = 1 ft, concrete 0.15 kcf, soil 0.11 kcf, no surcharge.
TPMData ExampleFooting()
{
    return Footing(8, 6, 1.5L, 1, 0.15L, 0.11L);
}

// One centred 1.5 x 1.5 ft pedestal, 2 ft tall (above the 1 ft cover), 100 kips dead load.
TPedestal& AddCentredPedestal(TPMData& r)
{
    TPedestal& p = r.Stability.Pedestals[r.Stability.PedestalCount++];
    p.Lpx = 1.5L;
    p.Lpy = 1.5L;
    p.H = 2;
    p.PzD = -100;
    return p;
}

struct TExpected {
    const char* Name;
    Real TStabilityData::*Field;
    double Value;
};

void ExpectAll(const TStabilityData& s, std::initializer_list<TExpected> expected, double tolerance = 5e-7)
{
    for (const TExpected& e : expected)
        ExpectClose(s.*e.Field, e.Value, tolerance, e.Name);
}

}  // namespace

TEST(StabilityAnalysis, FootingAloneGivesUniformPressureAndNoFactors)
{
    TPMData r = ExampleFooting();
    StabilityAnalysis(r);
    // 8 x 6 x 1.5 x 0.15 = 10.8; 8 x 6 x 1 x 0.11 = 5.28; 16.08 / 48 = 0.335; 0.335 - 2.5 x 0.11 = 0.06.
    ExpectAll(r.Stability, {{"WeightFooting", &TStabilityData::WeightFooting, 10.8},
                            {"WeightSoil", &TStabilityData::WeightSoil, 5.28},
                            {"SumPz", &TStabilityData::SumPz, 16.08},
                            {"Ex", &TStabilityData::Ex, 0},
                            {"Ey", &TStabilityData::Ey, 0},
                            {"P1", &TStabilityData::P1, 0.335},
                            {"P2", &TStabilityData::P2, 0.335},
                            {"P3", &TStabilityData::P3, 0.335},
                            {"P4", &TStabilityData::P4, 0.335},
                            {"BrgLx", &TStabilityData::BrgLx, 8},
                            {"BrgLy", &TStabilityData::BrgLy, 6},
                            {"BearingAreaPct", &TStabilityData::BearingAreaPct, 100},
                            {"QGross", &TStabilityData::QGross, 0.335},
                            {"QNet", &TStabilityData::QNet, 0.06},
                            {"FSOverturningX", &TStabilityData::FSOverturningX, kNA},
                            {"FSOverturningY", &TStabilityData::FSOverturningY, kNA},
                            {"FSSlidingX", &TStabilityData::FSSlidingX, kNA},
                            {"FSSlidingY", &TStabilityData::FSSlidingY, kNA},
                            {"FSUplift", &TStabilityData::FSUplift, kNA},
                            {"DistX", &TStabilityData::DistX, kNA},
                            {"DistY", &TStabilityData::DistY, kNA}});
    EXPECT_EQ(r.Stability.BiaxialCase, 0);
}

TEST(StabilityAnalysis, CentredPedestalWithWindAlongX)
{
    TPMData r = ExampleFooting();
    r.Stability.Kp = 3;
    r.Stability.SlidingFriction = 0.4L;
    AddCentredPedestal(r).HxW = 5;
    StabilityAnalysis(r);
    const TPedestal& p = r.Stability.Pedestals[0];
    // Weight = 2.25 x (0.04 x 1 + 1 x 0.15) = 0.4275; Fz = 100.4275; SumPz = 116.5075;
    // SumMy = (2 + 1.5) x 5 = 17.5; Ex = 17.5 / 116.5075 = 0.1502054, not rounded.
    ExpectClose(p.Weight, 0.4275, 1e-12, "Weight");
    ExpectClose(p.Fz, 100.4275, 1e-12, "Fz");
    ExpectClose(p.MyWind, 17.5, 1e-12, "MyWind");
    // N = 116.5075 / 48 = 2.4272396; one-way x: q = N +- 6 SumMy / (B L^2) = N +- 0.2734375.
    // Overturning about y (Ex >= 0): 100.4275 x 4 + 16.08 x 4 = 466.03 against 17.5.
    // Sliding x: Pass = (3 x 0.11 x 2.5 + 3 x 0.11 x 1) x 1.5 / 2 x 6 = 5.1975, Frict = 116.5075 x 0.4,
    // both negative for a wind along +x; FS = (5.1975 + 46.603) / 5.
    ExpectAll(r.Stability, {{"SumPz", &TStabilityData::SumPz, 116.5075},
                            {"SumMy", &TStabilityData::SumMy, 17.5},
                            {"Ex", &TStabilityData::Ex, 17.5 / 116.5075},
                            {"Ey", &TStabilityData::Ey, 0},
                            {"P1", &TStabilityData::P1, 2.7006771},
                            {"P2", &TStabilityData::P2, 2.7006771},
                            {"P3", &TStabilityData::P3, 2.1538021},
                            {"P4", &TStabilityData::P4, 2.1538021},
                            {"QGross", &TStabilityData::QGross, 2.7006771},
                            {"QNet", &TStabilityData::QNet, 2.4256771},
                            {"SumMrx", &TStabilityData::SumMrx, 349.5225},
                            {"SumMox", &TStabilityData::SumMox, 0},
                            {"FSOverturningX", &TStabilityData::FSOverturningX, kNA},
                            {"SumMry", &TStabilityData::SumMry, 466.03},
                            {"SumMoy", &TStabilityData::SumMoy, 17.5},
                            {"FSOverturningY", &TStabilityData::FSOverturningY, 26.6302857},
                            {"PassX", &TStabilityData::PassX, -5.1975},
                            {"FrictX", &TStabilityData::FrictX, -46.603},
                            {"FSSlidingX", &TStabilityData::FSSlidingX, 10.3601},
                            {"PassY", &TStabilityData::PassY, -6.93},
                            {"FrictY", &TStabilityData::FrictY, -46.603},
                            {"FSSlidingY", &TStabilityData::FSSlidingY, kNA},
                            {"SumPzDown", &TStabilityData::SumPzDown, 116.5075},
                            {"FSUplift", &TStabilityData::FSUplift, kNA},
                            {"BrgLx", &TStabilityData::BrgLx, 8},
                            {"BrgLy", &TStabilityData::BrgLy, 6},
                            {"BearingAreaPct", &TStabilityData::BearingAreaPct, 100}});
    ExpectClose(r.Stability.PressureX.QMaxOrX, 2.7006771, 5e-7, "PressureX qmax");
    ExpectClose(r.Stability.PressureX.QMinOrY, 2.1538021, 5e-7, "PressureX qmin");
    EXPECT_TRUE(IsNaN(r.Stability.PressureUniform.P1));
}

TEST(StabilityAnalysis, BiaxialFullContact)
{
    TPMData r = ExampleFooting();
    TPedestal& p = AddCentredPedestal(r);
    p.MyD = 15;
    p.MxD = -10;
    StabilityAnalysis(r);
    // Ex = 15 / 116.5075 = 0.1287471, Ey = 10 / 116.5075 = 0.0858314, unrounded; N = 2.42723958;
    // q = N +- 6 My / (B L^2) +- 6 Mx / (L B^2) = N +- 0.234375 +- 0.2083333;
    // kern sum 6 x 0.0858314 / 6 + 6 x 0.1287471 / 8 = 0.1823917.
    ExpectAll(r.Stability, {{"Ex", &TStabilityData::Ex, 0.1287471},
                            {"Ey", &TStabilityData::Ey, 0.0858314},
                            {"P1", &TStabilityData::P1, 2.4532813},
                            {"P2", &TStabilityData::P2, 2.8699479},
                            {"P3", &TStabilityData::P3, 2.4011979},
                            {"P4", &TStabilityData::P4, 1.9845313},
                            {"QGross", &TStabilityData::QGross, 2.8699479},
                            {"BearingAreaPct", &TStabilityData::BearingAreaPct, 100},
                            // Resisting about x with Ey >= 0: 100.4275 x 3 - (-10) + 16.08 x 3.
                            {"SumMrx", &TStabilityData::SumMrx, 359.5225}});
    ExpectClose(r.Stability.PressureBiaxial.KernSum, 0.1823917, 5e-7, "kern sum");
    ExpectClose(r.Stability.PressurePartial.KernSum, 0.1823917, 5e-7, "kern sum, partial block");
    EXPECT_EQ(r.Stability.BiaxialCase, 0);
}

// A footing with binary-exact weights: 8 x 4 x 1 ft, 0.125 kcf concrete and soil, 1 ft cover,
// 8 kips; a weightless centred pedestal brings 56 kips, so SumPz = 64 and N = 2 ksf.
TEST(StabilityAnalysis, PressureCasesFollowTheExactEccentricities)
{
    struct Case {
        const char* Name;
        Real MyD, MxD;
        double Ex, Ey, P1, P2, P3, P4, Length1, Length2, AreaPct;
        std::int32_t Lifted;  // bit k - 1 for Pk
    };
    const Case cases[] = {
        // 8 / 64 = 0.125, not rounded to 0.12: (1 +- 6 x 0.125 / 8) x 2.
        {"between hundredths", 8, 0, 0.125, 0, 2.1875, 2.1875, 1.8125, 1.8125, 8, 4, 100, 0},
        // 24 / 64 = 0.375: (1 +- 0.28125) x 2.
        {"three eighths", 24, 0, 0.375, 0, 2.5625, 2.5625, 1.4375, 1.4375, 8, 4, 100, 0},
        // 0.3 / 64 = 0.0046875 is no longer uniform: (1 +- 0.003515625) x 2.
        {"below 0.005", 0.3L, 0, 0.0046875, 0, 2.00703125, 2.00703125, 1.99296875, 1.99296875, 8, 4, 100, 0},
        // Ex = -2 > L/6: triangle 2 x 64 / (2 x 3 x 4) = 5.333 over 3 x 2 = 6 ft, 6 x 4 / 32 = 75 %;
        // the +x corners P1 and P2 lie beyond the 6 ft of contact: lifted.
        {"triangular x", -128, 0, -2, 0, 0, 0, 16.0 / 3, 16.0 / 3, 6, 4, 75, 0b0011},
        // Ey = 32 / 64 = 0.5 <= B/6: (1 +- 6 x 0.5 / 4) x 2 = 3.5 and 0.5 on the +y side.
        {"one-way y", 0, -32, 0, 0.5, 0.5, 3.5, 3.5, 0.5, 8, 4, 100, 0},
        // Ey = -1 > B/6: 2 x 64 / (1 x 3 x 8) = 5.333 over 3 x (2 - 1) = 3 ft, 8 x 3 / 32 = 75 %;
        // the +y corners P2 and P3 have lifted.
        {"triangular y", 0, 64, 0, -1, 16.0 / 3, 0, 0, 16.0 / 3, 8, 3, 75, 0b0110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TPMData r = Footing(8, 4, 1, 1, 0.125L, 0.125L);
        TPedestal& p = r.Stability.Pedestals[r.Stability.PedestalCount++];
        p.PzD = -56;
        p.MyD = c.MyD;
        p.MxD = c.MxD;
        StabilityAnalysis(r);
        const TStabilityData& s = r.Stability;
        ExpectAll(s,
                  {{"SumPz", &TStabilityData::SumPz, 64},
                   {"Ex", &TStabilityData::Ex, c.Ex},
                   {"Ey", &TStabilityData::Ey, c.Ey},
                   {"P1", &TStabilityData::P1, c.P1},
                   {"P2", &TStabilityData::P2, c.P2},
                   {"P3", &TStabilityData::P3, c.P3},
                   {"P4", &TStabilityData::P4, c.P4},
                   {"BrgLx", &TStabilityData::BrgLx, c.Length1},
                   {"BrgLy", &TStabilityData::BrgLy, c.Length2},
                   {"BearingAreaPct", &TStabilityData::BearingAreaPct, c.AreaPct}},
                  1e-12);
        EXPECT_EQ(s.LiftedCorners, c.Lifted);
    }
}

TEST(StabilityAnalysis, KernSumOfExactlyOneIsFullContact)
{
    // 6 x 6 x 1 ft at 0.125 kcf with 1 ft cover: 9 kips; 55 kips more gives 64; Ex = Ey = 32 / 64.
    TPMData r = Footing(6, 6, 1, 1, 0.125L, 0.125L);
    TPedestal& p = r.Stability.Pedestals[r.Stability.PedestalCount++];
    p.PzD = -55;
    p.MyD = 32;
    p.MxD = -32;
    StabilityAnalysis(r);
    const double n = 64.0 / 36;
    ExpectAll(r.Stability,
              {{"P1", &TStabilityData::P1, n},
               {"P2", &TStabilityData::P2, 2 * n},
               {"P3", &TStabilityData::P3, n},
               {"P4", &TStabilityData::P4, 0},
               {"BearingAreaPct", &TStabilityData::BearingAreaPct, 100}},
              1e-12);
    EXPECT_EQ(r.Stability.BiaxialCase, 0);
}

TEST(StabilityAnalysis, ResultantOutsideTheFootingHasNoPressureButKeepsItsFactors)
{
    // Ex = 256 / 64 = 4 = L/2 (one-way) and 320 / 64 = 5 (beyond); Ey = 2 = B/2 with Ex = 1.
    struct Case {
        Real MyD, MxD;
    };
    for (const Case& c : {Case{256, 0}, Case{320, 0}, Case{64, -128}, Case{-64, 160}}) {
        TPMData r = Footing(8, 4, 1, 1, 0.125L, 0.125L);
        TPedestal& p = r.Stability.Pedestals[r.Stability.PedestalCount++];
        p.PzD = -56;
        p.MyD = c.MyD;
        p.MxD = c.MxD;
        p.HxW = 1;
        ASSERT_NO_THROW(StabilityAnalysis(r));
        const TStabilityData& s = r.Stability;
        for (Real v :
             {s.P1, s.P2, s.P3, s.P4, s.BrgLx, s.BrgLy, s.BearingAreaPct, s.DistX, s.DistY, s.QGross, s.QNet})
            EXPECT_TRUE(IsNaN(v)) << static_cast<double>(c.MyD);
        EXPECT_FALSE(IsNaN(s.FSSlidingX));
        EXPECT_FALSE(IsNaN(s.FSOverturningY));
        EXPECT_EQ(s.BiaxialCase, 0);
    }
}

TEST(StabilityAnalysis, UpliftAndSurchargeSums)
{
    // Dead -100, live -30, wind +20 (upward), surcharge 0.5 ksf on 48 ft^2 = 24 kips:
    // SumPz = 16.08 + 24 + 0.4275 + 100 + 30 - 20 = 150.5075;
    // Sum(Pz(down)) = 150.5075 + 20 + (-30) - 24 = 116.5075; FS(uplift) = 116.5075 / 20.
    TPMData r = ExampleFooting();
    r.Stability.Surcharge = 0.5L;
    r.Stability.SlidingFriction = 0.5L;
    TPedestal& p = AddCentredPedestal(r);
    p.PzL = -30;
    p.PzW = 20;
    StabilityAnalysis(r);
    ExpectAll(r.Stability,
              {{"SurchargeLoad", &TStabilityData::SurchargeLoad, 24},
               {"SumPz", &TStabilityData::SumPz, 150.5075},
               {"SumPzDownLoads", &TStabilityData::SumPzDownLoads, -100},
               {"SumPzWindUp", &TStabilityData::SumPzWindUp, 20},
               {"SumPzDown", &TStabilityData::SumPzDown, 116.5075},
               {"SumPzUplift", &TStabilityData::SumPzUplift, 20},
               {"FSUplift", &TStabilityData::FSUplift, 5.825375},
               // Friction rests on the weights and the dead load less the upward wind, without
               // the surcharge and the live load: 16.5075 + 100 - 20 = 96.5075; x 0.5, negative.
               {"FrictionNormal", &TStabilityData::FrictionNormal, 96.5075},
               {"FrictX", &TStabilityData::FrictX, -48.25375}},
              1e-9);
    EXPECT_EQ(r.Stability.Pedestals[0].PzWUp, 20);
    EXPECT_EQ(r.Stability.Pedestals[0].PzWDown, 0);
}

TEST(StabilityAnalysis, PedestalCountStaysWithinTheFourSlots)
{
    struct Case {
        std::int32_t Count;
        double SumPedestalFz;
    };
    for (Case c : {Case{-3, 0}, Case{0, 0}, Case{2, 20}, Case{4, 40}, Case{7, 40}}) {
        TPMData r = ExampleFooting();
        for (TPedestal& p : r.Stability.Pedestals)
            p.PzD = -10;
        r.Stability.PedestalCount = c.Count;
        StabilityAnalysis(r);
        ExpectClose(r.Stability.SumPedestalFz, c.SumPedestalFz, 1e-12, "SumPedestalFz");
    }
}

TEST(StabilityAnalysis, SumsAreRoundedToSixDecimals)
{
    // 56.0000004 kips of load: SumPedestalFz = 56.000000, so SumPz is exactly 64.
    TPMData r = Footing(8, 4, 1, 1, 0.125L, 0.125L);
    r.Stability.PedestalCount = 1;
    r.Stability.Pedestals[0].PzD = -56.0000004L;
    StabilityAnalysis(r);
    EXPECT_EQ(r.Stability.SumPz, 64);
}

TEST(StabilityAnalysis, NoFootingPlanKeepsThePreviousResults)
{
    TPMData r = ExampleFooting();
    StabilityAnalysis(r);
    r.Stability.StabB = 0;
    AddCentredPedestal(r);
    StabilityAnalysis(r);
    EXPECT_NEAR(static_cast<double>(r.Stability.SumPz), 16.08, 1e-12);
    EXPECT_NEAR(static_cast<double>(r.Stability.P1), 0.335, 1e-12);
}

TEST(StabilityAnalysis, FrictionRestsOnDeadLoadsAndWeights)
{
    // The example footing and pedestal weigh 16.08 + 0.4275 = 16.5075 kips and carry 100 kips
    // dead: N = 116.5075 whatever live or downward wind load comes with it; an upward wind load
    // of 20 kips leaves 96.5075. Friction 0.5 N resists a wind of 10 kips along +x (no passive).
    struct Case {
        const char* Name;
        Real PzL, PzW;
        double Normal;
    };
    for (const Case& c : {Case{"live load", -30, 0, 116.5075}, Case{"downward wind", 0, -20, 116.5075},
                          Case{"upward wind", 0, 20, 96.5075}}) {
        SCOPED_TRACE(c.Name);
        TPMData r = ExampleFooting();
        r.Stability.SlidingFriction = 0.5L;
        TPedestal& p = AddCentredPedestal(r);
        p.PzL = c.PzL;
        p.PzW = c.PzW;
        p.HxW = 10;
        StabilityAnalysis(r);
        ExpectAll(r.Stability,
                  {{"FrictionNormal", &TStabilityData::FrictionNormal, c.Normal},
                   {"FSSlidingX", &TStabilityData::FSSlidingX, 0.5 * c.Normal / 10}},
                  1e-9);
    }
}

TEST(StabilityAnalysis, ExampleFootingUnderStrongWindSlidesOnItsDeadLoad)
{
    // The English example's stability: 8 x 8 x 2 ft, 2 ft cover, 0.15 / 0.12 kcf, Kp = 3, u = 0.4;
    // one centred 1.333 ft square pedestal 2 ft tall with D = 150, L = 100 kips, and 70 kips of
    // wind along x. Passive: (3 x 0.12 x 4 + 3 x 0.12 x 2) x 2 / 2 x 8 = 17.28 kips. Friction on
    // the weights 19.2 + 15.36 + 0.1066133 and the dead load: 0.4 x 184.666613 = 73.866645 kips.
    // FS = (17.28 + 73.866645) / 70 = 1.3021: it fails (counting the live load it read 1.87).
    TPMData r = Footing(8, 8, 2, 2, 0.15L, 0.12L);
    r.Stability.Kp = 3;
    r.Stability.SlidingFriction = 0.4L;
    r.Stability.QAllowStab = 4.5L;
    TPedestal& p = r.Stability.Pedestals[r.Stability.PedestalCount++];
    p.Lpx = p.Lpy = 1.333L;
    p.H = 2;
    p.PzD = -150;
    p.PzL = -100;
    p.HxW = 70;
    StabilityAnalysis(r);
    ExpectAll(r.Stability, {{"FrictionNormal", &TStabilityData::FrictionNormal, 184.666613},
                            {"PassX", &TStabilityData::PassX, -17.28},
                            {"FSSlidingX", &TStabilityData::FSSlidingX, 1.3020949}});
    const TStabilityChecks checks = StabilityChecks(r);
    EXPECT_EQ(checks.SlidingX, TVerdict::Fail);
    // Nothing pulls up and no wind acts along y: those checks do not apply, and fail nothing.
    EXPECT_EQ(checks.Uplift, TVerdict::NotApplicable);
    EXPECT_EQ(checks.SlidingY, TVerdict::NotApplicable);
}

TEST(StabilityAnalysis, ChecksThatDoNotApplyFailNothing)
{
    // The bare footing: 0.335 ksf everywhere against 0.5 ksf allowable, no load to overturn, slide
    // or lift it. Every factor is N.A., not applicable, and the analysis passes.
    TPMData r = ExampleFooting();
    r.Stability.QAllowStab = 0.5L;
    StabilityAnalysis(r);
    const TStabilityChecks checks = StabilityChecks(r);
    for (TVerdict v :
         {checks.OverturningX, checks.OverturningY, checks.SlidingX, checks.SlidingY, checks.Uplift})
        EXPECT_EQ(v, TVerdict::NotApplicable);
    EXPECT_TRUE(checks.AllPass());
    r.Stability.QAllowStab = 0.3L;  // a real failure still fails
    EXPECT_FALSE(StabilityChecks(r).AllPass());
}
