// The contact zone the bearing plan shades: the part of the base where the pressure plane is
// positive, bounded by the neutral line.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/ContactZone.h"
#include "analysis/StabilityAnalysis.h"
#include "core/PMClasses.h"

namespace {

// A weightless 8 x 4 ft footing with one weightless pedestal: SumPz is the load and e = M / P.
TPMData Loaded(Real L, Real B, Real load, Real ex, Real ey)
{
    TPMData r;
    TStabilityData& s = r.Stability;
    s.StabL = L, s.StabB = B, s.StabT = 1, s.SoilCover = 1;
    s.PedestalCount = 1;
    s.Pedestals[0].PzD = -load;
    s.Pedestals[0].MyD = load * ex;
    s.Pedestals[0].MxD = -load * ey;
    StabilityAnalysis(r);
    return r;
}

double Area(const std::vector<TPlanPoint>& polygon)
{
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const TPlanPoint& a = polygon[i];
        const TPlanPoint& b = polygon[(i + 1) % polygon.size()];
        twice += static_cast<double>(a.X * b.Y - b.X * a.Y);
    }
    return std::fabs(twice) / 2;
}

}  // namespace

TEST(ContactZone, FullContactIsTheWholeBaseWithoutALine)
{
    const TPMData r = Loaded(8, 4, 64, 0.5L, 0.2L);  // kern sum 6 x 0.2 / 4 + 6 x 0.5 / 8 = 0.675
    const TContactZone zone = ContactZone(r.Stability);
    EXPECT_EQ(zone.Polygon.size(), 4u);
    EXPECT_DOUBLE_EQ(Area(zone.Polygon), 32.0);
    EXPECT_TRUE(zone.NeutralLine.empty());
}

TEST(ContactZone, OneWayTriangleEndsThreeTimesTheEdgeDistanceFromTheEdge)
{
    // ex = -2 ft on an 8 ft length: contact over 3 x (4 - 2) = 6 ft from the -x edge, so the
    // neutral line stands at x = -4 + 6 = 2 across the whole width.
    const TPMData r = Loaded(8, 4, 64, -2, 0);
    const TContactZone zone = ContactZone(r.Stability);
    EXPECT_DOUBLE_EQ(Area(zone.Polygon), 24.0);
    ASSERT_EQ(zone.NeutralLine.size(), 2u);
    for (const TPlanPoint& end : zone.NeutralLine)
        EXPECT_NEAR(double(end.X), 2.0, 1e-15);
    EXPECT_NEAR(std::fabs(double(zone.NeutralLine[0].Y - zone.NeutralLine[1].Y)), 4.0, 1e-15);
}

TEST(ContactZone, BiaxialPartialContactHasTheSearchedArea)
{
    // 12 x 8 ft, 100 kips at ex = 2.5, ey = 1.0 ft: one corner (P4, at -x, -y) lifted. The shaded
    // polygon's area (shoelace) must equal the % bearing area the search found, and the pressure
    // plane through the corner values (bilinear interpolation of a plane is the plane) must vanish
    // at both ends of the neutral line.
    const TPMData r = Loaded(12, 8, 100, 2.5L, 1.0L);
    const TStabilityData& s = r.Stability;
    ASSERT_EQ(s.BiaxialCase, 1);
    const TContactZone zone = ContactZone(s);
    EXPECT_EQ(zone.Polygon.size(), 5u);  // the rectangle with one corner cut off
    EXPECT_NEAR(Area(zone.Polygon), double(s.BearingAreaPct) * 96 / 100, 1e-9);
    ASSERT_EQ(zone.NeutralLine.size(), 2u);
    const TPressureCase& plane = s.PressurePartial;  // corner values of the plane, P4 negative
    const auto q = [&](const TPlanPoint& p) {
        const double x = double(p.X) / 12 + 0.5, y = double(p.Y) / 8 + 0.5;  // 0 at -x, -y
        return double(plane.P4) * (1 - x) * (1 - y) + double(plane.P1) * x * (1 - y) +
               double(plane.P2) * x * y + double(plane.P3) * (1 - x) * y;
    };
    // The search settles its intercepts to the fourth decimal: so far the line is exact.
    for (const TPlanPoint& end : zone.NeutralLine)
        EXPECT_NEAR(q(end), 0, 1e-5 * double(s.QGross));
}
