#include "analysis/ContactZone.h"

#include <cmath>

namespace {

// The pressure plane seen from the most loaded corner: q / qmax = 1 - x'/X - y'/Y, where x' and y'
// run from that corner into the footing. An infinite intercept leaves its term out (one-way).
struct TPlane {
    Real InvX = 0, InvY = 0;
    Real Value(Real xp, Real yp) const { return 1 - xp * InvX - yp * InvY; }
};

}  // namespace

TContactZone ContactZone(const TStabilityData& s)
{
    TContactZone zone;
    const Real L = s.StabL, B = s.StabB;
    if (IsNaN(s.P1) || IsNaN(s.P2) || IsNaN(s.P3) || IsNaN(s.P4) || !(L > 0 && B > 0))
        return zone;

    // The most loaded corner lies toward the resultant; local coordinates run away from it.
    const Real sx = s.Ex >= 0 ? 1 : -1, sy = s.Ey >= 0 ? 1 : -1;
    const auto toPlan = [&](Real xp, Real yp) { return TPlanPoint{sx * (L / 2 - xp), sy * (B / 2 - yp)}; };
    const std::vector<TPlanPoint> rectangle = {{0, 0}, {L, 0}, {L, B}, {0, B}};  // local, from the corner
    if (s.LiftedCorners == 0) {
        for (const TPlanPoint& p : rectangle)
            zone.Polygon.push_back(toPlan(p.X, p.Y));
        return zone;
    }

    TPlane plane;
    if (s.BiaxialCase != 0) {
        plane.InvX = 1 / s.PressurePartial.QMaxOrX;
        plane.InvY = 1 / s.PressurePartial.QMinOrY;
    } else if (s.Ey == 0) {
        plane.InvX = 1 / (3 * (L / 2 - std::fabs(s.Ex)));  // triangular over 3 (L/2 - |ex|)
    } else {
        plane.InvY = 1 / (3 * (B / 2 - std::fabs(s.Ey)));
    }

    // The rectangle cut by the half-plane of positive pressure (one Sutherland-Hodgman pass); the
    // points where the cut crosses the outline are the ends of the neutral line.
    for (std::size_t i = 0; i < rectangle.size(); ++i) {
        const TPlanPoint a = rectangle[i], b = rectangle[(i + 1) % rectangle.size()];
        const Real qa = plane.Value(a.X, a.Y), qb = plane.Value(b.X, b.Y);
        if (qa > 0)
            zone.Polygon.push_back(toPlan(a.X, a.Y));
        if ((qa > 0) != (qb > 0)) {
            const Real t = qa / (qa - qb);
            const TPlanPoint cut = toPlan(a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y));
            zone.Polygon.push_back(cut);
            zone.NeutralLine.push_back(cut);
        }
    }
    return zone;
}
