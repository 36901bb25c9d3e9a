// The heel's top face of the continuous footing: the demand from each pressure distribution the
// bearing check can give, the plain-concrete strength, the verdict, and the English example.
#include <gtest/gtest.h>

#include "ContinuousTestRecord.h"
#include "design/ContinuousChecks.h"
#include "design/ContinuousFootingDesign.h"
#include "design/HeelFlexure.h"

TEST_F(ContinuousDesignTest, HeelTopFaceOfTheEnglishExample)
{
    // The English example (Pa 40, Pp 300, Pdl 1000, Pll 500): W = 3 ft, tw = 8 in, tf = 12 in,
    // GrH = 4 ft, gamma 120, gc 150 pcf, f'c 3 ksi.
    // Heel from the high-side stem face: Lh = (3 - 2/3) / 2 = 7/6 ft.
    // Weight: 1.2 (120 * 4 + 150 * 1) = 756 psf; 756 (7/6)^2 / 2 = 514.5 lb-ft/ft.
    // Service pressure, trapezoidal in all three: q(x) = Ps/W - 6 Ms/W^2 + 12 Ms x / W^3 from the
    // heel edge; its moment about the face is Lh^2 (Ps/W - 6 Ms/W^2) / 2 + 12 Ms/W^3 Lh^3 / 6
    //   = 49 Ps / 216 - 245 Ms / 729 with W = 3, Lh = 7/6.
    // Ps and Ms of EnglishExampleMatchesTheHandCalculation:
    //   1: Ps 3250, Ms 1218.501725: 737.268519 - 409.510182 = 327.758337 -> Mu = 186.741663
    //   2: Ps 3442.5, Ms 1169.333333: 780.9375 - 392.985825 = 387.951675 -> Mu = 126.548325
    //   3: Ps 3250, Ms 1475.280652: 737.268519 - 495.807627 = 241.460892 -> Mu = 273.039108
    // All put the top in tension. Plain concrete, h = 12 - 2 = 10 in (cast against soil):
    // 0.60 * 5 * sqrt(3000) * 12 * 10^2 / 6 = 32863.35 lb-in/ft = 2738.6128 lb-ft/ft: all pass.
    r = ContinuousEnglishExample();
    ContinuousFootingDesign(r);
    const TContinuousData& cd = r.Continuous;
    EXPECT_TRUE(NearRelative(HeelLength(r), 7.0L / 6, 1e-15L));
    EXPECT_TRUE(NearRelative(HeelWeightMoment(r), 514.5L, 1e-15L));
    const Real demands[3] = {186.741663L, 126.548325L, 273.039108L};
    const TContinuousChecks checks = ContinuousChecks(r);
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        EXPECT_TRUE(NearRelative(cd.LoadCases[j].HeelTopMoment, demands[j], 1e-8L));
        EXPECT_EQ(checks.Combinations[static_cast<std::size_t>(j)].HeelTop, TVerdict::Pass);
    }
    EXPECT_TRUE(NearRelative(cd.Footing.PhiMnHeelTop, 2738.612788L, 1e-9L));
    // Every check of the example passes; a heel beyond its strength fails the design.
    EXPECT_TRUE(checks.AllPass());
    r.Continuous.LoadCases[lcGeneral].HeelTopMoment = 2740;
    EXPECT_FALSE(ContinuousChecks(r).AllPass());
}

TEST_F(ContinuousDesignTest, HeelTopDemandFollowsThePressureUnderTheHeel)
{
    // W = 3 ft, tw = 8 in: Lh = 7/6 ft; weight moment 514.5 lb-ft/ft as in the English example
    // (gamma 120, GrH 4, gc 150, tf 1 ft). The soil's moment about the stem face, x from the heel
    // edge, for the distributions the bearing check gives:
    struct Case {
        const char* name;
        Real heel, toe, e, soil;
    };
    const Case cases[] = {
        // Uniform 1000 psf: 1000 (7/6)^2 / 2 = 680.5556 > 514.5: the bottom is in tension, 0.
        {"uniform, bottom in tension", 1000, 1000, 0, 680.5555556L},
        // Trapezoid 200 to 1400 psf: 200 Lh^2 / 2 + (1200 / 3) Lh^3 / 6 = 136.1111 + 105.8642.
        {"trapezoid", 200, 1400, 0.2L, 241.9753086L},
        // Heel lifted, e = 0.8: contact 3 (1.5 - 0.8) = 2.1 ft from the toe, so from x = 0.9;
        // T = 7/6 - 0.9 = 4/15 under the heel, slope 2000 / 2.1: (2000 / 2.1) T^3 / 6 = 3.0099941.
        {"heel lifted, partly in contact", 0, 2000, 0.8L, 3.009994121L},
        // e = 0.9: contact 1.8 ft from the toe, from x = 1.2 > 7/6: none under the heel.
        {"heel lifted, clear of the soil", 0, 2000, 0.9L, 0},
        // Toe lifted (a moment towards the heel), heel 1500, toe -300, e = -0.7: Ps = 3 * 1200 / 2 =
        // 1800 over 3 (1.5 - 0.7) = 2.4 ft from the heel edge, 2 * 1800 / 2.4 = 1500 psf there,
        // 1500 (1 - (7/6) / 2.4) = 770.8333 at the face: Lh^2 (2 * 1500 + 770.8333) / 6 = 855.4205.
        {"toe lifted", 1500, -300, -0.7L, 855.4205247L},
        // The resultant beyond the toe: no pressure.
        {"toe pressure undefined", 0, NaN(), 1.6L, 0},
    };
    TContinuousData& cd = r.Continuous;
    cd.TwLen = 8.0L / 12;
    cd.TfLen = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TLoadCase& lc = cd.LoadCases[lcGeneral];
        lc.HeelPressure = c.heel;
        lc.ToePressure = c.toe;
        lc.Eccentricity = c.e;
        HeelTopFlexure(r);
        EXPECT_TRUE(NearRelative(HeelSoilMoment(r, lcGeneral), c.soil, 1e-9L));
        const Real net = 514.5L - c.soil;
        EXPECT_TRUE(NearRelative(lc.HeelTopMoment, net > 0 ? net : 0, 1e-9L));
    }
}

TEST_F(ContinuousDesignTest, HeelTopStrengthIsPlainConcreteOnTheReducedThickness)
{
    // ACI 318-19 14.5.2.1(a), 21.2.1, 14.5.1.7: 0.60 * 5 sqrt(f'c) b (tf - 2 in)^2 / 6, or
    // 0.60 * 0.42 sqrt(f'c) b (tf - 50 mm)^2 / 6 in SI.
    struct Case {
        const char* name;
        std::uint8_t units;
        Real fc, tf, phiMn;
    };
    const Case cases[] = {
        // 3 * sqrt(3000) * 12 * 100 / 6 / 12 = 2738.6128 lb-ft/ft.
        {"English", 0, 3, 12, 2738.612788L},
        // 3 * sqrt(4000) * 12 * 16^2 / 6 / 12 = 8095.4308 lb-ft/ft.
        {"English, 18 in", 0, 4, 18, 8095.430810L},
        // 0.252 * 5 * 1000 * 250^2 / 6 = 13.125e6 N-mm/m = 13.125 kN-m/m.
        {"SI", 1, 25, 300, 13.125L},
        {"no concrete left", 0, 3, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        r.Units = c.units;
        r.Continuous.Fc = c.fc;
        r.Continuous.Tf = c.tf;
        EXPECT_TRUE(NearRelative(HeelTopStrength(r), c.phiMn, 1e-9L));
    }
}

TEST_F(ContinuousDesignTest, HeelTopVerdictComparesDemandAndStrength)
{
    struct Case {
        Real demand, strength;
        bool passes;
    };
    const Case cases[] = {
        {100, 2738.6L, true}, {2738.6L, 2738.6L, true}, {2800, 2738.6L, false},
        {0, 0, true},         {NaN(), 100, false},
    };
    for (const Case& c : cases) {
        r.Continuous.LoadCases[lcSeismic].HeelTopMoment = c.demand;
        r.Continuous.Footing.PhiMnHeelTop = c.strength;
        EXPECT_EQ(HeelTopCheckPasses(r, lcSeismic), c.passes) << double(c.demand);
        EXPECT_EQ(ContinuousChecks(r).Combinations[lcSeismic].HeelTop, VerdictOf(c.passes));
    }
}
